/*
 * Turns a speaker and a line of script into pages that are typed out tick by tick. _open swaps the
 * speaker tokens for placeholders, breaks the text into display lines, cuts those into pages and
 * starts the first one through toNext. From then on play_loop types one unit at a time, while
 * toNext either completes the page being typed or moves to the next, closing the board after the
 * last. They share charPlayFlg, 1 while a page is typing, and textDispCnt, the index of the
 * current page.
 */
#include "engine/SerifBoard.h"

#include <array>

#include "engine/GameScene.h"
#include "shell/Main.h"
#include "text/TextField.h"
#include "text/Utf16.h"

namespace tavro {

namespace {

// The placeholder has to be a single UTF-16 unit, because changeTextKigou repeats it once per unit
// of the token: [カノジョ] becomes six ＠, [俺] three ¶.
struct SpeakerToken {
    std::string_view token;
    std::string_view color;
    std::string_view placeholder;  // one character, repeated as often as the token is long
};

// Each placeholder run is exactly as long as its token, so breaking and typing count a token
// like its own characters.
constexpr std::array<SpeakerToken, 3> kTokens = {{
    {"[カノジョ]", "#00CC99", "＠"},
    {"[ギャル]", "#CC33CC", "＃"},
    {"[俺]", "#FFFFFF", "¶"},
}};

std::string fontElement(std::string_view color, std::string_view text) {
    std::string out = "<font color=\"";
    out += color;
    out += "\">";
    out += text;
    out += "</font>";
    return out;
}

// The search resumes behind each match in the source, so inserted text is not searched again;
// changeTextNameFont relies on this, since its replacement contains the token itself. from must
// not be empty, or the search would not advance.
std::string replaceAll(std::string_view str, std::string_view from, std::string_view to) {
    std::string out;
    size_t pos = 0;
    for (size_t hit; (hit = str.find(from, pos)) != std::string_view::npos; pos = hit + from.size()) {
        out.append(str.substr(pos, hit - pos));
        out.append(to);
    }
    out.append(str.substr(pos));
    return out;
}

std::string repeat(std::string_view s, size_t n) {
    std::string out;
    for (size_t i = 0; i < n; ++i) out += s;
    return out;
}

// The text as UTF-16 units: one element per unit, holding the character's UTF-8 on its last
// unit, so the first half of a surrogate pair is "". Joining any prefix gives whole characters.
std::vector<std::string> toUnits(std::string_view text) {
    std::vector<std::string> units;
    units.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        std::string ch;
        utf::appendUtf8(ch, utf::decodeNext(text, pos));
        if (utf::utf16Length(ch) == 2) units.emplace_back();
        units.push_back(std::move(ch));
    }
    return units;
}

std::string join(const std::vector<std::string>& units, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < to && i < units.size(); ++i) out += units[i];
    return out;
}

bool isFirstHalf(const std::vector<std::string>& units, size_t i) { return i < units.size() && units[i].empty(); }

}  // namespace

// Children that the clip lacks stay null and are skipped wherever they are used. The stop on
// FRAME_NAME keeps the timeline from running on into FRAME_NARRATION; _open picks the frame.
SerifBoard::SerifBoard(ClipInit init) : Clip(std::move(init)) {
    serif_text = child<TextField>("serif_text");
    charaName_text = child<TextField>("charaName_text");
    next_mark = child("next_mark");
    addFrameScript(FRAME_NAME, [this] { stop(); });
    setVisible(false);
    if (serif_text) serif_text->setHtmlText("");
    if (charaName_text) charaName_text->setHtmlText("");
}

void SerifBoard::_init(Main& main, GameScene& scene) {
    this->main = &main;
    this->scene = &scene;
}

void SerifBoard::_remove() { _close(); }

