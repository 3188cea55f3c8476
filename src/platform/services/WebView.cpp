#include "services/WebView.h"

#include <algorithm>
#include <cmath>

#include "display/Stage.h"
#include "services/HtmlPage.h"
#include "services/PageImages.h"
#include "services/Url.h"
#include "text/FontBook.h"

namespace tavro {

namespace {
constexpr int kPageTimeoutMs = 30000;
// A page that refreshes itself waits at least this long, so a zero delay cannot spin loads.
constexpr int kSelfRefreshFloorMs = 1000;

int pictureSide(double v) { return std::clamp(int(std::ceil(v)), 0, WebView::kMaxPictureSide); }

// Where a view can be seen: the stage and a margin around it that wider or taller windows show.
// Views parked beyond it (ads waiting to be placed) keep their page but no picture.
constexpr double kSeenMargin = 300;
bool nearStage(const Rect& r) {
    const Rect seen{-kSeenMargin, -kSeenMargin, Stage::kWidth + 2 * kSeenMargin, Stage::kHeight + 2 * kSeenMargin};
    return !r.intersected(seen).empty();
}
}  // namespace

WebView::WebView(HttpClient& http, ImageDecoder& decoder)
    : http_(http), images_(std::make_unique<PageImages>(http, decoder)) {}

WebView::~WebView() { stop(); }

void WebView::setViewport(const Rect& r) {
    if (r == viewport_) return;
    const bool resized = pictureSide(r.width) != pictureSide(viewport_.width) ||
                         pictureSide(r.height) != pictureSide(viewport_.height);
    viewport_ = r;
    ++revision_;
    if (!shown()) {
        images_->cancel();
        picture_.reset();  // painted again when shown
        return;
    }
    if (page_) images_->start();
    if (resized || !picture_) dirty_ = true;
}

void WebView::loadURL(const std::string& url) {
    stop();
    if (Url::isWeb(url)) changeLocation(url);
    // Refused addresses go through the client too, so the error arrives like any other.
    request_ = http_.get(url, kPageTimeoutMs, [this](const HttpResponse& r) { finished(r); });
}

void WebView::stop() {
    if (request_) http_.cancel(request_);
    request_ = 0;
    images_->cancel();
    refreshDelayMs_ = -1;
}

bool WebView::navigate(const std::string& url) {
    LocationChanging e{url};
    for (auto& fn : changing_) fn(e);
    if (e.cancelled) return false;
    loadURL(url);
    return true;
}

std::string WebView::linkAt(Point p) const {
    if (!page_ || !shown() || !viewport_.contains(p)) return "";
    return page_->linkAt(int(std::floor(p.x - viewport_.x)), int(std::floor(p.y - viewport_.y)));
}

bool WebView::picturesLoading() const { return images_->busy(); }

bool WebView::tap(Point p) {
    // A tap may come before the frame's poll has laid a just-shown page out.
    if (page_ && shown()) page_->layout(pictureSide(viewport_.width), pictureSide(viewport_.height));
    const std::string target = linkAt(p);
    return !target.empty() && navigate(target);
}

void WebView::finished(const HttpResponse& r) {
    request_ = 0;
    if (!r.ok()) {
        title_.clear();
        page_.reset();
        images_->reset({});
        picture_.reset();
        ++revision_;
        for (auto& fn : error_) fn(r.message);
        return;
    }
    if (r.finalUrl != location_) changeLocation(r.finalUrl);
    status_ = r.status;
    page_ = std::make_unique<HtmlPage>(r.body, location_, FontBook::instance());
    images_->reset(page_->imageUrls());
    page_->setImages([this](const std::string& url) { return images_->find(url); });
    if (shown()) images_->start();
    title_ = page_->title();
    dirty_ = true;
    ++revision_;
    scheduleRefresh();
    for (auto& fn : complete_) fn();
}

void WebView::scheduleRefresh() {
    refreshDelayMs_ = -1;
    refreshAt_ = -1;
    const auto& refresh = page_->refresh();
    if (!refresh || !Url::isWeb(refresh->url)) return;  // only web addresses, as for links
    refreshUrl_ = refresh->url;
    refreshDelayMs_ = refresh->seconds * 1000;
    if (refreshUrl_ == location_) refreshDelayMs_ = std::max(refreshDelayMs_, kSelfRefreshFloorMs);
}

void WebView::poll(int64_t nowMs) {
    if (refreshDelayMs_ >= 0) {
        if (refreshAt_ < 0) refreshAt_ = nowMs + refreshDelayMs_;
        if (nowMs >= refreshAt_) {
            const std::string target = refreshUrl_;
            loadURL(target);  // a refresh moves on like a redirect: it does not ask
            return;
        }
    }
    if (!page_ || !shown()) return;
    if (images_->poll()) {
        page_->relayout();
        dirty_ = true;
    }
    if (!nearStage(viewport_)) {
        if (picture_) picture_.reset(), ++revision_;
        dirty_ = true;  // painted when it comes in sight
        return;
    }
    if (dirty_) repaint();
}

void WebView::repaint() {
    dirty_ = false;
    const int w = pictureSide(viewport_.width), h = pictureSide(viewport_.height);
    if (w <= 0 || h <= 0) return;
    page_->layout(w, h);
    if (!picture_ || picture_->width() != w || picture_->height() != h) picture_ = std::make_shared<Image>(w, h);
    page_->paint(*picture_);
    picture_->touch();
    ++revision_;
}

void WebView::changeLocation(const std::string& url) {
    location_ = url;
    ++revision_;
    for (auto& fn : change_) fn(url);
}

void WebView::addLocationChangingListener(std::function<void(LocationChanging&)> fn) {
    changing_.push_back(std::move(fn));
}
void WebView::addLocationChangeListener(std::function<void(const std::string&)> fn) { change_.push_back(std::move(fn)); }
void WebView::addCompleteListener(std::function<void()> fn) { complete_.push_back(std::move(fn)); }
void WebView::addErrorListener(std::function<void(const std::string&)> fn) { error_.push_back(std::move(fn)); }

}  // namespace tavro
