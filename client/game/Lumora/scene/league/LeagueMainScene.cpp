/*
 * Draws the league's home scene from the shared CommData and turns taps and network replies into
 * scene changes, panels and further requests. The constructor builds the widgets once through
 * initData; refresh then rewrites their state on each showing and after most successful replies,
 * and restarts the two one-second timers that drive the dissolution count-down and the upgrade
 * bars. Taps enter at itemAction and go on to sceneTap, while replies enter at execute, which
 * reads results that already lie in CommData. A gathering reply plays an animation under an input
 * lock before its result is shown. hideNotify stops the timers, and the next showNotify starts
 * them again through refresh.
 */
#include "LeagueMainScene.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "CAction.h"
#include "CCActions.h"
#include "CCAppendAction.h"
#include "CCRemoveAction.h"
#include "CCommAwardPanel.h"
#include "CLeagueDynamicInfoPanel.h"
#include "CSprite.h"
#include "CityBattleMsg.h"
#include "CommData.h"
#include "CommRefresh.h"
#include "CommUtil.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfLeague.h"
#include "ConfigManager.h"
#include "EnergyBar.h"
#include "ImageText.h"
#include "LFTips.h"
#include "LeagueCommon.h"
#include "LeagueDb.h"
#include "LeagueHotData.h"
#include "LeagueMainInfoItem.h"
#include "LeagueMsg.h"
#include "LeagueResourcePanel.h"
#include "NoticeMsg.h"
#include "ORVLDef.h"
#include "PanelLayout.h"
#include "PlainText.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "ResourceDonatePanel.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "ChatRoomPanel.h"
#include "StringItem.h"
#include "TextUtil.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace {
const int kLeagueMainFont = 16;
const int kLeagueMainLeader = 6;
const int kLeagueMainKindBasalt = 2;

// Null when the studio scene has no such tag or when it holds something other than a CSprite,
// which is why leagueMainShow accepts null.
CSprite* leagueMainSprite(LeagueMainScene& scene, int tag) {
    return dynamic_cast<CSprite*>(panelSceneSprite(scene, LeagueMainScene::kStudioScene, tag));
}
void leagueMainShow(CSprite* sprite, bool on) {
    if (sprite != nullptr)
        sprite->setVisible(on);
}
// A mark or animation of object 1431, not focusable, on the scene and its recycle list.
CAction* leagueMainAction(LeagueMainScene& scene, int index, int x, int y) {
    CAction* action = copyProjectAction(scene.getProject(), LeagueMainScene::kMarksObject, index);
    // An empty CAction stands in for an animation the project lacks, so callers can position, show
    // and hide the result without a null check.
    if (action == nullptr)
        action = new CAction(nullptr);
    action->setPosition(x, y);
    action->setFocusable(false);
    scene.append(action);
    scene.addToRecycleList(action);
    return action;
}
// Server seconds as an int32 difference: clamped, so any server moment fits.
int32_t leagueMainClamp(int64_t v) {
    // The bounds are applied in 64 bits before the cast: 3,000,000,000 becomes 2,147,483,647
    // instead of wrapping to a negative number.
    return static_cast<int32_t>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, v)));
}
} // namespace

LeagueMainScene::LeagueMainScene(CProject* project) : SceneBase(project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    initData();
}

// Both timers call into this object, so they are stopped before it goes away. The chat panel is
// created on demand and is not on the recycle list, so it is deleted here; the widgets in the
// vectors are on that list, and clearing the vectors drops only the pointers.
LeagueMainScene::~LeagueMainScene() {
    unschedule(schedule_selector(LeagueMainScene::dissCntDownCallBack));
    unschedule(schedule_selector(LeagueMainScene::upDateBuildingCallBack));
    if (m_pChatPanel != nullptr) {
        m_pChatPanel->hide();
        delete m_pChatPanel;
    }
    m_vLevelTexts.clear();
    m_vUpgradeBars.clear();
    m_vUpgradeMarks.clear();
}

