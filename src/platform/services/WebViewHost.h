#pragma once
// The live web views, drawn above the whole stage (after it, like a native view over the game)
// and given the first say on presses. The runtime draws it after the stage and routes presses
// here first.
#include <cstdint>
#include <memory>
#include <vector>

#include "display/Canvas.h"
#include "services/WebView.h"

namespace tavro {

class TextField;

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

    // A frame with the page title in each shown view's viewport.
    void draw(Canvas& canvas) const;
    // Changes whenever what draw() draws may have: a view made or destroyed, or any view's revision.
    uint64_t revision() const;
    // A press inside a shown view belongs to it (true), and follows the page's first link.
    bool press(Point stagePoint);

private:
    struct Entry {
        std::unique_ptr<WebView> view;
        std::shared_ptr<TextField> caption;
    };
    void drawOne(Canvas& canvas, const Entry& e) const;

    HttpClient& http_;
    std::vector<Entry> views_;
    // Grows on create and by a destroyed view's revision plus one on destroy, so the sum with the
    // live views' revisions only ever grows.
    uint64_t made_ = 0;
};

}  // namespace tavro
