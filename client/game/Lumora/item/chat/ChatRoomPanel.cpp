/*
 * Runs the chat window with its world, system, league and private tabs. The open tab, m_nChatType,
 * decides which list is visible, what the send button does and which timer really asks the server.
 * Requests go out through the scene's queue, replies come back to execute(), and the open tab's
 * list is rebuilt from CommData as ChatMsgItem lines. touchEventUp() records the last touch, which
 * later click handling reads. The lists must exist before the tab sprites are updated, and the
 * timers must stop before the panel goes.
 */
#include "ChatRoomPanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "CAction.h"
#include "CABase.h"
#include "CCActions.h"
#include "CSprite.h"
#include "ChatMsgItem.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "HotDataKeys.h"
#include "LeagueMsg.h"
#include "List.h"
#include "ListTeardown.h"
#include "ORVLDef.h"
#include "PanelLayout.h"
#include "PlainText.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "RollText.h"
#include "SceneBase.h"
#include "SceneRequest.h"
#include "SelectPrivateChatFriendPanel.h"
#include "SocialMsg.h"
#include "StringItem.h"
#include "Toast.h"
#include "WorldChatPopPanel.h"
#include "app_os.h"

namespace tessel {

namespace ChatRoomPanelFile {

const float kOpenSeconds = 0.3f;
const float kLogicPollSeconds = 5.0f;
const float kWorldPollSeconds = 10.0f;
const float kPrivatePollSeconds = 10.0f;
const int kFieldFontSize = 18;
const int kFieldMaxLength = 30;
const uint32_t kFieldColour = 0xFFFFFF;
const uint32_t kPlaceholderColour = 0x888787;
const uint32_t kBroadcastColour = 0xFFFF0000;
const uint32_t kPopMaskColour = 0xA0000000u;
const int kPartnerFontHeight = 16;
const int kRecentFontHeight = 20;
const int kSystemTextsAsked = 100;
const char* const kPlaceholder = "                    30字以内";
const char* const kNoName = "无名大侠";

// Leaves the component where it is when either pointer is null, as a missing button copy or layout
// element may be.
void placeAt(Component* c, CABase* area) {
    if (c != nullptr && area != nullptr)
        c->setPosition(area->getX(), area->getY());
}

// Gives a list in each case; with no layout element it only lacks bounds. The list joins the
// recycle list, but the lines put in it later do not, so the clear methods have to delete them.
List* listOn(ChatRoomPanel& panel, int base) {
    auto* list = new List();
    if (CABase* area = panelLayoutBase(panel, ChatRoomPanel::kStudioScene, 0, base))
        list->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    panel.append(list);
    panel.addToRecycleList(list);
    return list;
}

CSprite* sceneSprite(ChatRoomPanel& panel, int type) {
    return dynamic_cast<CSprite*>(panelSceneSprite(panel, ChatRoomPanel::kStudioScene, type));
}

// The view offset that shows a list's last line: content height - view height, or 0.
int bottomOffset(List* list) {
    // Content 500 high in a view 320 high gives 180. Shorter content would give a negative number,
    // hence the 0.
    const int end = list->m_nContentHeight - list->getHeight();
    return end > 0 ? end : 0;
}

} // namespace ChatRoomPanelFile

using namespace ChatRoomPanelFile;

ChatRoomPanel::ChatRoomPanel(CProject* project, SceneBase* host) : CommonPopPanel(host), m_pScene(host) {
    setProject(project);
    loadMapScene(kStudioScene, true);

    buildInput();

    m_pWorldList = listOn(*this, kWorldListBase);
    // These three take the same rectangle; updateChatTypeSprite() shows at most one of them.
    m_pSysList = listOn(*this, kTabListBase);
    m_pLeagueList = listOn(*this, kTabListBase);
    m_pPrivateList = listOn(*this, kTabListBase);

    buildBroadcast();
    // Uses the four lists without a null test, so it cannot move above the lines that create them.
    updateChatTypeSprite();

    buildPrivateControls(project);

    for (int tab : {kWorldTabTag, kPrivateTabTag, kLeagueTabTag, kSystemTabTag})
        if (CSprite* button = sceneSprite(*this, tab))
            button->m_bPressEffect = false;

    // The partner lives only in the panel: each new panel starts from the recent partners.
    CommData* data = commData();
    if (data != nullptr && !data->m_vPrivateChatPartners.empty()) {
        // Entry 0 is taken. Of the partner only the id is filled in here, and the name goes to the
        // label; doPrivateChat() needs no more than these two.
        m_pPartnerName->setString(plainText(data->m_vPrivateChatPartners[0].m_sNickname).c_str());
        m_stPartner.uid = data->m_vPrivateChatPartners[0].m_sUin;
    }
}

void ChatRoomPanel::buildInput() {
    CABase* field = panelLayoutBase(*this, kStudioScene, 0, kEditBoxBase);
    // A missing layout element gives a box of size 0 at the origin rather than a null access.
    const int w = field != nullptr ? field->getWidth() : 0;
    const int h = field != nullptr ? field->getHeight() : 0;
    m_pEditBox = CCEditBox::create(osize(w, h), 0);
    m_pEditBox->setActionListener(this); // before the position, which the box offsets by its listener's
    m_pEditBox->setPosition(field != nullptr ? field->getX() : 0, field != nullptr ? field->getY() : 0);
    m_pEditBox->setSize(osize(w, h));
    m_pEditBox->setFontSize(kFieldFontSize);
    m_pEditBox->setFontColor(kFieldColour);
    m_pEditBox->setPlaceHolder(kPlaceholder);
    m_pEditBox->setPlaceholderFontColor(kPlaceholderColour);
    // Has to agree with the limit of 30 that the placeholder text names.
    m_pEditBox->setMaxLength(kFieldMaxLength);
    m_pEditBox->setReturnType(KEYBOARD_RETURN_DONE);
    m_pEditBox->setDelegate(this);
    append(m_pEditBox);
    addToRecycleList(m_pEditBox);

    // Shown outside the private tab; showPrivateChatComponent() swaps it with the partner's name.
    m_pInputTip = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kInputTipBase), "请输入");
    m_pInputTip->setMultiLine(false);
    append(m_pInputTip);
    addToRecycleList(m_pInputTip);
}

