#pragma once
// A received message on the chat page: the sender's icon and a left-hand speech bubble that
// grows with its text (wrapped at WIDTH_MAX).
#include <memory>
#include <string>

#include "display/Clip.h"

namespace tavro {

class AssetLibrary;
class Bitmap;
class PhoneTalkPage;
class TextField;

class TalkBox_C : public Clip {
public:
    static constexpr int WIDTH_MAX = 280;
    // The bubble picture and its stretchable centre (x, y, width, height).
    static constexpr const char* FUKIDASHI_SYMBOL = "Fukidashi_C";
    static constexpr Rect FUKIDASHI_CENTRE{50, 45, 245, 35};

    explicit TalkBox_C(ClipInit init, PhoneTalkPage* parentMC = nullptr, int charaNo = 1);

    // Replaces the bubble holder's editor content with the nine-slice bubble; once.
    void fukidashiBmp9grid();
    void writeText(const std::string& str);

    // Editor children.
    Clip* _fukidashi = nullptr;
    Clip* chara_icon = nullptr;
    TextField* talk_txt = nullptr;

    PhoneTalkPage* parentMC = nullptr;
    // Owned by the display tree once placed in the bubble holder.
    std::shared_ptr<Bitmap> fukidashiBmp;

private:
    AssetLibrary* library_ = nullptr;
};

}  // namespace tavro