void SerifBoard::_open(const std::string& name, const std::string& text) {
    stat = 1;
    setVisible(true);
    charaName = name;
    serifText = changeTextKigou(text);
    serifDispArray = makePages(breakLines(serifText));
    charDispCnt = -1;
    charPlayFlg = 0;
    // Starts at -1 because getNextSerif counts up before it reads, so the toNext below fetches
    // page 0. An empty text yields one empty page, which toNext takes for the end, closing the
    // board at once.
    textDispCnt = -1;
    if (charaName.empty()) {
        gotoAndStop(FRAME_NARRATION);
        if (charaName_text) charaName_text->setHtmlText("");
    } else {
        gotoAndStop(FRAME_NAME);
        if (charaName_text) charaName_text->setHtmlText(changeTextNameFont(charaName));
    }
    if (serif_text) serif_text->setHtmlText("");
    setNextMark(false);
    toNext();
}

// With the pages and charPlayFlg cleared, a later toNext finds nothing to show and returns false;
// stat 0 stops play_loop.
void SerifBoard::_close() {
    stat = 0;
    setVisible(false);
    charaName.clear();
    serifText.clear();
    serifTextDisp.clear();
    if (serif_text) serif_text->setHtmlText("");
    if (charaName_text) charaName_text->setHtmlText("");
    serifDispArray.clear();
    charDispArray.clear();
    charDispCnt = -1;
    charPlayFlg = 0;
}

// A call during typing shows the rest of the page and keeps the page index, so it takes another
// call to move on. Returns false when no page is left and the board has closed.
bool SerifBoard::toNext() {
    if (charPlayFlg == 1) {
        dispCharAt(int(charDispArray.size()) - 1);
        // Cleared before endPageTyping, so _isPlaying is already false when the scene is called
        // back.
        charPlayFlg = 0;
        endPageTyping();
        return true;
    }
    setNextMark(false);
    serifTextDisp = getNextSerif();
    if (!serifTextDisp.empty()) {
        charDispArray = toUnits(serifTextDisp);
        charDispCnt = 0;
        charPlayFlg = 1;
        return true;
    }
    _close();
    return false;
}

std::string SerifBoard::changeTextNameFont(std::string_view str) {
    std::string out(str);
    for (const SpeakerToken& t : kTokens) out = replaceAll(out, t.token, fontElement(t.color, t.token));
    return out;
}

std::string SerifBoard::changeTextKigou(std::string_view str) {
    std::string out(str);
    for (const SpeakerToken& t : kTokens) {
        out = replaceAll(out, t.token, repeat(t.placeholder, utf::utf16Length(t.token)));
    }
    return out;
}

// The n-th placeholder of a kind becomes the n-th character of its token, wrapping at the token's
// end: of seven ＠ the first six give [カノジョ] and the seventh starts again with "[". Line feeds are
// copied without touching the counts, so a token broken over two display lines of a page continues
// correctly.
std::string SerifBoard::changeKigouNameFont(std::string_view str) {
    std::array<std::u32string, kTokens.size()> tokens;
    std::array<char32_t, kTokens.size()> marks{};
    for (size_t i = 0; i < kTokens.size(); ++i) {
        tokens[i] = utf::decode(kTokens[i].token);
        marks[i] = utf::decode(kTokens[i].placeholder).front();
    }
    std::array<size_t, kTokens.size()> seen{};
    std::string out;
    for (size_t pos = 0; pos < str.size();) {
        const size_t from = pos;
        const char32_t cp = utf::decodeNext(str, pos);
        size_t i = 0;
        while (i < marks.size() && marks[i] != cp) ++i;
        if (i == marks.size()) {
            out.append(str.substr(from, pos - from));
            continue;
        }
        std::string ch;
        utf::appendUtf8(ch, tokens[i][seen[i]++ % tokens[i].size()]);
        out += fontElement(kTokens[i].color, ch);
    }
    return out;
}

std::string SerifBoard::getNextSerif() {
    ++textDispCnt;
    if (textDispCnt < 0 || size_t(textDispCnt) >= serifDispArray.size()) return "";
    return serifDispArray[size_t(textDispCnt)];
}