void ChatRoomPanel::buildBroadcast() {
    if (CABase* hidden = panelSceneSprite(*this, kStudioScene, kHiddenSprite))
        hidden->setVisible(false);
    StringItem* empty = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kHiddenValueBase), "");
    empty->setMultiLine(false);
    empty->setVisible(false);
    append(empty);
    addToRecycleList(empty);

    // Title and bar belong to the world tab, and updateChatTypeSprite() hides them on the others.
    m_pBroadcastTitle =
        newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kBroadcastTitleBase), "【系统广播】");
    m_pBroadcastTitle->setFrontColor(kBroadcastColour);
    m_pBroadcastTitle->setMultiLine(false);
    append(m_pBroadcastTitle);
    addToRecycleList(m_pBroadcastTitle);

    m_pBroadcastBar = new RollText(ROLL_VERTICAL);
    if (CABase* bar = panelLayoutBase(*this, kStudioScene, 0, kBroadcastBarBase))
        m_pBroadcastBar->initBound(bar->getX(), bar->getY(), bar->getWidth(), bar->getHeight());
    m_pBroadcastBar->setFocusable(false);
    m_pBroadcastBar->setJustSysMessage(true);
    append(m_pBroadcastBar);
    addToRecycleList(m_pBroadcastBar);
}

void ChatRoomPanel::buildPrivateControls(CProject* project) {
    // The copy can be null, so the later users of this button test it as well.
    m_pRecentBtn = copyProjectSprite(project, kRecentBtnObject);
    if (m_pRecentBtn != nullptr) {
        placeAt(m_pRecentBtn, panelLayoutBase(*this, kStudioScene, 0, kRecentBtnBase));
        m_pRecentBtn->m_bPressEffect = false;
        m_pRecentBtn->Component::m_bClickable = true;
        // itemAction() switches on this number, so the copy needs the tag as its type.
        m_pRecentBtn->m_nType = kRecentTag;
        m_pRecentBtn->setActionListener(this);
        append(m_pRecentBtn);
        addToRecycleList(m_pRecentBtn);
    }

    m_pPartnerName = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kPartnerNameBase), "");
    m_pPartnerName->setAlign(1);
    m_pPartnerName->setFontHeight(kPartnerFontHeight);
    append(m_pPartnerName);
    addToRecycleList(m_pPartnerName);
    // The two places the input field moves between, kept for showPrivateChatComponent(); either
    // may be null.
    m_pInputPosNormal = panelLayoutBase(*this, kStudioScene, 0, kInputPosNormalBase);
    m_pInputPosPrivate = panelLayoutBase(*this, kStudioScene, 0, kInputPosPrivateBase);

    m_pPickFriendBtn = copyProjectSprite(project, kPickFriendBtnObject);
    if (m_pPickFriendBtn != nullptr) {
        placeAt(m_pPickFriendBtn, panelLayoutBase(*this, kStudioScene, 0, kPickFriendBtnBase));
        m_pPickFriendBtn->Component::m_bClickable = true;
        m_pPickFriendBtn->m_nType = kPickFriendTag;
        m_pPickFriendBtn->setActionListener(this);
        append(m_pPickFriendBtn);
        addToRecycleList(m_pPickFriendBtn);
    }
}

ChatRoomPanel::~ChatRoomPanel() {
    // The timers go first, so that none calls into a panel being taken down. The partner rows and
    // the list lines are deleted here while the lists still exist; the lists themselves are left
    // to the recycle list.
    cancelChatPolls();
    deleteNearPrivateChatFriends();
    clearWorldChatList();
    clearSysChatList();
    clearLeagueChatList();
    clearPrivateChatList();
}

CommData* ChatRoomPanel::commData() const {
    // The host scene's data is preferred and panelCommData() is the fallback. The result can still
    // be null.
    return m_pScene != nullptr && m_pScene->m_pCommData != nullptr ? m_pScene->m_pCommData : panelCommData();
}

int64_t ChatRoomPanel::serverNow() const {
    CommData* data = commData();
    const int64_t offset = data != nullptr ? data->m_llServerTimeOffset : 0;
    // The clock is divided before the offset is added: a reading of 12900 with an offset of 5
    // gives 17. The send pauses are measured in this unit.
    return offset + static_cast<int64_t>(appGetCurTime() / 1000);
}

// ---- Opening and closing.

