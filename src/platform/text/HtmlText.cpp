/*
 * Turns a small subset of HTML, or plain text, into runs of code points that share a style. The
 * parser walks the input once with a byte position that the helpers move on, and keeps a stack of
 * styles whose top applies to the next character. Only br and font tags have an effect; other tags
 * vanish while the text around them stays. Malformed entities stay as written, and attribute
 * values that do not parse leave the inherited style as it was.
 */
#include "text/HtmlText.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

#include "text/Utf16.h"

namespace tavro {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
char lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

std::string lowered(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), lower);
    return out;
}

void skipSpaces(std::string_view s, size_t& pos) {
    while (pos < s.size() && isSpace(s[pos])) ++pos;
}

// Stops at '=' and '/' as well as at spaces, so "br/" gives the name "br". The result is empty
// when pos already stands on one of these.
std::string_view readWord(std::string_view s, size_t& pos) {
    const size_t from = pos;
    while (pos < s.size() && !isSpace(s[pos]) && s[pos] != '=' && s[pos] != '/') ++pos;
    return s.substr(from, pos - from);
}

// A value in double quotes, single quotes or bare up to the next space.
std::string_view readValue(std::string_view s, size_t& pos) {
    if (pos < s.size() && (s[pos] == '"' || s[pos] == '\'')) {
        const char quote = s[pos++];
        // Without a closing quote find() gives npos, and the value runs to the end of the
        // attributes; the clamp below keeps pos inside them too.
        const size_t end = std::min(s.find(quote, pos), s.size());
        std::string_view v = s.substr(pos, end - pos);
        pos = std::min(end + 1, s.size());
        return v;
    }
    const size_t from = pos;
    while (pos < s.size() && !isSpace(s[pos])) ++pos;
    return s.substr(from, pos - from);
}

std::optional<Color> parseColor(std::string_view v) {
    // Just the form "#RRGGBB": "#FF8000" gives 0xFF8000, while "#F80" and "FF8000" are refused.
    if (v.size() != 7 || v[0] != '#') return std::nullopt;
    uint32_t rgb = 0;
    auto [end, ec] = std::from_chars(v.data() + 1, v.data() + v.size(), rgb, 16);
    // from_chars stops quietly at the first character that is no hex digit, so "#12G456" parses as
    // 0x12 and is refused because the end was not reached.
    if (ec != std::errc() || end != v.data() + v.size()) return std::nullopt;
    return Color::rgb(rgb);
}

std::optional<double> parseSize(std::string_view v) {
    double size = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), size);
    // The whole value must be a number, so "12px" is refused. Writing the test as !(size > 0)
    // turns away NaN along with zero and negative sizes.
    if (ec != std::errc() || end != v.data() + v.size() || !(size > 0)) return std::nullopt;
    return size;
}

// Applies the attributes of a <font> tag (the part after its name) to style.
void applyFontAttributes(std::string_view attrs, TextStyle& style) {
    size_t pos = 0;
    while (true) {
        skipSpaces(attrs, pos);
        if (pos >= attrs.size()) return;
        const std::string name = lowered(readWord(attrs, pos));
        if (name.empty()) {  // a stray '=' or '/'
            // readWord() does not move past these characters, so without this step the loop would
            // never end.
            ++pos;
            continue;
        }
        skipSpaces(attrs, pos);
        // A name without a value is skipped, and pos already stands at the next word: in "bold
        // size=20" the size is still read.
        if (pos >= attrs.size() || attrs[pos] != '=') continue;
        ++pos;
        skipSpaces(attrs, pos);
        const std::string_view value = readValue(attrs, pos);
        if (name == "color") {
            // A value that does not parse keeps the colour inherited from the enclosing style;
            // when the attribute is repeated, the last one that parses wins.
            if (auto c = parseColor(value)) style.color = *c;
        } else if (name == "size") {
            if (auto s = parseSize(value)) style.size = *s;
        }
    }
}

enum class Entity { Decoded, Literal };

constexpr std::pair<std::string_view, char32_t> kNamedEntities[] = {
    {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''},
};
constexpr size_t kLongestEntity = 10;  // "#x10FFFF" and a little slack

// The body starts with '#'. For "#x41" the digits begin at index 2 and give 65, 'A'; "#65" starts
// at index 1 and gives the same. A bare "#" or "#x" has no digits and is refused.
std::optional<char32_t> numericEntity(std::string_view body) {
    const bool hex = body.size() > 1 && lower(body[1]) == 'x';
    const char* first = body.data() + (hex ? 2 : 1);
    const char* last = body.data() + body.size();
    uint32_t cp = 0;
    auto [end, ec] = std::from_chars(first, last, cp, hex ? 16 : 10);
    if (first == last || ec != std::errc() || end != last) return std::nullopt;
    // Zero, surrogates and values past U+10FFFF are not characters the text may hold, so such an
    // entity stays literal.
    if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    return char32_t(cp);
}

