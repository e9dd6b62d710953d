/*
 * Plays a scripted arena lesson on the robbery board, with CommData as the shared store for the
 * board, the fight report and the board change. The constructor fills in the board, showNotify
 * draws it and creates the story, and the story hands its steps to guideNotify. A fight step
 * stores a report, opens the battle scene and then waits for the grid-change notification before
 * the story moves on. The closing step reports to the server, and execute handles the reply by
 * opening the real board or retrying.
 */
#include "ArenaSceneGuide.h"

#include <string>
#include <utility>
#include <vector>

#include "ArenaMsg.h"
#include "BattleReport.h"
#include "CAction.h"
#include "ChallengeConfirmGuide.h"
#include "CommData.h"
#include "CommandTable.h"
#include "ConfDefs.h"
#include "LoginMsg.h"
#include "NotificationCenter.h"
#include "PanelLayout.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "StoryDialogPanel.h"

namespace tessel {

namespace {

// Story steps as guideNotify receives them. The fight steps also pick the board change in
// buildPkGridOut, so a renumbered step has to change in the story as well.
const int32_t kArenaGoldStep = 6;
const int32_t kArenaSilverStep = 8;
const int32_t kArenaCopperStep = 10;
const int32_t kArenaGiftStep = 12;
const int32_t kArenaEndStep = 14;
// The confirm pointer: action 2 of project object 758.
const int kArenaConfirmObject = 758;
const int kArenaConfirmAction = 2;

// ---- the built board -----------------------------------------------------------

const char kArenaCarrierName[] = "运镖镖师";
const int32_t kArenaCarrierScore = 1100;

// A cell without a fighter: uid "0" and zeroed numbers, so only cellType tells a head, a chest and
// a roadblock apart.
ORVL::TMatrixGridInfo arenaEmptyCell(int32_t kind) {
    ORVL::TMatrixGridInfo c;
    c.cellType = kind;
    c.uid = "0";
    c.level = 0;
    c.aux3 = 0;
    c.petId = 0;
    return c;
}

ORVL::TMatrixGridInfo arenaPlayerCell(int32_t kind, const char* uid, int32_t level, int32_t petId) {
    ORVL::TMatrixGridInfo c;
    c.cellType = kind;
    c.uid = uid;
    c.level = level;
    c.aux3 = kArenaCarrierScore;
    c.name = kArenaCarrierName;
    c.petId = petId;
    return c;
}

// The outer index is the column and the inner one the row, as the changes in buildPkGridOut show:
// [2][2] is the roadblock and [2][4] the chest behind it. Columns differ in length (4, 5, 5, 4,
// 4), so moving or adding a cell shifts the rows those changes point at.
std::vector<std::vector<ORVL::TMatrixGridInfo>> arenaBoard() {
    const ORVL::TMatrixGridInfo head = arenaEmptyCell(ORVL::ROBBERY_CELL_HEAD);
    const ORVL::TMatrixGridInfo chest = arenaEmptyCell(ORVL::ROBBERY_CELL_SMALL_CHEST);
    return {
        {head, arenaPlayerCell(4, "1000239", 7, 1), arenaPlayerCell(4, "2000235", 8, 2), chest},
        {head, arenaPlayerCell(4, "3000219", 7, 3), arenaPlayerCell(4, "4000203", 8, 4),
         arenaPlayerCell(4, "5000210", 7, 5), chest},
        {head, arenaPlayerCell(4, "6000207", 7, 6), arenaEmptyCell(ORVL::ROBBERY_CELL_ROADBLOCK),
         arenaPlayerCell(2, "7000186", 7, 1), chest},
        {head, arenaPlayerCell(4, "8000199", 7, 2), arenaPlayerCell(3, "9000189", 8, 3), chest},
        {head, arenaPlayerCell(4, "0", 7, 4), arenaPlayerCell(4, "1000240", 8, 3), chest},
    };
}

// ---- the built reports ---------------------------------------------------------

const int32_t kArenaOwnId = 51;
const int32_t kArenaReportFightType = 5;
const int32_t kArenaGeneralAttack = 2;
const int32_t kArenaHit = 1;
const int32_t kArenaDodged = 2;
const int32_t kArenaDodgeAnger = 4;
const int32_t kArenaDodgeBanner = 821;

struct ArenaFighter {
    int32_t id;
    const char* name;
    int32_t hp, level, beauty, power;
};

const ArenaFighter kArenaOwn = {kArenaOwnId, "游龙帮主", 16510, 100, 1017, 12000};

ORVL::TPkUserProfile arenaProfile(const ArenaFighter& f) {
    ORVL::TPkUserProfile p;
    p.generalId = f.id;
    p.hp = f.hp;
    p.level = f.level;
    p.nature = 1;
    p.beautyId = f.beauty;
    p.beautyMaxAnger = 0;
    p.fightPower = f.power;
    p.beautyInitAnger = 0;
    p.soulLevel = 0;
    p.cardUrl = -1;
    p.generalName = f.name;
    return p;
}

// One general attack; damage is the hit points removed, stored negative.
ORVL::TAttackData arenaAttack(int32_t attacker, int32_t target, int32_t damage, int32_t skill = 0, int32_t heal = 0) {
    ORVL::TAttackData a;
    a.attackType = kArenaGeneralAttack;
    a.attackerId = attacker;
    a.aux2 = true;
    // Both side flags come from comparing ids with kArenaOwnId. The builders below pass the
    // literal 51, so changing that constant alone would turn the own fighter into an opponent.
    a.attackerIsSelf = attacker == kArenaOwnId;
    a.skillId = skill;
    a.heal = heal;
    a.defenderId = target;
    a.targetAlive = true;
    a.defenderIsSelf = target == kArenaOwnId;
    // A hit of 5358 is stored as -5358; the dodged attack passes 0 and stays 0.
    a.damage = -damage;
    a.selfAngerChange = 0;
    a.oppAngerChange = 0;
    a.aux12 = 0;
    a.hitResult = kArenaHit;
    a.angerChangeMode = 0;
    a.dodgeNameId = 0;
    return a;
}

ORVL::TPkSingleData arenaTurn(int32_t tag1, std::vector<ORVL::TAttackData> attacks) {
    ORVL::TPkSingleData t;
    t.attacks = std::move(attacks);
    t.aux1 = tag1;
    return t;
}

// The one-round report of the own fighter against opp; the last attack kills.
ORVL::TPKReport arenaReport(const ArenaFighter& opp, std::vector<ORVL::TPkSingleData> turns) {
    // Only the final attack of the final turn gets its target marked dead, whatever the damage
    // adds up to. An empty list, or an empty last turn, leaves every target alive although the
    // result below is still 1.
    if (!turns.empty() && !turns.back().attacks.empty())
        turns.back().attacks.back().targetAlive = false;
    ORVL::TOneRoundData round;
    round.selfGeneralId = kArenaOwnId;
    round.oppGeneralId = opp.id;
    round.changeSide = 0;
    round.turns = std::move(turns);
    round.aux4 = 1;
    round.aux5 = 0;
    round.firstHand = 1;
    round.selfFighterId = 1;
    round.oppFighterId = 1;
    ORVL::TPKReport r;
    r.selfProfiles = {arenaProfile(kArenaOwn)};
    r.oppProfiles = {arenaProfile(opp)};
    r.result = 1;
    r.fightType = kArenaReportFightType;
    r.rounds = {std::move(round)};
    return r;
}

// ---- the built board changes ---------------------------------------------------

ORVL::TGridChangeInfo arenaChange(int32_t kind, int32_t column, int32_t row, int32_t amount) {
    ORVL::TGridChangeInfo c;
    c.changeType = kind;
    c.column = column;
    c.row = row;
    c.amount = amount;
    return c;
}

} // namespace

ArenaSceneGuide::ArenaSceneGuide(CProject* project) : TutorialScene<JieBiaoScene>(project) {
    m_pConfirmAction = copyProjectAction(project, kArenaConfirmObject, kArenaConfirmAction);
    // A project without that action yields an empty CAction, so the calls below and
    // notifyPopComponentRemoved can use the pointer without a null check.
    if (m_pConfirmAction == nullptr)
        m_pConfirmAction = new CAction(nullptr);
    m_pConfirmAction->setFocusable(false);
    addToRecycleList(m_pConfirmAction);
    m_pConfirmPanel = new ChallengeConfirmGuide(this);
    addToRecycleList(m_pConfirmPanel);
    // Built here and not on each show: showNotify tells a first show from a return by
    // attemptsLeft, which a rebuild would set back to 8.
    buildRankBattleInfo();
}

ArenaSceneGuide::~ArenaSceneGuide() {
    delete m_pGuideStory;
    m_pGuideStory = nullptr;
    // The observers are registered with this object as target, so they must go before it does;
    // otherwise a later fight or grid notification would call into a destroyed scene.
    NotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
}

GuideStoryPlay* ArenaSceneGuide::newGuideStory() {
    return new ArenaGuideStoryPlay(this, SCENE_ARENA_GUIDE);
}

// ---- the built data ------------------------------------------------------------

void ArenaSceneGuide::buildRankBattleInfo() {
    ORVL::TRankBattleInfo& state = m_pCommData->m_stRankBattleInfo;
    state.aux0 = 1;
    state.attemptsLeft = kBuiltBoardTries;
    state.aux2 = 0;
    state.aux3 = 0;
    state.aux5 = 0;
    state.grid = arenaBoard();
}

// The figures are balanced by hand. The opponent's 16730 falls by 5358 and 5425 to 5947, and the
// last 8726 finishes him. The own 16510 falls by 7262 and 7236 to 2012, so the own fighter
// survives. Keep both sums valid when changing a number.
void ArenaSceneGuide::buildPKDataGold() {
    const ArenaFighter opp = {52, "红袖魔主", 16730, 110, 1013, 12000};
    m_pCommData->m_stPkReport = arenaReport(opp, {arenaTurn(1, {arenaAttack(51, 52, 5358), arenaAttack(52, 51, 7262)}),
                                                  arenaTurn(1, {arenaAttack(51, 52, 5425), arenaAttack(52, 51, 7236)}),
                                                  arenaTurn(1, {arenaAttack(51, 52, 8726, 806)})});
    m_nPendingCharm = 100;
}

// The opponent's 14890 falls by 5476 and 5842 to 3572. Even with the 1702 heal of his second
// attack added he has 5274, less than the closing 5459. The own fighter keeps 16510 - 5266 - 5563
// = 5681.
void ArenaSceneGuide::buildPKDataSilver() {
    const ArenaFighter opp = {53, "天行教主", 14890, 95, 1032, 11000};
    m_pCommData->m_stPkReport =
        arenaReport(opp, {arenaTurn(1, {arenaAttack(51, 53, 5476), arenaAttack(53, 51, 5266)}),
                          arenaTurn(1, {arenaAttack(51, 53, 5842), arenaAttack(53, 51, 5563, 142, 1702)}),
                          arenaTurn(1, {arenaAttack(51, 53, 5459)})});
    m_nPendingCharm = 50;
}

void ArenaSceneGuide::buildPKDataCopper() {
    const ArenaFighter opp = {35, "快刀神捕", 13269, 90, 0, 9800};
    // arenaAttack always produces a hit, so the dodge is made from one with zero damage by
    // changing its result, anger mode and banner. It still leaves the target alive.
    ORVL::TAttackData dodged = arenaAttack(51, 35, 0);
    dodged.hitResult = kArenaDodged;
    dodged.angerChangeMode = kArenaDodgeAnger;
    dodged.dodgeNameId = kArenaDodgeBanner;
    // With the second attack dodged, the opponent's 13269 drops only to 7406 before the closing
    // 8853. The own fighter is left with 16510 - 4824 - 4967 = 6719.
    m_pCommData->m_stPkReport = arenaReport(opp, {arenaTurn(1, {arenaAttack(51, 35, 5863), arenaAttack(35, 51, 4824)}),
                                                  arenaTurn(2, {dodged, arenaAttack(35, 51, 4967)}),
                                                  arenaTurn(2, {arenaAttack(51, 35, 8853, 806)})});
    m_nPendingCharm = 20;
}

// Leaves the outcome of the coming fight in CommData for the board to play once the battle
// returns. A step that is no fight would store zero tries and no changes, which is why guideNotify
// calls this for fight steps only.
void ArenaSceneGuide::buildPkGridOut(int step) {
    ORVL::TPkGridOut out;
    out.aux0 = 0;
    out.aux1 = 0;
    out.aux3 = 0;
    if (step == kArenaGoldStep) {
        out.aux0 = 6;
        out.aux1 = 45;
        out.aux3 = 102;
        // Column 3, row 2 of the built board is the fighter with uid 9000189, and row 3 is the
        // chest closing that column.
        out.gridChanges = {arenaChange(0, 3, 2, 102), arenaChange(2, 3, 3, 0)};
    } else if (step == kArenaSilverStep) {
        out.aux0 = 7;
        out.aux1 = 20;
        out.aux3 = 168;
        // Column 2 again: row 3 is the fighter of cell type 2, row 2 the roadblock before him and
        // row 4 the chest.
        out.gridChanges = {arenaChange(0, 2, 3, 96), arenaChange(1, 2, 2, 0), arenaChange(1, 2, 4, 72)};
    } else if (step == kArenaCopperStep) {
        out.aux0 = 5;
        out.aux1 = 18;
        out.aux3 = 668;
        out.gridChanges = {arenaChange(0, 1, 3, 68)};
    }
    // The values 6, 7 and 5 all differ from kBuiltBoardTries, and showNotify relies on that to
    // recognise a return from a fight. A fight step writing 8 here would start the story there and
    // continue it again in endGridChange.
    m_pCommData->m_stRankBattleInfo.attemptsLeft = out.aux0;
    m_pCommData->m_stPkGridResult = std::move(out);
}

// ---- the fights ----------------------------------------------------------------

void ArenaSceneGuide::showGuideFight() {
    // Plays whatever report CommData holds, so a pk method must have stored one first. The result
    // goes to the board's inherited handlers, and they are registered before the battle scene is
    // shown.
    NotificationCenter* centre = NotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, notification_selector(JieBiaoScene::returnFromFightWin), kFightWin, nullptr);
    centre->addObserver(this, notification_selector(JieBiaoScene::returnFromFightLoss), kFightLoss, nullptr);
    // A robbery {fight type 1, skipping allowed, background selector 0 and -1}.
    m_stFightPara.m_nFightType = FIGHT_TYPE_PVP;
    m_stFightPara.m_nSkipType = 0;
    m_stFightPara.m_eBattleFrom = 0;
    m_stFightPara.m_nBgIndex = -1;
    TScenePara para;
    para.returnScene = SCENE_ARENA_GUIDE;
    // Points at a member because para is a local: the fight settings have to stay valid after this
    // function returns.
    para.extra = &m_stFightPara;
    SceneManager::getInstance()->showScene(SCENE_FIGHT, &para, false);
}

