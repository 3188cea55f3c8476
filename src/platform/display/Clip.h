#pragma once
// A timeline clip: frames counted from 1, labels, play and stop, go-to by frame or label, and
// frame scripts bound by code.
//
// The rules the game's screens rely on (Stage::tick fixes their order):
//  - building a clip builds the children of its frame 1; once the building code (the class's
//    constructor included) has bound its scripts, the frame-1 script runs (finishBuild);
//  - a playing clip moves one frame a tick and wraps from its last frame to frame 1;
//  - entering a frame removes the timeline children that end before it, builds those that start
//    on it, sets key-frame properties, and then runs the frame's script;
//  - a go-to from code takes effect at once: it enters the target frame (children, properties,
//    script) before it returns. A go-to to the frame the clip is on only sets play or stop;
//  - a clip enters its frame 1 once, and that entry lasts until the clip is first ticked on the
//    stage (or leaves frame 1 before): every frame-1 script bound during it runs, the ones bound
//    while building at finishBuild and any bound later (by the code that placed the clip) as it
//    is bound. So whoever binds frame 1 of a clip just built sees it run, the way a clip placed
//    by a timeline behaves; once the entry is over, a newly bound script waits for the next
//    entry of its frame;
//  - a hidden clip keeps playing; a clip that is not on the stage does not move;
//  - timeline children sit below the children code added, in the order the clip defines them;
//    a child that spans the frames left and entered stays the same object; one that code
//    removed stays away until the playhead leaves its frames and comes back;
//  - a go-to before finishBuild places the children but runs no script: finishBuild runs the
//    script of the frame the clip is then on;
//  - the frame number itself is not drawn: moving to another frame changes the picture (and the
//    stage's revision) through the children it places or removes and the key-frame properties
//    that take new values, so a clip playing frames that look alike costs no redraw.
#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "display/ClipDef.h"
#include "display/Container.h"

namespace tavro {

// What a library clip is built from; handed to every class that wraps a clip symbol.
struct ClipInit {
    std::shared_ptr<const ClipDef> def;
    ChildFactory* factory = nullptr;
};

class Clip : public Container {
public:
    Clip();  // an empty clip of one frame
    explicit Clip(ClipInit init);
    const char* kind() const override { return "Clip"; }
    Clip* asClip() override { return this; }

    int currentFrame() const { return currentFrame_; }
    int totalFrames() const { return def_->totalFrames; }
    // The label on the current frame or the nearest before it; empty when none.
    std::string currentLabel() const;
    int frameOfLabel(std::string_view label) const;  // 0 when the clip has no such label
    bool isPlaying() const { return playing_; }
    const ClipDef& def() const { return *def_; }

    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    // Frames outside 1..totalFrames are clamped; an unknown label leaves the clip as it is and
    // returns false.
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    bool gotoAndStop(std::string_view label);
    bool gotoAndPlay(std::string_view label);

    // Binds (or, with an empty function, clears) the script of a frame. A frame-1 script bound
    // while the clip is still entering frame 1 (built, not yet ticked) runs at once.
    void addFrameScript(int frame, std::function<void()> fn);

    // Runs the frame-1 script once the clip is fully built. The asset library calls it; code
    // that builds a Clip by hand calls it when its scripts are bound.
    void finishBuild();

    // Stage::tick's steps: move the playhead of a playing clip (building children), then run
    // the script of the frame entered. A clip of one frame does not move. A clip taken off the
    // stage before its turn drops the script.
    bool advance(uint64_t tick);   // true when the frame changed
    void runEnteredScript();

private:
    using Script = std::shared_ptr<const std::function<void()>>;

    void go(int frame, bool play);
    void enterFrame(int frame, bool runScript);
    void syncChildren(int frame);
    bool placeChild(int slot, const ChildDef& child, uint64_t generation);
    void removeTimelineChild(int slot);
    size_t timelineIndex(int slot) const;
    DisplayObject* placed(int slot) const;
    void runScript(int frame);
    uint64_t currentTick() const;

    std::shared_ptr<const ClipDef> def_;
    ChildFactory* factory_ = nullptr;
    int currentFrame_ = 1;
    bool playing_ = true;
    bool built_ = false;
    bool enteringFirst_ = true;   // the first entry of frame 1 is not over (see the rules above)
    int pendingScriptFrame_ = 0;  // set by advance(), consumed by runEnteredScript()
    uint64_t buildTick_ = 0;      // the tick children built now are stamped with
    uint64_t syncGeneration_ = 0; // tells a sync that a nested go-to (from a child's script) took over
    std::map<int, Script> scripts_;
    // slot -> the child placed for it while the playhead is within its frames (expired when code
    // removed it)
    std::map<int, std::weak_ptr<DisplayObject>> timelineChildren_;
};

}  // namespace tavro