// Creates everything that refresh, showNotify and hideNotify use without a null check, so it has
// to finish before the scene is first shown. The chat and dynamics panels are the exception: they
// stay null until first opened, and their users test for that.
void LeagueMainScene::initData() {
    m_pDissolveText = panelValueLabel(*this, kStudioScene, kDissolveBase, "00:00:00", 0, kLeagueMainFont);
    m_pDissolveText->setAlign(1);
    addToRecycleList(m_pDissolveText);
    m_pNoticeText = panelValueLabel(*this, kStudioScene, kNoticeBase, "-", 0, kLeagueMainFont);
    addToRecycleList(m_pNoticeText);

    addBuildingWidgets();

    m_pApplyMark = leagueMainAction(*this, kApplyMarkAction, 0, 0);
    m_pDigMark = leagueMainAction(*this, kDigMarkAction, 0, 0);
    m_pCutMark = leagueMainAction(*this, kCutMarkAction, 0, 0);

    m_pResourcePanel = new LeagueResourcePanel(this);
    addToRecycleList(m_pResourcePanel);
    m_pAwardPanel = new CCommAwardPanel(this, 1, true);
    addToRecycleList(m_pAwardPanel);
    m_pDonatePanel = new ResourceDonatePanel(this);
    addToRecycleList(m_pDonatePanel);

    m_pInfoItem = new LeagueMainInfoItem(this);
    // Places the strip mostly beyond the left edge, with kShownWidth of it left in view. With a
    // width of 300 and 40 shown, x would be -260.
    m_pInfoItem->setPosition(LeagueMainInfoItem::kShownWidth - m_pInfoItem->getWidth(), 5);
    m_pInfoItem->setActionListener(this);
    append(m_pInfoItem);
    addToRecycleList(m_pInfoItem);

    m_pFightTips = new LFTips(this);
    addToRecycleList(m_pFightTips);

    setHasRollMsgBar(true, ROLL_BAR_POS_SHORT, ROLL_TYPE_LEAGUE);
}

// Runs at construction and again on each refresh, because the league data can gain buildings
// later. The number of level figures already made is also the index of the next building, so
// existing widgets are kept and only the missing ones are added.
void LeagueMainScene::addBuildingWidgets() {
    const auto& buildings = m_pCommData->m_stLeagueData.buildings;
    while (m_vLevelTexts.size() < buildings.size()) {
        const int i = static_cast<int>(m_vLevelTexts.size());
        // A building beyond the scene's places gets no widgets.
        CABase* levelPlace = panelLayoutBase(*this, kStudioScene, 0, kLevelBase + i);
        CABase* barPlace = panelLayoutBase(*this, kStudioScene, 0, kBarBase + i);
        CABase* markPlace = panelLayoutBase(*this, kStudioScene, 0, kMarkBase + i);
        // All three places are checked before anything is created. A building therefore gets its
        // whole set or nothing, and the level, width, bar and mark vectors keep the same length
        // and can share one index.
        if (levelPlace == nullptr || barPlace == nullptr || markPlace == nullptr) {
            appLog("LeagueMainScene: no place for building %d of %d; it gets no level, bar or animation\n", i + 1,
                   static_cast<int>(buildings.size()));
            return;
        }
        auto* digits = dynamic_cast<CSprite*>(panelProjectSprite(getProject(), kDigitsObject));
        // Maps each character of the digit string to the sprite frame of the same number, so '7'
        // draws frame 7.
        int* glyphs = new int[10];
        for (int g = 0; g < 10; ++g)
            glyphs[g] = g;
        auto* level = new ImageText(new std::string("0123456789"), digits, glyphs, 10);
        level->setPosition(levelPlace->getX(), levelPlace->getY());
        level->setSize(levelPlace->getWidth(), levelPlace->getHeight());
        level->setFocusable(false);
        level->setString("1");
        append(level);
        addToRecycleList(level);
        // The width is stored beside the figure because refreshBuildingLvl clips the digits to the
        // place's width at each redraw.
        m_vLevelTexts.push_back(level);
        m_vLevelWidths.push_back(levelPlace->getWidth());

        auto* bar = new EnergyBar();
        TEnergyBarUIParams images;
        images.m_pBack = panelProjectSprite(getProject(), kBarBackObject);
        images.m_pBar = panelProjectSprite(getProject(), kBarFillObject);
        bar->setImages(images);
        bar->m_nValTextFontHeight = kLeagueMainFont;
        bar->setBarSize(barPlace->getWidth(), barPlace->getHeight() / 2, 0, 0, 0);
        bar->setPosition(barPlace->getX(), barPlace->getY() + 5);
        bar->setValTextAlign(VALTEXT_CENTER);
        bar->setFocusable(false);
        bar->setVisible(false);
        append(bar);
        addToRecycleList(bar);
        m_vUpgradeBars.push_back(bar);

        CAction* mark = leagueMainAction(*this, kUpgradeAction, markPlace->getX(), markPlace->getY());
        mark->setVisible(false);
        m_vUpgradeMarks.push_back(mark);
    }
}

