/*
 * Supplies the list base class with the player's unworn equipment and handles its sale. showMap
 * picks the row and the back target before the list is built. A touch on a row selects it and, on
 * its sell button, opens the sale panel; the reply to the sale command comes back through execute,
 * which leaves the rebuild to onChangeReply.
 */
#include "EquipStoreScene.h"

#include <string>

#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "EquipItem.h"
#include "EquipSellPanel.h"
#include "EquipTabBar.h"
#include "PanelLayout.h"
#include "ProtocolTransfer.h"

namespace tessel {

namespace {

const char* const kNewEquipKey = "newEquip";
const char* const kSoldText = "装备已经卖出";
const int32_t kFirstBackTarget = 20000;
const int32_t kLastBackTarget = 20111;

} // namespace

EquipStoreScene::EquipStoreScene(CProject* project)
    : EquipStoreListScene(project, kStudioScene, kListElement, kSummaryElement, equiptabs::kStoreTab) {
    m_pSellPanel = new EquipSellPanel(this);
    // The recycle list owns the panel, which is why the destructor has nothing to delete.
    addToRecycleList(m_pSellPanel);
    m_pNewChipMark = equiptabs::newTabMark(*this, equiptabs::kPartTab);
}

EquipStoreScene::~EquipStoreScene() = default;

// Without a parameter block the selection stays as it was and the back target is the home scene.
void EquipStoreScene::showMap(const TScenePara* para) {
    TScenePara adjusted;
    adjusted.returnScene = SCENE_HOME;
    if (para != nullptr) {
        adjusted.arg = para->arg;
        adjusted.arg2 = para->arg2;
        adjusted.mode = para->mode;
        adjusted.extra = para->extra;
        const size_t count = m_pCommData->m_vEquipStore.size();
        // Cast to unsigned, a negative arg turns into a huge number and ends at the last row too:
        // with 5 pieces, both -1 and 9 give 4. An empty store gives -1, which matches no row.
        if (static_cast<size_t>(static_cast<uint32_t>(para->arg)) >= count)
            adjusted.arg = static_cast<int32_t>(count) - 1;
        m_nSelIndex = adjusted.arg;
        if (para->returnScene >= kFirstBackTarget && para->returnScene <= kLastBackTarget)
            adjusted.returnScene = para->returnScene;
    }
    SceneBase::showMap(&adjusted);
}

const std::vector<TEquipmentSort>& EquipStoreScene::storeEntries() const {
    return m_pCommData->m_vEquipStore;
}

ORVL::TEquipmentInfo EquipStoreScene::entryInfo(const TEquipmentSort& entry) const {
    ORVL::TEquipmentDb piece;
    piece.equipId = entry.id;
    piece.level = entry.level;
    ORVL::TEquipmentInfo info;
    // Passes 0 where EquipToStrongScene passes the piece's team position. The result is not
    // checked, so the row shows whatever was filled in.
    m_pCommData->buildEquipmentInfo(0, piece, info);
    return info;
}

Component* EquipStoreScene::newRow(const TEquipmentSort&, const ORVL::TEquipmentInfo& info, int index) {
    auto* row = new EquipItem(getProject(), 1);
    row->setData(info, index);
    row->setActionListener(this);
    // Hands the row this scene's back target.
    row->setBackSceneIndex(static_cast<ESceneIndex>(m_nBackTargetScene));
    return row;
}

void EquipStoreScene::setRowFocus(Component* row, bool focused) {
    if (auto* r = dynamic_cast<EquipItem*>(row))
        r->setFocusStatus(focused);
}

const char* EquipStoreScene::newMarkerKey() const {
    return kNewEquipKey;
}

bool EquipStoreScene::hasNewPieces() const {
    return m_pCommData->checkNewEquipment();
}

void EquipStoreScene::setGetNewEquip() {
    m_pNewChipMark->setVisible(m_pCommData->checkNewEquipmentChip());
    // Clears the marker after buildList has used it, so later rebuilds do not scroll to the same
    // piece.
    m_pCommData->m_mapLocalConfig[kNewEquipKey][0] = 0;
    m_pCommData->saveNewEquipmentChip();
}

bool EquipStoreScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (item == this && sprite != nullptr)
        return equiptabs::tabAction(*this, sprite->m_nType, equiptabs::kStoreTab);
    auto* row = dynamic_cast<EquipItem*>(item);
    if (row == nullptr)
        return false;
    // Selects before the panel opens: the panel then gets this row's piece, and onChangeReply
    // later moves the selection up from the row being sold.
    selectRow(row, row->m_stInfo, row->m_nIndex);
    if (sprite != nullptr && sprite->m_nType == kSellSprite)
        m_pSellPanel->show(m_stInfo);
    return true;
}

bool EquipStoreScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    auto& notify = *static_cast<TTransNotify*>(payload);
    // Replies to other commands are left unhandled.
    if (notify.cmd != CMD_EQUIP_SALE)
        return false;
    onChangeReply(notify, kSoldText);
    return true;
}

} // namespace tessel
