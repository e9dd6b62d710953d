/*
 * Builds a fixed row of two cells, places them from the studio layout and shows only those that
 * receive an entry. The row owns its cells for its whole life, while bind merely fills and reveals
 * them.
 */
#include "EquipPoolLine.h"

#include "CSprite.h"
#include "EquipLineItem.h"
#include "PanelLayout.h"

namespace tessel {

EquipPoolLine::EquipPoolLine(CProject* project, Component* owner, bool showLv) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    for (int i = 0; i < kCells; ++i) {
        auto* cell = new EquipLineItem(project, owner, showLv);
        if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, i))
            cell->setPosition(place->getX(), place->getY());
        cell->setVisible(false);
        append(cell);
        m_pCells[i] = cell;
    }
}

// Cells are detached first, so the window's child list holds no pointer to a deleted cell.
EquipPoolLine::~EquipPoolLine() {
    removeAll();
    for (EquipLineItem*& cell : m_pCells) {
        delete cell;
        cell = nullptr;
    }
}

bool EquipPoolLine::itemAction(Component* source, Component* item) {
    return item == this && dynamic_cast<CSprite*>(source) != nullptr;
}

// Reveals cells but never hides one, so a single entry leaves cell 1 as it was.
void EquipPoolLine::bind(const std::vector<ORVL::TEquipmentDb>& entries) {
    for (size_t i = 0; i < entries.size() && i < static_cast<size_t>(kCells); ++i) {
        m_pCells[i]->setData(entries[i]);
        m_pCells[i]->setVisible(true);
    }
}

} // namespace tessel
