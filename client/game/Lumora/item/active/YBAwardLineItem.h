// YBAwardLineItem: one row of the cornucopia's list (studio scene 352), up to
// three day cells side by side, which it owns. Main thread only.
#pragma once

#include <vector>

#include "StudioWindow.h"

namespace tessel {

class YBAwardLineItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 352;

    explicit YBAwardLineItem(CProject* project);
    ~YBAwardLineItem() override;

    // Cell i at (i x its width, 0); null entries keep their place.
    void bind(std::vector<Component*>& cells);

    std::vector<Component*> m_vCells;
};

} // namespace tessel