void ChatRoomPanel::show(ChatType type) {
    m_bOpen = true;
    if (m_pScene == nullptr)
        return;
    // Taking the panel off first keeps it from being on the stack twice when show() is called
    // while it is up.
    if (m_pScene->getPopComponentsCount() > 0)
        m_pScene->removePopComponent(this);
    m_nChatType = type;
    updateChatTypeSprite();
    m_pScene->addPopComponent(this, true);
    m_pScene->m_bPopMaskEnabled = true;
    m_pScene->m_nPopMaskColor = kPopMaskColour;
    // The type is already set here, so this fills the list of the requested tab and scrolls it to
    // the end.
    update(true);
    setPosition((m_pScene->getWidth() - getWidth()) / 2, (m_pScene->getHeight() - getHeight()) / 2);
    // The box places its native field by its listener, the panel, which has moved.
    m_pEditBox->setPosition(m_pEditBox->getX(), m_pEditBox->getY());
    // The panel starts at scale 0 and grows about the point (0, height), while the fade runs for
    // the same 0.3 seconds.
    setScaleX(0.0f);
    setScaleY(0.0f);
    setScaleCenter(0, getHeight());
    runAction(CCSpawn::create(CCFadeIn::create(kOpenSeconds), CCScaleTo::create(kOpenSeconds, 1.0f, 1.0f), nullptr));
    scheduleChatPolls();
}

void ChatRoomPanel::hide() {
    m_bOpen = false;
    // Comes before the scene test, so the timers stop even with no host.
    cancelChatPolls();
    if (m_pScene != nullptr && m_pScene->getPopComponentsCount() > 0)
        m_pScene->removePopComponent(this);
}

void ChatRoomPanel::showNotify() {
    CommonPopPanel::showNotify();
    scheduleChatPolls();
    // Places the input field and the partner controls for the open tab, which show() does not do
    // itself.
    showPrivateChatComponent(false);
}

void ChatRoomPanel::hideNotify() {
    CommonPopPanel::hideNotify();
    // Pairs with showNotify(), which starts the timers again.
    cancelChatPolls();
}

void ChatRoomPanel::scheduleChatPolls() {
    // Scheduling again only sets the interval: one timer per poll.
    m_pScheduler->scheduleSelector(schedule_selector(ChatRoomPanel::msgGetLogicExecute), this, kLogicPollSeconds,
                                   false);
    m_pScheduler->scheduleSelector(schedule_selector(ChatRoomPanel::msgGetWorldExecute), this, kWorldPollSeconds,
                                   false);
    m_pScheduler->scheduleSelector(schedule_selector(ChatRoomPanel::msgGetPrivateExecute), this, kPrivatePollSeconds,
                                   false);
}

void ChatRoomPanel::cancelChatPolls() {
    // Names the same selectors as scheduleChatPolls(); a poll added there needs its line here, or
    // it would go on after hide().
    m_pScheduler->unscheduleSelector(schedule_selector(ChatRoomPanel::msgGetLogicExecute), this);
    m_pScheduler->unscheduleSelector(schedule_selector(ChatRoomPanel::msgGetWorldExecute), this);
    m_pScheduler->unscheduleSelector(schedule_selector(ChatRoomPanel::msgGetPrivateExecute), this);
}

void ChatRoomPanel::trunToPrivateChat() {
    selectTab(CHAT_TYPE_PRIVATE);
}

void ChatRoomPanel::turnPrivateChatTab(const ORVL::THotDataInfo& player) {
    // The partner is stored before the switch. With the private tab already open its list is not
    // rebuilt and only the name changes.
    m_stPartner = player;
    m_pPartnerName->setString(plainText(CommData::getHotDataValue(player, ORVL::HOT_DATA_NICK, kNoName)).c_str());
    if (m_nChatType != CHAT_TYPE_PRIVATE)
        selectTab(CHAT_TYPE_PRIVATE);
}

// ---- Tabs.

void ChatRoomPanel::updateChatTypeSprite() {
    struct TabLook {
        ChatType type;
        int button;
    };
    // A type outside this table changes nothing, because the search below finds no match and the
    // method returns.
    const TabLook looks[] = {{CHAT_TYPE_WORLD, kWorldTabTag},
                             {CHAT_TYPE_SYSTEM, kSystemTabTag},
                             {CHAT_TYPE_LEAGUE, kLeagueTabTag},
                             {CHAT_TYPE_PRIVATE, kPrivateTabTag}};
    bool known = false;
    for (const TabLook& look : looks)
        known = known || look.type == m_nChatType;
    if (!known)
        return;
    for (const TabLook& look : looks) {
        const bool selected = look.type == m_nChatType;
        if (CSprite* button = sceneSprite(*this, look.button)) {
            // The selected tab shows sub-image 1 and gives up focus; the other three show 0 and
            // can take it.
            button->SetSubIndex(selected ? 1 : 0);
            button->setFocusable(!selected);
        }
    }
    const bool world = m_nChatType == CHAT_TYPE_WORLD;
    m_pWorldList->setVisible(world);
    if (m_pBroadcastTitle != nullptr)
        m_pBroadcastTitle->setVisible(world);
    if (m_pBroadcastBar != nullptr)
        m_pBroadcastBar->setVisible(world);
    m_pSysList->setVisible(m_nChatType == CHAT_TYPE_SYSTEM);
    m_pLeagueList->setVisible(m_nChatType == CHAT_TYPE_LEAGUE);
    m_pPrivateList->setVisible(m_nChatType == CHAT_TYPE_PRIVATE);
    if (CABase* hidden = panelSceneSprite(*this, kStudioScene, kTabHiddenSprite))
        hidden->setVisible(false);
    // ChatMsgItem looks up league titles in the member list this asks for. While that list is
    // empty, each sender gets the ordinary member's title.
    if (m_nChatType == CHAT_TYPE_LEAGUE)
        onRequestQureyMyLeague();
}

void ChatRoomPanel::onRequestQureyMyLeague() {
    CommData* data = commData();
    // Nothing is asked without a league, nor once members are loaded, so changing tabs back and
    // forth does not repeat the request.
    if (data == nullptr || data->m_stProfile.leagueSelf.leagueId == 0 || !data->m_stLeagueData.players.empty())
        return;
    ORVL::TLeagueMineParamIn in;
    queueRequestOn(data, m_pScene != nullptr ? m_pScene->m_pProtocolTransfer : nullptr, nullptr, CMD_QUERY_MY_LEAGUE,
                   in, false);
}

