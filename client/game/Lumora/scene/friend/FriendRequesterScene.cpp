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
#include "PanelLayout.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "SocialMsg.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace {
const char* const kFriendRequesterMarks = "newFriend";

void friendRequesterToast(const std::string& text) {
    Toast::show(text, false, 2.0f, 0.0f);
}
} // namespace

FriendRequesterScene::FriendRequesterScene(CProject* project) : SceneBase(project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pRequestList = new List();
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kListBase))
        m_pRequestList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pRequestList);
    addToRecycleList(m_pRequestList);
    setHasRollMsgBar(true, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);
}

FriendRequesterScene::~FriendRequesterScene() {
    clearList();
}

void FriendRequesterScene::handle(float dt) {
    SceneBase::handle(dt);
}

void FriendRequesterScene::hideNotify() {
    SceneBase::hideNotify();
}

void FriendRequesterScene::showMap(const TScenePara* para) {
    m_sShowMsg.clear();
    if (para != nullptr && para->extra != nullptr)
        m_sShowMsg = *static_cast<const std::string*>(para->extra);
}

void FriendRequesterScene::showNotify() {
    SceneBase::showNotify();
    if (!m_sShowMsg.empty()) {
        friendRequesterToast(m_sShowMsg);
        // Shown once: a later showing without parameters keeps nothing to toast.
        m_sShowMsg.clear();
    }
    buildList();
}

void FriendRequesterScene::clearList() {
    if (m_pRequestList == nullptr)
        return;
    m_pRequestList->cancelSelectedComponentTouch(nullptr);
    std::vector<Component*> rows = m_pRequestList->getList();
    m_pRequestList->removeAllListItem();
    for (Component* row : rows)
        delete row;
}

void FriendRequesterScene::buildList() {
    clearList();
    for (const ORVL::THotDataInfo& requester : m_pCommData->m_vFriendRequests) {
        auto* row = new FriendLandscapeItem(getProject(), FriendLandscapeItem::kTypeRequester);
        row->setData(requester);
        row->setActionListener(this);
        m_pRequestList->insertListItem(row, static_cast<int>(m_pRequestList->getList().size()));
    }
    m_pRequestList->updateView();
}

void FriendRequesterScene::genRequestMap(bool flag, std::map<std::string, bool>& out) {
    out.clear();
    for (Component* c : m_pRequestList->getList())
        out[static_cast<FriendLandscapeItem*>(c)->m_stHotData.uid] = flag;
}

void FriendRequesterScene::sendAddFriendRequest(bool flag, const std::map<std::string, bool>& targets) {
    ORVL::TFriendProcRequestParamIn in;
    in.mode = flag;
    in.targets = targets;
    queueSceneRequest(*this, CMD_FRIEND_PROC_REQUEST, in, true, false);
}

void FriendRequesterScene::answerAll(bool accept) {
    if (m_pRequestList->getList().empty()) {
        friendRequesterToast("暂时没有申请");
        return;
    }
    std::map<std::string, bool> targets;
    genRequestMap(accept, targets);
    // The request's mode is the opposite of the answer: false accepts, true refuses.
    sendAddFriendRequest(!accept, targets);
}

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
    friendRequesterToast("成功处理申请请求");
    // An accepted friend may have left messages: the next read asks the server.
    m_pCommData->m_nStampPersonalMsg = 0;
    return true;
}

bool FriendRequesterScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    const TTransNotify& notify = *static_cast<TTransNotify*>(payload);
    // A failed transfer is reported by the request queue itself.
    if (notify.cmd == CMD_TRANSFER_FAILED)
        return false;
    return replyAction(notify.cmd, notify.code);
}

} // namespace tessel
