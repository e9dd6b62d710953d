/*
 * Shows the friend cards, the demeanor bar and the injury count-down, and turns taps into requests
 * whose replies open the next scene or redraw this one. itemAction sorts taps by their source and
 * cardAction remembers the chosen friend. execute later hands the reply to replyAction, which
 * relies on that remembered friend. refreshInfo redraws the points, bar and cards from CommData,
 * while refreshTime runs from handle and updates the injury display when the server second
 * changes.
 */
#include "FriendPlayScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "CABase.h"
#include "CCommAwardPanel.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommRefresh.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "EnergyBar.h"
#include "FriendItem.h"
#include "GiftMsg.h"
#include "BeautyMsg.h"
#include "ListTeardown.h"
#include "ORVLDef.h"
#include "PanelLayout.h"
#include "SceneIndex.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "ScrollList.h"
#include "StringItem.h"
#include "TextUtil.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace friend_play_scene {
const int kFont = 16;
const uint32_t kBarTextColour = 0xFFFFFFFFu;
const int64_t kHintGold = 4294962587LL; // 0xFFFFED9B
const int64_t kHintBlue = 4281558783LL; // 0xFF3366FF
const int kHintWidth = 260;
const char kHurtToast[] = "不久前因调戏好友红颜被打得落花流水，需疗伤一段时间";
// Sprite ids of a card.
const int kVisitTag = 0;
const int kTeamTag = 6;
const int kTeamViewMode = 1;

// Holds a 64-bit sum to the int32 range, so a loss time near the top does not wrap to a negative
// end time.
int32_t clampToInt32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// Appends the label and registers it for recycling, then returns it so that creation and
// assignment fit in one expression. The label must not be null, as callers use the result at once.
StringItem* own(FriendPlayScene& scene, StringItem* label) {
    scene.append(label);
    scene.addToRecycleList(label);
    return label;
}
} // namespace friend_play_scene

FriendPlayScene::FriendPlayScene(CProject* project, SceneBase* parent) : SceneBase(nullptr), m_pParentScene(parent) {
    using namespace friend_play_scene;
    setProject(project);
    loadMapScene(kStudioScene);
    m_pHurtMark = panelLayoutBase(*this, kStudioScene, 1, kHurtMarkBase);
    m_pClaimButton = panelSceneSprite(*this, kStudioScene, kClaimTag);
    // The layout lookup yields a general component, so the click flag is set only when it really
    // is a sprite.
    if (auto* claim = dynamic_cast<CSprite*>(m_pClaimButton))
        claim->m_bClickable = true;

    m_pPointsText = own(*this, newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kPointsBase), ""));
    m_pPointsText->setAlign(1);
    own(*this, newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kResetBase), "0点恢复"));
    m_pHurtText = own(*this, newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kHurtTextBase), ""));
    m_pHurtText->setFontHeight(kFont);
    m_pHurtText->setAlign(1);

    m_pFriendList = new ScrollList();
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kListBase))
        m_pFriendList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    // Cards past the list's edges are cut there.
    m_pFriendList->setClipRectSetting(true);
    // The tile's tap reaches the scene as the list's selection.
    m_pFriendList->m_pItemListener = this;
    append(m_pFriendList);
    addToRecycleList(m_pFriendList);
    buildBar();

    m_pAwardPanel = new CCommAwardPanel(parent, 1, true);
    addToRecycleList(m_pAwardPanel);
}

// Builds the bar in the rectangle of its layout element and puts the hint text directly to its
// right. When that element is absent, the bar and hint are still created, but keep their default
// geometry.
void FriendPlayScene::buildBar() {
    using namespace friend_play_scene;
    CABase* place = panelLayoutBase(*this, kStudioScene, 0, kBarBase);
    m_pDemeanorBar = new EnergyBar();
    TEnergyBarUIParams images;
    images.m_pBack = panelProjectSprite(getProject(), kBarBack);
    images.m_pBar = panelProjectSprite(getProject(), kBarFill);
    m_pDemeanorBar->setImages(images);
    m_pDemeanorBar->m_nValTextFontHeight = kFont;
    if (place != nullptr) {
        m_pDemeanorBar->setBarSize(place->getWidth(), place->getHeight(), 0, 0, 0);
        m_pDemeanorBar->setPosition(place->getX(), place->getY());
    }
    m_pDemeanorBar->setValTextAlign(VALTEXT_CENTER);
    append(m_pDemeanorBar);
    addToRecycleList(m_pDemeanorBar);
    m_pDemeanorBar->setValTextVisible(true);
    m_pDemeanorBar->setValTextColor(kBarTextColour);

    m_pHintText = own(*this, newNormalValueString(place, ""));
    if (place != nullptr)
        m_pHintText->setX(place->getX() + place->getWidth());
    // The three runs stand on one line: wide enough for twelve characters and their gaps.
    m_pHintText->setWidth(kHintWidth);
    m_pHintText->setSupportRichTxt(true);
    // Each metaTag sets font and colour for the text after it, so the middle run is blue and the
    // gold must be set again for the last one.
    m_pHintText->setString((metaTag(kFont, kHintGold) + "风流度满必得" + metaTag(kFont, kHintBlue) + "三星以上" +
                            metaTag(kFont, kHintGold) + "异宝")
                               .c_str());
}

