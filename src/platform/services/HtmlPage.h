#pragma once
// What the web view stand-in reads from a page: its title and its first link.
#include <string>

namespace tavro {

class HtmlPage {
public:
    // The text of the first <title> element, entities decoded and white space collapsed; "" if none.
    static std::string title(const std::string& html);
    // The href of the first <a> element that has one, as written (entities decoded); "" if none.
    static std::string firstLink(const std::string& html);
};

}  // namespace tavro
