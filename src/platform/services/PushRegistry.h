#pragma once
// Remote-notification registration. Desktop systems make none: supported() is false, and
// registerDevice() never produces a token. The token listener is the interface a phone
// backend would feed.
#include <functional>
#include <string>
#include <vector>

namespace tavro {

class PushRegistry {
public:
    bool supported() const { return false; }
    // Asks for a device token; the token listeners would get it. Nothing on the desktop.
    bool registerDevice() { return false; }
    void addTokenListener(std::function<void(const std::string& token)> fn) { token_.push_back(std::move(fn)); }

private:
    std::vector<std::function<void(const std::string&)>> token_;
};

}  // namespace tavro
