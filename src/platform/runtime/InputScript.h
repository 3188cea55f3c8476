#pragma once
// A scripted run: one event a line, "F VERB ARGS". F is the frame the event belongs to, counted
// from 1; the events of frame F are applied, in the order written, just before the stage's tick
// F (so "30 screenshot a.png" shows the stage after 29 ticks). Lines may come in any frame order.
//
//   F press X Y | F move X Y | F release X Y     a touch at stage point X Y
//   F tap X Y                                    press at F, release at F+1
//   F tap PATH                                   the same at the centre of the stage bounds of the
//                                                object at PATH (instance names from the stage,
//                                                joined by '/'), looked up at frame F
//   F deactivate | F activate                    the application loses / regains the foreground
//   F sleep SECONDS                              both clocks jump forward
//   F quit                                       the run ends before tick F
//   F screenshot FILE | F dump-state FILE | F dump-tree FILE
//
// '#' starts a comment; blank lines are ignored. FILE is the rest of the line, trimmed.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "display/Geometry.h"

namespace tavro {

struct ScriptEvent {
    enum class Kind { Press, Move, Release, TapPath, Deactivate, Activate, Sleep, Quit, Screenshot, DumpState, DumpTree };
    int frame = 1;
    Kind kind = Kind::Press;
    Point point;          // touches
    std::string text;     // path or file
    double seconds = 0;   // sleep
    int line = 0;         // where it was written
};

// A line that does not parse; what() reads "line N: why".
class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, const std::string& why);
    int line() const { return line_; }

private:
    int line_;
};

class InputScript {
public:
    InputScript() = default;
    // Throws ScriptError on the first bad line.
    static InputScript parse(std::string_view text);
    // Also throws ScriptError (line 0) when the file cannot be read.
    static InputScript load(const std::filesystem::path& file);

    // Sorted by frame; events of one frame keep the order they were written in.
    const std::vector<ScriptEvent>& events() const { return events_; }
    // The last frame with an event (a tap's release included); 0 for an empty script.
    int lastFrame() const;

private:
    void parseLine(std::string_view line, int number);

    std::vector<ScriptEvent> events_;
};

}  // namespace tavro
