#pragma once
// The ending gallery: the six endings on one page, with a mark for each route that has a cleared
// ending; a cleared ending starts its replay.
#include "title/DataBoard.h"

namespace tavro {

class DataBoard2 : public DataBoard {
public:
    explicit DataBoard2(Clip* view);

    void _set(const std::vector<int>& flags) override;
    void _reload() override;

    DisplayObject* side1_mc = nullptr;
    DisplayObject* side2_mc = nullptr;

protected:
    void onIcon(int entry) override;
};

}  // namespace tavro
