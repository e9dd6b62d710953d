/*
 * Runs the screen where the player picks one of a visited player's beauties and flirts with her.
 * showMap stores the parameters, and showNotify rebuilds the icon list, the labels and the panel
 * from CommData. The flirt button queues a start request; its reply opens the panel for rubbing,
 * and the reply to the end request shows the awards. A guard fight runs in between as a chain: a
 * story ends, Fight shows the fight scene, a notification brings the result, and another story
 * follows. storyEndNotify is the junction of that chain, and m_stMolestReport.aux7 in CommData
 * marks a fight still pending.
 */
#include "FriendInteractScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "BeautyIconItem.h"
#include "BeautyListZone.h"
#include "BeautyMsg.h"
#include "BeautyGameMsg.h"
#include "BeautyPanelParts.h"
#include "CAction.h"
#include "CCActionManager.h"
#include "CCommAwardPanel.h"
#include "CSprite.h"
#include "ChatPaoPao.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "FriendScenes.h"
#include "GameRandom.h"
#include "HotDataKeys.h"
#include "List.h"
#include "ListTeardown.h"
#include "MolestPanel.h"
#include "NotificationCenter.h"
#include "PanelLayout.h"
#include "PlainText.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "StoryDialogPanel.h"
#include "StoryPlay.h"
#include "StringItem.h"
#include "TextUtil.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace friendinteract {

const int kFontHeight = 16;
const int kAlignCentre = 1;
const uint32_t kWhite = 0xFFFFFFFFu;
// States of a stored beauty. visitedStatus gives 0 for one that is not stored, which matches
// neither.
const int16_t kStatusMet = 2;
const int16_t kStatusConquered = 3;
// Play states read through flirtState, which gives -1 when nothing is recorded.
const int kFlirtDone = 2;
const int kFlirtStarted = 1;
// A lost report's result.
const int32_t kReportLost = 2;
// The equipment store is full.
const int kEquipFullCode = 146;
// The friend-play tab of the adventure hub; the guided return's entry.
const int kPlayTab = 4;
const int kGuidedReturnArg = 9;
const int kGuidedReturnMode = 2;
// The name is written vertically in a column of four two-byte characters, 9 pixels a byte.
const int kNameColumnBytes = 8;
const int kNameBytePixels = 9;
const int kNameDown = 5;
// Levels of the beauty zone are three times the visited player's level.
const int kZoneLevelFactor = 3;
const char* const kFightWin = "FIGHT_RESULT_WIN";
const char* const kFightLoss = "FIGHT_RESULT_LOSS";
const char* const kGuidedText = "少侠别急，先把香香公主给搓了吧！";
const char* const kEquipFullText = "装备库满，请清理装备！";
const char* const kNotConqueredText = "因好友实力不行仍未征服这位美女，还不能对其下手";
const char* const kDoneTodayText = "今天已经调戏过这位美女了，换个口味吧";
const char* const kNotFriendText = "人家还不是你好友，不想跟你玩哦";
// openToast picks an index with % 4, so the array size and that divisor must change together.
const char* const kGreetings[4] = {"你是谁？你要干嘛？", "你是来找我家主人吗？", "呜哇！坏蛋来了！救命啊！",
                                   "咦？你好！有什么事吗？"};
// The guard fight: the friend fight, no skip, from a friend's beauty, the default background.
const tag_FightPara kGuardFight{FIGHT_TYPE_FRIEND, 0, BATTLE_FROM_FRIEND, -1};

// Takes null because layout sprites and copied objects may be absent; callers then need no check
// of their own.
void showIf(Component* c, bool visible) {
    if (c != nullptr)
        c->setVisible(visible);
}

} // namespace friendinteract

// The studio is loaded before initScene, which looks up its places there. The story play is
// created last, so until then the null checks on m_pStoryPlay apply.
FriendInteractScene::FriendInteractScene(CProject* project) : SceneBase(project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    setHasRollMsgBar(false, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);
    initScene();
    m_pStoryPlay = new PonyRollTrigStoryPlay(this, SCENE_FRIEND_INTERACT);
}

// Observers go first, so no fight result can reach a half-deleted scene. The award panel and the
// visited record are on no recycle list and are deleted here.
FriendInteractScene::~FriendInteractScene() {
    NotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    // The story play goes first: pop-ups taken off below must not run a story on.
    delete m_pStoryPlay;
    m_pStoryPlay = nullptr;
    removeAllPopComponent();
    if (m_pOpenAction != nullptr)
        CCActionManager::sharedManager()->removeAllActionsFromTarget(m_pOpenAction);
    clearList();
    delete m_pAwardPanel;
    delete m_pVisited;
    m_pVisited = nullptr;
}

// Creates the parts in their stacking order: list, panel, labels, pictures, buttons, zone. The
// list, the panel and the zone are made even when their place in the layout is missing, so later
// code uses the panel and the zone without a null check.
void FriendInteractScene::initScene() {
    CProject* project = getProject();
    if (CABase* frame = getBaseInLayout(1, kFrameBase))
        frame->setFocusable(false);

    m_pBeautyList = new List();
    if (CABase* area = getBaseInLayout(0, kListBase))
        m_pBeautyList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pBeautyList);
    addToRecycleList(m_pBeautyList);

    m_pMolestPanel = new MolestPanel(this, project, getBaseInLayout(0, kPanelBase), m_nBeautyId);
    append(m_pMolestPanel);
    addToRecycleList(m_pMolestPanel);

    buildLabels();
    buildPictures(project);
    buildButtons(project);
    m_pAddFriendButton = getBaseInLayout(1, kAddFriendSprite);
    m_pBeautyZone = new BeautyListZone(project);
    if (CABase* at = getBaseInLayout(0, kZoneBase))
        m_pBeautyZone->setPosition(at->getX(), at->getY());
    append(m_pBeautyZone);
    addToRecycleList(m_pBeautyZone);
    // Kept off the recycle list, hence the delete in the destructor.
    m_pAwardPanel = new CCommAwardPanel(this, 1, true);
}

