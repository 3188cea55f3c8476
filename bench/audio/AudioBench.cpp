// The main thread's cost of a sound's first play, on SDL's dummy audio driver with the shipped
// library: the old way (the whole tone synthesised in the playing frame, then played) beside the
// new (a streamed track opened, a prefetched effect taken from the cache), and the audio thread's
// cost of streaming a track, a device buffer at a time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "assets/AssetLibrary.h"
#include "audio/SdlMixer.h"

using namespace tavro;

namespace {

struct Sounds {
    std::unique_ptr<AssetLibrary> library = AssetLibrary::load(TAVRO_ASSET_DIR);
    std::vector<std::string> tracks, effects;
    Sounds() {
        for (const std::string& name : library->symbols()) {
            if (library->kind(name) != AssetLibrary::Kind::Sound) continue;
            (name.rfind("Main", 0) == 0 && name.find("Sound") != std::string::npos ? tracks : effects).push_back(name);
        }
    }
};

Sounds& sounds() {
    static Sounds s;
    return s;
}

SdlMixer& mixer() {
    static SdlMixer m;
    return m;
}

// What the first play of a track or an effect did before: make the whole PCM, then play it.
void firstPlayWhole(benchmark::State& state, const std::vector<std::string>& names, bool music) {
    size_t i = 0;
    for (auto _ : state) {
        const std::string& name = names[i++ % names.size()];
        SoundPtr handle = music ? sounds().library->music(name) : sounds().library->sound(name);
        auto whole = std::make_shared<const Sound>(handle->source->make());
        ChannelId ch = mixer().play(whole, 0, 1, 1.0, nullptr);
        mixer().stop(ch);
    }
}

void BM_FirstPlayOfATrackMadeWhole(benchmark::State& state) { firstPlayWhole(state, sounds().tracks, true); }
void BM_FirstPlayOfAnEffectMadeWhole(benchmark::State& state) { firstPlayWhole(state, sounds().effects, false); }

void BM_FirstPlayOfAStreamedTrack(benchmark::State& state) {
    size_t i = 0;
    for (auto _ : state) {
        SoundPtr track = sounds().library->music(sounds().tracks[i++ % sounds().tracks.size()]);
        ChannelId ch = mixer().play(track, 180, 30000, 1.0, nullptr);
        mixer().stop(ch);
    }
}

void BM_FirstPlayOfAPrefetchedEffect(benchmark::State& state) {
    for (const std::string& name : sounds().effects) mixer().prefetch(sounds().library->sound(name));
    // Made on the worker before the plays, as registration at start-up makes them.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    size_t i = 0;
    for (auto _ : state) {
        SoundPtr effect = sounds().library->sound(sounds().effects[i++ % sounds().effects.size()]);
        ChannelId ch = mixer().play(effect, 0, 1, 1.0, nullptr);
        mixer().stop(ch);
    }
}

// One device buffer (1,024 frames) of a track, as the audio thread reads it.
void BM_StreamADeviceBufferOfATrack(benchmark::State& state) {
    auto reader = sounds().library->music("Main1Sound")->source->open(0);
    std::vector<int16_t> buf(1024 * 2);
    for (auto _ : state) {
        if (reader->read(buf.data(), 1024) < 1024) reader->rewind();
        benchmark::DoNotOptimize(buf.data());
    }
}

}  // namespace

BENCHMARK(BM_FirstPlayOfATrackMadeWhole)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstPlayOfAStreamedTrack)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstPlayOfAnEffectMadeWhole)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstPlayOfAPrefetchedEffect)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StreamADeviceBufferOfATrack)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);  // never the real sound card
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
