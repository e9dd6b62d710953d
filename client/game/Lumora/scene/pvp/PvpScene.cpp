/*
 * Builds the arena hub, draws the player's record, rank, honour and wage, and leads taps on to the
 * robbery, contest, rank, shop and message scenes. The constructor creates labels, marks and
 * decoration before its first refresh, which draws them from CommData, the state the scene shares
 * with the rest of the game. Opening runs showNotify, which sends requests and draws what is
 * already known. Taps arrive in itemAction, which changes scene, opens a panel or queues a
 * request. Replies return through execute, which updates CommData and redraws.
 */
#include "PvpScene.h"

#include <exception>
#include <stdexcept>

#include "ArenaMsg.h"
#include "ArenaSeason.h"
#include "CAction.h"
#include "CCommAwardPanel.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommRefresh.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfDefs.h"
#include "ConfigManager.h"
#include "GameRandom.h"
#include "GetFriendMoney.h"
#include "JieBiaoScene.h"
#include "NotificationCenter.h"
#include "ORVLDef.h"
#include "PanelLayout.h"
#include "ProtocolTransfer.h"
#include "PvpAward.h"
#include "ReplySteps.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "SocialMsg.h"
#include "StringItem.h"
#include "SwitchSeasonPanel.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace {
const char* const kHubRecordKey = "镖局战绩";
const char* const kHubRecordRankKey = "战绩排名";
const char* const kHubHonourKey = "镖局荣誉";
const char* const kHubRankKey = "排名";
const char* const kHubUnranked = "未入榜";
const char* const kHubSilver = "银两 ";
const char* const kHubAwardHint = "上季度奖励";
const char* const kHubRobberyLocked = "关剧情开启，镖局中可通过劫镖赚取荣誉";
const char* const kHubContestLocked = "开启，可争夺各门派掌门之位";
const char* const kHubWageBefore = "你获得了";
const char* const kHubWageAfter = "银两,提升镖局等级及战绩能获取更多工钱";
const char* const kHubPayBefore = "获得";
const char* const kHubPayAfter = "好友协助酬劳银两";
const char* const kHubNoPay = "当前暂无协助酬劳";
// The robbery board opens after map 5 stage 2, the rank contest after map 8 stage 1;
// the wage shows from map 5 stage 1.
const int32_t kHubRobberyMap = 5;
const int32_t kHubRobberyStage = 2;
const int32_t kHubWageStage = 1;
const int32_t kHubContestMap = 8;
const int32_t kHubContestStage = 1;
// Personal messages: box 1, a hundred at most.
const int kHubMsgBox = 1;
const int kHubMsgCount = 100;
const int kHubRankTab = 1;
// The claimed season's awards: items resolved to their kinds, in full (ten thousandths).
const int32_t kHubAwardShare = 10000;
const int kHubAwardTitle = 1;
// Where the dots sit on their entries; the pointer of the feature-open notice.
const int kHubRobberyDotDx = 172;
const int kHubRobberyDotDy = 32;
const int kHubContestDotDx = 13;
const int kHubContestDotDy = 39;
const int kHubPointerX = 500;
const int kHubPointerY = 125;
// The banner is drawn smaller, and once more at the right edge smaller still.
const float kHubBannerScale = 0.85f;
const float kHubBannerCopyScale = 0.7f;
const int kHubBannerCopyX = 752;
const int kHubBannerCopyY = 217;
const int kHubCloudX[3] = {460, 195, 300};
const int kHubCloudY[3] = {75, 70, 70};
const float kHubCloudAlpha = 0.2f;
} // namespace

PvpScene::PvpScene(CProject* project) : SceneBase(project) {
    setProject(project);
    // Loaded before the init calls, which look up their places in this scene by id.
    loadMapScene(kStudioScene, true);
    m_nBackMode = BACK_MODE_HOME;
    setHasRollMsgBar(true, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);

    m_pAwardPanel = new PvpAward(this);
    addToRecycleList(m_pAwardPanel);
    m_pFriendMoneyPanel = new GetFriendMoney(this);
    m_pFriendMoneyPanel->setActionListener(this);
    addToRecycleList(m_pFriendMoneyPanel);

    initLabels();
    initMarks();
    initDecor();
    schedule(schedule_selector(PvpScene::updataAnmaition), kDriftInterval);
    schedule(schedule_selector(PvpScene::moveCloud), kCloudInterval);
    // Last, because refresh writes to the labels and dots without testing them for null.
    refresh();
}