void FriendInteractScene::buildLabels() {
    // Puts a label on the recycle list and hands it back. A null label passes through, so the
    // three members below can be null.
    auto keep = [this](StringItem* label) {
        if (label != nullptr)
            addToRecycleList(label);
        return label;
    };
    m_pPointsLabel = keep(panelKeyLabel(*this, kStudioScene, kPointsLabelBase, "风流点", 0, kFactory));
    m_pPointsText = keep(panelValueLabel(*this, kStudioScene, kPointsBase, "", 0, kFactory));
    m_pNickText = keep(panelKeyLabel(*this, kStudioScene, kNickBase, "", 0, kFactory));
    // Without this place there is no name label; setBeautyInfo checks for that.
    if (CABase* at = getBaseInLayout(1, kNameBase)) {
        m_pBeautyName = new StringItem();
        m_pBeautyName->setPosition(at->getX(), at->getY() + friendinteract::kNameDown);
        m_pBeautyName->setSize(at->getWidth(), at->getHeight());
        m_pBeautyName->setFontHeight(friendinteract::kFontHeight);
        m_pBeautyName->setAlign(friendinteract::kAlignCentre);
        append(m_pBeautyName);
        addToRecycleList(m_pBeautyName);
    }
}

void FriendInteractScene::buildPictures(CProject* project) {
    m_pHeatBarFrame = getBaseInLayout(1, kHeatFrameBase);
    // A frame, not a control.
    if (m_pHeatBarFrame != nullptr)
        m_pHeatBarFrame->setFocusable(false);
    m_pHeatBar = copyProjectSprite(project, kHeatBarObject);
    if (m_pHeatBar != nullptr) {
        if (CABase* at = getBaseInLayout(0, kHeatBarBase))
            m_pHeatBar->setPosition(at->getX(), at->getY());
        // handle crops the bar through this clip rectangle to show the heat.
        m_pHeatBar->setClipRectSetting(true);
        m_pHeatBar->setVisible(false);
        append(m_pHeatBar);
        addToRecycleList(m_pHeatBar);
    }
    // Not appended to the scene: BeautyChat hangs it into a bubble. The recycle list holds it for
    // the scene.
    m_pBubbleBg = copyProjectSprite(project, kBubbleObject);
    if (m_pBubbleBg != nullptr)
        addToRecycleList(m_pBubbleBg);
    CABase* panelArea = getBaseInLayout(0, kPanelBase);
    // Looping over the addresses of the members lets one body fill both. The two animations come
    // from the same object and differ in their action number; both start hidden, 10 pixels left of
    // the panel's place.
    for (CAction** action : {&m_pHintAction, &m_pOpenAction}) {
        *action = newBeautyAction(project, kOpenObject, action == &m_pHintAction ? kHintAction : kOpenAction);
        (*action)->setVisible(false);
        (*action)->setFocusable(false);
        if (panelArea != nullptr)
            (*action)->setPosition(panelArea->getX() - 10, panelArea->getY());
        append(*action);
        addToRecycleList(*action);
    }
}

void FriendInteractScene::buildButtons(CProject* project) {
    // The back button lies above the panel and the pictures.
    if (CABase* back = getBaseInLayout(1, kBackSprite)) {
        // Removing and appending again moves the sprite to the end of the children, and so on top.
        remove(back);
        append(back);
        back->Component::m_bClickable = true;
        back->setActionListener(this);
    }
    m_pFlirtButton = copyProjectSprite(project, kFlirtObject);
    if (m_pFlirtButton != nullptr) {
        m_pFlirtButton->m_nType = kFlirtButtonId;
        if (CABase* at = getBaseInLayout(0, kFlirtButtonBase))
            m_pFlirtButton->setPosition(at->getX(), at->getY());
        m_pFlirtButton->Component::m_bClickable = true;
        m_pFlirtButton->setActionListener(this);
        // Hidden until setMolestState decides whether there is something to tap.
        m_pFlirtButton->setVisible(false);
        append(m_pFlirtButton);
        addToRecycleList(m_pFlirtButton);
    }
}

// ---- showing

void FriendInteractScene::showMap(const TScenePara* para) {
    // arg is the beauty's id, with 0 leaving the choice to initList; arg2 is the relation, mode
    // the index in the friend list and extra the visited player's record. Null parameters change
    // nothing.
    if (para == nullptr)
        return;
    delete m_pVisited;
    m_pVisited = nullptr;
    m_nRelation = para->arg2;
    m_nBeautyId = para->arg;
    m_nFriendIndex = para->mode;
    m_pCommData->m_nPendingBeautyId = para->arg;
    if (para->extra != nullptr) {
        // The copy is needed: replyAction passes the address of a local record that is gone after
        // its call.
        m_pVisited = new ORVL::THotDataInfo(*static_cast<const ORVL::THotDataInfo*>(para->extra));
        m_pCommData->m_nVisitedHeadPic =
            TextUtil::strToInt(CommData::getHotDataValue(*m_pVisited, ORVL::HOT_DATA_HEAD_PIC, "0"));
        m_pCommData->m_sVisitedUin = m_pVisited->uid;
        m_pCommData->m_sVisitedNick = CommData::getHotDataValue(*m_pVisited, ORVL::HOT_DATA_NICK, "");
    }
    // Other origins leave the flag as it is, so a guided visit stays guided until onFlirtEnded
    // clears it.
    if (para->returnScene == SCENE_CHUANG_DANG)
        m_bGuided = true;
}

