/*
 * Shows a small action pop-up for one player on its owner's pop-up layer. The caller binds the
 * player first; show then builds the widgets if needed, works out whether he is a friend, stacks
 * the pop-up and places it. That friend state, kept in m_nIsFriend, drives the third button, the
 * background frame, the height of the pop-up and its touch area, so it is refreshed before the
 * position is set. Button clicks arrive in itemAction, and the reply to a friend request in
 * execute.
 */
#include "WorldChatPopPanel.h"

#include <string>

#include "CSprite.h"
#include "ChatRoomPanel.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "HotDataKeys.h"
#include "PanelLayout.h"
#include "PlainText.h"
#include "ProtocolTransfer.h"
#include "SceneBase.h"
#include "StringItem.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace worldchatpop {

const int kCentred = 1;
// The team scene's mode for a player met in the chat.
const int kViewMode = 3;
const char* const kRequestSentToast = "好友申请已经成功发送";

std::string nickOf(const ORVL::THotDataInfo& player) {
    return plainText(CommData::getHotDataValue(player, ORVL::HOT_DATA_NICK, ""));
}

} // namespace worldchatpop

// The base is told no owner: the room deletes the pop-up through its recycle list
// after its own parts are gone, so the pop-up must not reach back into it then.
WorldChatPopPanel::WorldChatPopPanel(StudioWindow* owner) : CommonPopPanel(nullptr), m_pOwner(owner) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene);
}

WorldChatPopPanel::~WorldChatPopPanel() {
    // The labels and buttons are on the recycle list; off the child list before they go.
    removeAll();
}

// Keeps a copy of the record and touches no widget: the labels and the friend state follow on the
// next show.
void WorldChatPopPanel::bindData(const ORVL::THotDataInfo& player) {
    m_stPlayer = player;
}

void WorldChatPopPanel::show(int x, int y) {
    if (m_pOwner == nullptr)
        return;
    // The widgets must exist before updateAddFriendBtn can hide or show them, and updatePosition
    // further down reads the friend state set there. The flag behind isShow is not set here;
    // setShow does that.
    loadPanelInfo();
    updateAddFriendBtn();
    // Taken off first, so that a second show while the pop-up is up moves it and does not stack it
    // twice.
    if (m_pOwner->getPopComponentsCount() > 0)
        m_pOwner->removePopComponent(this);
    m_pOwner->addPopComponent(this, true);
    // The room's own mask stays off: the pop-up is a tip over the room, not a dialog.
    m_pOwner->m_bPopMaskEnabled = false;
    m_pOwner->m_nPopMaskColor = 0xA0000000u;
    updatePosition(x, y);
}

void WorldChatPopPanel::hide() {
    // Removes the pop-up only if it is on the owner's layer, so a repeated hide does nothing.
    if (m_pOwner != nullptr && m_pOwner->getPopComponentsCount() > 0 && m_pOwner->hasPopComponent(this))
        m_pOwner->removePopComponent(this);
}

void WorldChatPopPanel::hideAndForget() {
    hide();
    setShow(false);
}

void WorldChatPopPanel::updateNickName() {
    if (m_pNickText != nullptr)
        m_pNickText->setString(worldchatpop::nickOf(m_stPlayer).c_str());
}

CSprite* WorldChatPopPanel::addButton(int base, int tag) {
    // If the project has no such object, a bare sprite stands in, so callers get a button in
    // either case.
    CSprite* button = copyProjectSprite(getProject(), kButtonObject);
    if (button == nullptr)
        button = new CSprite(nullptr);
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, base))
        button->setPosition(area->getX(), area->getY());
    // itemAction tells the buttons apart by this number alone.
    button->m_nType = tag;
    // Both flags: the sprite's own and the component's, which a child's click reads.
    button->m_bClickable = true;
    button->Component::m_bClickable = true;
    button->setFocusable(true);
    button->setActionListener(this);
    append(button);
    addToRecycleList(button);
    return button;
}

StringItem* WorldChatPopPanel::addLabel(int base, const char* text) {
    StringItem* label = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, base), text);
    label->setAlign(worldchatpop::kCentred);
    // The word lies on its button: the button takes the touch.
    label->setFocusable(false);
    append(label);
    addToRecycleList(label);
    return label;
}

void WorldChatPopPanel::loadPanelInfo() {
    // Runs before the built check: on a later show the widgets are kept and only the name changes
    // to the newly bound player's. On the first show the label is still null, and addLabel below
    // gets the name directly.
    updateNickName();
    if (m_bBuilt)
        return;
    m_bBuilt = true;
    m_pNickText = addLabel(kNickBase, worldchatpop::nickOf(m_stPlayer).c_str());
    m_pViewBtn = addButton(kViewBase, kViewTag);
    m_pChatBtn = addButton(kChatBase, kChatTag);
    m_pAddFriendBtn = addButton(kAddFriendBase, kAddFriendTag);
    addLabel(kViewTextBase, "查看");
    addLabel(kChatTextBase, "私聊");
    m_pAddFriendText = addLabel(kAddFriendTextBase, "加好友");
}

