#pragma once
// The game scene's operations that the question, timed-question and turning-point popups call,
// in one place. By default each forwards to the scene; a test may put a recorder in its place
// to see exactly which calls a popup makes, in which order and on which frame.
#include <string>

namespace tavro {

class GameHost;

class ChoiceCalls {
public:
    explicit ChoiceCalls(GameHost& scene) : scene(scene) {}
    virtual ~ChoiceCalls() = default;
    ChoiceCalls(const ChoiceCalls&) = delete;
    ChoiceCalls& operator=(const ChoiceCalls&) = delete;

    virtual void closeSelectPop();
    virtual void closeLimitQPop();
    virtual void closeTpPop();
    virtual void call_tpPopClosed();
    virtual void setYokokuCharaP(int charaNo, int addPoint);
    virtual void setSelectNo(int selectNo);
    virtual void setTimeoutFlg();
    virtual void damageAtGauge(int damageFlg);
    virtual void startVibration(unsigned vibLevel, double sec);
    virtual void toNext();

    GameHost& scene;
};

}  // namespace tavro
