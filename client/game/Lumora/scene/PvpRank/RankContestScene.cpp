/*
 * Shows the ranked ladder of one sect, lets the player pick an opponent and fight for a rank, and
 * hands out the contest's awards. Taps enter through itemAction, which sorts them into row, panel
 * and scene sprite handlers; these queue requests, and the replies come back through execute,
 * which redraws from CommData. refresh deletes and rebuilds the cards and rows, so pointers to
 * them do not outlive it. showMap has to set m_nSectId before showNotify asks for the ladder. A
 * fight runs from onRequestPk through the CMD_JOIN_BY_PK reply to a result notification, while a
 * one-second timer counts the cooldown down.
 */
#include "RankContestScene.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <exception>
#include <string>

#include "BaseList.h"
#include "CAction.h"
#include "CCActions.h"
#include "CCommAwardPanel.h"
#include "CPvpMasterAwardPanel.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommRefresh.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "EnergyBar.h"
#include "FightDefs.h"
#include "FightScenes.h"
#include "ListTeardown.h"
#include "NotificationCenter.h"
#include "PanelLayout.h"
#include "ProtocolTransfer.h"
#include "PvpChallengeConfirmPanel.h"
#include "RankAwardRows.h"
#include "RankDayAward.h"
#include "RankFightPanel.h"
#include "RankMsgPanel.h"
#include "RankRoleItem.h"
#include "RankRoleListItem.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "SectRankMsg.h"
#include "SocialGameCommDef.h"
#include "StringItem.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace rank_contest_scene {

// These two strings are the keys under which observeFight registers, so they must match the names
// the fight posts or no result is ever heard here.
const char* const kFightWin = "FIGHT_RESULT_WIN";
const char* const kFightLoss = "FIGHT_RESULT_LOSS";
// The trailing space matters: the number is appended straight to this text.
const char* const kChallengesLeft = "剩余次数 ";
const char* const kCalming = "挑战冷却 ";
const char* const kCalmToast = "少侠莫心急，正在冷却中";
const char* const kPickToast = "请挑选一个对手";
const float kCardIn = 0.3f;
const float kCardSlide = 0.2f;
const int kAwardFrame = 2;
const int kAwardPlainFrame = 0;
const int kChallengeFrame = 0;
const int kChallengeOffFrame = 2;
const int kCentred = 1;
const int kAwardTitle = 1;
const int kPersonalMsgBox = 3;
const int kPersonalMsgCount = 100;
// Award type that is reported as a 魅力 toast, both after a fight and after the daily award, where
// it is also kept out of the award panel.
const int32_t kCharmAward = 22;
const int kBarFont = 16;

// Sets up a label that takes no taps, draws it in the scene and puts it on the recycle list, so
// callers may ignore the returned pointer unless they change the text later.
StringItem* keep(SceneBase& scene, StringItem* label) {
    label->setFocusable(false);
    scene.append(label);
    scene.addToRecycleList(label);
    return label;
}

} // namespace rank_contest_scene

// ---- construction ---------------------------------------------------------------

RankContestScene::RankContestScene(CProject* project) : SceneBase(project) {
    // The project and the studio scene are loaded first because buildLabels and buildButtons look
    // up their positions and sprites in them.
    setProject(project);
    loadMapScene(kStudioScene, true);
    // These panels are built once and live as long as the scene, unlike m_pRankMsgPanel and
    // m_pRankFightPanel, which are made on first use and deleted in the destructor.
    m_pMasterAwardPanel = new CPvpMasterAwardPanel(this);
    addToRecycleList(m_pMasterAwardPanel);
    m_pDayAwardResult = new CCommAwardPanel(this, rank_contest_scene::kAwardTitle, true);
    addToRecycleList(m_pDayAwardResult);
    m_pTopAwardResult = new CCommAwardPanel(this, rank_contest_scene::kAwardTitle, true);
    addToRecycleList(m_pTopAwardResult);
    m_pConfirmPanel = new PvpChallengeConfirmPanel(this);
    m_pConfirmPanel->setActionListener(this);
    addToRecycleList(m_pConfirmPanel);
    m_pSpecifyAwardPanel = new SpecifyAwardPanel(this, true);
    addToRecycleList(m_pSpecifyAwardPanel);
    buildLabels();
    buildButtons();
}

