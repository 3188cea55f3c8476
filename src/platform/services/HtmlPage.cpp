/*
 * Turns page bytes into a litehtml document once, in the constructor, then answers layout, link
 * and paint calls from it. A rough scan of the tags runs first and leaves the document null for a
 * page nested too deep, so the methods that use the document check for that. The container is
 * asked for the base address and picture sources once the document is built, and references in the
 * page resolve against that base. Layout has to come before height, hit testing and painting;
 * laidOut_ records whether it is current, and a painter is lent to the container only while
 * drawing.
 */
#include "services/HtmlPage.h"

#include <litehtml/litehtml.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string_view>

#include "services/PageContainer.h"
#include "services/PagePainter.h"
#include "services/Url.h"

namespace tavro {

namespace {

// The browser defaults pages are written against: which elements are blocks, list and table
// parts, the usual margins, heading sizes and link colours.
constexpr const char* kDefaultStyle = R"(
html, address, blockquote, body, dd, div, dl, dt, fieldset, form, frame, frameset, h1, h2, h3, h4, h5, h6,
noframes, ol, p, ul, center, dir, hr, menu, pre, header, footer, section, article, nav, aside, main,
figure, figcaption, hgroup, details, summary, legend { display: block; }
head, script, style, title, meta, link, base, template, noscript, iframe, object, embed, [hidden] { display: none; }
html { color: black; }
body { margin: 8px; line-height: normal; }
p, blockquote, dl, figure, pre { margin: 1em 0; }
blockquote, figure { margin-left: 40px; margin-right: 40px; }
h1 { font-size: 2em; margin: 0.67em 0; font-weight: bold; }
h2 { font-size: 1.5em; margin: 0.83em 0; font-weight: bold; }
h3 { font-size: 1.17em; margin: 1em 0; font-weight: bold; }
h4 { margin: 1.33em 0; font-weight: bold; }
h5 { font-size: 0.83em; margin: 1.67em 0; font-weight: bold; }
h6 { font-size: 0.67em; margin: 2.33em 0; font-weight: bold; }
ul, ol, menu, dir { margin: 1em 0; padding-left: 40px; }
ul, menu, dir { list-style-type: disc; }
ol { list-style-type: decimal; }
ul ul, ol ul { list-style-type: circle; }
ol ol, ol ul, ul ol, ul ul { margin-top: 0; margin-bottom: 0; }
li { display: list-item; }
dd { margin-left: 40px; }
b, strong, th { font-weight: bold; }
i, em, cite, var, dfn, address { font-style: italic; }
u, ins { text-decoration: underline; }
s, strike, del { text-decoration: line-through; }
small { font-size: 0.83em; }
big { font-size: 1.17em; }
sub { vertical-align: sub; font-size: 0.83em; }
sup { vertical-align: super; font-size: 0.83em; }
pre, code, kbd, samp, tt { font-family: monospace; }
pre { white-space: pre; }
center { text-align: center; }
hr { border: 1px inset; margin: 0.5em auto; color: gray; height: 0; }
a:link, a { color: #0000EE; text-decoration: underline; cursor: pointer; }
img { display: inline-block; }
br { display: block; }
table { display: table; border-collapse: separate; border-spacing: 2px; }
thead { display: table-header-group; vertical-align: middle; }
tbody { display: table-row-group; vertical-align: middle; }
tfoot { display: table-footer-group; vertical-align: middle; }
tr { display: table-row; vertical-align: inherit; }
td, th { display: table-cell; vertical-align: inherit; padding: 1px; }
th { text-align: center; }
caption { display: table-caption; text-align: center; }
col { display: table-column; }
colgroup { display: table-column-group; }
input, button, select, textarea { display: inline-block; }
)";

// Browsers stop nesting elements at about this depth; the reader and the layout recurse once a
// level, so a page past it would only run them out of stack.
constexpr int kMaxDepth = 512;

// Works byte by byte, so the result keeps the length and positions of the input. The unsigned char
// parameter matters: std::tolower is undefined for the negative values that UTF-8 bytes take where
// char is signed.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

bool nameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == ':'; }

// An upper estimate of how deep the page's elements nest, from its tags alone: elements that
// never hold others or that close their like on their own (p, li, td...) do not count.
int nestingEstimate(const std::string& page) {
    static const char* const kFlat[] = {"area", "base", "br",  "col", "embed", "hr", "img", "input", "link",
                                        "meta", "param", "source", "track", "wbr", "p", "li", "td", "th",
                                        "tr", "option", "dt", "dd"};
    const std::string html = lower(page);
    // For <div><p><b></b></div> depth goes 1, 1, 2, 1, 0 and the result is 2: the p is passed
    // over, the b counts.
    int depth = 0, deepest = 0;
    size_t gt = 0;  // the first '>' at or after the current tag's name (kept, so the scan stays linear)
    for (size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at + 1)) {
        if (html.compare(at, 4, "<!--") == 0) {
            at = html.find("-->", at + 4);
            if (at == std::string::npos) break;
            continue;
        }
        const bool closing = at + 1 < html.size() && html[at + 1] == '/';
        const size_t p = at + (closing ? 2 : 1);
        size_t end = p;
        while (end < html.size() && nameChar(html[end])) ++end;
        // No name after the '<' means text such as "a < b" or a declaration such as a doctype, so
        // nothing is counted.
        if (end == p) continue;
        const std::string_view name(html.data() + p, end - p);
        if (!closing && (name == "script" || name == "style" || name == "textarea" || name == "title")) {
            // This leaves the position on the end tag and the loop resumes one past it, so neither
            // the start nor the end tag changes depth. Markup quoted inside a script is not
            // counted either.
            at = html.find("</" + std::string(name), end);  // raw text up to its end tag
            if (at == std::string::npos) break;
            continue;
        }
        if (std::find(std::begin(kFlat), std::end(kFlat), name) != std::end(kFlat)) continue;
        // Searched again only once the scan has passed the last '>' found. When none is left, npos
        // stays, since no later tag could find one.
        if (gt != std::string::npos && gt < end) gt = html.find('>', end);
        // Stray end tags stop at zero; going negative would hide the depth of the elements that
        // follow them.
        if (closing) depth = std::max(0, depth - 1);
        else if (gt == std::string::npos || html[gt - 1] != '/') deepest = std::max(deepest, ++depth);
    }
    return deepest;
}

