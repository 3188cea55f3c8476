#pragma once
// One registered sound effect. It may sound on several channels at once and keeps them in
// start order, oldest first, with whether each was started looped. A pause leaves an entry
// without a channel (0) so that a restart can bring the looped ones back.
#include <string>
#include <vector>

#include "audio/AudioMixer.h"

namespace tavro {

// The shared volume of one effect level: every effect of the level plays at it, so the master
// changes a whole level by changing this one value.
struct SoundTransform {
    double volume = 1.0;
};

class SeSound {
public:
    static constexpr int LOOPNUM = 30000;

    SeSound(std::string soundId, SoundPtr sound, const SoundTransform& stf, AudioMixer& audio);
    // Stops the channels still listed, so that none reports to an effect that is gone.
    ~SeSound();
    SeSound(const SeSound&) = delete;
    SeSound& operator=(const SeSound&) = delete;

    void play(bool loopFlg = false, bool singleMode = false);
    void stop();
    void _pause();
    void _restart();
    int getPlayingNum() const { return int(channelList.size()); }
    bool _isPlaying() const { return !channelList.empty(); }

    // Brings the playing channels to the level's present volume.
    void applyVolume();

    SoundPtr sound;
    std::string soundId;
    const SoundTransform& stf;
    bool isPlaying = false;
    std::vector<ChannelId> channelList;
    std::vector<bool> loopFlgList;

private:
    // A channel from the sound's beginning at the level's volume; 0 when the mixer refuses.
    ChannelId startChannel(bool loopFlg);
    void channelDone(ChannelId ch);

    AudioMixer& audio_;
};

}  // namespace tavro
