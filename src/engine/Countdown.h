#pragma once
// A timed effect's count of loop steps: started with a number of steps, it counts one down each
// step and ends on the step after the count has reached zero, so a count of zero still ends on
// the next step. The game scene keeps one for each of its pause, zoom, shake and phone pause.
namespace tavro {

class Countdown {
public:
    enum class Step { Idle, Counted, Ended };

    void start(int steps);
    // One loop step: Counted while steps remain, Ended on the step it stops, Idle when not running.
    Step step();
    void stop();
    bool running() const { return running_; }
    int left() const { return left_; }

private:
    bool running_ = false;
    int left_ = 0;
};

}  // namespace tavro
