#pragma once
// The still gallery: 19 stills in pages of 16; a cleared still opens the still view.
#include "title/DataBoard.h"

namespace tavro {

class DataBoard1 : public DataBoard {
public:
    explicit DataBoard1(Clip* view);

protected:
    void onIcon(int entry) override;
};

}  // namespace tavro