void ChatRoomPanel::selectTab(ChatType type) {
    switch (type) {
    case CHAT_TYPE_WORLD:
        // The type is set first in each case, since the two calls after it read m_nChatType.
        m_nChatType = CHAT_TYPE_WORLD;
        showPrivateChatComponent(false);
        updateChatTypeSprite();
        loadWorldList(false);
        break;
    case CHAT_TYPE_SYSTEM:
        m_nChatType = CHAT_TYPE_SYSTEM;
        showPrivateChatComponent(false);
        updateChatTypeSprite();
        loadSysList();
        break;
    case CHAT_TYPE_PRIVATE:
        m_nChatType = CHAT_TYPE_PRIVATE;
        showPrivateChatComponent(true);
        updateChatTypeSprite();
        // m_bFirstShow decides the scroll and is cleared right after, so a later visit to the tab
        // does not jump to the end.
        loadPrivateChatList(m_bFirstShow);
        m_bFirstShow = false;
        break;
    case CHAT_TYPE_LEAGUE: {
        CommData* data = commData();
        // Refused before anything changes, so the former tab stays selected and visible.
        if (data == nullptr || data->m_stProfile.leagueSelf.leagueId == 0) {
            Toast::showText("加入帮派后方可聊天");
            return;
        }
        m_nChatType = CHAT_TYPE_LEAGUE;
        showPrivateChatComponent(false);
        updateChatTypeSprite();
        loadLeagueChatList(false);
        break;
    }
    }
}

void ChatRoomPanel::showPrivateChatComponent(bool forPrivate) {
    // The open tab alone is enough, so passing false cannot hide the partner controls while the
    // private tab is up.
    const bool priv = forPrivate || m_nChatType == CHAT_TYPE_PRIVATE;
    if (m_pRecentBtn != nullptr)
        m_pRecentBtn->setVisible(priv);
    if (m_pPickFriendBtn != nullptr)
        m_pPickFriendBtn->setVisible(priv);
    m_pPartnerName->setVisible(priv);
    m_pInputTip->setVisible(!priv);
    // The frame and the edit box move to the same place. Without that layout element both stay
    // where they are.
    CABase* place = priv ? m_pInputPosPrivate : m_pInputPosNormal;
    if (place == nullptr)
        return;
    if (CABase* frame = panelSceneSprite(*this, kStudioScene, kFieldSprite))
        frame->setPosition(place->getX(), place->getY());
    m_pEditBox->setPosition(place->getX(), place->getY());
}

// ---- Lists.

void ChatRoomPanel::clearList(List* list) {
    deleteAllListItem(*list);
}

void ChatRoomPanel::scrollToBottom(List* list, bool scroll) {
    // The view is updated before bottomOffset() reads the content height, since the lines have
    // just been replaced.
    list->updateView();
    if (scroll)
        list->setViewPortY(bottomOffset(list));
}

// A poll's rebuild keeps what the player reads: the newest lines when the view was
// at the bottom, else the same offset within the new content.
void ChatRoomPanel::reloadKeepingView(List* list, void (ChatRoomPanel::*load)(bool)) {
    // Both values are taken before the load, because the load empties the list they describe.
    const int offset = list->m_nViewPortY;
    const bool atBottom = offset >= bottomOffset(list);
    (this->*load)(atBottom);
    // In a view of 320, content of 500 has its bottom at 180. A reader at 100 stays at 100 if the
    // content grows to 560, and lands on 60 if it shrinks to 380.
    if (!atBottom)
        list->setViewPortY(std::clamp(offset, 0, bottomOffset(list)));
}

void ChatRoomPanel::clearWorldChatList() {
    clearList(m_pWorldList);
}
void ChatRoomPanel::clearSysChatList() {
    clearList(m_pSysList);
}
void ChatRoomPanel::clearLeagueChatList() {
    clearList(m_pLeagueList);
}
void ChatRoomPanel::clearPrivateChatList() {
    clearList(m_pPrivateList);
}

void ChatRoomPanel::update(bool scroll) {
    switch (m_nChatType) {
    case CHAT_TYPE_WORLD:
        loadWorldList(scroll);
        break;
    case CHAT_TYPE_SYSTEM:
        // Takes no scroll argument, because that list goes to its last line on each load.
        loadSysList();
        break;
    case CHAT_TYPE_PRIVATE:
        loadPrivateChatList(scroll);
        break;
    default:
        // Covers the league tab and any type without a case above.
        loadLeagueChatList(scroll);
        break;
    }
}

void ChatRoomPanel::loadWorldList(bool scroll) {
    // Cleared before the data test, so without data the list is empty rather than out of date.
    clearWorldChatList();
    CommData* data = commData();
    if (data == nullptr)
        return;
    // Stored newest first: the oldest goes on top.
    int index = 0;
    // Messages stored as c, b, a are inserted as a, b, c at index 0, 1 and 2.
    for (auto it = data->m_vWorldChat.rbegin(); it != data->m_vWorldChat.rend(); ++it) {
        auto* line = new ChatMsgItem(getProject(), *it, CHAT_TYPE_WORLD);
        // Lets gotoFriendItemAction() open the sender pop-up when the release hit the name.
        line->registerItemActionCallback(this, itemaction_selector(ChatRoomPanel::gotoFriendItemAction));
        m_pWorldList->insertListItem(line, index++);
    }
    scrollToBottom(m_pWorldList, scroll);
    // The rebuilt list now holds the new messages, so the arrival mark is dropped.
    data->m_bNewChatArrived = false;
}

