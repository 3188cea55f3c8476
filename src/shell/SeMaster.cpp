/*
 * Routes plays, stops and pauses by identifier to the registered SeSound objects, which do the
 * channel work with the mixer. Loudness is shared: each effect keeps a reference to one of the
 * master's level volumes, so a switch on or off rewrites those values and then pushes them to the
 * channels already sounding. The setting is read from the record at construction and written back
 * by soundSet, while pause and restart leave the record alone.
 */
#include "shell/SeMaster.h"

#include <utility>

#include "services/Record.h"
#include "shell/StoredValues.h"

namespace tavro {

SeMaster::SeMaster(Main* main, Record& so, AudioMixer& audio, AssetLibrary& library)
    : main(main), so(so), audio_(audio), library_(library) {
    // Anything but a stored 1 counts as effects on.
    soundNgSE = StoredValues::intOr(so.get("soundNgSE"), 0) == 1 ? 1 : 0;
    soundSet();
}

const SoundTransform& SeMaster::levelTransform(int level) const {
    switch (level) {
        case VOLUME_CLICK: return clickSoundTransform;
        case VOLUME_0: return soundTransform0;
        case VOLUME_30: return soundTransform30;
        case VOLUME_50: return soundTransform50;
        case VOLUME_70: return soundTransform70;
        case VOLUME_150: return soundTransform150;
        case VOLUME_200: return soundTransform200;
        case VOLUME_250: return soundTransform250;
        default: return soundTransform100;
    }
}

void SeMaster::addSE(std::string_view soundId, SoundPtr sound, int volume) {
    // Must come before the next line, which moves the sound into the effect.
    audio_.prefetch(sound);
    auto se = std::make_unique<SeSound>(std::string(soundId), std::move(sound), levelTransform(volume), audio_);
    auto it = seList.find(soundId);
    // Registering an identifier again destroys the old effect, whose destructor stops its
    // channels.
    if (it != seList.end())
        it->second = std::move(se);
    else
        seList.emplace(std::string(soundId), std::move(se));
}

void SeMaster::playSound(std::string_view soundId, bool loopFlg, bool singleMode) {
    if (SeSound* se = getSeSound(soundId)) se->play(loopFlg, singleMode);
}

void SeMaster::prefetch(std::string_view soundId) {
    if (SeSound* se = getSeSound(soundId)) audio_.prefetch(se->sound);
}

void SeMaster::stopSound(std::string_view soundId) {
    if (SeSound* se = getSeSound(soundId)) se->stop();
}

void SeMaster::stopAllSound() {
    for (auto& [id, se] : seList) se->stop();
}

SeSound* SeMaster::getSeSound(std::string_view soundId) const {
    auto it = seList.find(soundId);
    return it == seList.end() ? nullptr : it->second.get();
}

// A nonzero chudan silences the levels without changing the setting: with soundNgSE 0 and chudan 1
// the volumes go to 0, yet the record still gets 0.
void SeMaster::soundSet(int chudan) {
    setLevels(soundNgSE == 0 && chudan == 0);
    so.set("soundNgSE", soundNgSE);
    so.flush();
}

void SeMaster::soundPause() {
    setLevels(false);
    for (auto& [id, se] : seList) se->_pause();
}

void SeMaster::soundRestart() {
    if (soundNgSE == 1) return;
    // Levels come back first, because a looped effect restarts at whatever volume its level has
    // then.
    setLevels(true);
    for (auto& [id, se] : seList) se->_restart();
}

void SeMaster::setLevels(bool on) {
    auto set = [on](SoundTransform& stf, double factor) { stf.volume = on ? factor : 0; };
    set(clickSoundTransform, STF_VOLUME_VALUE_CLICK);
    set(soundTransform0, STF_VOLUME_VALUE_0);
    set(soundTransform30, STF_VOLUME_VALUE_30);
    set(soundTransform50, STF_VOLUME_VALUE_50);
    set(soundTransform70, STF_VOLUME_VALUE_70);
    set(soundTransform100, STF_VOLUME_VALUE_100);
    set(soundTransform150, STF_VOLUME_VALUE_150);
    set(soundTransform200, STF_VOLUME_VALUE_200);
    set(soundTransform250, STF_VOLUME_VALUE_250);
    for (auto& [id, se] : seList) se->applyVolume();
}

}  // namespace tavro
