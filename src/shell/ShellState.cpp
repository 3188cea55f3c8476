/*
 * Builds a JSON snapshot of the running game from the context, its state and its managers, without
 * changing them. Small helpers turn the raw arrays into compact lists by dropping unused entries,
 * and what is absent, such as a scene or a page, becomes null or an empty list.
 */
#include "shell/ShellState.h"

#include <optional>

#include "shell/BgmMaster.h"
#include "shell/FlagManager.h"
#include "shell/ItemManager.h"
#include "shell/Main.h"
#include "shell/Scene.h"

namespace tavro {

using nlohmann::json;

namespace {

// Unfilled positions hold -1 and are left out, so {3, 7, -1} gives [3, 7].
json filledPositions(const std::vector<int>& sequence) {
    json out = json::array();
    for (int sec : sequence)
        if (sec != -1) out.push_back(sec);
    return out;
}

// Lists the section numbers, which are the indexes of the flags equal to 1: {0, 1, 1} gives [1,
// 2].
json visitedSections(const std::vector<int>& flags) {
    json out = json::array();
    for (size_t n = 0; n < flags.size(); ++n)
        if (flags[n] == 1) out.push_back(n);
    return out;
}

// Pairs keys and values by index and stops at the shorter array, so neither is read past its end.
json storyFlags(const FlagManager& flags) {
    json out = json::object();
    for (size_t i = 0; i < flags.dicKeyArray.size() && i < flags.dicStatArray.size(); ++i)
        out[flags.dicKeyArray[i]] = flags.dicStatArray[i];
    return out;
}

// The page the current section shows; null without a game scene or a section.
json currentPage(const Main& m) {
    const std::optional<int> page = m.nowScene() ? m.nowScene()->pageNo() : std::nullopt;
    return page ? json(*page) : json(nullptr);
}

json heldItems(const ItemManager& items) {
    json out = json::array();
    for (int n : items.itemArray)
        if (n != ItemManager::ITEM_NONE) out.push_back(n);
    return out;
}

}  // namespace

json ShellState::of(const Main& m) {
    json s = json::object();
    const std::string scene = m.sceneName();
    // An empty scene name is reported as null.
    s["scene"] = scene.empty() ? json(nullptr) : json(scene);
    s["chapterNo"] = m.state().chapterNo;
    s["sectionNo"] = m.state().sectionNo;
    s["pageNo"] = currentPage(m);
    s["sequenceNo"] = m.state().sequenceNo;
    s["sequence"] = filledPositions(m.state().sequenceArray);
    s["gaugePoint"] = m.state().gaugePoint;
    s["gaugeAddPoint"] = m.state().gaugeAddPoint;
    s["gaugeModeStat"] = m.state().gaugeModeStat;
    s["smaphoModeStat"] = m.state().smaphoModeStat;
    // The flag, item and music managers are dereferenced unchecked here and below, so they must
    // exist before a snapshot is taken.
    s["flags"] = storyFlags(*m.flagManager());
    s["items"] = heldItems(*m.itemManager());
    s["endClearFlg"] = m.state().endClearFlg;
    s["badEndClearFlg"] = m.state().badEndClearFlg;
    s["stillClearFlg"] = m.state().stillClearFlg;
    s["visited"] = visitedSections(m.state().secInFlgArray);
    s["textSpeed"] = m.state().textSpeed;
    s["openPopups"] = m.nowScene() ? json(m.nowScene()->openPopups()) : json::array();
    s["music"] = m.bgmMaster()->mainSoundFlg;
    s["sounds"] = m.soundsStarted();
    return s;
}

}  // namespace tavro