// Places the fixed parts at the positions of layer 0 of the studio scene. The values start as "-"
// and are filled by refresh once a ladder reply has arrived. Parts sized from a layout base keep
// their default bounds when that base is absent.
void RankContestScene::buildLabels() {
    using namespace rank_contest_scene;
    auto base = [this](int id) { return panelLayoutBase(*this, kStudioScene, 0, id); };
    m_pRankList = new BaseList();
    if (CABase* b = base(kListBase))
        m_pRankList->initBound(b->getX(), b->getY(), b->getWidth(), b->getHeight());
    m_pRankList->setActionListener(this);
    append(m_pRankList);
    addToRecycleList(m_pRankList);

    keep(*this, newNormalKeyString(base(kRankKeyBase), "排名"));
    m_pRankLabel = keep(*this, newNormalValueString(base(kRankBase), "-"));
    keep(*this, newNormalKeyString(base(kHonourKeyBase), "荣誉"));
    m_pHonorLabel = keep(*this, newNormalValueString(base(kHonourBase), "-"));
    for (auto [id, text] : {std::pair<int, const char*>{kAwardTextBase, "奖励"}, {kExchangeTextBase, "兑换"}}) {
        StringItem* label = keep(*this, newNormalValueString(base(id), text));
        label->setAlign(kCentred);
        label->setFontHeight(14);
        label->setPosition(label->getX(), label->getY() - 4);
    }
    m_pChallengeLabel = keep(*this, newNormalKeyString(base(kChallengeBase), std::string(kChallengesLeft) + "-"));
    m_pChallengeLabel->setAlign(kCentred);
    m_pPrestigeLevelLabel = keep(*this, newNormalKeyString(base(kLevelBase), "-"));
    m_pNextPrestigeLevelLabel = keep(*this, newNormalKeyString(base(kNextLevelBase), "-"));
    for (StringItem* label : {m_pPrestigeLevelLabel, m_pNextPrestigeLevelLabel})
        label->setFontHeight(kBarFont);

    m_pPrestigeBar = new EnergyBar();
    TEnergyBarUIParams images;
    images.m_pBack = panelProjectSprite(getProject(), kBarBackObject);
    images.m_pBar = panelProjectSprite(getProject(), kBarFillObject);
    m_pPrestigeBar->setImages(images);
    if (CABase* b = base(kBarBase)) {
        m_pPrestigeBar->setBarSize(b->getWidth(), b->getHeight(), 0, 0, 0);
        m_pPrestigeBar->setPosition(b->getX(), b->getY());
    }
    m_pPrestigeBar->setFocusable(false);
    m_pPrestigeBar->setVisible(true);
    append(m_pPrestigeBar);
    addToRecycleList(m_pPrestigeBar);

    // The opponent's card lives in this clipped box, which is what hides a card parked at x =
    // width before it slides in and after it slides out.
    m_pTargetBox = new Component();
    if (CABase* b = base(kTargetBase))
        m_pTargetBox->initBound(b->getX(), b->getY(), b->getWidth(), b->getHeight());
    m_pTargetBox->setClipRectSetting(true);
    m_pTargetBox->setFocusable(false);
    append(m_pTargetBox);
    addToRecycleList(m_pTargetBox);
}

void RankContestScene::buildButtons() {
    m_pPrestigeAwardButton = copyProjectSprite(getProject(), kCollectObject);
    // An empty sprite stands in when the project has no such object, so later calls such as
    // setVisible need no null check. The award notice below does the same.
    if (m_pPrestigeAwardButton == nullptr)
        m_pPrestigeAwardButton = new CSprite(nullptr);
    if (CABase* b = panelLayoutBase(*this, kStudioScene, 0, kCollectBase))
        m_pPrestigeAwardButton->initBound(b->getX(), b->getY(), b->getWidth(), b->getHeight());
    m_pPrestigeAwardButton->setVisible(false);
    m_pPrestigeAwardButton->registerItemActionCallback(
        this, itemaction_selector(RankContestScene::gotoGetGroupShengWangAward));
    append(m_pPrestigeAwardButton);
    addToRecycleList(m_pPrestigeAwardButton);

    m_pAwardNotice = copyProjectAction(getProject(), kNoticeObject, 0);
    if (m_pAwardNotice == nullptr)
        m_pAwardNotice = new CAction(nullptr);
    // Right-aligns the notice with the awards sprite: with the sprite at x 500 and 80 wide and a
    // notice 20 wide, it lands at x 560.
    if (CABase* b = panelSceneSprite(*this, kStudioScene, kTagAwards))
        m_pAwardNotice->setPosition(b->getX() + b->getWidth() - m_pAwardNotice->getWidth(), b->getY());
    m_pAwardNotice->setVisible(false);
    m_pAwardNotice->setFocusable(false);
    append(m_pAwardNotice);
    addToRecycleList(m_pAwardNotice);

    if (auto* emblem = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kEmblemSprite)))
        emblem->m_bPressEffect = false;
    // The home control draws above everything and reports its own tap.
    m_pHomeControl = takeSceneSprite(*this, kStudioScene, kTagHome);
    // The control is detached from the ordinary sprite path, so itemAction recognises it by
    // pointer rather than by its tag.
    if (m_pHomeControl != nullptr) {
        m_pHomeControl->setIntValue(0, 0);
        m_pHomeControl->setActionListener(this);
        m_pHomeControl->setShowPriority(100);
        m_pHomeControl->Component::m_bClickable = true;
    }
}

