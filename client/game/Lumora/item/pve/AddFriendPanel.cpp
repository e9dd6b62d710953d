/*
 * Fills a list with rows of players at each show and greets all of them with one request when the
 * send button is tapped. loadPanelInfo builds the rows from the player model, and sendRequest
 * reads the uins back from those rows, so the request goes to the players on screen even if the
 * model has changed since. Because hide deletes the rows, the request must be put together before
 * it runs.
 */
#include "AddFriendPanel.h"

#include <exception>
#include <map>
#include <string>
#include <vector>

#include "AddFriendLine.h"
#include "BaseList.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "SceneBase.h"
#include "SocialMsg.h"
#include "StringItem.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace {

const int kAfpAlignCentre = 1;
const char kAfpTitle[] = "这些大侠也刚游历至此，打个招呼吧";
const char kAfpNobody[] = "暂时没有用户";
const char kAfpCloseSound[] = "pklose.ogg";
const float kAfpToastSeconds = 2.0f;

} // namespace

AddFriendPanel::AddFriendPanel(SceneBase* scene) : CommonPopPanel(scene), m_pOwnerScene(scene) {
    setProject(scene != nullptr ? scene->getProject() : nullptr);
    loadMapScene(kStudioScene, true);

    // The list is made even when its layout element is missing, so the other methods can use it.
    m_pList = new BaseList();
    if (CABase* base = panelLayoutBase(*this, kStudioScene, 0, kListBase)) {
        m_pList->setPosition(base->getX(), base->getY());
        m_pList->setSize(base->getWidth(), base->getHeight());
    }
    append(m_pList);
    addToRecycleList(m_pList);

    m_pTitle = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kTitleBase), kAfpTitle);
    m_pTitle->setAlign(kAfpAlignCentre);
    append(m_pTitle);
    addToRecycleList(m_pTitle);

    if (CABase* decor = panelSceneSprite(*this, kStudioScene, kDecorSprite))
        decor->setFocusable(false);
}

// The rows are deleted while the list that holds them still lives; the children then come off the
// panel.
AddFriendPanel::~AddFriendPanel() {
    clearRows();
    removeAll();
}

void AddFriendPanel::show() {
    if (m_pOwnerScene == nullptr)
        return;
    loadPanelInfo();
    showCentredOn(*this, *m_pOwnerScene);
}

void AddFriendPanel::hide() {
    if (m_pOwnerScene == nullptr)
        return;
    clearRows();
    removeFromPopups(m_pOwnerScene);
}

void AddFriendPanel::clearRows() {
    if (m_pList == nullptr)
        return;
    deleteAllListItem(*m_pList);
    // Without the reset the next show would open at the old scroll position.
    m_pList->setViewPortY(0);
}

void AddFriendPanel::loadPanelInfo() {
    // A show over a shown panel starts again rather than adding a second set of rows.
    clearRows();
    CommData* data = m_pOwnerScene != nullptr ? m_pOwnerScene->m_pCommData : nullptr;
    if (data == nullptr)
        return;
    const std::vector<ORVL::THotDataInfo>& players = data->m_vRandomFriends;
    AddFriendLine* line = nullptr;
    for (size_t i = 0; i < players.size() && i < static_cast<size_t>(kMaxPlayers); ++i) {
        // Players 0, 3 and 6 start a new row, so seven players make rows of 3, 3 and 1. Index 0
        // always makes one, which is why line is never null at the bind below.
        if (i % kPlayersPerRow == 0) {
            line = new AddFriendLine(m_pOwnerScene);
            m_pList->insertListItem(line, static_cast<int>(i / kPlayersPerRow));
        }
        line->bind(players[i]);
    }
}

bool AddFriendPanel::execute(int, void*) {
    return false;
}

bool AddFriendPanel::itemAction(Component* source, Component* item) {
    // The base class sees the tap first, and what it handles goes no further. Every path returns
    // true, also for a source that is no sprite.
    if (CommonPopPanel::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr)
        return true;
    switch (sprite->m_nType) {
    case kCloseSprite:
        if (m_pOwnerScene != nullptr)
            m_pOwnerScene->playSound(kAfpCloseSound);
        hide();
        break;
    case kSendSprite:
        if (m_pOwnerScene != nullptr)
            m_pOwnerScene->playClickSound();
        // An empty list only shows a toast; the panel closes in both cases.
        if (m_pList->getList().empty())
            Toast::show(kAfpNobody, false, kAfpToastSeconds, 0.0f);
        else
            sendRequest();
        hide();
        break;
    default:
        break;
    }
    return true;
}

void AddFriendPanel::sendRequest() {
    std::vector<std::string> uins;
    for (Component* row : m_pList->getList())
        if (auto* line = dynamic_cast<AddFriendLine*>(row))
            line->getFriendUin(uins);
    ORVL::TFriendProcRequestParamIn in;
    // The targets are keyed by uin, so a player who is listed twice is greeted once.
    for (const std::string& uin : uins)
        in.targets[uin] = true;
    CommData* data = m_pOwnerScene != nullptr ? m_pOwnerScene->m_pCommData : nullptr;
    ProtocolTransfer* queue = m_pOwnerScene != nullptr ? m_pOwnerScene->m_pProtocolTransfer : nullptr;
    // Checked before anything is dereferenced: building the request needs the protocol data, and
    // sending it needs the queue.
    if (data == nullptr || data->m_pProtocolData == nullptr || queue == nullptr) {
        appLog("AddFriendPanel: no request queue; the greeting to %zu players is not sent\n", in.targets.size());
        return;
    }
    in.uid = std::to_string(data->m_stLoginParam.uid);
    in.mode = true;
    // A failure while the request is built or queued ends here with a log line, so itemAction
    // still goes on to hide the panel.
    try {
        queue->addTask(data->m_pProtocolData->genRequestString(CMD_FRIEND_PROC_REQUEST, in), CMD_FRIEND_PROC_REQUEST,
                       true, false);
    } catch (const std::exception& e) {
        appLog("AddFriendPanel: the greeting is not sent: %s\n", e.what());
    }
}

} // namespace tessel
