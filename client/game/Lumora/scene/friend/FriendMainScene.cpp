/*
 * Shows the friend list and its badges, drawn from the shared CommData model. When the screen
 * appears, showNotify asks for messages and calls refreshInfo, which either requests a stale list
 * or rebuilds the cards at once. Replies come in through execute and replyAction, and a successful
 * one, unless it is for a team, leads back to refreshInfo. A tap on a card goes through itemAction
 * to cardAction, which stores the friend in m_stSelFriend; a removal is sent only when the
 * dialog's answer reaches execute, which reads that member.
 */
#include "FriendMainScene.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "CSprite.h"
#include "CommData.h"
#include "CommRefresh.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "FriendItem.h"
#include "FriendScenes.h"
#include "HotDataKeys.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "PlainText.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "ScrollList.h"
#include "StringItem.h"
#include "Toast.h"

namespace tessel {

namespace {
// The count text is this much wider than its area, for "n/limit".
const int kFriendMainCountWiden = 30;
const uint32_t kFriendMainMsgCountColour = 0xFFFFED9Bu;
const int kFriendMainMsgCountFont = 18;
// The privilege type of the friend limit.
const int32_t kFriendMainLimitPrivilege = 14;
// The box of the new friend messages.
const int kFriendMainNewMsgBox = 3;
} // namespace

FriendMainScene::FriendMainScene(CProject* project) : SceneBase(project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pFriendList = new ScrollList();
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kListBase))
        m_pFriendList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pFriendList);
    addToRecycleList(m_pFriendList);
    buildLabels();
    buildMessageBadge();
    setHasRollMsgBar(true, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);
    m_nBackMode = BACK_MODE_PREVIOUS;
}

FriendMainScene::~FriendMainScene() {
    clearList();
}

void FriendMainScene::buildLabels() {
    StringItem* title = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kTitleBase), "好友");
    title->setFocusable(false);
    append(title);
    addToRecycleList(title);

    m_pCountText = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kCountBase), "");
    m_pCountText->setSize(m_pCountText->getWidth() + kFriendMainCountWiden, m_pCountText->getHeight());
    m_pCountText->setFocusable(false);
    append(m_pCountText);
    addToRecycleList(m_pCountText);

    if (CSprite* hidden = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kHiddenTag))) {
        hidden->setFocusable(false);
        hidden->setVisible(false);
    }

    m_pNewReqCountText = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kNewReqCountBase), "");
    m_pNewReqCountText->setAlign(1);
    m_pNewReqCountText->setFocusable(false);
    append(m_pNewReqCountText);
    addToRecycleList(m_pNewReqCountText);
}

void FriendMainScene::buildMessageBadge() {
    m_pMsgIcon = copyProjectSprite(getProject(), kMsgIconObject);
    if (m_pMsgIcon != nullptr) {
        m_pMsgIcon->setPosition(kMsgIconX, kMsgIconY);
        m_pMsgIcon->setFocusable(false);
        append(m_pMsgIcon);
        addToRecycleList(m_pMsgIcon);
    }
    // Only the size comes from the layout's request count area; the position is fixed by
    // constants. Without that area the text gets a zero size.
    CABase* area = panelLayoutBase(*this, kStudioScene, 0, kNewReqCountBase);
    m_pMsgCountText = new StringItem(false);
    m_pMsgCountText->setFrontColor(kFriendMainMsgCountColour);
    m_pMsgCountText->setFontHeight(kFriendMainMsgCountFont);
    m_pMsgCountText->setAlign(1);
    m_pMsgCountText->initBound(kMsgCountX, kMsgCountY, area != nullptr ? area->getWidth() : 0,
                               area != nullptr ? area->getHeight() : 0);
    m_pMsgCountText->setFocusable(false);
    append(m_pMsgCountText);
    addToRecycleList(m_pMsgCountText);
}

void FriendMainScene::handle(float dt) {
    SceneBase::handle(dt);
}

void FriendMainScene::hideNotify() {
    SceneBase::hideNotify();
}