// Rebuilds the view before a story starts, so that the story opens over current data.
void FriendInteractScene::showNotify() {
    // The studio window's own step: the scene base's would reset what this scene keeps.
    StudioWindow::showNotify();
    refresh();
    if (m_bGuided)
        startStory(kStoryGuidedStart);
    // aux7 not 0 means the flirt's fight is unfinished business. Together with a last report of
    // result 2 it means the player comes back beaten; a win has set aux7 to 0 by then.
    if (m_pCommData->m_stMolestReport.aux7 != 0 && m_pCommData->m_stPkReport.result == friendinteract::kReportLost)
        startStory(kStoryFightLost);
}

// Deletes the icons while the scene is hidden. clearList notes the scroll position first, and the
// refresh in showNotify brings both back.
void FriendInteractScene::hideNotify() {
    SceneBase::hideNotify();
    clearList();
}

// Starts a story and makes sure its end is reported once, even when there is nothing to play.
void FriendInteractScene::startStory(int id) {
    // Back from a lost fight both the showing (a fight pending, the last one
    // lost) and the fight's result start story 17; a second start would move the
    // running story past its line unseen.
    if (id == m_nStoryId && m_pStoryPlay != nullptr && m_pStoryPlay->m_nStep != StoryPlay::STORY_STEP_IDLE)
        return;
    m_nStoryId = id;
    // While this is set, a dialog closing inside doStory passes 1 instead of 0 on to the story
    // play.
    m_bStoryStarting = true;
    // Cleared before doStory, because the story may end inside that call and storyEndNotify then
    // writes its id here.
    m_nStoryEnded = 0;
    if (m_pStoryPlay != nullptr)
        m_pStoryPlay->doStory(id, 1);
    m_bStoryStarting = false;
    // Each story's end moves the flirt on (the fight, the end, the way back): a
    // story the configuration lacks ends at once, or the flirt would stop there.
    // A group with nothing playable has ended already, through the story play.
    if ((m_pStoryPlay == nullptr || m_pStoryPlay->m_nStep == StoryPlay::STORY_STEP_IDLE) && m_nStoryEnded != id) {
        appLog("FriendInteractScene: no story %d in the configuration, its end follows at once\n", id);
        ORVL::TStoryGroupCF group;
        // storyEndNotify reads just the trigger type, so a group with that one field filled is
        // enough.
        group.triggerType = id;
        storyEndNotify(group);
    }
}

bool FriendInteractScene::isStoryTrig(int, int b) {
    return b != 0;
}

// Closing a story's dialog moves that story to its next step. The destructor sets m_pStoryPlay to
// null before it takes pop-ups off, which stops this there.
void FriendInteractScene::notifyPopComponentRemoved(Component* c) {
    SceneBase::notifyPopComponentRemoved(c);
    if (m_pStoryPlay != nullptr && dynamic_cast<StoryDialogPanel*>(c) != nullptr)
        m_pStoryPlay->doStory(m_nStoryId, m_bStoryStarting ? 1 : 0);
}

// ---- the list and the chosen beauty

int FriendInteractScene::visitedStatus(int beautyId) const {
    // Gives 0 for a beauty that is not stored.
    auto it = m_pCommData->m_mapFriendBeauties.find(beautyId);
    return it != m_pCommData->m_mapFriendBeauties.end() ? it->second.beauty.state : 0;
}

// Looks up the player's own record first by the visited uin, then by beauty id. It gives -1 when
// either is missing, and setMolestState treats that like state 0.
int FriendInteractScene::flirtState(int beautyId) const {
    const auto& plays = m_pCommData->m_stProfile.dissolute.beautyPlays;
    auto byFriend = plays.find(m_pCommData->m_sVisitedUin);
    if (byFriend == plays.end())
        return -1;
    auto it = byFriend->second.find(static_cast<int16_t>(beautyId));
    return it != byFriend->second.end() ? it->second.playState : -1;
}

// True for kInjurySeconds after the loss. With a loss at 1000 the injury lasts while the server
// time is below 1000 + kInjurySeconds and is over at exactly that second. The sum is made in 64
// bits so that it cannot wrap.
bool FriendInteractScene::injured() const {
    const int64_t lossTime = m_pCommData->m_stProfile.dissolute.lossTime;
    return static_cast<int64_t>(m_pCommData->getServerNow()) < lossTime + kInjurySeconds;
}

void FriendInteractScene::clearList() {
    if (m_pBeautyList == nullptr)
        return;
    // Returning here protects the saved scroll position: hideNotify empties the list first, and
    // the refresh of the next showing calls this again with nothing in it.
    if (m_pBeautyList->getList().empty())
        return;
    // Must be read before the view port is set back to 0 below.
    m_nListScrollY = m_pBeautyList->m_nViewPortY;
    deleteAllListItem(*m_pBeautyList);
    m_pBeautyList->setViewPortY(0);
}

// Rebuilds the list before the details, because initList may choose the beauty that setBeautyInfo
// then describes. The -1 says that no icon was tapped.
void FriendInteractScene::refresh() {
    clearList();
    initList();
    setBeautyInfo(-1);
    CABase* prev = getBaseInLayout(1, kPrevSprite);
    CABase* next = getBaseInLayout(1, kNextSprite);
    const int friends = static_cast<int>(m_pCommData->m_vFriends.size());
    // The arrows step through the player's friends, so they need a friend's visit and at least two
    // friends. With three friends, index 0 shows next, index 1 shows both and index 2 shows
    // previous.
    if (m_nRelation == RELATION_FRIEND && friends >= 2) {
        friendinteract::showIf(prev, m_nFriendIndex != 0);
        friendinteract::showIf(next, m_nFriendIndex == 0 || m_nFriendIndex != friends - 1);
    } else {
        friendinteract::showIf(prev, false);
        friendinteract::showIf(next, false);
    }
    addToFreshRect(0, 0, getWidth(), getHeight());
}

