#pragma once
// The listeners told of each save's result, in the order they were added. The store holds the
// list by a shared pointer and its handles weakly, so a handle may outlive the store.
#include <functional>
#include <memory>
#include <vector>

#include "display/ListenerHandle.h"
#include "services/SaveBatch.h"

namespace tavro {

struct ResultListenerList {
    using ResultListener = std::function<void(const SaveResult&)>;
    struct Entry {
        ListenerId id;
        std::shared_ptr<ResultListener> fn;  // shared so a running listener survives its removal
    };
    std::vector<Entry> entries;
    ListenerId next = 1;

    ListenerId add(ResultListener fn);
    void remove(ListenerId id);
    // Tells every listener there now; one added meanwhile waits for the next result, one
    // removed meanwhile is not told.
    void tell(const SaveResult& r);
};

using ResultListenerHandle = ListenerHandle<ResultListenerList>;

}  // namespace tavro
