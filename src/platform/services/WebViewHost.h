#pragma once
// The live web views, drawn above the whole stage (after it, like a native view over the game)
// and given the first say on presses. The runtime polls it once a frame (after the HTTP client),
// draws it after the stage and routes presses here first.
#include <cstdint>
#include <memory>
#include <vector>

#include "display/Canvas.h"
#include "services/WebView.h"

namespace tavro {

class Clock;
class ImageDecoder;

class WebViewHost {
public:
    explicit WebViewHost(HttpClient& http);
    ~WebViewHost();
    WebViewHost(const WebViewHost&) = delete;
    WebViewHost& operator=(const WebViewHost&) = delete;

    // The host owns the view; it lives until destroy() or the host's end. Later views lie on top.
    WebView& create();
    void destroy(WebView& view);
    size_t size() const { return views_.size(); }

    // The clock page refreshes are timed on; until set, the time since the host was made.
    void setClock(const Clock* clock) { clock_ = clock; }
    // Moves every view on: arrived pictures, layout and painting, due refreshes.
    void poll();
    // Each shown view's picture in its viewport (white while it has none).
    void draw(Canvas& canvas) const;
    // Changes whenever what draw() draws may have: a view made or destroyed, or any view's revision.
    uint64_t revision() const;
    // A press inside a shown view belongs to it (true), and follows the link under it if any.
    bool press(Point stagePoint);

private:
    int64_t nowMs() const;

    HttpClient& http_;
    std::unique_ptr<ImageDecoder> decoder_;  // before the views: they cancel their decodes as they go
    std::vector<std::unique_ptr<WebView>> views_;
    const Clock* clock_ = nullptr;
    int64_t startNs_ = 0;
    // Grows on create and by a destroyed view's revision plus one on destroy, so the sum with the
    // live views' revisions only ever grows.
    uint64_t made_ = 0;
};

}  // namespace tavro