void FriendInteractScene::initList() {
    // Configured beauties by ascending sort value read as unsigned, then those
    // without a row in ascending id: a strict weak order either way.
    auto ordered = [this](int16_t status) {
        // The group is collected afresh for one status, so the caller can put one status ahead of
        // the other.
        std::vector<std::pair<int, int64_t>> group; // id, sort key or -1 without a row
        for (const auto& [id, info] : m_pCommData->m_mapFriendBeauties) {
            if (info.beauty.state != status)
                continue;
            ORVL::TBeautyCF row;
            const bool configured = m_pCommData->getBeautyCF(id, row) != 0;
            // Reading the rank as unsigned keeps it at 0 or above, which leaves -1 free to mean
            // that there is no row. A stored rank of -1 becomes 4294967295 and sorts behind the
            // smaller ranks, but still ahead of beauties without a row.
            group.emplace_back(id, configured ? static_cast<int64_t>(static_cast<uint32_t>(row.listRank)) : -1);
        }
        // With ranks 5 and 2 and one beauty without a row, the order is 2, 5, no row. Equal keys
        // fall back to the id, so the order does not change between two refreshes.
        std::sort(group.begin(), group.end(), [](const auto& a, const auto& b) {
            const bool aRow = a.second >= 0;
            const bool bRow = b.second >= 0;
            if (aRow != bRow)
                return aRow;
            if (a.second != b.second)
                return a.second < b.second;
            return a.first < b.first;
        });
        return group;
    };
    // Conquered beauties come first, met ones after them; other states do not reach the list.
    std::vector<std::pair<int, int64_t>> beauties = ordered(friendinteract::kStatusConquered);
    for (const auto& met : ordered(friendinteract::kStatusMet))
        beauties.push_back(met);
    const bool friendView = m_nRelation == RELATION_FRIEND;
    for (size_t i = 0; i < beauties.size(); ++i) {
        const int id = beauties[i].first;
        auto* icon = new BeautyIconItem(getProject(), id);
        icon->setIntValue(0, id);
        icon->setIntValue(1, kIconHeadObject);
        // An id of 0 means nobody is chosen yet. The first icon in the sorted order is taken, and
        // the scroll position kept from an earlier list is dropped.
        if (m_nBeautyId == 0 && i == 0) {
            m_nBeautyId = id;
            m_nListScrollY = 0;
        }
        icon->setItemFocus(id == m_nBeautyId);
        // The icon's mark: 0 for none, 1 for a conquered beauty, 2 for one whose flirt is done. It
        // stays 0 when the visited player is not visited as a friend. A tap hands the mark to
        // setBeautyInfo.
        int flag = 0;
        if (friendView && visitedStatus(id) == friendinteract::kStatusConquered)
            flag = flirtState(id) == friendinteract::kFlirtDone ? 2 : 1;
        icon->setFlag(flag);
        icon->setActionListener(this);
        icon->Component::m_bClickable = true;
        m_pBeautyList->insertListItem(icon, static_cast<int>(i));
    }
    // Done after the icons are in, since the position belongs to a filled list.
    if (m_nListScrollY != 0)
        m_pBeautyList->setViewPortY(m_nListScrollY);
}

// Describes the chosen beauty: name, visited player, points or add-friend button, panel state and
// zone. flag is the tapped icon's mark, or -1 from refresh. For a beauty without a configuration
// row, or neither met nor conquered, it returns early and the display stays as it is.
void FriendInteractScene::setBeautyInfo(int flag) {
    ORVL::TBeautyCF row;
    const int status = visitedStatus(m_nBeautyId);
    if (m_pCommData->getBeautyCF(m_nBeautyId, row) == 0 ||
        (status != friendinteract::kStatusMet && status != friendinteract::kStatusConquered))
        return;
    CABase* nameAt = getBaseInLayout(1, kNameBase);
    if (m_pBeautyName != nullptr) {
        m_pBeautyName->setFrontColor(ConfigManager::getColorByLevel(row.quality));
        m_pBeautyName->setString(row.name.c_str());
        if (nameAt != nullptr) {
            // Centres the name in its column. A name of 4 bytes moves (8 - 4) / 2 * 9 = 18 pixels
            // down, one of 8 bytes stays at the place, and one of 12 moves 18 pixels up. The cap
            // of 1000 keeps the numbers small.
            const int bytes = static_cast<int>(std::min<size_t>(row.name.size(), 1000));
            m_pBeautyName->setPosition(m_pBeautyName->getX(),
                                       nameAt->getY() + (friendinteract::kNameColumnBytes - bytes) / 2 *
                                                            friendinteract::kNameBytePixels);
        }
    }
    // Without a visited player this empty record is read, so the look-ups below need no null
    // check.
    const ORVL::THotDataInfo empty;
    const ORVL::THotDataInfo& visited = m_pVisited != nullptr ? *m_pVisited : empty;
    if (m_pNickText != nullptr)
        m_pNickText->setString(plainText(CommData::getHotDataValue(visited, ORVL::HOT_DATA_NICK, "")).c_str());
    std::string uin = m_pCommData->m_sVisitedUin;
    const bool isFriend = m_pCommData->isFriend(uin);
    friendinteract::showIf(m_pPointsText, isFriend);
    friendinteract::showIf(m_pPointsLabel, isFriend);
    // The points and the add-friend button exclude each other: a friend's visit shows the former,
    // a stranger's the latter.
    friendinteract::showIf(m_pAddFriendButton, !isFriend);
    if (isFriend && m_pPointsText != nullptr) {
        const ORVL::TDissoluteDb& d = m_pCommData->m_stProfile.dissolute;
        m_pPointsText->setString((std::to_string(d.playCount) + "/" + std::to_string(d.playMax)).c_str());
    }
    setMolestState(status);
    const int64_t level = TextUtil::strToInt(CommData::getHotDataValue(visited, ORVL::HOT_DATA_LVL, "1"));
    // Multiplied in 64 bits and then clamped to the 32-bit range. Level 40 gives 120; level
    // 800000000 would give 2400000000 and becomes 2147483647.
    const int64_t zoneLevel =
        std::min<int64_t>(INT32_MAX, std::max<int64_t>(INT32_MIN, level * friendinteract::kZoneLevelFactor));
    // The last argument is true for the marks 1 and 2, and false for 0 and for the -1 of refresh.
    m_pBeautyZone->setData(m_nBeautyId, static_cast<int32_t>(zoneLevel), flag != 0 && flag != -1);
    // Moves the name's frame and then its text to the end of the children, so that the text lies
    // over the frame and both lie over the rest. The index check leaves alone what is not a direct
    // child.
    for (Component* top : {static_cast<Component*>(nameAt), static_cast<Component*>(m_pBeautyName)}) {
        if (top != nullptr && getComponentIndexOf(top) >= 0) {
            remove(top);
            append(top);
        }
    }
}

