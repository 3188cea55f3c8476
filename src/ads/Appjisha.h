#pragma once
// The promotion wall of the maker's other apps: a page over a backdrop with a caption and a
// close button, filling Main's visible area but for a margin. Its page loads at the first
// opening; it has no time-out and reports only its closing to Main.
//
// stat: 0 the page has not been on screen, 2 it has, 9 the last load failed.
#include <memory>
#include <string>

#include "common/AdAppJisha.h"
#include "display/Clip.h"

namespace tavro {

class AdContext;

class Appjisha : public Clip, public AdAppJisha::Owner {
public:
    static constexpr double kHiddenAt = -3000;
    static constexpr int kPageWidthSent = 620;

    // Builds the clip "Appjisha" from the library with the three pictures, lays it out for
    // Main's visible area and adds it to Main's display list off-screen. Loads nothing.
    static std::shared_ptr<Appjisha> create(AdContext& oya, const std::string& domain, int appID,
                                            const std::string& vNo, int kind, DisplayObjectPtr haikeiBmp,
                                            DisplayObjectPtr closeBmp, DisplayObjectPtr mojiBmp);

    Appjisha(ClipInit init, AdContext& oya, const std::string& domain, int appID, const std::string& vNo,
             int kind, DisplayObjectPtr haikeiBmp, DisplayObjectPtr closeBmp, DisplayObjectPtr mojiBmp);

    void _start();
    void call_stop(int flag);
    void _complete() override;
    void _error() override;

    int stat() const { return stat_; }
    int displayWidth() const { return displayWidth_; }
    int displaynHeight() const { return displaynHeight_; }
    const std::string& adUrl() const { return adUrl_; }

    // The wall's web view (Main reads ad_appJisha.adZengamen.StartFlg).
    std::unique_ptr<AdAppJisha> adZengamen;

private:
    void layOut();

    AdContext& oya_;
    Container* in_ = nullptr;
    Container* close_btn_ = nullptr;
    TouchListenerHandle closeListener_;
    Container* haikei_ = nullptr;
    Container* moji_ = nullptr;
    DisplayObject* loading_ = nullptr;
    DisplayObject* load_error_ = nullptr;  // shown in the spinner's place when the list fails
    int stat_ = 0;
    int displayWidth_ = 640;
    int displaynHeight_ = 960;
    std::string adUrl_;
};

}  // namespace tavro
