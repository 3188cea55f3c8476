/*
 * Notes a named sound's identifier just before handing the play call to the inner mixer; sounds
 * without a name play unlogged.
 */
#include "shell/EffectLog.h"

namespace tavro {

void EffectLog::name(const SoundPtr& sound, std::string soundId) {
    // Keyed by address, without keeping the sound alive.
    if (sound) names_.emplace(sound.get(), std::move(soundId));
}

ChannelId EffectLog::play(const SoundPtr& sound, double startMs, int passes, double volume,
                          std::function<void()> onComplete) {
    if (auto it = names_.find(sound.get()); it != names_.end()) started_.push_back(it->second);
    return inner_.play(sound, startMs, passes, volume, std::move(onComplete));
}

}  // namespace tavro