// Sets the panel, the hint and the flirt button to match the injury, the beauty's status and the
// recorded play state. Hint and button are hidden first, so a branch has just to show them.
void FriendInteractScene::setMolestState(int status) {
    friendinteract::showIf(m_pHintAction, false);
    friendinteract::showIf(m_pFlirtButton, false);
    std::string uin = m_pCommData->m_sVisitedUin;
    m_pMolestPanel->setFocusable(m_pCommData->isFriend(uin));
    // Shows hint and button and stores what a tap on the button means: 0 lets onFlirtButton send a
    // request, another value makes it answer that today's flirt is done.
    auto ready = [this](int panelState, int buttonValue) {
        friendinteract::showIf(m_pHintAction, true);
        friendinteract::showIf(m_pFlirtButton, true);
        if (m_pFlirtButton != nullptr)
            m_pFlirtButton->setIntValue(0, buttonValue);
        m_pMolestPanel->refresh(m_nBeautyId, panelState);
    };
    // Tested first, because an injury locks the panel whatever the beauty's state is.
    if (injured()) {
        m_pMolestPanel->refresh(m_nBeautyId, MolestPanel::STATE_LOCKED);
        friendinteract::showIf(m_pHintAction, true);
        friendinteract::showIf(m_pFlirtButton, true);
        return;
    }
    if (status == friendinteract::kStatusConquered) {
        if (m_pFlirtButton != nullptr)
            m_pFlirtButton->setIntValue(0, 0);
        const int state = flirtState(m_nBeautyId);
        const ORVL::TPKReport& report = m_pCommData->m_stMolestReport;
        if (state == friendinteract::kFlirtDone) {
            ready(MolestPanel::STATE_DONE, kFlirtDoneToday);
        } else if (state == friendinteract::kFlirtStarted &&
                   (!m_pCommData->m_bMolestNeedFight || report.aux7 != 0 || !report.rounds.empty())) {
            // Hint and button stay hidden here, leaving the panel free for the rubbing.
            m_pMolestPanel->refresh(m_nBeautyId, MolestPanel::STATE_RUBBING);
        } else if (state == friendinteract::kFlirtStarted || state == 0 || state == -1) {
            ready(MolestPanel::STATE_READY, 0);
        }
        return;
    }
    if (status == friendinteract::kStatusMet) {
        // The panel is locked but the button shows, so that a tap can explain that she is not
        // conquered yet.
        ready(MolestPanel::STATE_LOCKED, 0);
        return;
    }
    m_pMolestPanel->refresh(m_nBeautyId, MolestPanel::STATE_LOCKED);
}

// Keeps the heat bar in step with the panel on each tick. The bar needs a conquered beauty and a
// value other than 0; otherwise it is hidden with its frame.
void FriendInteractScene::handle(float dt) {
    SceneBase::handle(dt);
    const int a = m_pMolestPanel->getAlphaValue();
    CABase* barArea = getBaseInLayout(0, kHeatBarBase);
    if (visitedStatus(m_nBeautyId) == friendinteract::kStatusConquered && a != 0 && m_pHeatBar != nullptr &&
        barArea != nullptr) {
        const int h = barArea->getHeight();
        // The value is taken as a percentage. With 25 and a height of 80, 20 pixels are shown and
        // the clip starts at 60, so the picture appears from its lower end. The product is formed
        // in 64 bits.
        const int shown = static_cast<int>(static_cast<int64_t>(a) * h / 100);
        m_pHeatBar->setClipRectStartXY(0, h - shown);
        m_pHeatBar->setHeight(shown);
        m_pHeatBar->setVisible(true);
        friendinteract::showIf(m_pHeatBarFrame, true);
    } else {
        friendinteract::showIf(m_pHeatBar, false);
        friendinteract::showIf(m_pHeatBarFrame, false);
    }
    // Written on each tick too, so a changed count shows without a refresh.
    if (m_pPointsText != nullptr) {
        const ORVL::TDissoluteDb& d = m_pCommData->m_stProfile.dissolute;
        m_pPointsText->setString((std::to_string(d.playCount) + "/" + std::to_string(d.playMax)).c_str());
    }
}

// ---- taps

