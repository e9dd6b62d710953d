/*
 * Lists the stored equipment of one part beside a panel for the piece now worn. showMap picks the
 * part and copies the worn piece, and showNotify then rebuilds the rows and refreshes the panel,
 * so showMap comes first. A tap on a row reaches itemAction, which opens the detail panel or
 * queues the wear request for the selected team position.
 */
#include "EquipChangeScene.h"

#include <exception>
#include <string>
#include <vector>

#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "EquipCommInfo.h"
#include "EquipInfoPanel.h"
#include "EquipItem.h"
#include "EquipmentMsg.h"
#include "List.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "app_os.h"
#include "SceneRequest.h"

namespace tessel {

EquipChangeScene::EquipChangeScene(CProject* project) : FormationChangeScene(project, CMD_EQUIP_CHANGE) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pList = new List();
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, 3))
        m_pList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    m_pCommInfo = new EquipCommInfo(project, true);
    if (CABase* anchor = panelLayoutBase(*this, kStudioScene, 0, 2))
        m_pCommInfo->setPosition(anchor->getX(), anchor->getY());
    m_pInfoPanel = new EquipInfoPanel(this);
    append(m_pList);
    append(m_pCommInfo);
    addToRecycleList(m_pList);
    addToRecycleList(m_pCommInfo);
    // The detail panel goes on the recycle list but, unlike the list and the worn-piece panel, is
    // not appended here.
    addToRecycleList(m_pInfoPanel);
}

EquipChangeScene::~EquipChangeScene() {
    // Rows are not on the recycle list, so they are deleted here while m_pList still exists.
    clearList();
}

void EquipChangeScene::handle(float dt) {
    SceneBase::handle(dt);
}

void EquipChangeScene::hideNotify() {
    SceneBase::hideNotify();
}

// The base is not asked to keep a back target: the back key and a change both
// return to the formation.
void EquipChangeScene::showMap(const TScenePara* para) {
    m_stWornInfo = ORVL::TEquipmentInfo();
    if (para == nullptr) {
        // Without a parameter the screen falls back to part 1 and leaves the pending slot as it
        // was.
        m_nPart = 1;
        return;
    }
    m_nPart = para->arg;
    // The tutorial sends without setting the position; the formation's wear
    // request writes the selected one over it.
    m_pCommData->m_nPendingEquipSlot = para->arg;
    if (para->extra != nullptr)
        m_stWornInfo = *static_cast<const ORVL::TEquipmentInfo*>(para->extra);
}

void EquipChangeScene::showNotify() {
    SceneBase::showNotify();
    buildList();
    // Called for an empty slot too: the info is then the default one set by showMap, which
    // replaces the piece shown before.
    m_pCommInfo->setData(m_stWornInfo);
}

void EquipChangeScene::clearList() {
    if (m_pList == nullptr)
        return;
    deleteAllListItem(*m_pList);
}

void EquipChangeScene::buildList() {
    clearList();
    // find leaves the map unchanged when the part has no entry; the list then stays empty after
    // clearList.
    auto stored = m_pCommData->m_mapEquipStoreByType.find(m_nPart);
    if (stored == m_pCommData->m_mapEquipStoreByType.end())
        return;
    int index = 0;
    for (const TEquipmentSort& entry : stored->second) {
        // The store keeps only id and level for sorting, so the full info is rebuilt from those
        // two. A result of 0 is logged, yet the row is still added and the index advances.
        ORVL::TEquipmentDb db;
        db.equipId = entry.id;
        db.level = entry.level;
        ORVL::TEquipmentInfo info;
        if (m_pCommData->buildEquipmentInfo(0, db, info) == 0)
            appLog("EquipChangeScene: equipment %d has no complete row; its row stays partial\n", entry.id);
        auto* row = new EquipItem(getProject(), 0);
        row->setData(info, 0);
        row->setActionListener(this);
        m_pList->insertListItem(row, index);
        ++index;
    }
}

int32_t EquipChangeScene::selectedGeneral() const {
    const int32_t position = m_pCommData->m_nPendingTeamPos;
    const auto& team = m_pCommData->m_stLoginData.team;
    if (position < 1 || static_cast<size_t>(position) > team.size())
        return 0;
    // Positions count from 1, so position 3 reads team[2]. Position 0 or one past the team's size
    // has already returned 0, meaning no general.
    return team[static_cast<size_t>(position) - 1].generalId;
}

void EquipChangeScene::sendWearRequest(const ORVL::TEquipmentInfo& piece) {
    CommData& data = *m_pCommData;
    data.m_stPendingEquip.equipId = piece.equipId;
    data.m_stPendingEquip.level = piece.level;
    // Replaces the part that showMap stored here with the team position. Opened with arg 4 while
    // position 2 is selected, the pending slot goes from 4 to 2 before the request is queued.
    data.m_nPendingEquipSlot = data.m_nPendingTeamPos;
    ORVL::TSetEquipmentParamIn in;
    in.teamSlot = static_cast<int16_t>(data.m_nPendingTeamPos);
    in.equipId = piece.equipId;
    in.level = piece.level;
    queueSceneRequest(*this, CMD_EQUIP_CHANGE, in, true, false);
}

bool EquipChangeScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    // A tap without an item belongs neither to the scene nor to a row and is left unhandled.
    if (item == nullptr)
        return false;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (item == this) {
        if (getScene() == nullptr || sprite == nullptr)
            return false;
        if (sprite->m_nType == kTagBack) {
            playClickSound();
            SceneManager::getInstance()->showScene(SCENE_PET_MAIN, nullptr, true);
        }
        return true;
    }
    auto* row = dynamic_cast<EquipItem*>(item);
    if (row == nullptr || sprite == nullptr)
        return false;
    const ORVL::TEquipmentInfo piece = row->m_stInfo;
    // The general is looked up at the time of the tap, so the panel gets the one at the currently
    // selected position, or 0.
    if (sprite->m_nType == kRowTagCard)
        m_pInfoPanel->show(piece, selectedGeneral(), false);
    else if (sprite->m_nType == kRowTagWear)
        sendWearRequest(piece);
    return true;
}

} // namespace tessel
