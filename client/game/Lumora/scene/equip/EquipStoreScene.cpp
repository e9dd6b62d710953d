#include "EquipStoreScene.h"

#include <algorithm>
#include <string>

#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "EquipCommInfo.h"
#include "EquipItem.h"
#include "EquipSellPanel.h"
#include "EquipTabBar.h"
#include "List.h"
#include "PanelLayout.h"
#include "ProtocolTransfer.h"
#include "Toast.h"

namespace tessel {

namespace {

const char* const kNewEquipKey = "newEquip";
const char* const kSoldText = "装备已经卖出";
const int32_t kFirstBackTarget = 20000;
const int32_t kLastBackTarget = 20111;

} // namespace

EquipStoreScene::EquipStoreScene(CProject* project) : SceneBase(project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    setHasRollMsgBar(true, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);
    equiptabs::initTabs(*this);

    equiptabs::initListAndSummary(*this, kStudioScene, kListElement, kSummaryElement, m_pList, m_pCommInfo);

    m_pSellPanel = new EquipSellPanel(this);
    addToRecycleList(m_pSellPanel);
    m_pNewChipMark = equiptabs::newTabMark(*this, equiptabs::kPartTab);
}

EquipStoreScene::~EquipStoreScene() {
    removeAllPopComponent();
    clearList();
    for (Component* row : m_vRemovedRows)
        delete row;
    m_vRemovedRows.clear();
}

void EquipStoreScene::handle(float dt) {
    SceneBase::handle(dt);
}

bool EquipStoreScene::keyPressed(int key) {
    return SceneBase::keyPressed(key);
}

void EquipStoreScene::hideNotify() {
    SceneBase::hideNotify();
}

void EquipStoreScene::showMap(const TScenePara* para) {
    TScenePara adjusted;
    adjusted.returnScene = SCENE_HOME;
    if (para != nullptr) {
        adjusted.arg = para->arg;
        adjusted.arg2 = para->arg2;
        adjusted.mode = para->mode;
        adjusted.extra = para->extra;
        const size_t count = m_pCommData->m_vEquipStore.size();
        if (static_cast<size_t>(static_cast<uint32_t>(para->arg)) >= count)
            adjusted.arg = static_cast<int32_t>(count) - 1;
        m_nSelIndex = adjusted.arg;
        if (para->returnScene >= kFirstBackTarget && para->returnScene <= kLastBackTarget)
            adjusted.returnScene = para->returnScene;
    }
    SceneBase::showMap(&adjusted);
}

void EquipStoreScene::showNotify() {
    SceneBase::showNotify();
    buildList();
    equiptabs::showTabs(*this, equiptabs::kStoreTab);
}

void EquipStoreScene::clearList() {
    if (m_pList == nullptr)
        return;
    m_pList->cancelSelectedComponentTouch(nullptr);
    std::vector<Component*> rows = m_pList->getList();
    m_pList->removeAllListItem();
    m_vRemovedRows.insert(m_vRemovedRows.end(), rows.begin(), rows.end());
    m_pList->setViewPortY(0);
}

void EquipStoreScene::buildList() {
    const int offset = m_pList->m_nViewPortY;
    const int32_t marker = equiptabs::localMarker(*m_pCommData, kNewEquipKey);
    // Rows removed at the last rebuild are no longer dispatching anything.
    for (Component* row : m_vRemovedRows)
        delete row;
    m_vRemovedRows.clear();
    clearList();

    int64_t total = 0;
    int64_t markerY = 0;
    bool markerFound = false;
    const std::vector<TEquipmentSort>& store = m_pCommData->m_vEquipStore;
    if (store.empty()) {
        m_stInfo = ORVL::TEquipmentInfo();
        m_pCommInfo->setData(m_stInfo);
    }
    for (size_t i = 0; i < store.size(); ++i) {
        ORVL::TEquipmentDb piece;
        piece.equipId = store[i].id;
        piece.level = store[i].level;
        ORVL::TEquipmentInfo info;
        m_pCommData->buildEquipmentInfo(0, piece, info);
        auto* row = new EquipItem(getProject(), 1);
        const int index = static_cast<int>(i);
        row->setData(info, index);
        row->setActionListener(this);
        row->setBackSceneIndex(static_cast<ESceneIndex>(m_nBackTargetScene));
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
    if (m_pCommData->checkNewEquipment())
        m_pList->setViewPortY(toRow);
    setGetNewEquip();
}

void EquipStoreScene::setGetNewEquip() {
    m_pNewChipMark->setVisible(m_pCommData->checkNewEquipmentChip());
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
    m_stInfo = row->m_stInfo;
    m_nSelIndex = row->m_nIndex;
    m_pCommInfo->setData(m_stInfo);
    for (Component* other : m_pList->getList())
        if (auto* r = dynamic_cast<EquipItem*>(other))
            r->setFocusStatus(r == row);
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
    if (notify.cmd != CMD_EQUIP_SALE)
        return false;
    if (notify.code != 0) {
        std::string text;
        getErrMsg(notify.code, text);
        showOkDialog(text.c_str(), DLG_NOTICE, EVENT_DIALOG_CONFIRM);
        return true;
    }
    if (m_nSelIndex > 0)
        --m_nSelIndex;
    buildList();
    Toast::show(kSoldText, false, 2.0f, 0.0f);
    return true;
}

} // namespace tessel