void LeagueMainScene::handle(float dt) {
    SceneBase::handle(dt);
}

void LeagueMainScene::showMap(const TScenePara*) {}

// Draws at once from the cached data and does not wait for the hot data it may have asked for;
// that reply calls refresh again. The end query is restarted first, because refresh can already
// need it for an upgrade that has run out.
void LeagueMainScene::showNotify() {
    SceneBase::showNotify();
    m_stEndQuery.restart();
    if (checkNeedRefresh(*m_pCommData, REFRESH_LEAGUE, 0))
        onRequestHotdata();
    refresh();
    m_pInfoItem->playMoveAction();
    m_pFightTips->show();
    setHasRollMsgBar(true, ROLL_BAR_POS_SHORT, ROLL_TYPE_LEAGUE);
}

// Stops both timers, so a hidden scene neither counts down nor switches to the home scene or asks
// about upgrades. refresh schedules them again at the next showing.
void LeagueMainScene::hideNotify() {
    SceneBase::hideNotify();
    unschedule(schedule_selector(LeagueMainScene::dissCntDownCallBack));
    unschedule(schedule_selector(LeagueMainScene::upDateBuildingCallBack));
    m_pResourcePanel->hide();
    m_pFightTips->hide();
}

// Safe to repeat: each timer is unscheduled before it is scheduled, so several replies in a row
// leave one of each running. addBuildingWidgets comes first, so that the loops below find widgets
// for buildings that have just arrived.
void LeagueMainScene::refresh() {
    CommData& data = *m_pCommData;
    const ORVL::TLeagueDataDb& league = data.m_stLeagueData;
    addBuildingWidgets();
    m_pInfoItem->refresh();
    const std::string notice = leagueNoticeText(league.announcement);
    // Only a real announcement goes through plainText; the text that leagueNoticeText gives for an
    // empty one is shown as it is.
    m_pNoticeText->setString(league.announcement.empty() ? notice.c_str() : plainText(notice).c_str());

    // Widened to 64 bits before subtracting, then clamped. A dissolveTime of 0 gives a large
    // negative number, which takes the branch that hides the count-down.
    m_nDissolveLeft = leagueMainClamp(static_cast<int64_t>(league.dissolveTime) - data.getServerNow());
    unschedule(schedule_selector(LeagueMainScene::dissCntDownCallBack));
    if (m_nDissolveLeft >= 1) {
        leagueMainShow(leagueMainSprite(*this, kDissolveTag), true);
        m_pDissolveText->setVisible(true);
        schedule(schedule_selector(LeagueMainScene::dissCntDownCallBack), 1.0f);
        // Called directly so the text is right at once instead of a second later. With 3 seconds
        // left this call shows 3, the next two ticks show 2 and 1, and the third tick leaves the
        // scene.
        dissCntDownCallBack(0.0f);
    } else {
        leagueMainShow(leagueMainSprite(*this, kDissolveTag), false);
        m_pDissolveText->setVisible(false);
    }

    m_pApplyMark->setVisible(data.checkAppliment());
    size_t i = 0;
    // Widgets belong to buildings by their place in the iteration order, not by building id, and
    // refreshBuildingLvl walks the container the same way. Buildings without widgets come last and
    // are skipped.
    for (const auto& entry : league.buildings) {
        if (i >= m_vUpgradeMarks.size())
            break;
        m_vUpgradeMarks[i++]->setVisible(entry.second.upgradeStartTime >= 1);
    }

    const ORVL::TLeaguePlayersDb* own = leagueOwnMember(data);
    // Without an own member entry both values are 0; the join moment then lies far in the past,
    // and the marks depend on the counts alone.
    const int32_t position = own != nullptr ? own->position : 0;
    const int32_t joined = own != nullptr ? own->joinTime : 0;
    // On the day of joining, counted in the UTC+8 zone, anyone but the leader sees neither mark.
    // Otherwise a mark shows while its count is still 0, meaning that the action has not been used
    // yet.
    if (position != kLeagueMainLeader && sameDayAtZone8(joined, data.getServerNow())) {
        m_pDigMark->setVisible(false);
        m_pCutMark->setVisible(false);
    } else {
        m_pDigMark->setVisible(data.m_stProfile.leagueSelf.digCount == 0);
        m_pCutMark->setVisible(data.m_stProfile.leagueSelf.chopCount == 0);
    }

    unschedule(schedule_selector(LeagueMainScene::upDateBuildingCallBack));
    schedule(schedule_selector(LeagueMainScene::upDateBuildingCallBack), 1.0f);
    refreshBuildingLvl();
    checkEatChicken();
}

