/*
 * Runs two gallery boards behind two tabs, with an ad tied to the popup's opening and closing.
 * _set hands the progress flags to both boards, while _reload brings one of them to the front.
 * Opening and a change of tab both go through _reload, and tabNo decides there which board shows
 * and which tab looks selected.
 */
#include "title/DataPop.h"

#include <string>

#include "common/Ad.h"
#include "shell/Main.h"
#include "title/DataBoard1.h"
#include "title/DataBoard2.h"
#include "title/TitleScene.h"

namespace tavro {

DataPop::DataPop(ClipInit init, Main& main, TitleScene& title)
    : TitlePopUp(std::move(init), main, title, OPEN_SEC, CLOSE_SEC),
      data_board1(std::make_unique<DataBoard1>(child<Clip>("data_board1"))),
      data_board2(std::make_unique<DataBoard2>(child<Clip>("data_board2"))) {
    markTabs();
}

DataPop::~DataPop() = default;

void DataPop::_init() {
    button("close_btn", Act::Press, [this] {
        click();
        title.closeDataPop();
        title._restart();
    });
    button("tab1", Act::Tap, [this] { showTab(1); });
    button("tab2", Act::Tap, [this] { showTab(2); });
    data_board1->_init(*this, title, app);
    data_board2->_init(*this, title, app);
    // Laid out once per title: every title scene builds its own galleries.
    const double stdY = app.stdY();
    // With stdY at -40 the logo moves up 20 and the ad slot up 40, while the close button moves
    // down 20.
    if (DisplayObject* o = child("logo")) o->setY(o->y() + stdY / 2);
    if (DisplayObject* o = child("ad_icon_w1")) o->setY(o->y() + stdY);
    if (DisplayObject* o = child("close_btn")) o->setY(o->y() - stdY / 2);
}

void DataPop::_remove() {
    data_board1->_remove();
    data_board2->_remove();
    TitlePopUp::_remove();
}

void DataPop::_set(const std::vector<int>& stills, const std::vector<int>& ends) {
    stillClearFlg = stills;
    endClearFlg = ends;
    data_board1->_set(stills);
    data_board2->_set(ends);
}

void DataPop::_open() {
    PopUp::_open();
    setAd();
    _reload();
}

void DataPop::call_opened() {
    PopUp::call_opened();
    startAd();
}

void DataPop::_close() {
    PopUp::_close();
    stopAd();
}

void DataPop::_reload() {
    markTabs();
    // Both boards are hidden first and the chosen one is shown after, so the board of the previous
    // tab cannot stay visible underneath.
    for (DataBoard* b : {static_cast<DataBoard*>(data_board1.get()), static_cast<DataBoard*>(data_board2.get())})
        if (b->view) b->view->setVisible(false);
    DataBoard& shown = tabNo == 1 ? static_cast<DataBoard&>(*data_board1) : *data_board2;
    if (shown.view) shown.view->setVisible(true);
    shown._reload();
}

void DataPop::showTab(int no) {
    // A tap on the tab already shown ends here, without a click or a reload.
    if (tabNo == no) return;
    click();
    tabNo = no;
    _reload();
}

// A tab's second frame is its selected look.
void DataPop::markTabs() {
    for (int no : {1, 2})
        if (Clip* tab = child<Clip>("tab" + std::to_string(no))) tab->gotoAndStop(tabNo == no ? 2 : 1);
}

void DataPop::setAd() {
    DisplayObject* slot = child("ad_icon_w1");
    if (!slot || !app.ad_icon_w1()) return;
    // The box is read at call time in stage coordinates, so it takes in the shift that _init gave
    // the slot.
    const Rect r = slot->stageBounds();
    app.ad_icon_w1()->_set(r.x, r.y, r.width, r.height);
}

Ad* DataPop::banner() const { return app.ad_icon_w1(); }

}  // namespace tavro
