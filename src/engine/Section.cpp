/*
 * Plays one story section as a run of pages, turning a page's fields into calls on the game host,
 * the sound masters and the Monos. _start looks up the follow-on sections, loads the starting page
 * and begins listening for presses; toNext then steps through the pages, and on the last one
 * getNextSectionNo gives the section that follows. loadPage is the one way in to applyPage, where
 * a call may cause this section to be replaced, so superseded() is checked between steps. Without
 * a host the section serves as a preview: its page texts can be read, but no page is applied.
 */
#include "engine/Section.h"

#include "assets/AssetLibrary.h"
#include "engine/GameHost.h"
#include "engine/Mono.h"
#include "engine/Room.h"
#include "engine/SectionPro.h"
#include "runtime/Runtime.h"
#include "shell/BgmMaster.h"
#include "shell/FlagManager.h"
#include "shell/ItemManager.h"
#include "shell/Main.h"
#include "shell/SeMaster.h"

namespace tavro {

namespace {

// The stand-in timeline of a section without a library clip: empty frames, so frame changes work.
std::shared_ptr<const ClipDef> fallbackDef() {
    // Built once on first use; const, so the sections that fall back on it can share it.
    static const std::shared_ptr<const ClipDef> def = [] {
        auto d = std::make_shared<ClipDef>();
        d->symbol = "Section";
        d->totalFrames = Section::FALLBACK_FRAMES;
        return d;
    }();
    return def;
}

// Pages left after the current one within which the branch lamp lights.
constexpr int LAMP_PAGES_LEFT = 4;

}  // namespace

// A preview (no scene) is built without its library clip: building the clip would build the
// children of its frame 1, and a still there unlocks itself in the store.
ClipInit Section::clipFor(Main& m, GameHost* g, int clipNo) {
    if (g && clipNo >= 0) {
        AssetLibrary& assets = m.runtime().assets();
        const std::string symbol = className(clipNo);
        // A number with no clip of its own falls through to the empty timeline instead of failing
        // here.
        if (assets.kind(symbol) == AssetLibrary::Kind::Clip) return assets.clipInit(symbol);
    }
    return ClipInit{fallbackDef(), nullptr};
}

// startNo counts only for a novel section; other types start at page 0.
Section::Section(Main& m, GameHost* g, int type, int startNo, int clipNo)
    : Clip(clipFor(m, g, clipNo)), main(m), gameScene(g), typeNo(type), nowPageNo(type == TYPE_NOVEL ? startNo : 0),
      flagManager(&FlagManager::getInstance()), itemManager(&ItemManager::getInstance()) {
    gotoAndStop(1);
}

Section::~Section() = default;

std::string Section::className(int sectionNo) { return sectionClassName(sectionNo); }

void Section::_start() {
    // The row first: applying the page reads it for the branch lamp.
    const SectionPro::Row* row = SectionPro::getNextSecNoArray(main.state().sectionNo);
    // With no row the list is left empty, so the lamp stays off and getNextSectionNo returns -1.
    hasNextSecNoArray = row != nullptr;
    nextSecNoArray = row ? *row : std::vector<int>{};
    // The section's effects are made ahead of the pages that play them.
    if (gameScene && main.seMaster())
        for (const Page& p : pageVector) main.seMaster()->prefetch(p.sePlayName);
    loadPage(nowPageNo);
    // Held in tapListener_, so a second _start adds no second listener, and _remove ends it by
    // resetting the handle.
    if (!tapListener_) tapListener_ = addTouchListener(TouchType::Press, [this](TouchEvent&) { _section_tap(); });
}

void Section::_remove() {
    for (size_t i = numChildren(); i-- > 0;)
        if (Clip* c = childAt(i)->asClip()) c->stop();
    tapListener_.reset();
}

void Section::loadPage(int pageNo) {
    if (typeNo != TYPE_NOVEL || pageNo < 0 || size_t(pageNo) >= pageVector.size() || !gameScene) return;
    // Closes the last page's controls before the new page opens its own; after applyPage it would
    // close those too.
    gameScene->closeAllCtrl();
    nowPageNo = pageNo;
    applyPage();
}

// Steps 3-29 of applying a page, in their fixed order. A step that advances the story (an item
// question without its item) may replace this section; the rest of the page is then dropped.
void Section::applyPage() {
    GameHost& g = *gameScene;
    const Page& p = pageVector[size_t(nowPageNo)];
    g.openTapField();
    // The frame comes before updateMono below, which refreshes the pictures found on it.
    gotoAndStop(p.frameNo);
    if (p.sleepTime > 0) g.startSleep(p.sleepTime);
    if (p.zoomFlg == 1) g.startZoomUp(p.zoomPosX, p.zoomPosY, p.zoomTime, p.zoomScale);
    if (!p.sePlayName.empty()) main.seMaster()->playSound(p.sePlayName, p.seLoopFlg, p.seSingleMode);
    if (!p.seStopName.empty()) main.seMaster()->stopSound(p.seStopName);
    if (!p.serifText.empty()) g.openSerifBoard(p.serifCharaName, p.serifText);
    // -1 leaves the music as it is, while 0 is passed on as a track number.
    if (p.bgmNo > -1) {
        if (p.bgmFadeFlg == 0) main.bgmMaster()->setMainSound(p.bgmNo);
        else main.bgmMaster()->setMainSound(p.bgmNo, 1, 1);
    }
    updateMono();
    if (p.vibFlg == 1) g.startVibration(p.vibLevel, p.vibTime);
    if (p.fadeFlg == 1) g.openBlackFade();
    // The flag is read from this object after the host's calls, so a replaced section must stay
    // alive until applyPage returns.
    if (superseded()) return;
    if (p.limeToTalk == 1) g.phone_toTalk(p.limeCharaNo);
    if (p.limeToList == 1) g.phone_toList();
    if (p.limeToPhone == 1) g.phone_toPhone(p.limeCharaNo);
    if (!p.limeSerif.empty()) g.phone_addTalk(p.limeCharaNo, p.limeOreFlg, p.limeSerif, p.limeKidokuFlg);
    if (p.limePhoneStat != -1) g.setPhoneStat(p.limePhoneStat, p.limeCharaNo, p.limePhone_oreActionFlg);
    if (p.limeKidokuFlg == 1) g.phone_kidoku(p.limeKidokuCharaNo);
    if (p.limeOpenFlg == 1) g.openPhone();
    if (p.limeCloseFlg == 1) g.closePhone();
    if (p.limeSSFlg == 1) g.phone_ss();
    if (p.itemNo_get > ItemManager::ITEM_NONE) g.openItemGetPop(p.itemNo_get);
    if (p.itemNo_use > 0) g.useItem(p.itemNo_use);
    if (superseded()) return;
    switch (p.selectType) {
        case Page::SELECT_TYPE_QUESTION: g.openSelectPop(p.questionNo); break;
        case Page::SELECT_TYPE_LIMITQ: g.openLimitQPop(p.questionNo); break;
        case Page::SELECT_TYPE_TP:
            g.openTpPop(p.tpTitle, std::vector<std::string>(p.tpTextVector.begin(), p.tpTextVector.end()));
            break;
        case Page::SELECT_TYPE_ITEM: g.openItemPop(p.itemQNo); break;
        default: break;
    }
    if (superseded()) return;
    if (p.getClearCharaPNo() > 0) g.clearYokokuCharaP(p.getClearCharaPNo());
    if (superseded()) return;
    applyLamp();
    if (p.infobarCloseFlg != 0) g.closeInfoBar();
    if (p.fakeLoadFlg == 1) g.openFakeLoadPop();
}

void Section::applyLamp() {
    // With ten pages, page 5 leaves 4 and can light the lamp, while page 4 leaves 5 and cannot. It
    // also takes two or more follow-on sections and a page that asks something.
    const int left = int(pageVector.size()) - 1 - nowPageNo;
    const bool lit = hasNextSecNoArray && nextSecNoArray.size() >= 2 && left >= 0 && left <= LAMP_PAGES_LEFT &&
                     getSelectPageNo() >= 0;
    if (lit) gameScene->onInfoBunkiLamp();
    else gameScene->offInfoBunkiLamp();
}

bool Section::toNext() { return typeNo == TYPE_NOVEL ? toNextPage() : false; }

bool Section::toNextPage() {
    if (size_t(nowPageNo + 1) >= pageVector.size()) return false;
    loadPage(nowPageNo + 1);
    return true;
}

void Section::setSelectNo(int no) { selectNo = no; }

int Section::getNextSectionNo(int bunkiNo) {
    // No answer until the last page is reached. There, a row of {12, 15} gives 15 for branch 1 and
    // -1 for branch 2.
    if (size_t(nowPageNo + 1) < pageVector.size()) return -1;
    if (bunkiNo < 0 || size_t(bunkiNo) >= nextSecNoArray.size()) return -1;
    return nextSecNoArray[size_t(bunkiNo)];
}

bool Section::isChapterEnd() const { return chapEndFlg == 1; }

void Section::updateMono() {
    if (typeNo != TYPE_NOVEL) return;
    Room* room = nullptr;
    // Counting down keeps the remaining indexes valid should a reload remove its own picture. If
    // there are several Rooms, the one with the lowest index is the one refreshed below.
    for (size_t i = numChildren(); i-- > 0;) {
        DisplayObject* c = childAt(i);
        if (auto* mono = dynamic_cast<Mono*>(c)) mono->reload();
        else if (auto* r = dynamic_cast<Room*>(c)) room = r;
    }
    if (!room) return;
    for (size_t i = room->numChildren(); i-- > 0;)
        if (auto* mono = dynamic_cast<Mono*>(room->childAt(i))) mono->reload();
}

bool Section::isSentakuSection() const {
    // Judged by the first option's text, not by selectType.
    for (const Page& p : pageVector)
        if (!p.tpTextVector[0].empty()) return true;
    return false;
}

bool Section::isNazoSection() const { return typeNo == TYPE_NAZO; }

bool Section::isTalkSection() const {
    for (const Page& p : pageVector)
        if (p.limeNo != -1) return true;
    return false;
}

bool Section::isBadEnd() const { return badEndFlg == 1; }

std::string Section::getBadEndHint() const { return badEndHint; }

int Section::getBadEndContinueSectionNo() const { return badEndContinueSectionNo; }

bool Section::isEnd() const { return endFlg == 1; }

int Section::getEndNo() const { return endNo; }

std::string Section::getFirstText() const {
    for (const Page& p : pageVector)
        if (!p.serifText.empty()) return p.serifText;
    return {};
}

// Searched apart from the text, so the name may come from a different page than getFirstText.
std::string Section::getFirstCharaName() const {
    for (const Page& p : pageVector)
        if (!p.serifCharaName.empty()) return p.serifCharaName;
    return {};
}

std::vector<std::string> Section::getTextArray() const {
    std::vector<std::string> out;
    out.reserve(pageVector.size());
    // One entry per page, empty where a page has no line, so an index here is also an index into
    // pageVector.
    for (const Page& p : pageVector) {
        if (!p.tpTextVector[0].empty())
            out.push_back("TURNING POINT:" + p.tpTitle + "\n[" + p.tpTextVector[0] + "][" + p.tpTextVector[1] + "]");
        else
            out.push_back(p.serifText);
    }
    return out;
}

std::vector<std::string> Section::getSerifCharaArray() const {
    std::vector<std::string> out;
    out.reserve(pageVector.size());
    for (const Page& p : pageVector) out.push_back(p.serifCharaName);
    return out;
}

std::string Section::getSectionTitle() const { return sctTitle; }

int Section::getSelectPageNo() const {
    // Gives the page's own pageNo, not its index in pageVector; -1 means that no page asks
    // anything, which keeps the lamp off.
    for (const Page& p : pageVector)
        if (p.selectType != Page::SELECT_TYPE_NONE) return p.pageNo;
    return -1;
}

bool Section::isATTime() const {
    for (const Page& p : pageVector)
        if (p.selectType == Page::SELECT_TYPE_LIMITQ || p.selectType == Page::SELECT_TYPE_ITEM) return true;
    return false;
}

bool Section::isBadEndRoot() const { return badEndRootFlg == 1; }

// A press here refreshes the pictures and does not turn the page.
void Section::_section_tap() { updateMono(); }

bool Section::superseded() const { return superseded_; }

}  // namespace tavro
