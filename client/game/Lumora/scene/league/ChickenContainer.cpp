/*
 * Creates a fixed pair of feast cells at construction and later hands each one a feast by index,
 * revealing it as it is bound. The cells receive the owner rather than this container, because
 * they look for the feast scene there.
 */
#include "ChickenContainer.h"

#include "CABase.h"
#include "ChickenItem.h"
#include "LeagueDb.h"
#include "PanelLayout.h"

namespace tessel {

ChickenContainer::ChickenContainer(StudioWindow* owner) : m_pOwner(owner) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene, true);
    initItem();
}

ChickenContainer::~ChickenContainer() = default;

void ChickenContainer::initItem() {
    for (int i = 0; i < kCells; ++i) {
        auto* cell = new ChickenItem(m_pOwner);
        if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, i))
            cell->setPosition(place->getX(), place->getY());
        cell->setVisible(false);
        append(cell);
        addToRecycleList(cell);
        m_pCells[i] = cell;
    }
}

void ChickenContainer::bindData(std::vector<ORVL::TLeagueAddVitDb>& feasts) {
    // The loop stops at the shorter of the two counts: one feast leaves the second cell untouched,
    // and a third feast is not shown here.
    for (int i = 0; i < kCells && i < static_cast<int>(feasts.size()); ++i) {
        m_pCells[i]->bindData(feasts[i]);
        m_pCells[i]->setVisible(true);
    }
}

} // namespace tessel
