// Saved records as the store hands them over: the input is the row text of the main record, a
// NUL, and the row text of a section record. The store reads both rows from a real save.db
// (keeping damaged ones aside), and the game starts on what it handed over: the main record, and
// the section record under every section number, so that whichever one the saved position
// names is this one. A damaged or foreign save must never crash the start-up.
#include "FuzzInput.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

#include <sqlite3.h>
#include <stdlib.h>

#include "GameComposition.h"
#include "runtime/Runtime.h"
#include "services/RecordStore.h"
#include "services/Services.h"
#include "shell/FlagManager.h"
#include "shell/ItemManager.h"
#include "shell/Main.h"
#include "shell/ShellState.h"
#include "story/StoryClasses.h"

namespace fs = std::filesystem;

namespace {

using namespace tavro;

// In memory where there is a tmpfs: every save of the start-up syncs its file, and on a disk
// that would be most of the time an input takes.
fs::path tempFolder(const char* name) {
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / name).string() + "-XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
}

// The folder the rows are planted in; the store reads them from here.
struct Planted {
    fs::path dir = tempFolder("tavro-fuzz-rows");
    sqlite3* db = nullptr;

    Planted() {
        { RecordStore schema(dir); }
        if (sqlite3_open((dir / "save.db").string().c_str(), &db) != SQLITE_OK) std::abort();
        sqlite3_exec(db, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
    }
    void put(const std::string& name, const std::string& text) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO records(name, data) VALUES(?1, ?2)", -1, &s, nullptr);
        sqlite3_bind_text(s, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 2, text.data(), int(text.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(s) != SQLITE_DONE) std::abort();
        sqlite3_finalize(s);
    }
    ~Planted() {
        sqlite3_close(db);
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    void reset() {
        sqlite3_exec(db, "DELETE FROM records; DELETE FROM damaged_records", nullptr, nullptr, nullptr);
    }
};

// One headless runtime for the whole run; the game's context is made afresh for each input.
struct World {
    SectionClasses sections;
    fs::path dataDir;
    std::optional<Runtime> rt;

    World() {
        ::unsetenv("TAVRO_AD_HOST");
        ::unsetenv("TAVRO_PUSH_HOST");
        StoryClasses::registerAll(sections);
        Runtime::Config config;
        config.headless = true;
        config.dataDir = tempFolder("tavro-fuzz-game");
        config.assetDir = TAVRO_ASSET_DIR;
        dataDir = config.dataDir;
        rt.emplace(std::move(config));
        rt->start();
    }
    ~World() {
        rt.reset();
        std::error_code ec;
        fs::remove_all(dataDir, ec);
    }
    // Puts data in place of what the record held, as a store opened on it would hand it over.
    void replace(const std::string& name, const nlohmann::json& data) {
        Record& r = rt->services().store().open(name);
        std::vector<std::string> keys;
        for (auto it = r.data().begin(); it != r.data().end(); ++it) keys.push_back(it.key());
        for (const std::string& k : keys) r.remove(k);
        for (auto it = data.begin(); it != data.end(); ++it) r.set(it.key(), it.value());
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Planted planted;
    static World world;
    const std::vector<std::string> rows = fuzz::parts(fuzz::bytes(data, size), 2);
    const std::string mainName = AdContext::appName;
    const std::string sectionName = mainName + "sec0";

    planted.reset();
    planted.put(mainName, rows[0]);
    planted.put(sectionName, rows[1]);
    nlohmann::json mainData, sectionData;
    {
        RecordStore store(planted.dir);
        mainData = store.open(mainName).data();
        sectionData = store.open(sectionName).data();
    }
    fuzz::require(mainData.is_object() && sectionData.is_object());

    world.replace(mainName, mainData);
    for (int n = 0; n < Main::SECTION_NUM; ++n)
        if (world.sections.has(Section::className(n))) world.replace(mainName + "sec" + std::to_string(n), sectionData);

    FlagManager::getInstance().delAllObjStat();
    ItemManager::getInstance().delAllItem();
    auto game = std::make_unique<Main>(*world.rt, world.sections, GameComposition::wiring());
    ShellState::of(*game).dump();
    game.reset();
    return 0;
}