// The order counts: the timer and the observers are cut off first so that neither can call into a
// scene being taken apart. clear() then needs the list and the target box, so it runs here, before
// the base destructor.
RankContestScene::~RankContestScene() {
    if (m_bCalming)
        unschedule(schedule_selector(RankContestScene::calmDownCallBack));
    // A scene gone during a fight hears no later result.
    NotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    clear();
    delete m_pRankMsgPanel;
    m_pRankMsgPanel = nullptr;
    delete m_pRankFightPanel;
    m_pRankFightPanel = nullptr;
}

// The local clock is divided by 1000 before the offset is added, so m_llServerTimeOffset has to be
// in that same divided unit, not in the clock's own.
int64_t RankContestScene::serverNow() const {
    return m_pCommData->m_llServerTimeOffset + static_cast<int64_t>(appGetCurTime() / 1000);
}

// ---- showing --------------------------------------------------------------------

void RankContestScene::handle(float dt) {
    SceneBase::handle(dt);
}

void RankContestScene::showMap(const TScenePara* para) {
    SceneBase::showMap(para);
    // Without a parameter the scene keeps the sect it showed last. The sect travels in arg2 here,
    // while the sect detail scene is given it in arg.
    if (para != nullptr)
        m_nSectId = para->arg2;
}

void RankContestScene::showNotify() {
    SceneBase::showNotify();
    // Coming back from a fight uses the ladder already in CommData instead of asking again.
    // hideNotify emptied the list, so it is rebuilt here unless the result notification has
    // already done so; the flag is cleared so that the next ordinary visit sends a request.
    if (m_bFromFight) {
        m_bFromFight = false;
        if (m_pRankList->getList().empty())
            refresh();
    } else {
        onRequestRankList();
    }
    m_pCommData->requestPersonalMsg(rank_contest_scene::kPersonalMsgBox, rank_contest_scene::kPersonalMsgCount, false,
                                    true);
}

void RankContestScene::hideNotify() {
    SceneBase::hideNotify();
    clear();
}

// Deletes the cards that are sliding out. Their actions are stopped and they leave the box before
// the delete, so nothing keeps running on or drawing a freed card. A second call finds the vector
// empty and does nothing, which lets both the slide timer and clear() call it.
void RankContestScene::dropLeavingCards() {
    for (RankRoleItem* card : m_vLeavingCards) {
        card->remvoveAllActions();
        m_pTargetBox->remove(card);
        delete card;
    }
    m_vLeavingCards.clear();
}

// Deletes everything refresh and chooseOpponent build, but not the fixed parts. Pointers are set
// to null, so it can run twice in a row, as it does when the scene is hidden and then destroyed.
// The chosen opponent is lost as well, so after it onRequestPk sends nothing until a new row is
// picked.
void RankContestScene::clear() {
    if (m_pRankList != nullptr) {
        deleteAllListItem(*m_pRankList);
    }
    if (m_pMyCard != nullptr) {
        m_pMyCard->remvoveAllActions();
        remove(m_pMyCard);
        delete m_pMyCard;
        m_pMyCard = nullptr;
    }
    if (m_pTargetCard != nullptr) {
        m_pTargetCard->remvoveAllActions();
        m_pTargetBox->remove(m_pTargetCard);
        delete m_pTargetCard;
        m_pTargetCard = nullptr;
    }
    if (m_pTargetBox != nullptr)
        dropLeavingCards();
}

void RankContestScene::refresh() {
    using namespace rank_contest_scene;
    clear();
    for (int id : {kEmblem2Sprite, kEmblemSprite}) {
        if (auto* emblem = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, id))) {
            if (id == kEmblem2Sprite) {
                emblem->setFocusable(false);
                emblem->m_bPressEffect = false;
            }
            // The emblem frame is the last two digits of the sect id: id 1003 gives frame 3.
            emblem->SetSubIndex(m_nSectId % 100);
        }
    }
    m_pRankLabel->setString(std::to_string(m_pCommData->m_nArenaValue).c_str());
    refreshShengWang();
    refreshWeekAndTop();

    m_pMyCard = new RankRoleItem(this);
    m_pMyCard->bindData(ORVL::TArenaUserData(), true);
    append(m_pMyCard);
    if (CABase* e = panelLayoutBase(*this, kStudioScene, 0, kMyCardBase)) {
        // The own card starts one card width to the left of its place and slides in; with a base
        // at x 200 and 150 wide it moves from x 50 to x 200.
        m_pMyCard->setPosition(e->getX() - e->getWidth(), e->getY());
        m_pMyCard->runAction(CCMoveTo::create(kCardIn, opoint(e->getX(), e->getY())));
    }
    m_pChallengeLabel->setString(
        (kChallengesLeft + std::to_string(m_pCommData->m_stProfile.rank.challengesLeft)).c_str());

    std::vector<ORVL::TArenaUserData>& ladder = m_pCommData->m_vArenaOpponents;
    // Sorts the vector in CommData itself, not a copy, so other readers of m_vArenaOpponents see
    // the new order too. The rows are then inserted at their sorted index.
    std::sort(ladder.begin(), ladder.end(), sortByRank);
    for (size_t i = 0; i < ladder.size(); ++i) {
        auto* row = new RankRoleListItem(this, ladder[i]);
        row->setActionListener(this);
        m_pRankList->insertListItem(row, static_cast<int>(i));
    }

    // The own row opens in view: below the first screen it stands on the list's
    // bottom edge, the members it may challenge above it. Without one the end shows.
    int64_t bottom = 0;
    for (Component* c : m_pRankList->getList()) {
        bottom += c->getHeight();
        auto* row = dynamic_cast<RankRoleListItem*>(c);
        if (row != nullptr && row->isMyself())
            break;
    }
    // With rows 60 high and a list 300 high, an own row in eighth place ends at 480, so the view
    // starts at 180 and the row sits at 240 to 300. In third place it ends at 180, the difference
    // is -120, and the clamp keeps the view at the top. The sum is 64-bit so that a long ladder
    // cannot overflow before the clamp.
    m_pRankList->setViewPortY(static_cast<int>(std::clamp<int64_t>(bottom - m_pRankList->getHeight(), 0, INT32_MAX)));
    // Comes after clear() has dropped the target card, so the hint shows again and the challenge
    // button turns to its off frame.
    setTips();
}

