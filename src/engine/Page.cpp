/*
 * Fills in the record of one story step. Each setter writes its fields and returns the page, so
 * calls chain, and their order matters only where two of them share a field. The messenger calls
 * that name a character share limeCharaNo, lime_kidoku apart, and the four popup setters share
 * selectType, so the last such call on a page wins. Values are stored as given, without a range
 * check.
 */
#include "engine/Page.h"

namespace tavro {

Page::Page(int pageNo) : pageNo(pageNo) {}

Page& Page::append(std::vector<Page>& pageVector) {
    // The size is read before the page is added, so the first page is number 0 and the third
    // number 2.
    return pageVector.emplace_back(static_cast<int>(pageVector.size()));
}

Page& Page::frame(int no) {
    frameNo = no;
    return *this;
}

Page& Page::serif(const std::string& text) {
    // The empty name also clears a speaker set earlier on the same page.
    return serif("", text);
}

Page& Page::serif(const std::string& charaName, const std::string& text) {
    serifCharaName = charaName;
    serifText = text;
    return *this;
}

Page& Page::sleep(double seconds) {
    sleepTime = seconds;
    return *this;
}

Page& Page::fade() {
    fadeFlg = 1;
    return *this;
}

Page& Page::infobarClose() {
    infobarCloseFlg = 1;
    return *this;
}

Page& Page::setVib(unsigned level, double time) {
    vibFlg = 1;
    vibLevel = level;
    vibTime = time;
    return *this;
}

Page& Page::setZoom(double scale, double time, int posX, int posY) {
    zoomFlg = 1;
    zoomScale = scale;
    zoomTime = time;
    zoomPosX = posX;
    zoomPosY = posY;
    return *this;
}

Page& Page::setBGM(int no, int fadeFlg) {
    bgmNo = no;
    bgmFadeFlg = fadeFlg;
    return *this;
}

Page& Page::setPlaySE(const std::string& seName, bool loopFlg, bool singleMode) {
    sePlayName = seName;
    seLoopFlg = loopFlg;
    seSingleMode = singleMode;
    return *this;
}

Page& Page::setStopSE(const std::string& seName) {
    seStopName = seName;
    return *this;
}

Page& Page::lime_phoneCallFrom(int charaNo) {
    limeToPhone = 1;
    limeCharaNo = charaNo;
    limePhoneStat = 4;
    return *this;
}

Page& Page::lime_phoneCallTo(int charaNo) {
    limeToPhone = 1;
    limeCharaNo = charaNo;
    limePhoneStat = 1;
    return *this;
}

Page& Page::lime_phoneEnd(int charaNo, int oreActionFlg) {
    limeToPhone = 1;
    limeCharaNo = charaNo;
    limePhone_oreActionFlg = oreActionFlg;
    limePhoneStat = 3;
    return *this;
}

Page& Page::lime_phoneTalk(int charaNo) {
    // limeToPhone is left as it was: after lime_phoneCallFrom on the same page, limePhoneStat goes
    // from 4 to 2 while limeToPhone stays 1.
    limeCharaNo = charaNo;
    limePhoneStat = 2;
    return *this;
}

Page& Page::lime_getMsg(int charaNo, const std::string& msg) {
    // Undoes the 1 that lime_sendMsgToChara sets; both write limeSerif, so a page carries one
    // message.
    limeOreFlg = 0;
    limeCharaNo = charaNo;
    limeSerif = msg;
    return *this;
}

Page& Page::lime_sendMsgToChara(const std::string& msg, int toCharaNo) {
    limeOreFlg = 1;
    limeCharaNo = toCharaNo;
    limeSerif = msg;
    return *this;
}

Page& Page::lime_kidoku(int charaNo) {
    limeKidokuFlg = 1;
    // Kept apart from limeCharaNo, so the same page can name another character for its message.
    limeKidokuCharaNo = charaNo;
    return *this;
}

Page& Page::lime_open() {
    limeOpenFlg = 1;
    return *this;
}

Page& Page::lime_close() {
    limeCloseFlg = 1;
    return *this;
}

Page& Page::lime_toTalk(int charaNo) {
    limeCharaNo = charaNo;
    limeToTalk = 1;
    return *this;
}

Page& Page::lime_toList() {
    limeToList = 1;
    return *this;
}

Page& Page::lime_toPhone(int charaNo) {
    limeCharaNo = charaNo;
    limeToPhone = 1;
    return *this;
}

Page& Page::lime_ss() {
    limeSSFlg = 1;
    return *this;
}

Page& Page::item_get(int itemNo) {
    // Getting and using have separate fields, so one page can do both.
    itemNo_get = itemNo;
    return *this;
}

Page& Page::item_use(int itemNo) {
    itemNo_use = itemNo;
    return *this;
}

Page& Page::setTp(const std::string& title, const std::string& select0,
                  const std::string& select1) {
    selectType = SELECT_TYPE_TP;
    tpTitle = title;
    // Slots 2 and 3 are not written; leaving out select1 makes slot 1 empty.
    tpTextVector[0] = select0;
    tpTextVector[1] = select1;
    return *this;
}

Page& Page::setQuestion(int no) {
    selectType = SELECT_TYPE_QUESTION;
    questionNo = no;
    return *this;
}

Page& Page::setLimitQ(int no) {
    selectType = SELECT_TYPE_LIMITQ;
    // The field is shared with setQuestion: setQuestion(3).setLimitQ(5) leaves type 1 with number
    // 5.
    questionNo = no;
    return *this;
}

Page& Page::setItemQ(int no) {
    selectType = SELECT_TYPE_ITEM;
    itemQNo = no;
    return *this;
}

Page& Page::setClearCharaPoint(int charaNo) {
    clearCharaPNo = charaNo;
    return *this;
}

Page& Page::setFakeLoad() {
    fakeLoadFlg = 1;
    return *this;
}

}  // namespace tavro
