/*
 * Declares a yes/no popup tied to one game scene, whose wording depends on the play mode it is
 * given.
 */
#pragma once
// The back-to-title confirmation (in an ending replay: whether to end the replay), with the
// 300 x 250 ad.
#include <vector>

#include "display/TouchEvent.h"
#include "shell/PopUp.h"

namespace tavro {

class Ad;
class GameHost;
class Main;
class TextField;

class TitleBackPop : public PopUp {
public:
    static constexpr double OPEN_SEC = 0.5;
    static constexpr double CLOSE_SEC = 0.5;

    TitleBackPop(ClipInit init, Main& main, GameHost& scene);

    void _set(int playMode);
    void _init() override;
    void _remove() override;
    void _open() override;
    void _close() override;

    // Held by reference, so the scene must outlive the popup.
    GameHost& gameScene;
    TextField* _text = nullptr;
    DisplayObject* yes_btn = nullptr;
    DisplayObject* no_btn = nullptr;
    DisplayObject* haikei = nullptr;
    DisplayObject* ad_dummy = nullptr;
    // Compared with GameHost::PLAYMODE_DEFAULT in _open; any other value gives the replay wording.
    // A change while the popup is open shows at the next _open.
    int mode = 0;

protected:
    Ad* banner() const override;
    DisplayObject* bannerSpot() const override;

private:
    void listen(DisplayObject* btn, void (TitleBackPop::*handler)());
    void _yes();
    void _no();
};

}  // namespace tavro
