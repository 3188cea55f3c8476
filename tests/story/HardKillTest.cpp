// Hard kills at random moments of scripted play from a new game through day 4: after each, the
// next start reaches the title holding the newest save that had reached the disk before the kill
// (so never less than the last save the player was shown: the save mark plays only for a landed
// save), and its position has a complete snapshot to continue from.
//
// The player tells the parent what save.db holds each time a save lands, read from the file
// itself: the position in memory may already be ahead of the save that landed.
//
// TAVRO_KILL_RUNS sets the number of kills (default 6), TAVRO_KILL_SEED the random moments,
// TAVRO_KILL_SPAN_MS the span after the first section's save that the kills are spread over
// (default 4000; "auto" plays once without a kill and takes the whole play's length; a play that
// ends before its kill shortens it to that play's length).
// bench/saves/kills.sh runs the long run of the README.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "runtime/Runtime.h"
#include "services/RecordStore.h"
#include "services/SaveBatch.h"
#include "services/Services.h"
#include "support/MainFixture.h"
#include "shell/StoredValues.h"
#include "story/StoryDriver.h"
#include "story/StoryFixture.h"
#include "support/SceneOf.h"

namespace tavro::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The prologue and day 1 home alone, day 2 stopping at the corner, day 3 declining the call,
// day 4 calling out to her at lunch: a play that ends as day 5 begins.
const std::vector<int> kDaysOneToFour = {0, 0, 0, 1, 1, 0, 0, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0};

struct Position {
    int seq = -1, sec = -1;
};

// The position the main record in save.db holds, read as another program would.
Position onDisk(const fs::path& folder) {
    Position p;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((folder / "save.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT data FROM records WHERE name = 'tavro'", -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            const auto row = nlohmann::json::parse(text ? text : "", nullptr, false);
            if (row.is_object() && row.contains("sequenceNo") && row["sequenceNo"].is_number_integer()) {
                p.seq = row["sequenceNo"].get<int>();
                const auto& seqs = row.value("sequenceArray", nlohmann::json::array());
                if (p.seq >= 0 && size_t(p.seq) < seqs.size() && seqs[size_t(p.seq)].is_number_integer())
                    p.sec = seqs[size_t(p.seq)].get<int>();
            }
        }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return p;
}

int envInt(const char* name, int fallback) {
    const char* env = std::getenv(name);
    return env && *env ? std::atoi(env) : fallback;
}

class HardKill : public StoryTest {
protected:
    struct Play {
        pid_t pid = -1;
        int fd = -1;
    };

    // The player, in a child process: each save that lands is told with what save.db then holds.
    Play startPlay(const fs::path& folder) {
        int fds[2];
        if (pipe(fds) != 0) return {};
        pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            Game game(folder, {}, &classes);
            Main& m = game.m();
            auto reporting = game.rt->services().store().addResultListener([&](const SaveResult& r) {
                if (!r.landed) return;
                const Position p = onDisk(folder);
                if (write(fds[1], &p, sizeof p) != ssize_t(sizeof p)) _exit(3);
            });
            StoryDriver player(game, kDaysOneToFour);
            const bool dayFive = player.play(
                [&] {
                    return m.state().chapterNo == 5 && m.gameScene() && gameSceneOf(m)->hasStarted() &&
                           m.state().sectionNo == 400;
                },
                120000);
            game.rt->services().store().sync();
            _exit(dayFive ? 0 : 4);
        }
        close(fds[1]);
        return {pid, fds[0]};
    }

    // Waits for the play's first section entry save; false when the play ended before it.
    static bool firstEntry(const Play& play, Position& told) {
        while (told.seq < 1)
            if (read(play.fd, &told, sizeof told) != ssize_t(sizeof told)) return false;
        return true;
    }

    // Takes what the play tells until the moment of its kill; false when the play ended first.
    static bool tellUntil(const Play& play, Position& told, Clock::time_point until) {
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
            if (left <= 0) return true;
            pollfd p{play.fd, POLLIN, 0};
            if (::poll(&p, 1, int(left)) <= 0) continue;  // the time is up, or a signal came
            Position next;
            if (read(play.fd, &next, sizeof next) != ssize_t(sizeof next)) return false;
            told = next;
        }
    }

    // Reads what is left to tell and reaps the child; true when it was killed (not ended by itself).
    static bool finish(Play& play, Position& told) {
        for (Position p; read(play.fd, &p, sizeof p) == ssize_t(sizeof p);) told = p;
        close(play.fd);
        int status = 0;
        waitpid(play.pid, &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    // The next start, in a process of its own as a player's would be: {title up, sequenceNo,
    // section at it, the snapshot's initFlg}.
    std::array<int, 4> restart(const fs::path& folder) {
        std::array<int, 4> result{-9, -9, -9, -9};
        int fds[2];
        if (pipe(fds) != 0) return result;
        pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            Game game(folder, {}, &classes);
            game.settle();
            Main& m = game.m();
            const int sec = m.state().sequenceNo >= 0 ? m.state().sequenceArray[size_t(m.state().sequenceNo)] : -1;
            Record* so = sec >= 0 ? m.saveStore().sectionRecord(sec) : nullptr;
            const int complete = so ? StoredValues::intOr(so->get("initFlg"), 0) : -1;
            const int out[4] = {m.titleScene() ? 1 : 0, m.state().sequenceNo, sec, complete};
            if (write(fds[1], out, sizeof out) != ssize_t(sizeof out)) _exit(3);
            _exit(0);
        }
        close(fds[1]);
        const bool got = read(fds[0], result.data(), sizeof(int) * 4) == ssize_t(sizeof(int) * 4);
        close(fds[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0) result[0] = -1;
        return result;
    }

    // One whole play without a kill: how long it runs after its first section's save.
    int measureSpan() {
        TempDir folder;
        Play play = startPlay(folder.path());
        Position told;
        if (!firstEntry(play, told)) return 0;
        const auto from = Clock::now();
        finish(play, told);
        std::printf("a whole play ends at position %d, section %d\n", told.seq, told.sec);
        return int(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - from).count());
    }
};

