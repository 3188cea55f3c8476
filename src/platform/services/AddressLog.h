#pragma once
// The latest addresses a service was asked for, oldest first, for the state dump and tests.
//
// A long-running game asks for addresses without end (an ad host that is down is retried for
// hours), so only the last kEntries are kept, each cut to kLength bytes: the log stays under
// about 2 MiB whatever the addresses are.
#include <string>
#include <vector>

namespace tavro {

class AddressLog {
public:
    static constexpr size_t kEntries = 512;
    static constexpr size_t kLength = 4096;

    void add(const std::string& address);
    const std::vector<std::string>& entries() const { return entries_; }

private:
    std::vector<std::string> entries_;
};

}  // namespace tavro
