#pragma once
// A web view: a page area over the stage that loads http/https pages through the HTTP client,
// lays them out (HTML and CSS, no scripts) and paints them into a picture the host draws in the
// viewport. It gives the game a location, a title and the location and load events.
//
// Events:
// - location-changing: before a navigation from inside the page (a tapped link); a listener may
//   cancel it, and then nothing loads. Loads started by code with loadURL() do not ask.
// - location-change: the location changed (a load began, a redirect ended elsewhere, or the
//   page's refresh tag moved it on).
// - complete: the server answered and the page is in (any HTTP status, as a browser shows it).
//   Its pictures follow; each one that arrives repaints the page.
// - error: no page: refused address (only http and https load), no answer, time-out, too large.
// Listeners run from the runtime's poll or press handling, never inside loadURL(); a listener
// must not destroy the view it listens to.
//
// The page is laid out once per load and per viewport size, painted once per layout and drawn
// from that picture; a hidden view (empty viewport) stops fetching pictures and lets its picture
// go until it shows again, and one parked far off the stage keeps no picture. A load that never
// ends costs nothing while it waits.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/Geometry.h"
#include "display/Image.h"
#include "services/HttpClient.h"

namespace tavro {

class HtmlPage;
class ImageDecoder;
class PageImages;

struct LocationChanging {
    std::string url;
    bool cancelled = false;
    void cancel() { cancelled = true; }
};

class WebView {
public:
    static constexpr int kMaxPictureSide = 2048;  // a runaway viewport must not become a runaway picture

    WebView(HttpClient& http, ImageDecoder& decoder);
    ~WebView();
    WebView(const WebView&) = delete;
    WebView& operator=(const WebView&) = delete;

    // In stage points; may lie partly or wholly off the stage. An empty one hides the view.
    const Rect& viewport() const { return viewport_; }
    void setViewport(const Rect& r);
    bool shown() const { return !viewport_.empty(); }
    // Bumped whenever what the view draws changes (viewport, location, title, the picture).
    uint64_t revision() const { return revision_; }

    void loadURL(const std::string& url);
    void stop();  // aborts the page's load, its pictures' and its refresh; no event
    // A navigation from inside the page: asks location-changing first. False when cancelled.
    bool navigate(const std::string& url);
    // The link under a stage point, absolute; "" when none is there or nothing is laid out.
    std::string linkAt(Point stagePoint) const;
    // A tap at a stage point: navigates to the link under it. False when there is none or the
    // navigation was cancelled.
    bool tap(Point stagePoint);

    const std::string& location() const { return location_; }
    const std::string& title() const { return title_; }
    int status() const { return status_; }  // of the last page in, 0 before
    bool loading() const { return request_ != 0; }
    bool picturesLoading() const;  // a picture of the page is being fetched or decoded
    const HtmlPage* page() const { return page_.get(); }

    // Once a frame, from the host: takes arrived pictures in, lays out and paints what changed,
    // and follows a refresh that is due. nowMs is the runtime's clock.
    void poll(int64_t nowMs);
    // The painted page, viewport-sized; null while there is none to show.
    const ImagePtr& picture() const { return picture_; }

    void addLocationChangingListener(std::function<void(LocationChanging&)> fn);
    void addLocationChangeListener(std::function<void(const std::string& url)> fn);
    void addCompleteListener(std::function<void()> fn);
    void addErrorListener(std::function<void(const std::string& message)> fn);

private:
    void finished(const HttpResponse& r);
    void changeLocation(const std::string& url);
    void scheduleRefresh();
    void repaint();

    HttpClient& http_;
    std::unique_ptr<PageImages> images_;
    std::unique_ptr<HtmlPage> page_;
    ImagePtr picture_;
    Rect viewport_;
    std::string location_, title_;
    int status_ = 0;
    uint64_t revision_ = 0;
    HttpRequestId request_ = 0;
    bool dirty_ = false;  // the picture no longer shows the page as laid out
    // A refresh the page asked for: armed when the page comes in, timed from the next poll.
    std::string refreshUrl_;
    int refreshDelayMs_ = -1;  // -1: none pending
    int64_t refreshAt_ = -1;   // -1: not timed yet
    std::vector<std::function<void(LocationChanging&)>> changing_;
    std::vector<std::function<void(const std::string&)>> change_;
    std::vector<std::function<void()>> complete_;
    std::vector<std::function<void(const std::string&)>> error_;
};

}  // namespace tavro
