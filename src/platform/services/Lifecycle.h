#pragma once
// The application's life cycle as the game sees it. The backends call the emit functions:
// window focus gained/lost and minimise (desktop) or the input script's activate/deactivate
// (headless), and the window's close for exiting. The game reads keepAwake (the runtime keeps
// the screen saver off while it is set) and may ask to exit.
#include <functional>
#include <vector>

namespace tavro {

class Lifecycle {
public:
    using Listener = std::function<void()>;

    void addActivateListener(Listener fn) { activate_.push_back(std::move(fn)); }
    void addDeactivateListener(Listener fn) { deactivate_.push_back(std::move(fn)); }
    void addExitingListener(Listener fn) { exiting_.push_back(std::move(fn)); }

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
    static void run(const std::vector<Listener>& list);

    std::vector<Listener> activate_, deactivate_, exiting_;
    bool active_ = true;
    bool exited_ = false;
    bool keepAwake_ = false;
    bool exitRequested_ = false;
};

}  // namespace tavro
