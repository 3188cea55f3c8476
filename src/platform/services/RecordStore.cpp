#include "services/RecordStore.h"

#include "services/DataDir.h"
#include "services/StoreFile.h"
#include "services/StoreIo.h"
#include "services/StoreWriter.h"

namespace tavro {
namespace fs = std::filesystem;
using nlohmann::json;

RecordStore::RecordStore(const fs::path& dataDir) : io_(std::make_unique<StoreIo>()) {
    DataDir::prepare(dataDir);
    file_ = std::make_unique<StoreFile>(dataDir / "save.db", *io_);
    loaded_ = file_->takeLoaded();
    writer_ = std::make_unique<StoreWriter>(*file_);
}

RecordStore::~RecordStore() {
    commit();
    writer_->finish();
}

const fs::path& RecordStore::file() const { return file_->path(); }

int RecordStore::damagedRowsFound() const { return file_->damagedRowsFound(); }

Record& RecordStore::open(const std::string& name) {
    auto it = open_.find(name);
    if (it != open_.end()) return *it->second;
    json data = json::object();
    if (auto l = loaded_.find(name); l != loaded_.end()) {
        data = std::move(l->second);
        loaded_.erase(l);
    }
    auto& slot = open_[name];
    slot = std::make_unique<Record>(*this, name, std::move(data));
    return *slot;
}

// A text that is not UTF-8 must not make the save fail: it is stored with replacement characters.
std::string RecordStore::textOf(const Record& r) const {
    return r.data().dump(-1, ' ', false, json::error_handler_t::replace);
}

uint64_t RecordStore::flush(const std::string& name) {
    const uint64_t ticket = gatheringTicket();
    auto it = open_.find(name);
    // Never opened, so nothing changed; the flush still belongs to this save.
    if (it != open_.end()) gathering_.rows[name] = textOf(*it->second);
    return ticket;
}

uint64_t RecordStore::clear(const std::string& name) {
    const uint64_t ticket = gatheringTicket();
    loaded_.erase(name);
    if (auto it = open_.find(name); it != open_.end()) it->second->data_ = json::object();
    gathering_.rows[name] = std::nullopt;
    return ticket;
}

void RecordStore::commit() {
    if (gathering_.ticket == 0) return;
    writer_->submit(std::exchange(gathering_, {}));
}

void RecordStore::poll(bool wait) {
    if (wait) writer_->waitIdle();
    for (const SaveResult& r : writer_->takeResults()) {
        if (r.landed) {
            landedThrough_ = r.ticket;  // a landed save carries every earlier one that failed
            failed_.clear();
        } else {
            failed_.insert(r.ticket);
        }
        failing_ = !r.landed;
        if (r.needsWhole) stageWhole();
        listeners_->run(r);
    }
}

bool RecordStore::sync() {
    commit();
    poll(true);
    if (gathering_.ticket != 0) {  // the file was made afresh and asks for every record
        commit();
        poll(true);
    }
    return !failing_;
}

// Every record the game has, for a new file: the ones opened and the ones read but not opened.
void RecordStore::stageWhole() {
    gatheringTicket();
    for (const auto& [name, record] : open_) gathering_.rows[name] = textOf(*record);
    for (const auto& [name, data] : loaded_) gathering_.rows[name] = data.dump(-1, ' ', false, json::error_handler_t::replace);
    gathering_.whole = true;
}

uint64_t RecordStore::gatheringTicket() {
    if (gathering_.ticket == 0) gathering_.ticket = nextTicket_++;
    return gathering_.ticket;
}

RecordStore::SaveState RecordStore::state(uint64_t ticket) const {
    if (ticket <= landedThrough_) return SaveState::Landed;
    if (failed_.count(ticket)) return SaveState::Failed;
    return SaveState::Pending;
}

ResultListenerHandle RecordStore::addResultListener(ResultListener fn) {
    return ResultListenerHandle(listeners_, listeners_->add(std::move(fn)));
}

}  // namespace tavro