// The three pk methods share one order: record the step, store the report, then show the fight,
// since the battle scene takes its data from CommData.
void ArenaSceneGuide::pkGoldGrid(int step) {
    m_pCommData->m_stProfile.arenaGuideStep = step;
    buildPKDataGold();
    showGuideFight();
}

void ArenaSceneGuide::pkSilverGrid(int step) {
    m_pCommData->m_stProfile.arenaGuideStep = step;
    buildPKDataSilver();
    showGuideFight();
}

void ArenaSceneGuide::pkCooperGrid(int step) {
    m_pCommData->m_stProfile.arenaGuideStep = step;
    buildPKDataCopper();
    showGuideFight();
}

void ArenaSceneGuide::endGridChange(void*) {
    // The observer is good for one notification. Each fight step registers a new one, so leaving
    // this in place would advance the story more than once after a later fight.
    NotificationCenter::sharedNotificationCenter()->removeObserver(this, kGridChangeEnd);
    doStory();
}

// ---- showing and the guide -----------------------------------------------------

void ArenaSceneGuide::showNotify() {
    // The board is the built one: nothing is fetched.
    SceneBase::showNotify();
    // Creates the cells from the grid the constructor stored, which must therefore be in CommData
    // before the first show.
    createJuZhen();
    refresh();
    // The scene is shown again after every fight, so the previous player is freed before a new one
    // takes its place.
    delete m_pGuideStory;
    m_pGuideStory = newGuideStory();
    // After a fight the board's change run continues the guide.
    if (m_pCommData->m_stRankBattleInfo.attemptsLeft == kBuiltBoardTries)
        doStory();
}