void PvpScene::initLabels() {
    auto base = [this](int id) { return panelLayoutBase(*this, kStudioScene, 0, id); };
    auto keep = [this](StringItem* label) {
        label->setFocusable(false);
        append(label);
        addToRecycleList(label);
        return label;
    };
    auto centred = [](StringItem* label) {
        label->setAlign(1);
        return label;
    };
    // Value labels start empty and are kept as members for refresh; the key labels below have
    // fixed text, so no pointer is kept.
    m_pWageLabel = centred(keep(newNormalValueString(base(kWageBase), "")));
    m_pSeasonAwardLabel = centred(keep(newNormalValueString(base(kSeasonAwardBase), "")));
    m_pRecordLabel = keep(newNormalValueString(base(kRecordBase), ""));
    m_pRecordRankLabel = keep(newNormalValueString(base(kRecordRankBase), ""));
    m_pHonourLabel = keep(newNormalValueString(base(kHonourBase), ""));
    m_pRankLabel = centred(keep(newNormalValueString(base(kRankBase), "")));
    keep(newNormalKeyString(base(kRecordKeyBase), kHubRecordKey));
    keep(newNormalKeyString(base(kRecordRankKeyBase), kHubRecordRankKey));
    keep(newNormalKeyString(base(kHonourKeyBase), kHubHonourKey));
    centred(keep(newNormalKeyString(base(kRankKeyBase), kHubRankKey)));
}

void PvpScene::initMarks() {
    CProject* project = getProject();
    m_pSilverIcon = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kSilverSprite));
    if (m_pSilverIcon != nullptr) {
        m_pSilverIcon->SetSubIndex(0);
        m_pSilverIcon->m_bPressEffect = false;
    }
    m_pSeasonAwardMark = dynamic_cast<CSprite*>(panelLayoutBase(*this, kStudioScene, 1, kSeasonAwardMarkBase));
    if (m_pSeasonAwardMark != nullptr) {
        m_pSeasonAwardMark->SetSubIndex(0);
        m_pSeasonAwardMark->m_bPressEffect = false;
        m_pSeasonAwardMark->setVisible(false);
    }

    m_pMsgIcon = copyProjectSprite(project, kMsgIconObject);
    if (m_pMsgIcon != nullptr) {
        if (CABase* b = panelLayoutBase(*this, kStudioScene, 0, kMsgIconBase))
            m_pMsgIcon->setBound(*b);
        m_pMsgIcon->setVisible(false);
        m_pMsgIcon->setFocusable(false);
        append(m_pMsgIcon);
        addToRecycleList(m_pMsgIcon);
    }
    // After the icon, so the count is drawn on it.
    m_pMsgCountLabel = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kMsgCountBase), "");
    m_pMsgCountLabel->setAlign(1);
    m_pMsgCountLabel->setFocusable(false);
    m_pMsgCountLabel->setVisible(false);
    append(m_pMsgCountLabel);
    addToRecycleList(m_pMsgCountLabel);
    m_pFlagAnim = copyProjectAction(project, kFlagObject, 0);
    if (m_pFlagAnim != nullptr) {
        m_pFlagAnim->setPosition(0, 0);
        m_pFlagAnim->setVisible(false);
        m_pFlagAnim->setFocusable(false);
        append(m_pFlagAnim);
        addToRecycleList(m_pFlagAnim);
    }
    // Builds a hidden dot on the entry with the given base id. If the picture is missing an empty
    // action takes its place, so updataTips needs no null test. An entry at (100, 200) puts the
    // robbery dot at (272, 232).
    auto dot = [&](int entry, int dx, int dy) {
        CAction* d = copyProjectAction(project, kDotObject, 0);
        if (d == nullptr)
            d = new CAction(nullptr);
        if (CABase* on = panelLayoutBase(*this, kStudioScene, 1, entry))
            d->setPosition(on->getX() + dx, on->getY() + dy);
        d->setVisible(false);
        d->setFocusable(false);
        append(d);
        addToRecycleList(d);
        return d;
    };
    m_pRobberyDot = dot(kRobberyEntryBase, kHubRobberyDotDx, kHubRobberyDotDy);
    m_pRankContestDot = dot(kRankContestEntryBase, kHubContestDotDx, kHubContestDotDy);
    // Not hidden here as the dots are; showMap decides about it from its parameter.
    m_pOpenPointer = copyProjectSprite(project, kPointerObject);
    if (m_pOpenPointer != nullptr) {
        m_pOpenPointer->setPosition(kHubPointerX, kHubPointerY);
        m_pOpenPointer->setFocusable(false);
        append(m_pOpenPointer);
        addToRecycleList(m_pOpenPointer);
    }
}

