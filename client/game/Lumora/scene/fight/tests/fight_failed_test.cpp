// The failure pages, their analysis lists, the escort level-up panel and whole
// fights that end in a result page, on the running client.
#include <array>
#include <climits>
#include <cstdio>
#include <limits>
#include <memory>

#include "CAction.h"
#include "CFightResultCommPanel.h"
#include "CResultItems.h"
#include "CSprite.h"
#include "CharmUpdatePanel.h"
#include "CScene.h"
#include "ConfigManager.h"
#include "EscortUpdatePanel.h"
#include "List.h"
#include "PlaceholderScene.h"
#include "RollEnergyBar.h"
#include "SceneManager.h"
#include "SceneRegistry.h"
#include "ScreenHarness.h"
#include "fight_result_fixture.h"

namespace fighttest {

using namespace tessel;

namespace {

// The TAbilityScore of a fighter carrying the seven term values given in term order.
ORVL::TAbilityScore scores(const std::array<int32_t, 7>& byTerm) {
    ORVL::TAbilityScore s;
    s.score6 = byTerm[0];
    s.score2 = byTerm[1];
    s.score1 = byTerm[2];
    s.score0 = byTerm[3];
    s.score4 = byTerm[4];
    s.score3 = byTerm[5];
    s.score5 = byTerm[6];
    return s;
}

} // namespace

class FailedTest : public ResultTest {
protected:
    // A lost fight whose own side (and opposing side) carry these term values.
    ORVL::TPKReport lostWith(const std::array<int32_t, 7>& own, const std::array<int32_t, 7>& opp = {},
                             std::vector<ORVL::TAwardCF> awards = {}) {
        ORVL::TPKReport report = reportWith(0, {1}, std::move(awards));
        report.selfProfiles[0].abilityScore = scores(own);
        report.oppProfiles[0].abilityScore = scores(opp);
        return report;
    }
    // A held lost fight of the type and its failure page, shown by the scene's own result road.
    template <class Page> Page* failurePage(int32_t fightType, const ORVL::TPKReport& report) {
        return page<Page>(showResult(fightType, report));
    }
    // Home positions of the guide buttons as the first page captured them.
    static std::vector<opoint> homes() { return CFightPveFailedPanel::m_vBtnPos; }
    static opoint at(int term) {
        CSprite* b = CFightPveFailedPanel::m_vBtnSprite.at(static_cast<size_t>(term));
        return opoint(b->getX(), b->getY());
    }
    void passMapOneStageFour() { data()->m_stProfile.pveStat.maps[1].passedCount = 5; }
    // A player's tap on sprite `tag` of a failure page, which lies at the screen's origin.
    void tapPage(CFightPveFailedPanel* page, int tag) {
        CABase* button = page->getScene()->GetSprite(tag);
        ASSERT_NE(button, nullptr) << tag;
        runner.harness().tapRect(button->getX(), button->getY(), button->getWidth(), button->getHeight());
    }
};

TEST_F(FailedTest, TheWeakestOpenTermIsSuggestedAndItsButtonTakesTheMiddleSlot) {
    passMapOneStageFour();
    struct Case {
        const char* name;
        std::array<int32_t, 7> own; // against standards of 100; league arts and meridians are closed
        int suggested;
    };
    const std::vector<Case> cases = {
        {"every open term above its standard", {150, 150, 150, 150, 150, 150, 150}, 0},
        {"exactly 100 % is taken", {120, 150, 100, 150, 150, 150, 150}, 2},
        {"equal percentages take the later term", {150, 150, 150, 50, 50, 150, 150}, 4},
        {"a later term must reach the truncated best", {150, 150, 150, 51, 50, 150, 150}, 4},
        {"closed terms are never suggested", {150, 0, 150, 150, 150, 0, 150}, 0},
        {"term 3 stays in place", {150, 150, 150, 10, 150, 150, 150}, 3},
        {"every button home again after a swap", {150, 150, 150, 150, 150, 150, 10}, 6},
        {"and again", {150, 150, 150, 40, 150, 150, 150}, 3},
    };
    std::vector<opoint> home;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* failed = failurePage<CFightPveFailedPanel>(FIGHT_TYPE_PVE, lostWith(c.own));
        ASSERT_NE(failed, nullptr);
        if (home.empty()) {
            home = homes();
            ASSERT_EQ(home.size(), 7u);
        }
        EXPECT_EQ(CFightPveFailedPanel::getMinAbilityItem(failed->m_vDeadGuidNpcs), c.suggested);
        EXPECT_EQ(failed->m_pGuideSprite->GetSubIndex(), c.suggested);
        for (int term = 0; term < 7; ++term) {
            CSprite* button = CFightPveFailedPanel::m_vBtnSprite[static_cast<size_t>(term)];
            const bool chosen = term == c.suggested;
            int slot = term;
            if (c.suggested != 3 && chosen) {
                slot = 3;
            } else if (c.suggested != 3 && term == 3) {
                slot = c.suggested;
            }
            EXPECT_EQ(button->GetSubIndex(), chosen ? 2 : 0) << "term " << term;
            EXPECT_EQ(button->m_bPressEffect, !chosen) << "term " << term;
            EXPECT_EQ(at(term).x, home[static_cast<size_t>(slot)].x) << "term " << term;
            EXPECT_EQ(at(term).y, home[static_cast<size_t>(slot)].y) << "term " << term;
        }
    }
    EXPECT_EQ(homes().size(), 7u); // captured once
    // The page's standards and values are the table's: term 0 from tag 7 of the standard and tag 6 of the score.
    auto* failed = failurePage<CFightPveFailedPanel>(FIGHT_TYPE_ELITE, lostWith({11, 12, 13, 14, 15, 16, 17}));
    ASSERT_NE(failed, nullptr);
    for (int term = 0; term < 7; ++term) {
        const TDeadGuidNpc& entry = failed->m_vDeadGuidNpcs[static_cast<size_t>(term)];
        EXPECT_EQ(entry.m_nOwn, 11 + term);
        EXPECT_EQ(entry.m_nStandard, 100);
        EXPECT_EQ(entry.m_nShowLevel, term + 1);
        EXPECT_EQ(entry.m_nAbilityType, term);
    }
    EXPECT_EQ(failed->m_vDeadGuidNpcs[0].m_sAbilityName, "强化装备");
    EXPECT_EQ(failed->m_vDeadGuidNpcs[6].m_sNpcName, "阵法师");
    // No standard row for the level: every standard is 1.
    data()->m_stProfile.avatarLvl = 8;
    failed = failurePage<CFightPveFailedPanel>(FIGHT_TYPE_PVE, lostWith({1, 1, 1, 1, 1, 1, 1}));
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->m_vDeadGuidNpcs[4].m_nStandard, 1);
}