// Derives both the hint and the challenge button from m_pTargetCard alone, so it must be called
// after each change of that pointer. The button only looks disabled: a tap still reaches
// challenge(), which answers with a toast.
void RankContestScene::setTips() {
    using namespace rank_contest_scene;
    if (CABase* hint = panelSceneSprite(*this, kStudioScene, kHintSprite)) {
        hint->setFocusable(false);
        hint->setVisible(m_pTargetCard == nullptr);
    }
    if (auto* button = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kTagChallenge))) {
        button->m_bPressEffect = m_pTargetCard != nullptr;
        button->SetSubIndex(m_pTargetCard != nullptr ? kChallengeFrame : kChallengeOffFrame);
    }
}

// Levels of 5 and up share the last name, and a negative level gives "-". The names are indexed by
// the level that getShengwangLvAndNextExp returns.
const char* RankContestScene::getShengWang(int32_t level) {
    static const char* const names[] = {"中立", "友善", "尊敬", "崇敬", "崇拜", "已满"};
    if (level < 0)
        return "-";
    return names[std::min(level, 5)];
}

// The level is the index of the first row that needs more than the player has, so the rows must be
// in ascending order. With needs of 100, 300 and 600, a prestige of 300 skips the second row,
// because reaching a need counts as passing it, and gives level 2 with next 600. Past the last row
// the level is the row count and next stays 0, as it does for a sect without rows.
int32_t RankContestScene::getShengwangLvAndNextExp(int32_t prestige, int32_t& next) const {
    next = 0;
    const auto& bySect = m_pCommData->m_stConfData.prestigeLvlsBySect;
    auto rows = bySect.find(m_nSectId);
    if (rows == bySect.end())
        return 0;
    for (size_t i = 0; i < rows->second.size(); ++i) {
        if (rows->second[i].prestigeNeed > prestige) {
            next = rows->second[i].prestigeNeed;
            return static_cast<int32_t>(i);
        }
    }
    return static_cast<int32_t>(rows->second.size());
}

void RankContestScene::refreshShengWang() {
    const ORVL::TRankDb& rank = m_pCommData->m_stProfile.rank;
    m_pHonorLabel->setString(std::to_string(rank.honor).c_str());
    const auto& prestiges = m_pCommData->m_stLoginData.prestiges;
    // A sect the player has no prestige entry for counts as 0; find is used so that the lookup
    // adds no entry.
    auto held = prestiges.find(m_nSectId);
    const int32_t prestige = held != prestiges.end() ? held->second.prestige : 0;
    int32_t next = 0;
    const int32_t level = getShengwangLvAndNextExp(prestige, next);
    // From level 4 the bar is drawn full, by giving it the same value as maximum and current,
    // whatever next was.
    if (level >= 4)
        next = prestige;
    m_pPrestigeLevelLabel->setString(getShengWang(level));
    // Colours run one ahead of the level: level 1 uses colour 2 for its own name and colour 3 for
    // the next one.
    m_pPrestigeLevelLabel->setFrontColor(static_cast<uint32_t>(ConfigManager::getColorByLevel(level + 1)));
    m_pNextPrestigeLevelLabel->setString(getShengWang(std::min(level + 1, 5)));
    m_pNextPrestigeLevelLabel->setFrontColor(
        static_cast<uint32_t>(ConfigManager::getColorByLevel(std::min(level + 2, 5))));
    m_pPrestigeBar->setMaxAndCurVal(next, prestige);
    m_pPrestigeAwardButton->setVisible(rank.prestigeAwardCount >= 1);
}

bool RankContestScene::isCanGetWeekAward() const {
    return rankDayAwardClaimable(m_pCommData->m_stProfile.rank, serverNow());
}

bool RankContestScene::isCanGetTopAward() const {
    return rankTopAwardClaimable(m_pCommData->m_stConfData, m_pCommData->m_stProfile.rank, m_nSectId);
}

