/*
 * Turns script text into a list of events sorted by frame. load reads the file and hands its text
 * to parse, which cuts it into lines, strips comments and gives each to parseLine; that appends
 * the events, and parse sorts them at the end. Any bad line throws ScriptError with its number, so
 * a caller gets a whole script or none.
 */
#include "runtime/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <system_error>

namespace tavro {

namespace {

// Low enough that the frame after it, which a tap's release needs, still fits in an int.
constexpr int kMaxFrame = 1'000'000'000;

// Carriage returns count as blanks, so files with Windows line ends parse the same.
std::string_view trim(std::string_view s) {
    auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// Splits off the first word; s keeps the trimmed rest.
std::string_view word(std::string_view& s) {
    s = trim(s);
    auto end = s.find_first_of(" \t");
    std::string_view w = s.substr(0, end);
    s = end == std::string_view::npos ? std::string_view{} : trim(s.substr(end));
    return w;
}

// The whole word must be used up: "12a" stops at the a and fails, as does a number too large for
// int.
bool toInt(std::string_view s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc{} && p == s.data() + s.size();
}

// from_chars also reads "inf" and "nan", which the isfinite test turns away.
bool toDouble(std::string_view s, double& out) {
    if (s.empty() || s.front() == '+') return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc{} && p == s.data() + s.size() && std::isfinite(out);
}

}  // namespace

ScriptError::ScriptError(int line, const std::string& why)
    : std::runtime_error("line " + std::to_string(line) + ": " + why), line_(line) {}

InputScript InputScript::parse(std::string_view text) {
    InputScript script;
    int number = 0;
    size_t start = 0;
    // The test is <= so that text ending in a newline gets one last empty line, which parseLine
    // ignores. Every line is counted, blank or not, to keep error numbers true to the file.
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        std::string_view line = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        script.parseLine(line.substr(0, line.find('#')), ++number);
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    // The sort must be stable to keep the written order within a frame: "5 tap 10 20" followed by
    // "6 press 1 1" releases the first touch on frame 6 before pressing again.
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return script;
}

InputScript InputScript::load(const std::filesystem::path& file) {
    // A folder opens as a stream that reads nothing, which would run an empty script for ever.
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) throw ScriptError(0, "cannot read " + file.string() + ": a folder");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ScriptError(0, "cannot read " + file.string());
    std::string text;
    try {
        text.assign(std::istreambuf_iterator<char>(in), {});
    } catch (const std::ios_base::failure& e) {
        throw ScriptError(0, "cannot read " + file.string() + ": " + e.what());
    }
    return parse(text);
}

// Takes the line apart from the left: each call of word shortens rest, so the checks below see
// only what is still unread. Nothing is appended until the line has passed its checks.
void InputScript::parseLine(std::string_view line, int number) {
    using K = ScriptEvent::Kind;
    std::string_view rest = trim(line);
    if (rest.empty()) return;
    auto fail = [number](const std::string& why) { throw ScriptError(number, why); };

    ScriptEvent e;
    e.line = number;
    std::string_view frame = word(rest);
    if (!toInt(frame, e.frame) || e.frame < 1 || e.frame > kMaxFrame)
        fail("a frame number (1 to " + std::to_string(kMaxFrame) + ") must come first, not '" + std::string(frame) + "'");
    std::string verb(word(rest));
    auto point = [&] {
        std::string_view xs = word(rest), ys = word(rest);
        if (!toDouble(xs, e.point.x) || !toDouble(ys, e.point.y) || !rest.empty())
            fail("'" + verb + "' takes two numbers X Y");
    };
    auto noArgs = [&] {
        if (!rest.empty()) fail("'" + verb + "' takes nothing after it");
    };
    auto file = [&] {
        if (rest.empty()) fail("'" + verb + "' needs a file name");
        e.text = std::string(rest);
    };

    if (verb == "press") { e.kind = K::Press; point(); }
    else if (verb == "move") { e.kind = K::Move; point(); }
    else if (verb == "release") { e.kind = K::Release; point(); }
    else if (verb == "tap") {
        // The number of words picks the form: one is an object path, which therefore cannot hold
        // blanks, and two are coordinates.
        std::string_view a = word(rest), b = word(rest);
        if (a.empty() || !rest.empty()) fail("'tap' takes X Y or an object path");
        if (b.empty()) {
            e.kind = K::TapPath;
            e.text = std::string(a);
        } else {
            if (!toDouble(a, e.point.x) || !toDouble(b, e.point.y)) fail("'tap' takes two numbers X Y");
            e.kind = K::Press;
            // One line becomes two events here: "5 tap 10 20" stores the press at 5, then the same
            // event, changed to a release at 6, goes in by the push at the end.
            events_.push_back(e);
            e.kind = K::Release;
            ++e.frame;
        }
    }
    else if (verb == "deactivate") { e.kind = K::Deactivate; noArgs(); }
    else if (verb == "activate") { e.kind = K::Activate; noArgs(); }
    else if (verb == "quit") { e.kind = K::Quit; noArgs(); }
    else if (verb == "sleep") {
        e.kind = K::Sleep;
        std::string_view s = word(rest);
        if (!toDouble(s, e.seconds) || e.seconds < 0 || !rest.empty()) fail("'sleep' takes a number of seconds (0 or more)");
    }
    else if (verb == "screenshot") { e.kind = K::Screenshot; file(); }
    else if (verb == "dump-state") { e.kind = K::DumpState; file(); }
    else if (verb == "dump-tree") { e.kind = K::DumpTree; file(); }
    else if (verb.empty()) fail("an event must follow the frame number");
    else fail("unknown event '" + verb + "'");
    events_.push_back(e);
}

// Looking at the last event alone would not do: with "5 tap menu/ok" and then "5 activate" the
// last event is on 5, but the path tap's release makes the answer 6.
int InputScript::lastFrame() const {
    int last = 0;
    for (const ScriptEvent& e : events_) last = std::max(last, e.kind == ScriptEvent::Kind::TapPath ? e.frame + 1 : e.frame);
    return last;
}

}  // namespace tavro
