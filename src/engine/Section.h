#pragma once
// A story section: one scene of the story, identified by its number N. It is the class
// "Section" + N, registered by that name, and at the same time the library clip of that name
// whose frames are the scene's pictures. It owns its pages, applies the current page through
// the game scene in a fixed order, moves from page to page when the scene advances it, and on
// its last page names its successor from the section graph by its branch index.
//
// Building a section has no side effects: the backlog and the route map build sections with no
// game scene only to read their texts. Anything that must happen on entering goes into _start.
//
// A story section reads as its script:
//
//     class Section5 : public Section {
//     public:
//         Section5(Main& m, GameHost* g, int startNo = 0) : Section(m, g, TYPE_NOVEL, startNo, 5) {
//             page().frame(1).serif("[カノジョ]", "……").setBGM(3);
//             page().frame(2).setTp("", "相信她", "怀疑她");
//         }
//         int getNextSectionNo(int = 0) override { return Section::getNextSectionNo(selectNo); }
//     };
#include <memory>
#include <string>
#include <vector>

#include "display/Clip.h"
#include "engine/Page.h"
#include "shell/SectionClasses.h"

namespace tavro {

class FlagManager;
class GameHost;
class ItemManager;
class Main;

class Section : public Clip {
public:
    static constexpr int TYPE_NOVEL = 0;
    static constexpr int TYPE_NAZO = 1;
    static constexpr int TYPE_TALK = 2;
    // Frames of the stand-in clip of a section that has no library symbol.
    static constexpr int FALLBACK_FRAMES = 68;

    // clipNo names the library clip ("Section" + clipNo); without such a symbol the section
    // is an empty clip of FALLBACK_FRAMES frames. Shows frame 1.
    Section(Main& main, GameHost* gameScene, int typeNo, int startNo, int clipNo);
    ~Section() override;

    // "Section" followed by the number: the name a section class is registered under.
    static std::string className(int sectionNo);

    virtual void _start();
    virtual void _remove();
    virtual void loadPage(int pageNo);
    virtual bool toNext();
    virtual bool toNextPage();
    virtual void setSelectNo(int selectNo);
    virtual int getNextSectionNo(int bunkiNo = 0);
    virtual bool isChapterEnd() const;
    virtual void updateMono();
    virtual void play_loop() {}
    virtual bool isSentakuSection() const;
    virtual bool isNazoSection() const;
    virtual bool isTalkSection() const;
    virtual bool isBadEnd() const;
    virtual std::string getBadEndHint() const;
    virtual int getBadEndContinueSectionNo() const;
    virtual bool isEnd() const;
    virtual int getEndNo() const;
    virtual std::string getFirstText() const;
    virtual std::string getFirstCharaName() const;
    virtual std::vector<std::string> getTextArray() const;
    virtual std::vector<std::string> getSerifCharaArray() const;
    virtual std::string getSectionTitle() const;
    virtual int getSelectPageNo() const;
    virtual bool isATTime() const;
    virtual bool isBadEndRoot() const;

    Main& main;
    GameHost* gameScene;  // null in a preview
    int typeNo;
    int endFlg = 0;
    int endNo = -1;
    int badEndFlg = 0;
    int badEndContinueSectionNo = -1;
    std::string badEndHint;
    std::string sctTitle;
    int badEndRootFlg = 0;
    int chapEndFlg = 0;
    int selectNo = 0;
    int nowPageNo;
    // The successor row, fetched by _start; empty slots are -1. Absent before _start.
    std::vector<int> nextSecNoArray;
    bool hasNextSecNoArray = false;
    std::vector<Page> pageVector;
    FlagManager* flagManager;
    ItemManager* itemManager;

    // The current page; valid after _start.
    const Page& currentPage() const { return pageVector.at(size_t(nowPageNo)); }

    // The scene calls it when it replaces this section while one of the section's own calls may
    // still be on the stack: the rest of the page being applied is dropped.
    void supersede() { superseded_ = true; }

protected:
    // Adds the next page of the script and hands it back to fill in the same statement.
    Page& page() { return Page::append(pageVector); }
    virtual void _section_tap();

    // Set while the section is being applied, so a section replaced during its own page
    // application stops applying the rest of that page.
    bool superseded() const;

private:
    static ClipInit clipFor(Main& main, GameHost* gameScene, int clipNo);
    void applyPage();
    void applyLamp();

    TouchListenerHandle tapListener_;
    bool superseded_ = false;
};

}  // namespace tavro
