#pragma once
// The base of every popup: a library clip that its scene builds once, keeps hidden and parked
// off-stage while closed, opens and closes any number of times and ticks every frame. The base
// owns the shared open-close cycle (frame-counted phases with an optional alpha fade) and sets
// only the popup's position, visibility and alpha; what a popup shows is its subclass's matter.
#include <functional>
#include <memory>

#include "display/Clip.h"
#include "display/TouchListeners.h"

namespace tavro {

class Ad;
class Main;

class PopUp : public Clip {
public:
    // Which phases fade the alpha.
    static constexpr int FADE_TYPE_ALL = 0;     // in and out
    static constexpr int FADE_TYPE_OPEN = 1;    // in only
    static constexpr int FADE_TYPE_CLOSE = 2;   // out only
    static constexpr int FADE_TYPE_CANCEL = 3;  // neither: the phases only take time

    static constexpr int STAT_CLOSED = 0;
    static constexpr int STAT_OPENING = 1;
    static constexpr int STAT_OPENED = 2;
    static constexpr int STAT_CLOSING = 3;

    // Where a closed popup waits, out of sight, so that opening costs no construction.
    static constexpr double PARK_X = 5000;

    PopUp(ClipInit init, Main* main, Clip* scene, double openSec = 1, double closeSec = 1,
          int fadeType = FADE_TYPE_ALL, int posX = 0, int posY = 0);

    // Hooks the owning scene calls once after adding the popup, and once when it is removed.
    virtual void _init();
    virtual void _remove();
    // Neither looks at the state: an open restarts the opening, a close keeps the count.
    virtual void _open();
    virtual void _close();
    // The per-frame tick.
    virtual void play_loop();
    virtual bool _isActive() const;

    // The popup's banner: laid over its spot among the popup's children, started and stopped.
    // Each is nothing for a popup without a banner, or while the context has not built it.
    virtual void setAd();
    void startAd();
    void stopAd();

    Main* main;   // the application context; not used by the base
    Clip* scene;  // the owning scene, reached by subclasses through its operations
    int stat = STAT_CLOSED;
    int posX, posY;   // where the popup is placed on every opening
    int fadeCnt = 0;  // ticks of the current phase
    int fadeType;
    double openSec, closeSec;

protected:
    // The ends of the phases; subclasses that replace the tick call them themselves.
    virtual void call_opened();
    virtual void call_closed();
    // Which of the context's banners the popup shows, and over which of its children.
    virtual Ad* banner() const { return nullptr; }
    virtual DisplayObject* bannerSpot() const { return nullptr; }
    // A tap on target (a release that the context's tap test admits) runs fn.
    void listenTap(DisplayObject* target, std::function<void()> fn);

    // The popup's touch listeners: removed by _remove, or with the popup.
    TouchListeners listeners_;

private:
    // The stage's cut when this opened, given back when it has closed.
    std::weak_ptr<const DisplayObject> cutBefore_;
    bool fadesIn() const { return fadeType == FADE_TYPE_ALL || fadeType == FADE_TYPE_OPEN; }
    bool fadesOut() const { return fadeType == FADE_TYPE_ALL || fadeType == FADE_TYPE_CLOSE; }
    void tickOpening();
    void tickClosing();
};

}  // namespace tavro