TEST_F(FailedTest, OpenTestsToastWhatIsMissingAndTheSevenJumpsReachTheirScenes) {
    // The formation, the cultivation, the meet screen, the shop, the league list and the team-art study
    // room keep their placeholders in this process: their own tests check the real scenes.
    SceneRegistry::registerScene(SCENE_LEAGUE_LIST, {});
    SceneRegistry::registerScene(SCENE_CHEAT_STUDY_ROOM, {});
    SceneRegistry::registerScene(SCENE_PET_MAIN, {});
    SceneRegistry::registerScene(SCENE_PET_OPT, {});
    SceneRegistry::registerScene(SCENE_PONY_ROLL, {});
    SceneRegistry::registerScene(SCENE_SHOP, {});
    std::string message;
    EXPECT_FALSE(CFightPveFailedPanel::checkFunctionOpen(ABILITY_LEAGUE_ART, message, nullptr));
    EXPECT_EQ(message, "镖局等级达到20级开启");
    for (const char* value : {"", "abc"}) {
        conf().commConf["league_join_lv"] = value;
        EXPECT_TRUE(CFightPveFailedPanel::checkFunctionOpen(ABILITY_LEAGUE_ART, message, nullptr)) << value;
    }
    conf().commConf["league_join_lv"] = "20";
    EXPECT_FALSE(CFightPveFailedPanel::checkFunctionOpen(ABILITY_GENERAL, message, nullptr));
    EXPECT_EQ(message, "通关忘尘峰剧情开启");
    const int32_t closedGeneral = 2, stranger = 9;
    EXPECT_FALSE(CFightPveFailedPanel::checkFunctionOpen(ABILITY_MERIDIAN, message, &closedGeneral));
    EXPECT_EQ(message, "需镖师达到50级开启此功能");
    EXPECT_FALSE(CFightPveFailedPanel::checkFunctionOpen(ABILITY_MERIDIAN, message, &stranger)); // level 0, star 1
    EXPECT_EQ(message, "需镖师达到5级开启此功能");
    EXPECT_FALSE(CFightPveFailedPanel::checkFunctionOpen(7, message, nullptr));

    // A tap on a closed guide toasts and stays.
    auto* failed = failurePage<CFightPveFailedPanel>(FIGHT_TYPE_PVE, lostWith({150, 0, 150, 150, 150, 150, 150}));
    ASSERT_NE(failed, nullptr);
    CABase* league = failed->getScene()->GetSprite(3);
    runner.harness().tap(league->getX() + 5, league->getY() + 5);
    EXPECT_EQ(toastText(), "镖局等级达到20级开启");
    EXPECT_NE(runner.scene(), nullptr);
    tapPage(failed, 4);
    EXPECT_EQ(toastText(), "通关忘尘峰剧情开启");
    // An empty team: an empty toast and no jump.
    std::vector<ORVL::TTeamGeneralDb> team = data()->m_stLoginData.team;
    data()->m_stLoginData.team.clear();
    tapPage(failed, 7);
    EXPECT_EQ(toastText(), "");
    EXPECT_NE(runner.scene(), nullptr);
    data()->m_stLoginData.team = team;

    // Every feature open: each jump lets the fight go without a result and shows its scene, pushed.
    data()->m_stProfile.avatarLvl = 25;
    passMapOneStageFour();
    conf().generalChannelCnts[2].line1Level = 10;
    ConfigManager* config = runner.harness().root()->getConfigManager();
    const int teamMax = config->getCurrTeamConfMax();
    struct Jump {
        int tag;
        int32_t league;
        ESceneIndex scene;
        bool hasPara;
        int32_t arg, arg2, returnScene, mode;
    };
    const std::vector<Jump> jumps = {
        {2, 0, SCENE_PET_MAIN, true, 0, 0, 0, 0},
        {3, 7, SCENE_CHEAT_STUDY_ROOM, false, 0, 0, 0, 0},
        {3, 0, SCENE_LEAGUE_LIST, false, 0, 0, 0, 0},
        {4, 0, SCENE_SHOP, false, 0, 0, 0, 0},
        {5, 0, SCENE_SHOP, true, 1, 77, 0, 1},
        {6, 0, SCENE_PONY_ROLL, true, 0, 0, SCENE_WORLD_MAP, 1},
        // General 2 has the fewest points among the open ones.
        {7, 0, SCENE_PET_OPT, true, 5, 2, 0, 0},
        {8, 0, SCENE_PET_MAIN, true, teamMax < 5 ? teamMax + 1 : teamMax, 0, 0, 0},
    };
    for (const Jump& jump : jumps) {
        SCOPED_TRACE("tag " + std::to_string(jump.tag) + " to " + std::to_string(jump.scene));
        data()->m_stProfile.leagueSelf.leagueId = jump.league;
        failed = failurePage<CFightPveFailedPanel>(FIGHT_TYPE_PVE, lostWith({150, 150, 150, 150, 150, 150, 150}));
        ASSERT_NE(failed, nullptr);
        NoticeRecorder notices;
        tapPage(failed, jump.tag);
        auto* target = runner.harness().currentScene<PlaceholderScene>(jump.scene);
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(SceneManager::getInstance()->getHistory().back(), jump.scene);
        EXPECT_EQ(target->hasShownPara(), jump.hasPara);
        if (jump.hasPara) {
            const TScenePara& para = target->getShownPara();
            EXPECT_EQ(para.arg, jump.arg);
            EXPECT_EQ(para.arg2, jump.arg2);
            EXPECT_EQ(para.returnScene, jump.returnScene);
            EXPECT_EQ(para.mode, jump.mode);
        }
        // The result observers were removed before the jump: the caller hears nothing.
        NotificationCenter::sharedNotificationCenter()->postNotification("FIGHT_RESULT_LOSS");
        EXPECT_TRUE(notices.posted.empty());
        tick();
        EXPECT_EQ(runner.scene(), nullptr);
    }
}

