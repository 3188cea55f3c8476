#pragma once
// A flag-driven picture on a section frame: it shows the frame one above the value of its story
// flag (a flag never set reads 0: frame 1) and stops there. Sections reload it when a page is
// applied and on every press, so a flag set by a choice shows at once.
#include <string>

#include "display/Clip.h"

namespace tavro {

class Mono : public Clip {
public:
    Mono(ClipInit init, std::string key);

    void reload();
    const std::string& key() const { return key_; }

private:
    std::string key_;
};

}  // namespace tavro
