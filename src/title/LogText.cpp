/*
 * Collects page texts and speaker names in two parallel arrays and turns them into one marked-up
 * string. Entries at the same index belong together, so whatever adds to one array adds to the
 * other, and markUp relies on their equal length. Headings are stored as ordinary entries without
 * a speaker and so take the narration colour.
 */
#include "title/LogText.h"

#include <array>
#include <utility>

namespace tavro {

namespace {

// The keys are section numbers matched exactly: 100 has a heading and 101 has none. A new row
// needs the array size raised with it.
const std::array<std::pair<int, const char*>, 15> HEADINGS = {{
    {0, "プロローグ"},
    {1, "１日目"},
    {100, "２日目"},
    {200, "３日目"},
    {300, "４日目"},
    {400, "５日目"},
    {500, "６日目"},
    {600, "エピローグ：最後の問い詰め"},
    {700, "エピローグ：ギャルEND"},
    {800, "エピローグ：依存（ぼくはATM）END"},
    {900, "エピローグ：再犯END"},
    {1000, "エピローグ：誤解"},
    {1100, "エピローグ：カノジョEND"},
    {1200, "エピローグ：俺はしてるけどねEND"},
    {1300, "エピローグ分岐点"},
}};

std::string withoutLineBreaks(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        if (c != '\n' && c != '\r') out += c;
    return out;
}

std::string coloured(const std::string& s, const char* colour) {
    return std::string("<font color=\"") + colour + "\">" + s + "</font>";
}

void replaceAll(std::string& s, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text. The colour tags wrap the very text being looked
    // for, so starting again at the same place would never end. An empty search text would not end
    // either.
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

}  // namespace

std::string LogText::heading(int sectionNo) {
    for (const auto& [no, text] : HEADINGS)
        if (no == sectionNo) return text;
    return "";
}

void LogText::clear() {
    logTextArray.clear();
    logCharaNameArray.clear();
}

void LogText::addHeading(int sectionNo) {
    const std::string h = heading(sectionNo);
    if (h.empty()) return;
    // This blank entry keeps the arrays level but leaves no gap in the output, since markUp skips
    // empty texts.
    logTextArray.emplace_back();
    logCharaNameArray.emplace_back();
    logTextArray.push_back("＜" + h + "＞");
    logCharaNameArray.emplace_back();
}

void LogText::addPages(const std::vector<std::string>& texts, const std::vector<std::string>& names) {
    for (size_t i = 0; i < texts.size(); ++i) {
        logTextArray.push_back(texts[i]);
        logCharaNameArray.push_back(i < names.size() ? names[i] : std::string());
    }
}

std::string LogText::markUp() const {
    std::string out;
    for (size_t i = 0; i < logTextArray.size(); ++i) {
        if (logTextArray[i].empty()) continue;
        out += entryMarkUp(logTextArray[i], logCharaNameArray[i]);
        out += "\n\n";
    }
    return out;
}

// Story texts keep their own mark-up (a <font size> in a line is meant), so nothing is escaped.
std::string LogText::entryMarkUp(const std::string& text, const std::string& name) {
    // Breaks inside a page are dropped, so the field wraps the line by its own width.
    const std::string body = withoutLineBreaks(text);
    if (name.empty()) return coloured(body, FONT_COLOR_JI);
    // For a speaker "[ギャル]" the result is the coloured tag, a new line and the body in 「」. Other
    // parts of a name, and the spoken body, get no colour tag here.
    std::string tag = name;
    replaceAll(tag, "[カノジョ]", coloured("[カノジョ]", FONT_COLOR_KANO));
    replaceAll(tag, "[ギャル]", coloured("[ギャル]", FONT_COLOR_GAL));
    return tag + "\n「" + body + "」";
}

}  // namespace tavro
