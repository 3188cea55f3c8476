/*
 * Stacks display objects in a column and records them in objArray, whose order gives both the next
 * entry's position and the index kidoku compares.
 */
#include "engine/TalkContainer.h"

#include "engine/TalkBox_S.h"

namespace tavro {

TalkContainer::TalkContainer(ClipInit init) : Clip(std::move(init)) {}

void TalkContainer::_entry(DisplayObjectPtr obj, int align, double margin_top, double /*margin_side*/) {
    if (!obj) return;
    DisplayObject* entry = addChild(std::move(obj));
    if (!entry) return;
    entry->setVisible(true);
    if (align == ALIGN_LEFT) entry->setX(-10);
    else if (align == ALIGN_RIGHT) entry->setX(420);
    else entry->setX(FIELD_WIDTH / 2);
    // Entries are drawn centred on their origin, so half heights stack them edge to edge.
    if (objArray.empty()) {
        entry->setY(entry->height() / 2 + margin_top);
    } else {
        const DisplayObject* prev = objArray.back();
        // A previous entry at y 100, 60 high, ends at 130; a new one 40 high with margin 10 gets y
        // 160, so its top is at 140.
        entry->setY(prev->y() + prev->height() / 2 + entry->height() / 2 + margin_top);
    }
    objArray.push_back(entry);
}

void TalkContainer::kidoku(int kidokuNo) {
    // The index counts entries of other kinds too: 3 covers the first four entries, and a negative
    // number marks none.
    for (size_t i = 0; i < objArray.size() && int(i) <= kidokuNo; ++i) {
        if (auto* box = dynamic_cast<TalkBox_S*>(objArray[i])) box->kidoku();
    }
}

void TalkContainer::_clear() {
    for (DisplayObject* entry : objArray) removeChild(entry);
    objArray.clear();
}

}  // namespace tavro
