/*
 * Runs a paged board of numbered entries on a fixed set of reused icon slots. The constructor
 * looks up the clips, _init stores the owners and attaches the touch listeners, _set supplies the
 * progress flags and _reload draws the current page from them. The page buttons move pageNo, and
 * both drawing and taps turn it into an entry number. _init has to run before a page turn, which
 * plays its click through scene.
 */
#include "title/DataBoard.h"

#include <string>

#include "display/Clip.h"
#include "display/Container.h"
#include "shell/Main.h"
#include "shell/SeMaster.h"
#include "shell/SeRegister.h"
#include "text/TextField.h"
#include "title/TitleScene.h"

namespace tavro {

// Rounds up so that a partly filled page counts: with 6 slots, say, 13 entries give (13 + 5) / 6 =
// 3 pages, and 0 entries give 0.
DataBoard::DataBoard(Clip* v, int n)
    : view(v), entryNum(n), PAGE_NUM((n + DISP_ICON_NUM - 1) / DISP_ICON_NUM), clearFlg(n, 0) {
    if (!view) return;
    for (int i = 0; i < DISP_ICON_NUM; ++i) {
        icons[i] = view->child<Clip>("icon" + std::to_string(i));
        // The thumbnails are a strip of frames, never an animation.
        if (Clip* in = icons[i] ? icons[i]->child<Clip>("_in") : nullptr) in->gotoAndStop(1);
    }
    next_btn = view->child("next_btn");
    prev_btn = view->child("prev_btn");
}

DataBoard::~DataBoard() = default;

void DataBoard::listen(DisplayObject* target, TouchListener fn) {
    listeners_.add(target, TouchType::Release, std::move(fn));
}

void DataBoard::_init(DataPop& p, TitleScene& s, Main& m) {
    parent = &p;
    scene = &s;
    main = &m;
    for (int i = 0; i < DISP_ICON_NUM; ++i) {
        if (!icons[i]) continue;
        icons[i]->setMouseChildren(false);
        listen(icons[i], [this, i](TouchEvent& e) {
            // pageNo is read when the tap arrives, so one listener per slot serves each page: with
            // 6 slots and pageNo 2, slot 3 reports entry 15.
            if (main->isTap(e)) onIcon(pageNo * DISP_ICON_NUM + i);
        });
    }
    listen(next_btn, [this](TouchEvent& e) {
        if (main->isTap(e)) _next_btn();
    });
    listen(prev_btn, [this](TouchEvent& e) {
        if (main->isTap(e)) _prev_btn();
    });
}

void DataBoard::_remove() {
    listeners_.clear();
}

// Only replaces the flags; the icons change at the next _reload.
void DataBoard::_set(const std::vector<int>& flags) { clearFlg = flags; }

bool DataBoard::cleared(int entry) const {
    // An entry past the end of a short flag list counts as locked.
    return entry >= 0 && entry < entryNum && entry < static_cast<int>(clearFlg.size()) && clearFlg[entry] > 0;
}

std::string DataBoard::numberText(int n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); }

void DataBoard::_reload() {
    if (next_btn) next_btn->setVisible(pageNo < PAGE_NUM - 1);
    if (prev_btn) prev_btn->setVisible(pageNo > 0);
    for (int i = 0; i < DISP_ICON_NUM; ++i) {
        Clip* icon = icons[i];
        if (!icon) continue;
        icon->setVisible(false);
        const int n = pageNo * DISP_ICON_NUM + i;
        if (n >= entryNum) continue;
        icon->setVisible(true);
        DisplayObject* lock = icon->child("lock_mark");
        auto* no = icon->child<TextField>("no_text");
        if (!cleared(n)) {
            if (lock) lock->setVisible(true);
            if (no) no->setText("");
            continue;
        }
        if (lock) lock->setVisible(false);
        // Frame 1 is where the constructor parks the strip, so entry 0 shows frame 2.
        if (Clip* in = icon->child<Clip>("_in")) in->gotoAndStop(n + 2);
        if (no) no->setText(numberText(n + 1));
    }
}

void DataBoard::_next_btn() {
    if (pageNo >= PAGE_NUM - 1) return;
    ++pageNo;
    scene->seMaster.playSound(SeRegister::SE_CLICK);
    _reload();
}

void DataBoard::_prev_btn() {
    if (pageNo <= 0) return;
    --pageNo;
    scene->seMaster.playSound(SeRegister::SE_CLICK);
    _reload();
}

}  // namespace tavro
