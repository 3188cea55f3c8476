#pragma once
// The route-map tables: which parts of which map light once a section has been visited, and
// which sections carry a jump point back into the story. Data and lookups only.
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace tavro {

class MapPro {
public:
    static constexpr int MAP_NUM = 8;
    using Row = std::pair<int, std::vector<int>>;
    using PartTable = std::map<int, std::vector<int>>;  // section -> part numbers
    using IdouTable = std::map<int, int>;               // section -> jump-point number

    // None (null) outside maps 0 to 7.
    static const PartTable* getSecPartArray(int mapNo);
    // None when the map is unknown or the section has no row on it; an empty row is not none.
    static const std::vector<int>* getSecPartArray2(int mapNo, int sectionNo);
    static const IdouTable* getIdouNoArray(int mapNo);
    // The lowest section carrying the jump point; 0 when none does.
    static int getIdouSection(int mapNo, int idouNo);
    // The lowest section whose row holds the part; 0 when none does.
    static int getPartSection(int mapNo, int partNo);
    // The part the marker sits on for a section: the largest of its row, 0 for an empty row;
    // none without a row.
    static std::optional<int> markerPart(int mapNo, int sectionNo);
};

}  // namespace tavro