// Null parameters are replaced by a set that names SCENE_HOME as the return scene, so the base
// class always gets a valid pointer. The random and requests screens open this one with null.
void FriendMainScene::showMap(const TScenePara* para) {
    if (para != nullptr) {
        SceneBase::showMap(para);
        return;
    }
    TScenePara home;
    home.returnScene = SCENE_HOME;
    SceneBase::showMap(&home);
}

void FriendMainScene::showNotify() {
    SceneBase::showNotify();
    m_pCommData->requestPersonalMsg(0, 70, false, false);
    refreshInfo();
}

// A stale list is only requested here: the old cards and count stay until the CMD_FRIEND_GET_LIST
// reply calls this method again. The badges are updated on both paths because they don't depend on
// the friend list.
void FriendMainScene::refreshInfo() {
    CommData& data = *m_pCommData;
    if (checkNeedRefresh(data, REFRESH_FRIENDS, 0)) {
        data.requestFriendList(true);
    } else {
        int32_t needLevel = 0;
        int32_t limit = 0;
        std::string msg;
        // The call also fills needLevel and msg, but only limit is used. With 12 friends and a
        // limit of 50 the text reads "12/50".
        data.checkVipPrivilege(kFriendMainLimitPrivilege, needLevel, msg, limit);
        m_pCountText->setString(
            (std::to_string(static_cast<int64_t>(data.m_vFriends.size())) + "/" + std::to_string(limit)).c_str());
        buildList();
    }
    refreshBadges();
}

void FriendMainScene::refreshBadges() {
    CommData& data = *m_pCommData;
    const int32_t requests = data.getNewFriendCnt();
    if (CSprite* badge = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kNewReqBadgeTag)))
        badge->setVisible(requests >= 1);
    m_pNewReqCountText->setString(std::to_string(requests).c_str());
    m_pNewReqCountText->setVisible(requests >= 1);

    const size_t messages = data.m_vMsgRecordsByKind[kFriendMainNewMsgBox].size();
    if (m_pMsgIcon != nullptr)
        m_pMsgIcon->setVisible(messages != 0);
    m_pMsgCountText->setVisible(messages != 0);
    if (messages != 0)
        m_pMsgCountText->setString(std::to_string(messages).c_str());
}

void FriendMainScene::clearList() {
    if (m_pFriendList == nullptr)
        return;
    deleteAllListItem(*m_pFriendList);
}

// Rebuilds every card from the model but keeps the player's scroll position. Each card holds its
// index in m_vFriends as int value 0, which cardAction uses to find the friend again, so cards and
// model must keep the same order.
void FriendMainScene::buildList() {
    // Read before the cards go, so the position can be restored whatever the teardown does to the
    // viewport.
    const int offset = m_pFriendList->m_nViewPortX;
    clearList();
    int64_t total = 0;
    const std::vector<ORVL::THotDataInfo>& friends = m_pCommData->m_vFriends;
    for (size_t i = 0; i < friends.size(); ++i) {
        auto* card = new FriendItem(getProject(), FriendItem::kModeFriendList);
        card->setData(friends[i]);
        card->setIntValue(0, static_cast<int>(i));
        card->setActionListener(this);
        m_pFriendList->insertListItem(card, static_cast<int>(i));
        total += card->getWidth();
    }
    // The furthest offset that still fills the list. Five cards of 200 in a list 600 wide give
    // 1000 - 600 = 400, so an old offset of 500 becomes 400; with two cards the difference is -200
    // and the offset becomes 0.
    const int64_t largest = std::max<int64_t>(0, total - m_pFriendList->getWidth());
    m_pFriendList->setViewPortX(static_cast<int>(std::min<int64_t>(offset, largest)));
}

void FriendMainScene::askRemoval() {
    // The last remaining friend can't be removed: with one friend, or none, only the toast is
    // shown.
    if (m_pCommData->m_vFriends.size() < 2) {
        Toast::show("少侠，江湖危机四伏，不要孤行！", false, 2.0f, 0.0f);
        return;
    }
    playClickSound();
    const std::string text =
        "确定将" + plainText(CommData::getHotDataValue(m_stSelFriend, ORVL::HOT_DATA_NICK, "-")) + "移出好友队列吗？";
    showOkCancelDialog(text.c_str(), kDlgDelFriend, kDlgDelFriendCancel);
}