void PvpScene::initDecor() {
    if (auto* banner = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kBannerSprite))) {
        banner->setScale(kHubBannerScale);
        auto* copy = new CSprite(nullptr);
        copy->CopyFrom(banner);
        copy->setPosition(kHubBannerCopyX, kHubBannerCopyY);
        copy->setScale(kHubBannerCopyScale);
        copy->setFocusable(false);
        append(copy);
        addToRecycleList(copy);
    }
    for (int i = 0; i < 3; ++i) {
        // A missing picture is replaced by an empty sprite, so the three slots are not null for
        // code that walks them.
        m_pCloud[i] = copyProjectSprite(getProject(), kCloudObjects[i]);
        if (m_pCloud[i] == nullptr)
            m_pCloud[i] = new CSprite(nullptr);
        m_pCloud[i]->setPosition(kHubCloudX[i], kHubCloudY[i]);
        m_pCloud[i]->setAlpha(kHubCloudAlpha);
        m_pCloud[i]->setFocusable(false);
        append(m_pCloud[i]);
        addToRecycleList(m_pCloud[i]);
        m_nCloudSpeed[i] = randomNum(1, 3);
    }
    for (int decoration : {kDecorSprite, kDecorSprite2})
        if (CABase* d = panelSceneSprite(*this, kStudioScene, decoration))
            d->setFocusable(false);
}

PvpScene::~PvpScene() {
    // Removes from the back. The loop ends only if dropRollSprite takes the entry out of
    // m_vRollSprites.
    while (!m_vRollSprites.empty())
        dropRollSprite(m_vRollSprites.size() - 1);
    // The scheduler and the notification centre must not call into a destroyed scene, so these
    // ties are cut before the panels go.
    unschedule(schedule_selector(PvpScene::updataAnmaition));
    unschedule(schedule_selector(PvpScene::moveCloud));
    NotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    // The award panel reaches its owner as it goes: it goes while the hub lives.
    delete m_pCommAwardPanel;
    m_pCommAwardPanel = nullptr;
    // Like the award panel it is created on demand and is not put in the recycle list, so it is
    // deleted here; if it was never shown the pointer is null and delete does nothing.
    delete m_pSwitchSeasonPanel;
    m_pSwitchSeasonPanel = nullptr;
}

// Builds the notice for a locked entry: for a map named X and stage 2 it begins with X-2, followed
// by the tail. A map missing from the configuration leaves the name empty; find is used so that no
// entry is created.
std::string PvpScene::lockedText(int32_t mapId, int32_t stage, const std::string& tail) {
    const auto& maps = m_pCommData->m_stConfData.pveMaps;
    auto map = maps.find(mapId);
    const std::string name = map != maps.end() ? map->second.name : std::string();
    return name + "-" + std::to_string(stage) + tail;
}

// The level gate; refresh and setFlagAction ask it together with isPassedMap.
bool PvpScene::arenaOpen() {
    return m_pConfigManager->checkOpen(ORVLDef::PVP_OPENLVL, false);
}

// ---- static checks ------------------------------------------------------------

bool PvpScene::checkJieBiao() {
    CommData* data = panelCommData();
    return data != nullptr && data->m_stRankBattleInfo.freeRefreshesLeft > 0;
}

