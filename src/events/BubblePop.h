#pragma once
// What the question popup and the timed-question popup share: four answer bubbles
// (`sentakushi0` to `sentakushi3`) on a circle round the middle of the screen, opened one every
// 10 frames, pressed to answer. The popups run their own per-frame step in place of the base's:
// they count as opened once their last bubble has opened, and as closed when their clip
// reaches CLOSE_END_FRAME.
//
// Clip: frame 1 stops; "OPEN" plays at every opening and stops on frame 6; "CLOSE" plays at
// every close and ends it on frame 52. A full-screen hit area under the bubbles takes the
// presses that miss them, so they never reach the tap field beneath.
#include <array>
#include <memory>
#include <string>

#include "events/QuestionTable.h"
#include "shell/PopUp.h"

namespace tavro {

class ChoiceCalls;
class GameHost;
class Main;
class Sentakushi;

class BubblePop : public PopUp {
public:
    static constexpr int SENTAKUSHI_NUM_MAX = 4;
    static constexpr int STD_X = 320;
    static constexpr int STD_Y = 460;
    static constexpr int SPEED_KAITEN = 1;
    static constexpr int OPEN_STOP_FRAME = 6;
    static constexpr int CLOSE_END_FRAME = 52;
    static constexpr int OPEN_INTERVAL = 10;  // frames between two bubbles opening
    static constexpr double STD_KYORI = 150;  // a bubble's distance before its first placing

    static double kakudoToRadian(int kakudo);

    ~BubblePop() override;

    void _init() override;
    void _remove() override;
    void _close() override;
    virtual void _tap(int i) = 0;

    // Puts another receiver of the scene calls in place of the scene (tests).
    void setChoiceCalls(std::unique_ptr<ChoiceCalls> calls);
    ChoiceCalls& calls() { return *calls_; }

    GameHost& gameScene;
    QuestionTable* questionTable = nullptr;
    int sentakuNum = 0;
    int sentakuNo = 0;
    int questionNo = 0;
    int dispCnt = 0;
    int sentakuCnt = 0;
    std::array<Sentakushi*, SENTAKUSHI_NUM_MAX> sentaku{};
    std::array<double, SENTAKUSHI_NUM_MAX> sentaku_std_kyori{};
    std::array<int, SENTAKUSHI_NUM_MAX> sentaku_std_kakudo{};

protected:
    // kyoriBase: the distance from the centre to a bubble's edge.
    BubblePop(ClipInit init, Main& main, GameHost& scene, int kyoriBase);

    void openClip();
    // Sets the texts of the row's first four non-empty answers; counts them in sentakuNum.
    void setAnswers(const QuestionTable::TextRow* row);
    // A random base angle, then equal steps; each bubble at kyoriBase + half its size.
    void placeBubbles();
    void placeBubble(int i);
    // Turns every bubble by delta degrees, except the picked one while the popup closes.
    void turnBubbles(int delta);
    void tickBubbles();
    // The opening count; true on the frame on which the popup becomes opened.
    bool stepOpening();
    void notSelectOthers(int picked);
    void clearBubbles();
    void playSound(std::string_view id);

private:
    int kyoriBase_;
    std::unique_ptr<ChoiceCalls> calls_;
    std::array<TouchListenerHandle, SENTAKUSHI_NUM_MAX> pressListeners_;
};

}  // namespace tavro