void ChatRoomPanel::loadLeagueChatList(bool scroll) {
    clearLeagueChatList();
    CommData* data = commData();
    if (data == nullptr)
        return;
    int index = 0;
    // Walked backwards like the world messages, so the last stored entry goes on top.
    for (auto it = data->m_vLeagueChat.rbegin(); it != data->m_vLeagueChat.rend(); ++it) {
        auto* line = new ChatMsgItem(getProject(), *it, CHAT_TYPE_LEAGUE);
        line->registerItemActionCallback(this, itemaction_selector(ChatRoomPanel::gotoFriendItemAction));
        m_pLeagueList->insertListItem(line, index++);
    }
    scrollToBottom(m_pLeagueList, scroll);
}

void ChatRoomPanel::loadPrivateChatList(bool scroll) {
    clearPrivateChatList();
    CommData* data = commData();
    if (data == nullptr)
        return;
    int index = 0;
    // Walked forwards, unlike the world and league lists: the stored order is the order shown from
    // top to bottom.
    for (const ORVL::TPrivateMsg& message : data->m_vPrivateMsgs) {
        auto* line = new ChatMsgItem(getProject(), message, CHAT_TYPE_PRIVATE);
        line->registerItemActionCallback(this, itemaction_selector(ChatRoomPanel::gotoFriendItemAction));
        m_pPrivateList->insertListItem(line, index++);
    }
    scrollToBottom(m_pPrivateList, scroll);
}

void ChatRoomPanel::loadSysList() {
    clearSysChatList();
    CommData* data = commData();
    if (data == nullptr)
        return;
    // The texts come in random order; up to 30 of them, the one at index 0 included.
    const std::vector<std::string>& texts = data->m_stWorldMsgInfo.m_vWorldMsgs;
    const int count = std::min(static_cast<int>(texts.size()), kMaxSystemTexts);
    int index = 0;
    // With 45 texts and a limit of 30, i runs from 29 down to 0, so the text at index 0 ends up at
    // the bottom. These lines have no sender, and no name callback is registered for them.
    for (int i = count - 1; i >= 0; --i)
        m_pSysList->insertListItem(new ChatMsgItem(getProject(), texts[static_cast<size_t>(i)], CHAT_TYPE_WORLD),
                                   index++);
    scrollToBottom(m_pSysList, true);
}

// ---- Polls.

void ChatRoomPanel::msgGetLogicExecute(float) {
    // One request serves both the world and the league tab.
    if (m_nChatType != CHAT_TYPE_WORLD && m_nChatType != CHAT_TYPE_LEAGUE)
        return;
    if (CommData* data = commData())
        data->genrequestChatMsg(true);
}

void ChatRoomPanel::msgGetWorldExecute(float) {
    if (m_nChatType != CHAT_TYPE_SYSTEM)
        return;
    ORVL::TLoadWorldMsgParamIn in;
    in.aux1 = 0;
    // Asks for more than loadSysList() shows, which stops at kMaxSystemTexts.
    in.count = kSystemTextsAsked;
    queueRequestOn(commData(), m_pScene != nullptr ? m_pScene->m_pProtocolTransfer : nullptr, nullptr,
                   CMD_LOAD_WORLD_MSG, in, false);
}

void ChatRoomPanel::msgGetPrivateExecute(float) {
    if (m_nChatType != CHAT_TYPE_PRIVATE)
        return;
    CommData* data = commData();
    if (data == nullptr)
        return;
    ORVL::TPrivateChatRecvIn in;
    // The zone id is read from CommData, so this poll gives up without it.
    in.zoneId = data->m_nZoneId;
    queueRequestOn(data, m_pScene != nullptr ? m_pScene->m_pProtocolTransfer : nullptr, nullptr, CMD_PRIVATE_CHAT_RECV,
                   in, false);
}

// ---- Sending.

std::string ChatRoomPanel::typedText() {
    int length = 0;
    const char* text = m_pEditBox->getText(length);
    // Null becomes an empty string, which the send methods then report as nothing typed.
    return text != nullptr ? std::string(text) : std::string();
}

void ChatRoomPanel::doWorldChat() {
    ConfigManager* config = m_pScene != nullptr ? m_pScene->m_pConfigManager : panelConfig();
    // The opening condition, the pause and the text are tested in this order, and nothing is
    // queued unless all three pass.
    if (config == nullptr || !config->checkOpen(ORVLDef::OPEN_SPEAKER_LVL, true))
        return;
    if (!m_bWorldSendReady) {
        Toast::showText("少侠歇会再聊！");
        return;
    }
    const std::string text = typedText();
    if (text.empty()) {
        Toast::showText("少侠咱还没输入呢！");
        return;
    }
    // Sending from the system tab lands here too, so the panel first moves to the world tab, whose
    // list the reply will rebuild.
    if (m_nChatType != CHAT_TYPE_WORLD) {
        m_nChatType = CHAT_TYPE_WORLD;
        updateChatTypeSprite();
        loadWorldList(false);
    }
    ORVL::TAddSpeakerParamIn in;
    in.message = text;
    queueRequestOn(commData(), m_pScene != nullptr ? m_pScene->m_pProtocolTransfer : nullptr, nullptr, CMD_CHAT_MSG, in,
                   true);
    // The pause starts when the request is queued and not when the reply comes, so a refused
    // message also has to wait it out.
    m_bWorldSendReady = false;
    m_llWorldSendTime = serverNow();
}

