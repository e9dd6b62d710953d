/*
 * Builds a row cell by cell and passes clicks on to the scene. The row owns its cells: loadRes
 * creates them and clearItems, which the destructor also calls, deletes them. The order in
 * m_vItems is the order of the places in the layout.
 */
#include "FusionLine.h"

#include "CABase.h"
#include "EquipFusionScene.h"
#include "FusionItem.h"
#include "PanelLayout.h"
#include "app_os.h"

namespace tessel {

FusionLine::FusionLine(CProject* project, SceneBase* scene) : m_pScene(scene) {
    setProject(project);
    loadMapScene(kStudioScene, true);
}

FusionLine::~FusionLine() {
    clearItems();
}

void FusionLine::loadRes(unsigned equipId, unsigned quality, const TEquipmentSort& entry) {
    if (m_vItems.size() >= kCellsPerRow) {
        appLog("FusionLine: a row holds two cells; equipment %u is left out\n", equipId);
        return;
    }
    auto* cell = new FusionItem(getProject());
    append(cell);
    cell->setIntValue(0, entry.id);
    cell->setIntValue(1, entry.level);
    // The size before push_back is the new cell's place: 0 for the first cell, 1 for the second.
    // Adding the cell to the vector earlier would shift both.
    if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, static_cast<int>(m_vItems.size())))
        cell->setPosition(place->getX(), place->getY());
    cell->m_bClickable = true;
    cell->registerItemActionCallback(this, itemaction_selector(FusionLine::selExchangeItemAction));
    cell->loadData(equipId, quality, entry);
    m_vItems.push_back(cell);
}

void FusionLine::setBeSelected(bool selected) {
    for (FusionItem* cell : m_vItems)
        cell->setBeSelected(selected);
}

FusionItem* FusionLine::getItem(int index) {
    if (index < 0 || static_cast<size_t>(index) >= m_vItems.size())
        return nullptr;
    return m_vItems[static_cast<size_t>(index)];
}

void FusionLine::clearItems() {
    for (FusionItem* cell : m_vItems) {
        // Detached first, so the window keeps no pointer to a deleted cell.
        remove(cell);
        delete cell;
    }
    m_vItems.clear();
}

bool FusionLine::selExchangeItemAction(XAPPNode* source, XAPPNode*) {
    // The scene is held as a SceneBase; with any type other than EquipFusionScene the click is
    // reported as not handled.
    auto* scene = dynamic_cast<EquipFusionScene*>(m_pScene);
    auto* cell = dynamic_cast<FusionItem*>(source);
    if (scene == nullptr || cell == nullptr)
        return false;
    scene->processSelItem(cell);
    return true;
}

} // namespace tessel
