// The arena tutorials on the real client, headless through the screen harness
// against the stand-in server, after the login road on "play" with the arena
// guide's tables and player: the hub's tutorial (20064) opened by the home's
// arena button, the robbery tutorial (20056) with its built board, its three
// fights played on the real battle scene and its board changes, its end on the
// server, and the confirm panel; each table in one client. "play" answers 61,
// 67 and 78 with code 0; a case queues its refusals and failures.
#include "home_screen.h"

#include "ArenaGuidePlayer.h"
#include "ArenaMsg.h"
#include "ArenaSceneGuide.h"
#include "BattleReport.h"
#include "CFightIcons.h"
#include "CXFightCards.h"
#include "CXFightManager.h"
#include "CXFightRound.h"
#include "CXFightScene.h"
#include "ChallengeConfirmGuide.h"
#include "ConfDefs.h"
#include "JieBiaoItem.h"
#include "LoginMsg.h"
#include "NoticeMsg.h"
#include "NotificationCenter.h"
#include "PvpGuide.h"
#include "SceneRegistry.h"
#include "StoryDialogPanel.h"
#include "StoryPlay.h"
#include "StudioDialog.h"

namespace hometest {
namespace {

using G = ArenaGuidePlayer;
const char kArenaNetworkError[] = "网络异常，请重新登录！";

class TutorialArenaTest : public HomeScreenTest {
protected:
    void SetUp() override {
        HomeScreenTest::SetUp();
        ASSERT_NE(enterHome(), nullptr);
        // The home's own requests (its board query among them) are answered first.
        ASSERT_TRUE(settle());
        G::addArenaGuideConf(data()->m_stConfData);
        data()->m_stProfile.masterId = 0;
    }
    // The line of the scene's guide on its pop-ups, or 0.
    template <class T> int lineUp(T* scene) {
        if (scene == nullptr || scene->m_pGuideStory == nullptr)
            return 0;
        StoryDialogPanel* panel = scene->m_pGuideStory->m_pDialogPanel;
        return panel != nullptr && scene->hasPopComponent(panel) ? panel->getIntValue(0) : 0;
    }
    static int lineOf(int step) { return G::kLineBase + step; }
    // A tap where no child of a story line takes it, and the frame that closes the line.
    void tapAway() {
        screen.tap(790, 10);
        screen.tick();
    }
    bool showsText(Component* from, const std::string& text) {
        for (StringItem* item : screen.findAll<StringItem>(from))
            if (item->getString() != nullptr && text == item->getString())
                return true;
        return false;
    }
    void queueReply(const standin::ScenarioEntry& e) { server().scenario().queueReply(e.cmd, e.reply); }
    static standin::ScenarioEntry failing(uint32_t cmd) {
        standin::ScenarioEntry e = standin::bareReply(cmd, ORVL::TDataNotify());
        e.reply.fault = standin::Fault::TruncatedFrame;
        return e;
    }
    // Waits until the queue has delivered every reply, then handles them.
    bool settle() {
        return screen.pumpRequestsUntil([&] { return idle(); }) && (screen.tick(), true);
    }
    PvpGuide* hub() { return screen.currentScene<PvpGuide>(SCENE_PVP_GUIDE); }
    ArenaSceneGuide* board() { return screen.currentScene<ArenaSceneGuide>(SCENE_ARENA_GUIDE); }
    // A guide step stored on the server (78) as the scene before would send it, bound to no scene.
    void sendGuideStep() {
        ORVL::TSetGuideIdWithTypeParamIn in;
        in.uid = std::to_string(data()->m_stLoginParam.uid);
        in.guideId = 3;
        in.guideType = ORVL::GUIDE_TYPE_ARENA;
        root()->m_pProtocolTransfer->addTask(data()->m_pProtocolData->genRequestString(CMD_SET_GUIDE_ID_WITH_TYPE, in),
                                             CMD_SET_GUIDE_ID_WITH_TYPE, true, false);
    }
    static std::string textOf(StringItem* label) {
        return label != nullptr && label->getString() != nullptr ? label->getString() : "";
    }
    // The home's arena button, as the player opens the tutorial.
    PvpGuide* openFromHome() {
        showAfresh(SCENE_HOME, nullptr, false);
        if (home() == nullptr)
            return nullptr;
        home()->removeAllPopComponent(); // the first-visit panels
        tapSprite(home(), 1);
        screen.tick();
        return hub();
    }
};

// ---- the hub's tutorial ----------------------------------------------------------

TEST_F(TutorialArenaTest, TheHubTutorialCollectsTheSilverOrSkipsItAndOpensTheBoard) {
    // The robbery tutorial keeps its placeholder here, so its showing is read.
    SceneRegistry::registerScene(SCENE_ARENA_GUIDE, {});

    // No silver waiting: the guide starts at step 2, so step 3's line shows at once.
    G::addArenaGuidePlayer(*data(), false);
    const size_t wagesBefore = requestsOf(CMD_PVP_MONEY).size();
    PvpGuide* guide = openFromHome();
    ASSERT_NE(guide, nullptr) << "the home's arena button opens the tutorial";
    EXPECT_EQ(data()->m_stProfile.arenaGuideStep, 2);
    EXPECT_EQ(lineUp(guide), lineOf(3));

    // Silver waiting: step 1's line, then the collection (67 {uid}) by any reply code.
    struct Collect {
        const char* name;
        standin::ScenarioEntry reply;
        int32_t wageAfter;
    } collects[] = {
        {"code 0", standin::bareReply(CMD_PVP_MONEY, ORVL::TDataNotify()), 0},
        {"refused", standin::bareReply(CMD_PVP_MONEY, ORVL::TDataNotify(), 7), G::kWage},
    };
    size_t sent = requestsOf(CMD_PVP_MONEY).size();
    for (const Collect& c : collects) {
        SCOPED_TRACE(c.name);
        G::addArenaGuidePlayer(*data(), true);
        guide = openFromHome();
        ASSERT_NE(guide, nullptr);
        ASSERT_TRUE(settle());
        sent = requestsOf(CMD_PVP_MONEY).size();
        EXPECT_EQ(data()->m_stProfile.arenaGuideStep, 0);
        ASSERT_EQ(lineUp(guide), lineOf(1));
        queueReply(c.reply);
        tapAway();
        EXPECT_EQ(data()->m_stProfile.arenaGuideStep, 2);
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_PVP_MONEY).size(), sent + 1);
        EXPECT_EQ(recordOf<ORVL::TGetMatrixSeasonAwardParamIn>(requestsOf(CMD_PVP_MONEY).back()).uid,
                  std::to_string(data()->m_stLoginParam.uid));
        EXPECT_EQ(data()->m_stProfile.pvpWage, c.wageAfter);
        EXPECT_EQ(textOf(guide->m_pWageLabel), c.wageAfter == 0 ? std::string() : "银两 " + std::to_string(c.wageAfter))
            << "redrawn";
        EXPECT_EQ(lineUp(guide), lineOf(3)) << "the story goes on";
    }

