#pragma once
// Parses the HTML subset a text field shows (see TextField.h) into styled runs and the text
// without tags. Text typed in one unit at a time may end inside a tag; that
// unfinished tail shows as nothing until it is complete.
#include <string>
#include <string_view>
#include <vector>

#include "text/StyledRun.h"

namespace tavro {

class HtmlText {
public:
    // base: the look of text outside any <font>. With spanStyles off, <font> attributes are
    // ignored (the field's format was set over the whole text).
    static HtmlText parse(std::string_view html, const TextStyle& base, bool spanStyles = true);
    // Plain text as one run; "\r\n" and "\r" become line breaks.
    static std::vector<StyledRun> plainRuns(std::string_view text, const TextStyle& style);
    // Escapes text so it reads back as itself when parsed.
    static std::string escape(std::string_view text);

    const std::vector<StyledRun>& runs() const { return runs_; }
    std::vector<StyledRun> releaseRuns() { return std::move(runs_); }
    const std::string& text() const { return text_; }  // tags removed, entities decoded

private:
    void append(char32_t cp, const TextStyle& style);

    std::vector<StyledRun> runs_;
    std::string text_;
};

}  // namespace tavro
