#include "shell/SeSound.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace tavro {

SeSound::SeSound(std::string soundId, SoundPtr sound, const SoundTransform& stf, AudioMixer& audio)
    : sound(std::move(sound)), soundId(std::move(soundId)), stf(stf), audio_(audio) {}

SeSound::~SeSound() {
    for (ChannelId ch : channelList)
        if (ch) audio_.stop(ch);
}

void SeSound::play(bool loopFlg, bool singleMode) {
    if (singleMode && !channelList.empty()) return;
    ChannelId ch = startChannel(loopFlg);
    if (!ch) return;  // no channel to be had: the effect is simply not heard
    channelList.push_back(ch);
    loopFlgList.push_back(loopFlg);
}

void SeSound::stop() {
    if (channelList.empty()) return;
    ChannelId ch = channelList.front();
    channelList.erase(channelList.begin());
    loopFlgList.erase(loopFlgList.begin());
    if (ch) audio_.stop(ch);
}

void SeSound::_pause() {
    for (ChannelId& ch : channelList) {
        if (ch) audio_.stop(ch);
        ch = 0;
    }
}

void SeSound::_restart() {
    for (size_t i = 0; i < channelList.size(); ++i) {
        if (!loopFlgList[i]) continue;
        // Entries from a sounding looped one on were started after the pause or already
        // brought back.
        if (channelList[i]) break;
        channelList[i] = startChannel(true);
    }
}

void SeSound::applyVolume() {
    for (ChannelId ch : channelList)
        if (ch) audio_.setVolume(ch, stf.volume);
}

ChannelId SeSound::startChannel(bool loopFlg) {
    // The id is only known once play returns; the report comes later, from poll().
    auto id = std::make_shared<ChannelId>(0);
    ChannelId ch = audio_.play(sound, 0, loopFlg ? LOOPNUM : 1, stf.volume,
                               [this, id] { channelDone(*id); });
    *id = ch;
    return ch;
}

void SeSound::channelDone(ChannelId ch) {
    if (!ch) return;
    auto it = std::find(channelList.begin(), channelList.end(), ch);
    if (it == channelList.end()) return;
    loopFlgList.erase(loopFlgList.begin() + (it - channelList.begin()));
    channelList.erase(it);
}

}  // namespace tavro