TEST_F(FailedTest, BarsListsAndThePvpPageFollowTheirRules) {
    struct Fill {
        int32_t standard, own, percent, frame;
    };
    for (const Fill& f : std::vector<Fill>{{1000, 599, 59, 0},
                                           {100, 60, 60, 0},
                                           {100, 61, 61, 1},
                                           {100, 79, 79, 1},
                                           {100, 80, 80, 2},
                                           {100, 150, 100, 2},
                                           {0, 5, 100, 2},
                                           {0, 0, 0, 0},
                                           // Shares outside 0 to 100 (hostile scores) are held to them.
                                           {100, -50, 0, 0},
                                           {100, INT32_MIN, 0, 0},
                                           {INT32_MAX, INT32_MIN, 0, 0},
                                           {1, INT32_MAX, 100, 2},
                                           {-100, -200, 100, 2},
                                           {INT32_MIN, INT32_MIN, 100, 2}}) {
        SCOPED_TRACE(std::to_string(f.own) + " of " + std::to_string(f.standard));
        const FightBarFill fill = fightBarFill(f.standard, f.own);
        EXPECT_EQ(fill.percent, f.percent);
        EXPECT_EQ(fill.frame, f.frame);
    }

    // League arts and meridians closed, the general test passing: rows 0, 2, 3, 4, 6, bars opening over 0.8 s.
    passMapOneStageFour();
    auto* failed = failurePage<CFightPveFailedPanel>(FIGHT_TYPE_PVE, lostWith({50, 50, 70, 90, 150, 50, 0}));
    ASSERT_NE(failed, nullptr);
    std::vector<int> terms, frames;
    for (Component* c : failed->m_pAnalyPanel->m_pList->getList()) {
        auto* row = dynamic_cast<CFightPveAbilityItem*>(c);
        ASSERT_NE(row, nullptr);
        terms.push_back(row->m_stData.m_nAbilityType);
        frames.push_back(row->m_pBarSprite->GetSubIndex());
        EXPECT_EQ(row->m_pAbilitySprite->GetSubIndex(), row->m_stData.m_nAbilityType);
    }
    EXPECT_EQ(terms, (std::vector<int>{0, 2, 3, 4, 6}));
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 2, 0}));
    runFor(1.0f);
    auto* first = dynamic_cast<CFightPveAbilityItem*>(failed->m_pAnalyPanel->m_pList->getList()[0]);
    EXPECT_EQ(first->m_pBarSprite->getWidth(), first->m_nBarWidth / 2);

    // Negative scores open no bar, drawn as well as laid out.
    runner.harness().setPixels(true);
    failed = failurePage<CFightPveFailedPanel>(FIGHT_TYPE_PVE, lostWith({INT32_MIN, 50, -50, 90, 150, 50, 0}));
    ASSERT_NE(failed, nullptr);
    runFor(1.0f);
    std::vector<int> widths;
    for (Component* c : failed->m_pAnalyPanel->m_pList->getList()) {
        widths.push_back(dynamic_cast<CFightPveAbilityItem*>(c)->m_pBarSprite->getWidth());
    }
    ASSERT_EQ(widths.size(), 5u);
    EXPECT_EQ(widths[0], 0);
    EXPECT_EQ(widths[1], 0);
    EXPECT_EQ(widths[4], 0);
    EXPECT_GT(widths[2], 0);
    runner.harness().setPixels(false);

    // The PvP page: all seven rows, the opponent's hero names its side, the standard of the higher level.
    ORVL::TPKReport report = lostWith({50, 50, 50, 50, 50, 50, 50}, {10, 20, 30, 40, 50, 60, 70}, {});
    report.oppProfiles[0].generalId = 10002;
    report.oppProfiles[0].level = 90;
    report.oppProfiles[0].generalName = "敌将";
    conf().standardScores[30].equipStrength = 300;
    conf().standardScores[40].equipStrength = 400;
    for (int16_t level : {25, 40}) {
        SCOPED_TRACE("player level " + std::to_string(level));
        data()->m_stProfile.avatarLvl = level;
        auto* pvp = failurePage<CFightPvpFailedPanel>(FIGHT_TYPE_PVP, report);
        ASSERT_NE(pvp, nullptr);
        EXPECT_EQ(CFightPvpFailedPanel::getOppEstimatedLevel(), 30);
        EXPECT_EQ(pvp->m_vSelfNpcs[0].m_nStandard, level == 25 ? 300 : 400);
        EXPECT_EQ(pvp->m_vOppNpcs[0].m_nStandard, pvp->m_vSelfNpcs[0].m_nStandard);
        EXPECT_EQ(pvp->m_bAboveOpponent, level == 40);
        EXPECT_EQ(pvp->m_pAnalyPanel->m_pList->getList().size(), 7u);
        EXPECT_EQ(text(pvp->m_pAnalyPanel->m_pOppNameText), "敌将");
        EXPECT_EQ(text(pvp->m_pAnalyPanel->m_pSelfNameText), "");
        // The opponent stands highest in meridians (60 of 100), but meridians are closed at these levels
        // for the candidate general: the seven-star term (70) is suggested.
        EXPECT_EQ(pvp->m_pGuideSprite->GetSubIndex(), 6);
    }
    // The opponent's hero names its side as the player typed the name, in the name's one run.
    const uint32_t heroColour = static_cast<uint32_t>(
        runner.harness().root()->getConfigManager()->getPetNameColor(10002, report.oppProfiles[0].soulLevel));
    for (const screentest::ScreenHarness::TypedText& t : screentest::ScreenHarness::typedTexts()) {
        SCOPED_TRACE(t.what);
        report.oppProfiles[0].generalName = t.typed;
        auto* pvp = failurePage<CFightPvpFailedPanel>(FIGHT_TYPE_PVP, report);
        ASSERT_NE(pvp, nullptr);
        StringItem* name = pvp->m_pAnalyPanel->m_pOppNameText;
        EXPECT_EQ(screentest::ScreenHarness::textRuns(name),
                  screentest::ScreenHarness::typedRuns(name, t, 18, heroColour));
    }

    // A score award of -15 toasts; one of 15 does not.
    data()->m_stProfile.avatarLvl = 9;
    failurePage<CFightPvpFailedPanel>(FIGHT_TYPE_RANK, lostWith({}, {}, {award(11, 0, -15)}));
    EXPECT_EQ(toastText(), "镖局战绩-15");
    Toast::getInstance()->m_pLabel->setString("");
    failurePage<CFightPvpFailedPanel>(FIGHT_TYPE_FRIEND, lostWith({}, {}, {award(11, 0, 15)}));
    EXPECT_EQ(toastText(), "");
}