bool PvpScene::checkPvpRank() {
    CommData* data = panelCommData();
    // The dot needs the contest unlocked and a challenge left, so a player who cannot enter yet
    // sees none.
    return data != nullptr && data->isPassedMap(kHubContestMap, kHubContestStage) &&
           data->m_stProfile.rank.challengesLeft > 0;
}

// ---- drawing ------------------------------------------------------------------

void PvpScene::refresh() {
    const ORVL::TProfileDb& profile = m_pCommData->m_stProfile;
    // Three states: locked hides label and icon; open with a wage of 300 shows 银两 300 and the
    // icon; open with a wage of 0 leaves an empty label and no icon.
    if (m_pCommData->isPassedMap(kHubRobberyMap, kHubWageStage) && arenaOpen()) {
        m_pWageLabel->setVisible(true);
        const bool waiting = profile.pvpWage != 0;
        m_pWageLabel->setString(waiting ? (kHubSilver + std::to_string(profile.pvpWage)).c_str() : "");
        if (m_pSilverIcon != nullptr)
            m_pSilverIcon->setVisible(waiting);
    } else {
        m_pWageLabel->setVisible(false);
        if (m_pSilverIcon != nullptr)
            m_pSilverIcon->setVisible(false);
    }
    showRoundAwardGet();
    m_pRecordLabel->setString(std::to_string(profile.rankBattle.score).c_str());
    // Position 0 means unranked and becomes 未入榜; the same text goes to two labels.
    const int32_t rank = m_pCommData->rankExtraByTab(kRanksTab).position;
    const std::string rankText = rank == 0 ? std::string(kHubUnranked) : std::to_string(rank);
    m_pRecordRankLabel->setString(rankText.c_str());
    m_pRankLabel->setString(rankText.c_str());
    m_pHonourLabel->setString(std::to_string(profile.rank.honor).c_str());
    updataTips();
    addToFreshRect(0, 0, getWidth(), getHeight());
}

// Shows the hint for the season award if it is still to be had: not yet taken, its season
// claimable, awards configured for that season, and the player's rank inside one of the bands. The
// result tells whether the hint is shown.
bool PvpScene::showRoundAwardGet() {
    // Hidden first, so that the early returns below leave no old hint behind.
    m_pSeasonAwardLabel->setVisible(false);
    if (m_pSeasonAwardMark != nullptr)
        m_pSeasonAwardMark->setVisible(false);
    const ORVL::TRankBattleDb& own = m_pCommData->m_stProfile.rankBattle;
    if (own.seasonAwardTaken)
        return false;
    if (!ArenaSeason::current(*m_pCommData, *m_pConfigManager).awardClaimable(own.season))
        return false;
    const auto& bySeason = m_pCommData->m_stConfData.rankBattleAwardsBySeason;
    auto bands = bySeason.find(own.season);
    if (bands == bySeason.end())
        return false;
    for (const ORVL::TRankBattleAwardCF& band : bands->second) {
        // Both ends belong to the band: for 11 to 50, ranks 11 and 50 match and 51 goes on to the
        // next band.
        if (band.scoreMin <= own.scoreRank && own.scoreRank <= band.scoreMax) {
            m_pSeasonAwardLabel->setString(kHubAwardHint);
            m_pSeasonAwardLabel->setVisible(true);
            if (m_pSeasonAwardMark != nullptr)
                m_pSeasonAwardMark->setVisible(true);
            return true;
        }
    }
    return false;
}

void PvpScene::updataTips() {
    m_pRobberyDot->setVisible(checkJieBiao());
    m_pRankContestDot->setVisible(checkPvpRank());
}

void PvpScene::setFlagAction() {
    if (m_pFlagAnim == nullptr)
        return;
    m_pFlagAnim->setVisible(false);
    if (m_pCommData->isPassedMap(kHubContestMap, kHubContestStage) && arenaOpen())
        m_pFlagAnim->setVisible(true);
}

