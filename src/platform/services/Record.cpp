/*
 * Edits one record's JSON object in memory and leaves saving to the store, which it asks by the
 * record's name.
 */
#include "services/Record.h"

#include "services/RecordStore.h"

namespace tavro {

// Anything but an object becomes an empty one.
Record::Record(RecordStore& store, std::string name, nlohmann::json data)
    : store_(store), name_(std::move(name)), data_(data.is_object() ? std::move(data) : nlohmann::json::object()) {}

const nlohmann::json& Record::get(const std::string& key) const {
    // Static, because a miss returns a reference that must outlive the call.
    static const nlohmann::json absent;
    auto it = data_.find(key);
    return it == data_.end() ? absent : *it;
}

void Record::set(const std::string& key, nlohmann::json value) { data_[key] = std::move(value); }

void Record::remove(const std::string& key) { data_.erase(key); }

uint64_t Record::flush() { return store_.flush(name_); }

uint64_t Record::clear() { return store_.clear(name_); }

}  // namespace tavro