litehtml::context& engine() {
    // A function-local static is initialised on first use only, so the default style is parsed
    // once and the context is shared by the pages.
    static litehtml::context* ctx = [] {
        auto* c = new litehtml::context;  // lives as long as the process: documents may outlive statics
        c->load_master_stylesheet(kDefaultStyle);
        return c;
    }();
    return *ctx;
}

bool space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

std::string trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && space(s[b])) ++b;
    while (e > b && space(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// "5", "0; url=/next", "3,URL='x'": the delay and the address as written ("" for none).
std::optional<std::pair<int, std::string>> parseRefresh(const std::string& content) {
    size_t at = 0;
    while (at < content.size() && space(content[at])) ++at;
    // Content that does not start with a digit, empty or ".5" for instance, is no refresh at all,
    // which differs from a refresh with an empty address.
    if (at >= content.size() || !std::isdigit(static_cast<unsigned char>(content[at]))) return std::nullopt;
    int64_t seconds = 0;
    while (at < content.size() && std::isdigit(static_cast<unsigned char>(content[at]))) {
        // Clamping at each digit, not at the end, keeps a long run of digits from overflowing: the
        // product never exceeds 864009. A fraction is skipped afterwards, so "2.5" gives 2.
        seconds = std::min<int64_t>(seconds * 10 + (content[at] - '0'), 86400);
        ++at;
    }
    while (at < content.size() && (std::isdigit(static_cast<unsigned char>(content[at])) || content[at] == '.')) ++at;
    while (at < content.size() && space(content[at])) ++at;
    // The separator is optional: "5 /next" gives the address "/next" just as "5;/next" does.
    if (at < content.size() && (content[at] == ';' || content[at] == ',')) ++at;
    while (at < content.size() && space(content[at])) ++at;
    std::string rest = content.substr(at);
    if (lower(rest.substr(0, 3)) == "url") {
        size_t p = 3;
        while (p < rest.size() && space(rest[p])) ++p;
        // Without the '=' the text stays whole, so an address that merely begins with those
        // letters, such as "urls.html", is kept.
        if (p < rest.size() && rest[p] == '=') rest = rest.substr(p + 1);
    }
    rest = trim(rest);
    if (!rest.empty() && (rest[0] == '\'' || rest[0] == '"')) {
        // For 'x' the closing quote is at 2, so one character is taken from position 1. Text after
        // the closing quote is dropped; with no closing quote the rest is the address.
        const size_t end = rest.find(rest[0], 1);
        rest = rest.substr(1, end == std::string::npos ? std::string::npos : end - 1);
    }
    return std::make_pair(int(seconds), trim(rest));
}

}  // namespace

// Holds the litehtml pointer behind a forward declaration, so users of the header do not need
// litehtml's own headers.
struct HtmlPage::Document {
    litehtml::document::ptr doc;
};

HtmlPage::HtmlPage(const std::string& html, const std::string& url, FontBook& fonts)
    : url_(url), base_(url), container_(std::make_unique<PageContainer>(fonts)), doc_(std::make_unique<Document>()),
      fonts_(fonts) {
    if (nestingEstimate(html) > kMaxDepth) return;  // an empty page, untitled: it fails as an ad
    doc_->doc = litehtml::document::createFromUTF8(html.c_str(), container_.get(), &engine());
    // Has to come before the picture loop and readHead(), as both resolve through base_. The base
    // itself may be relative, so it resolves against the page's address.
    if (!container_->baseHref().empty()) base_ = Url::resolve(url_, container_->baseHref());
    for (const std::string& src : container_->imageSources()) {
        const std::string abs = absolute(src);
        // Duplicates are compared after resolving, so "a.png" and "./a.png" that come to one
        // address are listed once. Other schemes are left out.
        if (Url::isWeb(abs) && std::find(images_.begin(), images_.end(), abs) == images_.end()) images_.push_back(abs);
    }
    readHead();
}

HtmlPage::~HtmlPage() {
    doc_->doc.reset();  // the document calls into its container while it goes
}

const std::string& HtmlPage::title() const { return container_->title(); }

std::string HtmlPage::absolute(const std::string& ref) const { return Url::resolve(base_, trim(ref)); }

void HtmlPage::readHead() {
    if (!doc_->doc || !doc_->doc->root()) return;
    for (const auto& meta : doc_->doc->root()->select_all(std::string("meta"))) {
        const char* equiv = meta->get_attr("http-equiv");
        const char* content = meta->get_attr("content");
        if (!equiv || !content || lower(trim(equiv)) != "refresh") continue;
        auto parsed = parseRefresh(content);
        // A refresh tag that cannot be parsed does not end the search; a later one may still
        // count.
        if (!parsed) continue;
        Refresh r;
        r.seconds = parsed->first;
        // With no address the page reloads itself, which is url_ and not base_: a <base href> may
        // point elsewhere.
        r.url = parsed->second.empty() ? url_ : absolute(parsed->second);
        refresh_ = r;
        return;  // the first one counts
    }
}

// Needs the document but no layout. Repeated targets are kept, one entry for each link.
std::vector<std::string> HtmlPage::links() const {
    std::vector<std::string> out;
    if (!doc_->doc || !doc_->doc->root()) return out;
    for (const auto& a : doc_->doc->root()->select_all(std::string("a[href]")))
        if (const char* href = a->get_attr("href")) out.push_back(absolute(href));
    return out;
}

void HtmlPage::setImages(ImageLookup lookup) {
    if (!lookup) {
        container_->setImageLookup(nullptr);
        return;
    }
    // The container passes the source as the page wrote it, while the caller's lookup works on the
    // absolute addresses imageUrls() gives. The closure holds this, so the page must stay where it
    // is while the lookup is set.
    container_->setImageLookup([this, lookup = std::move(lookup)](const std::string& src) {
        return lookup(absolute(src));
    });
    laidOut_ = false;
}

void HtmlPage::layout(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (laidOut_ && width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    // Set before rendering, because litehtml asks its container for the viewport while it lays
    // out.
    container_->setViewport(width, height);
    if (doc_->doc) doc_->doc->render(width);
    laidOut_ = true;
}

int HtmlPage::contentHeight() const { return doc_->doc && laidOut_ ? doc_->doc->height() : 0; }

// Finds the innermost element at the point and climbs its parents, so a hit on bold text or a
// picture inside a link still finds the link. The same x and y serve as document and viewport
// coordinates, since the page is laid out and drawn from 0, 0 without scrolling.
std::string HtmlPage::linkAt(int x, int y) const {
    if (!doc_->doc || !doc_->doc->root() || !laidOut_) return "";
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return "";
    for (auto el = doc_->doc->root()->get_element_by_point(x, y, x, y); el; el = el->parent()) {
        const char* tag = el->get_tagName();
        if (!tag || lower(tag) != "a") continue;
        const char* href = el->get_attr("href");
        // An anchor without href is only a named place, so the climb goes on past it.
        if (href) return absolute(href);
    }
    return "";
}

void HtmlPage::paint(Image& into) const {
    PagePainter painter(into, fonts_);
    // Clearing comes before the checks, so a page with no document or no layout still paints as
    // plain white.
    painter.clear(Color::rgb(0xFFFFFF));
    if (!doc_->doc || !laidOut_) return;
    container_->setPainter(&painter);
    const litehtml::position clip(0, 0, into.width(), into.height());
    doc_->doc->draw(reinterpret_cast<litehtml::uint_ptr>(&painter), 0, 0, &clip);
    // The painter is a local of this call, so the container must not keep its address afterwards.
    container_->setPainter(nullptr);
}

}  // namespace tavro
