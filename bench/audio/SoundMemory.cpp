// Resident memory before and after a run that plays every track and every effect of the shipped
// library once, on SDL's dummy audio driver, as a whole playthrough does:
//   sound_memory whole     the old way: each sound's whole PCM made on its first play, kept
//   sound_memory streamed  the new: effects prefetched into the bounded cache, music streamed
// Each track plays for a quarter of a second, every effect to its end. Prints "before after" in MiB.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "assets/AssetLibrary.h"
#include "audio/SdlMixer.h"

using namespace tavro;
using namespace std::chrono_literals;

namespace {

double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void pollFor(AudioMixer& mixer, std::chrono::milliseconds time) {
    const auto end = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < end) {
        mixer.poll();
        std::this_thread::sleep_for(35ms);  // a frame
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode != "whole" && mode != "streamed") {
        std::fprintf(stderr, "usage: sound_memory whole|streamed\n");
        return 2;
    }
    const bool whole = mode == "whole";
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    SdlMixer mixer;
    if (mixer.silent()) return 1;
    auto library = AssetLibrary::load(TAVRO_ASSET_DIR);
    std::vector<std::string> tracks, effects;
    for (const std::string& name : library->symbols()) {
        if (library->kind(name) != AssetLibrary::Kind::Sound) continue;
        (name.rfind("Main", 0) == 0 ? tracks : effects).push_back(name);
    }
    pollFor(mixer, 500ms);
    const double before = residentMiB();

    std::vector<SoundPtr> kept;  // the old library kept every sound it made
    auto soundOf = [&](const SoundPtr& handle) {
        if (!whole) return handle;
        kept.push_back(std::make_shared<const Sound>(handle->source->make()));
        return kept.back();
    };
    if (!whole)
        for (const std::string& name : effects) mixer.prefetch(library->sound(name));
    int playing = 0;
    for (const std::string& name : tracks) {
        ChannelId ch = mixer.play(soundOf(library->music(name)), 0, 30000, 1.0, nullptr);
        pollFor(mixer, 250ms);
        mixer.stop(ch);
    }
    for (const std::string& name : effects) {
        ++playing;
        mixer.play(soundOf(library->sound(name)), 0, 1, 1.0, [&] { --playing; });
        pollFor(mixer, 70ms);
    }
    while (playing > 0) pollFor(mixer, 100ms);
    pollFor(mixer, 500ms);
    std::printf("%.1f %.1f\n", before, residentMiB());
    return 0;
}
