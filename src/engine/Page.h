#pragma once
// One step of a story section: a plain record of what the game shows and does when the reader
// reaches it. Every field starts at a value under which it does nothing, so a step names only
// what changes; the section base applies the fields in its fixed order. A page has no
// behaviour beyond its setters, and a setter only writes its own fields: a later call on the
// same page replaces what an earlier one set.
//
// Every setter returns the page, so a section's constructor reads as its script, one page to
// a line (the section's page() appends the next page with Page::append(pageVector)):
//
//     page().frame(3).serif("[カノジョ]", "早上好。").setBGM(5, 1);
//     page().frame(3).serif("她没有回头。").setPlaySE("SE_DOOR_OPEN");
//     page().frame(4).sleep(1.5).lime_open().lime_getMsg(Main::CHARA_NO_KANO, "在吗？");
//     page().frame(5).setTp("", "相信她", "怀疑她");
//
// frame, serif, sleep, fade and infobarClose write the fields a script sets directly;
// the other setters keep the names the rest of the game knows them by.
#include <array>
#include <limits>
#include <string>
#include <vector>

namespace tavro {

class Page {
public:
    // Which popup the page opens, and so which branch indexes it can produce.
    static constexpr int SELECT_TYPE_NONE = -1;
    static constexpr int SELECT_TYPE_QUESTION = 0;  // answers 0..2
    static constexpr int SELECT_TYPE_LIMITQ = 1;    // answers 0, 1; 3 on time-out
    static constexpr int SELECT_TYPE_TP = 2;        // 0 left, 1 right
    static constexpr int SELECT_TYPE_ITEM = 3;      // 0 right item, 1 another, 2 not held
    // Turning-point text slots; only the first two are ever shown.
    static constexpr int SELECT_NUM_MAX = 4;

    explicit Page(int pageNo);

    // Adds the next page of a section, numbered by its position, and hands it back to fill.
    // The reference is for the one statement that fills it: a later append may move it.
    static Page& append(std::vector<Page>& pageVector);

    // The fields a script sets directly.
    Page& frame(int no);
    Page& serif(const std::string& text);  // narration
    Page& serif(const std::string& charaName, const std::string& text);
    Page& sleep(double seconds);
    Page& fade();
    Page& infobarClose();

    Page& setVib(unsigned level, double time = 1);
    Page& setZoom(double scale = 2, double time = 1, int posX = 320, int posY = 420);
    Page& setBGM(int no, int fadeFlg = 0);
    Page& setPlaySE(const std::string& seName, bool loopFlg = false, bool singleMode = false);
    Page& setStopSE(const std::string& seName);
    Page& lime_phoneCallFrom(int charaNo);
    Page& lime_phoneCallTo(int charaNo);
    Page& lime_phoneEnd(int charaNo, int oreActionFlg = 0);
    // Changes the call state only: the phone stays on whatever page it shows.
    Page& lime_phoneTalk(int charaNo);
    Page& lime_getMsg(int charaNo, const std::string& msg);
    Page& lime_sendMsgToChara(const std::string& msg, int toCharaNo = 0);
    Page& lime_kidoku(int charaNo);
    Page& lime_open();
    Page& lime_close();
    Page& lime_toTalk(int charaNo);
    Page& lime_toList();
    Page& lime_toPhone(int charaNo);
    Page& lime_ss();
    Page& item_get(int itemNo);
    Page& item_use(int itemNo);
    Page& setTp(const std::string& title, const std::string& select0,
                const std::string& select1 = "");
    Page& setQuestion(int no);
    Page& setLimitQ(int no);
    Page& setItemQ(int no);
    Page& setClearCharaPoint(int charaNo);
    Page& setFakeLoad();

    // The gauge commit is written only through setClearCharaPoint.
    int getClearCharaPNo() const { return clearCharaPNo; }

    int pageNo;
    int frameNo = 1;  // timeline frames count from 1
    int bgmNo = -1;   // -1 keeps the music playing, 0 is silence
    int bgmFadeFlg = 0;
    std::string sePlayName;
    std::string seStopName;
    bool seLoopFlg = false;
    bool seSingleMode = false;
    std::string serifCharaName;  // "" is narration
    std::string serifText;       // "" opens no dialogue board
    // Unset is not a number; only a positive time pauses.
    double sleepTime = std::numeric_limits<double>::quiet_NaN();
    int selectType = SELECT_TYPE_NONE;
    std::string tpTitle;
    int questionNo = 0;  // read only for a question or a timed question
    int zoomFlg = 0;
    int zoomPosX = 320;
    int zoomPosY = 420;
    double zoomTime = 1;
    double zoomScale = 2;
    int vibFlg = 0;
    unsigned vibLevel = 0;
    double vibTime = 1;
    int fadeFlg = 0;
    int limeNo = -1;  // nothing sets it; kept for the section's talk query
    int limeOpenFlg = 0;
    int limeCloseFlg = 0;
    int limeToTalk = 0;
    int limeToList = 0;
    int limeToPhone = 0;
    // One character for all messenger commands of the page; 0 with the player's own
    // message means the chat open on the talk page.
    int limeCharaNo = -1;
    int limeOreFlg = 0;  // 1: limeSerif is the player's own message
    std::string limeSerif;
    int limePhoneStat = -1;  // -1 leaves the call state alone
    int limeKidokuFlg = 0;
    int limeKidokuCharaNo = 0;
    int limeSSFlg = 0;
    int limePhone_oreActionFlg = 0;  // the player hung up himself: no hang-up tone
    int itemNo_get = -1;             // only item numbers above 0 act
    int itemNo_use = -1;
    int infobarCloseFlg = 0;
    int itemQNo = -1;  // read only for an item question
    int fakeLoadFlg = 0;
    std::array<std::string, SELECT_NUM_MAX> tpTextVector;

private:
    int clearCharaPNo = 0;  // above 0: the gauge result opens for that character
};

}  // namespace tavro