// The notice and the button frame follow one flag, true when either the daily or the top award can
// be claimed. It reads the profile in CommData, so it is called again after each of those claims.
void RankContestScene::refreshWeekAndTop() {
    using namespace rank_contest_scene;
    const bool claimable = isCanGetWeekAward() || isCanGetTopAward();
    m_pAwardNotice->setVisible(claimable);
    if (auto* button = dynamic_cast<CSprite*>(panelLayoutBase(*this, kStudioScene, 1, kAwardButtonBase))) {
        button->m_bPressEffect = !claimable;
        button->SetSubIndex(claimable ? kAwardFrame : kAwardPlainFrame);
    }
}

// ---- requests ----------------------------------------------------------------------

void RankContestScene::onRequestRankList() {
    ORVL::TGetRankViewParamIn in;
    in.sectId = m_nSectId;
    queueSceneRequest(*this, CMD_GET_PK_USER, in, true, false);
}

// Reached from the challenge button and from the confirmation panel. The null check matters for
// the panel: a refresh while it is open removes the target card.
void RankContestScene::onRequestPk() {
    if (m_pTargetCard == nullptr)
        return;
    m_pCommData->m_stPkTarget = m_pTargetCard->m_stUser;
    ORVL::TJoinSectsByPKParamIn in;
    in.sectId = m_pTargetCard->m_stUser.sectId;
    in.targetRank = m_pTargetCard->m_stUser.rank;
    // Kept from before the fight, because the reply or the result may change m_nArenaValue;
    // returnFromFightWin compares the two to tell whether the player rose.
    m_nRankBeforeFight = m_pCommData->m_nArenaValue;
    queueSceneRequest(*this, CMD_JOIN_BY_PK, in, true, false);
}

void RankContestScene::onRequestTopUser(int sectId, int count) {
    ORVL::TQueryRankLastNUserParamIn in;
    in.sectId = sectId;
    in.count = count;
    queueSceneRequest(*this, CMD_TOP_N_USER, in, true, false);
}

void RankContestScene::onRequestWeekAward() {
    ORVL::TDoRankAwardsParamIn in;
    in.confirm = 1;
    queueSceneRequest(*this, CMD_GET_WEEK_AWARD, in, true, false);
}

void RankContestScene::onRequestTopAward(int index) {
    ORVL::TGetHistoryMaxScoreAwardParamIn in;
    in.sectId = m_nSectId;
    in.awardIndex = index;
    queueSceneRequest(*this, CMD_GET_TOP_AWARD, in, true, false);
}

void RankContestScene::onRequestGetShengWang() {
    ORVL::TGetPrestigeAwardParamIn in;
    queueSceneRequest(*this, CMD_GET_PRESTIGE_AWARD, in, true, false);
}

// ---- panels ------------------------------------------------------------------------

void RankContestScene::showRankMsgPanel() {
    if (m_pRankMsgPanel == nullptr)
        m_pRankMsgPanel = new RankMsgPanel(this);
    m_pRankMsgPanel->show();
}

void RankContestScene::showRankFightPanel() {
    if (m_pRankFightPanel == nullptr)
        m_pRankFightPanel = new RankFightPanel(this);
    m_pRankFightPanel->show();
}

// ---- taps ----------------------------------------------------------------------

bool RankContestScene::gotoGetGroupShengWangAward(XAPPNode*, XAPPNode*) {
    playClickSound();
    if (m_pCommData->m_stProfile.rank.prestigeAwardCount >= 1)
        onRequestGetShengWang();
    return true;
}

void RankContestScene::moveEnd() {}

void RankContestScene::chooseOpponent(RankRoleListItem* row) {
    using namespace rank_contest_scene;
    const int width = m_pTargetBox->getWidth();
    const bool leaving = m_pTargetCard != nullptr;
    if (leaving) {
        RankRoleItem* old = m_pTargetCard;
        // Stops a slide-in that may still be running, which would otherwise pull the card against
        // the slide-out.
        old->remvoveAllActions();
        old->runAction(CCSpawn::createWithTwoActions(CCMoveTo::create(kCardSlide, opoint(width, 0)),
                                                     CCFadeOut::create(kCardSlide)));
        // m_pTargetCard is about to be overwritten, so the vector is what still owns the old card
        // until it is deleted.
        m_vLeavingCards.push_back(old);
    }
    m_pTargetCard = new RankRoleItem(this);
    m_pTargetCard->bindData(row->m_stUser, false);
    m_pTargetCard->setShowPriority(0);
    m_pTargetCard->setPosition(width, 0);
    m_pTargetBox->append(m_pTargetCard);
    CCFiniteTimeAction* slideIn =
        CCSpawn::createWithTwoActions(CCMoveTo::create(kCardSlide, opoint(0, 0)), CCFadeIn::create(kCardSlide));
    // The leaving card goes first, then the new one comes in.
    m_pTargetCard->runAction(CCSequence::create(CCDelayTime::create(leaving ? kCardSlide : 0.0f), slideIn,
                                                CCCallFunc::create(this, callfunc_selector(RankContestScene::moveEnd)),
                                                nullptr));
    // The clean-up is run by the scene and not by the leaving card, since it deletes that card and
    // stops its actions.
    if (leaving)
        runAction(CCSequence::create(CCDelayTime::create(kCardSlide),
                                     CCCallFunc::create(this, callfunc_selector(RankContestScene::dropLeavingCards)),
                                     nullptr));
}