bool FriendMainScene::cardAction(CSprite* sprite, FriendItem* card) {
    // Copied rather than pointed at, since the removal dialog is answered later and the card may
    // have been rebuilt by then.
    m_stSelFriend = card->m_stHotData;
    switch (sprite->m_nType) {
    // The friend list's card hides its beauties button: its "点击查看" leads there.
    case FriendItem::kBeautiesTag:
    case FriendItem::kViewTag: {
        const int index = card->getIntValue(0);
        std::vector<ORVL::THotDataInfo>& friends = m_pCommData->m_vFriends;
        // The model may have shrunk since the card was built, so the index is checked; an outdated
        // one is ignored and the click still counts as taken.
        if (index < 0 || static_cast<size_t>(index) >= friends.size())
            return true;
        TScenePara para;
        para.arg = 1;
        // Points into the model's vector, not the card, so it is valid only until m_vFriends is
        // changed.
        para.extra = &friends[static_cast<size_t>(index)];
        SceneManager::getInstance()->showScene(SCENE_FRIEND_BEAUTY, &para, false);
        return true;
    }
    case FriendItem::kRemoveTag:
        askRemoval();
        return true;
    case FriendItem::kTeamTag:
        showFriendTeam(*m_pCommData, m_stSelFriend.uid, kTeamViewMode);
        return true;
    default:
        return true;
    }
}

bool FriendMainScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr)
        return false;
    if (auto* card = dynamic_cast<FriendItem*>(item))
        return cardAction(sprite, card);
    if (item != this)
        return false;
    switch (sprite->m_nType) {
    case kBackTag:
        defaultBackAction();
        return true;
    case kRandomTag: {
        // The random screen reads arg as "fetch on show" and arg2 as "forget the last search".
        TScenePara para;
        para.arg = 1;
        para.arg2 = 1;
        SceneManager::getInstance()->showScene(SCENE_FRIEND_RANDOM, &para, true);
        return true;
    }
    case kRequestsTag:
        SceneManager::getInstance()->showScene(SCENE_FRIEND_REQUESTER, nullptr, true);
        return true;
    case kMessagesTag:
        SceneManager::getInstance()->showScene(SCENE_FRIEND_MSG, nullptr, true);
        return true;
    default:
        return false;
    }
}

// Commands outside the first switch are taken without effect, even when they failed; the error
// dialog is for the four listed ones.
bool FriendMainScene::replyAction(int cmd, int code) {
    switch (cmd) {
    case CMD_FRIEND_GET_LIST:
    case CMD_FRIEND_PROC_REQUEST:
    case CMD_QUERY_ALL_INFO_TEAM:
    case CMD_READ_MSG:
        break;
    default:
        return true;
    }
    if (code != 0) {
        showErrorDialog(code);
        return true;
    }
    // Second half of showFriendTeam: the team had to be fetched first, and the model's
    // m_sViewedUin names the player to open.
    if (cmd == CMD_QUERY_ALL_INFO_TEAM)
        m_pCommData->enterFriendPetScene(m_pCommData->m_sViewedUin, kTeamViewMode);
    else
        refreshInfo();
    return true;
}

bool FriendMainScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    if (payload == nullptr)
        return false;
    if (event == EVENT_DIALOG_BUTTON) {
        // The cancel button, like any other dialog value, is taken without a request.
        if (static_cast<TDialogNotify*>(payload)->value == kDlgDelFriend)
            m_pCommData->sendProcFriendRequest(m_stSelFriend.uid, false, false);
        return true;
    }
    if (event != EVENT_NET_REPLY)
        return false;
    const TTransNotify& notify = *static_cast<TTransNotify*>(payload);
    // A failed transfer is reported by the request queue itself.
    if (notify.cmd == CMD_TRANSFER_FAILED)
        return false;
    return replyAction(notify.cmd, notify.code);
}

} // namespace tessel