// The cards and the tile are created outside the recycle list, so they are deleted here through
// the list that holds them.
FriendPlayScene::~FriendPlayScene() {
    clearList();
}

void FriendPlayScene::showNotify() {
    SceneBase::showNotify();
    updateStatus();
    refreshInfo();
    refreshTime();
    setHurtStatus();
}

void FriendPlayScene::hideNotify() {
    SceneBase::hideNotify();
}

// Runs with the scene's updates; refreshTime itself limits the work to once per server second.
void FriendPlayScene::handle(float dt) {
    SceneBase::handle(dt);
    refreshTime();
}

// The end is exclusive: with a loss time of 1000 the player is hurt up to 1179 and healed at 1180.
// Adding in 64 bits avoids overflow.
bool FriendPlayScene::isHurt() const {
    return int64_t{m_pCommData->getServerNow()} < int64_t{m_pCommData->m_stProfile.dissolute.lossTime} + kHurtSeconds;
}

void FriendPlayScene::refreshInfo() {
    CommData& data = *m_pCommData;
    // When the friend data is due for renewal, nothing is drawn yet; the friend list reply calls
    // refreshInfo again, which then fills the scene.
    if (checkNeedRefresh(data, REFRESH_FRIENDS, 0)) {
        data.requestFriendList(true);
        return;
    }
    const ORVL::TDissoluteDb& play = data.m_stProfile.dissolute;
    m_pPointsText->setString(("(" + std::to_string(play.playCount) + "/" + std::to_string(play.playMax) + ")").c_str());
    const int32_t max = TextUtil::strToInt(m_pConfigManager->getCommConf(ORVLDef::MAX_VALUE_DEMEANOR));
    const int32_t demeanor = play.demeanor;
    m_pDemeanorBar->setMaxAndCurVal(max, demeanor);
    // The claim button and the hint exclude each other: at or above the maximum the button shows,
    // below it the hint does.
    const bool full = demeanor >= max;
    if (m_pClaimButton != nullptr)
        m_pClaimButton->setVisible(full);
    m_pHintText->setVisible(!full);
    buildList();
}

void FriendPlayScene::clearList() {
    if (m_pFriendList == nullptr)
        return;
    deleteAllListItem(*m_pFriendList);
}

void FriendPlayScene::buildList() {
    // Must be read before clearList, which scrolls the list back to its start.
    const int offset = m_pFriendList->m_nViewPortX;
    clearList();
    int64_t total = 0;
    const std::vector<ORVL::THotDataInfo>& friends = m_pCommData->m_vFriends;
    for (size_t i = 0; i < friends.size(); ++i) {
        auto* card = new FriendItem(getProject(), FriendItem::kModePlayWithFriends);
        card->setData(friends[i]);
        // The card carries its position in the friend list; cardAction reads it back as the
        // selected index.
        card->setIntValue(0, static_cast<int>(i));
        card->setActionListener(this);
        m_pFriendList->insertListItem(card, static_cast<int>(i));
        // Widths are summed to find the furthest scroll offset that still fills the list.
        total += card->getWidth();
    }
    if (CSprite* tile = copyProjectSprite(getProject(), kAddTileObject)) {
        // The tile is marked with its object id in the same slot where a card holds its index, so
        // itemAction has to tell cards apart before it compares this value.
        tile->setIntValue(0, kAddTileObject);
        tile->setFocusable(true);
        tile->m_bClickable = true;
        tile->setActionListener(this);
        m_pFriendList->insertListItem(tile, static_cast<int>(friends.size()));
        total += tile->getWidth();
    }
    // Emptying the list scrolled it home: the old offset comes back unless it is past the new end.
    const int64_t largest = std::max<int64_t>(0, total - m_pFriendList->getWidth());
    // With 1000 of content in a list 400 wide the largest offset is 600, so an old offset of 700
    // becomes 600 and one of 250 is kept. Content narrower than the list gives 0.
    m_pFriendList->setViewPortX(static_cast<int>(std::min<int64_t>(offset, largest)));
}

void FriendPlayScene::refreshTime() {
    const int32_t now = m_pCommData->getServerNow();
    // Repeated calls within one server second stop here, so the text is not rebuilt on each frame.
    if (now == m_nLastSecond)
        return;
    m_nLastSecond = now;
    // Comes before the hurt check so that the mark and text are hidden in the very second the
    // injury ends.
    setHurtStatus();
    if (!isHurt())
        return;
    bool finished = false;
    const int32_t end =
        friend_play_scene::clampToInt32(int64_t{m_pCommData->m_stProfile.dissolute.lossTime} + kHurtSeconds);
    m_pHurtText->setString((getCountDownTime(end, now, finished) + "后伤愈").c_str());
}

