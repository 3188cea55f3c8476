#pragma once
// The notice that a save did not reach the disk, "セーブできませんでした", shown where the game
// scene's save mark plays and over every scene: it fades in from frame 2, stays about three
// seconds and hides itself on frame 1. Told again while it shows, it starts over.
#include "display/Clip.h"

namespace tavro {

class SaveNotice : public Clip {
public:
    static constexpr int FRAME_REST = 1;
    static constexpr int FRAME_START = 2;

    explicit SaveNotice(ClipInit init);

    void show();
};

}  // namespace tavro
