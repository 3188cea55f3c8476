#include "engine/TalkBox_C.h"

#include "assets/AssetLibrary.h"
#include "display/Bitmap.h"
#include "text/TextField.h"

namespace tavro {

namespace {

template <class T>
T* needChild(const Container& owner, std::string_view name) {
    if (T* c = owner.child<T>(name)) return c;
    throw AssetError("TalkBox_C: no child '" + std::string(name) + "' of the expected kind");
}

}  // namespace

TalkBox_C::TalkBox_C(ClipInit init, PhoneTalkPage* parentMC, int charaNo)
    : Clip(init), parentMC(parentMC), library_(dynamic_cast<AssetLibrary*>(init.factory)) {
    _fukidashi = needChild<Clip>(*this, "_fukidashi");
    chara_icon = needChild<Clip>(*this, "chara_icon");
    talk_txt = needChild<TextField>(*this, "talk_txt");
    talk_txt->setMultiline(true);
    talk_txt->setWordWrap(false);
    talk_txt->setAutoSize(TextField::AutoSize::Left);
    talk_txt->setText("");
    chara_icon->gotoAndStop(charaNo);
    fukidashiBmp9grid();
}

void TalkBox_C::fukidashiBmp9grid() {
    if (fukidashiBmp) return;
    if (!library_) throw AssetError("TalkBox_C: not built from the asset library");
    fukidashiBmp = std::dynamic_pointer_cast<Bitmap>(library_->create(FUKIDASHI_SYMBOL));
    if (!fukidashiBmp) throw AssetError(std::string("TalkBox_C: '") + FUKIDASHI_SYMBOL + "' is not a bitmap");
    fukidashiBmp->setNineSlice(FUKIDASHI_CENTRE);
    _fukidashi->removeAllChildren();
    _fukidashi->addChild(fukidashiBmp);
}

void TalkBox_C::writeText(const std::string& str) {
    talk_txt->setText(str);
    if (talk_txt->width() > WIDTH_MAX) {
        talk_txt->setWordWrap(true);
        talk_txt->setWidth(WIDTH_MAX);
    }
    fukidashiBmp->setWidth(talk_txt->width() + 60);
    fukidashiBmp->setHeight(talk_txt->height() + 20);
    // The bubble may have been raised to its fixed parts' size: lay out by what it is.
    const double bubbleH = fukidashiBmp->height();
    const double top = -bubbleH / 2;
    _fukidashi->setY(top);
    talk_txt->setY(top + (bubbleH - talk_txt->height()) / 2);
    chara_icon->setY(top + 30);
}

}  // namespace tavro
