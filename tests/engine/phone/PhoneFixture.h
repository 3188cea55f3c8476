#pragma once
// The real context on the headless runtime with one messenger phone on the stage, ticked after
// the timelines as the game scene ticks it, and a game scene (not started) for it to ask.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "display/Bitmap.h"
#include "display/Stage.h"
#include "engine/GameScene.h"
#include "engine/PhoneListPage.h"
#include "engine/PhonePhonePage.h"
#include "engine/PhonePop.h"
#include "engine/PhoneTalkPage.h"
#include "engine/Smapho.h"
#include "engine/TalkBox_C.h"
#include "engine/TalkBox_S.h"
#include "engine/TalkContainer.h"
#include "support/MainFixture.h"
#include "shell/SeMaster.h"
#include "shell/SeSound.h"

namespace tavro::test {

class PhoneTest : public ::testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<Game>(dir.path());
        game->settle();
        AssetLibrary& lib = main().runtime().assets();
        scene = lib.make<GameScene>("GameScene", main(), GameScene::PLAYMODE_NORMAL);
        phone = lib.make<PhonePop>("PhonePop");
        stage().addChild(phone);
        listener = stage().addFrameListener([this] { phone->play_loop(); });
        phone->_init(main(), *scene, 0.3, 0.3);
    }
    void TearDown() override {
        if (!game || !game->main) return;
        if (phone) {
            listener.reset();
            phone->_remove();
            stage().removeChild(phone.get());
            phone.reset();
        }
        scene.reset();
        game.reset();
    }

    Main& main() { return game->m(); }
    Stage& stage() { return game->rt->stage(); }
    Smapho& sp() { return *phone->smapho; }
    PhoneTalkPage& talk() { return *sp().talk_page; }
    PhonePhonePage& call() { return *sp().phone_page; }
    PhoneListPage& list() { return *sp().list_page; }
    TalkContainer& column() { return *talk()._container; }
    void ticks(int n) { game->frames(n); }

    // Channels an effect is sounding on.
    int channels(std::string_view id) {
        SeSound* se = main().seMaster()->getSeSound(id);
        return se ? se->getPlayingNum() : -1;
    }
    int startsOf(const std::string& id) {
        int n = 0;
        for (const std::string& s : main().soundsStarted()) n += s == id;
        return n;
    }
    void openPhone() {
        phone->_open();
        ticks(PhonePop::ANIMECNT_MAX);
    }
    // The chat page on a chat, animated as the story opens it, and settled.
    void showChat(int charaNo) {
        sp().openTalkPage(charaNo, 1);
        ticks(6);
    }
    TalkBox_S* heroBox(size_t i) { return dynamic_cast<TalkBox_S*>(column().objArray.at(i)); }
    TalkBox_C* otherBox(size_t i) { return dynamic_cast<TalkBox_C*>(column().objArray.at(i)); }

    TempDir dir;
    std::unique_ptr<Game> game;
    std::shared_ptr<GameScene> scene;
    std::shared_ptr<PhonePop> phone;
    FrameListenerHandle listener;
};

}  // namespace tavro::test