void RankContestScene::rowClicked(RankRoleListItem* row) {
    using namespace rank_contest_scene;
    // The cooldown is checked before anything else, so even the own row, which just opens the
    // award panel, is refused while it runs.
    if (m_nCalmDown >= 1) {
        Toast::showText(kCalmToast);
        playClickSound();
        return;
    }
    if (row->isMyself()) {
        m_pSpecifyAwardPanel->show();
        playClickSound();
        return;
    }
    const int32_t r = row->m_stUser.rank;
    const int32_t m = m_pCommData->m_nArenaValue;
    // A smaller number is a better rank. A player at 12 is refused rank 1 but may pick rank 2; at
    // 13 both are refused and rank 3 is the best allowed. Rank 1 is tested first, so a player at
    // 13 who taps it gets the toast about the first 11.
    if (r == 1 && m >= 12) {
        Toast::showText("只有前11名的玩家可以挑战");
        playClickSound();
        return;
    }
    if (r <= 2 && m >= 13) {
        Toast::showText("只有前12名的玩家可以挑战");
        playClickSound();
        return;
    }
    // The card is made before setTips runs, because setTips reads m_pTargetCard to light the
    // challenge button.
    chooseOpponent(row);
    for (Component* c : m_pRankList->getList())
        if (auto* other = dynamic_cast<RankRoleListItem*>(c))
            other->setSelect(other == row);
    setTips();
    playClickSound();
}

// Checks cooldown, then target, then remaining challenges. With none left the request is not sent
// yet: the confirmation panel opens, and its use or pay sprite sends it. It plays no sound, as
// sceneSpriteAction has already done so.
void RankContestScene::challenge() {
    using namespace rank_contest_scene;
    if (m_nCalmDown >= 1) {
        Toast::showText(kCalmToast);
        return;
    }
    if (m_pTargetCard == nullptr) {
        Toast::showText(kPickToast);
        return;
    }
    if (m_pCommData->m_stProfile.rank.challengesLeft > 0)
        onRequestPk();
    else
        m_pConfirmPanel->show();
}

// Handles sprites that belong to a panel or an award row, told apart by item. It returns true for
// such an item even if the sprite does nothing, so that a panel sprite's number is not taken for a
// scene tag.
bool RankContestScene::panelSpriteAction(const CSprite& sprite, Component* item) {
    if (item != nullptr && item == m_pConfirmPanel) {
        if (sprite.m_nType == PvpChallengeConfirmPanel::kUseSprite ||
            sprite.m_nType == PvpChallengeConfirmPanel::kPaySprite) {
            onRequestPk();
            m_pConfirmPanel->hide();
        } else if (sprite.m_nType == PvpChallengeConfirmPanel::kCloseSprite) {
            m_pConfirmPanel->hide();
        }
        return true;
    }
    if (dynamic_cast<DayAwardItem*>(item) != nullptr) {
        if (sprite.m_nType == DayAwardItem::kClaimSprite) {
            onRequestWeekAward();
            m_pMasterAwardPanel->hide();
            playClickSound();
        }
        return true;
    }
    if (auto* top = dynamic_cast<TopAwardItem*>(item)) {
        if (sprite.m_nType == TopAwardItem::kClaimSprite) {
            onRequestTopAward(top->m_nIndex);
            m_pMasterAwardPanel->hide();
            playClickSound();
        }
        return true;
    }
    return false;
}

bool RankContestScene::sceneSpriteAction(int tag) {
    SceneManager* scenes = SceneManager::getInstance();
    if (tag != kTagFaq && tag != kTagShop)
        playClickSound();
    switch (tag) {
    case kTagHome:
        scenes->backScene(nullptr);
        return true;
    case kTagChallenge:
        challenge();
        return true;
    case kTagSectDetail:
        if (m_nSectId >= 1) {
            TScenePara para;
            para.arg = m_nSectId;
            scenes->showScene(SCENE_GROUP_DETAIL, &para, true);
        }
        return true;
    case kTagFaq:
        showFaqPanel(this, static_cast<FaqUrlTag>(kFaqTopic));
        return true;
    case kTagAwards:
        m_pMasterAwardPanel->show(m_nSectId);
        return true;
    case kTagShop: {
        TScenePara para;
        para.arg = kShopTab;
        scenes->showScene(SCENE_SHOP, &para, true);
        return true;
    }
    case kTagTopList:
        onRequestTopUser(m_nSectId, kTopCount);
        return true;
    case kTagMessages:
        showRankMsgPanel();
        return true;
    case kTagSelect:
        scenes->showScene(SCENE_PVP_RANK_SELECT, nullptr, true);
        return true;
    default:
        return false;
    }
}

