#pragma once
// What the popups that both the title and the game scene build (settings, backlog, route map,
// map help) ask of the scene that holds them.
namespace tavro {

class Clip;

class PopUpHost {
public:
    virtual ~PopUpHost() = default;

    // The scene's own clip, which holds the popup.
    virtual Clip& hostClip() = 0;
    virtual void closeSettingPop() = 0;
    virtual void closeLogPop() = 0;
    virtual void closeMapPop() = 0;
    virtual void openMapHelpPop() = 0;
    virtual void closeMapHelpPop() = 0;
};

}  // namespace tavro
