#pragma once
// A story section: built by the name "Section" + its number with the context, the game scene
// that plays it and the page to start from. Building one has no side effects, so the backlog
// and the save store may build sections they never start.
#include <memory>
#include <string>

#include "runtime/ClassRegistry.h"

namespace tavro {

class Main;
class GameScene;

class Section {
public:
    Section(Main& main, GameScene* gameScene, int startNo = 0);
    virtual ~Section();
    Section(const Section&) = delete;
    Section& operator=(const Section&) = delete;

    // "Section" followed by the number: the name a section class is registered under.
    static std::string className(int sectionNo);

    Main& main;
    GameScene* gameScene;
    int startNo;
};

// The section classes by name; the story chapters register theirs at start-up.
using SectionClasses = ClassRegistry<Section, Main&, GameScene*, int>;

}  // namespace tavro