void PvpScene::setMsgFlag() {
    int64_t fresh = 0;
    // Counts the records of the box that carry an awardId above 0; the others raise no mark.
    for (const ORVL::TTitleRecordDb& record : m_pCommData->m_vMsgRecordsByKind[kHubMsgBox])
        if (record.awardId > 0)
            ++fresh;
    if (m_pMsgIcon == nullptr || m_pMsgCountLabel == nullptr)
        return;
    // With none counted both marks are hidden, and the old number stays in the label unseen.
    const bool shown = fresh >= 1;
    m_pMsgIcon->setVisible(shown);
    m_pMsgCountLabel->setVisible(shown);
    if (shown)
        m_pMsgCountLabel->setString(std::to_string(fresh).c_str());
}

// ---- opening ------------------------------------------------------------------

void PvpScene::showMap(const TScenePara* para) {
    SceneBase::showMap(para);
    if (m_pOpenPointer == nullptr)
        return;
    // No parameter hides the pointer, arg 1 shows it, and another arg leaves it as it was.
    if (para == nullptr)
        m_pOpenPointer->setVisible(false);
    else if (para->arg == 1)
        m_pOpenPointer->setVisible(true);
}

void PvpScene::showNotify() {
    SceneBase::showNotify();
    // The requests go out first, while the drawing below uses what CommData holds now; the replies
    // redraw through execute.
    m_pCommData->requestPersonalMsg(0, kHubMsgCount, false, false);
    m_pCommData->requestProfileEx();
    // The list is asked for again only when due; execute stamps the time when the reply comes.
    if (checkNeedRefresh(*m_pCommData, REFRESH_RANK_TAB1, 0))
        m_pCommData->onRequestRankList(kHubRankTab, false);
    refresh();
    setMsgFlag();
    setFlagAction();
    // Uses the amount known so far; execute repeats this test when the requested profile arrives.
    if (m_pCommData->m_stProfileExt.assistMoney >= 1)
        m_pFriendMoneyPanel->show();
    // Must come before saveSwitchSeasonConfig: that stores the current season, after which the
    // stored number is no longer the smaller one and the panel would not be shown.
    if (checkIsShowSwitchSeasonPanel())
        showSwitchSeasonPanel();
    saveSwitchSeasonConfig();
    if (checkNeedRefresh(*m_pCommData, REFRESH_JU_ZHEN, 0))
        JieBiaoScene::onRequestJuZhen(CMD_JU_ZHEN, false);
}

void PvpScene::hideNotify() {
    SceneBase::hideNotify();
}

void PvpScene::handle(float dt) {
    SceneBase::handle(dt);
}

bool PvpScene::checkIsShowSwitchSeasonPanel() {
    // The number is kept as a member because saveSwitchSeasonConfig writes it afterwards.
    m_nCurSeason = ArenaSeason::current(*m_pCommData, *m_pConfigManager).number();
    if (m_nCurSeason == 0)
        return false;
    // Reading makes the entry, as the saved configuration keeps it.
    const int32_t stored = m_pCommData->m_mapLocalConfig[kSeasonKey][kSeasonKeyId];
    // A stored 0 gives nothing to compare with, so no change is announced: in season 4 a stored 3
    // opens the panel, while 0 and 4 do not.
    return stored != 0 && stored < m_nCurSeason;
}

void PvpScene::showSwitchSeasonPanel() {
    if (m_pSwitchSeasonPanel == nullptr)
        m_pSwitchSeasonPanel = new SwitchSeasonPanel(this);
    m_pSwitchSeasonPanel->show();
}

void PvpScene::saveSwitchSeasonConfig() {
    // Set in memory before the file is written, so a failed save still stops the panel from coming
    // up again in this run.
    m_pCommData->m_mapLocalConfig[kSeasonKey][kSeasonKeyId] = m_nCurSeason;
    if (!m_pConfigManager->saveLocConfig())
        appLog("PvpScene: the local configuration is not saved; the season seen is kept for this run\n");
}

// ---- requests -----------------------------------------------------------------

void PvpScene::onRequestPvpSeaonAward() {
    ORVL::TGetMatrixSeasonAwardParamIn in;
    queueSceneRequest(*this, CMD_PVP_SEASON_AWARD, in, true, false);
}

void PvpScene::onRequestPvpMoney() {
    // Shares the input type of the season award; the command tells the two requests apart.
    ORVL::TGetMatrixSeasonAwardParamIn in;
    queueSceneRequest(*this, CMD_PVP_MONEY, in, true, false);
}