void ChatRoomPanel::doLeagueChat() {
    if (!m_bLeagueSendReady) {
        Toast::showText("少侠歇会再聊！");
        return;
    }
    CommData* data = commData();
    // Returns without a message, and the typed text stays in the box.
    if (data == nullptr || data->m_stProfile.leagueSelf.leagueId == 0)
        return;
    const std::string text = typedText();
    if (text.empty()) {
        Toast::showText("少侠咱还没输入呢！");
        return;
    }
    loadLeagueChatList(false);
    ORVL::TSendLeagueChatMsgParamIn in;
    in.text = text;
    queueRequestOn(data, m_pScene != nullptr ? m_pScene->m_pProtocolTransfer : nullptr, nullptr, CMD_SEND_LEAGUE_MSG,
                   in, true);
    // The league has its own flag and time, so a world message does not hold up a league one.
    m_bLeagueSendReady = false;
    m_llLeagueSendTime = serverNow();
}

void ChatRoomPanel::doPrivateChat() {
    const char* partner = m_pPartnerName->getString();
    // The label shows whether a partner was chosen, while m_stPartner.uid is what gets sent, so
    // code that changes one must change the other.
    if (partner == nullptr || *partner == '\0') {
        Toast::showText("少侠咱还没选择私聊好友呢！");
        return;
    }
    const std::string text = typedText();
    if (text.empty()) {
        Toast::showText("少侠咱还没输入呢！");
        return;
    }
    loadPrivateChatList(false);
    CommData* data = commData();
    ProtocolTransfer* queue = m_pScene != nullptr ? m_pScene->m_pProtocolTransfer : nullptr;
    if (data == nullptr || data->m_pProtocolData == nullptr || queue == nullptr) {
        appLog("chat room: no request queue; the private message is not sent\n");
        return;
    }
    std::string body;
    // Building the request can throw. The error is then logged and nothing reaches the queue; the
    // typed text stays in the box.
    try {
        body = data->m_pProtocolData->genRequestPrivateChatMsg(CMD_PRIVATE_CHAT_SEND, m_stPartner.uid, text);
    } catch (const std::exception& e) {
        appLog("chat room: the private message is not sent: %s\n", e.what());
        return;
    }
    queue->addTask(body, CMD_PRIVATE_CHAT_SEND, true, false);
}

void ChatRoomPanel::handle(float dt) {
    CommonPopPanel::handle(dt);
    // No timer ends the two pauses, so they are tested on each update.
    leagueChatDelay();
    worldChatDelay();
}

// Unsigned: a clock that moved back frees the pause at once.
void ChatRoomPanel::leagueChatDelay() {
    // If the message went out at 100 and the clock now reads 98, the difference of -2 becomes
    // 18446744073709551614, which is far above the pause.
    if (!m_bLeagueSendReady && static_cast<uint64_t>(serverNow() - m_llLeagueSendTime) >= kSendPause)
        m_bLeagueSendReady = true;
}

void ChatRoomPanel::worldChatDelay() {
    if (!m_bWorldSendReady && static_cast<uint64_t>(serverNow() - m_llWorldSendTime) >= kSendPause)
        m_bWorldSendReady = true;
}

// ---- Replies.

bool ChatRoomPanel::isChatReply(int cmd) {
    // These are the chat commands that execute() has cases for. CMD_FRIEND_PROC_REQUEST has a case
    // there too but does not count as a chat reply.
    switch (cmd) {
    case CMD_QUERY_ALL_INFO_TEAM:
    case CMD_LOAD_WORLD_MSG:
    case CMD_CHAT_MSG:
    case CMD_RECV_CHAT_MSG:
    case CMD_SEND_LEAGUE_MSG:
    case CMD_RECV_LEAGUE_MSG:
    case CMD_PRIVATE_CHAT_SEND:
    case CMD_PRIVATE_CHAT_RECV:
        return true;
    default:
        return false;
    }
}

bool ChatRoomPanel::execute(int event, void* payload) {
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    // The payload has this type for network replies, which is why the event is tested before the
    // cast.
    const auto* notify = static_cast<const TTransNotify*>(payload);
    CommData* data = commData();
    const bool ok = notify->code == 0;
    switch (notify->cmd) {
    case CMD_FRIEND_PROC_REQUEST:
        // The sender pop-up deals with this reply; the panel itself changes nothing.
        forwardToSenderPop(event, payload);
        break;
    case CMD_QUERY_ALL_INFO_TEAM:
        if (data != nullptr)
            data->enterFriendPetScene(data->m_sViewedUin, 3);
        break;
    case CMD_LOAD_WORLD_MSG:
        // A reply that comes after the player changed tabs is not drawn. selectTab() builds the
        // list from CommData when the tab is opened again.
        if (ok && m_nChatType == CHAT_TYPE_SYSTEM)
            loadSysList();
        break;
    case CMD_CHAT_MSG:
    case CMD_SEND_LEAGUE_MSG:
    case CMD_PRIVATE_CHAT_SEND:
        if (ok) {
            // On success the open tab is rebuilt at its end and the box emptied. On failure the
            // typed text stays, so the player can send it again.
            update(true);
            m_pEditBox->setText("");
        } else {
            std::string text;
            getErrMsg(notify->code, text);
            Toast::showText(text);
        }
        break;
    case CMD_RECV_CHAT_MSG:
        if (ok) {
            // The mark is dropped even when another tab is open; the list itself is rebuilt only
            // on the world tab.
            if (data != nullptr)
                data->m_bNewChatArrived = false;
            if (m_nChatType == CHAT_TYPE_WORLD)
                reloadKeepingView(m_pWorldList, &ChatRoomPanel::loadWorldList);
        }
        break;
    case CMD_RECV_LEAGUE_MSG:
        if (ok && m_nChatType == CHAT_TYPE_LEAGUE)
            reloadKeepingView(m_pLeagueList, &ChatRoomPanel::loadLeagueChatList);
        break;
    case CMD_PRIVATE_CHAT_RECV:
        if (ok && m_nChatType == CHAT_TYPE_PRIVATE)
            reloadKeepingView(m_pPrivateList, &ChatRoomPanel::loadPrivateChatList);
        break;
    default:
        break;
    }
    // The answer is false for handled replies as well, so the return value does not tell whether
    // the panel used the event.
    return false;
}

