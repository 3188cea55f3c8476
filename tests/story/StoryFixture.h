#pragma once
// What every story test starts from: the whole story's section classes and a fresh save folder.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Section.h"
#include "platform/services/TempDir.h"
#include "story/StoryClasses.h"

namespace tavro::test {

class StoryClassesAndDir {
protected:
    StoryClassesAndDir() { StoryClasses::registerAll(classes); }
    // A section built the way the backlog and the route map build one: with no scene.
    std::shared_ptr<Section> build(Main& m, int sectionNo, int startNo = 0) {
        return classes.create(Section::className(sectionNo), m, nullptr, startNo);
    }

    SectionClasses classes;
    TempDir dir;
};

class StoryTest : public ::testing::Test, protected StoryClassesAndDir {};

template <class Param>
class StoryPathTest : public ::testing::TestWithParam<Param>, protected StoryClassesAndDir {};

}  // namespace tavro::test
