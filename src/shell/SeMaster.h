#pragma once
// The effect master: the registered effects by identifier, the nine shared level volumes and
// the player's effects on/off setting (`soundNgSE` in the main record). Main builds one at
// start-up and SeRegister fills it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "audio/AudioMixer.h"
#include "shell/SeSound.h"

namespace tavro {

class AssetLibrary;
class Main;
class Record;

class SeMaster {
public:
    static constexpr int VOLUME_CLICK = -1;
    static constexpr int VOLUME_0 = 0;
    static constexpr int VOLUME_30 = 1;
    static constexpr int VOLUME_50 = 2;
    static constexpr int VOLUME_70 = 3;
    static constexpr int VOLUME_100 = 4;
    static constexpr int VOLUME_150 = 5;
    static constexpr int VOLUME_200 = 6;
    static constexpr int VOLUME_250 = 7;

    SeMaster(Main* main, Record& so, AudioMixer& audio, AssetLibrary& library);
    SeMaster(const SeMaster&) = delete;
    SeMaster& operator=(const SeMaster&) = delete;

    // The mixer is asked to make the sound's PCM ahead, so its first play finds it ready.
    void addSE(std::string_view soundId, SoundPtr sound, int volume = VOLUME_100);
    void playSound(std::string_view soundId, bool loopFlg = false, bool singleMode = false);
    // Asks the mixer to have the effect's PCM made (and kept) ahead of a play soon; an unknown
    // identifier is ignored.
    void prefetch(std::string_view soundId);
    void stopSound(std::string_view soundId);
    void stopAllSound();
    SeSound* getSeSound(std::string_view soundId) const;
    void soundSet(int chudan = 0);
    void soundPause();
    void soundRestart();
    bool isSoundOn() const { return soundNgSE != 1; }

    // Where registration takes the effects' sounds from.
    AssetLibrary& library() const { return library_; }
    // The shared volume of a level; a level outside the table shares VOLUME_100's.
    const SoundTransform& levelTransform(int level) const;

    Main* main;
    Record& so;
    int soundNgSE = 0;

    const double STF_VOLUME_VALUE_CLICK = 1;
    const double STF_VOLUME_VALUE_0 = 0;
    const double STF_VOLUME_VALUE_30 = 0.3;
    const double STF_VOLUME_VALUE_50 = 0.5;
    const double STF_VOLUME_VALUE_70 = 0.7;
    const double STF_VOLUME_VALUE_100 = 1;
    const double STF_VOLUME_VALUE_150 = 1.5;
    const double STF_VOLUME_VALUE_200 = 2;
    const double STF_VOLUME_VALUE_250 = 2.5;

    SoundTransform clickSoundTransform;
    SoundTransform soundTransform0;
    SoundTransform soundTransform30;
    SoundTransform soundTransform50;
    SoundTransform soundTransform70;
    SoundTransform soundTransform100;
    SoundTransform soundTransform150;
    SoundTransform soundTransform200;
    SoundTransform soundTransform250;

    // Declared after the volumes its effects refer to, so it goes first.
    std::map<std::string, std::unique_ptr<SeSound>, std::less<>> seList;

private:
    // Every level at its factor (on) or at 0, reaching the channels that play.
    void setLevels(bool on);

    AudioMixer& audio_;
    AssetLibrary& library_;
};

}  // namespace tavro
