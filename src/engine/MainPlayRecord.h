#pragma once
// The story's play record as the context keeps it: the game scene's flow reads and writes the
// saved game through it.
#include "engine/PlayRecord.h"

namespace tavro {

class Main;

class MainPlayRecord : public PlayRecord {
public:
    explicit MainPlayRecord(Main& main) : main_(main) {}

    int chapterNo() const override;
    int sectionNo() const override;
    int sequenceNo() const override;
    const std::vector<int>& sequenceArray() const override;
    void setChapterNo(int chapterNo) override;
    void setSectionNo(int sectionNo) override;
    void setSequenceNo(int sequenceNo) override;
    void saveSequenceNo() override;
    bool savePlayData(int seq) override;
    bool saveSecInFlg(int secNo) override;
    bool saveEndClear(int endNo) override;
    bool saveBadEndClear(int badEndNo) override;

private:
    Main& main_;
};

}  // namespace tavro