void ArenaSceneGuide::hideNotify() {
    JieBiaoScene::hideNotify();
}

// Fight steps leave early without calling doStory; endGridChange does that once the board has
// changed. The gift step continues the story at once, the end step waits for the server's reply,
// and other steps are ignored.
void ArenaSceneGuide::guideNotify(int step) {
    const bool fight = step == kArenaGoldStep || step == kArenaSilverStep || step == kArenaCopperStep;
    if (step == kArenaGoldStep)
        pkGoldGrid(step);
    else if (step == kArenaSilverStep)
        pkSilverGrid(step);
    else if (step == kArenaCopperStep)
        pkCooperGrid(step);
    if (fight) {
        // Runs after the pk method because it overwrites the tries; the report and the board
        // change are separate records in CommData, so neither disturbs the other.
        buildPkGridOut(step);
        NotificationCenter::sharedNotificationCenter()->addObserver(
            this, notification_selector(ArenaSceneGuide::endGridChange), kGridChangeEnd, nullptr);
        return;
    }
    if (step == kArenaGiftStep) {
        m_pCommData->m_stProfile.arenaGuideStep = kArenaGiftStep;
        // Marked locally, with no request sent from here; execute sets the same flag when an
        // add-item reply succeeds.
        m_pCommData->m_stProfile.sendGift.arenaGuideDone = true;
        doStory();
    } else if (step == kArenaEndStep) {
        setArenaGuideEnd(kArenaEndStep);
    }
}

