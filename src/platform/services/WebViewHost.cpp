/*
 * Keeps the live web views in one vector whose order is their stacking order: drawing walks it
 * forwards and presses walk it backwards, so the view painted last is asked first. The views share
 * the host's HTTP client and its one image decoder, and a single clock reading serves all of them
 * in a poll.
 */
#include "services/WebViewHost.h"

#include <algorithm>
#include <chrono>

#include "services/ImageDecoder.h"
#include "time/Clock.h"

namespace tavro {

namespace {
const Color kBlank = Color::rgb(0xFFFFFF);

int64_t steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

WebViewHost::WebViewHost(HttpClient& http)
    : http_(http), decoder_(std::make_unique<ImageDecoder>()), startNs_(steadyNs()) {}

WebViewHost::~WebViewHost() { views_.clear(); }

WebView& WebViewHost::create() {
    views_.push_back(std::make_unique<WebView>(http_, *decoder_));
    ++made_;
    return *views_.back();
}

void WebViewHost::destroy(WebView& view) {
    std::erase_if(views_, [&](const std::unique_ptr<WebView>& v) {
        if (v.get() != &view) return false;
        // With made_ at 1 and this view at revision 5 the sum is 6; afterwards made_ alone is 7,
        // so the removal shows as a change.
        made_ += view.revision() + 1;
        return true;
    });
}

int64_t WebViewHost::nowMs() const { return clock_ ? clock_->millis() : (steadyNs() - startNs_) / 1'000'000; }

void WebViewHost::poll() {
    if (views_.empty()) return;
    const int64_t now = nowMs();
    // By index: a refresh's load may run listeners, which must not add or remove views anyway.
    for (size_t i = 0; i < views_.size(); ++i) views_[i]->poll(now);
}

uint64_t WebViewHost::revision() const {
    uint64_t sum = made_;
    for (const auto& v : views_) sum += v->revision();
    return sum;
}

void WebViewHost::draw(Canvas& canvas) const {
    const Matrix identity;
    for (const auto& v : views_) {
        if (!v->shown()) continue;
        const Rect& r = v->viewport();
        canvas.pushClip(r);
        if (const ImagePtr& pic = v->picture()) {
            const Rect src{0, 0, double(pic->width()), double(pic->height())};
            // Drawn at the picture's own size, not stretched to the viewport; the clip cuts off
            // what is larger.
            canvas.drawImage(identity, *pic, src, {r.x, r.y, src.width, src.height}, 1);
        } else {
            canvas.fillRect(identity, r, kBlank, 1);
        }
        canvas.popClip();
    }
}

bool WebViewHost::press(Point p) {
    for (auto it = views_.rbegin(); it != views_.rend(); ++it) {
        WebView& v = **it;
        if (!v.shown() || !v.viewport().contains(p)) continue;
        v.tap(p);
        // True even when no link was hit, so the press does not reach the stage beneath.
        return true;
    }
    return false;
}

}  // namespace tavro
