/*
 * Supplies the fragment-specific parts of the store list: which entries to show, how to build a
 * row and what its buttons do. A touch first selects the row, then goes to fillUp or compose, and
 * both stop at a full store. compose queues its request directly, while fillUp opens the pop-up,
 * which queues the same command with another flag. Either reply comes back to execute, and no
 * count is lowered before that.
 */
#include "EquipPartScene.h"

#include <exception>
#include <string>

#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "EquipPartComposePanel.h"
#include "EquipPartItem.h"
#include "EquipTabBar.h"
#include "EquipmentMsg.h"
#include "PanelLayout.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace {

const char* const kNewChipKey = "newEquipChip";
const char* const kComposedText = "装备合成成功";
const char* const kCannotComposeText = "无法合成";
const char* const kBelowFillRuleText = "碎片数量没有达到补齐最低标准";
const char* const kStoreFullText = "装备库满，请清理装备！";
const int32_t kFillPrivilege = 4;
} // namespace

EquipPartScene::EquipPartScene(CProject* project)
    : EquipStoreListScene(project, kStudioScene, kListElement, kSummaryElement, equiptabs::kPartTab) {
    m_pComposePanel = new EquipPartComposePanel(this);
    // The pop-up goes to the recycle list, and the destructor here deletes nothing itself.
    addToRecycleList(m_pComposePanel);
    m_pNewEquipMark = equiptabs::newTabMark(*this, equiptabs::kStoreTab);
}

EquipPartScene::~EquipPartScene() = default;

void EquipPartScene::showMap(const TScenePara* para) {
    SceneBase::showMap(para);
    if (para == nullptr)
        return;
    const size_t count = m_pCommData->m_vEquipPartStore.size();
    m_nSelIndex = para->arg;
    // The cast to unsigned lets one test catch both ends. With 5 kinds, an arg of 7 becomes 4, and
    // -1 turns into 4294967295 and also becomes 4. An empty store gives -1, meaning no row.
    if (static_cast<size_t>(static_cast<uint32_t>(para->arg)) >= count)
        m_nSelIndex = static_cast<int32_t>(count) - 1;
}

const std::vector<TEquipmentSort>& EquipPartScene::storeEntries() const {
    return m_pCommData->m_vEquipPartStore;
}

// Describes the kind as a piece of level 0. entry.level is not passed on because in this store it
// holds the number of fragments, as newRow shows.
ORVL::TEquipmentInfo EquipPartScene::entryInfo(const TEquipmentSort& entry) const {
    ORVL::TEquipmentDb piece;
    piece.equipId = entry.id;
    piece.level = 0;
    ORVL::TEquipmentInfo info;
    m_pCommData->buildEquipmentInfo(0, piece, info);
    // A kind without an equipment row still names its fragments by id.
    if (info.equipId == 0)
        info.equipId = entry.id;
    return info;
}

Component* EquipPartScene::newRow(const TEquipmentSort& entry, const ORVL::TEquipmentInfo& info, int index) {
    auto* row = new EquipPartItem(getProject());
    // For fragments entry.level is the count held, so it goes in as ownCount.
    row->setData(info, entry.level, index);
    row->setActionListener(this);
    return row;
}

// A component of another type fails the cast and is ignored.
void EquipPartScene::setRowFocus(Component* row, bool focused) {
    if (auto* r = dynamic_cast<EquipPartItem*>(row))
        r->setFocusStatus(focused);
}

const char* EquipPartScene::newMarkerKey() const {
    return kNewChipKey;
}

bool EquipPartScene::hasNewPieces() const {
    return m_pCommData->checkNewEquipmentChip();
}

void EquipPartScene::setGetNewEquip() {
    m_pNewEquipMark->setVisible(m_pCommData->checkNewEquipment());
    // The marker is cleared before the save, so a save that reads it finds 0 and the list does not
    // scroll to the same fragments again.
    m_pCommData->m_mapLocalConfig[kNewChipKey][0] = 0;
    m_pCommData->saveNewEquipment();
}

bool EquipPartScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    // Sprites of the scene itself belong to the tab bar; touches on rows arrive with the row as
    // item and go on below.
    if (item == this && sprite != nullptr)
        return equiptabs::tabAction(*this, sprite->m_nType, equiptabs::kPartTab);
    auto* row = dynamic_cast<EquipPartItem*>(item);
    if (row == nullptr)
        return false;
    // Selection comes before the button's action because fillUp gives the pop-up the scene's
    // m_stInfo, not the row's. A touch that is not on a sprite ends with the selection.
    selectRow(row, row->m_stInfo, row->m_nIndex);
    if (sprite == nullptr)
        return true;
    if (sprite->m_nType == EquipPartItem::kFillSprite)
        fillUp(*row);
    else if (sprite->m_nType == EquipPartItem::kComposeSprite)
        compose(*row);
    return true;
}

// More than a test: a full store also opens the dialog, so callers just return on true and show no
// message of their own.
bool EquipPartScene::storeFull() {
    if (!m_pCommData->isEquipFull())
        return false;
    showEquipFullOkDialog(kStoreFullText, DLG_EQUIP_FULL, SCENE_HOME);
    return true;
}

void EquipPartScene::fillUp(EquipPartItem& row) {
    if (storeFull())
        return;
    // The order decides which single message the player sees: full store, then no fill-up rule,
    // then the VIP level. It also ensures that m_stComposeCF is a rule found for this row before
    // it reaches the pop-up.
    if (!row.m_bCanFill) {
        Toast::showText(kBelowFillRuleText);
        return;
    }
    int32_t needLevel = 0, value = 0;
    std::string message;
    if (m_pCommData->checkVipPrivilege(kFillPrivilege, needLevel, message, value))
        m_pComposePanel->show(m_stInfo, row.m_stComposeCF, row.m_nOwnCount);
    else
        showUpVipDialog(message.c_str(), DLG_NOTICE);
}

void EquipPartScene::compose(EquipPartItem& row) {
    if (storeFull())
        return;
    if (!row.m_bCanCompose) {
        Toast::showText(kCannotComposeText);
        return;
    }
    if (m_pProtocolTransfer == nullptr)
        return;
    ORVL::TComposeEquipmentParamIn in;
    in.uid = std::to_string(m_pCommData->m_stLoginParam.uid);
    in.equipId = row.m_stInfo.equipId;
    in.fillMissing = false;
    std::string request;
    // Building the request can throw. The exception is logged and ends here, so nothing is queued
    // and it does not escape into the touch handling.
    try {
        request = m_pCommData->m_pProtocolData->genRequestString(CMD_EQUIP_PART_COMPOSE, in);
    } catch (const std::exception& e) {
        appLog("EquipPartScene: the compose request is not sent: %s\n", e.what());
        return;
    }
    m_pProtocolTransfer->addTask(request, CMD_EQUIP_PART_COMPOSE, true, false);
}

bool EquipPartScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    // The cast relies on EVENT_NET_REPLY carrying a TTransNotify, which is why the event and the
    // null payload are ruled out first.
    auto& notify = *static_cast<TTransNotify*>(payload);
    // The fill-up pop-up sends this same command, so its reply gets the same treatment and the
    // same success text. Replies to other commands are still reported as handled.
    if (notify.cmd == CMD_EQUIP_PART_COMPOSE)
        onChangeReply(notify, kComposedText);
    return true;
}

} // namespace tessel