TEST_F(FailedTest, ZeroStandardsAndHugeSumsSaturate) {
    passMapOneStageFour();
    // PvP: an open term with a zero standard and a positive opposing value is where the opponent stands highest.
    conf().standardScores[9].equipGrade = 0;
    auto* pvp = failurePage<CFightPvpFailedPanel>(FIGHT_TYPE_PVP,
                                                  lostWith({1, 1, 1, 1, 1, 1, 1}, {500, 500, 500, 5, 500, 500, 500}));
    ASSERT_NE(pvp, nullptr);
    EXPECT_EQ(pvp->m_pGuideSprite->GetSubIndex(), ABILITY_EQUIP_GRADE);
    // PvE: an open term with a zero standard and a negative own value is the weakest.
    conf().standardScores[9].equipGrade = 100;
    conf().standardScores[9].beauties = 0;
    auto* pve = failurePage<CFightPveFailedPanel>(FIGHT_TYPE_PVE, lostWith({150, 150, 150, 150, -5, 150, 150}));
    ASSERT_NE(pve, nullptr);
    EXPECT_EQ(pve->m_pGuideSprite->GetSubIndex(), ABILITY_BEAUTY);
    EXPECT_EQ(fightPercentToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(fightPercentToInt(-1e20f), std::numeric_limits<int32_t>::min());

    // Term sums beyond the int32 range read as its limit.
    ORVL::TPKReport report = lostWith({2000000000, -2000000000, 0, 0, 0, 0, 0});
    report.selfProfiles.push_back(report.selfProfiles[0]);
    data()->m_stPkReport = report;
    int value = 0;
    EXPECT_TRUE(CFightPveFailedPanel::getFighterAllAbility(ABILITY_EQUIP_STRONG, value, true));
    EXPECT_EQ(value, std::numeric_limits<int32_t>::max());
    EXPECT_TRUE(CFightPveFailedPanel::getFighterAllAbility(ABILITY_LEAGUE_ART, value, true));
    EXPECT_EQ(value, std::numeric_limits<int32_t>::min());
    EXPECT_FALSE(CFightPveFailedPanel::getFighterAllAbility(7, value, true));
    EXPECT_EQ(value, 0);
}

TEST_F(FailedTest, TheEscortPanelComparesLevelsCapsAndTheVipNote) {
    CXFightScene* scene = openHeld(FIGHT_TYPE_PVE, reportWith(1, {1}, {}));
    ASSERT_NE(scene, nullptr);
    data()->m_nOldAvatarLvl = 9;
    data()->m_stProfile.avatarLvl = 10;
    data()->m_bLevelUp = true;
    data()->m_stProfile.vip.vipLvl = 3;
    scene->showEscortUpdatePanel(scene);
    EscortUpdatePanel* panel = scene->m_pEscortUpdatePanel;
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(text(panel->m_pOldLevelText) + " " + text(panel->m_pOldPetCapText) + " " +
                  text(panel->m_pOldEquipCapText),
              "9 27 27");
    EXPECT_EQ(text(panel->m_pNewLevelText) + " " + text(panel->m_pNewPetCapText) + " " +
                  text(panel->m_pNewEquipCapText),
              "10 30 30");
    EXPECT_TRUE(panel->m_pVipText->isVisible());
    // Three runs: "(", "Vip 2" and the extra cap, in brown, red and brown.
    std::vector<std::string> runs;
    for (int i = 0; i < panel->m_pVipText->getComponentsCount(); ++i) {
        auto* run = dynamic_cast<StringItem*>(panel->m_pVipText->getComponent(i));
        ASSERT_NE(run, nullptr);
        char colour[16];
        std::snprintf(colour, sizeof colour, "%06X", run->getFrontColor() & 0xFFFFFFu);
        runs.push_back(text(run) + "/" + colour);
    }
    const std::string brown = "[meta fontSize=\"16\" fontColor=\"5060395\" /]";
    const std::string red = "[meta fontSize=\"16\" fontColor=\"13779008\" /]";
    EXPECT_EQ(runs, (std::vector<std::string>{brown + "(/4D372B", red + "Vip 2/D24040",
                                              brown + "装备等级上限额外+5)/4D372B"}));
    EXPECT_EQ(panel->getX(), (scene->getWidth() - panel->getWidth()) / 2);
    EXPECT_TRUE(scene->m_bPopMaskEnabled);

    data()->m_stProfile.vip.vipLvl = 1;
    panel->updateContent();
    EXPECT_FALSE(panel->m_pVipText->isVisible());
    data()->m_stProfile.vip.vipLvl = 3;
    conf().vipPrivileges[1].strengthenCapBonus = 5;
    panel->updateContent();
    EXPECT_FALSE(panel->m_pVipText->isVisible()); // row 0 is never compared
    data()->m_stProfile.vip.vipLvl = 7;
    EXPECT_EQ(panel->getVipIndex(), static_cast<unsigned long>(-1));

    // The burst gives way to the glow and the spinning halo.
    runFor(1.0f);
    EXPECT_TRUE(panel->m_pGlowAction->isVisible());
    EXPECT_TRUE(panel->m_pHaloAction->isVisible());
    EXPECT_NE(panel->m_pHaloAction->getRotateAngle(), 0.0f);

    // A second show re-adds the panel on top of the pop-ups with a new burst.
    auto countActions = [&] {
        int n = 0;
        for (int i = 0; i < panel->getComponentsCount(); ++i) {
            n += dynamic_cast<CAction*>(panel->getComponent(i)) != nullptr ? 1 : 0;
        }
        return n;
    };
    const int before = countActions();
    data()->m_bCharmLvlUp = true;
    scene->showCharmUpdatePanel(scene);
    auto* charm = dynamic_cast<CharmUpdatePanel*>(scene->m_pCharmUpdatePanel);
    ASSERT_NE(charm, nullptr);
    EXPECT_EQ(scene->getPopComponent(scene->getPopComponentsCount() - 1), charm);
    scene->showEscortUpdatePanel(scene);
    EXPECT_EQ(scene->getPopComponent(scene->getPopComponentsCount() - 1), panel);
    EXPECT_EQ(scene->getPopComponentIndexOf(panel), scene->getPopComponentsCount() - 1);
    EXPECT_EQ(countActions(), before + 1);
    // The close sprite hides it.
    ASSERT_TRUE(runner.harness().tapSprite(panel, 0, panel->getX(), panel->getY()));
    EXPECT_FALSE(scene->hasPopComponent(panel));
    EXPECT_FALSE(panel->m_pGlowAction->isVisible());
}

// ---- whole fights ----

TEST_F(FailedTest, WholeFightsEndInTheirResultPages) {
    // A won stage fight: five own fighters, experience for three, two drops, silver and reputation.
    data()->m_vChangedGeneralIds = {2};
    ORVL::fixtures::PkReportBuilder b;
    b.result(1).fightType(1).sectId(0);
    for (int32_t id : {1, 2, 3, 4, 5}) {
        b.selfCard(id, 1000, 10);
    }
    b.oppCard(6, 300, 10);
    b.round(1, 1, 0, 1);
    b.hit(true, -100).turn().hit(true, -100).turn().hit(true, -100, false);
    ORVL::TPKReport won = b.build();
    won.awards = {award(7, 0, 40, 1), award(7, 0, 50, 2), award(7, 0, 60, 3),   award(1, 301, 2),
                  award(9, 302, 1),   award(2, 0, 120),   award(20, kSect, 15), award(5, 0, 80)};
    tag_FightPara para{FIGHT_TYPE_PVE, 1, 1, 0};
    ASSERT_NE(open(para, won, SCENE_WORLD_MAP), nullptr);
    ASSERT_GE(runner.runToEnd(ReportGenerator::tickLimit(won)), 0);
    ASSERT_NE(runner.scene(), nullptr);
    auto* pve = page<CFightPveAwardPanel>(runner.scene()->getResultPanel());
    ASSERT_NE(pve, nullptr);
    EXPECT_EQ(pve->m_vPetItems.size(), 5u);
    EXPECT_EQ(pve->m_vAwardItems.size(), 2u);
    EXPECT_EQ(text(pve->m_pCommPanel->m_pSectText), "青城派");
    runner.harness().setPixels(true); // the screenshots read the frames
    runFor(2.5f);
    // The drop cards overlap by 38 points of their bases' clear margin: each name stays readable.
    const screentest::ScreenHarness::Shot awardShot = runner.harness().shoot("pve_award_page", "fight");
    EXPECT_TRUE(awardShot.ok()) << awardShot.problem;
    // The sect's prestige bar keeps clear of every fighter's portrait card.
    RollEnergyBar* prestige = pve->m_pCommPanel->m_pPrestigeBar;
    ASSERT_NE(prestige, nullptr);
    const int barX = pve->m_pCommPanel->getX() + prestige->getX();
    const int barY = pve->m_pCommPanel->getY() + prestige->getY();
    for (CResultPetInfoItem* row : pve->m_vPetItems) {
        CSprite* card = row->m_pFrameSprite;
        ASSERT_NE(card, nullptr);
        const int cardX = row->getX() + card->getX(), cardY = row->getY() + card->getY();
        EXPECT_TRUE(barX + prestige->getWidth() <= cardX || cardX + card->getWidth() <= barX ||
                    barY + prestige->getHeight() <= cardY || cardY + card->getHeight() <= barY)
            << "the prestige bar at (" << barX << ", " << barY << ") covers the card at (" << cardX << ", " << cardY
            << ")";
    }
    NoticeRecorder notices;
    CABase* ok = pve->getScene()->GetSprite(1);
    runner.harness().tap(ok->getX() + 5, ok->getY() + 5);
    EXPECT_EQ(notices.posted, std::vector<std::string>{"FIGHT_RESULT_WIN"});
    tick();
    EXPECT_NE(runner.harness().currentScene(SCENE_WORLD_MAP), nullptr);

    // Lost stage and PvP fights show their failure pages.
    passMapOneStageFour();
    for (int32_t type : {FIGHT_TYPE_PVE, FIGHT_TYPE_PVP}) {
        ORVL::TPKReport lost = wonFixtureReport();
        lost.result = 0;
        lost.selfProfiles[0].abilityScore = scores({150, 150, 150, 150, 20, 150, 150});
        ASSERT_NE(open({type, 0, type == FIGHT_TYPE_PVE ? 1 : 4, 0}, lost, SCENE_WORLD_MAP), nullptr);
        ASSERT_GE(runner.runToEnd(ReportGenerator::tickLimit(lost)), 0);
        ASSERT_NE(runner.scene(), nullptr);
        FighttingResultPanel* panel = runner.scene()->getResultPanel();
        if (type == FIGHT_TYPE_PVE) {
            auto* failed = page<CFightPveFailedPanel>(panel);
            ASSERT_NE(failed, nullptr);
            EXPECT_EQ(failed->m_pGuideSprite->GetSubIndex(), ABILITY_BEAUTY);
            runFor(1.0f);
            const screentest::ScreenHarness::Shot shot = runner.harness().shoot("pve_failure_page", "fight");
            ASSERT_TRUE(shot.ok()) << shot.problem;
            // The suggested guide sits highlighted in the middle slot of the screen.
            const opoint middle = CFightPveFailedPanel::m_vBtnPos[3];
            EXPECT_TRUE(screentest::ScreenHarness::nearRgb(shot.rgbAt(middle.x + 5, middle.y + 5), 0xF0C040));
        } else {
            EXPECT_NE(page<CFightPvpFailedPanel>(panel), nullptr);
        }
        // The page's own OK, tapped as a player does, leaves the lost fight as a won page's does.
        NoticeRecorder lossNotices;
        ASSERT_TRUE(runner.harness().tapSprite(panel->getInnerPanel(), 1));
        EXPECT_EQ(lossNotices.posted, std::vector<std::string>{"FIGHT_RESULT_LOSS"});
        tick();
        EXPECT_NE(runner.harness().currentScene(SCENE_WORLD_MAP), nullptr);
    }
}

} // namespace fighttest
