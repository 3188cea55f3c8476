/*
 * Fits a speech bubble to its message. The constructor clears the text field and swaps the
 * holder's content for a nine-slice bitmap, throwing AssetError if a piece is absent. sizeBubble
 * then sets the text first and derives the bitmap's size from the measured field.
 */
#include "engine/TalkBox.h"

#include "assets/AssetLibrary.h"
#include "display/Bitmap.h"
#include "text/TextField.h"

namespace tavro {

TalkBox::TalkBox(ClipInit init, std::string_view kind, const char* bubbleSymbol, Rect bubbleCentre)
    : Clip(init), kind_(kind) {
    _fukidashi = needChild<Clip>("_fukidashi");
    talk_txt = needChild<TextField>("talk_txt");
    talk_txt->setMultiline(true);
    talk_txt->setWordWrap(false);
    talk_txt->setAutoSize(TextField::AutoSize::Left);
    talk_txt->setText("");
    auto* library = dynamic_cast<AssetLibrary*>(init.factory);
    if (!library) throw AssetError(kind_ + ": not built from the asset library");
    fukidashiBmp = std::dynamic_pointer_cast<Bitmap>(library->create(bubbleSymbol));
    if (!fukidashiBmp) throw AssetError(kind_ + ": '" + bubbleSymbol + "' is not a bitmap");
    fukidashiBmp->setNineSlice(bubbleCentre);
    // Read before removeAllChildren, because the holder's width comes from the content about to
    // go.
    holderRight = _fukidashi->x() + _fukidashi->width();
    _fukidashi->removeAllChildren();
    _fukidashi->addChild(fukidashiBmp);
}

void TalkBox::throwMissing(std::string_view name) const {
    throw AssetError(kind_ + ": no child '" + std::string(name) + "' of the expected kind");
}

Rect TalkBox::sizeBubble(const std::string& str) {
    talk_txt->setText(str);
    if (talk_txt->width() > WIDTH_MAX) {
        talk_txt->setWordWrap(true);
        talk_txt->setWidth(WIDTH_MAX);
    }
    // Text measuring 100 by 30 asks for 160 by 50; the result is read back from the bitmap, which
    // may stay larger.
    fukidashiBmp->setWidth(talk_txt->width() + 60);
    fukidashiBmp->setHeight(talk_txt->height() + 20);
    return {0, 0, fukidashiBmp->width(), fukidashiBmp->height()};
}

}  // namespace tavro
