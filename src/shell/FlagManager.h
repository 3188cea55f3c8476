#pragma once
// The story flags: text keys to integers, chiefly the branch index chosen in each section
// ("Section" + N). They belong to a moment of play, so every section snapshot saves and
// restores them. Keys keep the order in which they were first set; a key never set reads 0.
#include <string>
#include <unordered_map>
#include <vector>

namespace tavro {

class Record;

class FlagManager {
public:
    static FlagManager& getInstance();
    // Only getInstance() makes the instance; any other construction fails.
    FlagManager();

    void setObjStat(const std::string& key, int stat);
    int getObjStat(const std::string& key) const;
    void delAllObjStat();

    void saveFlag(Record& record) const;
    void loadFlag(Record& record);
    void initSoData(Record& record);

    std::vector<std::string> dicKeyArray;
    std::vector<int> dicStatArray;

private:
    // Where each key stands in the lists, so a snapshot of any number of flags loads in linear time.
    std::unordered_map<std::string, size_t> index_;
    struct Token {};
    explicit FlagManager(Token) {}
};

}  // namespace tavro