void PvpScene::onRequestGetFriendHelpMoney() {
    ORVL::TGetAssistFriendMoneyParamIn in;
    queueSceneRequest(*this, CMD_GET_FRIEND_HELP_MONEY, in, true, false);
}

void PvpScene::showAwardPanel(const std::vector<ORVL::TAwardCF>& awards) {
    if (m_pCommAwardPanel == nullptr)
        m_pCommAwardPanel = new CCommAwardPanel(this, kHubAwardTitle, true);
    // The panel is reused, so the awards of an earlier claim have to go before new ones are added.
    m_pCommAwardPanel->clearAndDestroyItems();
    m_pCommAwardPanel->appendAwards(awards);
    m_pCommAwardPanel->show();
}

// ---- taps ---------------------------------------------------------------------

bool PvpScene::friendMoneyAction(CSprite* sprite) {
    // The result is true for any source, also one that is no sprite, so a tap in the panel is not
    // handled further.
    if (sprite == nullptr)
        return true;
    if (sprite->m_nType == GetFriendMoney::kCollectTag) {
        // The panel closes without waiting for the answer; the toast with the amount follows from
        // execute.
        onRequestGetFriendHelpMoney();
        m_pFriendMoneyPanel->hide();
    } else if (sprite->m_nType == GetFriendMoney::kCloseTag) {
        m_pFriendMoneyPanel->hide();
    }
    return true;
}

