// The HTML subset of text fields, with and without span styles, and plain text.
#include "FuzzInput.h"

#include "text/HtmlText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tavro;
    const std::string_view in = fuzz::bytes(data, size);
    const TextStyle base;
    HtmlText::parse(in, base, true);
    HtmlText::parse(in, base, false);
    HtmlText::plainRuns(in, base);
    return 0;
}
