#include "services/HtmlPage.h"

#include <algorithm>
#include <cctype>

namespace tavro {

namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

std::string decodeEntities(const std::string& s) {
    static const std::pair<const char*, const char*> named[] = {
        {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&apos;", "'"}, {"&nbsp;", " "}};
    std::string out;
    for (size_t i = 0; i < s.size();) {
        bool hit = false;
        if (s[i] == '&')
            for (auto& [from, to] : named)
                if (s.compare(i, std::char_traits<char>::length(from), from) == 0) {
                    out += to;
                    i += std::char_traits<char>::length(from);
                    hit = true;
                    break;
                }
        if (!hit) out += s[i++];
    }
    return out;
}

std::string collapse(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (isSpace(c)) {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// The value of attribute `name` inside the tag text `tag` (lower-cased copy in `ltag`).
std::string attribute(const std::string& tag, const std::string& ltag, const std::string& name) {
    for (size_t at = ltag.find(name); at != std::string::npos; at = ltag.find(name, at + 1)) {
        if (at == 0 || !isSpace(ltag[at - 1])) continue;
        size_t p = at + name.size();
        while (p < tag.size() && isSpace(tag[p])) ++p;
        if (p >= tag.size() || tag[p] != '=') continue;
        ++p;
        while (p < tag.size() && isSpace(tag[p])) ++p;
        if (p >= tag.size()) return "";
        if (tag[p] == '"' || tag[p] == '\'') {
            size_t end = tag.find(tag[p], p + 1);
            return tag.substr(p + 1, end == std::string::npos ? std::string::npos : end - p - 1);
        }
        size_t end = p;
        while (end < tag.size() && !isSpace(tag[end]) && tag[end] != '>') ++end;
        return tag.substr(p, end - p);
    }
    return "";
}

}  // namespace

std::string HtmlPage::title(const std::string& html) {
    std::string l = lower(html);
    size_t open = l.find("<title");
    if (open == std::string::npos) return "";
    size_t start = l.find('>', open);
    if (start == std::string::npos) return "";
    size_t end = l.find("</title", start);
    return collapse(decodeEntities(html.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1)));
}

std::string HtmlPage::firstLink(const std::string& html) {
    std::string l = lower(html);
    for (size_t at = l.find("<a"); at != std::string::npos; at = l.find("<a", at + 2)) {
        if (at + 2 >= l.size() || !isSpace(l[at + 2])) continue;  // <abbr>, <area> and the like
        size_t end = l.find('>', at);
        if (end == std::string::npos) return "";
        std::string href = attribute(html.substr(at, end - at), l.substr(at, end - at), "href");
        href = decodeEntities(href);
        size_t b = href.find_first_not_of(" \t\r\n");
        if (b != std::string::npos) return href.substr(b, href.find_last_not_of(" \t\r\n") - b + 1);
    }
    return "";
}

}  // namespace tavro