bool FriendInteractScene::itemAction(Component* source, Component* item) {
    // The base gets the tap first. After that there are two routes: sprites of the studio layout
    // arrive with the scene as item and are told apart by m_nType, while icons and listeners set
    // up here are told apart by type or pointer.
    if (SceneBase::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (item == this && sprite != nullptr) {
        switch (sprite->m_nType) {
        case kNextSprite:
        case kPrevSprite: {
            playClickSound();
            const int last = static_cast<int>(m_pCommData->m_vFriends.size()) - 1;
            const int step = sprite->m_nType == kNextSprite ? 1 : -1;
            // Keeps the index within the list: with three friends, next at index 2 stays at 2.
            // With no friends last is -1, the inner max makes it 0, and sendFriendBeautyRequest
            // then refuses the index.
            m_nFriendIndex = std::max(0, std::min(std::max(last, 0), m_nFriendIndex + step));
            // The index has moved already, but the display changes when the reply arrives and
            // shows the scene anew for that friend.
            sendFriendBeautyRequest();
            return true;
        }
        case kAddFriendSprite:
            // The second argument is true for a stranger, to whom an application is sent. The
            // reply makes the same distinction when it picks its text.
            m_pCommData->sendProcFriendRequest(m_pCommData->m_sViewedUin, m_nRelation == RELATION_OTHER, true);
            return true;
        case kBackSprite:
            playClickSound();
            backAction();
            return true;
        default:
            return false;
        }
    }
    // The hint and opening animations take a tap without any effect.
    if (dynamic_cast<CAction*>(source) != nullptr)
        return true;
    if (auto* icon = dynamic_cast<BeautyIconItem*>(source)) {
        // The guided flirt is tied to the beauty it began with, so changing her is refused with a
        // message.
        if (m_bGuided) {
            Toast::showText(friendinteract::kGuidedText);
            return true;
        }
        // The focus is set on all icons in one pass, so the one chosen before loses it.
        for (Component* c : m_pBeautyList->getList())
            if (auto* other = dynamic_cast<BeautyIconItem*>(c))
                other->setItemFocus(other == icon);
        const int id = icon->getIntValue(0);
        // A tap on the beauty already chosen changes nothing more.
        if (id != m_nBeautyId) {
            m_nBeautyId = id;
            m_pCommData->m_nPendingBeautyId = id;
            setBeautyInfo(icon->m_nFlag);
        }
        return true;
    }
    if (sprite == nullptr)
        return false;
    if (sprite->m_nType == kBackSprite) {
        if (m_bGuided) {
            Toast::showText(friendinteract::kGuidedText);
        } else {
            playClickSound();
            backAction();
        }
    } else if (sprite == m_pFlirtButton) {
        // Reached with a non-null button, since sprite was checked above; onFlirtButton relies on
        // that.
        onFlirtButton();
    }
    return true;
}

// Checks one condition after another, and the first that fails answers the tap and stops: a full
// equipment store, a player who is no friend, a beauty not conquered, a flirt already done today.
void FriendInteractScene::onFlirtButton() {
    if (m_pCommData->isEquipFull()) {
        showEquipFullOkDialog(friendinteract::kEquipFullText, DLG_EQUIP_FULL, SCENE_FRIEND_INTERACT);
        return;
    }
    if (m_nRelation != RELATION_FRIEND) {
        BeautyChat(friendinteract::kNotFriendText);
        return;
    }
    const int status = visitedStatus(m_nBeautyId);
    if (status == friendinteract::kStatusMet) {
        BeautyChat(friendinteract::kNotConqueredText);
    } else if (status == friendinteract::kStatusConquered) {
        // The value was stored by setMolestState when it last showed the button.
        if (m_pFlirtButton->getIntValue(0) == 0) {
            openToast();
            sendDissoluteRequest();
        } else {
            BeautyChat(friendinteract::kDoneTodayText);
        }
    }
}

// Seeds the generator with the current time on each call, so two calls at the same time value give
// the same greeting.
void FriendInteractScene::openToast() {
    gameSeedRand(static_cast<uint32_t>(appGetCurTime()));
    BeautyChat(friendinteract::kGreetings[gameRand() % 4]);
}

// Makes a new bubble per text and hands it over to show. The background sprite is one and the same
// for them and belongs to the scene.
void FriendInteractScene::BeautyChat(const char* text) {
    auto* bubble = new ChatPaoPao();
    if (m_pBubbleBg != nullptr)
        bubble->append(m_pBubbleBg);
    if (CABase* at = getBaseInLayout(0, kBubbleBase)) {
        bubble->setPosition(at->getX(), at->getY());
        bubble->setSize(at->getWidth(), at->getHeight());
    }
    bubble->setString(text, nullptr, friendinteract::kFontHeight, static_cast<int>(friendinteract::kWhite));
    bubble->show(this);
}

// Plays the opening animation once from its start. The scene registers as listener before the
// start, so that NotifyActionEnd can hide it again when it ends.
void FriendInteractScene::showOpenAc() {
    friendinteract::showIf(m_pHintAction, false);
    if (m_pOpenAction == nullptr)
        return;
    m_pOpenAction->resetAction();
    m_pOpenAction->SetSubIndex(0);
    m_pOpenAction->m_nPlayTimes = 1;
    m_pOpenAction->setActionChangeListener(this);
    m_pOpenAction->setVisible(true);
    m_pOpenAction->StartAnim(false);
}

// Serves two animations. The opening one is hidden and rewound for its next use; the story play's
// own is hidden and its story moves on one step.
void FriendInteractScene::NotifyActionEnd(Component* c) {
    if (c == nullptr)
        return;
    if (c == m_pOpenAction) {
        m_pOpenAction->setVisible(false);
        m_pOpenAction->StopAnim();
        m_pOpenAction->resetAction();
        m_pOpenAction->SetSubIndex(0);
        return;
    }
    if (m_pStoryPlay != nullptr && c == m_pStoryPlay->m_pAnimation) {
        c->setVisible(false);
        m_pStoryPlay->doStory(m_nStoryId, 0);
    }
}

// ---- requests

void FriendInteractScene::sendDissoluteRequest() {
    // Asks to start a flirt. The id is narrowed to 16 bits, as the message field has that width.
    ORVL::TDissoluteParamIn in;
    in.uid = std::to_string(m_pCommData->m_stLoginParam.uid);
    in.friendUid = m_pCommData->m_sVisitedUin;
    in.beautyId = static_cast<int16_t>(m_nBeautyId);
    queueSceneRequest(*this, CMD_DISSOLUTE_BEAUTY, in, true, false);
}

// showWaiting is true when the player waits for the result here, and false after a lost fight,
// where the scene is left right away.
void FriendInteractScene::sendDissoluteEndRequest(bool showWaiting) {
    ORVL::TDissoluteParamIn in;
    in.uid = std::to_string(m_pCommData->m_stLoginParam.uid);
    in.friendUid = m_pCommData->m_sVisitedUin;
    in.beautyId = static_cast<int16_t>(m_nBeautyId);
    // Notes which beauty the end was asked for, because a tap on another icon can change
    // m_nBeautyId before the reply.
    m_pCommData->m_nPendingDissoluteBeautyId = m_nBeautyId;
    queueSceneRequest(*this, CMD_DISSOLUTE_BEAUTY_END, in, showWaiting, false);
}

void FriendInteractScene::sendFriendBeautyRequest() {
    // The index may be out of range when the friend list is empty or has shrunk; then nothing is
    // sent.
    if (m_nFriendIndex < 0 || m_nFriendIndex >= static_cast<int>(m_pCommData->m_vFriends.size()))
        return;
    ORVL::TQueryBeautyInfoWithDissoluteParamIn in;
    in.uid = std::to_string(m_pCommData->m_stLoginParam.uid);
    in.friendUid = m_pCommData->m_vFriends[m_nFriendIndex].uid;
    queueSceneRequest(*this, CMD_QUERY_FRIEND_BEAUTY_LIST, in, true, false);
}

void FriendInteractScene::MolestEnd() {
    sendDissoluteEndRequest(true);
}

// ---- the guard fight and the stories

void FriendInteractScene::FightTalk(int kind) {
    // 0 starts the talk before the fight, 1 the story of a win, and other values that of a loss.
    startStory(kind == 0 ? kStoryFightTalk : kind == 1 ? kStoryFightWon : kStoryFightLost);
}

// Registers for both results before the fight scene is shown, so that none can be missed.
void FriendInteractScene::Fight() {
    NotificationCenter* centre = NotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, notification_selector(FriendInteractScene::onFightWin), friendinteract::kFightWin,
                        nullptr);
    centre->addObserver(this, notification_selector(FriendInteractScene::onFightLoss), friendinteract::kFightLoss,
                        nullptr);
    // The copy is what showNotify reads when it looks for a lost result after the return.
    m_pCommData->m_stPkReport = m_pCommData->m_stMolestReport;
    // The fight scene reads the parameters while it is shown; the member keeps them.
    m_stFightPara = friendinteract::kGuardFight;
    TScenePara para;
    para.returnScene = SCENE_FRIEND_INTERACT;
    para.extra = &m_stFightPara;
    SceneManager::getInstance()->showScene(SCENE_FIGHT, &para, true);
}