void ArenaSceneGuide::setArenaGuideEnd(int32_t step) {
    // The step is stored before sending because a retry reads it back from the profile.
    m_pCommData->m_stProfile.arenaGuideStep = step;
    ORVL::TSetGuideIdWithTypeParamIn in;
    in.guideId = step;
    in.guideType = ORVL::GUIDE_TYPE_ARENA;
    // A request that cannot be sent takes the same path as a failed reply, so both use up the same
    // retry count.
    if (!tutorial::sendGuided(*this, CMD_SET_GUIDE_ID_WITH_TYPE, in))
        setArenaGuideEndError();
}

void ArenaSceneGuide::setArenaGuideEndError() {
    // The retry may fail at once and come straight back here; the count passed in is what ends
    // that loop.
    tutorial::retryOrGiveUp(m_nRetryCount, [this] { setArenaGuideEnd(m_pCommData->m_stProfile.arenaGuideStep); });
}

bool ArenaSceneGuide::itemAction(Component* source, Component* item) {
    // The base scene goes first and may consume the action; only what it leaves over is compared
    // with the confirm panel.
    if (SceneBase::itemAction(source, item))
        return true;
    // The board's own cells and header buttons do nothing in the tutorial.
    if (item == nullptr || item != m_pConfirmPanel)
        return false;
    playClickSound();
    // Builds nothing new: the fight shown is the report stored last.
    showGuideFight();
    return true;
}

