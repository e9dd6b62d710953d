/*
 * Lists players to befriend, taken from the model's random friends or from one search. showMap
 * sets the fetch flag and may drop the search; it has to run before showNotify, which reads the
 * flag to either request players or call buildList directly. Applications come from a single row
 * or from addAll, and both record their uins in m_vAppliedUins. The successful reply then takes
 * those uins out of the model and rebuilds the rows.
 */
#include "FriendRandomScene.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "FriendFindPanel.h"
#include "FriendLandscapeItem.h"
#include "FriendScenes.h"
#include "List.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "SocialMsg.h"
#include "Toast.h"

namespace tessel {

FriendRandomScene::FriendRandomScene(CProject* project) : FriendRowsScene(project, kStudioScene) {
    m_pFindPanel = new FriendFindPanel(this);
    addToRecycleList(m_pFindPanel);
}

void FriendRandomScene::showMap(const TScenePara* para) {
    // Null parameters mean no fetch and keep the search. arg and arg2 act separately, so arg 1
    // with arg2 0 fetches again but still shows the searched player.
    m_bFetchOnShow = para != nullptr && para->arg != 0;
    if (para != nullptr && para->arg2 != 0)
        m_sSearchUin.clear();
}

void FriendRandomScene::showNotify() {
    SceneBase::showNotify();
    if (m_bFetchOnShow)
        m_pCommData->requestRandFriendList(true);
    else
        buildList();
}

void FriendRandomScene::buildList() {
    clearList();
    std::vector<const ORVL::THotDataInfo*> players;
    // Declared outside the branches because players may hold its address until the rows are
    // appended.
    ORVL::THotDataInfo searched;
    if (m_sSearchUin.empty()) {
        std::set<std::string> taken;
        for (const ORVL::THotDataInfo& player : m_pCommData->m_vRandomFriends) {
            // insert reports whether the uid was new, so only its first record gets a row: A, B, A
            // gives A, B.
            if (taken.insert(player.uid).second)
                players.push_back(&player);
        }
    } else if (m_pCommData->getOtherUserHotData(m_sSearchUin, false, searched) == 1) {
        players.push_back(&searched);
    } else {
        Toast::showText("没有找到该玩家信息");
    }
    for (const ORVL::THotDataInfo* player : players)
        appendRow(*player, FriendLandscapeItem::kTypeRandom);
    m_pRowList->updateView();
}

void FriendRandomScene::addAll() {
    std::vector<Component*>& rows = m_pRowList->getList();
    if (rows.empty()) {
        Toast::showText("暂时没有用户");
        return;
    }
    ORVL::TFriendProcRequestParamIn in;
    in.mode = true;
    // Works on the rows shown, not on the model: after a search only the player found is applied
    // to.
    for (Component* c : rows) {
        const std::string& uin = static_cast<FriendLandscapeItem*>(c)->m_stHotData.uid;
        in.targets[uin] = true;
        m_vAppliedUins.push_back(uin);
    }
    queueSceneRequest(*this, CMD_FRIEND_PROC_REQUEST, in, true, false);
}

bool FriendRandomScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr)
        return false;
    if (item == this) {
        switch (sprite->m_nType) {
        case kFriendListTag:
            SceneManager::getInstance()->showScene(SCENE_FRIEND_MAIN, nullptr, true);
            break;
        case kRefreshTag:
            // Cleared first, else the reply would rebuild the row of the searched player instead
            // of the new offers.
            m_sSearchUin.clear();
            m_pCommData->requestRandFriendList(true);
            break;
        case kFindTag:
            m_pFindPanel->show();
            break;
        case kAddAllTag:
            addAll();
            break;
        default:
            return false;
        }
        return true;
    }
    auto* row = dynamic_cast<FriendLandscapeItem*>(item);
    if (row == nullptr)
        return false;
    const std::string uin = row->m_stHotData.uid;
    switch (sprite->m_nType) {
    case FriendLandscapeItem::kAddTag:
        // The model refuses the player's own id with its toast; the uin is kept either way.
        m_pCommData->sendProcFriendRequest(uin, true, true);
        m_vAppliedUins.push_back(uin);
        break;
    case FriendLandscapeItem::kTeamTag:
        showFriendTeam(*m_pCommData, uin, kTeamViewMode);
        break;
    default:
        return false;
    }
    return true;
}

bool FriendRandomScene::replyAction(int cmd, int code) {
    switch (cmd) {
    case CMD_FRIEND_PROC_REQUEST:
    case CMD_QUERY_ALL_INFO_TEAM:
    case CMD_RANDOM_GET_LIST:
    case CMD_GET_HOT_DATA:
        break;
    default:
        return true;
    }
    if (code != 0) {
        showErrorDialog(code);
        return true;
    }
    switch (cmd) {
    case CMD_FRIEND_PROC_REQUEST:
        // The applied players leave the model before buildList reads it, or they would get rows
        // again.
        for (const std::string& uin : m_vAppliedUins)
            m_pCommData->delRandomUin(uin);
        m_vAppliedUins.clear();
        buildList();
        Toast::showText("好友申请已成功发出");
        break;
    case CMD_QUERY_ALL_INFO_TEAM:
        m_pCommData->enterFriendPetScene(m_pCommData->m_sViewedUin, kTeamViewMode);
        break;
    default:
        // New offers and a search result end here alike; buildList picks by m_sSearchUin.
        buildList();
        break;
    }
    return true;
}

} // namespace tessel
