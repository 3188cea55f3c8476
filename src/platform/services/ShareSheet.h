#pragma once
// The system's share sheet. Desktop systems have none: available() is false and share() hands
// nothing over, so the game takes its browser fallback.
#include <string>

namespace tavro {

class ShareSheet {
public:
    bool available() const { return false; }
    // Whether the text was handed to a sheet; never on the desktop.
    bool share(const std::string& text) {
        (void)text;
        return false;
    }
};

}  // namespace tavro