void LeagueMainScene::dissCntDownCallBack(float) {
    // The zero check comes before the text is written, so 0 is never drawn: the tick that finds
    // nothing left stops the timer and goes home.
    if (m_nDissolveLeft <= 0) {
        m_nDissolveLeft = 0;
        unschedule(schedule_selector(LeagueMainScene::dissCntDownCallBack));
        SceneManager::getInstance()->showScene(SCENE_HOME, nullptr, true);
        Toast::showText("帮派已经解散");
        return;
    }
    m_pDissolveText->setString(leagueDissolveText(m_nDissolveLeft).c_str());
    --m_nDissolveLeft;
}

void LeagueMainScene::upDateBuildingCallBack(float) {
    refreshBuildingLvl(true);
}

// Writes each building's level and upgrade bar, and collects the upgrades that should be over by
// now so that one query can ask about all of them. refresh calls it with tick false and the timer
// with tick true; LeagueEndQuery uses the difference to bound the queries.
void LeagueMainScene::refreshBuildingLvl(bool tick) {
    CommData& data = *m_pCommData;
    const int64_t now = data.getServerNow();
    // Points into the entries of the shared league data. The pointers stay good because nothing is
    // added to or removed from the container before they are used below.
    std::vector<ORVL::TLeagueBuildingDb*> ended;
    size_t i = 0;
    for (auto& entry : data.m_stLeagueData.buildings) {
        if (i >= m_vLevelTexts.size())
            break;
        ORVL::TLeagueBuildingDb& building = entry.second;
        // A level wider than its place is cut at it, not drawn over the next building's.
        setClippedDigits(m_vLevelTexts[i], std::to_string(building.level), m_vLevelWidths[i]);
        ORVL::TLeagueBuildingCF row;
        // Without a configuration row for this building and level the length is 0, so a running
        // upgrade counts as over once more than 3 seconds have passed.
        const int64_t length = data.getLeagueBuildCf(building.buildingId, building.level, row) == 1
                                   ? static_cast<int64_t>(row.upgradeSeconds)
                                   : 0;
        const int64_t start = building.upgradeStartTime;
        const int64_t elapsed = now - start;
        EnergyBar* bar = m_vUpgradeBars[i];
        // A start of 0 means no upgrade is running. A start at or after the current server time
        // also hides the bar, so a negative elapsed time is never drawn.
        if (start != 0 && elapsed > 0) {
            bar->setVisible(true);
            bar->setMaxAndCurVal(leagueMainClamp(length), leagueMainClamp(elapsed));
            bar->updateValText();
            // Three seconds of grace before the server is asked. With a start at 1000 and a length
            // of 600, the building is still left alone at 1603 and is collected at 1604.
            if (elapsed > length + 3)
                ended.push_back(&building);
        } else {
            bar->setVisible(false);
        }
        ++i;
    }
    // One query at a time for all the buildings past their end; a server that still
    // reports them running is asked again only as the bounded query allows.
    if (ended.empty() || data.m_bLeagueInfoRequested || !m_stEndQuery.due(tick))
        return;
    // The cached buildings no longer count as upgrading until the answer.
    for (ORVL::TLeagueBuildingDb* building : ended)
        building->upgradeStartTime = 0;
    // Takes the result of queueing, so a query that never entered the queue does not count as in
    // flight. The upgrade animations change only in refresh, and so keep playing until the reply
    // arrives.
    data.m_bLeagueInfoRequested = onRequestLeagueInfo();
}

