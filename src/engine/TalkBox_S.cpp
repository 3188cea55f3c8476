#include "engine/TalkBox_S.h"

#include "assets/AssetLibrary.h"
#include "display/Bitmap.h"
#include "text/TextField.h"

namespace tavro {

namespace {

template <class T>
T* needChild(const Container& owner, std::string_view name) {
    if (T* c = owner.child<T>(name)) return c;
    throw AssetError("TalkBox_S: no child '" + std::string(name) + "' of the expected kind");
}

}  // namespace

TalkBox_S::TalkBox_S(ClipInit init, int idx)
    : Clip(init), idx(idx), library_(dynamic_cast<AssetLibrary*>(init.factory)) {
    _fukidashi = needChild<Clip>(*this, "_fukidashi");
    status_txt = needChild<TextField>(*this, "status_txt");
    talk_txt = needChild<TextField>(*this, "talk_txt");
    talk_txt->setMultiline(true);
    talk_txt->setWordWrap(false);
    talk_txt->setAutoSize(TextField::AutoSize::Left);
    talk_txt->setText("");
    status_txt->setText("");
    right_pX = _fukidashi->x() + _fukidashi->width();
    fukidashiBmp9grid();
}

void TalkBox_S::fukidashiBmp9grid() {
    if (fukidashiBmp) return;
    if (!library_) throw AssetError("TalkBox_S: not built from the asset library");
    fukidashiBmp = std::dynamic_pointer_cast<Bitmap>(library_->create(FUKIDASHI_SYMBOL));
    if (!fukidashiBmp) throw AssetError(std::string("TalkBox_S: '") + FUKIDASHI_SYMBOL + "' is not a bitmap");
    fukidashiBmp->setNineSlice(FUKIDASHI_CENTRE);
    _fukidashi->removeAllChildren();
    _fukidashi->addChild(fukidashiBmp);
}

void TalkBox_S::writeText(const std::string& str, int kidokuFlg) {
    talk_txt->setText(str);
    if (talk_txt->width() > WIDTH_MAX) {
        talk_txt->setWordWrap(true);
        talk_txt->setWidth(WIDTH_MAX);
    }
    fukidashiBmp->setWidth(talk_txt->width() + 60);
    fukidashiBmp->setHeight(talk_txt->height() + 20);
    const double bubbleW = fukidashiBmp->width();
    const double bubbleH = fukidashiBmp->height();
    const double left = right_pX - bubbleW;
    const double top = -bubbleH / 2;
    _fukidashi->setPosition(left, top);
    talk_txt->setPosition(left + 20, top + (bubbleH - talk_txt->height()) / 2);
    status_txt->setX(left - 50);
    if (kidokuFlg == 0) status_txt->setText("");
    else kidoku();
}

void TalkBox_S::kidoku() {
    status_txt->setText(KIDOKU_TEXT);
    status_txt->setVisible(true);
}

}  // namespace tavro
