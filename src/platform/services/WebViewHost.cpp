#include "services/WebViewHost.h"

#include <algorithm>

#include "text/TextField.h"

namespace tavro {

namespace {
constexpr double kInset = 8;
const Color kPage = Color::rgb(0xFFFFFF);
const Color kFrame = Color::rgb(0x7A8A99);
const Color kCaption = Color::rgb(0x223344);
}  // namespace

WebViewHost::WebViewHost(HttpClient& http) : http_(http) {}

WebViewHost::~WebViewHost() = default;

WebView& WebViewHost::create() {
    Entry e{std::make_unique<WebView>(http_), std::make_shared<TextField>()};
    TextFormat f;
    f.size = 18;
    f.color = kCaption;
    e.caption->setFormat(f);
    e.caption->setWordWrap(true);
    views_.push_back(std::move(e));
    ++made_;
    return *views_.back().view;
}

void WebViewHost::destroy(WebView& view) {
    std::erase_if(views_, [&](const Entry& e) {
        if (e.view.get() != &view) return false;
        made_ += view.revision() + 1;
        return true;
    });
}

uint64_t WebViewHost::revision() const {
    uint64_t sum = made_;
    for (const Entry& e : views_) sum += e.view->revision();
    return sum;
}

void WebViewHost::draw(Canvas& canvas) const {
    for (const auto& e : views_)
        if (e.view->shown()) drawOne(canvas, e);
}

void WebViewHost::drawOne(Canvas& canvas, const Entry& e) const {
    const Rect& r = e.view->viewport();
    const Matrix identity;
    canvas.pushClip(r);
    canvas.fillRect(identity, r, kPage, 1);
    canvas.strokeRect(identity, r, 2, kFrame, 1);
    const std::string& words = e.view->title().empty() ? e.view->location() : e.view->title();
    if (r.width > 2 * kInset && r.height > 2 * kInset && !words.empty()) {
        TextField& t = *e.caption;
        if (t.text() != words) t.setText(words);
        t.setWidth(r.width - 2 * kInset);
        t.setHeight(r.height - 2 * kInset);
        t.setPosition(r.x + kInset, r.y + kInset);
        t.render(canvas, identity, 1);
    }
    canvas.popClip();
}

bool WebViewHost::press(Point p) {
    for (auto it = views_.rbegin(); it != views_.rend(); ++it) {
        WebView& v = *it->view;
        if (!v.shown() || !v.viewport().contains(p)) continue;
        if (!v.firstLink().empty()) v.navigate(v.firstLink());
        return true;
    }
    return false;
}

}  // namespace tavro