// Shows the feast entry when the player has feasts left and at least one feast has a free portion
// the player has not eaten from. With a limit of 2, one feast used and 9 of 10 portions eaten by
// others, it is shown. Without a configuration manager the limit is 0 and the entry stays hidden.
void LeagueMainScene::checkEatChicken() {
    CommData& data = *m_pCommData;
    const int32_t most =
        m_pConfigManager != nullptr ? TextUtil::strToInt(m_pConfigManager->getCommConf(ORVLDef::LEAGUE_EAT_TIMES)) : 0;
    bool open = false;
    if (data.m_stProfile.leagueSelf.feastCount < most) {
        // The eaters are listed as text, so the own uid is converted once and compared as a
        // string.
        const std::string self = std::to_string(data.m_stLoginParam.uid);
        for (const ORVL::TLeagueAddVitDb& feast : data.m_stLeagueData.addVits) {
            const bool ate = std::find(feast.eaterUids.begin(), feast.eaterUids.end(), self) != feast.eaterUids.end();
            if (!ate && feast.eatenCount < feast.portions) {
                open = true;
                break;
            }
        }
    }
    leagueMainShow(leagueMainSprite(*this, kFeastEntryTag), open);
}

void LeagueMainScene::onRequestHotdata() {
    ORVL::TBatchGetHotDataParamIn in;
    for (const ORVL::TLeaguePlayersDb& member : m_pCommData->m_stLeagueData.players)
        in.uids.push_back(member.uid);
    if (in.uids.empty()) {
        Toast::showText("帮派还没有成员");
        return;
    }
    queueLeagueHotData(*this, "LeagueMainScene", in.uids);
}

bool LeagueMainScene::onRequestLeagueInfo() {
    ORVL::TLeagueMineParamIn in;
    return queueRequestOn(m_pCommData, m_pProtocolTransfer, nullptr, CMD_QUERY_MY_LEAGUE, in, false);
}

void LeagueMainScene::onRequestCityInfo() {
    ORVL::TCityBattleLeagueInfoIn in;
    in.leagueId = std::to_string(m_pCommData->m_stLeagueData.leagueId);
    queueRequestOn(m_pCommData, m_pProtocolTransfer, nullptr, CMD_GET_CITY_INFO, in, true);
}

// The panel is created at the first tap and kept for later ones. It stays off the recycle list,
// which leaves its deletion to the destructor.
void LeagueMainScene::showChatPopPanel() {
    if (m_pChatPanel == nullptr)
        m_pChatPanel = new ChatRoomPanel(getProject(), this);
    m_pChatPanel->show(CHAT_TYPE_LEAGUE);
}