    // The silver gone while step 1's line shows: step 2 sends nothing and goes on by
    // itself (an action run by the scene, on the frame's scheduler).
    G::addArenaGuidePlayer(*data(), true);
    guide = openFromHome();
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(settle());
    sent = requestsOf(CMD_PVP_MONEY).size();
    ASSERT_EQ(lineUp(guide), lineOf(1));
    data()->m_stProfile.pvpWage = 0;
    tapAway();
    EXPECT_EQ(data()->m_stProfile.arenaGuideStep, 2);
    EXPECT_EQ(lineUp(guide), lineOf(3));
    ASSERT_TRUE(settle());
    EXPECT_EQ(requestsOf(CMD_PVP_MONEY).size(), sent);
    EXPECT_GE(sent, wagesBefore);

    // Step 4: the robbery tutorial without parameters, pushed.
    const std::vector<ESceneIndex> before = history();
    tapAway();
    EXPECT_EQ(data()->m_stProfile.arenaGuideStep, 4);
    ASSERT_NE(placeholder(), nullptr);
    EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_ARENA_GUIDE);
    EXPECT_FALSE(placeholder()->hasShownPara());
    std::vector<ESceneIndex> pushed = before;
    pushed.push_back(SCENE_ARENA_GUIDE);
    EXPECT_EQ(history(), pushed);

    // Replies of 78 that reach the hub (sent by the scene before it), shown past its
    // steps with silver waiting: code 0 stores the guide's step and goes on; a refusal
    // or a failure shows the network error dialog at once.
    G::addArenaGuidePlayer(*data(), true);
    data()->m_stProfileExt.assistMoney = 0;
    data()->m_stProfile.arenaGuideStep = 14;
    showAfresh(SCENE_PVP_GUIDE, nullptr, true);
    guide = hub();
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(settle());
    ASSERT_EQ(guide->getPopComponentsCount(), 0);
    // The guide stands at step 15, which has nothing to play here.
    const int32_t guideStep = guide->m_pGuideStory->m_nGuideId;
    ASSERT_EQ(guideStep, 15);
    data()->m_stProfile.arenaGuideStep = 13;
    sendGuideStep();
    ASSERT_TRUE(settle());
    EXPECT_EQ(data()->m_stProfile.arenaGuideStep, guideStep) << "the guide's own step";
    EXPECT_EQ(guide->getPopComponentsCount(), 0);
    for (const standin::ScenarioEntry& e : {standin::bareReply(CMD_SET_GUIDE_ID_WITH_TYPE, ORVL::TDataNotify(), 7),
                                            failing(CMD_SET_GUIDE_ID_WITH_TYPE)}) {
        SCOPED_TRACE(e.reply.status);
        if (guide->m_pOkDialog != nullptr && guide->hasPopComponent(guide->m_pOkDialog))
            guide->removePopComponent(guide->m_pOkDialog);
        const size_t before78 = requestsOf(CMD_SET_GUIDE_ID_WITH_TYPE).size();
        queueReply(e);
        sendGuideStep();
        ASSERT_TRUE(settle());
        EXPECT_EQ(requestsOf(CMD_SET_GUIDE_ID_WITH_TYPE).size(), before78 + 1) << "no retry";
        EXPECT_EQ(screen.current(), guide);
        ASSERT_NE(guide->m_pOkDialog, nullptr);
        EXPECT_TRUE(guide->hasPopComponent(guide->m_pOkDialog));
        EXPECT_TRUE(showsText(guide->m_pOkDialog, kArenaNetworkError));
    }
}

