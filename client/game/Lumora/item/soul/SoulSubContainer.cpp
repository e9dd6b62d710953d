/*
 * Fills one row of token cells, with each loadRes call taking the next free layout base and the
 * row owning the cells it creates through m_vCells.
 */
#include "SoulSubContainer.h"

#include "PanelLayout.h"
#include "SceneBase.h"
#include "SoulPanel.h"

namespace tessel {

SoulSubContainer::SoulSubContainer(CProject* project, SceneBase* scene) : m_pScene(scene) {
    setProject(project);
    loadMapScene(kStudioScene, true);
}

SoulSubContainer::~SoulSubContainer() {
    removeAll();
    for (SoulPanel* cell : m_vCells)
        delete cell;
}

void SoulSubContainer::loadRes(unsigned speciesId, unsigned count, bool known) {
    const int place = static_cast<int>(m_vCells.size());
    // With three cells held, place is 3 and the call returns before a fourth is allocated.
    if (place >= kCellsPerRow)
        return;
    auto* cell = new SoulPanel(getProject());
    cell->setActionListener(m_pScene);
    cell->Component::m_bClickable = count != 0 || known;
    if (CABase* base = panelLayoutBase(*this, kStudioScene, 0, place))
        cell->setPosition(base->getX(), base->getY());
    append(cell);
    m_vCells.push_back(cell);
    cell->loadData(speciesId, count, known);
}

} // namespace tessel