void LeagueMainScene::showLeagueDynamicInfoPanel() {
    if (m_pDynamicPanel == nullptr) {
        m_pDynamicPanel = new CLeagueDynamicInfoPanel(getProject(), this);
        addToRecycleList(m_pDynamicPanel);
    }
    m_pDynamicPanel->show();
}

// A count rather than a flag, so that overlapping holders each release only their own hold. Every
// call needs one matching stopOneBlocking, which ignores a release too many instead of going below
// 0.
void LeagueMainScene::startOneBlocking() {
    ++m_nInputLockCount;
}

void LeagueMainScene::stopOneBlocking() {
    if (m_nInputLockCount > 0)
        --m_nInputLockCount;
}

void LeagueMainScene::showNoRightPanel() {
    showOkDialog("次日0点可执行操作", DLG_NOTICE, EVENT_DIALOG_CONFIRM);
}

void LeagueMainScene::showDonate(int type) {
    m_pDonatePanel->setType(type);
    m_pDonatePanel->show();
}

void LeagueMainScene::errorDialog(int code) {
    showErrorDialog(code);
}

// The base class gets the tap first. On the information strip only the arrow does something, but
// any sprite tapped there counts as handled, so the tap goes no further.
bool LeagueMainScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr)
        return false;
    if (item != nullptr && item == m_pInfoItem) {
        if (sprite->m_nType == LeagueMainInfoItem::kArrowTag)
            m_pInfoItem->playMoveAction();
        return true;
    }
    if (item != this)
        return false;
    sceneTap(sprite->m_nType);
    return true;
}

void LeagueMainScene::sceneTap(int tag) {
    // The building number and the tag differ and follow no common offset: tag 4 opens building 4,
    // but tag 5 opens building 3. The tag also picks the sprite that the panel is shown at.
    const auto resource = [&](int building, int anchorTag) {
        m_pResourcePanel->setType(building);
        m_pResourcePanel->show(panelSceneSprite(*this, kStudioScene, anchorTag));
    };
    switch (tag) {
    case kHomeTag:
        SceneManager::getInstance()->showScene(SCENE_HOME, nullptr, true);
        break;
    case kOptimisingTag:
        Toast::showText("正在优化中，12月盛大开启");
        break;
    case kStoneYardTag:
        resource(2, kStoneYardTag);
        break;
    case kWoodYardTag:
        resource(4, kWoodYardTag);
        break;
    case kStoneStoreTag:
        resource(3, kStoneStoreTag);
        break;
    case kWoodStoreTag:
        resource(5, kWoodStoreTag);
        break;
    case kStudyRoomTag:
        SceneManager::getInstance()->showScene(SCENE_CHEAT_STUDY_ROOM, nullptr, true);
        break;
    case kHallTag:
        SceneManager::getInstance()->showScene(SCENE_HALL, nullptr, true);
        break;
    case kClosedTagA:
    case kClosedTagB:
        Toast::showText("尚未开启，敬请期待");
        break;
    case kDynamicsTag:
        showLeagueDynamicInfoPanel();
        break;
    case kFeastTag:
        SceneManager::getInstance()->showScene(SCENE_EAT_CHICKEN, nullptr, true);
        break;
    case kChatTag:
        showChatPopPanel();
        break;
    // The tap only sends the request; the map opens in execute when the reply succeeds.
    case kCityBattleTag:
        onRequestCityInfo();
        break;
    default:
        break;
    }
}

