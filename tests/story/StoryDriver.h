#pragma once
// Plays the real game headless the way a player would: taps the page to read on, and when a
// popup asks for something, taps what it shows: the bubble of the next answer, the side of a
// turning point, a close or retry button, or the card itself. Answers are given up front in the
// order the choices come; a timed question whose answer is TIMEOUT is left to run out. The
// answer to an item question is the number of the item to present (an item question that opens
// no popup, because the item it asks for is not held, takes no answer).
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "display/Geometry.h"

namespace tavro {
class DisplayObject;
class Main;
class GameScene;
class ItemPop;
class PopUp;
}  // namespace tavro

namespace tavro::test {

class Game;

// The items the player holds, in the order gained, and the bad ends recorded as seen.
std::vector<int> heldItems();
std::vector<int> clearedBadEnds(const Main& main);
// The game scene on show: the replay's own while an ending is replayed.
GameScene* sceneOf(Main& main);
// Whether the scene on show has its ending screen up.
bool endingOpen(Main& main);

class StoryDriver {
public:
    static constexpr int TIMEOUT = -1;

    StoryDriver(Game& game, std::vector<int> answers);

    // Before play: the game opens at this chapter's first section instead of the prologue, as it
    // does after that chapter's previous chapter has ended.
    void startAtChapter(int chapterNo) { startChapter_ = chapterNo; }
    // Before play: the game opens at this section of the chapter, as a continue from the title
    // does when the saved position is there (the gauges are whatever the context holds).
    void startAtSection(int chapterNo, int sectionNo) { startChapter_ = chapterNo, startSection_ = sectionNo; }
    // Before play: the game opens the replay of this ending, as the ending gallery does.
    void startReplay(int endNo) { replayEnd_ = endNo; }
    // Before play: a game scene is already on its way (the player pressed the title's new game),
    // so play only takes over.
    void takeOver() { started_ = true; }
    // Before play: a popup is left this many frames after it comes up before its button, side or
    // card is tapped (bubbles wait longer anyway), so that the script written from this play
    // still finds them when played in a window a few frames behind or ahead.
    void waitBeforePopupTaps(int frames) { popupWait_ = frames; }

    // Starts a game from the title and plays until done() holds; false when maxFrames ran out.
    bool play(const std::function<bool()>& done, int maxFrames = 40000);
    // Plays until a game scene has loaded and started section sectionNo (the first visit).
    bool playUntilStarted(int sectionNo, int maxFrames = 40000);

    // Every section entered, in order (the number the context held after each change).
    std::vector<int> route;
    // Choices not taken yet.
    std::deque<int> answers;
    // What stopped the play when it ran out: the last popup seen, the section and page.
    std::string where() const;

    // Every tap made, as a line of an --input script ("F tap X Y", or "F tap PATH" for an object
    // that a path names, as bubbles are placed at random): played again on the same game from the
    // same frame, the script gives the same play.
    std::vector<std::string> script;

private:
    void step();
    bool actOnPopups(GameScene& scene);
    void presentItem(ItemPop& pop);
    void tap(Point p, const std::string& path = {});
    void tapObject(const DisplayObject& o);
    int nextAnswer();

    Game& game_;
    bool started_ = false;
    int startChapter_ = 0;
    int startSection_ = -1;
    int replayEnd_ = -1;
    int releaseIn_ = -1;
    Point releaseAt_{};
    int cooldown_ = 0;
    const PopUp* waitingOn_ = nullptr;
    const PopUp* runningOut_ = nullptr;
    int waitedFrames_ = 0;
    int popupWait_ = 0;
    std::string lastPopup_;
};

}  // namespace tavro::test
