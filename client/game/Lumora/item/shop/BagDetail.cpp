/*
 * Shows a package's contents as rows of two cells and opens a detail pop-up for a tapped cell.
 * Each show copies the package and rebuilds the rows and detail pop-ups from nothing, so no cell
 * or detail outlives the package it was made for. The list object itself lasts as long as the
 * panel and is reused.
 */
#include "BagDetail.h"

#include <vector>

#include "AwardDetail.h"
#include "BagItem.h"
#include "BagItemContainer.h"
#include "BaseList.h"
#include "CABase.h"
#include "CSprite.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "SceneBase.h"

namespace tessel {

BagDetail::BagDetail(SceneBase* scene) : CommonPopPanel(scene), m_pScene(scene) {
    if (scene != nullptr)
        setProject(scene->getProject());
    // A copy of its own: the title frame is the panel's.
    loadMapScene(kStudioScene, true);
    m_pContentList = new BaseList();
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kListElement))
        m_pContentList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pContentList);
}

BagDetail::~BagDetail() {
    // The list is detached before anything is deleted, and its rows go before the list, because
    // clearRows works through m_pContentList.
    removeAll();
    clearRows();
    delete m_pContentList;
    deleteDetailPanels();
}

void BagDetail::clearRows() {
    deleteAllListItem(*m_pContentList);
}

void BagDetail::deleteDetailPanels() {
    deleteAwardDetailPanels({m_pItemDetailPanel, m_pEquipInfoPanel, m_pGeneralInfoPanel, m_pPonyRollPopPanel});
}

void BagDetail::show(const ORVL::TPacketInfoCF& packet, int packetCount) {
    if (m_pScene == nullptr)
        return;
    m_stPacket = packet;
    m_nPacketCount = packetCount;
    clearRows();
    // Returns to the top, so a package does not open at the scroll position of the one before.
    m_pContentList->setViewPortY(0);
    deleteDetailPanels();
    BagItemContainer* row = nullptr;
    for (size_t i = 0; i < m_stPacket.items.size(); ++i) {
        // A new row starts at each even index: five contents make rows at 0, 2 and 4, the last
        // with one cell. Index 0 is even, so row is set before its first use; an empty package
        // makes no row.
        if (i % 2 == 0) {
            row = new BagItemContainer(m_pScene, this);
            m_pContentList->insertListItem(row, static_cast<int>(m_pContentList->getList().size()));
        }
        row->setData(m_stPacket.items[i], packetCount);
    }
    m_pContentList->updateView();
    // The panel is stacked only after its rows are in place.
    showCentredOn(*this, *m_pScene);
}

// Valid frames run from 0 to one below the action count: a title with 3 actions accepts 0, 1 and
// 2, and refuses 3.
int BagDetail::setTitle(int frame) {
    CABase* title = panelSceneSprite(*this, kStudioScene, kTitleSprite);
    if (title == nullptr || frame < 0 || frame >= title->GetActionCount())
        return 0;
    title->SetSubIndex(frame);
    return 1;
}

void BagDetail::hide() {
    // With no pop-up on the scene there is nothing to remove, so a hide before any show does
    // nothing.
    if (m_pScene != nullptr && m_pScene->getPopComponentsCount() > 0)
        removeFromPopups(m_pScene);
}

bool BagDetail::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    // Accepts just the two close sprites pressed on this panel; other presses return false.
    if (sprite == nullptr || item != this || (sprite->m_nType != kCloseSprite && sprite->m_nType != kCornerCloseSprite))
        return false;
    if (m_pScene != nullptr)
        m_pScene->playClickSound();
    hide();
    return true;
}

bool BagDetail::execute(int, void*) {
    return false;
}

void BagDetail::handle(float dt) {
    StudioWindow::handle(dt);
}

// A node that is not a BagItem returns false, as does a panel without a scene. The second argument
// plays no part.
bool BagDetail::gotoItemDetailItemAction(XAPPNode* clicked, XAPPNode*) {
    auto* cell = dynamic_cast<BagItem*>(clicked);
    if (cell == nullptr || m_pScene == nullptr)
        return false;
    // The same four members go to deleteDetailPanels at the next show, so a new kind of detail
    // pop-up has to be added in both places.
    openAwardDetail(m_pScene, cell->getAwardData(),
                    {m_pItemDetailPanel, m_pEquipInfoPanel, m_pGeneralInfoPanel, m_pPonyRollPopPanel});
    return true;
}

} // namespace tessel