// Returns false even for replies it has acted on; true comes only from the base class. Chat
// replies are taken out before the switch and reach the chat panel only while it is open.
bool LeagueMainScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    const TTransNotify& notify = *static_cast<TTransNotify*>(payload);
    if (ChatRoomPanel::isChatReply(notify.cmd)) {
        if (m_pChatPanel != nullptr && m_pChatPanel->isOpen())
            m_pChatPanel->execute(event, payload);
        return false;
    }
    switch (notify.cmd) {
    case CMD_GET_HOT_DATA:
        if (notify.code != 0) {
            errorDialog(notify.code);
            break;
        }
        // Stamped only after a successful reply, so a failed one does not make the data count as
        // fresh.
        updateRefreshTime(*m_pCommData, REFRESH_LEAGUE);
        refresh();
        break;
    case CMD_EXCAVATE:
        if (notify.code != 0) {
            errorDialog(notify.code);
            break;
        }
        // The marks are redrawn before the animation starts, while the text and the awards wait
        // for its end.
        refresh();
        playGatherAction(m_pCommData->m_stExcavateResult.resourceKind);
        break;
    case CMD_DONATE:
        if (notify.code != 0) {
            errorDialog(notify.code);
            break;
        }
        Toast::showText("捐赠成功");
        m_pDonatePanel->hide();
        m_pDonatePanel->show();
        break;
    case CMD_QUERY_MY_LEAGUE:
        if (notify.code != 0) {
            errorDialog(notify.code);
            break;
        }
        refresh();
        break;
    case CMD_RECV_LEAGUE_EVENT_MSG:
        if (m_pDynamicPanel != nullptr && m_pDynamicPanel->m_bShown)
            m_pDynamicPanel->execute(event, payload);
        break;
    case CMD_GET_CITY_INFO: {
        if (notify.code != 0) {
            errorDialog(notify.code);
            break;
        }
        TScenePara para;
        para.returnScene = SCENE_LEAGUE_MAIN;
        SceneManager::getInstance()->showScene(SCENE_LF_MAP, &para, true);
        break;
    }
    default:
        break;
    }
    return false;
}

// Plays the dig animation for basalt and the cut animation for any other kind. The lock is raised
// only once the animation exists, so the early return has nothing to release.
void LeagueMainScene::playGatherAction(int kind) {
    CAction* animation =
        copyProjectAction(getProject(), kMarksObject, kind == kLeagueMainKindBasalt ? kDigAction : kCutAction);
    if (animation == nullptr) {
        // The project lacks the animation: the result shows at once.
        showExcacateRet();
        return;
    }
    animation->setFocusable(false);
    startOneBlocking();
    m_pGatherAction = animation;
    // The sequence removes and deletes the animation; its end lowers the lock.
    runAction(CCSequence::create(CCAppendAction::create(this, animation, opoint(0, 0), false),
                                 CCDelayTime::create(animation->GetActionTotalTimeOfSecond()),
                                 CCRemoveAction::create(this, animation, true, false),
                                 CCCallFunc::create(this, callfunc_selector(LeagueMainScene::onExcacateActionEnd)),
                                 nullptr));
}

// Last step of the sequence. The animation is already removed at this point, so the pointer is
// cleared before anything else, and the lock taken in playGatherAction is released before the
// result appears.
void LeagueMainScene::onExcacateActionEnd() {
    m_pGatherAction = nullptr;
    stopOneBlocking();
    showExcacateRet();
}

// The league's funds are given as half the amount in whole numbers: an amount of 7 is reported as
// 3. The award panel opens only when there are awards to list.
void LeagueMainScene::showExcacateRet() {
    const CommData& data = *m_pCommData;
    const ORVL::TDonateOut& result = data.m_stExcavateResult;
    const std::string amount = std::to_string(result.amount);
    const std::string text =
        "给帮派挖出了" + amount + (result.resourceKind == kLeagueMainKindBasalt ? "玄武石，获得" : "沉香木，获得") +
        std::to_string(result.contributionGained) + "点帮贡，帮派获得" + std::to_string(result.amount / 2) + "帮派资金";
    Toast::showText(text.c_str());
    if (!data.m_vExcavateAwards.empty()) {
        m_pAwardPanel->appendAwards(data.m_vExcavateAwards);
        m_pAwardPanel->show();
    }
}

} // namespace tessel
