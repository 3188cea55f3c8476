/*
 * Feeds scripted events to a Runtime just before the step that takes them in. run() alternates
 * applyFrame() and Runtime::step(): the first queues input, or acts at once for sleeps, dumps and
 * quits, and the second runs the frame. next_ marks the first script event not yet applied, and
 * releases_ holds the second half of path taps until their frame comes. A false from apply() or
 * tapPath() passes up through applyFrame() and stops run(), with the status and message already in
 * the result.
 */
#include "runtime/ScriptDriver.h"

#include "display/Stage.h"
#include "runtime/Runtime.h"

namespace tavro {

namespace {

bool shown(const DisplayObject* o) {
    for (; o; o = o->parent())
        if (!o->visible()) return false;
    return true;
}

}  // namespace

ScriptDriver::ScriptDriver(Runtime& runtime, InputScript script) : runtime_(runtime), script_(std::move(script)) {}

RunResult ScriptDriver::run(std::optional<uint64_t> frames) {
    RunResult result;
    while (!finished(frames)) {
        if (!applyFrame(int(runtime_.frame() + 1), result)) break;
        runtime_.step();
    }
    return result;
}

bool ScriptDriver::finished(std::optional<uint64_t> frames) const {
    if (runtime_.quitting()) return true;
    if (frames) return runtime_.frame() >= *frames;
    int last = script_.lastFrame();
    return last > 0 && runtime_.frame() >= uint64_t(last);
}

bool ScriptDriver::applyFrame(int frame, RunResult& result) {
    // Due releases are queued ahead of the frame's own events, so a path tapped at frame 5 is let
    // go at 6 before a press scripted for 6.
    for (auto it = releases_.begin(); it != releases_.end();) {
        if (it->frame == frame) {
            runtime_.queue({InputEvent::Type::Release, it->point});
            it = releases_.erase(it);
        } else {
            ++it;
        }
    }
    const auto& events = script_.events();
    // Relies on the script's events being in frame order, since the loop stops at the first later
    // one.
    for (; next_ < events.size() && events[next_].frame <= frame; ++next_)
        if (!apply(events[next_], result)) return false;
    // After a scripted quit the frame's remaining events are still applied, but the frame is not
    // stepped and the status stays kExitOk.
    return !runtime_.quitting();
}

bool ScriptDriver::apply(const ScriptEvent& e, RunResult& result) {
    using K = ScriptEvent::Kind;
    using T = InputEvent::Type;
    std::string error;
    bool ok = true;
    switch (e.kind) {
    case K::Press: runtime_.queue({T::Press, e.point}); break;
    case K::Move: runtime_.queue({T::Move, e.point}); break;
    case K::Release: runtime_.queue({T::Release, e.point}); break;
    case K::TapPath: return tapPath(e, result);
    case K::Deactivate: runtime_.queue({T::Deactivate, {}}); break;
    case K::Activate: runtime_.queue({T::Activate, {}}); break;
    case K::Sleep: runtime_.sleep(e.seconds); break;
    case K::Quit: runtime_.quit(); break;
    // The dumps are taken before the coming step, so they show what the previous frame left,
    // without input queued for this one.
    case K::Screenshot: ok = runtime_.screenshot(e.text, error); break;
    case K::DumpState: ok = runtime_.writeState(e.text, error); break;
    case K::DumpTree: ok = runtime_.writeTree(e.text, error); break;
    }
    if (!ok) {
        result = {kExitFailure, "line " + std::to_string(e.line) + ": " + error};
        return false;
    }
    return true;
}

bool ScriptDriver::tapPath(const ScriptEvent& e, RunResult& result) {
    const DisplayObject* target = runtime_.stage().find(e.text);
    const char* why = !target ? "names no object" : !shown(target) ? "names a hidden object" : nullptr;
    if (why) {
        result = {kExitBadPath, "line " + std::to_string(e.line) + ": tap path '" + e.text + "' " + why +
                                    " at frame " + std::to_string(e.frame)};
        return false;
    }
    Rect b = target->stageBounds();
    // Bounds at x 10 with width 40 give a press at x 30.
    Point centre{b.x + b.width / 2, b.y + b.height / 2};
    runtime_.queue({InputEvent::Type::Press, centre});
    releases_.push_back({e.frame + 1, centre});
    return true;
}

}  // namespace tavro
