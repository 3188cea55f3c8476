#pragma once
// One save as the disk sees it: the rows that the flushes of one frame (or one sync) asked for,
// each the record's text at the moment of its flush, or nothing for a cleared record. A whole
// batch holds every record the game has, for a store made afresh.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace tavro {

struct SaveBatch {
    uint64_t ticket = 0;
    std::map<std::string, std::optional<std::string>> rows;  // nullopt: delete the row
    bool whole = false;

    bool empty() const { return rows.empty() && !whole; }
    // Takes a later batch over this one: its rows win, its ticket is the batch's.
    void overlay(SaveBatch&& later) {
        for (auto& [name, text] : later.rows) rows[name] = std::move(text);
        whole = whole || later.whole;
        ticket = later.ticket;
    }
};

// What became of a batch, told on the main thread in the order the batches were handed over.
struct SaveResult {
    uint64_t ticket = 0;
    bool landed = false;
    std::string error;          // why not, when it did not land
    bool needsWhole = false;    // the file went away: the next batch must hold every record
};

}  // namespace tavro