// ---- Clicks and touches.

bool ChatRoomPanel::itemAction(Component* source, Component* owner) {
    checkClickNearPrivateChatFriendItem();
    if (owner == nullptr && dynamic_cast<CAction*>(source) != nullptr) {
        // A portrait of the friend picker: its integer property 0 indexes the friends.
        CommData* data = commData();
        const int index = source->getIntValue(0);
        // An index outside the friend list is swallowed, and the partner stays as it was.
        if (data == nullptr || index < 0 || index >= static_cast<int>(data->m_vFriends.size()))
            return true;
        const ORVL::THotDataInfo& pal = data->m_vFriends[static_cast<size_t>(index)];
        m_stPartner = pal;
        m_pPartnerName->setString(plainText(CommData::getHotDataValue(pal, ORVL::HOT_DATA_NICK, kNoName)).c_str());
        hideFriendPicker();
        return true;
    }
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr)
        return false;
    switch (sprite->m_nType) {
    case kWorldTabTag:
        selectTab(CHAT_TYPE_WORLD);
        return true;
    case kSystemTabTag:
        selectTab(CHAT_TYPE_SYSTEM);
        return true;
    case kPrivateTabTag:
        selectTab(CHAT_TYPE_PRIVATE);
        return true;
    case kLeagueTabTag:
        selectTab(CHAT_TYPE_LEAGUE);
        return true;
    case kSendTag:
    case kSendTag2:
        // The system tab has no sending of its own and falls through to the world chat.
        if (m_nChatType == CHAT_TYPE_PRIVATE)
            doPrivateChat();
        else if (m_nChatType == CHAT_TYPE_LEAGUE)
            doLeagueChat();
        else
            doWorldChat();
        return true;
    case kCloseTag:
        hide();
        return true;
    case kRecentTag:
        updateNearPrivateChatFriend();
        return true;
    case kPickFriendTag:
        showSelectPrivateChatFriendPanel();
        return true;
    default:
        return false;
    }
}

bool ChatRoomPanel::touchEventUp(int x, int y) {
    // Recorded before anything else handles the release, because the place of the sender pop-up
    // and the test for the recent partner rows use this point.
    m_nTouchX = x;
    m_nTouchY = y;
    if (senderPopTakesTouch(x, y))
        return true;
    return CommonPopPanel::touchEventUp(x, y);
}

bool ChatRoomPanel::gotoFriendItemAction(XAPPNode* line, XAPPNode*) {
    auto* item = dynamic_cast<ChatMsgItem*>(line);
    // A tap elsewhere on the line does nothing. Neither does one on the player's own name, for
    // which ChatMsgItem keeps the mark false.
    if (item != nullptr && item->getNameTouch()) {
        ORVL::THotDataInfo player;
        // For a private line this is the partner, whichever side wrote the message.
        player.uid = item->getChatUin();
        player.values[ORVL::HOT_DATA_NICK] = item->getNickName();
        showWorldChatPopPanel(player);
    }
    return true;
}

// ---- The private partner.

void ChatRoomPanel::updateNearPrivateChatFriend() {
    // A tap on the button while the rows are open has already removed them in
    // checkClickNearPrivateChatFriendItem(), which leaves m_bRecentOpen set. This click therefore
    // takes the closing branch; with the flag cleared there, the list would open again at once.
    if (!m_bRecentOpen) {
        m_bRecentOpen = true;
        m_pPrivateList->setFocusable(false);
        initNearPrivateChat();
    } else {
        m_bRecentOpen = false;
        m_pPrivateList->setFocusable(true);
        deleteNearPrivateChatFriends();
    }
}

void ChatRoomPanel::initNearPrivateChat() {
    CommData* data = commData();
    if (m_pRecentBtn == nullptr || data == nullptr)
        return;
    const std::vector<ChatObjInfo>& partners = data->m_vPrivateChatPartners;
    // The sub-image number is the number of partners, so the button needs a picture for each
    // possible count; 0 is the closed look.
    m_pRecentBtn->SetSubIndex(static_cast<int>(partners.size()));
    const int h = m_pRecentBtn->getHeight();
    int m = 1;
    for (const ChatObjInfo& partner : partners) {
        auto* row = newNormalValueString(nullptr, "");
        row->setFontHeight(kRecentFontHeight);
        row->setAlign(1);
        row->setString(plainText(partner.m_sNickname).c_str());
        // Rows stack upwards from the button, each centred in a slot of the button's height. With
        // the button at y 400 and 30 high, and rows 20 high, the first row is at 400 - 30 + 5 =
        // 375 and the second at 345.
        row->initBound(m_pRecentBtn->getX(), m_pRecentBtn->getY() - h * m + (h - kRecentRowHeight) / 2,
                       m_pRecentBtn->getWidth(), kRecentRowHeight);
        // A tap on the row reaches itemAction, where the row is told apart by the last touch.
        row->Component::m_bClickable = true;
        row->setActionListener(this);
        append(row);
        // Row i and id i belong together, so both vectors are filled and cleared in step. The rows
        // stay off the recycle list because deleteNearPrivateChatFriends() deletes them.
        m_vRecentRows.push_back(row);
        m_vRecentUids.push_back(partner.m_sUin);
        ++m;
    }
}