void FriendInteractScene::stopFightObservers() {
    NotificationCenter* centre = NotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, friendinteract::kFightWin);
    centre->removeObserver(this, friendinteract::kFightLoss);
}

// Only the guard fight this scene started is acted on: the first result stops
// both observations, so a later fight lost elsewhere finds no flirt to end.
void FriendInteractScene::onFightWin(void*) {
    stopFightObservers();
    // No fight is pending any more, so showNotify will not start the story of a loss. The report's
    // rounds stay, and they still let setMolestState choose rubbing.
    m_pCommData->m_stMolestReport.aux7 = 0;
    startStory(kStoryFightWon);
}

// aux7 keeps its value until the story has ended. showNotify may therefore start the same story as
// well, which startStory catches.
void FriendInteractScene::onFightLoss(void*) {
    stopFightObservers();
    startStory(kStoryFightLost);
}

// Takes the step that follows a story. It runs from the story play, or from startStory when there
// was nothing to play.
void FriendInteractScene::storyEndNotify(const ORVL::TStoryGroupCF& group) {
    // Written before the switch, so startStory sees that the end has been reported and does not
    // repeat it.
    m_nStoryEnded = group.triggerType;
    SceneManager* scenes = SceneManager::getInstance();
    switch (group.triggerType) {
    case kStoryFightTalk:
        Fight();
        break;
    case kStoryFightLost: {
        // Cleared before leaving, or the next showing would take the fight as pending and start
        // this story again.
        m_pCommData->m_stMolestReport.aux7 = 0;
        sendDissoluteEndRequest(false);
        stopFightObservers();
        TScenePara para;
        para.arg2 = friendinteract::kPlayTab;
        scenes->showScene(SCENE_CHUANG_DANG, &para, false);
        // Comes last because the scene may be gone afterwards; no member is used after it.
        scenes->clearScene(SCENE_FRIEND_INTERACT);
        break;
    }
    case kStoryGuidedStart:
        // The same greeting and request as from the flirt button, sent without that button's
        // checks.
        openToast();
        sendDissoluteRequest();
        m_pMolestPanel->m_bGuided = true;
        break;
    case kStoryGuidedEnd: {
        m_pMolestPanel->m_bGuided = false;
        stopFightObservers();
        TScenePara para;
        para.arg = friendinteract::kGuidedReturnArg;
        para.arg2 = friendinteract::kPlayTab;
        // backAction leaves arg, mode and returnScene unset; here they tell the hub that a guided
        // flirt is coming back.
        para.returnScene = SCENE_FRIEND_INTERACT;
        para.mode = friendinteract::kGuidedReturnMode;
        scenes->showScene(SCENE_CHUANG_DANG, &para, false);
        scenes->clearScene(SCENE_FRIEND_INTERACT);
        break;
    }
    // A won fight's story needs no step of its own: the player stays in the scene and goes on with
    // the panel.
    default:
        break;
    }
}

void FriendInteractScene::backAction() {
    TScenePara para;
    para.arg2 = friendinteract::kPlayTab;
    SceneManager* scenes = SceneManager::getInstance();
    scenes->showScene(SCENE_CHUANG_DANG, &para, false);
    scenes->clearScene(SCENE_FRIEND_INTERACT);
}

