// CBookGeneralLineItem: one line of a vertical list holding up to three cells
// side by side (studio scene 258), as the sect disciples list shows them. The
// line owns the cells it binds and deletes them with itself. Main thread only.
#pragma once

#include <vector>

#include "StudioWindow.h"

namespace tessel {

class CBookGeneralLineItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 258;

    explicit CBookGeneralLineItem(CProject* project);
    ~CBookGeneralLineItem() override;

    // Cell i (0-based) goes to (i x its own width, 0) and becomes a child; a null
    // entry leaves its place empty. Cells bound before stay the line's.
    void bind(std::vector<Component*>& cells);

    std::vector<Component*> m_vCells;
};

} // namespace tessel
