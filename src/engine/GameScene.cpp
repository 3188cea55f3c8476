/*
 * Runs the story on screen: it holds the current section, the bars and the popups, and turns
 * presses, timer ends and popup answers into page advances. The constructor builds the parts,
 * repeated _init calls prepare them, _start sets the scene going, play_loop ticks it and _remove
 * takes it down. At the centre is toNext, which asks flow_ what follows and then turns the page,
 * loads another section or shows an end screen. One table describes the popups, and its traits
 * decide building, pausing and the info bar. Progress sits in main.state(), which the open and
 * close methods read and write.
 */
#include "engine/GameScene.h"

#include <map>
#include <string_view>

#include <cmath>
#include <cstdio>

#include "assets/AssetLibrary.h"
#include "common/Ad.h"
#include "common/MyUtil.h"
#include "ads/MyMovie.h"
#include "display/Stage.h"
#include "engine/ATGauge.h"
#include "engine/BlackFade.h"
#include "engine/InfoBar.h"
#include "engine/ItemBtn.h"
#include "engine/MapBtn.h"
#include "engine/PhonePop.h"
#include "engine/Section.h"
#include "engine/SectionPro.h"
#include "engine/SerifBoard.h"
#include "engine/Smapho.h"
#include "events/ATClearPop.h"
#include "events/ATFailPop.h"
#include "events/ATStartPop.h"
#include "events/ATTimeoutPop.h"
#include "events/ContinuePop.h"
#include "events/DayStartPop.h"
#include "events/EndingPop.h"
#include "events/FakeLoadPop.h"
#include "events/GaugeEffPop.h"
#include "events/GaugePop.h"
#include "events/HappyEndPop.h"
#include "events/ItemGetPop.h"
#include "events/ItemPop.h"
#include "events/ItemPro.h"
#include "events/LimitQPop.h"
#include "events/Map2Pop.h"
#include "events/MapHelpPop.h"
#include "events/MapPop.h"
#include "events/QuestionTable.h"
#include "events/SelectPop.h"
#include "events/StartPop.h"
#include "events/TPPop.h"
#include "events/Tuto1Pop.h"
#include "events/Tuto2Pop.h"
#include "runtime/Runtime.h"
#include "services/Services.h"
#include "shell/BgmMaster.h"
#include "shell/FlagManager.h"
#include "shell/GameConstants.h"
#include "shell/ItemManager.h"
#include "shell/Main.h"
#include "shell/PopUp.h"
#include "shell/SeMaster.h"
#include "title/LogPop.h"
#include "title/MenuPop.h"
#include "title/SettingPop.h"
#include "title/TitleBackPop.h"

namespace tavro {

namespace {

// Frames of a timed effect: the integer part of seconds x 28, computed in double (0.7 s is 19).
int countOf(double seconds) { return int(seconds * FRAME_RATE); }

// The sections whose gauge commit first plays the gauge change effect while one gauge shows.
bool gaugeEffSection(int sctNo) { return sctNo >= 220 && sctNo <= 222; }

// The item an item question of sections 601 to 605 needs; 0 elsewhere.
int requiredItem(int sctNo) {
    // openItemPop takes 0 to mean that nothing is required, so no real item may carry that number.
    switch (sctNo) {
        case 601: return ItemPro::ITEM_SS;
        case 602: return ItemPro::ITEM_IDCARD;
        case 603: return ItemPro::ITEM_SOCKS;
        case 604: return ItemPro::ITEM_GOMI;
        case 605: return ItemPro::ITEM_KOBAKO;
        default: return 0;
    }
}

// From this chapter on loadSection opens the info bar itself, and the day comes from the section
// instead of the chapter. It is also the highest chapter loadFirstSection accepts.
constexpr int EPILOGUE_CHAPTER = 7;
constexpr int SECTION_BOTH_GAUGES = 223;
constexpr int SECTION_GAL_PHONE = 300;
constexpr int SECTION_DAY7_CARD = 1202;
constexpr int SECTION_NO_BAR = 1300;
constexpr int DAY_7 = 7;
constexpr int DEFAULT_AT_PARTS = 5;
constexpr int ITEM_NOT_HELD_BRANCH = 2;

}  // namespace

// Frees the replaced sections when the outermost call ends. A section can bring in its successor
// from inside one of its own methods, so its object has to outlive that method. Nested guards, as
// when toNext reaches loadSection, leave the list alone until the depth is back at zero.
GameScene::SectionCall::~SectionCall() {
    if (--g_.sectionCallDepth_ == 0) g_.retiredSections_.clear();
}

// ---------------------------------------------------------------------------------------------
// Construction, staged build, start and teardown

GameScene::GameScene(ClipInit init, Main& m, int mode)
    : Scene(std::move(init)),
      main(m),
      bgmMaster(*m.bgmMaster()),
      seMaster(*m.seMaster()),
      playMode(mode),
      record_(m),
      flow_(record_) {
    addFrameScript(1, [this] { stop(); });
    // A replay takes its place from the ending's list, whereas normal play restores the record
    // that sequenceNo names.
    if (playMode == PLAYMODE_REPLAY) {
        flow_.startReplay(main.state().playEndNo);
        main.state().sectionNo = flow_.firstReplaySection();
        main.state().chapterNo = EPILOGUE_CHAPTER;
        const int first = main.state().sectionNo;
        main.loadSectionData(first);
        // A section without a snapshot reads as a new game; the replay still starts at its list.
        if (main.state().sectionNo != first) {
            main.state().sectionNo = first;
            main.state().chapterNo = EPILOGUE_CHAPTER;
        }
    } else {
        main.loadPlayData(main.state().sequenceNo);
    }
    // findChildren comes first because the later steps use its pointers. raiseChildren has to
    // follow buildUpFront, since it sorts the new popups in among the clips that were already
    // placed.
    findChildren();
    buildUpFront();
    raiseChildren();
    shiftMetrics();
}

GameScene::~GameScene() = default;

// These are plain pointers to clips the scene doesn't own through them. A layout may lack a part,
// so the code below tests them before use.
void GameScene::findChildren() {
    section_outer = child<Container>("section_outer");
    tap_field = child("tap_field");
    serif_board = child<SerifBoard>("serif_board");
    info_bar = child<InfoBar>("info_bar");
    at_gauge = child<ATGauge>("at_gauge");
    item_btn = child<ItemBtn>("item_btn");
    map_btn = child<MapBtn>("map_btn");
    phone_pop = child<PhonePop>("phone_pop");
    blackFade = child<BlackFade>("blackFade");
    save_mc = child<Clip>("save_mc");
    close_btn = child("close_btn");
}

// What a popup is to the scene, as flags of its row.
namespace {

constexpr unsigned UP_FRONT = 1;             // built with the scene; the others on first use
constexpr unsigned WAKU = 2;                 // carries a banner's reserved frame
constexpr unsigned WAKU_IN = 4;              // carries it inside its contents "_in"
constexpr unsigned KEEPS_INFO_BAR_SHUT = 8;  // the info bar does not open while it is up
constexpr unsigned PAUSES_PLAY = 16;         // the loop's countdowns wait while it is up

// Recovers the popup's type from the member pointer, so that a row names just the field:
// &GameScene::map_pop gives MapPop.
template <class M>
struct PopUpField;
template <class T>
struct PopUpField<std::shared_ptr<T> GameScene::*> {
    using type = T;
};

}  // namespace

// get returns null until the popup has been built, and code that walks the table has to allow for
// that.
struct GameScene::PopUpRow {
    const char* symbol;  // the library symbol, also the class name the state dump lists
    const char* name;    // the instance name: the field that holds it, so scripts and dumps find it
    unsigned traits;
    PopUp* (*get)(const GameScene&);
    void (*build)(GameScene&, const PopUpRow&);

