#include "shell/BgmMaster.h"

#include <exception>
#include <limits>

#include "assets/AssetLibrary.h"
#include "services/Record.h"
#include "shell/GameConstants.h"
#include "shell/StoredValues.h"

namespace tavro {

namespace {
// Enough passes to loop for as long as anyone plays.
constexpr int LOOP_PASSES = 30000;
}  // namespace

BgmMaster::BgmMaster(Main* main, Record& so, AudioMixer& audio, AssetLibrary& library)
    : main(main), so(so), audio_(audio), library_(library) {
    soundNgBGM = StoredValues::intOr(so.get("soundNgBGM"), 0) == 1 ? 1 : 0;
    soundSet();
}

std::string BgmMaster::trackName(int soundNo) { return "Main" + std::to_string(soundNo) + "Sound"; }

int BgmMaster::ticks(double seconds) {
    // Callers pass small literals; anything odd (negative, NaN, huge) must not reach the cast.
    if (!(seconds > 0)) return 0;
    const double t = seconds * FRAME_RATE;
    if (t >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return int(t);
}

void BgmMaster::setMainSound(int soundNo, double fadeOutSec, double fadeInSec) {
    nextSoundNo = soundNo;
    fadeOutCnt = ticks(fadeOutSec);
    fadeInCnt = ticks(fadeInSec);
    // A running fade-out keeps its length; it picks up the latest request when it ends.
    if (fadeMode == FADEMODE_OUT) return;
    if (soundNo == mainSoundFlg) return;
    startFadeOut(fadeOutCnt);
}

void BgmMaster::play_loop() {
    if (fadeMode == FADEMODE_OUT) fadeOutTick();
    // A fade-in begun by the change of track above takes its first tick in this same frame.
    if (fadeMode == FADEMODE_IN) fadeInTick();
}

void BgmMaster::soundSet(int chudan) {
    suspended_ = chudan != 0;
    mainTransform = level(fadeFactor());
    giveVolume();
    so.set("soundNgBGM", soundNgBGM);
    so.flush();
}

void BgmMaster::soundPause() {
    if (mainChannel) audio_.stop(mainChannel);
    mainChannel = 0;
}

void BgmMaster::soundRestart() {
    if (mainChannel) return;
    // Always from the loop start: a pause keeps no position.
    if (isTrack(mainSoundFlg)) startTrack();
}

double BgmMaster::fadeFactor() const {
    if (fadeCntMax <= 0) return 1;
    if (fadeMode == FADEMODE_OUT) return double(fadeCntMax - fadeCnt) / fadeCntMax;
    if (fadeMode == FADEMODE_IN) return double(fadeCnt) / fadeCntMax;
    return 1;
}

double BgmMaster::level(double factor) const {
    if (soundNgBGM == 1 || suspended_ || !isTrack(mainSoundFlg)) return 0;
    return MAINSOUND_VOL[mainSoundFlg] * factor;
}

void BgmMaster::giveVolume() {
    if (mainChannel) audio_.setVolume(mainChannel, mainTransform);
}

void BgmMaster::startFadeOut(int n) {
    if (n == 0) {
        changeTrack();
        return;
    }
    fadeCntMax = n;
    fadeCnt = 0;
    fadeMode = FADEMODE_OUT;
    // The channel keeps its present level until the first tick.
    mainTransform = level(1);
}

void BgmMaster::fadeOutTick() {
    ++fadeCnt;
    mainTransform = level(double(fadeCntMax - fadeCnt) / fadeCntMax);
    giveVolume();
    if (fadeCnt < fadeCntMax) return;
    fadeCnt = 0;
    fadeMode = FADEMODE_NONE;
    changeTrack();
}

void BgmMaster::fadeInTick() {
    ++fadeCnt;
    mainTransform = level(double(fadeCnt) / fadeCntMax);
    giveVolume();
    if (fadeCnt >= fadeCntMax) endFade();
}

void BgmMaster::endFade() {
    fadeCnt = fadeCntMax = fadeOutCnt = fadeInCnt = 0;
    fadeMode = FADEMODE_NONE;
    mainTransform = level(1);
}

void BgmMaster::changeTrack() {
    mainSoundFlg = nextSoundNo;
    if (mainChannel) audio_.stop(mainChannel);  // stays recorded until a track replaces it
    // Silence (or a number with no track) plays nothing and leaves any fade-in to run out.
    if (!isTrack(mainSoundFlg)) return;
    if (fadeInCnt == 0) {
        endFade();
    } else {
        fadeCntMax = fadeInCnt;
        fadeCnt = 0;
        fadeMode = FADEMODE_IN;
        mainTransform = level(0);
    }
    startTrack();
}

void BgmMaster::startTrack() {
    SoundPtr sound = trackSound(mainSoundFlg);
    mainChannel = sound ? audio_.play(sound, MAINSOUND_START_MS[mainSoundFlg], LOOP_PASSES,
                                      mainTransform, nullptr)
                        : 0;
}

SoundPtr BgmMaster::trackSound(int soundNo) {
    SoundPtr& sound = mainSound[soundNo];
    if (!sound) {
        try {
            sound = library_.music(trackName(soundNo));
        } catch (const std::exception&) {
            // A missing or broken track plays nothing; the music number still counts as current.
        }
    }
    return sound;
}

}  // namespace tavro
