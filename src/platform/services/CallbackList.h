#pragma once
// The listeners of one service event (the life cycle's changes, a save's result, a push token),
// in the order they were added. The service holds the list by a shared pointer and its handles
// weakly (ListenerHandle.h), so a handle may outlive the service.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "display/ListenerHandle.h"

namespace tavro {

template <class... Args>
struct CallbackList {
    using Callback = std::function<void(Args...)>;
    struct Entry {
        ListenerId id;
        std::shared_ptr<Callback> fn;  // shared so a running listener survives its removal
    };
    std::vector<Entry> entries;
    ListenerId next = 1;

    ListenerId add(Callback fn) {
        const ListenerId id = next++;
        entries.push_back({id, std::make_shared<Callback>(std::move(fn))});
        return id;
    }
    void remove(ListenerId id) {
        std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
    }
    bool has(ListenerId id) const {
        return std::any_of(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
    }
    // Calls every listener there now; one added meanwhile waits for the next time, one removed
    // meanwhile is not called.
    void run(Args... args) {
        const std::vector<Entry> due = entries;
        for (const Entry& e : due)
            if (has(e.id) && *e.fn) (*e.fn)(args...);
    }
};

template <class... Args>
using CallbackHandle = ListenerHandle<CallbackList<Args...>>;

}  // namespace tavro
