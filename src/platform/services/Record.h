#pragma once
// One named record of the store: keys to JSON values (integers, texts, nested arrays of mixed
// values). Changes live in memory until the record is flushed; a flush writes all of them.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace tavro {

class RecordStore;

class Record {
public:
    Record(RecordStore& store, std::string name, nlohmann::json data);
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;

    const std::string& name() const { return name_; }
    bool has(const std::string& key) const { return data_.contains(key); }
    // The value, or null when the key is absent (absent is not the same as 0).
    const nlohmann::json& get(const std::string& key) const;
    void set(const std::string& key, nlohmann::json value);
    void remove(const std::string& key);
    const nlohmann::json& data() const { return data_; }  // the whole object

    // Puts the record as it is now into the save being gathered (see RecordStore.h) and returns
    // that save's ticket; what became of it comes back through the store.
    uint64_t flush();
    // Empties the record; its row is deleted with the save being gathered.
    uint64_t clear();

private:
    friend class RecordStore;
    RecordStore& store_;
    std::string name_;
    nlohmann::json data_;
};

}  // namespace tavro