void ChatRoomPanel::deleteNearPrivateChatFriends() {
    if (m_pRecentBtn != nullptr)
        m_pRecentBtn->SetSubIndex(0);
    // Each row leaves the panel's children before it is deleted. The cleared vectors then give a
    // second call nothing to delete.
    for (Component* row : m_vRecentRows) {
        remove(row);
        delete row;
    }
    m_vRecentRows.clear();
    m_vRecentUids.clear();
}

void ChatRoomPanel::checkClickNearPrivateChatFriendItem() {
    if (!m_bRecentOpen || m_pRecentBtn == nullptr)
        return;
    // Undoes the block that updateNearPrivateChatFriend() put on the private list while the rows
    // were open.
    m_pPrivateList->setFocusable(true);
    const int x = m_nTouchX;
    const int y = m_nTouchY;
    const int bx = m_pRecentBtn->getX();
    const int by = m_pRecentBtn->getY();
    const int w = m_pRecentBtn->getWidth();
    const int h = m_pRecentBtn->getHeight();
    const int n = static_cast<int>(m_vRecentRows.size());
    // This width is cut from the right end of the recent button's own area below, so a tap there
    // counts as outside and closes the rows.
    const int pickWidth = m_pPickFriendBtn != nullptr ? m_pPickFriendBtn->getWidth() : 0;
    // The rows' area lies above the button: with y 400, height 30 and 2 rows it runs from 340 to
    // 400. A tap between two rows keeps the old partner but still closes the list.
    if (bx <= x && x <= bx + w && by - h * n <= y && y <= by) {
        for (size_t i = 0; i < m_vRecentRows.size(); ++i) {
            Component* row = m_vRecentRows[i];
            if (row->getX() <= x && x <= row->getX() + row->getWidth() && row->getY() <= y &&
                y <= row->getY() + row->getHeight()) {
                m_stPartner.uid = m_vRecentUids[i];
                // The label already holds plain text, so it is copied without another plainText().
                if (auto* label = dynamic_cast<StringItem*>(row))
                    m_pPartnerName->setString(label->getString() != nullptr ? label->getString() : "");
            }
        }
        m_bRecentOpen = false;
        deleteNearPrivateChatFriends();
    } else if (bx <= x && x <= bx + w - pickWidth && by <= y && y <= by + h) {
        // On the button itself: its own click that follows closes the list.
        deleteNearPrivateChatFriends();
    } else {
        m_bRecentOpen = false;
        deleteNearPrivateChatFriends();
    }
}

// The four edit box callbacks do nothing, because typedText() reads the box when a message is
// sent.
void ChatRoomPanel::editBoxEditingDidBegin(CCEditBox*) {}
void ChatRoomPanel::editBoxEditingDidEnd(CCEditBox*) {}
void ChatRoomPanel::editBoxTextChanged(CCEditBox*, const std::string&) {}
void ChatRoomPanel::editBoxReturn(CCEditBox*) {}

// ---- The sender pop-up and the friend picker, both made on first use and owned
// through the recycle list.

void ChatRoomPanel::showWorldChatPopPanel(const ORVL::THotDataInfo& player) {
    if (m_pSenderPopPanel == nullptr) {
        m_pSenderPopPanel = new WorldChatPopPanel(this);
        addToRecycleList(m_pSenderPopPanel);
    }
    // The player is bound before the pop-up is shown, as the same object serves one sender after
    // another.
    m_pSenderPopPanel->bindData(player);
    m_pSenderPopPanel->show(m_nTouchX, m_nTouchY);
    // senderPopTakesTouch() relies on this mark to know that the pop-up is up.
    m_pSenderPopPanel->setShow(true);
}

bool ChatRoomPanel::senderPopTakesTouch(int x, int y) {
    // While the pop-up is up it takes each release, inside or outside, so nothing under it reacts
    // to the same touch.
    if (m_pSenderPopPanel == nullptr || !m_pSenderPopPanel->isShow())
        return false;
    if (m_pSenderPopPanel->isTouch(x, y)) {
        // The pop-up gets the point relative to itself: a touch at x 210 on a pop-up at x 200
        // arrives as 10.
        m_pSenderPopPanel->touchEventUp(x - m_pSenderPopPanel->getX(), y - m_pSenderPopPanel->getY());
    } else {
        // A release outside only closes the pop-up. The mark is cleared along with it, or the next
        // release would be swallowed too.
        m_pSenderPopPanel->hide();
        m_pSenderPopPanel->setShow(false);
    }
    return true;
}

void ChatRoomPanel::forwardToSenderPop(int event, void* payload) {
    // Before the first tap on a name there is no pop-up, and the reply is dropped.
    if (m_pSenderPopPanel != nullptr)
        m_pSenderPopPanel->execute(event, payload);
}

void ChatRoomPanel::showSelectPrivateChatFriendPanel() {
    if (m_pFriendPicker == nullptr) {
        // The picker gets the scene and this panel; a portrait tapped in it comes back to
        // itemAction(), which stores the friend as partner.
        m_pFriendPicker = new SelectPrivateChatFriendPanel(m_pScene, this);
        addToRecycleList(m_pFriendPicker);
    }
    m_pFriendPicker->show();
}

void ChatRoomPanel::hideFriendPicker() {
    if (m_pFriendPicker != nullptr)
        m_pFriendPicker->hide();
}

} // namespace tessel