// Swallows keys during a guided visit, the back key included, so the guidance cannot be left
// halfway.
bool FriendInteractScene::keyPressed(int key) {
    if (m_bGuided || m_nInputLockCount >= 1)
        return true;
    if (key == kKeyBack) {
        backAction();
        return true;
    }
    if (getPopComponentsCount() == 0 || m_pWaitingDialog == nullptr)
        return SceneBase::keyPressed(key);
    return true;
}

// ---- replies

void FriendInteractScene::showReplyError(int code) {
    showErrorDialog(code);
}

// Shows the awards, the gained values and the charm panel, then redraws. In a guided visit it goes
// on to the closing story.
void FriendInteractScene::onFlirtEnded() {
    // A reference, so the removal below changes the list in CommData itself.
    std::vector<ORVL::TAwardCF>& awards = m_pCommData->m_vFightAwards;
    if (!awards.empty()) {
        m_pAwardPanel->clearAndDestroyItems();
        // Only the first award of type 7 is shown and kept.
        bool seen = false;
        // For award types 7, 3, 7 the first 7 and the 3 stay and the last 7 goes. seen is captured
        // by reference, so the state survives if the algorithm copies the predicate.
        awards.erase(std::remove_if(awards.begin(), awards.end(),
                                    [&seen](const ORVL::TAwardCF& award) {
                                        if (award.type != 7)
                                            return false;
                                        const bool later = seen;
                                        seen = true;
                                        return later;
                                    }),
                     awards.end());
        m_pAwardPanel->appendAwards(awards);
        m_pAwardPanel->show();
    }
    std::string text = "获得" + std::to_string(m_pCommData->m_nDissoluteEndValue) + "魅力";
    // The second part of the text appears just for a positive change.
    if (m_pCommData->m_nDissoluteDelta > 0)
        text += "," + std::to_string(m_pCommData->m_nDissoluteDelta) + "风流度";
    Toast::showText(text);
    // Set back so that a later flirt does not show this value again.
    m_pCommData->m_nDissoluteEndValue = 0;
    showCharmUpdatePanel(this);
    refresh();
    if (m_bGuided) {
        // Cleared before the story starts. The story may end inside startStory and take the player
        // out of this scene, so that call also has to come last.
        m_bGuided = false;
        startStory(kStoryGuidedEnd);
    }
}

// Sorts a reply by its code first. A full equipment store gets its own dialog for the two flirt
// commands, while the same code from another command is shown as an ordinary error.
bool FriendInteractScene::replyAction(int cmd, int code) {
    if (code == friendinteract::kEquipFullCode && (cmd == CMD_DISSOLUTE_BEAUTY || cmd == CMD_DISSOLUTE_BEAUTY_END)) {
        std::string text;
        getErrMsg(code, text);
        showEquipFullOkDialog(text.c_str(), DLG_EQUIP_FULL, SCENE_FRIEND_INTERACT);
        return true;
    }
    if (code != 0) {
        showReplyError(code);
        return true;
    }
    switch (cmd) {
    case CMD_FRIEND_PROC_REQUEST:
        if (m_nRelation == RELATION_OTHER) {
            Toast::showText("好友申请已经成功发送");
        } else {
            const std::string nick =
                m_pVisited != nullptr ? CommData::getHotDataValue(*m_pVisited, ORVL::HOT_DATA_NICK, "-") : "-";
            // Kept in a member because the parameters carry just a pointer to it; a local string
            // would end with this block.
            m_sAddedText = "成功将" + plainText(nick) + "加为好友";
            TScenePara para;
            para.extra = &m_sAddedText;
            SceneManager::getInstance()->showScene(SCENE_FRIEND_REQUESTER, &para, true);
        }
        break;
    case CMD_DISSOLUTE_BEAUTY:
        showOpenAc();
        // Reads the play state anew, which moves the panel from ready to rubbing once the flirt
        // counts as started.
        refresh();
        break;
    case CMD_DISSOLUTE_BEAUTY_END:
        onFlirtEnded();
        break;
    case CMD_QUERY_FRIEND_BEAUTY_LIST:
        // Checked again, as the friend list may have changed since the request was sent.
        if (m_nFriendIndex >= 0 && m_nFriendIndex < static_cast<int>(m_pCommData->m_vFriends.size())) {
            TScenePara para;
            // The 0 makes initList choose the first beauty of the new friend. The scene then runs
            // its own showing steps in their usual order, showMap before showNotify.
            para.arg = 0;
            para.arg2 = RELATION_FRIEND;
            para.mode = m_nFriendIndex;
            // A local copy is enough, because showMap copies the record before it returns.
            ORVL::THotDataInfo chosen = m_pCommData->m_vFriends[m_nFriendIndex];
            para.extra = &chosen;
            showMap(&para);
            showNotify();
        }
        break;
    default:
        break;
    }
    return true;
}

// Passes on network replies. Events of other kinds and commands not listed return true, a reply
// without a payload returns false.
bool FriendInteractScene::execute(int event, void* payload) {
    SceneBase::execute(event, payload);
    if (event != EVENT_NET_REPLY)
        return true;
    if (payload == nullptr)
        return false;
    TTransNotify& notify = *static_cast<TTransNotify*>(payload);
    // Handled ahead of the switch, since a failed transfer names no request, and marked as handled
    // for whoever sees the notice next.
    if (notify.cmd == CMD_TRANSFER_FAILED) {
        showReplyError(notify.code);
        notify.handled = true;
        return true;
    }
    switch (notify.cmd) {
    case CMD_FRIEND_PROC_REQUEST:
    case CMD_DISSOLUTE_BEAUTY:
    case CMD_DISSOLUTE_BEAUTY_END:
    case CMD_QUERY_FRIEND_BEAUTY_LIST:
        return replyAction(notify.cmd, notify.code);
    default:
        return true;
    }
}

} // namespace tessel