// The order of tests decides who gets the tap: the base class, the home control, a ladder row, a
// panel, and last the scene's own sprites, which must have this scene as item. A row is accepted
// as either argument.
bool RankContestScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    if (source != nullptr && source == m_pHomeControl) {
        playClickSound();
        SceneManager::getInstance()->showScene(SCENE_PVP, nullptr, true);
        return true;
    }
    auto* row = dynamic_cast<RankRoleListItem*>(source);
    if (row == nullptr)
        row = dynamic_cast<RankRoleListItem*>(item);
    if (row != nullptr) {
        rowClicked(row);
        return true;
    }
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr)
        return false;
    if (panelSpriteAction(*sprite, item))
        return true;
    if (item != this)
        return false;
    return sceneSpriteAction(sprite->m_nType);
}

// ---- fights ----------------------------------------------------------------------

void RankContestScene::observeFight(bool on) {
    using namespace rank_contest_scene;
    NotificationCenter* centre = NotificationCenter::sharedNotificationCenter();
    // Both names are removed before they are added, so two fights in a row cannot leave the scene
    // registered twice and run a handler twice.
    centre->removeObserver(this, kFightWin);
    centre->removeObserver(this, kFightLoss);
    m_bObserving = on;
    if (!on)
        return;
    centre->addObserver(this, notification_selector(RankContestScene::returnFromFightWin), kFightWin, nullptr);
    centre->addObserver(this, notification_selector(RankContestScene::returnFromFightLoss), kFightLoss, nullptr);
}

// Writes the remaining seconds, then counts down. Starting from 2, successive calls show 2, 1 and
// 0; the next one finds -1, stops the timer and puts the remaining challenges back on the label.
void RankContestScene::calmDownCallBack(float) {
    using namespace rank_contest_scene;
    std::string text;
    if (m_nCalmDown <= -1) {
        unschedule(schedule_selector(RankContestScene::calmDownCallBack));
        m_bCalming = false;
        text = kChallengesLeft + std::to_string(m_pCommData->m_stProfile.rank.challengesLeft);
        setTips();
        // Brings the counter from -1 back to its resting value of 0.
        m_nCalmDown = 0;
        m_pChallengeLabel->setString(text.c_str());
        return;
    }
    text = kCalming + std::to_string(m_nCalmDown);
    m_pChallengeLabel->setString(text.c_str());
    --m_nCalmDown;
}

// Shared end of a won or lost fight. It does not touch the countdown, which began with the reply;
// it redraws the ladder, stops observing so that one fight is handled once, and shows the charm
// gained. The loop stops at the first charm award, even if its count is 0.
void RankContestScene::startCalmDown() {
    using namespace rank_contest_scene;
    refresh();
    observeFight(false);
    for (const ORVL::TAwardCF& award : m_pCommData->m_stPkReport.awards) {
        if (award.type != kCharmAward)
            continue;
        if (award.count >= 1)
            Toast::showText("获得" + std::to_string(award.count) + "点魅力");
        break;
    }
}

void RankContestScene::returnFromFightLoss(void*) {
    startCalmDown();
}

void RankContestScene::returnFromFightWin(void*) {
    startCalmDown();
    // Compared after startCalmDown, whose refresh has rebuilt the rows that the effect is placed
    // on. Going from rank 20 to 15 plays it; an unchanged rank does not.
    if (m_pCommData->m_nArenaValue < m_nRankBeforeFight)
        resetListAction();
}

// Gives the own row's place offset by the list's position, or the list's corner when the player
// has no row.
void RankContestScene::getActionPoint(opoint& out) {
    out = opoint(m_pRankList->getX(), m_pRankList->getY());
    const std::vector<Component*>& rows = m_pRankList->getList();
    for (Component* c : rows) {
        auto* row = dynamic_cast<RankRoleListItem*>(c);
        if (row != nullptr && row->isMyself()) {
            out = opoint(m_pRankList->getX() + row->getX(), m_pRankList->getY() + row->getY());
            return;
        }
    }
}

void RankContestScene::resetListAction() {
    // An effect still playing from an earlier win is removed first, so there is never more than
    // one and none is lost when the pointer is overwritten.
    if (m_pRankUpEffect != nullptr) {
        remove(m_pRankUpEffect);
        delete m_pRankUpEffect;
        m_pRankUpEffect = nullptr;
    }
    m_pRankUpEffect = copyProjectAction(getProject(), kRankUpObject, 0);
    if (m_pRankUpEffect == nullptr)
        return;
    m_pRankUpEffect->m_nPlayTimes = 1;
    m_pRankUpEffect->m_nPlayedTimes = 0;
    // The listener is what brings the end of the single play to NotifyActionEnd, where the effect
    // is retired.
    m_pRankUpEffect->setActionChangeListener(this);
    opoint at;
    getActionPoint(at);
    m_pRankUpEffect->setPosition(at.x, at.y);
    m_pRankUpEffect->setFocusable(false);
    append(m_pRankUpEffect);
    m_pRankUpEffect->StartAnim(false);
}

