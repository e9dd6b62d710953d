// SoulSubItem: one row of the forge picker's general list, studio scene 118,
// holding up to three general cells left to right on its layout bases 0 to 2.
// The row owns its cells. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "StudioWindow.h"

namespace tessel {

class SceneBase;
class SoulItem;

class SoulSubItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 118;
    static constexpr int kCellsPerRow = 3;

    explicit SoulSubItem(SceneBase* host);
    ~SoulSubItem() override;

    // Adds the next cell, for that general; a full row adds none.
    void loadRes(uint32_t generalId, uint32_t unused, bool unusedFlag);

    SceneBase* m_pHostScene = nullptr;
    std::vector<SoulItem*> m_vCells;
};

} // namespace tessel