// ---- the robbery tutorial ---------------------------------------------------------

// Compact renderings of the built records, every field the tables fix.
std::string cellText(const ORVL::TMatrixGridInfo& c) {
    return "{" + std::to_string(c.cellType) + "," + c.uid + "," + std::to_string(c.level) + "," +
           std::to_string(c.aux3) + "," + c.name + "," + std::to_string(c.petId) + "}";
}
std::string fighterText(const ORVL::TPkUserProfile& p) {
    return "{" + std::to_string(p.generalId) + "," + std::to_string(p.hp) + "," + std::to_string(p.level) + "," +
           std::to_string(p.nature) + "," + std::to_string(p.beautyId) + "," + std::to_string(p.beautyMaxAnger) + "," +
           std::to_string(p.buffSkillIds.size()) + "," + std::to_string(p.fightPower) + "," +
           std::to_string(p.beautyInitAnger) + "," + std::to_string(p.soulLevel) + "," + p.beautyName + "," +
           std::to_string(p.cardUrl) + "," + p.generalName + "," + std::to_string(p.classLvl) + "}";
}
// attacker>target damage[:skill][+heal][!dodge mode banner][x when the target dies]; the
// fixed fields (general attack, tag 2, no anger) checked apart.
std::string attackText(const ORVL::TAttackData& a) {
    std::string t = std::to_string(a.attackerId) + ">" + std::to_string(a.defenderId) + " " + std::to_string(a.damage);
    if (a.skillId != 0)
        t += ":" + std::to_string(a.skillId);
    if (a.heal != 0)
        t += "+" + std::to_string(a.heal);
    if (a.hitResult != 1)
        t += "!" + std::to_string(a.hitResult) + " " + std::to_string(a.angerChangeMode) + " " +
             std::to_string(a.dodgeNameId);
    if (!a.targetAlive)
        t += "x";
    return t;
}
// The turns as "tag1: attack; attack | ...", checking the fixed fields of every attack.
std::string turnsText(const ORVL::TOneRoundData& r) {
    std::string t;
    for (const ORVL::TPkSingleData& turn : r.turns) {
        if (!t.empty())
            t += " | ";
        t += std::to_string(turn.aux1) + ":";
        for (const ORVL::TAttackData& a : turn.attacks) {
            EXPECT_EQ(a.attackType, 2);
            EXPECT_TRUE(a.aux2);
            EXPECT_EQ(a.attackerIsSelf, a.attackerId == 51);
            EXPECT_EQ(a.defenderIsSelf, a.defenderId == 51);
            EXPECT_EQ(a.selfAngerChange, 0);
            EXPECT_EQ(a.oppAngerChange, 0);
            if (a.hitResult == 1)
                EXPECT_EQ(a.angerChangeMode, 0);
            t += " " + attackText(a) + ";";
        }
    }
    return t;
}
std::string changesText(const ORVL::TPkGridOut& o) {
    std::string t = std::to_string(o.aux0) + "," + std::to_string(o.aux1) + "," + std::to_string(o.aux3) + ":";
    for (const ORVL::TGridChangeInfo& c : o.gridChanges)
        t += " {" + std::to_string(c.changeType) + "," + std::to_string(c.column) + "," + std::to_string(c.row) + "," +
             std::to_string(c.amount) + "}";
    return t;
}

