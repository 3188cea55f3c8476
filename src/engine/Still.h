#pragma once
// A still picture of the story (Still1 to Still19). Building one, which the story does by showing
// a frame that holds it, unlocks its picture in the title's still gallery once and for all.
//
// The stills are built by the asset library with nothing but their timeline, so the unlock goes
// to the context bound here: the context binds itself for its lifetime, as the unlock belongs to
// the context's class rather than to one scene. With no context bound a still unlocks nothing.
//
// Section previews (backlog, route map) build a section's frame 1 with no game scene; a still
// placed on a section's frame 1 would unlock there too, so the story keeps stills off frame 1.
#include "display/Clip.h"

namespace tavro {

class Main;

class Still : public Clip {
public:
    static constexpr int STILL_MIN = 1;
    static constexpr int STILL_MAX = 19;

    // stillNo counts from 1; the gallery's number is stillNo - 1.
    Still(ClipInit init, int stillNo);

    static void bindContext(Main& main);
    // Only the context that is bound unbinds itself.
    static void unbindContext(const Main& main);

    const int stillNo;
};

}  // namespace tavro
