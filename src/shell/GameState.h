#pragma once
// The saved game: what the main record holds (position in the play order, gauges and modes, the
// settings and prompts answered, what has been cleared and visited) and the two chats of the
// section in play. A plain value: the context holds the live one, the save store maps it to and
// from the records, and a new game is a default-made one.
#include <array>
#include <vector>

#include "shell/TalkData.h"

namespace tavro {

struct GameState {
    static constexpr int SECTION_NUM = 1500;
    static constexpr int CHARA_NO_KANO = 1;
    static constexpr int CHARA_NO_GAL = 2;
    static constexpr std::array<int, 2> GAUGE_DEFAULT_ARRAY = {50, 1};
    static constexpr int GAUGE_MIN = 0;
    static constexpr int GAUGE_MAX = 100;
    static constexpr int SEQUENCE_NUM_MAX = 275;
    static constexpr int STILL_NUM = 19;
    static constexpr int CHARA_NUM = 2;
    static constexpr int BAD_END_NUM = 6;
    static constexpr int END_NUM = 6;
    static constexpr int TEXT_SPEED_MAX = 2;

    int chapterNo = 0;
    int sectionNo = -1;
    int sequenceNo = 0;
    std::vector<int> sequenceArray = std::vector<int>(SEQUENCE_NUM_MAX, -1);
    std::array<int, 2> gaugePoint = GAUGE_DEFAULT_ARRAY;
    std::array<int, 2> gaugeAddPoint = {0, 0};
    int gaugeModeStat = CHARA_NO_KANO;
    int smaphoModeStat = CHARA_NO_KANO;
    std::vector<TalkData> talkDataArray1, talkDataArray2;
    std::vector<int> kidokuMemory = std::vector<int>(CHARA_NUM + 1, 0);
    int textSpeed = 2;
    int loadOptionNGFlg = 0;
    int playEndNo = 0;
    int gameStartFlg = 0;
    int tutoFlg = 0;
    int itemTutoFlg = 0;
    int startPopFlg = 0;
    int dataReleaseFlg = 0;
    int firstEndPopFlg = 0;
    int reviewFlg = 0;
    int reviewAnke = 0;
    std::vector<int> badEndClearFlg = std::vector<int>(BAD_END_NUM, 0);
    std::vector<int> endClearFlg = std::vector<int>(END_NUM, 0);
    std::vector<int> endReviewPopFlg = std::vector<int>(END_NUM, 0);
    std::vector<int> secInFlgArray = std::vector<int>(SECTION_NUM, 0);
    std::vector<int> stillClearFlg = std::vector<int>(STILL_NUM, 0);
    int lastSectionNo = -1;
    int opFlg = 0;
};

}  // namespace tavro
