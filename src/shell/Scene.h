#pragma once
// What the context asks of a scene (the title, the game scene in either mode): it is a clip on
// the context's display list, may build itself in stages while the curtain is closed, and starts,
// stops its banner ads and is removed only when the context says so.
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
};

}  // namespace tavro
