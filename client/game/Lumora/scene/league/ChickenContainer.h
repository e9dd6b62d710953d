// ChickenContainer: one row of the feast scene on its own copy of studio scene
// 428, two ChickenItem cells over its layout places 0 and 1, each hidden until a
// feast is bound to it. Main thread only.
#pragma once

#include <vector>

#include "StudioWindow.h"

namespace ORVL {
struct TLeagueAddVitDb;
}

namespace tessel {

class ChickenItem;

class ChickenContainer : public StudioWindow {
public:
    static constexpr int kStudioScene = 428;
    static constexpr int kCells = 2;

    // owner: the feast scene, which the cells send their requests through.
    explicit ChickenContainer(StudioWindow* owner);
    ~ChickenContainer() override;

    void initItem();
    // Cell i shows feast i; a cell without a feast stays hidden.
    void bindData(std::vector<ORVL::TLeagueAddVitDb>& feasts);

    StudioWindow* m_pOwner = nullptr;
    ChickenItem* m_pCells[kCells] = {nullptr, nullptr};
};

} // namespace tessel
