#pragma once
// The mixers the backends use, made in one place.
#include <memory>

namespace tavro {

class AudioMixer;
class Clock;

// Dummy output that still tracks channel progress on the clock.
std::unique_ptr<AudioMixer> makeHeadlessMixer(const Clock& clock);
// The sound device; silent (never fatal) when it cannot open.
std::unique_ptr<AudioMixer> makeDeviceMixer(const Clock& clock);

}  // namespace tavro
