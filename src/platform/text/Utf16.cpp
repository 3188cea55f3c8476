/*
 * Decodes UTF-8 one character at a time and measures or cuts text by the UTF-16 units those
 * characters would take. The reading functions all step through decodeNext, so they agree on where
 * each character starts, and as it moves at least one byte per call their loops end. appendUtf8
 * goes the other way, from code point to bytes.
 */
#include "text/Utf16.h"

namespace tavro::utf {

namespace {

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Sequence length announced by a lead byte, 0 when it cannot lead.
int sequenceLength(unsigned char c) {
    // Left out are continuation bytes, C0 and C1, which could only begin overlong forms, and F5
    // upwards, which would pass U+10FFFF.
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) return 2;
    if (c >= 0xE0 && c <= 0xEF) return 3;
    if (c >= 0xF0 && c <= 0xF4) return 4;
    return 0;
}

bool validCodePoint(char32_t cp, int length) {
    // Smallest code point that needs each length, indexed by length. E0 80 80 decodes to 0, below
    // 0x800, and is refused.
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[length] || cp > 0x10FFFF) return false;  // overlong or out of range
    return cp < 0xD800 || cp > 0xDFFF;                      // no encoded surrogates
}

size_t unitsOf(char32_t cp) { return cp > 0xFFFF ? 2 : 1; }

}  // namespace

// pos must be below s.size().
char32_t decodeNext(std::string_view s, size_t& pos) {
    const auto lead = static_cast<unsigned char>(s[pos]);
    const int length = sequenceLength(lead);
    if (length == 0) {
        ++pos;
        return kReplacement;
    }
    if (length == 1) {
        ++pos;
        return lead;
    }
    // Keeps the lead byte's payload bits: for length 3 the mask is 0x0F, so E2 82 AC starts at 2,
    // becomes 0x82, then 0x20AC.
    char32_t cp = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (pos + i >= s.size() || !isContinuation(static_cast<unsigned char>(s[pos + i]))) {
            pos += i;  // resume at the byte that broke the sequence
            return kReplacement;
        }
        cp = (cp << 6) | (static_cast<unsigned char>(s[pos + i]) & 0x3F);
    }
    // A complete but invalid sequence is skipped whole and gives one replacement.
    pos += length;
    return validCodePoint(cp, length) ? cp : kReplacement;
}

std::u32string decode(std::string_view s) {
    std::u32string out;
    // Each code point takes at least one byte, so this is enough room.
    out.reserve(s.size());
    for (size_t pos = 0; pos < s.size();) out.push_back(decodeNext(s, pos));
    return out;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

size_t utf16Length(std::string_view s) {
    size_t units = 0;
    for (size_t pos = 0; pos < s.size();) units += unitsOf(decodeNext(s, pos));
    return units;
}

std::string utf16Substr(std::string_view s, size_t start, size_t count) {
    // Guards the sum against wrapping: with the default count and any start above 0, start + count
    // would overflow.
    const size_t end = count > std::string_view::npos - start ? std::string_view::npos : start + count;
    std::string out;
    size_t unit = 0;
    for (size_t pos = 0; pos < s.size() && unit < end;) {
        const size_t from = pos;
        const char32_t cp = decodeNext(s, pos);
        const size_t next = unit + unitsOf(cp);
        // Original bytes are copied, so malformed ones stay as they were. With a one-unit letter,
        // a pair at units 1 and 2, then "b", start 2 and count 2 give just "b".
        if (unit >= start && next <= end) out.append(s.substr(from, pos - from));
        unit = next;
    }
    return out;
}

}  // namespace tavro::utf
