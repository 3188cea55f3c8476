#include "story/StoryDriver.h"

#include <cstdio>
#include <typeinfo>

#include "display/Container.h"
#include "engine/GameScene.h"
#include "engine/Section.h"
#include "events/EndingPop.h"
#include "events/HappyEndPop.h"
#include "events/ItemPop.h"
#include "events/BubblePop.h"
#include "events/LimitQPop.h"
#include "events/Sentakushi.h"
#include "events/TPPop.h"
#include "shell/ItemManager.h"
#include "support/MainFixture.h"
#include "support/SceneOf.h"
#include "support/RestoreWith.h"

namespace tavro::test {

namespace {

constexpr int kTapGap = 4;           // frames between two taps
constexpr int kBubbleSettle = 60;    // frames a question popup is left to show all its bubbles
constexpr Point kBoard{320, 880};    // on the dialogue board, or the tap field when it is closed

// Shown on the stage: itself and every ancestor visible.
bool shown(const DisplayObject& o) {
    for (const DisplayObject* p = &o; p; p = p->parent())
        if (!p->visible()) return false;
    return true;
}

const DisplayObject* findShown(const Container& root, std::string_view name) {
    for (const auto& c : root.children()) {
        if (!c->visible()) continue;
        if (c->name() == name) return c.get();
        if (auto* box = dynamic_cast<const Container*>(c.get()))
            if (const DisplayObject* found = findShown(*box, name)) return found;
    }
    return nullptr;
}

Point centre(const DisplayObject& o) {
    const Rect r = o.stageBounds();
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// The instance names from the stage down to the object, when each is the first of its name
// among its siblings (what a script's path finds); empty when there is no such path.
std::string pathOf(const DisplayObject& o) {
    std::string path;
    for (const DisplayObject* at = &o; at->parent(); at = at->parent()) {
        if (at->name().empty() || at->parent()->child(at->name()) != at) return {};
        path = path.empty() ? at->name() : at->name() + "/" + path;
    }
    return path;
}

std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

}  // namespace

std::vector<int> heldItems() {
    std::vector<int> held;
    for (int n : ItemManager::getInstance().itemArray)
        if (n != ItemManager::ITEM_NONE) held.push_back(n);
    return held;
}

std::vector<int> clearedBadEnds(const Main& m) {
    std::vector<int> out;
    for (int n = 0; n < Main::BAD_END_NUM; ++n)
        if (m.state().badEndClearFlg[size_t(n)]) out.push_back(n);
    return out;
}

GameScene* sceneOf(Main& m) {
    if (m.gameScene2() && m.nowScene() == m.gameScene2()) return replaySceneOf(m);
    return gameSceneOf(m);
}

bool endingOpen(Main& m) {
    GameScene* g = sceneOf(m);
    return g && g->popUp("ending_pop") && g->popUp("ending_pop")->_isActive();
}

StoryDriver::StoryDriver(Game& game, std::vector<int> a) : answers(a.begin(), a.end()), game_(game) {}

bool StoryDriver::play(const std::function<bool()>& done, int maxFrames) {
    Main& m = game_.m();
    if (!started_) {
        game_.settle();
        restoreWith(m, [&](GameState& state) { state.gameStartFlg = 1; });
        if (startChapter_ > 0) {
            restoreWith(m, [&](GameState& state) {
                state.chapterNo = startChapter_;
                state.sectionNo = startSection_;
            });
        }
        if (replayEnd_ >= 0) {
            restoreWith(m, [&](GameState& state) { state.playEndNo = replayEnd_; });
            m.moveScene(Main::SCENE_GAME2);
        } else {
            m.moveScene(Main::SCENE_GAME);
        }
        started_ = true;
    }
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        step();
        if (m.state().sectionNo >= 0 && (route.empty() || route.back() != m.state().sectionNo)) route.push_back(m.state().sectionNo);
    }
    return done();
}

bool StoryDriver::playUntilStarted(int sectionNo, int maxFrames) {
    Main& m = game_.m();
    return play(
        [&] {
            GameScene* g = gameSceneOf(m);
            // A fresh scene has loaded it (which marks it visited) and started it.
            return g && g->hasStarted() && g->currentSection() && m.state().sectionNo == sectionNo && !m.loadingMC() &&
                   m.state().secInFlgArray[size_t(sectionNo)] == 1 && route.size() > 1;
        },
        maxFrames);
}

std::string StoryDriver::where() const {
    Main& m = game_.m();
    std::string page = m.gameScene() && gameSceneOf(m)->currentSection()
                           ? std::to_string(gameSceneOf(m)->currentSection()->nowPageNo)
                           : "-";
    return "section " + std::to_string(m.state().sectionNo) + " page " + page + ", last popup " + lastPopup_;
}

void StoryDriver::step() {
    if (releaseIn_ == 0) {
        game_.release(releaseAt_.x, releaseAt_.y);
        releaseIn_ = -1;
    } else if (releaseIn_ > 0) {
        --releaseIn_;
    } else if (cooldown_ > 0) {
        --cooldown_;
    } else if (Main& m = game_.m(); !m.loadingMC()) {
        GameScene* scene = sceneOf(m);  // the game, or a replay
        if (scene && m.nowScene() == scene && !actOnPopups(*scene)) tap(kBoard);
    }
    game_.frames(1);
}

int StoryDriver::nextAnswer() {
    if (answers.empty()) return 0;
    const int a = answers.front();
    answers.pop_front();
    return a;
}

// The topmost active popup of the scene decides; true when it wants no tap on the page.
bool StoryDriver::actOnPopups(GameScene& scene) {
    if (runningOut_ && !runningOut_->_isActive()) runningOut_ = nullptr;
    PopUp* top = nullptr;
    long topIndex = -1;
    for (PopUp* p : scene.popUps()) {
        if (!p || !p->_isActive()) continue;
        const long index = scene.childIndex(p);
        if (!top || index > topIndex) top = p, topIndex = index;
    }
    if (!top) return false;
    lastPopup_ = typeid(*top).name();
    if (top != waitingOn_) waitingOn_ = top, waitedFrames_ = 0;
    ++waitedFrames_;
    const bool opened = top->stat == PopUp::STAT_OPENED;
    if (auto* q = dynamic_cast<BubblePop*>(top)) {
        if (!opened || waitedFrames_ < kBubbleSettle || top == runningOut_) return true;
        if (!answers.empty() && answers.front() == TIMEOUT && dynamic_cast<LimitQPop*>(top)) {
            answers.pop_front();
            runningOut_ = top;  // left to run out
            return true;
        }
        const int a = nextAnswer();
        if (a >= 0 && size_t(a) < q->sentaku.size() && q->sentaku[size_t(a)]) tapObject(*q->sentaku[size_t(a)]);
        return true;
    }
    if (waitedFrames_ < popupWait_) return true;
    if (dynamic_cast<TPPop*>(top)) {
        if (!opened) return true;
        if (const DisplayObject* side = findShown(*top, nextAnswer() == 1 ? "tap1" : "tap0")) tapObject(*side);
        return true;
    }
    if (auto* items = dynamic_cast<ItemPop*>(top)) {
        presentItem(*items);
        return true;
    }
    if (dynamic_cast<EndingPop*>(top)) return true;
    const char* button = dynamic_cast<HappyEndPop*>(top) ? "retry_btn" : "close_btn";
    if (const DisplayObject* b = findShown(*top, button)) {
        tapObject(*b);
        return true;
    }
    // Cards and banners that take a press anywhere once they are shown; the rest ignore it.
    if (opened) tap(centre(*top));
    return true;
}

// An item question: steps through the carousel to the item the next answer names and presents
// it; an item the player does not hold is answered with the one on show.
void StoryDriver::presentItem(ItemPop& pop) {
    if (pop.stat != PopUp::STAT_OPENED || pop.rlMoveFlg != 0 || pop.itemQNo < 0 || !pop.itemArray) return;
    const std::vector<int>& slots = *pop.itemArray;
    int wanted = -1;
    if (!answers.empty())
        for (size_t i = 0; i < slots.size(); ++i)
            if (slots[i] != ItemManager::ITEM_NONE && slots[i] == answers.front()) wanted = int(i);
    const char* button = "select_btn";
    if (wanted >= 0 && wanted < pop.selectNo) button = "prev_btn";
    else if (wanted > pop.selectNo) button = "next_btn";
    if (std::string_view(button) == "select_btn") nextAnswer();
    if (const DisplayObject* b = findShown(pop, button)) tapObject(*b);
}

void StoryDriver::tapObject(const DisplayObject& o) {
    if (shown(o)) tap(centre(o), pathOf(o));
}

void StoryDriver::tap(Point p, const std::string& path) {
    const std::string frame = std::to_string(game_.rt->frame() + 1);
    script.push_back(frame + " tap " + (path.empty() ? number(p.x) + " " + number(p.y) : path));
    game_.press(p.x, p.y);
    releaseAt_ = p;
    releaseIn_ = 0;
    cooldown_ = kTapGap;
}

}  // namespace tavro::test
