#pragma once
// What the context asks of a scene (the title, the game scene in either mode): it is a clip on
// the context's display list, may build itself in stages while the curtain is closed, and starts,
// stops its banner ads and is removed only when the context says so.
#include <optional>
#include <string>
#include <vector>

#include "display/Clip.h"

namespace tavro {

class Scene : public Clip {
public:
    explicit Scene(ClipInit init) : Clip(std::move(init)) {}

    // One stage of a staged build per call; true once built. A scene that builds in one go is
    // built at the first poll.
    virtual bool _init() { return true; }
    virtual void _start() = 0;
    // Detaches the scene's listeners; called before the next scene is built.
    virtual void _remove() = 0;
    virtual void startAd() {}
    virtual void stopAd() {}
    // Class names of the scene's popups that are open, for the state dump.
    virtual std::vector<std::string> openPopups() const { return {}; }
    // Shows or hides the reserved frame "waku" + slot of a banner on the scene's own screens
    // that carry one; a screen not built yet is passed over.
    virtual void setWaku(int /*slot*/, bool /*visible*/) {}
    // True while the title's opening movie holds the menu back: no interstitial, no prompt.
    virtual bool movieHoldsMenu() const { return false; }
    // The page the scene's current section shows; none without a section.
    virtual std::optional<int> pageNo() const { return std::nullopt; }

protected:
    // Shows or hides the frame "waku" + slot of one screen; a screen that is null, or without
    // that frame, is passed over, and one screen's fault does not keep the others from
    // following the banner.
    static void showWaku(Container* screen, int slot, bool visible);
};

}  // namespace tavro
