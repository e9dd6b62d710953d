/*
 * Lists the friend requests held by the model and sends the player's answers. Rows come from
 * m_vFriendRequests; an answer to all of them is built from the rows on show by genRequestMap,
 * while a single accept names one uin. Both go through sendAddFriendRequest, and the successful
 * reply returns through replyAction to buildList. showMap stores an optional text that the next
 * showNotify toasts and forgets.
 */
#include "FriendRequesterScene.h"

#include <map>
#include <string>
#include <vector>

#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "FriendLandscapeItem.h"
#include "FriendScenes.h"
#include "List.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "SocialMsg.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace {
const char* const kFriendRequesterMarks = "newFriend";
} // namespace

FriendRequesterScene::FriendRequesterScene(CProject* project) : FriendRowsScene(project, kStudioScene) {}

// extra must point to a std::string here; its text is copied, so the caller's string need not
// outlive the call. The old text is cleared first, so opening without one shows no toast.
void FriendRequesterScene::showMap(const TScenePara* para) {
    m_sShowMsg.clear();
    if (para != nullptr && para->extra != nullptr)
        m_sShowMsg = *static_cast<const std::string*>(para->extra);
}

void FriendRequesterScene::showNotify() {
    SceneBase::showNotify();
    if (!m_sShowMsg.empty()) {
        Toast::showText(m_sShowMsg);
        // Shown once: a later showing without parameters keeps nothing to toast.
        m_sShowMsg.clear();
    }
    buildList();
}

void FriendRequesterScene::buildList() {
    clearList();
    for (const ORVL::THotDataInfo& requester : m_pCommData->m_vFriendRequests)
        appendRow(requester, FriendLandscapeItem::kTypeRequester);
    m_pRowList->updateView();
}

void FriendRequesterScene::genRequestMap(bool flag, std::map<std::string, bool>& out) {
    out.clear();
    // The cast holds because appendRow is what fills this list. A uin that occurs in two rows
    // gives one entry.
    for (Component* c : m_pRowList->getList())
        out[static_cast<FriendLandscapeItem*>(c)->m_stHotData.uid] = flag;
}

void FriendRequesterScene::sendAddFriendRequest(bool flag, const std::map<std::string, bool>& targets) {
    ORVL::TFriendProcRequestParamIn in;
    in.mode = flag;
    in.targets = targets;
    queueSceneRequest(*this, CMD_FRIEND_PROC_REQUEST, in, true, false);
}

void FriendRequesterScene::answerAll(bool accept) {
    if (m_pRowList->getList().empty()) {
        Toast::showText("暂时没有申请");
        return;
    }
    std::map<std::string, bool> targets;
    // Refusing rows 11 and 12 gives {11: false, 12: false} with mode true; accepting them gives
    // both true with mode false.
    genRequestMap(accept, targets);
    // The request's mode is the opposite of the answer: false accepts, true refuses.
    sendAddFriendRequest(!accept, targets);
}

// Zeroes the marks in memory, then saves the configuration even if there was nothing to zero. A
// missing section is left missing, which find allows and operator[] would not. A failed save is
// only logged, and the marks stay zeroed in memory.
void FriendRequesterScene::markRequestsSeen() {
    auto marks = m_pCommData->m_mapLocalConfig.find(kFriendRequesterMarks);
    if (marks != m_pCommData->m_mapLocalConfig.end()) {
        for (auto& mark : marks->second) {
            if (mark.first != 0 && mark.second != 0)
                mark.second = 0;
        }
    }
    if (m_pConfigManager == nullptr || !m_pConfigManager->saveLocConfig())
        appLog("FriendRequesterScene: the seen requests are not saved\n");
}

bool FriendRequesterScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr)
        return false;
    if (item == this) {
        switch (sprite->m_nType) {
        case kBackTag:
            markRequestsSeen();
            SceneManager::getInstance()->showScene(SCENE_FRIEND_MAIN, nullptr, true);
            break;
        case kAcceptAllTag:
            answerAll(true);
            break;
        case kRefuseAllTag:
            answerAll(false);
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
    case FriendLandscapeItem::kAcceptTag:
        // Same form as accepting all: mode false, target true.
        sendAddFriendRequest(false, {{uin, true}});
        break;
    case FriendLandscapeItem::kTeamTag:
        showFriendTeam(*m_pCommData, uin, kTeamViewMode);
        break;
    default:
        return false;
    }
    return true;
}

bool FriendRequesterScene::replyAction(int cmd, int code) {
    // Replies to other commands are taken silently, whatever their code.
    if (cmd != CMD_FRIEND_PROC_REQUEST && cmd != CMD_QUERY_ALL_INFO_TEAM)
        return true;
    if (code != 0) {
        showErrorDialog(code);
        return true;
    }
    if (cmd == CMD_QUERY_ALL_INFO_TEAM) {
        m_pCommData->enterFriendPetScene(m_pCommData->m_sViewedUin, kTeamViewMode);
        return true;
    }
    buildList();
    Toast::showText("成功处理申请请求");
    // An accepted friend may have left messages: the next read asks the server.
    m_pCommData->m_nStampPersonalMsg = 0;
    return true;
}

} // namespace tessel