TEST_F(HardKill, ARestartHoldsTheNewestSaveOnDiskBeforeTheKill) {
    const int runs = std::max(1, envInt("TAVRO_KILL_RUNS", 6));
    std::mt19937 rng(uint32_t(envInt("TAVRO_KILL_SEED", 20260101)));
    const char* spanEnv = std::getenv("TAVRO_KILL_SPAN_MS");
    int span = spanEnv && std::strcmp(spanEnv, "auto") == 0 ? measureSpan() : envInt("TAVRO_KILL_SPAN_MS", 4000);
    ASSERT_GT(span, 0) << "the play ended before its first section's save";
    int kept = 0, killed = 0, endedFirst = 0;
    std::map<int, int> byDay;  // kills by the day of the last position saved
    while (killed < runs) {
        SCOPED_TRACE("kill " + std::to_string(killed));
        TempDir folder;
        Play play = startPlay(folder.path());
        ASSERT_GT(play.pid, 0);
        Position told;
        ASSERT_TRUE(firstEntry(play, told)) << "the play ended before a section's entry was saved";
        const auto from = Clock::now();
        const bool inTime = tellUntil(play, told, from + std::chrono::milliseconds(rng() % uint32_t(span)));
        if (inTime) kill(play.pid, SIGKILL);
        if (!finish(play, told)) {  // it reached day 5 first: not a kill; the next ones keep within its length
            ++endedFirst;
            if (!inTime)
                span = std::max(1, int(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - from).count()));
            continue;
        }
        ++killed;
        ++byDay[told.sec < 100 ? 1 : told.sec / 100 + 1];

        const auto [title, seq, sec, complete] = restart(folder.path());
        ASSERT_NE(title, -1) << "the restart did not reach the title";
        EXPECT_EQ(title, 1) << "the title is up";
        EXPECT_GE(seq, told.seq) << "a save that had landed is lost (it held section " << told.sec << ")";
        EXPECT_GE(sec, 0) << "the position names a section";
        EXPECT_EQ(complete, 1) << "the position's snapshot is complete";
        if (title == 1 && seq >= told.seq && sec >= 0 && complete == 1) ++kept;
    }
    std::printf("%d of %d hard kills kept the newest landed save (kills spread over %d ms after the first "
                "section's save; %d plays reached day 5 before their kill and were drawn again)\n",
                kept, killed, span, endedFirst);
    for (const auto& [day, n] : byDay) std::printf("  kills in day %d: %d\n", day, n);
}

}  // namespace
}  // namespace tavro::test
