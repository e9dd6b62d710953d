/*
 * Lays out ready-made cells in a row and deletes them with it.
 */
#include "YBAwardLineItem.h"

#include <vector>

namespace tessel {

YBAwardLineItem::YBAwardLineItem(CProject* project) {
    setProject(project);
    loadMapScene(kStudioScene);
}

YBAwardLineItem::~YBAwardLineItem() {
    for (Component* cell : m_vCells) {
        remove(cell);
        delete cell;
    }
}

// Takes ownership of the non-null cells and adds to those already held. With cells 100 wide, index
// 2 sits at x 200 even if index 1 is null.
void YBAwardLineItem::bind(std::vector<Component*>& cells) {
    for (size_t i = 0; i < cells.size(); ++i) {
        Component* cell = cells[i];
        if (cell == nullptr)
            continue;
        cell->setPosition(static_cast<int>(i) * cell->getWidth(), 0);
        m_vCells.push_back(cell);
        append(cell);
    }
}

} // namespace tessel
