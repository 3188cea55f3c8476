#pragma once
// The web view stand-in: a page area over the stage that loads http/https pages through the
// HTTP client and gives the game what a real embedded web view would: location, title and the
// location and load events.
//
// Events:
// - location-changing: before a navigation from inside the page (a tapped link); a listener may
//   cancel it, and then nothing loads. Loads started by code with loadURL() do not ask.
// - location-change: the location changed (a load began, or a redirect ended elsewhere).
// - complete: the server answered and the page is in (any HTTP status, as a browser shows it).
// - error: no page: refused address (only http and https load), no answer, time-out, too large.
// Listeners run from the runtime's poll or press handling, never inside loadURL(); a listener
// must not destroy the view it listens to.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "display/Geometry.h"
#include "services/HttpClient.h"

namespace tavro {

struct LocationChanging {
    std::string url;
    bool cancelled = false;
    void cancel() { cancelled = true; }
};

class WebView {
public:
    explicit WebView(HttpClient& http);
    ~WebView();
    WebView(const WebView&) = delete;
    WebView& operator=(const WebView&) = delete;

    // In stage points; may lie partly or wholly off the stage. An empty one hides the view.
    const Rect& viewport() const { return viewport_; }
    void setViewport(const Rect& r);
    bool shown() const { return !viewport_.empty(); }
    // Bumped whenever what the view draws changes (viewport, location, title).
    uint64_t revision() const { return revision_; }

    void loadURL(const std::string& url);
    void stop();  // aborts a load in progress; no event
    // A navigation from inside the page: asks location-changing first. False when cancelled.
    bool navigate(const std::string& url);

    const std::string& location() const { return location_; }
    const std::string& title() const { return title_; }
    const std::string& firstLink() const { return link_; }  // absolute, "" when the page has none
    int status() const { return status_; }                  // of the last page in, 0 before
    bool loading() const { return request_ != 0; }

    void addLocationChangingListener(std::function<void(LocationChanging&)> fn);
    void addLocationChangeListener(std::function<void(const std::string& url)> fn);
    void addCompleteListener(std::function<void()> fn);
    void addErrorListener(std::function<void(const std::string& message)> fn);

private:
    void finished(const HttpResponse& r);
    void changeLocation(const std::string& url);

    HttpClient& http_;
    Rect viewport_;
    std::string location_, title_, link_;
    int status_ = 0;
    uint64_t revision_ = 0;
    HttpRequestId request_ = 0;
    std::vector<std::function<void(LocationChanging&)>> changing_;
    std::vector<std::function<void(const std::string&)>> change_;
    std::vector<std::function<void()>> complete_;
    std::vector<std::function<void(const std::string&)>> error_;
};

}  // namespace tavro