// Shows or hides the injury mark, the count-down and its frame together from one isHurt result, so
// they cannot disagree. The mark and the frame may be missing from the layout.
void FriendPlayScene::setHurtStatus() {
    const bool hurt = isHurt();
    if (m_pHurtMark != nullptr)
        m_pHurtMark->setVisible(hurt);
    m_pHurtText->setVisible(hurt);
    // The count-down's frame stands only with it.
    if (CABase* frame = getBaseInLayout(0, kHurtTextBase))
        frame->setVisible(hurt);
}

// Sends the friend held in m_stSelFriend, so cardAction must have stored the selection first.
void FriendPlayScene::sendVisit() {
    ORVL::TQueryBeautyInfoWithDissoluteParamIn in;
    in.friendUid = m_stSelFriend.uid;
    queueHostRequest(CMD_QUERY_FRIEND_BEAUTY_LIST, in, true);
}

// The caller must already have established that card is a FriendItem, since the cast here is
// unchecked. The selection is stored before the switch, so even a tap on another sprite of the
// card selects it.
bool FriendPlayScene::cardAction(int spriteId, Component* card) {
    auto* item = static_cast<FriendItem*>(card);
    // Copied by value, because buildList may delete the card before the reply that needs this
    // friend arrives.
    m_stSelFriend = item->m_stHotData;
    m_nSelIndex = item->getIntValue(0);
    switch (spriteId) {
    // The card's "点击查看" visits as its beauties button does.
    case friend_play_scene::kVisitTag:
    case FriendItem::kViewTag:
        if (isHurt())
            Toast::show(friend_play_scene::kHurtToast, false, 2.0f, 0.0f);
        else
            sendVisit();
        return true;
    case friend_play_scene::kTeamTag:
        // Stale team data is requested first, and the reply then opens the team view; otherwise
        // the view opens at once.
        if (m_pCommData->isNeedRefreshTeamInfo(m_stSelFriend.uid))
            m_pCommData->requestSingleFriendInfo(m_stSelFriend.uid);
        else
            m_pCommData->enterFriendPetScene(m_stSelFriend.uid, friend_play_scene::kTeamViewMode);
        return true;
    default:
        return true;
    }
}

bool FriendPlayScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr)
        return false;
    // The tile reports itself, or through the list that holds it.
    const bool fromCard = dynamic_cast<FriendItem*>(item) != nullptr;
    // Sprites of cards and of the scene itself are ruled out before the value is compared, so a
    // card sprite holding 113 is not taken for the tile.
    if (!fromCard && item != this && sprite->getIntValue(0) == kAddTileObject) {
        TScenePara para;
        para.returnScene = SCENE_CHUANG_DANG;
        SceneManager::getInstance()->showScene(SCENE_FRIEND_MAIN, &para, true);
        return true;
    }
    if (item == this && sprite->m_nType == kClaimTag) {
        ORVL::TGetRewardDemeanorParamIn in;
        queueHostRequest(CMD_GET_REWARD_DEMEANOR, in, true);
        return true;
    }
    if (fromCard)
        return cardAction(sprite->m_nType, item);
    return false;
}

bool FriendPlayScene::replyAction(int cmd, int code) {
    // Filters the commands before looking at the code, so an error belonging to another command
    // raises no dialog from here.
    switch (cmd) {
    case CMD_FRIEND_GET_LIST:
    case CMD_QUERY_ALL_INFO_TEAM:
    case CMD_QUERY_FRIEND_BEAUTY_LIST:
    case CMD_GET_REWARD_DEMEANOR:
        break;
    default:
        return false;
    }
    if (code != 0) {
        showErrorDialog(code);
        return true;
    }
    CommData& data = *m_pCommData;
    switch (cmd) {
    case CMD_FRIEND_GET_LIST:
        refreshInfo();
        break;
    case CMD_QUERY_ALL_INFO_TEAM:
        data.enterFriendPetScene(data.m_sViewedUin, friend_play_scene::kTeamViewMode);
        break;
    case CMD_QUERY_FRIEND_BEAUTY_LIST: {
        TScenePara para;
        para.arg = 0;
        para.arg2 = 1;
        para.returnScene = 0;
        para.mode = m_nSelIndex;
        // The parameter holds a pointer, so it points to the member, which outlives this block,
        // and not to a local copy.
        para.extra = &m_stSelFriend;
        SceneManager::getInstance()->showScene(SCENE_FRIEND_INTERACT, &para, true);
        break;
    }
    // After the filter above, only the demeanor reward command can reach this branch.
    default:
        updateStatus();
        refreshInfo();
        refreshTime();
        setHurtStatus();
        if (!data.m_vDemeanorAwards.empty()) {
            m_pAwardPanel->clearAndDestroyItems();
            m_pAwardPanel->appendAwards(data.m_vDemeanorAwards);
            m_pAwardPanel->show();
            // Emptied once shown, so a later reward reply does not present the same awards again.
            data.m_vDemeanorAwards.clear();
        }
        break;
    }
    return true;
}

bool FriendPlayScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    const TTransNotify& notify = *static_cast<TTransNotify*>(payload);
    replyAction(notify.cmd, notify.code);
    return true;
}

} // namespace tessel
