#pragma once
// The dialogue board: types a line at the chosen text speed and pages long texts.
//
// A line is broken into display lines of RETURN_LENGTH characters and pages of GYOU_NUM lines.
// Characters are UTF-16 units, as the script's texts are counted; a cut never falls inside a
// surrogate pair (that character goes whole to the next piece, or shows at its second step when
// typed). Mark-up in a line is not special: its tags count and type as characters, and the text
// field draws an unfinished tag as nothing.
//
// The three speaker tokens are swapped for runs of one placeholder character as long as the
// token while a line is prepared and typed, so that a token never breaks into tags mid-typing;
// the shown part of the page turns each placeholder back into one coloured character.
#include <string>
#include <string_view>
#include <vector>

#include "display/Clip.h"

namespace tavro {

class GameScene;
class Main;
class TextField;

class SerifBoard : public Clip {
public:
    static constexpr int RETURN_LENGTH = 22;
    static constexpr int GYOU_NUM = 4;
    // Ticks waited between two characters at each text speed.
    static constexpr int SPEED_LATE = 2;
    static constexpr int SPEED_NORMAL = 1;
    static constexpr int SPEED_FAST = 0;
    static constexpr int FRAME_NAME = 1;       // the look with a speaker name tag
    static constexpr int FRAME_NARRATION = 2;  // the look for narration

    explicit SerifBoard(ClipInit init);

    void _init(Main& main, GameScene& scene);
    void _remove();
    void _open(const std::string& charaName, const std::string& serifText);
    void _close();
    bool toNext();
    static std::string changeTextNameFont(std::string_view str);
    static std::string changeTextKigou(std::string_view str);
    static std::string changeKigouNameFont(std::string_view str);
    std::string getNextSerif();
    void dispCharAt(int cnt);
    bool _isActive() const;
    bool _isPlaying() const { return charPlayFlg == 1; }
    void play_loop();

    // The line broken into display lines (a line feed after each but the last), and that text
    // cut into pages of GYOU_NUM lines; both count UTF-16 units.
    static std::string breakLines(std::string_view text);
    static std::vector<std::string> makePages(std::string_view text);

    Main* main = nullptr;
    GameScene* scene = nullptr;
    int stat = 0;
    std::string charaName;
    std::string serifText;
    int textDispCnt = -1;
    int charDispCnt = -1;
    int charPlayFlg = 0;
    std::string serifTextDisp;
    int textSpeedCntMax = 1;
    int textSpeedCnt = 0;
    std::vector<std::string> serifDispArray;
    // One element per UTF-16 unit of the page; the first half of a surrogate pair is "" so
    // that showing a prefix never shows half a character.
    std::vector<std::string> charDispArray;

    // Children of the board's clip, found when it is built; they span both frames.
    TextField* serif_text = nullptr;
    TextField* charaName_text = nullptr;
    DisplayObject* next_mark = nullptr;

private:
    void endPageTyping();
    void setNextMark(bool shown);
};

}  // namespace tavro
