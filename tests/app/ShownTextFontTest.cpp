// Every character the game can put on the screen is one its font draws: the texts of the story,
// messages, items, endings and interface live as string literals in the code, those of the screens
// in the asset library. A character the font lacks would show as a box.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "text/FontBook.h"

namespace tavro::test {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The string literals of a C++ source, comments and character literals skipped. An escape keeps
// the character after its backslash (ASCII either way, which the font has).
std::vector<std::string> literalsOf(const std::string& src) {
    std::vector<std::string> out;
    const size_t n = src.size();
    size_t i = 0;
    while (i < n) {
        const char c = src[i];
        if (c == '/' && i + 1 < n && src[i + 1] == '/') {
            i = src.find('\n', i);
            if (i == std::string::npos) break;
        } else if (c == '/' && i + 1 < n && src[i + 1] == '*') {
            i = src.find("*/", i + 2);
            if (i == std::string::npos) break;
            i += 2;
        } else if (c == 'R' && i + 1 < n && src[i + 1] == '"' && (i == 0 || !std::isalnum(static_cast<unsigned char>(src[i - 1])) || src[i - 1] == '8')) {
            const size_t open = src.find('(', i + 2);
            const std::string close = ")" + src.substr(i + 2, open - i - 2) + "\"";
            const size_t end = src.find(close, open);
            out.push_back(src.substr(open + 1, end - open - 1));
            i = end + close.size();
        } else if (c == '"' || (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(src[i - 1]))))) {
            // (a quote after a hex digit is a digit separator, 1'000)
            std::string s;
            size_t j = i + 1;
            for (; j < n && src[j] != c; ++j) {
                if (src[j] == '\\' && j + 1 < n) ++j;
                s += src[j];
            }
            if (c == '"') out.push_back(s);
            i = j + 1;
        } else {
            ++i;
        }
    }
    return out;
}

void stringsOf(const nlohmann::json& j, std::vector<std::string>& out) {
    if (j.is_string()) out.push_back(j.get<std::string>());
    else if (j.is_structured())
        for (const auto& v : j) stringsOf(v, out);
}

// The code points of UTF-8 text; false when it is not valid UTF-8.
bool decode(const std::string& s, std::vector<char32_t>& out) {
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + size_t(len) > s.size()) return false;
        char32_t cp = len == 1 ? b : b & (0x7F >> len);
        for (int k = 1; k < len; ++k) {
            const auto cont = static_cast<unsigned char>(s[i + size_t(k)]);
            if ((cont >> 6) != 2) return false;
            cp = (cp << 6) | (cont & 0x3F);
        }
        out.push_back(cp);
        i += size_t(len);
    }
    return true;
}

std::string utf8(char32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += char(cp);
    } else if (cp < 0x800) {
        s += char(0xC0 | (cp >> 6));
        s += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += char(0xE0 | (cp >> 12));
        s += char(0x80 | ((cp >> 6) & 0x3F));
        s += char(0x80 | (cp & 0x3F));
    } else {
        s += char(0xF0 | (cp >> 18));
        s += char(0x80 | ((cp >> 12) & 0x3F));
        s += char(0x80 | ((cp >> 6) & 0x3F));
        s += char(0x80 | (cp & 0x3F));
    }
    return s;
}

TEST(ShownText, TheLiteralScannerFindsStringsAndSkipsCommentsAndCharacters) {
    const std::string src = "// \"not this\"\nauto a = \"早安\"; char q = '\"'; /* \"nor\" */ int n = 1'000;\n"
                            "auto b = u8\"x\\\"y\"; auto c = R\"(raw \"one\")\";";
    EXPECT_EQ(literalsOf(src), (std::vector<std::string>{"早安", "x\"y", "raw \"one\""}));
}

TEST(ShownText, EveryCharacterInTheCodeAndTheLibraryIsInTheFont) {
    FontBook& font = FontBook::instance();
    const fs::path root = TAVRO_SOURCE_DIR;
    std::map<std::string, std::vector<std::string>> texts;  // file -> its strings
    for (const char* dir : {"src", "app"})
        for (const auto& e : fs::recursive_directory_iterator(root / dir)) {
            const auto ext = e.path().extension();
            if (e.is_regular_file() && (ext == ".cpp" || ext == ".h"))
                texts[fs::relative(e.path(), root).string()] = literalsOf(readAll(e.path()));
        }
    for (const auto& e : fs::directory_iterator(fs::path(TAVRO_ASSET_DIR) / "library")) {
        if (e.path().extension() != ".json") continue;
        std::vector<std::string> strings;
        stringsOf(nlohmann::json::parse(readAll(e.path())), strings);
        texts["assets/library/" + e.path().filename().string()] = std::move(strings);
    }
    ASSERT_GT(texts.size(), 100u);

    size_t checked = 0;
    for (const auto& [file, strings] : texts) {
        std::set<char32_t> missing;
        for (const std::string& s : strings) {
            std::vector<char32_t> cps;
            EXPECT_TRUE(decode(s, cps)) << file << ": not UTF-8: " << s;
            for (char32_t cp : cps) {
                if (cp < 0x20) continue;  // line breaks and tabs are layout, not glyphs
                ++checked;
                if (!font.hasGlyph(cp)) missing.insert(cp);
            }
        }
        std::string shown;
        for (char32_t cp : missing) shown += " " + utf8(cp);
        EXPECT_TRUE(missing.empty()) << file << " uses characters the font lacks:" << shown;
    }
    EXPECT_GT(checked, 10000u);  // the story's texts were read
}

}  // namespace
}  // namespace tavro::test
