#pragma once
// The real game started headless with a game scene built beside it, for the choice popups.
// The scene's operations that the popups call are taken by a recorder that notes each call
// with the frame it came on and, as the scene does, closes the popup on its close calls; the
// popups tick from a frame listener, after the clips have moved, as in the scene's loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/Stage.h"
#include "events/ChoiceCalls.h"
#include "events/QuestionTable.h"
#include "platform/services/TempDir.h"
#include "shell/PopUp.h"
#include "support/MainFixture.h"
#include "text/TextField.h"
#include "time/Random.h"

namespace tavro::test {

struct SceneCall {
    uint64_t frame;
    std::string what;
};

class RecordingCalls : public ChoiceCalls {
public:
    RecordingCalls(GameScene& scene, Stage& stage, std::vector<SceneCall>& log, PopUp& pop)
        : ChoiceCalls(scene), stage_(stage), log_(log), pop_(pop) {}
    void closeSelectPop() override { closePop("closeSelectPop"); }
    void closeLimitQPop() override { closePop("closeLimitQPop"); }
    void closeTpPop() override { closePop("closeTpPop"); }
    void call_tpPopClosed() override { note("call_tpPopClosed"); }
    void setYokokuCharaP(int c, int p) override { note("setYokokuCharaP " + std::to_string(c) + " " + std::to_string(p)); }
    void setSelectNo(int n) override { note("setSelectNo " + std::to_string(n)); }
    void setTimeoutFlg() override { note("setTimeoutFlg"); }
    void damageAtGauge(int f) override { note("damageAtGauge " + std::to_string(f)); }
    void startVibration(unsigned level, double sec) override {
        note("startVibration " + std::to_string(level) + " " + std::to_string(int(sec * 10)));
    }
    void toNext() override { note("toNext"); }

private:
    void note(std::string what) { log_.push_back({stage_.tickCount(), std::move(what)}); }
    void closePop(const char* what) {
        note(what);
        pop_._close();
    }
    Stage& stage_;
    std::vector<SceneCall>& log_;
    PopUp& pop_;
};

// Tables of one test, by field name.
using Texts = std::map<std::string, std::string>;

class ChoiceFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Every random draw gives the lowest value: bubble base angle 1.
        Random::setSource([] { return 0.0; });
        game.settle();
        scene = m().runtime().assets().make<GameScene>("GameScene", m(), GameScene::PLAYMODE_NORMAL);
    }
    void TearDown() override {
        loop_.reset();
        Random::setSource({});
    }

    Main& m() { return game.m(); }
    Stage& stage() { return m().runtime().stage(); }
    // Question tables from the given texts in place of the main clip's.
    void useTables(Texts texts) { texts_ = std::move(texts); }
    // Builds a popup from its library clip, puts it on the stage with the recorder and ticks it.
    template <class T>
    std::shared_ptr<T> build(const char* symbol) {
        auto pop = m().runtime().assets().make<T>(symbol, m(), *scene);
        m().mainClip().addChild(pop);
        pop->_init();
        pop->setChoiceCalls(std::make_unique<RecordingCalls>(*scene, stage(), log, *pop));
        loop_ = stage().addFrameListener([p = pop.get()] { p->play_loop(); });
        return pop;
    }
    void frames(int n) { game.frames(n); }
    uint64_t now() { return stage().tickCount(); }
    // The calls made, without their frames.
    std::vector<std::string> calls() const {
        std::vector<std::string> out;
        for (auto& c : log) out.push_back(c.what);
        return out;
    }
    // The frame of the first call of that name; 0 when it never came.
    uint64_t frameOf(const std::string& what) const {
        for (auto& c : log)
            if (c.what == what) return c.frame;
        return 0;
    }
    int soundCount(const std::string& id) {
        const auto& s = m().soundsStarted();
        return int(std::count(s.begin(), s.end(), id));
    }

    // The game's tables read the main clip's text fields until a test gives its own.
    std::shared_ptr<QuestionTable> tables(Main& main) {
        std::shared_ptr<Clip> clip;
        return std::make_shared<QuestionTable>([this, &main, clip](const std::string& name) mutable {
            if (texts_) {
                auto it = texts_->find(name);
                return it == texts_->end() ? std::string() : it->second;
            }
            if (!clip) clip = main.runtime().assets().createClip(QuestionTable::MAIN_CLIP_SYMBOL);
            const auto* field = clip->child<TextField>(name);
            return field ? field->text() : std::string();
        });
    }

    TempDir dir;
    std::optional<Texts> texts_;
    Game game{dir.path(), Device{}, nullptr, [this](Main::Wiring& w) {
                  w.questionTable = [this](Main& main) { return tables(main); };
              }};
    std::shared_ptr<GameScene> scene;
    std::vector<SceneCall> log;

private:
    FrameListenerHandle loop_;
};

}  // namespace tavro::test
