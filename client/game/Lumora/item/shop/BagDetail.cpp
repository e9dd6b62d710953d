#include "BagDetail.h"

#include <map>
#include <string>
#include <vector>

#include "BagItem.h"
#include "BagItemContainer.h"
#include "BaseList.h"
#include "BeautyPopMaker.h"
#include "CABase.h"
#include "CGeneralInfoPanel.h"
#include "CItemDetailPanel.h"
#include "CSprite.h"
#include "CommData.h"
#include "ConfDefs.h"
#include "EquipInfoPanel.h"
#include "EquipmentInfo.h"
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
    removeAll();
    clearRows();
    delete m_pContentList;
    deleteDetailPanels();
}

void BagDetail::clearRows() {
    std::vector<Component*> rows = m_pContentList->getList();
    m_pContentList->cancelSelectedComponentTouch(m_pContentList);
    m_pContentList->removeAllListItem();
    for (Component* row : rows)
        delete row;
}

void BagDetail::deleteDetailPanels() {
    delete m_pItemDetailPanel;
    m_pItemDetailPanel = nullptr;
    delete m_pEquipInfoPanel;
    m_pEquipInfoPanel = nullptr;
    delete m_pGeneralInfoPanel;
    m_pGeneralInfoPanel = nullptr;
    delete m_pPonyRollPopPanel;
    m_pPonyRollPopPanel = nullptr;
}

void BagDetail::show(const ORVL::TPacketInfoCF& packet, int packetCount) {
    if (m_pScene == nullptr)
        return;
    m_stPacket = packet;
    m_nPacketCount = packetCount;
    clearRows();
    m_pContentList->setViewPortY(0);
    deleteDetailPanels();
    BagItemContainer* row = nullptr;
    for (size_t i = 0; i < m_stPacket.items.size(); ++i) {
        if (i % 2 == 0) {
            row = new BagItemContainer(m_pScene, this);
            m_pContentList->insertListItem(row, static_cast<int>(m_pContentList->getList().size()));
        }
        row->setData(m_stPacket.items[i], packetCount);
    }
    m_pContentList->updateView();
    showCentredOn(*this, *m_pScene);
}

int BagDetail::setTitle(int frame) {
    CABase* title = panelSceneSprite(*this, kStudioScene, kTitleSprite);
    if (title == nullptr || frame < 0 || frame >= title->GetActionCount())
        return 0;
    title->SetSubIndex(frame);
    return 1;
}

void BagDetail::hide() {
    if (m_pScene != nullptr && m_pScene->getPopComponentsCount() > 0)
        removeFromPopups(m_pScene);
}

bool BagDetail::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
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

bool BagDetail::gotoItemDetailItemAction(XAPPNode* clicked, XAPPNode*) {
    auto* cell = dynamic_cast<BagItem*>(clicked);
    if (cell == nullptr || m_pScene == nullptr)
        return false;
    const ORVL::TAwardCF award = cell->getAwardData();
    CommData* data = m_pScene->m_pCommData;
    switch (award.type) {
    case ORVL::AWARD_PET: {
        if (m_pGeneralInfoPanel == nullptr)
            m_pGeneralInfoPanel = new CGeneralInfoPanel(getProject(), m_pScene);
        ORVL::TGeneralInfo general;
        general.star = 1;
        std::map<std::string, std::string> none;
        m_pGeneralInfoPanel->bindData(award.id, general, CGeneralInfoPanel::GENERAL_INFO_PANEL_SOUL, none,
                                      CGeneralInfoPanel::GENERAL_INFO_BTN_NONE, false);
        m_pGeneralInfoPanel->show();
        break;
    }
    case ORVL::AWARD_EQUIP:
    case ORVL::AWARD_EQUIP_CHIP: {
        ORVL::TEquipmentDb piece;
        piece.equipId = award.id;
        piece.level = 0;
        ORVL::TEquipmentInfo info;
        if (data == nullptr || data->buildEquipmentInfo(0, piece, info) != 1)
            break;
        if (m_pEquipInfoPanel == nullptr)
            m_pEquipInfoPanel = new EquipInfoPanel(m_pScene);
        m_pEquipInfoPanel->show(info, 0, false);
        break;
    }
    case ORVL::AWARD_BEAUTY: {
        ORVL::TBeautyCF beauty;
        if (data != nullptr)
            data->getBeautyCF(award.id, beauty);
        if (m_pPonyRollPopPanel == nullptr)
            m_pPonyRollPopPanel = makeBeautyPopPanel(m_pScene);
        if (m_pPonyRollPopPanel != nullptr)
            m_pPonyRollPopPanel->show(beauty);
        break;
    }
    default:
        if (m_pItemDetailPanel == nullptr)
            m_pItemDetailPanel = new CItemDetailPanel(getProject(), m_pScene);
        m_pItemDetailPanel->bindData(award);
        m_pItemDetailPanel->show();
        break;
    }
    return true;
}

} // namespace tessel
