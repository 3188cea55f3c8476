#pragma once
// The skeleton of the story: which sections make up each chapter (the first one opens it),
// and for each section the row of sections that can follow it, indexed by the branch index
// that the section picks. The tables are fixed, so every lookup is static; a question out of
// range gets a neutral answer instead of an error, because the numbers asked may come from
// a damaged store.
#include <array>
#include <vector>

namespace tavro {

class SectionPro {
public:
    static constexpr int CHAPTER_NUM = 15;
    static constexpr int SECTION_NUM = 1500;  // section numbers are 0..1499
    // An empty slot of a chapter list or a successor row, and a row entry meaning "no
    // successor": never 0, which is a real section.
    static constexpr int NO_SECTION = -1;

    using Row = std::vector<int>;
    using ChapterLists = std::array<std::vector<int>, CHAPTER_NUM>;

    SectionPro() = delete;

    // Chapters 0..7 are played; 8..14 (the ending routes, and the route fork again) only
    // serve walks over all lists.
    static const ChapterLists& chapSctArray();

    // The successor row of a section; null for a number out of range or without a row.
    // The row lives as long as the program.
    static const Row* getNextSecNoArray(int sectionNo);
    // The section in a chapter's slot; 0 for a chapter or slot out of range or an empty slot.
    static int getSectionNo(int chapterNo, int indexNo);
    // The first chapter, in chapter order, whose list holds the section; 0 when none does.
    static int getChapterNo(int sectionNo);
};

}  // namespace tavro