void ArenaSceneGuide::notifyPopComponentRemoved(Component* c) {
    if (c != nullptr && c == m_pConfirmPanel) {
        // The pointer action is also on the recycle list, so it is only detached from the closing
        // panel, not deleted. A negative index means it was not attached.
        if (m_pConfirmPanel->getComponentIndexOf(m_pConfirmAction) >= 0)
            m_pConfirmPanel->remove(m_pConfirmAction);
    } else if (dynamic_cast<StoryDialogPanel*>(c) != nullptr) {
        // Closing a story dialog is what moves the story to its next step.
        doStory();
    }
}

bool ArenaSceneGuide::execute(int event, void* payload) {
    if (tutorial::isExitDialog(event, payload)) {
        SceneManager::getInstance()->logout();
        return true;
    }
    // A null result means the event is no reply for this guide, and returning false leaves it
    // unhandled. Any reply taken counts as handled, even when no branch below matches its command.
    TTransNotify* reply = tutorial::takeReply(event, payload);
    if (reply == nullptr)
        return false;
    if (reply->cmd == CMD_ADD_ITEM) {
        if (reply->code == 0) {
            m_pCommData->m_stProfile.sendGift.arenaGuideDone = true;
            doStory();
        } else {
            tutorial::showNetworkErrorDialog();
        }
    } else if (reply->cmd == CMD_SET_GUIDE_ID_WITH_TYPE && reply->code == 0) {
        // Success clears the count so that a later request starts with its full retries.
        m_nRetryCount = 0;
        SceneManager::getInstance()->showScene(SCENE_JIE_BIAO, nullptr, true);
        onRequestJuZhen(CMD_JU_ZHEN, true);
    } else if (reply->cmd == CMD_SET_GUIDE_ID_WITH_TYPE || reply->cmd == CMD_TRANSFER_FAILED) {
        // Reached by a refused guide command and by a failed transfer alike; both resend the
        // stored step.
        setArenaGuideEndError();
    }
    return true;
}

} // namespace tessel
