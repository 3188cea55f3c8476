#pragma once
// The full-screen ad: a backdrop with a close button and a loading indicator over the ad's
// web view. Loaded at start-up, opened by Main at the title's moments, and it reports to Main
// when its page is on screen (ok), when it failed or has not arrived 3 s after an opening (ng),
// and when it was closed (stop).
//
// stat: 0 not on screen yet, 2 the page has been on screen, 9 failed for the rest of the run.
#include <memory>
#include <string>

#include "common/AdZengamen.h"
#include "display/Clip.h"
#include "time/TimerService.h"

namespace tavro {

class AdContext;

class Zengamen : public Clip, public AdZengamen::Owner {
public:
    static constexpr int64_t kTimeoutMs = 3000;
    static constexpr double kHiddenAt = -3000;

    // Builds the clip "Zengamen" from the library, adds it to Main's display list off-screen
    // and starts loading its page.
    static std::shared_ptr<Zengamen> create(AdContext& oya, const std::string& domain, int appID,
                                            const std::string& vNo);

    Zengamen(ClipInit init, AdContext& oya, const std::string& domain, int appID, const std::string& vNo);
    ~Zengamen() override;

    void _start();
    void call_zengamen_stop(int flag);
    void _complete() override;
    void _error() override;
    void _remove();

    int stat() const { return stat_; }
    int timerFlg() const { return timerFlg_; }

    std::unique_ptr<AdZengamen> adZengamen;

private:
    void onTimeout();
    void timedOut();
    void disarm();

    AdContext& oya_;
    TimerService& timers_;  // kept: the destructor may run while Main is half torn down
    DisplayObject* haikei_ = nullptr;
    DisplayObject* close_btn_ = nullptr;
    DisplayObject* loading_ = nullptr;
    TouchListenerHandle closeListener_;
    int stat_ = 0;
    TimerId timer_ = 0;
    int timerFlg_ = 0;
};

}  // namespace tavro
