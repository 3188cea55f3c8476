#pragma once
// The backlog's text: the page texts and speaker names gathered from the played sections, the
// chapter headings between them, and the mark-up the backlog's text field shows.
#include <string>
#include <vector>

namespace tavro {

class LogText {
public:
    static constexpr const char* FONT_COLOR_KANO = "#00CC99";
    static constexpr const char* FONT_COLOR_GAL = "#CC33CC";
    static constexpr const char* FONT_COLOR_JI = "#FFFFFF";

    // The heading of the chapter or route that begins at this section, "" for any other.
    static std::string heading(int sectionNo);

    void clear();
    // A blank entry and the heading ("＜" heading "＞") when the section begins a chapter.
    void addHeading(int sectionNo);
    // One entry per page; names shorter than texts count as "" (no speaker).
    void addPages(const std::vector<std::string>& texts, const std::vector<std::string>& names);

    // The whole log as the text field's mark-up; entries with an empty text add nothing.
    std::string markUp() const;

    std::vector<std::string> logTextArray;
    std::vector<std::string> logCharaNameArray;

private:
    static std::string entryMarkUp(const std::string& text, const std::string& name);
};

}  // namespace tavro