// What a tutorial fight showed: the turn (from 0) in which the opponent fell, the own
// fighter's lowest hit points, and the turn of the dodge banner (-1: none).
struct FightSeen {
    int deathTurn = -1;
    int ownLowest = INT32_MAX;
    int dodgeTurn = -1;
};

TEST_F(TutorialArenaTest, TheRobberyTutorialPlaysItsThreeFightsOnTheBuiltBoardAndEnds) {
    G::addArenaGuidePlayer(*data(), false);
    data()->m_stProfile.arenaGuideStep = 4;
    const size_t boardQueries = requestsOf(CMD_JU_ZHEN).size();
    screen.showScene(SCENE_ARENA_GUIDE, nullptr, true);
    screen.tick();
    ArenaSceneGuide* guide = board();
    ASSERT_NE(guide, nullptr);

    // The built robbery state and board, nothing asked of the server.
    const ORVL::TRankBattleInfo& state = data()->m_stRankBattleInfo;
    EXPECT_EQ(state.aux0, 1);
    EXPECT_EQ(state.attemptsLeft, 8);
    EXPECT_EQ(state.aux2, 0);
    EXPECT_EQ(state.aux3, 0);
    EXPECT_EQ(state.aux5, 0);
    const std::string n = "运镖镖师";
    const std::vector<std::vector<std::string>> rows = {
        {"{7,0,0,0,,0}", "{4,1000239,7,1100," + n + ",1}", "{4,2000235,8,1100," + n + ",2}", "{6,0,0,0,,0}"},
        {"{7,0,0,0,,0}", "{4,3000219,7,1100," + n + ",3}", "{4,4000203,8,1100," + n + ",4}",
         "{4,5000210,7,1100," + n + ",5}", "{6,0,0,0,,0}"},
        {"{7,0,0,0,,0}", "{4,6000207,7,1100," + n + ",6}", "{1,0,0,0,,0}", "{2,7000186,7,1100," + n + ",1}",
         "{6,0,0,0,,0}"},
        {"{7,0,0,0,,0}", "{4,8000199,7,1100," + n + ",2}", "{3,9000189,8,1100," + n + ",3}", "{6,0,0,0,,0}"},
        {"{7,0,0,0,,0}", "{4,0,7,1100," + n + ",4}", "{4,1000240,8,1100," + n + ",3}", "{6,0,0,0,,0}"},
    };
    std::vector<std::vector<std::string>> built;
    for (const auto& row : state.grid) {
        built.emplace_back();
        for (const ORVL::TMatrixGridInfo& c : row)
            built.back().push_back(cellText(c));
    }
    EXPECT_EQ(built, rows);
    ASSERT_EQ(guide->m_vItemRows.size(), rows.size()) << "the cells are built from it";
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(guide->m_vItemRows[i].size(), rows[i].size()) << i;
    EXPECT_EQ(requestsOf(CMD_JU_ZHEN).size(), boardQueries) << "nothing asked of the server";
    ASSERT_EQ(lineUp(guide), lineOf(5));

    // The three fights: the report and the board change each step writes, the battle
    // shown not pushed and played to its end, the change run, then the next line.
    const std::string own = "{51,16510,100,1,1017,0,0,12000,0,0,,-1,游龙帮主,0}";
    struct Fight {
        const char* name;
        int step;
        std::string opponent, turns, changes;
        int reward;
        int32_t toastSilver;
    } fights[] = {
        {"gold", 6, "{52,16730,110,1,1013,0,0,12000,0,0,,-1,红袖魔主,0}",
         "1: 51>52 -5358; 52>51 -7262; | 1: 51>52 -5425; 52>51 -7236; | 1: 51>52 -8726:806x;",
         "6,45,102: {0,3,2,102} {2,3,3,0}", 100, 102},
        {"silver", 8, "{53,14890,95,1,1032,0,0,11000,0,0,,-1,天行教主,0}",
         "1: 51>53 -5476; 53>51 -5266; | 1: 51>53 -5842; 53>51 -5563:142+1702; | 1: 51>53 -5459x;",
         "7,20,168: {0,2,3,96} {1,2,2,0} {1,2,4,72}", 50, 96 + 72},
        {"copper", 10, "{35,13269,90,1,0,0,0,9800,0,0,,-1,快刀神捕,0}",
         "1: 51>35 -5863; 35>51 -4824; | 2: 51>35 0!2 4 821; 35>51 -4967; | 2: 51>35 -8853:806x;",
         "5,18,668: {0,1,3,68}", 20, 68},
    };
    NotificationCenter* centre = NotificationCenter::sharedNotificationCenter();
    for (const Fight& f : fights) {
        SCOPED_TRACE(f.name);
        const std::vector<ESceneIndex> before = history();
        tapAway();
        EXPECT_EQ(data()->m_stProfile.arenaGuideStep, f.step);
        auto* battle = dynamic_cast<CXFightScene*>(screen.current());
        ASSERT_NE(battle, nullptr) << "the battle is on show";
        EXPECT_EQ(battle->getPreSceneIndex(), SCENE_ARENA_GUIDE);
        EXPECT_EQ(history(), before) << "not pushed";
        EXPECT_EQ(battle->getFightType(), 1);
        EXPECT_EQ(guide->m_stFightPara.m_nFightType, 1);
        EXPECT_EQ(guide->m_stFightPara.m_nSkipType, 0);
        EXPECT_EQ(guide->m_stFightPara.m_eBattleFrom, 0);
        EXPECT_EQ(guide->m_stFightPara.m_nBgIndex, -1);

        const ORVL::TPKReport& report = data()->m_stPkReport;
        ASSERT_EQ(report.selfProfiles.size(), 1u);
        ASSERT_EQ(report.oppProfiles.size(), 1u);
        EXPECT_EQ(fighterText(report.selfProfiles[0]), own);
        EXPECT_EQ(fighterText(report.oppProfiles[0]), f.opponent);
        EXPECT_EQ(report.result, 1);
        EXPECT_EQ(report.fightType, 5);
        EXPECT_TRUE(report.awards.empty());
        ASSERT_EQ(report.rounds.size(), 1u);
        const ORVL::TOneRoundData& round = report.rounds[0];
        const int32_t oppId = report.oppProfiles[0].generalId;
        EXPECT_EQ(std::vector<int32_t>({round.selfGeneralId, round.oppGeneralId, round.changeSide, round.aux4,
                                        round.aux5, round.firstHand, round.selfFighterId, round.oppFighterId}),
                  std::vector<int32_t>({51, oppId, 0, 1, 0, 1, 1, 1}));
        EXPECT_EQ(turnsText(round), f.turns);
        EXPECT_EQ(changesText(data()->m_stPkGridResult), f.changes);
        EXPECT_EQ(state.attemptsLeft, data()->m_stPkGridResult.aux0);
        EXPECT_EQ(guide->m_nPendingCharm, f.reward);

        // The battle plays the report to its end and comes back, posting the win.
        FightSeen seen;
        ASSERT_TRUE(screen.tickUntil(
            [&] {
                auto* fight = dynamic_cast<CXFightScene*>(screen.current());
                if (fight == nullptr)
                    return true;
                CXFightManager* manager = fight->getFightManager();
                CXFightRound* r = manager != nullptr ? manager->getFightRound() : nullptr;
                const int turn = r != nullptr ? r->getCurrTurn() : -1;
                CXHeroCard* self = manager != nullptr ? manager->getCurrFightingHero(true) : nullptr;
                CXHeroCard* opp = manager != nullptr ? manager->getCurrFightingHero(false) : nullptr;
                if (self != nullptr)
                    seen.ownLowest = std::min(seen.ownLowest, self->getCurrHP());
                if (opp != nullptr && opp->getCurrHP() <= 0 && seen.deathTurn < 0)
                    seen.deathTurn = turn;
                for (CSkillNameItem* banner : screen.findAll<CSkillNameItem>(fight))
                    if (seen.dodgeTurn < 0 && banner->getNameLabel() != nullptr &&
                        textOf(banner->getNameLabel()) == G::kDodgeSkillName)
                        seen.dodgeTurn = turn;
                return false;
            },
            6000));
        ASSERT_EQ(screen.current(), guide) << "back on the robbery tutorial";
        EXPECT_EQ(seen.deathTurn, 2) << "the opponent falls in the third turn";
        EXPECT_GT(seen.ownLowest, 0);
        EXPECT_EQ(seen.dodgeTurn, f.step == 10 ? 1 : -1) << "the copper fight's dodge banner, in its second turn";
        EXPECT_FALSE(centre->observerExisted(guide, "FIGHT_RESULT_WIN"));

        // Shown again after the fight, the story waits for the board change.
        EXPECT_EQ(lineUp(guide), 0);
        EXPECT_TRUE(centre->observerExisted(guide, "GRID_CHANGE_END"));
        ASSERT_TRUE(screen.tickUntil([&] { return guide->m_nInputLockCount > 0; }, 30)) << "the change run";
        EXPECT_EQ(lineUp(guide), 0);
        // The cart toast shows the tutorial's reward as the fight report has none.
        const std::string toast = "获得" + std::to_string(f.toastSilver + 30 * data()->getAvatarLvl()) + "银两，获得" +
                                  std::to_string(f.reward) + "点魅力";
        bool toasted = false;
        ASSERT_TRUE(screen.tickUntil(
            [&] {
                toasted = toasted || toastText() == toast;
                return lineUp(guide) != 0 && toasted;
            },
            400));
        EXPECT_EQ(lineUp(guide), lineOf(f.step + 1));
        EXPECT_FALSE(centre->observerExisted(guide, "GRID_CHANGE_END"));
        EXPECT_EQ(state.attemptsLeft, data()->m_stPkGridResult.aux0);
    }
    EXPECT_TRUE(guide->m_vItemRows[3].empty()) << "row 4 drove off after the copper fight";

    // Step 12 raises the arena gift flag and goes on.
    EXPECT_FALSE(data()->m_stProfile.sendGift.arenaGuideDone);
    tapAway();
    EXPECT_EQ(data()->m_stProfile.arenaGuideStep, 12);
    EXPECT_TRUE(data()->m_stProfile.sendGift.arenaGuideDone);
    ASSERT_EQ(lineUp(guide), lineOf(13));

    // Step 14: 78 {uid, 14, 1}; two failures resend it, and its success opens the real
    // board, pushed, and asks for it (61).
    queueReply(standin::bareReply(CMD_SET_GUIDE_ID_WITH_TYPE, ORVL::TDataNotify(), 7));
    queueReply(failing(CMD_SET_GUIDE_ID_WITH_TYPE));
    const size_t boards = requestsOf(CMD_JU_ZHEN).size();
    const std::vector<ESceneIndex> before = history();
    tapAway();
    EXPECT_EQ(data()->m_stProfile.arenaGuideStep, 14);
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return requestsOf(CMD_SET_GUIDE_ID_WITH_TYPE).size() >= 3 && idle(); }));
    screen.tick();
    ASSERT_TRUE(settle());
    const auto sent = requestsOf(CMD_SET_GUIDE_ID_WITH_TYPE);
    ASSERT_EQ(sent.size(), 3u);
    for (const standin::RecordedRequest& r : sent) {
        const auto in = recordOf<ORVL::TSetGuideIdWithTypeParamIn>(r);
        EXPECT_EQ(in.uid, std::to_string(data()->m_stLoginParam.uid));
        EXPECT_EQ(in.guideId, 14);
        EXPECT_EQ(in.guideType, 1);
    }
    EXPECT_NE(screen.currentScene<JieBiaoScene>(SCENE_JIE_BIAO), nullptr) << "the real board";
    std::vector<ESceneIndex> pushed = before;
    pushed.push_back(SCENE_JIE_BIAO);
    EXPECT_EQ(history(), pushed);
    EXPECT_GT(requestsOf(CMD_JU_ZHEN).size(), boards);
    EXPECT_EQ(guide->m_nRetryCount, 0);

    // Three failures in a row: the network error dialog, no fourth request.
    data()->m_stProfile.arenaGuideStep = 13;
    data()->m_stRankBattleInfo.attemptsLeft = ArenaSceneGuide::kBuiltBoardTries;
    queueReply(failing(CMD_SET_GUIDE_ID_WITH_TYPE));
    queueReply(standin::bareReply(CMD_SET_GUIDE_ID_WITH_TYPE, ORVL::TDataNotify(), 7));
    queueReply(failing(CMD_SET_GUIDE_ID_WITH_TYPE));
    showAfresh(SCENE_ARENA_GUIDE, nullptr, true);
    ASSERT_EQ(board(), guide);
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return requestsOf(CMD_SET_GUIDE_ID_WITH_TYPE).size() >= 6 && idle(); }));
    ASSERT_TRUE(settle());
    EXPECT_EQ(requestsOf(CMD_SET_GUIDE_ID_WITH_TYPE).size(), 6u);
    EXPECT_EQ(screen.current(), guide);
    ASSERT_NE(guide->m_pOkDialog, nullptr);
    EXPECT_TRUE(guide->hasPopComponent(guide->m_pOkDialog));
    EXPECT_TRUE(showsText(guide->m_pOkDialog, kArenaNetworkError));
}