void WorldChatPopPanel::updateAddFriendBtn() {
    // Kept as 0 or 1 because the number also serves as the background's frame index.
    m_nIsFriend = isMyFriend() ? 1 : 0;
    const bool offer = m_nIsFriend == 0;
    for (Component* part : {static_cast<Component*>(m_pAddFriendBtn), static_cast<Component*>(m_pAddFriendText)}) {
        if (part != nullptr) {
            part->setVisible(offer);
            part->setFocusable(offer && part == m_pAddFriendBtn);
        }
    }
    if (auto* background = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kBackgroundSprite))) {
        background->m_bPressEffect = false;
        background->SetSubIndex(m_nIsFriend);
        // A picture only: its number is the view button's tag, so a tap between
        // the buttons would otherwise open the player's team.
        background->setFocusable(false);
    }
}

void WorldChatPopPanel::updatePosition(int x, int y) {
    // The pop-up is centred on the touch in height. With a height of 200 and a touch at y = 300,
    // another player's goes to 300 - 100 = 200 and a friend's to 300 + 25 - 100 = 225.
    if (m_nIsFriend == 1)
        setPosition(x, y + kFriendDrop - getHeight() / 2);
    else if (m_nIsFriend == 0)
        setPosition(x, y - getHeight() / 2);
}

bool WorldChatPopPanel::isMyFriend() const {
    CommData* data = panelCommData();
    if (data == nullptr)
        return false;
    for (const ORVL::THotDataInfo& info : data->m_vFriends)
        if (info.uid == m_stPlayer.uid)
            return true;
    return false;
}

bool WorldChatPopPanel::isTouch(int x, int y) {
    // The column ends at the last button on show: the chat button for a friend, whose add button
    // is hidden, and the add button otherwise. Left edge and width come from the view button.
    // Before the first show the buttons are null and no point counts as inside.
    CSprite* lowest = m_nIsFriend == 1 ? m_pChatBtn : m_pAddFriendBtn;
    if (m_pViewBtn == nullptr || lowest == nullptr)
        return false;
    const int left = getX() + m_pViewBtn->getX();
    const int top = getY() + m_pViewBtn->getY();
    const int bottom = getY() + lowest->getY() + lowest->getHeight();
    return left < x && x < left + m_pViewBtn->getWidth() && top < y && y < bottom;
}

void WorldChatPopPanel::handle(float dt) {
    CommonPopPanel::handle(dt);
}

bool WorldChatPopPanel::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr)
        return false;
    switch (sprite->m_nType) {
    case kAddFriendTag:
        if (CommData* data = panelCommData()) {
            data->sendProcFriendRequest(m_stPlayer.uid, true, true);
            // Remembers that this pop-up asked, so that execute can tell its own reply from that
            // of a request made elsewhere.
            m_bRequestSent = true;
        }
        hideAndForget();
        break;
    case kChatTag:
        // The pop-up leaves the room's layer before the room changes tab; m_stPlayer is a member,
        // so the record is still there for the call.
        hideAndForget();
        if (auto* room = dynamic_cast<ChatRoomPanel*>(m_pOwner))
            room->turnPrivateChatTab(m_stPlayer);
        break;
    case kViewTag:
        find();
        hideAndForget();
        break;
    default:
        break;
    }
    return true;
}

void WorldChatPopPanel::find() {
    CommData* data = panelCommData();
    if (data == nullptr)
        return;
    std::string uin = m_stPlayer.uid;
    // The uin and the record are stored before the branch, so both the request and the direct
    // entry start with them in CommData.
    data->m_sViewedUin = uin;
    data->saveHotData(m_stPlayer);
    if (data->isNeedRefreshTeamInfo(uin))
        data->requestSingleFriendInfo(uin);
    else
        data->enterFriendPetScene(uin, worldchatpop::kViewMode);
}

bool WorldChatPopPanel::execute(int event, void* payload) {
    if (CommonPopPanel::execute(event, payload))
        return true;
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    // Only a net reply is read as a TTransNotify, so the event is checked before this cast.
    const auto* notify = static_cast<const TTransNotify*>(payload);
    // Clearing the flag gives one toast for one request: a further successful reply finds it false
    // and stays silent.
    if (notify->cmd == CMD_FRIEND_PROC_REQUEST && notify->code == 0 && m_bRequestSent) {
        m_bRequestSent = false;
        Toast::show(worldchatpop::kRequestSentToast, false, 2.0f, 0.0f);
    }
    return true;
}

} // namespace tessel
