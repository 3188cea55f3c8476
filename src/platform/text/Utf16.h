#pragma once
// UTF-8 text as the game counts it: in UTF-16 code units. Bad UTF-8 decodes as U+FFFD so
// broken data never reads past a string or drops what follows it.
#include <cstddef>
#include <string>
#include <string_view>

namespace tavro::utf {

inline constexpr char32_t kReplacement = 0xFFFD;

// Decodes the code point starting at s[pos] and advances pos past it.
char32_t decodeNext(std::string_view s, size_t& pos);
std::u32string decode(std::string_view s);
void appendUtf8(std::string& out, char32_t cp);

// Length in UTF-16 code units (a code point above U+FFFF counts 2).
size_t utf16Length(std::string_view s);
// The part of s from UTF-16 unit `start`, `count` units long. A cut that falls inside a
// surrogate pair leaves that character out, so a pair is never split.
std::string utf16Substr(std::string_view s, size_t start, size_t count = std::string_view::npos);

}  // namespace tavro::utf