// ---- the confirm panel and the back key --------------------------------------------

TEST_F(TutorialArenaTest, TheArenaTutorialsKeepTheBackKeyAndTheConfirmPanelStartsTheFight) {
    // The battle keeps its placeholder here, so the confirm panel's showing of it is read.
    SceneRegistry::registerScene(SCENE_FIGHT, {});
    G::addArenaGuidePlayer(*data(), false);

    // The back key does nothing on either tutorial, with a line up or no pop-up at all
    // (the hub past its steps with silver waiting, the board after its fights). A line
    // left up stays on its scene, so the rows with none come first on each scene.
    struct Row {
        const char* name;
        ESceneIndex index;
        int32_t step;
        int32_t tries;
        bool line;
    };
    auto backKey = [&](const Row& r) {
        SCOPED_TRACE(r.name);
        data()->m_stProfile.pvpWage = r.index == SCENE_PVP_GUIDE ? G::kWage : 0;
        data()->m_stProfileExt.assistMoney = 0;
        data()->m_stProfile.arenaGuideStep = r.step;
        showAfresh(r.index, nullptr, true);
        // The board's first show builds its state; the row's tries take effect on the next.
        if (r.index == SCENE_ARENA_GUIDE && data()->m_stRankBattleInfo.attemptsLeft != r.tries) {
            data()->m_stRankBattleInfo.attemptsLeft = r.tries;
            showAfresh(r.index, nullptr, true);
        }
        auto* scene = dynamic_cast<SceneBase*>(screen.current());
        ASSERT_NE(scene, nullptr);
        ASSERT_EQ(scene, SceneManager::getInstance()->getScene(r.index));
        EXPECT_EQ(scene->getPopComponentsCount() > 0, r.line);
        const std::vector<ESceneIndex> before = history();
        const int pops = scene->getPopComponentsCount();
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick();
        EXPECT_EQ(screen.current(), scene);
        EXPECT_EQ(history(), before);
        EXPECT_EQ(scene->getPopComponentsCount(), pops);
    };
    for (const Row& r :
         {Row{"hub, no pop-up", SCENE_PVP_GUIDE, 14, 0, false}, Row{"hub, a line up", SCENE_PVP_GUIDE, 0, 0, true},
          Row{"board, no pop-up", SCENE_ARENA_GUIDE, 14, 5, false}})
        backKey(r);

    ArenaSceneGuide* guide = board();
    ASSERT_NE(guide, nullptr);
    ASSERT_EQ(guide->getPopComponentsCount(), 0);

    // An item grant (91) that reaches the board: code 0 raises the arena gift flag and
    // goes on; a refusal shows the network error dialog at once.
    auto grant = [&] {
        ORVL::TAddItemByClientParamIn in;
        in.uid = std::to_string(data()->m_stLoginParam.uid);
        root()->m_pProtocolTransfer->addTask(data()->m_pProtocolData->genRequestString(CMD_ADD_ITEM, in), CMD_ADD_ITEM,
                                             true, false);
        return settle();
    };
    data()->m_stProfile.sendGift.arenaGuideDone = false;
    ASSERT_TRUE(grant());
    EXPECT_TRUE(data()->m_stProfile.sendGift.arenaGuideDone);
    EXPECT_EQ(guide->getPopComponentsCount(), 0);
    data()->m_stProfile.sendGift.arenaGuideDone = false;
    queueReply(standin::recordReply(CMD_ADD_ITEM, ORVL::TAddItemByClientParamOut(), 7));
    ASSERT_TRUE(grant());
    EXPECT_FALSE(data()->m_stProfile.sendGift.arenaGuideDone);
    ASSERT_NE(guide->m_pOkDialog, nullptr);
    EXPECT_TRUE(guide->hasPopComponent(guide->m_pOkDialog));
    EXPECT_TRUE(showsText(guide->m_pOkDialog, kArenaNetworkError));
    guide->removePopComponent(guide->m_pOkDialog);

    // A tapped cart does nothing on the tutorial's board.
    ASSERT_EQ(guide->getPopComponentsCount(), 0);
    {
        JieBiaoItem* tapped = guide->m_vItemRows[1][1];
        const std::vector<ESceneIndex> before = history();
        screen.tapRect(tapped->getX(), tapped->getY(), tapped->getWidth(), tapped->getHeight());
        screen.tick();
        EXPECT_EQ(screen.current(), guide);
        EXPECT_EQ(guide->getPopComponentsCount(), 0) << "no confirm panel";
        EXPECT_EQ(history(), before);
    }

    // The confirm panel (nothing in the guide opens it): the back key keeps it; its fight
    // button passes the tap to the board, which shows the battle without building a
    // report, and the panel hides.
    ChallengeConfirmGuide* panel = guide->m_pConfirmPanel;
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->m_nPanelKind, 11);
    JieBiaoItem* cart = guide->m_vItemRows[1][1];
    panel->show(guide->m_vItemRows, cart, cart->m_stGridInfo);
    ASSERT_TRUE(guide->hasPopComponent(panel));
    screen.pressKey(SceneBase::kKeyBack);
    screen.tick();
    EXPECT_TRUE(guide->hasPopComponent(panel)) << "every key is consumed";
    data()->m_stPkReport = ORVL::TPKReport();
    data()->m_stPkReport.fightType = 77;
    const std::vector<ESceneIndex> before = history();
    const size_t fights = requestsOf(CMD_JU_ZHEN_PK).size();
    ASSERT_TRUE(screen.tapSprite(panel, JieBiaoPopPanel::kFightTag, panel->getX(), panel->getY()));
    screen.tick();
    EXPECT_FALSE(guide->hasPopComponent(panel));
    ASSERT_NE(placeholder(), nullptr);
    EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_FIGHT);
    ASSERT_TRUE(placeholder()->hasShownPara());
    EXPECT_EQ(placeholder()->getShownPara().returnScene, SCENE_ARENA_GUIDE);
    EXPECT_EQ(placeholder()->getShownPara().extra, &guide->m_stFightPara);
    EXPECT_EQ(history(), before) << "not pushed";
    EXPECT_EQ(data()->m_stPkReport.fightType, 77) << "no report built";
    EXPECT_EQ(requestsOf(CMD_JU_ZHEN_PK).size(), fights) << "nothing sent";

    backKey(Row{"board, a line up", SCENE_ARENA_GUIDE, 4, ArenaSceneGuide::kBuiltBoardTries, true});
}

} // namespace
} // namespace hometest
