// EquipPoolLine: one row of the pool upgrade lists, from studio scene 157, with
// two EquipLineItem cells at its layout-0 elements 0 and 1, hidden until bound.
// Main thread only.
#pragma once

#include <vector>

#include "EquipmentMsg.h"
#include "StudioWindow.h"

namespace tessel {

class EquipLineItem;

class EquipPoolLine : public StudioWindow {
public:
    static constexpr int kStudioScene = 157;
    static constexpr int kCells = 2;

    // showLv: stored pieces (1) rather than fragment kinds (0).
    EquipPoolLine(CProject* project, Component* owner, bool showLv);
    ~EquipPoolLine() override;

    bool itemAction(Component* source, Component* item) override;
    // Entry i (i < 2) goes to cell i, which shows.
    void bind(const std::vector<ORVL::TEquipmentDb>& entries);

    EquipLineItem* m_pCells[kCells] = {nullptr, nullptr};
};

} // namespace tessel