// html[pos] is '&'. On Decoded, pos moves past the ';'.
Entity readEntity(std::string_view html, size_t& pos, char32_t& cp) {
    const size_t semi = html.find(';', pos + 1);
    if (semi == std::string_view::npos) return Entity::Literal;
    const std::string_view body = html.substr(pos + 1, semi - pos - 1);
    // Keeps a lone '&' from pairing with a semicolon far along in the text.
    if (body.size() > kLongestEntity) return Entity::Literal;
    std::optional<char32_t> decoded;
    if (!body.empty() && body[0] == '#') {
        decoded = numericEntity(body);
    } else {
        for (const auto& [name, value] : kNamedEntities)
            if (body == name) decoded = value;
    }
    // pos still stands on the '&' here, and the caller steps over it.
    if (!decoded) return Entity::Literal;
    cp = *decoded;
    pos = semi + 1;
    return Entity::Decoded;
}

struct Tag {
    bool closing = false;
    std::string name;
    // A view into the parsed HTML, good only as long as that text lives.
    std::string_view attributes;
};

Tag readTag(std::string_view inside) {
    Tag tag;
    size_t pos = 0;
    skipSpaces(inside, pos);
    if (pos < inside.size() && inside[pos] == '/') {
        tag.closing = true;
        ++pos;
    }
    tag.name = lowered(readWord(inside, pos));
    tag.attributes = inside.substr(pos);
    return tag;
}

}  // namespace

void HtmlText::append(char32_t cp, const TextStyle& style) {
    // Neighbouring characters of equal style share a run, even across a tag: "a<font>b</font>"
    // ends up as one run. text_ grows in step as the same characters in UTF-8.
    if (runs_.empty() || !(runs_.back().style == style)) runs_.push_back({{}, style});
    runs_.back().text.push_back(cp);
    utf::appendUtf8(text_, cp);
}

HtmlText HtmlText::parse(std::string_view html, const TextStyle& base, bool spanStyles) {
    HtmlText out;
    // The base style lies at the bottom and is never popped, so back() is valid throughout.
    std::vector<TextStyle> stack{base};
    size_t pos = 0;
    while (pos < html.size()) {
        const char c = html[pos];
        if (c == '<') {
            const size_t close = html.find('>', pos + 1);
            // What was read before the '<' is kept; the rest of the input is dropped.
            if (close == std::string_view::npos) break;  // unfinished tag: nothing yet
            const Tag tag = readTag(html.substr(pos + 1, close - pos - 1));
            if (tag.name == "br" && !tag.closing) {
                out.append('\n', stack.back());
            } else if (tag.name == "font" && !tag.closing) {
                TextStyle style = stack.back();
                if (spanStyles) applyFontAttributes(tag.attributes, style);
                // Pushed even when the attributes are ignored or change nothing, so that each
                // closing tag pops the style of its own opening tag.
                stack.push_back(style);
            } else if (tag.name == "font" && stack.size() > 1) {
                stack.pop_back();
            }
            pos = close + 1;
        } else if (c == '&') {
            char32_t cp = '&';
            // For a literal, cp is still '&' and pos moves by one, so "&foo;" comes out unchanged,
            // its other characters read as ordinary text.
            if (readEntity(html, pos, cp) == Entity::Literal) ++pos;
            out.append(cp, stack.back());
        } else if (c == '\r') {
            // "\r\n" counts as one line break and a lone '\r' as one too.
            pos += (pos + 1 < html.size() && html[pos + 1] == '\n') ? 2 : 1;
            out.append('\n', stack.back());
        } else {
            out.append(utf::decodeNext(html, pos), stack.back());
        }
    }
    return out;
}

// No tags or entities are read here; line ends are unified as in parse().
std::vector<StyledRun> HtmlText::plainRuns(std::string_view text, const TextStyle& style) {
    StyledRun run{{}, style};
    run.text.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        if (text[pos] == '\r') {
            pos += (pos + 1 < text.size() && text[pos + 1] == '\n') ? 2 : 1;
            run.text.push_back('\n');
        } else {
            run.text.push_back(utf::decodeNext(text, pos));
        }
    }
    std::vector<StyledRun> runs;
    // Empty text gives no runs at all, not one empty run.
    if (!run.text.empty()) runs.push_back(std::move(run));
    return runs;
}

// The counterpart of parse(): "a<b" becomes "a&lt;b", which parse() reads back as "a<b". Quotes
// stay as they are, since they have no meaning outside a tag.
std::string HtmlText::escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '&': out += "&amp;"; break;
            default: out.push_back(c);
        }
    }
    return out;
}

}  // namespace tavro
