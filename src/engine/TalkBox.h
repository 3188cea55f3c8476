#pragma once
// What the two chat bubbles share: the bubble holder and the message text found in the library
// clip, the nine-slice bubble picture put into the holder, and the bubble sized to its text
// (wrapped at WIDTH_MAX). Each kind places the bubble on its own side.
#include <memory>
#include <string>
#include <string_view>

#include "display/Clip.h"

namespace tavro {

class AssetLibrary;
class Bitmap;
class TextField;

class TalkBox : public Clip {
public:
    static constexpr int WIDTH_MAX = 280;

    // Editor children.
    Clip* _fukidashi = nullptr;
    TextField* talk_txt = nullptr;
    // Owned by the display tree once placed in the bubble holder.
    std::shared_ptr<Bitmap> fukidashiBmp;
    // The holder's right edge as placed in the editor, before the bubble replaced its content.
    double holderRight = 0;

protected:
    // kind names the class in load errors; bubbleSymbol is its nine-slice picture with centre.
    TalkBox(ClipInit init, std::string_view kind, const char* bubbleSymbol, Rect bubbleCentre);

    // A named child of the expected kind, or an AssetError naming it.
    template <class T>
    T* needChild(std::string_view name) const {
        if (T* c = child<T>(name)) return c;
        throwMissing(name);
    }
    // Shows str and sizes the bubble to it: 60 wider and 20 taller than the text, or the size
    // its fixed parts allow. Returns the bubble's width and height.
    Rect sizeBubble(const std::string& str);

private:
    [[noreturn]] void throwMissing(std::string_view name) const;

    std::string kind_;
};

}  // namespace tavro
