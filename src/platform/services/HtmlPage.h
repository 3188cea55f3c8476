#pragma once
// A web page read, laid out and painted: the document (HTML and CSS, no scripts), what it
// declares (title, base address, refresh, pictures) and where its links lie. Any bytes make a
// page: broken markup is repaired the way browsers repair it, and nothing in a page reaches
// beyond it (no style sheet, script or frame is fetched; pictures are the caller's to fetch).
//
// It is the one reader of page bytes, so it can be fed anything on its own: construct, lay out,
// ask for links and paint.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/Image.h"

namespace tavro {

class FontBook;
class PageContainer;

class HtmlPage {
public:
    struct Refresh {
        int seconds = 0;
        std::string url;  // absolute; the page itself when the tag names none
    };
    // Finds a picture by absolute address; null while it is not in (it then takes no room).
    using ImageLookup = std::function<const Image*(const std::string& url)>;

    HtmlPage(const std::string& html, const std::string& url, FontBook& fonts);
    ~HtmlPage();
    HtmlPage(const HtmlPage&) = delete;
    HtmlPage& operator=(const HtmlPage&) = delete;

    const std::string& url() const { return url_; }
    const std::string& title() const;  // the first <title>, white space collapsed
    // The address links and pictures resolve against: <base href> when there is one.
    const std::string& base() const { return base_; }
    const std::optional<Refresh>& refresh() const { return refresh_; }
    // The http and https pictures the page shows (images, backgrounds, list markers), once each.
    const std::vector<std::string>& imageUrls() const { return images_; }
    // Every link's target, absolute, in the page's order.
    std::vector<std::string> links() const;

    void setImages(ImageLookup lookup);
    // Lays the page out for a viewport; a no-op when already laid out at this size and nothing
    // changed since. relayout() marks a change (a picture arrived).
    void layout(int width, int height);
    void relayout() { laidOut_ = false; }
    bool laidOut() const { return laidOut_; }
    int contentHeight() const;
    // The target of the link under a viewport point, absolute; "" when none is there.
    std::string linkAt(int x, int y) const;
    // Paints the laid-out page over white into `into`, at its size.
    void paint(Image& into) const;

private:
    std::string absolute(const std::string& ref) const;
    void readHead();

    struct Document;
    std::string url_, base_;
    std::unique_ptr<PageContainer> container_;
    std::unique_ptr<Document> doc_;
    std::optional<Refresh> refresh_;
    std::vector<std::string> images_;
    FontBook& fonts_;
    int width_ = 0, height_ = 0;
    bool laidOut_ = false;
};

}  // namespace tavro
