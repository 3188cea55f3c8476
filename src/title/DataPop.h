#pragma once
// The galleries: a still tab and an ending tab over the icon ad. Closing them returns to a
// freshly built title.
#include <memory>
#include <vector>

#include "title/TitlePopUp.h"

namespace tavro {

class Ad;
class DataBoard1;
class DataBoard2;

class DataPop : public TitlePopUp {
public:
    static constexpr double OPEN_SEC = 0.5;
    static constexpr double CLOSE_SEC = 0.5;

    DataPop(ClipInit init, Main& main, TitleScene& title);
    ~DataPop() override;

    void _init() override;
    void _remove() override;
    void _set(const std::vector<int>& stillClearFlg, const std::vector<int>& endClearFlg);
    void _open() override;
    void _close() override;
    void _reload();
    // The banner takes the stage box of its slot rather than lying over it.
    void setAd() override;

    std::unique_ptr<DataBoard1> data_board1;
    std::unique_ptr<DataBoard2> data_board2;
    int tabNo = 1;
    std::vector<int> stillClearFlg, endClearFlg;

protected:
    Ad* banner() const override;
    void call_opened() override;

private:
    void showTab(int no);
    void markTabs();
};

}  // namespace tavro
