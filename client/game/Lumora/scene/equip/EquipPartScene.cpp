#include "EquipPartScene.h"

#include <algorithm>
#include <exception>
#include <string>

#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "EquipCommInfo.h"
#include "EquipPartComposePanel.h"
#include "EquipPartItem.h"
#include "EquipTabBar.h"
#include "EquipmentMsg.h"
#include "List.h"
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
const float kPartToastSeconds = 2.0f;

void toast(const char* text) {
    Toast::show(text, false, kPartToastSeconds, 0.0f);
}

} // namespace

EquipPartScene::EquipPartScene(CProject* project) : SceneBase(project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    setHasRollMsgBar(true, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);
    equiptabs::initTabs(*this);

    equiptabs::initListAndSummary(*this, kStudioScene, kListElement, kSummaryElement, m_pList, m_pCommInfo);

    m_pComposePanel = new EquipPartComposePanel(this);
    addToRecycleList(m_pComposePanel);
    m_pNewEquipMark = equiptabs::newTabMark(*this, equiptabs::kStoreTab);
}

EquipPartScene::~EquipPartScene() {
    removeAllPopComponent();
    clearList();
    for (Component* row : m_vRemovedRows)
        delete row;
    m_vRemovedRows.clear();
}

void EquipPartScene::handle(float dt) {
    SceneBase::handle(dt);
}

bool EquipPartScene::keyPressed(int key) {
    return SceneBase::keyPressed(key);
}

void EquipPartScene::hideNotify() {
    SceneBase::hideNotify();
}

void EquipPartScene::showMap(const TScenePara* para) {
    SceneBase::showMap(para);
    if (para == nullptr)
        return;
    const size_t count = m_pCommData->m_vEquipPartStore.size();
    m_nSelIndex = para->arg;
    if (static_cast<size_t>(static_cast<uint32_t>(para->arg)) >= count)
        m_nSelIndex = static_cast<int32_t>(count) - 1;
}

void EquipPartScene::showNotify() {
    SceneBase::showNotify();
    buildList();
    equiptabs::showTabs(*this, equiptabs::kPartTab);
}

void EquipPartScene::clearList() {
    if (m_pList == nullptr)
        return;
    m_pList->cancelSelectedComponentTouch(nullptr);
    std::vector<Component*> rows = m_pList->getList();
    m_pList->removeAllListItem();
    m_vRemovedRows.insert(m_vRemovedRows.end(), rows.begin(), rows.end());
    m_pList->setViewPortY(0);
}

void EquipPartScene::buildList() {
    const int offset = m_pList->m_nViewPortY;
    const int32_t marker = equiptabs::localMarker(*m_pCommData, kNewChipKey);
    for (Component* row : m_vRemovedRows)
        delete row;
    m_vRemovedRows.clear();
    clearList();

    int64_t total = 0;
    int64_t markerY = 0;
    bool markerFound = false;
    const std::vector<TEquipmentSort>& parts = m_pCommData->m_vEquipPartStore;
    if (parts.empty()) {
        m_stInfo = ORVL::TEquipmentInfo();
        m_pCommInfo->setData(m_stInfo);
    }
    for (size_t i = 0; i < parts.size(); ++i) {
        ORVL::TEquipmentDb piece;
        piece.equipId = parts[i].id;
        piece.level = 0;
        ORVL::TEquipmentInfo info;
        m_pCommData->buildEquipmentInfo(0, piece, info);
        auto* row = new EquipPartItem(getProject());
        const int index = static_cast<int>(i);
        // A kind without an equipment row still names its fragments by id.
        if (info.equipId == 0)
            info.equipId = parts[i].id;
        row->setData(info, parts[i].level, index);
        row->setActionListener(this);
        m_pList->insertListItem(row, index);
        if (index == m_nSelIndex) {
            m_stInfo = info;
            m_pCommInfo->setData(info);
            row->setFocusStatus(true);
        }
        if (!markerFound && info.equipId == marker) {
            markerFound = true;
            markerY = total;
        }
        total += row->getHeight();
    }

    const int64_t height = m_pList->getHeight();
    const int32_t toRow = equiptabs::scrollToRow(total, markerY, height);
    m_pList->updateView();
    m_pList->setViewPortY(static_cast<int>(std::min<int64_t>(offset, std::max<int64_t>(0, total - height))));
    if (m_pCommData->checkNewEquipmentChip())
        m_pList->setViewPortY(toRow);
    setGetNewEquip();
}

void EquipPartScene::setGetNewEquip() {
    m_pNewEquipMark->setVisible(m_pCommData->checkNewEquipment());
    m_pCommData->m_mapLocalConfig[kNewChipKey][0] = 0;
    m_pCommData->saveNewEquipment();
}

bool EquipPartScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (item == this && sprite != nullptr)
        return equiptabs::tabAction(*this, sprite->m_nType, equiptabs::kPartTab);
    auto* row = dynamic_cast<EquipPartItem*>(item);
    if (row == nullptr)
        return false;
    m_stInfo = row->m_stInfo;
    m_nSelIndex = row->m_nIndex;
    m_pCommInfo->setData(m_stInfo);
    for (Component* other : m_pList->getList())
        if (auto* r = dynamic_cast<EquipPartItem*>(other))
            r->setFocusStatus(r == row);
    if (sprite == nullptr)
        return true;
    if (sprite->m_nType == EquipPartItem::kFillSprite)
        fillUp(*row);
    else if (sprite->m_nType == EquipPartItem::kComposeSprite)
        compose(*row);
    return true;
}

bool EquipPartScene::storeFull() {
    if (!m_pCommData->isEquipFull())
        return false;
    showEquipFullOkDialog(kStoreFullText, DLG_EQUIP_FULL, SCENE_HOME);
    return true;
}

void EquipPartScene::fillUp(EquipPartItem& row) {
    if (storeFull())
        return;
    if (!row.m_bCanFill) {
        toast(kBelowFillRuleText);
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
        toast(kCannotComposeText);
        return;
    }
    if (m_pProtocolTransfer == nullptr)
        return;
    ORVL::TComposeEquipmentParamIn in;
    in.uid = std::to_string(m_pCommData->m_stLoginParam.uid);
    in.equipId = row.m_stInfo.equipId;
    in.fillMissing = false;
    std::string request;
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
    auto& notify = *static_cast<TTransNotify*>(payload);
    if (notify.cmd != CMD_EQUIP_PART_COMPOSE)
        return true;
    if (notify.code != 0) {
        std::string text;
        getErrMsg(notify.code, text);
        showOkDialog(text.c_str(), DLG_NOTICE, EVENT_DIALOG_CONFIRM);
        return true;
    }
    if (m_nSelIndex > 0)
        --m_nSelIndex;
    buildList();
    toast(kComposedText);
    return true;
}

} // namespace tessel
