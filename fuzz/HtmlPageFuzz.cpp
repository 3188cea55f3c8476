// A web page as the web view reads it: parsed, its head read (title, base, refresh, pictures),
// laid out in a banner's viewport, its links found and the page painted.
#include "FuzzInput.h"

#include "display/Image.h"
#include "services/HtmlPage.h"
#include "text/FontBook.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tavro;
    const std::string html(fuzz::bytes(data, size));
    HtmlPage page(html, "http://127.0.0.1:8080/ad/tavro/tavro_600_500.php?app_id=85", FontBook::instance());
    page.title();
    page.base();
    page.refresh();
    page.imageUrls();
    page.links();
    page.layout(300, 250);
    fuzz::require(page.contentHeight() >= 0);
    page.linkAt(10, 10);
    page.linkAt(150, 125);
    Image into(300, 250);
    page.paint(into);
    return 0;
}
