#pragma once
// The question popup: the answers of one question as bubbles turning clockwise round the
// middle of the screen. A press picks an answer and starts the close; only when the close has
// ended are the answer's forecast points added, the branch set and the story advanced.
// A question without answers closes as soon as it has opened and advances with branch 0.
#include "events/BubblePop.h"

namespace tavro {

class GameHost;
class Main;

class SelectPop : public BubblePop {
public:
    static constexpr int KYORI_BASE = 60;

    SelectPop(ClipInit init, Main& main, GameHost& scene);

    void _set(int chapterNo, int questionNo);
    void _open() override;
    void play_loop() override;
    void _tap(int i) override;

    const QuestionTable::TextRow* answerArray = nullptr;
    const QuestionTable::PointRow* kanoPArray = nullptr;
    const QuestionTable::PointRow* galPArray = nullptr;

protected:
    void call_closed() override;

private:
    void addPoint(int charaNo, const QuestionTable::PointRow* row);
};

}  // namespace tavro