// cnt is an index, so cnt + 1 units are joined. The text is rebuilt from the page's start each
// time, because changeKigouNameFont finds its place in a token by counting placeholders from
// there.
void SerifBoard::dispCharAt(int cnt) {
    if (cnt < 0 || size_t(cnt) >= charDispArray.size()) return;
    if (serif_text) serif_text->setHtmlText(changeKigouNameFont(join(charDispArray, 0, size_t(cnt) + 1)));
}

bool SerifBoard::_isActive() const { return stat != 0; }

// A character appears once textSpeedCnt has reached textSpeedCntMax: at SPEED_LATE two ticks are
// waited and the third types, at SPEED_FAST each tick types.
void SerifBoard::play_loop() {
    if (stat == 0) return;
    if (textSpeedCnt < textSpeedCntMax) {
        ++textSpeedCnt;
    } else {
        if (charPlayFlg == 1) {
            dispCharAt(charDispCnt);
            ++charDispCnt;
            if (size_t(charDispCnt) >= charDispArray.size()) {
                charPlayFlg = 0;
                // Typed out by itself: the mark waits only under the line's last page.
                if (size_t(textDispCnt) + 1 >= serifDispArray.size()) endPageTyping();
            }
        }
        textSpeedCnt = 0;
    }
    const int speed = main ? main->state().textSpeed : Main::TEXT_SPEED_MAX;
    // Chosen anew on each tick of an open board, so a changed setting takes effect within the line
    // being typed.
    textSpeedCntMax = speed == 0 ? SPEED_LATE : speed == 1 ? SPEED_NORMAL : SPEED_FAST;
}

std::string SerifBoard::breakLines(std::string_view text) {
    const std::vector<std::string> units = toUnits(text);
    const size_t len = RETURN_LENGTH;
    std::string out;
    size_t start = 0;
    while (start < units.size() || start == 0) {
        size_t end = start;
        while (end < units.size() && units[end] != "\n") ++end;
        if (end < units.size()) ++end;  // the line keeps its line feed
        // The line feed counts towards the length: 21 characters and a feed fill one piece
        // exactly, while 50 units without a feed become pieces of 22, 22 and 6.
        if (end - start >= len) {
            // Pieces of RETURN_LENGTH units joined by line feeds; a pair goes whole to the next piece.
            for (size_t p = start; p < end;) {
                size_t q = std::min(p + len, end);
                if (q < end && isFirstHalf(units, q - 1)) --q;
                if (p != start) out += '\n';
                out += join(units, p, q);
                p = q;
            }
        } else {
            out += join(units, start, end);
        }
        if (end >= units.size()) break;
        start = end;
    }
    return out;
}

// A text of 100 units without feeds arrives as display lines of 22, 22, 22, 22 and 12, giving one
// page of four lines and one of the last 12 units. Each feed stays with the line it ends.
std::vector<std::string> SerifBoard::makePages(std::string_view text) {
    std::vector<std::string> pages;
    size_t pos = 0;
    bool last = false;
    while (!last) {
        std::string page;
        for (int line = 0; line < GYOU_NUM && !last; ++line) {
            const size_t feed = text.find('\n', pos);
            if (feed == std::string_view::npos) {
                page.append(text.substr(pos));
                pos = text.size();
                last = true;
            } else {
                page.append(text.substr(pos, feed + 1 - pos));
                pos = feed + 1;
            }
        }
        pages.push_back(std::move(page));
        // A text ending in a feed on a page's fourth line stops here; otherwise an empty page
        // would follow it.
        if (pos >= text.size()) last = true;
    }
    return pages;
}

void SerifBoard::endPageTyping() {
    if (scene) scene->call_back_endSerifDisp();
    setNextMark(true);
}

void SerifBoard::setNextMark(bool shown) {
    if (next_mark) next_mark->setVisible(shown);
}

}  // namespace tavro
