// The save store's costs: what a frame pays to ask for a durable save (a section's entry: the
// main record and one snapshot) against a frame that asks for none, with the fsync of the same
// bytes in the same run; the durable write itself (on the writer thread, waited for here) beside
// the bare write + fsync of the same bytes; and opening the main record with the 274 section
// records at start-up.
//
// Runs in a folder under $TAVRO_BENCH_DIR, else the current folder: a temporary folder may be
// in memory, where fsync costs nothing and the comparison says nothing.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "services/RecordStore.h"

namespace tavro {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Clock = std::chrono::steady_clock;

class BenchDir {
public:
    BenchDir() {
        const char* env = std::getenv("TAVRO_BENCH_DIR");
        std::string pattern = ((env && *env) ? fs::path(env) : fs::current_path()) / "tavro-store-bench-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
        path_ = pattern;
    }
    ~BenchDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// The main record as a game in progress has it, and section snapshots late in the story
// (both chats 40 messages long): about 4 KB a row, 1.1 MB in all.
void fillMain(Record& r) {
    r.set("initFlg", 1);
    r.set("sequenceNo", 120);
    r.set("sequenceArray", json(std::vector<int>(275, 312)));
    r.set("secInFlgArray", json(std::vector<int>(1500, 1)));
    r.set("stillClearFlg", json(std::vector<int>(19, 1)));
    r.set("endClearFlg", json(std::vector<int>(6, 0)));
    r.set("itemArray", json(std::vector<int>(11, 0)));
    r.set("lastAppData", int64_t(1'767'225'600));
}

void fillSection(Record& r, int n) {
    json msgs = json::array(), chars = json::array(), seen = json::array();
    for (int i = 0; i < 40; ++i) {
        msgs.push_back("今日はどこに行こうか。" + std::to_string(i));
        chars.push_back(i % 3);
        seen.push_back(1);
    }
    r.set("initFlg", 1);
    r.set("chapterNo", n / 100);
    r.set("sectionNo", n);
    r.set("gaugePoint", {3, 2});
    r.set("gaugeAddPoint", {0, 1});
    for (const char* s : {"1", "2"}) {
        r.set(std::string("td_MsgArray") + s, msgs);
        r.set(std::string("td_ChNoArray") + s, chars);
        r.set(std::string("td_kidokuFlgArray") + s, seen);
    }
    r.set("kidokuMemory", {1, 2, 3});
    r.set("smaphoModeStat", 2);
    r.set("gaugeModeStat", 2);
    r.set("dicKeyArray", {"Section300", "Section307"});
    r.set("dicStatArray", {1, 2});
}

std::string mainRowText() {
    BenchDir dir;
    RecordStore store(dir.path());
    fillMain(store.open("tavro"));
    return store.open("tavro").data().dump();
}

// The records of a section's entry changed as the game changes them; with save, flushed as the
// entry flushes them (the position, the filled positions, the section's snapshot).
void enterSection(Record& main, Record& section, int n, bool save) {
    main.set("sequenceNo", n);
    if (save) main.flush();
    main.set("sequenceArray", json(std::vector<int>(275, n % 300)));
    if (save) main.flush();
    section.set("gaugePoint", {n % 100, 2});
    section.set("gaugeAddPoint", {0, n % 3});
    section.set("initFlg", 1);
    if (save) section.flush();
}

class Samples {
public:
    void add(Clock::duration d) { us_.push_back(std::chrono::duration<double, std::micro>(d).count()); }
    double at(double p) {
        std::sort(us_.begin(), us_.end());
        return us_.empty() ? 0 : us_[std::min(us_.size() - 1, size_t(p * double(us_.size())))];
    }
    double max() { return at(1.0); }

private:
    std::vector<double> us_;
};

template <class Fn>
Clock::duration timed(Fn&& fn) {
    const auto from = Clock::now();
    fn();
    return Clock::now() - from;
}

// What a frame that asks for a durable save costs the main thread over one that asks for none,
// beside the fsync it no longer waits for, all in one run. Each round plays, as the game's frames
// do (records changed, flushes, the save handed over at the frame's end, results polled at the
// next frame's start):
//   quiet   a frame without a save, the writer idle;
//   saving  a frame that enters a section and asks for its save;
//   during  a frame without a save while the writer writes that save;
// then waits, untimed, for the save to land, and writes the same rows' bytes to a plain file with
// fsync, timed. Counters are microseconds: medians (_p50), 99th percentiles (_p99) and the
// largest (_max); extra_* is saving less quiet at the same rank. The largest frames of a busy
// machine are mostly other processes taking the core, which quiet frames meet as well.
void BM_FrameCostOfADurableSave(benchmark::State& state) {
    BenchDir dir;
    RecordStore store(dir.path());
    Record& main = store.open("tavro");
    Record& section = store.open("tavrosec300");
    fillMain(main);
    fillSection(section, 300);
    main.flush();
    section.flush();
    if (!store.sync()) {
        state.SkipWithError("cannot save");
        return;
    }
    const std::string bytes = main.data().dump() + section.data().dump();
    int fd = ::open((dir.path() / "plain").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    Samples quiet, saving, during, fsynced;
    int n = 0;
    auto frame = [&](bool save) {
        store.poll();
        enterSection(main, section, ++n, save);
        store.commit();
    };
    for (auto _ : state) {
        quiet.add(timed([&] { frame(false); }));
        saving.add(timed([&] { frame(true); }));
        during.add(timed([&] { frame(false); }));
        if (!store.sync()) state.SkipWithError("save failed");
        fsynced.add(timed([&] {
            if (::pwrite(fd, bytes.data(), bytes.size(), 0) != ssize_t(bytes.size()) || ::fsync(fd) != 0)
                state.SkipWithError("write failed");
        }));
    }
    ::close(fd);
    auto& c = state.counters;
    c["quiet_p50"] = quiet.at(0.5), c["quiet_p99"] = quiet.at(0.99), c["quiet_max"] = quiet.max();
    c["saving_p50"] = saving.at(0.5), c["saving_p99"] = saving.at(0.99), c["saving_max"] = saving.max();
    c["during_p50"] = during.at(0.5), c["during_p99"] = during.at(0.99), c["during_max"] = during.max();
    c["extra_p50"] = saving.at(0.5) - quiet.at(0.5), c["extra_p99"] = saving.at(0.99) - quiet.at(0.99);
    c["fsync_p50"] = fsynced.at(0.5), c["fsync_p99"] = fsynced.at(0.99), c["fsync_max"] = fsynced.max();
    c["save_bytes"] = double(bytes.size());
}
BENCHMARK(BM_FrameCostOfADurableSave)->Iterations(500)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The durable write itself, from the flush to the result: one transaction, WAL, synchronous FULL.
void BM_DurableSaveWaitedFor(benchmark::State& state) {
    BenchDir dir;
    RecordStore store(dir.path());
    Record& main = store.open("tavro");
    fillMain(main);
    int n = 0;
    for (auto _ : state) {
        main.set("sequenceNo", ++n);
        main.flush();
        if (!store.sync()) state.SkipWithError("save failed");
    }
    state.counters["row_bytes"] = double(main.data().dump().size());
}
BENCHMARK(BM_DurableSaveWaitedFor)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_WriteAndFsync(benchmark::State& state) {
    BenchDir dir;
    const std::string bytes = mainRowText();
    int fd = ::open((dir.path() / "plain").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    for (auto _ : state) {
        if (::pwrite(fd, bytes.data(), bytes.size(), 0) != ssize_t(bytes.size()) || ::fsync(fd) != 0)
            state.SkipWithError("write failed");
    }
    ::close(fd);
    state.counters["row_bytes"] = double(bytes.size());
}
BENCHMARK(BM_WriteAndFsync)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Start-up: open save.db, read every row with one query, hand out the 275 records.
void BM_OpenMainAnd274Sections(benchmark::State& state) {
    BenchDir dir;
    {
        RecordStore store(dir.path());
        fillMain(store.open("tavro"));
        store.flush("tavro");
        for (int i = 0; i < 274; ++i) {
            std::string name = "tavrosec" + std::to_string(100 + i);
            fillSection(store.open(name), 100 + i);
            store.flush(name);
        }
    }
    state.counters["db_bytes"] = double(fs::file_size(dir.path() / "save.db"));
    for (auto _ : state) {
        auto store = std::make_unique<RecordStore>(dir.path());
        benchmark::DoNotOptimize(&store->open("tavro"));
        for (int i = 0; i < 274; ++i) benchmark::DoNotOptimize(&store->open("tavrosec" + std::to_string(100 + i)));
        state.PauseTiming();  // the game never closes its store, so freeing it is not start-up time
        store.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenMainAnd274Sections)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavro
