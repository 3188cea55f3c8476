#include "common/AdDispatcher.h"

#include <algorithm>
#include <vector>

namespace tavro {

// An event being dispatched holds the list: it stops at the next listener.
AdDispatcher::~AdDispatcher() { list_->entries.clear(); }

AdListenerHandle AdDispatcher::addEventListener(const std::string& type, AdListener fn, int priority) {
    if (!fn) return {};
    return AdListenerHandle(list_, list_->add(type, std::move(fn), priority));
}

bool AdDispatcher::dispatchEvent(const std::string& type) {
    const std::shared_ptr<AdListenerList> list = list_;  // the slot may go with a listener
    std::vector<AdListenerList::Entry> run;
    for (const AdListenerList::Entry& e : list->entries)
        if (e.type == type) run.push_back(e);
    const AdEvent event{type, &target_};
    for (const AdListenerList::Entry& e : run)
        if (list->has(e.id)) (*e.fn)(event);
    return !run.empty();
}

bool AdDispatcher::hasEventListener(const std::string& type) const {
    const auto& entries = list_->entries;
    return std::any_of(entries.begin(), entries.end(), [&](const AdListenerList::Entry& e) { return e.type == type; });
}

}  // namespace tavro