    bool has(unsigned trait) const { return (traits & trait) != 0; }
};

template <auto Field>
GameScene::PopUpRow GameScene::row(const char* symbol, const char* name, unsigned traits) {
    using T = typename PopUpField<decltype(Field)>::type;
    return {symbol, name, traits, [](const GameScene& g) -> PopUp* { return (g.*Field).get(); },
            [](GameScene& g, const PopUpRow& r) { g.*Field = g.buildPopUp<T>(r.symbol); }};
}

// Row order is also the build order of the popups made up front, and so the order in which _init
// and play_loop reach them. Popups without UP_FRONT join the end of popUpList when the story first
// needs them, and must be fetched through built.
const std::vector<GameScene::PopUpRow>& GameScene::popUpTable() {
    static const std::vector<PopUpRow> table = {
        row<&GameScene::item_pop>("ItemPop", "item_pop", UP_FRONT | PAUSES_PLAY),
        row<&GameScene::itemGet_pop>("ItemGetPop", "itemGet_pop", UP_FRONT),
        row<&GameScene::tp_pop>("TPPop", "tp_pop", UP_FRONT | KEEPS_INFO_BAR_SHUT),
        row<&GameScene::limitQ_pop>("LimitQPop", "limitQ_pop", UP_FRONT),
        row<&GameScene::select_pop>("SelectPop", "select_pop", UP_FRONT),
        row<&GameScene::gauge_pop>("GaugePop", "gauge_pop", UP_FRONT | WAKU_IN | KEEPS_INFO_BAR_SHUT),
        row<&GameScene::menu_pop>("MenuPop", "menu_pop", UP_FRONT | WAKU | KEEPS_INFO_BAR_SHUT | PAUSES_PLAY),
        row<&GameScene::map_pop>("MapPop", "map_pop", UP_FRONT | KEEPS_INFO_BAR_SHUT | PAUSES_PLAY),
        row<&GameScene::mapHelp_pop>("MapHelpPop", "mapHelp_pop", UP_FRONT),
        row<&GameScene::titleBack_pop>("TitleBackPop", "titleBack_pop",
                                       UP_FRONT | WAKU | KEEPS_INFO_BAR_SHUT | PAUSES_PLAY),
        row<&GameScene::log_pop>("LogPop", "log_pop", UP_FRONT | WAKU | KEEPS_INFO_BAR_SHUT | PAUSES_PLAY),
        row<&GameScene::setting_pop>("SettingPop", "setting_pop", UP_FRONT | WAKU | KEEPS_INFO_BAR_SHUT | PAUSES_PLAY),
        row<&GameScene::fakeLoad_pop>("FakeLoadPop", "fakeLoad_pop", UP_FRONT | WAKU),
        // Pauses play only without the bad end's screen behind it (isPopUpPause).
        row<&GameScene::map2_pop>("Map2Pop", "map2_pop", UP_FRONT | WAKU | KEEPS_INFO_BAR_SHUT),
        row<&GameScene::atStart_pop>("ATStartPop", "atStart_pop", KEEPS_INFO_BAR_SHUT),
        row<&GameScene::atFail_pop>("ATFailPop", "atFail_pop", WAKU | KEEPS_INFO_BAR_SHUT),
        row<&GameScene::atClear_pop>("ATClearPop", "atClear_pop", WAKU | KEEPS_INFO_BAR_SHUT),
        row<&GameScene::atTimeout_pop>("ATTimeoutPop", "atTimeout_pop", KEEPS_INFO_BAR_SHUT),
        row<&GameScene::happyEnd_pop>("HappyEndPop", "happyEnd_pop", WAKU_IN | KEEPS_INFO_BAR_SHUT),
        row<&GameScene::ending_pop>("EndingPop", "ending_pop", KEEPS_INFO_BAR_SHUT),
        row<&GameScene::gaugeEff_pop>("GaugeEffPop", "gaugeEff_pop", 0),
        row<&GameScene::continue_pop>("ContinuePop", "continue_pop", WAKU | KEEPS_INFO_BAR_SHUT),
        row<&GameScene::dayStart_pop>("DayStartPop", "dayStart_pop", KEEPS_INFO_BAR_SHUT),
        row<&GameScene::tuto1_pop>("Tuto1Pop", "tuto1_pop", 0),
        row<&GameScene::tuto2_pop>("Tuto2Pop", "tuto2_pop", 0),
        row<&GameScene::start_pop>("StartPop", "start_pop", 0),
    };
    return table;
}

const GameScene::PopUpRow* GameScene::popUpRow(std::string_view symbol) {
    for (const PopUpRow& r : popUpTable())
        if (symbol == r.symbol) return &r;
    return nullptr;
}

// popUpList gets a raw pointer for ticking and teardown; ownership goes to the field that receives
// the result. A symbol without a row is named after itself.
template <class T>
std::shared_ptr<T> GameScene::buildPopUp(const char* symbol) {
    auto pop = main.runtime().assets().make<T>(symbol, main, *this);
    const PopUpRow* r = popUpRow(symbol);
    pop->setName(r ? r->name : symbol);
    popUpList.push_back(pop.get());
    addChild(pop);
    return pop;
}

// A popup that only some stretches of the story need: built on first use and kept.
template <class T>
T& GameScene::built(std::shared_ptr<T>& field, const char* symbol) {
    // A late popup missed the _init pass of the scene's first stage, so it gets its own here,
    // once. Later calls return the same object with the state it kept.
    if (!field) {
        field = buildPopUp<T>(symbol);
        field->_init();
    }
    return *field;
}

void GameScene::buildUpFront() {
    for (const PopUpRow& r : popUpTable())
        if (r.has(UP_FRONT)) r.build(*this, r);
}

// Entries go to the top one after another, so the last ends up in front: the two kakushi clips lie
// over the close button, which lies over the map help. Popups built later aren't listed and get
// their place from addChild or a later moveToTop.
void GameScene::raiseChildren() {
    const DisplayObject* order[] = {map_btn,       item_btn,          limitQ_pop.get(),  select_pop.get(),
                                    info_bar,      item_pop.get(),    at_gauge,          map_pop.get(),
                                    map2_pop.get(), gauge_pop.get(),  fakeLoad_pop.get(), tp_pop.get(),
                                    menu_pop.get(), titleBack_pop.get(), setting_pop.get(), log_pop.get(),
                                    mapHelp_pop.get(), close_btn,     child("kakushi0"),  child("kakushi1")};
    for (const DisplayObject* o : order)
        if (o) moveToTop(const_cast<DisplayObject*>(o));
}

// The bars at the top move up with the visible area's top, those at the bottom down with its bottom.
void GameScene::shiftMetrics() {
    // With a stdY of -40, an info bar at y 100 goes to 60 and a serif board at 900 goes to 940.
    const int stdY = main.stdY();
    for (DisplayObject* o : {static_cast<DisplayObject*>(info_bar), static_cast<DisplayObject*>(at_gauge),
                             static_cast<DisplayObject*>(item_btn)})
        if (o) o->setY(o->y() + stdY);
    for (DisplayObject* o : {static_cast<DisplayObject*>(serif_board), static_cast<DisplayObject*>(save_mc),
                             static_cast<DisplayObject*>(map_btn)})
        if (o) o->setY(o->y() - stdY);
    // Measured after the shift, because setHeights builds its positions on these values.
    if (serif_board) serifBoardStdY = int(serif_board->y());
    if (map_btn) mapBtnStdY = int(map_btn->y());
    if (save_mc) saveMcStdY = int(save_mc->y());
}

// Does one stage a call and returns false until the stages are done. Parts are prepared before
// handlers are attached, and the first section comes last because loading it can already open the
// info bar or a day card.
bool GameScene::_init() {
    if (initCnt < INIT_STAGES) ++initCnt;
    switch (initCnt) {
        case 1:
            if (serif_board) serif_board->_init(main, *this);
            if (blackFade) blackFade->_init(main, *this);
            // Walked by index, because a popup built during the walk would grow popUpList and
            // invalidate an iterator.
            for (size_t i = 0; i < popUpList.size(); ++i) popUpList[i]->_init();
            if (phone_pop) phone_pop->_init(main, *this, 0.3, 0.3);
            if (info_bar) info_bar->_init(main, *this);
            if (item_btn) item_btn->_init(main, *this);
            if (map_btn) map_btn->_init(main, *this);
            if (at_gauge) at_gauge->_init(main, *this);
            return false;
        case 2:
            attachHandlers();
            return false;
        case 3:
            closeAllCtrl();
            // Without a section there is nothing to resume: the scene is then already on its way
            // to the title.
            if (loadFirstSection()) flow_.recordResume();
            if (close_btn) close_btn->setVisible(playMode == PLAYMODE_REPLAY);
            return false;
        default:
            return true;
    }
}

// Negative numbers are turned away before a class name is formed from them.
bool GameScene::hasSectionClass(int sctNo) const {
    return sctNo >= 0 && main.sectionClasses().has(Section::className(sctNo));
}

// A damaged store or a bad row can name a section that has no class: such a scene starts at
// its chapter's first section, or goes back to the title when that has none either.
bool GameScene::loadFirstSection() {
    // Play runs in chapters 0 to 7; the route map's later lists group the epilogue's ends.
    if (main.state().chapterNo < 0 || main.state().chapterNo > EPILOGUE_CHAPTER)
        main.state().chapterNo = std::min(SectionPro::getChapterNo(main.state().sectionNo), EPILOGUE_CHAPTER);
    // The chapter is in range by now, so its first section can replace a negative number. The
    // class test below then catches numbers that look valid but name nothing.
    if (main.state().sectionNo < 0) main.state().sectionNo = SectionPro::getSectionNo(main.state().chapterNo, 0);
    if (!hasSectionClass(main.state().sectionNo)) {
        const int first = SectionPro::getSectionNo(main.state().chapterNo, 0);
        std::fprintf(stderr, "tavro: no section %d, starting chapter %d at section %d\n", main.state().sectionNo,
                     main.state().chapterNo, first);
        main.state().sectionNo = first;
    }
    SectionCall call(*this);
    if (hasSectionClass(main.state().sectionNo) && loadSection(main.state().sectionNo)) return true;
    std::fprintf(stderr, "tavro: chapter %d has no playable first section, back to the title\n", main.state().chapterNo);
    main.moveScene(Main::SCENE_TITLE);
    return false;
}

// The stored lambda holds this, so the handlers must be cleared before the scene goes away;
// _remove does that.
void GameScene::listen(DisplayObject* target, TouchType type, void (GameScene::*handler)(TouchEvent&)) {
    handlers_.add(target, type, [this, handler](TouchEvent& e) { (this->*handler)(e); });
}

void GameScene::attachHandlers() {
    listen(map_btn, TouchType::Release, &GameScene::_map_btn);
    listen(info_bar ? info_bar->child("menu_btn") : nullptr, TouchType::Release, &GameScene::_menu_btn);
    listen(tap_field, TouchType::Press, &GameScene::_tap_section);
    listen(serif_board, TouchType::Press, &GameScene::_tap_field);
    listen(item_btn, TouchType::Release, &GameScene::_item_btn);
    listen(close_btn, TouchType::Release, &GameScene::_close_btn);
    listen(info_bar ? info_bar->child("gauge") : nullptr, TouchType::Release, &GameScene::_gauge_btn);
}

// Decides who starts the first section: this method at once, or the closing of the start popup or
// day card it opens.
void GameScene::_start() {
    bgmMaster.setMainSound(0, 1, 0);
    // Added once even if _start runs again; a second listener would tick the scene twice a frame.
    if (!loopListener_) loopListener_ = main.runtime().stage().addFrameListener([this] { play_loop(); });
    started = true;
    if (!section) return;
    const int ch = main.state().chapterNo;
    // In normal play a day card opens chapters 1 to 6 at their first section, and closing it
    // starts the section. A game resumed further into the chapter starts straight away, with the
    // info bar.
    const bool chapterFirst = main.state().sectionNo == SectionPro::getSectionNo(ch, 0);
    if (playMode == PLAYMODE_REPLAY) {
        if (chapterFirst && ch >= 1 && ch <= 5) openDayStartPop(ch);
        else if (!dayCardStartsSection_) startSection();
        return;
    }
    if (ch == 0) {
        // In chapter 0 the start popup is shown until it has been closed once; closeStartPop then
        // starts the section and sets the flag.
        if (main.state().startPopFlg == 0) openStartPop();
        else {
            openInfoBar(0);
            startSection();
        }
    } else if (ch <= 6) {
        if (chapterFirst) openDayStartPop(ch);
        else {
            openInfoBar(ch);
            startSection();
        }
    } else if (!dayCardStartsSection_) {
        // In chapter 7 loadSection has already opened the info bar or the day 7 card. What is left
        // is the section's start, and with the card up closeDayStartPop takes care of that too.
        startSection();
    }
}

void GameScene::startSection() {
    dayCardStartsSection_ = false;
    if (!section) return;
    SectionCall call(*this);
    // The local copy keeps the object alive while it starts, since its first page may advance and
    // replace section.
    auto s = section;
    s->_start();
}

// Handlers and the frame listener go before the parts, so that no press or tick reaches something
// already taken down. The entries of popUpList become null instead of being erased, which the walk
// by index in play_loop tolerates.
void GameScene::_remove() {
    seMaster.stopAllSound();
    handlers_.clear();
    loopListener_.reset();
    if (serif_board) serif_board->_remove();
    if (blackFade) blackFade->_remove();
    for (size_t i = 0; i < popUpList.size(); ++i) {
        if (popUpList[i]) popUpList[i]->_remove();
        popUpList[i] = nullptr;
    }
    if (phone_pop) phone_pop->_remove();
    if (info_bar) info_bar->_remove();
    if (item_btn) item_btn->_remove();
    if (map_btn) map_btn->_remove();
    if (at_gauge) at_gauge->_remove();
    for (size_t i = 0; i < numChildren(); ++i)
        if (Clip* c = childAt(i)->asClip()) c->stop();
}

void GameScene::startAd() {
    if (main.ad_fotter()) main.ad_fotter()->_start();
}

// Starting covers the footer alone, while stopping goes over all the placements listed here and
// skips those that are absent.
void GameScene::stopAd() {
    for (Ad* ad : {main.ad_fotter(), main.ad_300_250(), main.ad_450_375(), main.ad_icon_w1(),
                   main.ad_feed1(), main.ad_feed2()})
        if (ad) ad->_stop();
}

// The info bar and the popups that carry a banner's frame; the end screen and the gauge hold it
// in their contents.
void GameScene::setWaku(int slot, bool visible) {
    showWaku(info_bar, slot, visible);
    for (const PopUpRow& r : popUpTable()) {
        PopUp* pop = r.get(*this);
        if (r.has(WAKU)) showWaku(pop, slot, visible);
        else if (r.has(WAKU_IN)) showWaku(pop ? pop->child<Container>("_in") : nullptr, slot, visible);
    }
}

// Without a section the result is empty, which a caller can tell from page 0.
std::optional<int> GameScene::pageNo() const {
    if (!section) return std::nullopt;
    return section->nowPageNo;
}

bool GameScene::isMapPopActive() const { return map_pop && map_pop->_isActive(); }

bool GameScene::isMap2PopActive() const { return map2_pop && map2_pop->_isActive(); }

void GameScene::call_map2Drawn() {
    if (happyEnd_pop) happyEnd_pop->compDispMap2();
}

// Listed in the order the popups were built.
std::vector<std::string> GameScene::openPopups() const {
    // popUpList has no names, so its entries are matched to rows by pointer; entries that _remove
    // has set to null are passed over.
    std::vector<std::string> out;
    for (const PopUp* p : popUpList)
        for (const PopUpRow& r : popUpTable())
            if (p && r.get(*this) == p && p->_isActive()) out.emplace_back(r.symbol);
    return out;
}

// Null means either that no row has this name or that the popup hasn't been built yet.
PopUp* GameScene::popUp(std::string_view name) const {
    for (const PopUpRow& r : popUpTable())
        if (name == r.name) return r.get(*this);
    return nullptr;
}

bool GameScene::active(const PopUp* p) { return p && p->_isActive(); }

// ---------------------------------------------------------------------------------------------
// The frame loop and the timed effects

void GameScene::play_loop() {
    // Popups built during the walk first tick on the next frame, as the stage's listeners do.
    const size_t n = popUpList.size();
    // n fixes the end of the walk, while the second test and the null check cover a tick that
    // changes the list.
    for (size_t i = 0; i < n && i < popUpList.size(); ++i)
        if (popUpList[i]) popUpList[i]->play_loop();
    if (phone_pop && !phoneSleep.running()) phone_pop->play_loop();
    if (info_bar) info_bar->play_loop();
    if (at_gauge) at_gauge->play_loop();
    // Everything below stands still while a pausing popup is up: a sleep with 10 steps left still
    // has 10 when the menu closes. The ticks above go on, because the open popup needs them for
    // itself.
    if (isPopUpPause()) return;
    // The countdown has already stopped when it reports Ended, so toNext isn't refused because of
    // it. If a zoom is still running, toNext does nothing and the zoom's end advances instead. A
    // zoom started by the new page takes its first step in this same tick, as it is stepped after
    // the sleep.
    if (sleep.step() == Countdown::Step::Ended) toNext();
    switch (zoom.step()) {
        case Countdown::Step::Counted: stepZoom(); break;
        case Countdown::Step::Ended:
            zoomScale = 0;
            toNext();
            break;
        case Countdown::Step::Idle: break;
    }
    switch (vibration.step()) {
        case Countdown::Step::Counted:
            // Offsets are measured from the origin and not from the last position, so the shake
            // can't drift. Its end puts the scene back at 0, 0 and doesn't turn the page.
            setPosition(MyUtil::xGetRandom(-vibWidth, vibWidth), MyUtil::xGetRandom(-vibHeight, vibHeight));
            break;
        case Countdown::Step::Ended:
            setPosition(0, 0);
            vibWidth = vibHeight = 0;
            break;
        case Countdown::Step::Idle: break;
    }
    // The result is dropped on purpose: the end of this pause lets toNext through again but
    // doesn't call it.
    phoneSleep.step();
    if (serif_board) serif_board->play_loop();
    if (section) section->play_loop();
    setHeights();
}

void GameScene::setHeights() {
    // Heights are worked out afresh from the stored bases at each tick, so the drop never adds up
    // and a change in sinsaCheck shows on the next one.
    const int drop = main.sinsaCheck() ? 0 : NO_AD_DROP;
    if (serif_board) serif_board->setY(serifBoardStdY + drop);
    if (map_btn) map_btn->setY(mapBtnStdY + drop);
    if (save_mc) save_mc->setY(saveMcStdY + drop);
}

void GameScene::startSleep(double sleepTime) {
    // At 28 frames a second, 0.5 gives 14 counted steps and the page turns on the 15th. A time of
    // 0 turns it on the first.
    sleep.start(countOf(sleepTime));
}

void GameScene::startZoomUp(int posX, int posY, double sec, double scale) {
    zoomPosX = posX;
    zoomPosY = posY;
    // Scale 2 over 1 second takes 28 steps of about 0.0357, which add up to 1. The target is cut
    // to a whole percent before it is divided, and a scale below 1 gives negative steps that
    // shrink the picture.
    const int steps = countOf(sec);
    zoom.start(steps);
    // A zero-length zoom still ends (and advances) on the next step, without scaling.
    zoomScale = steps > 0 ? double(int(scale * 100) - 100) / steps / 100 : 0;
}

// Grows the container by one step about the fixed point, so that point of the picture stays put.
void GameScene::stepZoom() {
    // With zoomPosX at 200, going from scale 1 to 1.5 moves x by -100, and the point is at 200 *
    // 1.5 - 100 = 200 again. This counts on a zoom that starts from the unscaled container at 0,
    // 0, the state resetZoom restores.
    if (!section_outer) return;
    const double before = section_outer->scaleX();
    const double after = before + zoomScale;
    section_outer->setScaleX(after);
    section_outer->setScaleY(section_outer->scaleY() + zoomScale);
    section_outer->setX(section_outer->x() - (after - before) * zoomPosX);
    section_outer->setY(section_outer->y() - (after - before) * zoomPosY);
}

// toNext calls this before it turns the page, so a finished zoom is undone before the next page is
// shown.
void GameScene::resetZoom() {
    if (!section_outer) return;
    section_outer->setScaleX(1);
    section_outer->setScaleY(1);
    section_outer->setPosition(0, 0);
}

void GameScene::startVibration(unsigned vibLevel, double sec) {
    // A shake started during another replaces it: the scene goes back to the origin, and both
    // strength and count are set anew.
    setPosition(0, 0);
    vibWidth = vibHeight = int(vibLevel);
    vibration.start(countOf(sec));
}

// ---------------------------------------------------------------------------------------------
// Presses and buttons

void GameScene::_tap_section(TouchEvent& e) {
    // An open board takes presses through its own handler, which leads to _tap_field as well.
    // Without this test a press that reached both would count twice.
    if (serif_board && serif_board->_isActive()) return;
    _tap_field(e);
}

void GameScene::_tap_field(TouchEvent&) {
    // A running shake blocks presses here, but toNext itself doesn't test for one, so the end of a
    // sleep or zoom can still turn the page during a shake.
    if ((blackFade && blackFade->_isActive()) || sleep.running() || zoom.running() || vibration.running()) return;
    if (serif_board && serif_board->_isActive()) {
        // The board is asked first. True means it used the press and the page stays; false closes
        // the board and lets the same press turn the page.
        if (serif_board->toNext()) return;
        closeSerifBoard();
    }
    toNext();
}

void GameScene::_menu_btn(TouchEvent& e) {
    if (!main.isTap(e)) return;
    seMaster.playSound("SE_CLICK");
    openMenuPop();
}

void GameScene::_map_btn(TouchEvent& e) {
    if (!main.isTap(e)) return;
    seMaster.playSound("SE_CLICK");
    openMapPop();
}

void GameScene::_item_btn(TouchEvent& e) {
    // The button has to be active as well as tapped, since closeInfoBar closes it together with
    // the bar.
    if (!main.isTap(e) || !item_btn || !item_btn->_isActive()) return;
    seMaster.playSound("SE_CLICK3");
    openItemPop();
}

void GameScene::_close_btn(TouchEvent& e) {
    // _init shows this button in replays alone, and the mode is tested again here. The way out
    // leads through the title-back popup.
    if (!main.isTap(e) || playMode != PLAYMODE_REPLAY) return;
    openTitleBackPop();
}

void GameScene::_gauge_btn(TouchEvent& e) {
    if (!main.isTap(e)) return;
    seMaster.playSound("SE_CLICK");
    // 1 asks for help on demand, while 0 is the tutorial that closeGaugePop opens. closeTuto1Pop
    // needs the same value to choose its way out.
    openTuto1Pop(1);
}

void GameScene::openTapField() {
    if (tap_field) tap_field->setVisible(true);
}

void GameScene::closeTapField() {
    if (tap_field) tap_field->setVisible(false);
}

void GameScene::openSerifBoard(const std::string& charaName, const std::string& serifText) {
    if (serif_board) serif_board->_open(charaName, serifText);
}

void GameScene::closeSerifBoard() {
    if (serif_board) serif_board->_close();
}

// loadSection calls this before it swaps sections, so that no board or item popup of the old one
// stays over the new. closeItemPop does nothing when its popup isn't up, which keeps an ordinary
// change of section silent.
void GameScene::closeAllCtrl() {
    closeSerifBoard();
    closeTapField();
    closeItemPop();
}

void GameScene::openBlackFade() {
    if (blackFade) blackFade->_open();
}

void GameScene::closeBlackFade() {
    if (blackFade) blackFade->_close();
}

bool GameScene::isActiveAnyPopUp() const {
    for (const PopUp* p : popUpList)
        if (active(p)) return true;
    return false;
}

// Popups that are closed or not built yet count as not active, so the rows can be asked at any
// time.
bool GameScene::isPopUpPause() const {
    for (const PopUpRow& r : popUpTable())
        if (r.has(PAUSES_PLAY) && active(r.get(*this))) return true;
    return active(map2_pop.get()) && !active(happyEnd_pop.get());
}

// ---------------------------------------------------------------------------------------------
// Messenger forwarders

void GameScene::openPhone() {
    if (phone_pop) phone_pop->_open();
}

void GameScene::closePhone() {
    // Until this count ends toNext refuses to advance and the phone isn't ticked. The count starts
    // even when the scene has no phone clip.
    phoneSleep.start(PHONE_SLEEP_STEPS);
    if (phone_pop) phone_pop->_close();
}

void GameScene::phone_toTalk(int limeCharaNo) {
    if (phone_pop && phone_pop->smapho) phone_pop->smapho->openTalkPage(limeCharaNo, 1);
}

void GameScene::phone_toList() {
    // Both the phone page and the talk page are closed, so the caller needn't know which of them
    // is open.
    if (!phone_pop || !phone_pop->smapho) return;
    phone_pop->smapho->closePhonePage();
    phone_pop->smapho->closeTalkPage(1);
}

void GameScene::phone_toPhone(int limeCharaNo) {
    if (phone_pop && phone_pop->smapho) phone_pop->smapho->openPhonePage(limeCharaNo);
}

void GameScene::phone_addTalk(int limeCharaNo, int limeOreFlg, const std::string& limeSerif, int) {
    if (phone_pop && phone_pop->smapho) phone_pop->smapho->addTalkData(limeCharaNo, limeOreFlg, limeSerif);
    // The sound tells of a message the player can't see: it needs the phone to be down and
    // limeOreFlg to be 0.
    if ((!phone_pop || !phone_pop->_isActive()) && limeOreFlg == 0) seMaster.playSound("SE_LIME2");
}

void GameScene::setPhoneStat(int limePhoneStat, int charaNo, int oreActionFlg) {
    if (phone_pop && phone_pop->smapho) phone_pop->smapho->setPhoneStat(limePhoneStat, charaNo, oreActionFlg);
}

void GameScene::phone_kidoku(int charaNo) {
    if (phone_pop && phone_pop->smapho) phone_pop->smapho->kidokuTalkData(charaNo);
}

void GameScene::phone_ss() {
    if (phone_pop && phone_pop->smapho) phone_pop->smapho->dispScreenShot();
}

// ---------------------------------------------------------------------------------------------
// Share and links

std::string GameScene::shareMessage(const std::string& str) const {
    // Without a movie object the address is empty, and the message just ends after its blank line.
    const std::string movie = main.myMovie() ? main.myMovie()->movie_url : std::string();
    return std::string(Main::GAME_TITLE) + "\n" + str + "\n" + "アプリ：" + main.appPageUrl() + "\n\n" + movie;
}

void GameScene::openTw(const std::string& str) {
    try {
        const std::string msg = shareMessage(str);
        ShareSheet& sheet = main.runtime().services().shareSheet();
        if (!sheet.available()) main._tw(msg);
        else sheet.share(msg);
    } catch (const std::exception&) {
        // Sharing is best effort: nothing is reported to the player.
    }
}

void GameScene::_tw(const std::string& str) { main._tw(str); }

void GameScene::_line(const std::string& str) { main._line(str); }

void GameScene::_review() { main._review(); }

// ---------------------------------------------------------------------------------------------
// Page advance, section loading and the play record

void GameScene::toNext() {
    // Calls during a sleep, zoom or phone pause are dropped and not queued; the end of the sleep
    // or zoom makes its own call. Once storyOver is set no press gets through, so an ending can't
    // be reached twice in one scene.
    if (sleep.running() || phoneSleep.running() || zoom.running() || !section || storyOver) return;
    if (section->typeNo != Section::TYPE_NOVEL) return;
    SectionCall call(*this);
    // The steps below can bring in another section. cur keeps the old one alive and lets each step
    // see whether it has been replaced, in which case this call must stop.
    const std::shared_ptr<Section> cur = section;
    resetZoom();
    // The flow is asked before the section turns its page, because a named successor can leave the
    // section before its last page.
    const StoryFlow::Next named = flow_.successor(cur->getNextSectionNo());
    if (named.kind == StoryFlow::Next::Kind::ReplayEnd) {
        endReplay();
        return;
    }
    // This comes before the successor is entered, so the interrogation state is stepped with the
    // section being left.
    stepInterrogation(*cur);
    if (section != cur) return;
    if (named.kind == StoryFlow::Next::Kind::Section) {
        enterSection(named.no);
        return;
    }
    // True means the section had another page to show. Turning it may also have replaced the
    // section, hence the second test. Past this point the section is finished, and its end flags
    // decide what follows.
    if (cur->toNext() || section != cur) return;
    showNext(flow_.afterLastPage({.end = cur->isEnd(),
                                  .endNo = cur->getEndNo(),
                                  .badEnd = cur->isBadEnd(),
                                  .chapterEnd = cur->isChapterEnd()}));
}

// What the story's flow decided after a section's last page, on the screen.
void GameScene::showNext(const StoryFlow::Next& next) {
    using Kind = StoryFlow::Next::Kind;
    switch (next.kind) {
        case Kind::Section: enterSection(next.no); break;
        case Kind::InOrder: toNextSection(); break;
        case Kind::ReplayEnd: endReplay(); break;
        case Kind::Ending:
            // Set before the screen opens, so that nothing called during the opening can advance
            // the story again.
            storyOver = true;
            openEndingPop(next.no);
            if (flow_.recordEnding(next.no)) playSaveMark();
            break;
        case Kind::BadEnd:
            storyOver = true;
            closeInfoBar();
            openHappyEndPop(next.no);
            flow_.recordBadEnd(next.no);
            break;
        case Kind::ChapterEnd:
            storyOver = true;
            // Recorded before the popup opens, because closing it moves to the game scene, which
            // takes its place from the record.
            if (flow_.recordChapterEnd()) playSaveMark();
            openContinuePop();
            break;
        case Kind::Page: break;
    }
}

// Ends a replay in order: the ending being replayed shows its screen, and nothing is recorded.
void GameScene::endReplay() {
    storyOver = true;
    openEndingPop(flow_.playEndNo);
}

void GameScene::stepInterrogation(const Section& current) {
    // The flow answers with one banner at most. Opening it doesn't stop the advance: toNext goes
    // on to the next page or section behind it.
    switch (flow_.stepInterrogation(current.isATTime(), current.isBadEndRoot())) {
        case StoryFlow::Banner::Start: openATStartPop(); break;
        case StoryFlow::Banner::Timeout: openATTimeoutPop(); break;
        case StoryFlow::Banner::Fail: openATFailPop(); break;
        case StoryFlow::Banner::None: break;
    }
}

void GameScene::enterSection(int nextSectionNo) {
    // A number without a class leaves the current section in place and records nothing.
    if (!loadSection(nextSectionNo)) return;
    const std::shared_ptr<Section> entered = section;
    if (!dayCardStartsSection_) {
        entered->_start();
        if (section != entered) return;  // its first page already advanced past it
    }
    // The route map is offered on entering a section outside the interrogation and off a bad end's
    // route. openMap2Pop has the final say and refuses, for example, while a popup is up.
    if (!entered->isATTime() && flow_.atTimeFlg == StoryFlow::AT_OUT && !entered->isBadEndRoot()) openMap2Pop();
    // A replay leaves the record alone. A section whose first page already led on has returned
    // above, since the nested call has dealt with the one that followed.
    if (playMode == PLAYMODE_NORMAL) {
        flow_.placeAt(nextSectionNo);
        if (flow_.recordEntry(entered->isATTime())) playSaveMark();
    }
}

// The mark plays once the save has reached the disk; a save that fails shows the failure notice.
void GameScene::playSaveMark() {
    if (!save_mc) return;
    // The save may finish after the scene and its mark are gone. The weak pointer then yields null
    // and nothing plays.
    main.whenSaved([mark = std::weak_ptr<DisplayObject>(save_mc->shared_from_this())] {
        if (auto m = std::static_pointer_cast<Clip>(mark.lock())) m->gotoAndPlay(2);
    });
}

bool GameScene::loadSection(int sctNo) {
    if (sctNo < 0) return false;
    // The class is looked up before anything is torn down: a number without one changes nothing.
    if (!hasSectionClass(sctNo)) {
        std::fprintf(stderr, "tavro: no section class for %d\n", sctNo);
        return false;
    }
    SectionCall call(*this);
    closeAllCtrl();
    if (section) {
        // This call may come from one of the old section's own methods, so the object is taken off
        // the display but kept in retiredSections_. The move leaves section null until create
        // returns; code that reaches the scene from the new constructor finds no section instead
        // of the old one.
        section->_remove();
        section->supersede();
        if (section_outer) section_outer->removeChild(section.get());
        retiredSections_.push_back(std::move(section));
    }
    flow_.placeAt(sctNo);
    section = main.sectionClasses().create(Section::className(sctNo), main, this, 0);
    // toNext, startSection and play_loop test for null, so the scene can go on ticking without a
    // section.
    if (!section) return false;
    section->finishBuild();
    if (section_outer) section_outer->addChild(section);
    flow_.visited(sctNo);
    // These switches depend on the number entered, so they apply whichever path leads here and
    // before the section's first page starts.
    if (sctNo == SECTION_BOTH_GAUGES) main.changeGaugeMode(Main::CHARA_NO_GAL);
    if (sctNo == SECTION_GAL_PHONE) main.changeSmaphoMode(Main::CHARA_NO_GAL);
    dayCardStartsSection_ = false;
    // In the epilogue the day can change inside the chapter, so the bar is set anew for each
    // section but 1300. Section 1202 shows the day 7 card instead. The flag then makes
    // enterSection, toNextSection and _start leave the section's start to closeDayStartPop.
    if (main.state().chapterNo >= EPILOGUE_CHAPTER && sctNo != SECTION_NO_BAR) {
        if (sctNo == SECTION_DAY7_CARD) {
            openDayStartPop(DAY_7);
            dayCardStartsSection_ = true;
        } else {
            openInfoBar(StoryFlow::getDayNo(sctNo));
        }
    }
    return true;
}

bool GameScene::toNextSection() {
    // Follows the plain numbering: after 130 comes 131. If that has no class, loadSection refuses
    // and the current section stays.
    const int next = main.state().sectionNo + 1;
    if (!loadSection(next)) return false;
    const std::shared_ptr<Section> entered = section;
    if (!dayCardStartsSection_) {
        entered->_start();
        if (section != entered) return true;
    }
    if (flow_.recordEntry(entered->isATTime())) playSaveMark();
    return true;
}

int GameScene::getSeqNo(int secNo) const { return flow_.seqNo(secNo); }

// ---------------------------------------------------------------------------------------------
// Info bar and choices

void GameScene::openInfoBar(int dayNo) {
    if (playMode == PLAYMODE_REPLAY || !info_bar) return;
    // Closing methods ask for the bar freely, and these tests turn the request down while the
    // interrogation gauge or a popup that keeps the bar shut is still up. The bar returns with the
    // request made after the last of them has closed.
    if (at_gauge && at_gauge->_isActive()) return;
    for (const PopUpRow& r : popUpTable())
        if (r.has(KEEPS_INFO_BAR_SHUT) && active(r.get(*this))) return;
    info_bar->_set(dayNo, main.state().gaugePoint, main.state().gaugeModeStat);
    info_bar->_open();
    // Forecast points outlast the bar's closing, so the preview is switched on again when either
    // character has some pending.
    if (main.state().gaugeAddPoint[0] != 0 || main.state().gaugeAddPoint[1] != 0) info_bar->setGaugeYokoku();
    if (item_btn) item_btn->_open();
    if (map_btn) map_btn->_open();
}

void GameScene::closeInfoBar() {
    if (info_bar) info_bar->_close();
    if (item_btn) item_btn->_close();
    if (map_btn) map_btn->_close();
}

void GameScene::onInfoBunkiLamp() {
    if (map_btn) map_btn->onBunkiLamp();
}

void GameScene::offInfoBunkiLamp() {
    if (map_btn) map_btn->offBunkiLamp();
}

void GameScene::setSelectNo(int selectNo) {
    if (!section) return;
    section->setSelectNo(selectNo);
    // The answer is also filed under the section's class name, so it outlasts the section object.
    // The route map is then given the current state.
    main.flagManager()->setObjStat(Section::className(main.state().sectionNo), selectNo);
    setMap2Pop();
}

void GameScene::openSelectPop(int questionNo) {
    select_pop->_set(main.state().chapterNo, questionNo);
    select_pop->_open();
}

void GameScene::closeSelectPop() { select_pop->_close(); }

void GameScene::openLimitQPop(int questionNo) {
    // Cleared before the question opens, so that a timeout from an earlier question can't count
    // for this one. setTimeoutFlg raises it if the time runs out.
    flow_.timeOutFlg = 0;
    limitQ_pop->_set(main.state().chapterNo, questionNo);
    limitQ_pop->_open();
    if (at_gauge) at_gauge->setYokoku();
}

void GameScene::closeLimitQPop() { limitQ_pop->_close(); }

void GameScene::setTimeoutFlg() { flow_.timeOutFlg = 1; }

void GameScene::openTpPop(const std::string& selectTitle, const std::vector<std::string>& selectTextVector) {
    closeInfoBar();
    tp_pop->_set(selectTitle, selectTextVector);
    tp_pop->_open();
}

void GameScene::closeTpPop() { tp_pop->_close(); }

// The bar is asked for here and not in closeTpPop, because TPPop keeps it shut while active. The
// page turns after that.
void GameScene::call_tpPopClosed() {
    openInfoBar();
    toNext();
}

void GameScene::openItemPop(int itemQNo) {
    // In section 603 a question needs ITEM_SOCKS and is answered with branch 2 when it isn't held.
    // A negative itemQNo opens the popup without a question, and so without this test.
    const int needed = requiredItem(main.state().sectionNo);
    if (itemQNo >= 0 && needed != 0 && !main.itemManager()->isExistItem(needed)) {
        // Without the item the question answers itself, inside the loading of its page.
        setSelectNo(ITEM_NOT_HELD_BRANCH);
        toNext();
        return;
    }
    // The button gives way to the popup, and closeItemPop shows it again.
    if (item_btn) item_btn->setVisible(false);
    item_pop->_set(*main.itemManager(), itemQNo);
    item_pop->_open();
    seMaster.playSound("SE_POP_OPEN");
    if (at_gauge) at_gauge->setYokoku();
}

void GameScene::closeItemPop() {
    if (!active(item_pop.get())) return;
    if (item_btn) item_btn->setVisible(true);
    item_pop->_close();
    seMaster.playSound("SE_POP_CLOSE");
}

// ---------------------------------------------------------------------------------------------
// Forecast points and gauge commits

void GameScene::setYokokuCharaP(int charaNo, int addPoint) {
    // Points pile up until closeGaugePop commits them: calls with 5 and -2 leave 3 pending.
    // Character 1 sits at index 0, hence the minus one. Other numbers add nothing but still
    // refresh the preview.
    if (charaNo == Main::CHARA_NO_KANO || charaNo == Main::CHARA_NO_GAL) main.state().gaugeAddPoint[size_t(charaNo - 1)] += addPoint;
    if (info_bar) info_bar->setGaugeYokoku();
}

void GameScene::clearYokokuCharaP(int charaNo) {
    if (charaNo < Main::CHARA_NO_KANO || charaNo > Main::CHARA_NO_GAL) return;
    // The preview ends here but the points stay pending. Whichever valid character is named, the
    // popup gets the old points and pending amounts of both, and closeGaugePop adds them.
    if (info_bar) info_bar->delGaugeYokoku();
    const std::array<int, 2> points = main.state().gaugePoint;
    const std::array<int, 2> add = main.state().gaugeAddPoint;
    // In sections 220 to 222, as long as one gauge is in use, the change to two gauges is played
    // first. closeGaugeEffPop then opens the ordinary popup.
    if (gaugeEffSection(main.state().sectionNo) && main.state().gaugeModeStat == Main::CHARA_NO_KANO) openGaugeEffPop(points);
    else openGaugePop(points, add);
}

void GameScene::addCharaP(int charaNo) {
    if (charaNo < Main::CHARA_NO_KANO || charaNo > Main::CHARA_NO_GAL) return;
    // Zeroing the amount through the reference makes a second commit add 0. closeGaugePop counts
    // on this, as it runs twice when the tutorial opens: 60 points with 5 pending become 65 and
    // stay there.
    int& pending = main.state().gaugeAddPoint[size_t(charaNo - 1)];
    main.addCharaP(charaNo, pending);
    pending = 0;
}

void GameScene::openGaugePop(std::array<int, 2> pointArray, std::array<int, 2> addPointArray) {
    closeInfoBar();
    // closeGaugeEffPop returns to this method after changing the gauge mode, so the mode has to be
    // changed first or this test would send it back to the effect.
    if (gaugeEffSection(main.state().sectionNo) && main.state().gaugeModeStat == Main::CHARA_NO_KANO) {
        openGaugeEffPop(pointArray);
        return;
    }
    gauge_pop->_set(main.state().gaugeModeStat, pointArray, addPointArray);
    gauge_pop->_open();
}

void GameScene::closeGaugePop() {
    addCharaP(Main::CHARA_NO_KANO);
    addCharaP(Main::CHARA_NO_GAL);
    // While tutoFlg is 0 the gauge stays up behind the tutorial. closeTuto1Pop then sets the flag
    // and calls this method again to finish the closing.
    if (main.state().tutoFlg == 0) {
        gauge_pop->stopAd();
        openTuto1Pop(0);
        return;
    }
    gauge_pop->_close();
    openInfoBar();
}

// The page turns when the popup reports that it has closed, not already when it is told to.
void GameScene::call_closedGaugePop() { toNext(); }

void GameScene::openGaugeEffPop(std::array<int, 2> pointArray) {
    GaugeEffPop& pop = built(gaugeEff_pop, "GaugeEffPop");
    pop._set(pointArray);
    pop._open();
}

void GameScene::closeGaugeEffPop() {
    built(gaugeEff_pop, "GaugeEffPop")._close();
    main.changeGaugeMode(Main::CHARA_NO_GAL);
    openGaugePop(main.state().gaugePoint, main.state().gaugeAddPoint);
}

void GameScene::openTuto1Pop(int helpMode) {
    // For the tutorial openGaugePop has already shut the bar; help on demand starts from the bar
    // itself.
    if (helpMode == 1) closeInfoBar();
    Tuto1Pop& pop = built(tuto1_pop, "Tuto1Pop");
    pop._set(helpMode);
    pop._open();
    seMaster.playSound("SE_POP_OPEN");
}

void GameScene::closeTuto1Pop(int helpMode) {
    built(tuto1_pop, "Tuto1Pop")._close();
    seMaster.playSound("SE_POP_CLOSE");
    if (helpMode == 0) {
        // The flag has to change before closeGaugePop is called, or that method would open this
        // tutorial again.
        main.state().tutoFlg = 1;
        main.saveTutoFlg();
        closeGaugePop();
    } else {
        openInfoBar();
    }
}

// ---------------------------------------------------------------------------------------------
// Items

void GameScene::openItemGetPop(int itemNo) {
    // An item already held is neither added twice nor saved again, but the popup still shows it.
    if (!main.itemManager()->isExistItem(itemNo)) {
        main.itemManager()->addItem(itemNo);
        main.itemManager()->saveItem(main.mainRecord());
    }
    itemGet_pop->_set(itemNo);
    itemGet_pop->_open();
}

void GameScene::closeItemGetPop() {
    itemGet_pop->_close();
    // One branch turns the page now and the other leaves it to closeTuto2Pop, so the page turns
    // once either way.
    if (main.state().itemTutoFlg == 0) openTuto2Pop();
    else toNext();
}

void GameScene::openTuto2Pop() {
    built(tuto2_pop, "Tuto2Pop")._open();
    seMaster.playSound("SE_POP_OPEN");
}

void GameScene::closeTuto2Pop() {
    built(tuto2_pop, "Tuto2Pop")._close();
    seMaster.playSound("SE_POP_CLOSE");
    main.state().itemTutoFlg = 1;
    main.saveItemTutoFlg();
    toNext();
}

void GameScene::useItem(int itemNo) {
    // Using an item that isn't held changes nothing and saves nothing.
    if (!main.itemManager()->isExistItem(itemNo)) return;
    main.itemManager()->delItem(itemNo);
    main.itemManager()->saveItem(main.mainRecord());
}

// ---------------------------------------------------------------------------------------------
// Interrogation banners and gauge

void GameScene::openATStartPop() {
    ATStartPop& pop = built(atStart_pop, "ATStartPop");
    closeInfoBar();
    pop._open();
}

void GameScene::closeATStartPop() {
    closeInfoBar();
    built(atStart_pop, "ATStartPop")._close();
    // The gauge gets one part for each timed question of chapters 1 to 6. Elsewhere, or without a
    // question table, it gets 5.
    const int ch = main.state().chapterNo;
    const int parts = (ch >= 1 && ch <= 6 && main.questionTable()) ? main.questionTable()->getLimQNum(ch) : DEFAULT_AT_PARTS;
    openAtGauge(parts);
}

void GameScene::openAtGauge(int qNum) {
    closeInfoBar();
    // A chapter without timed questions opens no gauge.
    if (qNum <= 0 || !at_gauge) return;
    at_gauge->_set(qNum);
    at_gauge->_open();
}

// The bar is asked for before the gauge closes, and so refused: the callers reopen it.
void GameScene::closeAtGauge() {
    openInfoBar();
    if (at_gauge) at_gauge->_close();
}

void GameScene::damageAtGauge(int damageFlg) {
    // Half a second gives 14 steps of shaking, up to 3 units each way. Other flags reach the gauge
    // without a shake.
    if (damageFlg == 1) startVibration(3, 0.5);
    if (at_gauge) at_gauge->damage(damageFlg);
}

void GameScene::reopenInfoBarAfterBanner() {
    if (main.state().chapterNo == EPILOGUE_CHAPTER) openInfoBar(StoryFlow::getDayNo(main.state().sectionNo));
    else openInfoBar();
}

void GameScene::openATFailPop() {
    // The timeout banner has priority, so a failure isn't announced over it.
    if (active(atTimeout_pop.get())) return;
    ATFailPop& pop = built(atFail_pop, "ATFailPop");
    closeInfoBar();
    pop._set(main.state().chapterNo, main.state().sectionNo, main.state().secInFlgArray);
    pop._open();
}

void GameScene::closeATFailPop() {
    closeAtGauge();
    built(atFail_pop, "ATFailPop")._close();
    reopenInfoBarAfterBanner();
}

void GameScene::openATClearPop() {
    // The section may have left the interrogation before an advance told the flow, so the state is
    // brought up to date here. The banner needs AT_LEFT, and setting AT_OUT below makes a second
    // call return at the next test.
    if (flow_.atTimeFlg == StoryFlow::AT_IN && section && !section->isATTime()) flow_.atTimeFlg = StoryFlow::AT_LEFT;
    if (flow_.atTimeFlg != StoryFlow::AT_LEFT || active(atTimeout_pop.get())) return;
    ATClearPop& pop = built(atClear_pop, "ATClearPop");
    flow_.atTimeFlg = StoryFlow::AT_OUT;
    closeAtGauge();
    // Has to follow closeAtGauge, whose request for the info bar is granted when the gauge wasn't
    // active.
    closeInfoBar();
    pop._open();
}

void GameScene::closeATClearPop() {
    closeAtGauge();
    built(atClear_pop, "ATClearPop")._close();
    reopenInfoBarAfterBanner();
}

void GameScene::openATTimeoutPop() {
    ATTimeoutPop& pop = built(atTimeout_pop, "ATTimeoutPop");
    closeInfoBar();
    pop._open();
}

// The gauge goes first and the banner second, and the bar is asked for last, because either of
// them would make openInfoBar refuse.
void GameScene::closeATTimeoutPop() {
    closeAtGauge();
    built(atTimeout_pop, "ATTimeoutPop")._close();
    openInfoBar();
}

// ---------------------------------------------------------------------------------------------
// Route maps

void GameScene::openMapPop() {
    closeInfoBar();
    map_pop->_set(main.state().chapterNo, main.state().secInFlgArray, main.state().sequenceArray, main.state().sequenceNo);
    map_pop->_open();
    seMaster.playSound("SE_POP_OPEN");
    // The bad end's screen is built late and so lies in front of the map, which has to be raised
    // to be seen.
    if (active(happyEnd_pop.get())) moveToTop(map_pop.get());
}

void GameScene::closeMapPop() {
    // Without this test the sweep in openContinuePop would play a sound and bring back the bar for
    // a map that isn't up. The other guarded closing methods follow the same rule.
    if (!active(map_pop.get())) return;
    map_pop->_close();
    openInfoBar();
    seMaster.playSound("SE_POP_CLOSE");
}

void GameScene::openMapHelpPop() {
    mapHelp_pop->_open();
    seMaster.playSound("SE_POP_OPEN");
}

void GameScene::closeMapHelpPop() {
    if (!active(mapHelp_pop.get())) return;
    mapHelp_pop->_close();
    seMaster.playSound("SE_POP_CLOSE");
}

bool GameScene::setMap2Pop() {
    // tutoFlg runs from 0 to 2: closeTuto1Pop sets 1, and closing the first route map sets 2. The
    // map is held back at 0, and at 1 while the story is still in chapter 0.
    if (main.state().tutoFlg == 0 || (main.state().tutoFlg == 1 && main.state().chapterNo == 0)) return false;
    map2_pop->_set1(main.state().chapterNo, main.state().secInFlgArray, main.state().sectionNo);
    return true;
}

bool GameScene::openMap2Pop() {
    if (main.state().tutoFlg == 0 || (main.state().tutoFlg == 1 && main.state().chapterNo == 0)) return false;
    // This map comes up unasked on a change of section, so it yields to a popup already showing
    // and to a section that ends the story.
    if (isActiveAnyPopUp()) return false;
    if (section && (section->badEndFlg == 1 || section->endFlg == 1)) return false;
    if (!map2_pop->isOpenable()) return false;
    closeInfoBar();
    // The second argument marks the first showing, after which closeMap2Pop moves tutoFlg on to 2.
    if (main.state().tutoFlg == 1) map2_pop->_set2(main.state().sectionNo, 1);
    else map2_pop->_set2(main.state().sectionNo);
    map2_pop->_open();
    seMaster.playSound("SE_POP_OPEN");
    return true;
}

bool GameScene::openMap2Pop_ending(int secNo) {
    // The tests of openMap2Pop are left out here, because an end screen is itself an active popup
    // and would make them refuse. The map is raised so that this screen doesn't cover it.
    if (!map2_pop->isOpenable()) return false;
    map2_pop->_set2(secNo, 2);
    map2_pop->_open();
    moveToTop(map2_pop.get());
    seMaster.playSound("SE_POP_OPEN");
    return true;
}

void GameScene::closeMap2Pop() {
    if (!active(map2_pop.get())) return;
    map2_pop->_close();
    openInfoBar();
    seMaster.playSound("SE_POP_CLOSE");
    // Saved once, after the first map. Later closings find the flag at 2 and skip this.
    if (main.state().tutoFlg == 1) {
        main.state().tutoFlg = 2;
        main.saveTutoFlg();
    }
}

// ---------------------------------------------------------------------------------------------
// Menus

void GameScene::openMenuPop() {
    closeInfoBar();
    menu_pop->_open();
    seMaster.playSound("SE_POP_OPEN");
}

void GameScene::closeMenuPop() {
    if (!active(menu_pop.get())) return;
    menu_pop->_close();
    openInfoBar();
    seMaster.playSound("SE_POP_CLOSE");
}

void GameScene::openLogPop() {
    // The log opens before the menu closes. closeMenuPop asks for the info bar, and the active log
    // makes openInfoBar refuse; in the other order the bar would come up behind the log.
    // openSettingPop and openTitleBackPop keep the same order.
    log_pop->_open();
    closeMenuPop();
    seMaster.playSound("SE_POP_OPEN");
}

void GameScene::closeLogPop() {
    if (!active(log_pop.get())) return;
    log_pop->_close();
    seMaster.playSound("SE_POP_CLOSE");
    openInfoBar();
}

void GameScene::openSettingPop() {
    setting_pop->_set(bgmMaster, seMaster);
    setting_pop->_open();
    closeMenuPop();
    seMaster.playSound("SE_POP_OPEN");
}

void GameScene::closeSettingPop() {
    if (!active(setting_pop.get())) return;
    // The popup closes before the bar is asked for, since an active setting popup keeps it shut.
    setting_pop->_close();
    seMaster.playSound("SE_POP_CLOSE");
    openInfoBar();
}

// Over the ending screen of a replay the confirmation is raised, so the way out stays reachable.
void GameScene::openTitleBackPop() {
    titleBack_pop->_set(playMode);
    titleBack_pop->_open();
    if (active(ending_pop.get())) moveToTop(titleBack_pop.get());
    // Does nothing when the menu isn't up, as when a replay's close button leads here.
    closeMenuPop();
    seMaster.playSound("SE_POP_OPEN");
}

void GameScene::closeTitleBackPop() {
    if (!active(titleBack_pop.get())) return;
    titleBack_pop->_close();
    seMaster.playSound("SE_POP_CLOSE");
    if (playMode == PLAYMODE_NORMAL) openInfoBar();
}

// ---------------------------------------------------------------------------------------------
// Start, day and flow popups

void GameScene::openStartPop() { built(start_pop, "StartPop")._open(); }

void GameScene::closeStartPop() {
    built(start_pop, "StartPop")._close();
    // The section starts before the bar is asked for, so a popup its first page opens can still
    // keep the bar shut. With startPopFlg at 1, _start passes this popup by in chapter 0.
    startSection();
    main.state().startPopFlg = 1;
    main.saveStartPopFlg();
    openInfoBar(main.state().chapterNo);
}

void GameScene::openDayStartPop(int dayNo) {
    DayStartPop& pop = built(dayStart_pop, "DayStartPop");
    pop._set(dayNo);
    pop._open();
    closeInfoBar();
}

void GameScene::closeDayStartPop() {
    built(dayStart_pop, "DayStartPop")._close();
    // In chapters 1 to 6 the day has the chapter's number, in chapter 7 it depends on the section,
    // and chapter 0 gets no bar. The bar is opened before the section starts, so its first page
    // can still close it.
    const int ch = main.state().chapterNo;
    if (ch >= 1 && ch <= 6) openInfoBar(ch);
    else if (ch != 0) openInfoBar(StoryFlow::getDayNo(main.state().sectionNo));
    startSection();
}

void GameScene::openFakeLoadPop() {
    closeInfoBar();
    fakeLoad_pop->_open();
}

void GameScene::closeFakeLoadPop() {
    fakeLoad_pop->_close();
    openInfoBar();
    // Comes last, so that the page it turns to can close the bar again.
    toNext();
}

void GameScene::openContinuePop() {
    closeItemPop();
    closeMapPop();
    closeMenuPop();
    closeLogPop();
    closeTitleBackPop();
    closeSettingPop();
    // Has to come after the closing calls, because some of them ask for the info bar when their
    // popup was up.
    closeInfoBar();
    built(continue_pop, "ContinuePop")._open();
    stopAd();
}

void GameScene::closeContinuePop() {
    main.moveScene(Main::SCENE_GAME);
    bgmMaster.setMainSound(0, 2.5);
}

void GameScene::openEndingPop(int endNo) {
    if (!ending_pop) {
        built(ending_pop, "EndingPop");
        // A new popup is added in front of everything, the close button included. Raising the
        // button once, right after the build, keeps it within reach during a replay.
        if (close_btn) moveToTop(close_btn);
    }
    closeInfoBar();
    ending_pop->_set(endNo);
    ending_pop->_open();
}

// Once active, this screen keeps the info bar shut and stops map2_pop from pausing play in
// isPopUpPause.
void GameScene::openHappyEndPop(int endNo) {
    HappyEndPop& pop = built(happyEnd_pop, "HappyEndPop");
    closeInfoBar();
    pop._set(endNo);
    pop._open();
}

}  // namespace tavro
