/*
 * Builds a row cell by cell: each setData call makes a BagItem, places it, wires its taps to the
 * detail panel and fills it. The row owns its cells but not the scene or the detail panel.
 */
#include "BagItemContainer.h"

#include "BagDetail.h"
#include "BagItem.h"
#include "CABase.h"
#include "CSprite.h"
#include "ConfItems.h"
#include "PanelLayout.h"
#include "SceneBase.h"

namespace tessel {

BagItemContainer::BagItemContainer(SceneBase* scene, BagDetail* detail) : m_pScene(scene), m_pDetail(detail) {
    if (scene != nullptr)
        setProject(scene->getProject());
    loadMapScene(kStudioScene);
}

BagItemContainer::~BagItemContainer() {
    // Cells leave the child list before they are deleted.
    removeAll();
    for (BagItem* item : m_vItems)
        delete item;
}

void BagItemContainer::setData(const ORVL::TPacketItemCF& entry, int packetCount) {
    if (m_vItems.size() >= static_cast<size_t>(kCells))
        return;
    auto* item = new BagItem(m_pScene);
    // The size before push_back is the element index, so the new cell must not be stored earlier.
    if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, static_cast<int>(m_vItems.size())))
        item->initBound(place->getX(), place->getY(), place->getWidth(), place->getHeight());
    append(item);
    if (m_pDetail != nullptr)
        item->registerItemActionCallback(m_pDetail, itemaction_selector(BagDetail::gotoItemDetailItemAction));
    m_vItems.push_back(item);
    item->setData(entry, packetCount);
}

bool BagItemContainer::itemAction(Component* source, Component* item) {
    if (StudioWindow::itemAction(source, item))
        return true;
    // Also claims a sprite touch reported for the row itself.
    return item == this && dynamic_cast<CSprite*>(source) != nullptr;
}

} // namespace tessel
