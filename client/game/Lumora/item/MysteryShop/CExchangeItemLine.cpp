/*
 * Fills a row cell by cell: each loadRes() makes a CExchangeItem, places it by the number of cells
 * already held and routes its touch to selExchangeItemAction(), which passes the cell to the
 * exchange scene. The row owns its cells; clearItems() deletes them and frees both places for new
 * ones.
 */
#include "CExchangeItemLine.h"

#include "CABase.h"
#include "CExchangeItem.h"
#include "CExchangeScene.h"
#include "ConfGenerals.h"
#include "PanelLayout.h"
#include "app_os.h"

namespace tessel {

CExchangeItemLine::CExchangeItemLine(CProject* project, CExchangeScene* scene) : m_pScene(scene) {
    setProject(project);
    loadMapScene(kStudioScene, true);
}

CExchangeItemLine::~CExchangeItemLine() {
    clearItems();
}

void CExchangeItemLine::loadRes(int tokenId, int count, const ORVL::TSpeciesInfoCF& species) {
    if (m_vItems.size() >= kCellsPerRow) {
        appLog("CExchangeItemLine: a row holds two cells; token %d is left out\n", tokenId);
        return;
    }
    auto* cell = new CExchangeItem(getProject());
    append(cell);
    // The size before the push_back is the element number: 0 for the first cell, 1 for the second.
    // Storing the cell earlier would shift each one by a place.
    if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, static_cast<int>(m_vItems.size())))
        cell->setPosition(place->getX(), place->getY());
    cell->m_bClickable = true;
    cell->registerItemActionCallback(this, itemaction_selector(CExchangeItemLine::selExchangeItemAction));
    cell->loadData(tokenId, count, species);
    m_vItems.push_back(cell);
}

void CExchangeItemLine::setBeSelected(bool selected) {
    for (CExchangeItem* cell : m_vItems)
        cell->setBeSelected(selected);
}

void CExchangeItemLine::clearItems() {
    for (CExchangeItem* cell : m_vItems) {
        remove(cell);
        delete cell;
    }
    m_vItems.clear();
}

bool CExchangeItemLine::selExchangeItemAction(XAPPNode* source, XAPPNode*) {
    auto* cell = dynamic_cast<CExchangeItem*>(source);
    if (m_pScene == nullptr || cell == nullptr)
        return false;
    m_pScene->processSelItem(cell);
    return true;
}

} // namespace tessel
