// Hard kills at random moments of scripted play from a new game into day 1: after each, the next
// start reaches the title holding the last save the player was shown (the save mark's save) or a
// newer one, and its position has a complete snapshot to continue from.
//
// TAVRO_KILL_RUNS sets the number of kills (the long run of the README uses 1000).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include "runtime/Runtime.h"
#include "services/RecordStore.h"
#include "services/SaveBatch.h"
#include "services/Services.h"
#include "shell/MainFixture.h"
#include "shell/StoredValues.h"
#include "story/StoryDriver.h"
#include "story/StoryFixture.h"

namespace tavro::test {
namespace {

struct Position {
    int seq = -1, sec = -1;
};

using HardKill = StoryTest;

int runs() {
    const char* env = std::getenv("TAVRO_KILL_RUNS");
    return env && *env ? std::max(1, std::atoi(env)) : 6;
}

TEST_F(HardKill, ARestartHoldsTheLastSaveShownOrANewerOne) {
    std::mt19937 rng(20260101);
    int kept = 0;
    for (int run = 0; run < runs(); ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        TempDir folder;
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {  // the player: every save that lands is told to the parent with its position
            close(fds[0]);
            Game game(folder.path(), {}, &classes);
            Main& m = game.m();
            game.rt->services().store().addResultListener([&](const SaveResult& r) {
                if (!r.landed) return;
                const Position p{m.sequenceNo, m.sequenceArray[size_t(std::max(0, m.sequenceNo))]};
                if (write(fds[1], &p, sizeof p) != ssize_t(sizeof p)) _exit(3);
            });
            StoryDriver player(game, {1, 1, 0, 1, 0, 0, 0, 0, 0});
            player.play([] { return false; }, 6000);
            _exit(0);
        }
        close(fds[1]);
        // Play has got past its first section's entry: the kill comes at a random moment after.
        Position told;
        bool reading = true;
        while (reading && told.seq < 1) reading = read(fds[0], &told, sizeof told) == ssize_t(sizeof told);
        ASSERT_TRUE(reading) << "the play ended before a section's entry was saved";
        std::this_thread::sleep_for(std::chrono::milliseconds(rng() % 4000));
        kill(pid, SIGKILL);
        for (Position p; read(fds[0], &p, sizeof p) == ssize_t(sizeof p);) told = p;
        close(fds[0]);
        waitpid(pid, nullptr, 0);

        // The next start, in a process of its own as a player's would be.
        ASSERT_EQ(pipe(fds), 0);
        pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            Game game(folder.path(), {}, &classes);
            game.settle();
            Main& m = game.m();
            Record* so = m.sequenceNo >= 0 && m.sequenceArray[size_t(m.sequenceNo)] >= 0
                             ? m.so_section[size_t(m.sequenceArray[size_t(m.sequenceNo)])]
                             : nullptr;
            const int complete = so ? StoredValues::intOr(so->get("initFlg"), 0) : -1;
            const int result[4] = {m.titleScene ? 1 : 0, m.sequenceNo, m.sequenceArray[size_t(m.sequenceNo)], complete};
            if (write(fds[1], result, sizeof result) != ssize_t(sizeof result)) _exit(3);
            _exit(0);
        }
        close(fds[1]);
        int result[4] = {-9, -9, -9, -9};
        const bool got = read(fds[0], result, sizeof result) == ssize_t(sizeof result);
        close(fds[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(got && WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the restart did not reach the title";
        EXPECT_EQ(result[0], 1) << "the title is up";
        EXPECT_GE(result[1], told.seq) << "a save the player was shown is lost";
        EXPECT_GE(result[2], 0) << "the position names a section";
        EXPECT_EQ(result[3], 1) << "the position's snapshot is complete";
        if (result[1] >= told.seq && result[3] == 1) ++kept;
    }
    std::printf("%d of %d hard kills kept the last save shown\n", kept, runs());
}

}  // namespace
}  // namespace tavro::test
