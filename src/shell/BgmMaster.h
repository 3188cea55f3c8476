#pragma once
// The music master: one looping track at a time on one channel, picked by music number (0 is
// silence, 1 to 31 the library sounds "Main<n>Sound"), with an optional fade-out of the old track
// and fade-in of the new one counted in frames. It keeps the player's music on/off setting
// (`soundNgBGM` in the main record). Main builds one at start-up and ticks it every frame.
#include <array>
#include <string>

#include "audio/AudioMixer.h"

namespace tavro {

class AssetLibrary;
class Main;
class Record;

class BgmMaster {
public:
    static constexpr int TRACK_MAX = 31;

    static constexpr double STF_VOLUME_VALUE_CLICK = 1;
    static constexpr double STF_VOLUME_VALUE_0 = 0;
    static constexpr double STF_VOLUME_VALUE_30 = 0.3;
    static constexpr double STF_VOLUME_VALUE_50 = 0.5;
    static constexpr double STF_VOLUME_VALUE_70 = 0.7;
    static constexpr double STF_VOLUME_VALUE_100 = 1;
    static constexpr double STF_VOLUME_VALUE_150 = 1.5;
    static constexpr double STF_VOLUME_VALUE_200 = 2;
    static constexpr double STF_VOLUME_VALUE_250 = 2.5;

    static constexpr int FADEMODE_NONE = 0;
    static constexpr int FADEMODE_OUT = 1;
    static constexpr int FADEMODE_IN = 2;

    // Indexed by music number; silence (0) has no offset and no volume.
    static constexpr std::array<int, TRACK_MAX + 1> MAINSOUND_START_MS = {
        0,   180, 185, 185, 180, 240, 180, 185, 185, 130, 220, 220, 240, 290, 190, 240,
        170, 185, 190, 70,  200, 30,  210, 30,  220, 30,  70,  0,   180, 250, 325, 260};
    static constexpr std::array<double, TRACK_MAX + 1> MAINSOUND_VOL = {
        STF_VOLUME_VALUE_0,   STF_VOLUME_VALUE_100, STF_VOLUME_VALUE_70,  STF_VOLUME_VALUE_100,
        STF_VOLUME_VALUE_100, STF_VOLUME_VALUE_150, STF_VOLUME_VALUE_70,  STF_VOLUME_VALUE_70,
        STF_VOLUME_VALUE_100, STF_VOLUME_VALUE_100, STF_VOLUME_VALUE_150, STF_VOLUME_VALUE_150,
        STF_VOLUME_VALUE_100, STF_VOLUME_VALUE_100, STF_VOLUME_VALUE_150, STF_VOLUME_VALUE_100,
        STF_VOLUME_VALUE_100, STF_VOLUME_VALUE_100, STF_VOLUME_VALUE_70,  STF_VOLUME_VALUE_70,
        STF_VOLUME_VALUE_100, STF_VOLUME_VALUE_150, STF_VOLUME_VALUE_150, STF_VOLUME_VALUE_150,
        STF_VOLUME_VALUE_150, STF_VOLUME_VALUE_100, STF_VOLUME_VALUE_150, STF_VOLUME_VALUE_100,
        STF_VOLUME_VALUE_150, STF_VOLUME_VALUE_150, STF_VOLUME_VALUE_70,  STF_VOLUME_VALUE_100};

    // Reads the stored setting, then applies and stores it (soundSet).
    BgmMaster(Main* main, Record& so, AudioMixer& audio, AssetLibrary& library);
    BgmMaster(const BgmMaster&) = delete;
    BgmMaster& operator=(const BgmMaster&) = delete;

    // Asks for a music number; the fades are in seconds and last their integer number of frames.
    void setMainSound(int soundNo, double fadeOutSec = 0, double fadeInSec = 0);
    // One fade tick; Main calls it once a frame.
    void play_loop();
    // Applies the volume for the setting (chudan 1: suspended, silent) and stores the setting.
    void soundSet(int chudan = 0);
    void soundPause();
    void soundRestart();
    bool isSoundOn() const { return soundNgBGM != 1; }

    // The library sound of a track: "Main" + n + "Sound".
    static std::string trackName(int soundNo);

    Main* main;
    Record& so;
    int soundNgBGM = 0;
    int mainSoundFlg = 0;
    int fadeCnt = 0;
    int fadeCntMax = 0;
    int fadeOutCnt = 0;
    int fadeInCnt = 0;
    int fadeMode = FADEMODE_NONE;
    int nextSoundNo = 0;
    ChannelId mainChannel = 0;  // 0: none
    double mainTransform = 0;   // the volume given to the channel
    std::array<SoundPtr, TRACK_MAX + 1> mainSound;

private:
    static int ticks(double seconds);
    static bool isTrack(int soundNo) { return soundNo >= 1 && soundNo <= TRACK_MAX; }
    // The current track's table volume times factor; 0 while music is off or suspended.
    double level(double factor) const;
    // Where the running fade stands: 1 outside fades.
    double fadeFactor() const;
    void giveVolume();
    void startFadeOut(int n);
    void fadeOutTick();
    void fadeInTick();
    // Counts 0, no fade, full table volume.
    void endFade();
    void changeTrack();
    // Starts the current track from its loop start at mainTransform; records the channel.
    void startTrack();
    SoundPtr trackSound(int soundNo);

    AudioMixer& audio_;
    AssetLibrary& library_;
    bool suspended_ = false;  // since soundSet(1), until the next soundSet()
};

}  // namespace tavro
