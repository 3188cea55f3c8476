#include "services/AddressLog.h"

namespace tavro {

void AddressLog::add(const std::string& address) {
    // Dropping the oldest moves kEntries strings, nothing next to the request it records.
    if (entries_.size() == kEntries) entries_.erase(entries_.begin());
    entries_.push_back(address.size() > kLength ? address.substr(0, kLength) : address);
}

}  // namespace tavro
