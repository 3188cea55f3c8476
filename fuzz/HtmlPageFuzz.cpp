// A web page as the web view reads it: its title and its first link.
#include "FuzzInput.h"

#include "services/HtmlPage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tavro;
    const std::string page(fuzz::bytes(data, size));
    HtmlPage::title(page);
    HtmlPage::firstLink(page);
    return 0;
}