void RankContestScene::NotifyActionEnd(Component* c) {
    if (c != nullptr && c == m_pRankUpEffect) {
        m_pRankUpEffect->StopAnim();
        m_pRankUpEffect->setVisible(false);
        // Deleted after this call returns: the effect is still in its own step.
        addToRecycleList(m_pRankUpEffect);
        // Ownership has passed to the recycle list, so the pointer is dropped; otherwise the next
        // resetListAction would delete the effect a second time.
        m_pRankUpEffect = nullptr;
        return;
    }
    SceneBase::NotifyActionEnd(c);
}

// ---- replies ---------------------------------------------------------------------

void RankContestScene::showDayAwardResult() {
    int64_t charm = 0;
    std::vector<ORVL::TAwardCF> others;
    for (const ORVL::TAwardCF& award : m_pCommData->m_stWeekAwardResult.awards) {
        if (award.type == rank_contest_scene::kCharmAward)
            charm += award.count;
        else
            others.push_back(award);
    }
    if (charm > 0)
        Toast::showText("获得" + std::to_string(charm) + "魅力");
    m_pDayAwardResult->clearAndDestroyItems();
    m_pDayAwardResult->appendAwards(others);
    m_pDayAwardResult->show();
    refreshWeekAndTop();
}

void RankContestScene::showPrestigeCollected() {
    ORVL::TSectsCF sect;
    const std::string shown = m_pCommData->getSectsCF(m_nSectId, sect) == 1 ? sect.name : std::string();
    const std::string text = shown + " 声望+" + std::to_string(m_pCommData->m_nPrestigeAwardValue) + "点";
    // Zeroed after the text is built, so the same gain is not announced again.
    m_pCommData->m_nPrestigeAwardValue = 0;
    m_pPrestigeAwardButton->setVisible(m_pCommData->m_stProfile.rank.prestigeAwardCount >= 1);
    refreshShengWang();
    Toast::showText(text);
}

bool RankContestScene::execute(int event, void* payload) {
    using namespace rank_contest_scene;
    if (SceneBase::execute(event, payload))
        return true;
    const TTransNotify* reply = netReply(event, payload);
    if (reply == nullptr)
        return false;
    const TTransNotify& notify = *reply;
    // Handled before the general error branch, so the player is taken to sect selection instead of
    // seeing an error dialog.
    if (notify.code == kCodePushedOut) {
        // Pushed out of the sect: negated once; a second notice keeps it out.
        int32_t& sect = m_pCommData->m_stProfile.rank.sectId;
        if (sect > 0)
            sect = -sect;
        TScenePara para;
        // -1 is the value PvpRankSelectScene names kBackToHub; that scene keeps arg2 as the mode
        // of its back control.
        para.arg2 = -1;
        SceneManager::getInstance()->showScene(SCENE_PVP_RANK_SELECT, &para, true);
        return false;
    }
    if (notify.code != 0) {
        // The ladder is asked again once: its own refusal is only shown.
        if (notify.code == kCodeRetry && notify.cmd != CMD_GET_PK_USER)
            onRequestRankList();
        showErrorDialog(notify.code);
        return false;
    }
    switch (notify.cmd) {
    case CMD_READ_MSG:
        if (int32_t* stamp = refreshStamp(*m_pCommData, REFRESH_PERSONAL_MSG))
            *stamp = 0;
        break;
    case CMD_JOIN_BY_PK: {
        // Registered before the fight opens, so that a result posted early is not missed.
        observeFight(true);
        showPvpFight(m_stFightPara, FIGHT_TYPE_RANK, SCENE_RANK_CONTEST);
        m_bFromFight = true;
        m_nCalmDown = kCalmSeconds;
        // The timer is scheduled once; a reply during a running cooldown just sets the counter
        // back to kCalmSeconds.
        if (!m_bCalming) {
            schedule(schedule_selector(RankContestScene::calmDownCallBack), 1.0f);
            m_bCalming = true;
        }
        // Called directly so that the label shows the cooldown at once rather than a second later.
        calmDownCallBack(0);
        break;
    }
    case CMD_TOP_N_USER:
        showRankFightPanel();
        break;
    case CMD_GET_PK_USER:
        refresh();
        break;
    case CMD_GET_WEEK_AWARD:
        showDayAwardResult();
        break;
    case CMD_GET_PRESTIGE_AWARD:
        showPrestigeCollected();
        break;
    case CMD_GET_TOP_AWARD:
        m_pTopAwardResult->clearAndDestroyItems();
        m_pTopAwardResult->appendAwards(m_pCommData->m_vTopAwards);
        m_pTopAwardResult->show();
        refreshWeekAndTop();
        break;
    case CMD_REFRESH_RANK_DB:
        refreshShengWang();
        break;
    default:
        break;
    }
    return false;
}

} // namespace tessel
