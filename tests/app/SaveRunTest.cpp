// The executable's saves as a player's system meets them: one copy per data folder, an end asked
// for by SIGTERM or SIGINT that finishes the saves, and a file-size limit that fails saves
// without killing the game or spoiling the store.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The game, headless, started in the background with its output going to a file.
class Copy {
public:
    Copy(const std::vector<std::string>& args, const fs::path& log, std::optional<rlim_t> fileLimit = {}) {
        pid_ = fork();
        if (pid_ != 0) return;
        int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fd, 1);
        dup2(fd, 2);
        if (fileLimit) {
            rlimit lim{*fileLimit, *fileLimit};
            setrlimit(RLIMIT_FSIZE, &lim);
        }
        setenv("TAVRO_OS", "Linux", 1);
        setenv("TAVRO_SCREEN", "640x960", 1);
        unsetenv("TAVRO_AD_HOST");
        unsetenv("TAVRO_PUSH_HOST");
        std::vector<char*> argv{const_cast<char*>(TAVRO_EXE), const_cast<char*>("--headless")};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(TAVRO_EXE, argv.data());
        _exit(127);
    }
    ~Copy() {
        if (pid_ > 0 && !waited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    void signal(int sig) { kill(pid_, sig); }
    // The wait status, or nullopt when it has not ended within the time.
    std::optional<int> wait(std::chrono::seconds within) {
        const auto end = std::chrono::steady_clock::now() + within;
        while (std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                waited_ = true;
                return status;
            }
            std::this_thread::sleep_for(20ms);
        }
        return std::nullopt;
    }

private:
    pid_t pid_ = -1;
    bool waited_ = false;
};

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Whether some process holds the folder's lock.
bool locked(const fs::path& dataDir) {
    int fd = ::open((dataDir / "tavro.lock").c_str(), O_RDWR);
    if (fd < 0) return false;
    const bool held = flock(fd, LOCK_EX | LOCK_NB) != 0;
    close(fd);
    return held;
}

int count(const fs::path& db, const std::string& sql) {
    sqlite3* h = nullptr;
    int n = -1;
    if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(h, sql.c_str(), -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
            n = sqlite3_column_int(s, 0);
        sqlite3_finalize(s);
    }
    sqlite3_close(h);
    return n;
}

class SaveRunTest : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("tavro-saverun-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path data = dir / "data";
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
};

// The first copy holds the folder; a second one says so and leaves it alone; a signal ends the
// first as a window's close would, and the folder is free again.
TEST_F(SaveRunTest, OneCopyPerFolderAndASignalEndsItWithItsSaves) {
    for (int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(sig));
        fs::remove_all(data);
        Copy first({"--data-dir", data.string(), "--frames", "100000000"}, dir / "first.log");
        for (int i = 0; i < 1000 && !locked(data); ++i) std::this_thread::sleep_for(10ms);
        ASSERT_TRUE(locked(data)) << readAll(dir / "first.log");
        std::this_thread::sleep_for(300ms);  // past the start-up's first saves

        Copy second({"--data-dir", data.string(), "--frames", "1"}, dir / "second.log");
        auto status = second.wait(30s);
        ASSERT_TRUE(status);
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << *status;
        const std::string said = readAll(dir / "second.log");
        EXPECT_NE(said.find(data.string()), std::string::npos) << said;
        EXPECT_NE(said.find("another copy"), std::string::npos) << said;

        first.signal(sig);
        status = first.wait(30s);
        ASSERT_TRUE(status) << "the headless game did not end on the signal";
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status << readAll(dir / "first.log");
        EXPECT_EQ(count(data / "save.db", "SELECT count(*) FROM records WHERE name = 'tavro'"), 1);
        EXPECT_FALSE(locked(data));
    }
}

// Under a file-size limit the writes fail: the game goes on and says so, and the store keeps its
// tables and the saves that did land.
TEST_F(SaveRunTest, AFileSizeLimitFailsSavesWithoutEndingTheGame) {
    const fs::path script = dir / "play.txt";
    std::ofstream(script) << "40 tap main/titleScene/demo_mc\n"
                             "100 tap main/titleScene/reset_btn\n";
    Copy limited({"--data-dir", data.string(), "--input", script.string(), "--frames", "300"}, dir / "limited.log",
                 rlim_t(48 * 1024));
    auto status = limited.wait(120s);
    ASSERT_TRUE(status);
    const std::string said = readAll(dir / "limited.log");
    ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status) << ": " << said;
    EXPECT_EQ(WEXITSTATUS(*status), 0) << said;
    EXPECT_NE(said.find("cannot save"), std::string::npos) << said;

    EXPECT_EQ(count(data / "save.db", "SELECT count(*) FROM sqlite_schema WHERE name IN ('records', 'damaged_records')"), 2);
    Copy again({"--data-dir", data.string(), "--frames", "5"}, dir / "again.log");
    status = again.wait(60s);
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << readAll(dir / "again.log");
    EXPECT_EQ(readAll(dir / "again.log").find("damaged"), std::string::npos) << readAll(dir / "again.log");
}

}  // namespace
