#pragma once
// Runs a runtime frame by frame, applying a script's events (see InputScript.h for when they
// land). The run ends at a quit (scripted, or the window closed), after the frame limit, or,
// with no limit, after the script's last frame; with neither a limit nor a script it runs until
// the runtime quits.
//
// A tap on a path looks the object up when its frame comes; a path that names nothing or a
// hidden object (itself or an ancestor) ends the run with exit status 3.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/InputScript.h"

namespace tavro {

class Runtime;

// 1 covers a failed start and a dump that cannot be written.
enum ExitStatus { kExitOk = 0, kExitFailure = 1, kExitBadScript = 2, kExitBadPath = 3 };

struct RunResult {
    int status = kExitOk;
    std::string message;  // why the run stopped early; empty when it did not
};

class ScriptDriver {
public:
    ScriptDriver(Runtime& runtime, InputScript script = {});
    // frames: how many frames to run at most (counted from the runtime's start).
    RunResult run(std::optional<uint64_t> frames = std::nullopt);

private:
    bool finished(std::optional<uint64_t> frames) const;
    // Applies the events of the coming frame; false ends the run (result says why).
    bool applyFrame(int frame, RunResult& result);
    bool apply(const ScriptEvent& e, RunResult& result);
    bool tapPath(const ScriptEvent& e, RunResult& result);

    Runtime& runtime_;
    InputScript script_;
    size_t next_ = 0;
    struct Release {
        int frame;
        Point point;
    };
    std::vector<Release> releases_;  // taps on paths, released the frame after
};

}  // namespace tavro