bool PvpScene::itemAction(Component* source, Component* item) {
    // The base class is asked first, then the friend money panel, then the hub's own sprites,
    // known by the item being this scene. A source that is no CSprite and did not come from the
    // panel is declined.
    if (SceneBase::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (item != nullptr && item == m_pFriendMoneyPanel)
        return friendMoneyAction(sprite);
    if (sprite == nullptr || item != this)
        return false;
    SceneManager* scenes = SceneManager::getInstance();
    switch (sprite->m_nType) {
    case kTagHome:
        scenes->showScene(SCENE_HOME, nullptr, true);
        return true;
    case kTagAwards:
        m_pAwardPanel->show();
        return true;
    case kTagShop: {
        TScenePara para;
        para.arg = kShopTab;
        scenes->showScene(SCENE_SHOP, &para, true);
        return true;
    }
    case kTagMessages:
        if (m_pMsgIcon != nullptr && m_pMsgCountLabel != nullptr) {
            scenes->showScene(SCENE_PERSONAL_MSG, nullptr, true);
            // The marks go when the messages are opened; setMsgFlag brings them back if records
            // still count.
            m_pMsgIcon->setVisible(false);
            m_pMsgCountLabel->setVisible(false);
        }
        return true;
    case kTagWage:
        // Sent without looking at the amount; execute toasts only if the profile holds a wage when
        // the reply comes.
        onRequestPvpMoney();
        return true;
    case kTagRobbery:
        if (m_pCommData->isPassedMap(kHubRobberyMap, kHubRobberyStage))
            scenes->showScene(SCENE_JIE_BIAO, nullptr, true);
        else
            Toast::showText(lockedText(kHubRobberyMap, kHubRobberyStage, kHubRobberyLocked));
        return true;
    case kTagRanks: {
        TScenePara para;
        para.arg = kRanksTab;
        scenes->showScene(SCENE_RANK, &para, true);
        return true;
    }
    case kTagRankContest: {
        // Three ways on: before map 8 stage 1 a notice appears, a sectId of 0 leads to the
        // selection scene, and a sectId of 3 opens the contest with arg2 set to 3.
        const int32_t sect = m_pCommData->m_stProfile.rank.sectId;
        if (!m_pCommData->isPassedMap(kHubContestMap, kHubContestStage)) {
            Toast::showText(lockedText(kHubContestMap, kHubContestStage, kHubContestLocked));
        } else if (sect < 1) {
            scenes->showScene(SCENE_PVP_RANK_SELECT, nullptr, true);
        } else {
            TScenePara para;
            para.arg2 = sect;
            scenes->showScene(SCENE_RANK_CONTEST, &para, true);
        }
        return true;
    }
    case kTagTournament:
        scenes->showScene(SCENE_SYMPOSIUM, nullptr, true);
        return true;
    case kTagSeasonAward:
        onRequestPvpSeaonAward();
        return true;
    default:
        return false;
    }
}

// ---- replies ------------------------------------------------------------------

void PvpScene::showSeasonAwards(const TTransNotify& notify) {
    ORVL::TGetMatrixSeasonAwardParamOut out;
    // A missing reply frame is thrown as well, so that it ends in the same log line as a decoding
    // error and opens no panel.
    try {
        if (notify.reply == nullptr)
            throw std::runtime_error("no reply frame");
        decodeReply(notify.reply->stPacks.stCallRpcFunSC.data, out);
    } catch (const std::exception& e) {
        appLog("PvpScene: the season award reply does not decode: %s\n", e.what());
        return;
    }
    std::vector<ORVL::TAwardCF> awards;
    for (const ORVL::TAwardCF& band : out.seasonAward.awards) {
        ORVL::TAwardCF award;
        award.type = ORVL::AWARD_ITEM;
        award.id = band.id;
        // Needs type and id already set, as it resolves the two in place from the plain item they
        // start as.
        ConfigManager::getAwardItemRealTypeAndId(award.type, award.id);
        award.param2 = band.param2;
        award.count = band.count;
        award.param4 = kHubAwardShare;
        award.text5.clear();
        awards.push_back(award);
    }
    showAwardPanel(awards);
}

bool PvpScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    const TTransNotify* reply = netReply(event, payload);
    if (reply == nullptr)
        return false;
    const TTransNotify& notify = *reply;
    // Has to stand before the error test, whose return would skip it. With the amount at 0,
    // showNotify does not open the friend money panel again.
    if (notify.code == kCodeNoAssistPay)
        m_pCommData->m_stProfileExt.assistMoney = 0;
    if (notify.code != 0) {
        showErrorDialog(notify.code);
        return false;
    }
    ORVL::TProfileDb& profile = m_pCommData->m_stProfile;
    switch (notify.cmd) {
    case CMD_QUERY_ALL_INFO_TEAM:
        m_pCommData->enterFriendPetScene(m_pCommData->m_sViewedUin, 3);
        break;
    case CMD_JU_ZHEN:
        // Noted on a reply without error and not on the request, so a failed request does not
        // count as a refresh.
        updateRefreshTime(*m_pCommData, REFRESH_JU_ZHEN);
        updataTips();
        break;
    case CMD_PVP_SEASON_AWARD:
        // The awards are shown only if the profile has them marked as taken; refresh then removes
        // the hint, since showRoundAwardGet stops at the same flag.
        if (profile.rankBattle.seasonAwardTaken)
            showSeasonAwards(notify);
        refresh();
        break;
    case CMD_PVP_MONEY:
        // The toast names the amount held in the profile, so it is read before it is set to 0; a
        // second reply finds 0 and toasts nothing.
        if (profile.pvpWage != 0) {
            Toast::showText(kHubWageBefore + std::to_string(profile.pvpWage) + kHubWageAfter);
            profile.pvpWage = 0;
        }
        refresh();
        break;
    case CMD_GET_RANK_LIST:
        updateRefreshTime(*m_pCommData, REFRESH_RANK_TAB1);
        refresh();
        break;
    case CMD_READ_MSG:
        setMsgFlag();
        break;
    case CMD_PROFILE_DB_EX:
        updateRefreshTime(*m_pCommData, REFRESH_PROFILE_EXT);
        if (m_pCommData->m_stProfileExt.assistMoney >= 1)
            m_pFriendMoneyPanel->show();
        break;
    case CMD_GET_FRIEND_HELP_MONEY: {
        // A reference, so pay = 0 clears the amount in CommData itself, after the toast has used
        // it.
        int32_t& pay = m_pCommData->m_stProfileExt.assistMoney;
        if (pay > 0) {
            Toast::showText(kHubPayBefore + std::to_string(pay) + kHubPayAfter);
            pay = 0;
        } else {
            Toast::showText(kHubNoPay);
        }
        break;
    }
    default:
        break;
    }
    // False even for the replies handled above; true comes only from the base class.
    return false;
}

} // namespace tessel
