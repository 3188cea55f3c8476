#pragma once
// Remote-notification registration. Desktop systems make none: supported() is false, and
// registerDevice() never produces a token. The token listener is the interface a phone
// backend would feed.
#include <memory>
#include <string>

#include "services/CallbackList.h"

namespace tavro {

class PushRegistry {
public:
    bool supported() const { return false; }
    // Asks for a device token; the token listeners would get it. Nothing on the desktop.
    bool registerDevice() { return false; }
    // The listener stays while the handle does (ListenerHandle.h).
    [[nodiscard]] CallbackHandle<const std::string&> addTokenListener(std::function<void(const std::string& token)> fn) {
        return CallbackHandle<const std::string&>(token_, token_->add(std::move(fn)));
    }

private:
    std::shared_ptr<CallbackList<const std::string&>> token_ = std::make_shared<CallbackList<const std::string&>>();
};

}  // namespace tavro
