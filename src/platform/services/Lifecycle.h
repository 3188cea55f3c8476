#pragma once
// The application's life cycle as the game sees it. The backends call the emit functions:
// window focus gained/lost and minimise (desktop) or the input script's activate/deactivate
// (headless), and the window's close for exiting. The game reads keepAwake (the runtime keeps
// the screen saver off while it is set) and may ask to exit.
#include <functional>
#include <memory>

#include "services/CallbackList.h"

namespace tavro {

class Lifecycle {
public:
    using Listener = std::function<void()>;
    using Handle = CallbackHandle<>;

    // The listener stays while the handle does (ListenerHandle.h).
    [[nodiscard]] Handle addActivateListener(Listener fn) { return add(activate_, std::move(fn)); }
    [[nodiscard]] Handle addDeactivateListener(Listener fn) { return add(deactivate_, std::move(fn)); }
    [[nodiscard]] Handle addExitingListener(Listener fn) { return add(exiting_, std::move(fn)); }

    // A repeated focus event does not repeat the event: only changes are passed on.
    void emitActivate();
    void emitDeactivate();
    void emitExiting();
    bool active() const { return active_; }

    bool keepAwake() const { return keepAwake_; }
    void setKeepAwake(bool on) { keepAwake_ = on; }

    void requestExit() { exitRequested_ = true; }
    bool exitRequested() const { return exitRequested_; }

private:
    using List = std::shared_ptr<CallbackList<>>;
    static Handle add(const List& list, Listener fn) { return Handle(list, list->add(std::move(fn))); }

    List activate_ = std::make_shared<CallbackList<>>();
    List deactivate_ = std::make_shared<CallbackList<>>();
    List exiting_ = std::make_shared<CallbackList<>>();
    bool active_ = true;
    bool exited_ = false;
    bool keepAwake_ = false;
    bool exitRequested_ = false;
};

}  // namespace tavro
