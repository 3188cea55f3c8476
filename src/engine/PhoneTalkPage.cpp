/*
 * Lays out one chat as bubbles and follows its end by moving the column behind a mask. _open and
 * _close move the timeline, and frame scripts complete the change through call_opened and
 * call_closed. _reload rebuilds the column from the shared chat data, marks received messages seen
 * and sets scrollToY; play_loop then glides towards it, one step per call, while scrollFlg is 1.
 */
#include "engine/PhoneTalkPage.h"

#include <algorithm>
#include <cmath>

#include "assets/AssetLibrary.h"
#include "engine/Smapho.h"
#include "engine/TalkBox_C.h"
#include "engine/TalkBox_S.h"
#include "engine/TalkContainer.h"

namespace tavro {

namespace {

template <class T>
T* needChild(const Container& owner, std::string_view name) {
    if (T* c = owner.child<T>(name)) return c;
    throw AssetError("PhoneTalkPage: no child '" + std::string(name) + "' of the expected kind");
}

}  // namespace

PhoneTalkPage::PhoneTalkPage(ClipInit init) : Clip(init) {
    // init was copied, not moved, into the base above, because its factory is still read here.
    library_ = dynamic_cast<AssetLibrary*>(init.factory);
    if (!library_) throw AssetError("PhoneTalkPage: not built from the asset library");
    _in = needChild<Clip>(*this, "_in");
    _in->stop();
    _container = needChild<TalkContainer>(*_in, "_container");
    // The column shows through a window of the scroll height.
    if (DisplayObject* window = _in->child("window")) _container->setMask(_in->shared(window));
    CONTAINER_X = int(_container->x());
    // The resting place of the column, taken before a reload moves it; scrollToY is worked out
    // from it.
    CONTAINER_Y = int(_container->y());
    CONTAINER_WIDTH = int(_container->width());
    CONTAINER_HEIGHT = int(_container->height());
    addFrameScript(1, [this] {
        stop();
        setVisible(false);
    });
    addFrameScript(FRAME_OPENED_NO, [this] {
        stop();
        call_opened();
    });
    addFrameScript(FRAME_CLOSED_NO, [this] {
        stop();
        call_closed();
    });
    setVisible(false);
}

void PhoneTalkPage::_init(Smapho& parentMC) {
    this->parentMC = &parentMC;
    kidokuMemory = parentMC.kidokuMemory;
    talkDataArray1 = parentMC.talkDataArray1;
    talkDataArray2 = parentMC.talkDataArray2;
}

void PhoneTalkPage::_open(int charaNo, int animeFlg) {
    stat = STAT_OPENING;
    setVisible(true);
    // 0 keeps the chat shown last, and the frame of _in that goes with it.
    if (charaNo != 0) {
        pageCharaNo = charaNo;
        _in->gotoAndStop(charaNo);
    }
    if (animeFlg == 1) gotoAndPlay("FRAME_OPEN");
    else gotoAndStop("FRAME_OPENED");
}

void PhoneTalkPage::call_opened() { stat = STAT_OPENED; }

void PhoneTalkPage::_close(int animeFlg) {
    if (animeFlg == 1) gotoAndPlay("FRAME_CLOSE");
    else gotoAndStop("FRAME_CLOSED");
}

void PhoneTalkPage::call_closed() {
    stat = STAT_CLOSED;
    setVisible(false);
}

std::vector<TalkData>* PhoneTalkPage::chat(int charaNo) const {
    if (charaNo == Smapho::CHARA_KANO) return talkDataArray1;
    if (charaNo == Smapho::CHARA_GAL) return talkDataArray2;
    return nullptr;
}

// A short restored mark list reads as a new game's marks.
int PhoneTalkPage::readMark(int charaNo) const {
    if (!kidokuMemory || charaNo < 0 || size_t(charaNo) >= kidokuMemory->size()) return 0;
    return (*kidokuMemory)[size_t(charaNo)];
}

void PhoneTalkPage::_reload(int openFlg) {
    std::vector<TalkData>* talks = chat(pageCharaNo);
    if (!talks) return;
    _container->_clear();
    const int mark = readMark(pageCharaNo);
    for (size_t i = 0; i < talks->size(); ++i) {
        TalkData& talk = (*talks)[i];
        if (talk.charaNo == 0) {
            auto box = library_->make<TalkBox_S>("TalkBox_S", 1);
            // The mark is an index into the whole chat, received messages included: with mark 2,
            // own messages at 0, 1 and 2 get 1, and one at 3 gets 0.
            box->writeText(talk.msg, int(i) <= mark ? 1 : 0);
            _container->_entry(box, TalkContainer::ALIGN_RIGHT, 20);
        } else {
            auto box = library_->make<TalkBox_C>("TalkBox_C", this, pageCharaNo);
            box->writeText(talk.msg);
            _container->_entry(box, TalkContainer::ALIGN_LEFT, 20);
            // Written into the shared chat, where the list page looks when it decides on its
            // unread mark.
            talk.kidokuFlg = 1;
        }
    }
    const int overflow = int(_container->height()) - CONTAINER_SCROLL_HEIGHT;
    // With the column resting at 40 and 420 high, overflow is 120 and the target is -80, which
    // puts its lower end at 340, just 300 below the resting place.
    scrollToY = CONTAINER_Y - overflow;
    if (overflow > 0 && openFlg == 0) {
        scrollFlg = 1;
    } else {
        // A glide left over from the other chat must not carry on into this one.
        scrollFlg = 0;
        _container->setY(overflow > 0 ? scrollToY : CONTAINER_Y);
    }
}

void PhoneTalkPage::kidokuTalk(int pageCharaNo, int kidokuNo) {
    if (pageCharaNo == this->pageCharaNo) _container->kidoku(kidokuNo);
}

void PhoneTalkPage::play_loop() {
    if (scrollFlg != 1) return;
    // Clamped so the last step does not overshoot: from -70 with target -80, the step gives -85
    // and is held at -80, which ends the glide.
    const double y = std::max(std::trunc(_container->y() - SCROLL_SPEED), double(scrollToY));
    _container->setY(y);
    if (y <= scrollToY) scrollFlg = 0;
}

}  // namespace tavro
