// The leaderboard's and the blood battle's walk on "play" as it stands, in one
// client, as a player goes: the home's more panel opens the leaderboard on the
// battle record tab (71 answered by play: 250 players, own rank 57); every tab
// is tapped; a podium head and a row each open the player's team (60 answered
// by play) on the team view, and the back key returns. No screen of the game
// opens the adventure hub on the blood battle's tab, so the walk shows the hub
// with it: the entry page, the blood battle, its ranking pop-up and award tab,
// a card, the fight show panel, the fight on the fixture report played to its
// end, the award block in the result panel, and OK back on the blood battle
// with the blessing pop-up. Every command is answered by play. The
// leaderboard, the fight show panel, the ranking pop-up's award tab and the
// award block are kept as screenshots under screenshots/leaderboard/ and
// screenshots/blood-battle/.
#include "../../comm/tests/home_screen.h"

#include <functional>

#include "BaseList.h"
#include "BloodBattleRankRows.h"
#include "CBloodBattleGuideScene.h"
#include "CBloodBattleRankPanel.h"
#include "CBloodBattleScene.h"
#include "CBloodBattleShowPanel.h"
#include "CBloodBlessPanel.h"
#include "CBloodDifSelPanel.h"
#include "CFightBloodAwardPanel.h"
#include "CHomeMorePanel.h"
#include "CXFightScene.h"
#include "ChuangDangScene.h"
#include "FightTesting.h"
#include "FighttingResultPanel.h"
#include "RankItem.h"
#include "RankScene.h"
#include "ScrollList.h"
#include "StringItem.h"
#include "StandinPlayScenario.h"

namespace ranktest {
namespace {

using namespace tessel;
using hometest::HomeScreenTest;
using screentest::ScreenHarness;

class LeaderboardWalkTest : public HomeScreenTest {
protected:
    void shoot(const std::string& name, const std::string& folder) {
        screen.setPixels(true);
        screen.tick(2);
        const ScreenHarness::Shot shot = screen.shoot(name, folder);
        EXPECT_TRUE(shot.ok()) << name << ": " << shot.problem;
        screen.setPixels(false);
    }
    void settle() {
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
    }
    RankScene* rank() { return screen.currentScene<RankScene>(SCENE_RANK); }
    // The team view of the player asked for, its 60 answered by play; the back key returns.
    void teamAndBack(const std::function<void()>& tap, RankScene* s) {
        const size_t asked = requestsOf(CMD_QUERY_ALL_INFO_TEAM).size();
        ASSERT_NO_FATAL_FAILURE(tap());
        ASSERT_TRUE(pumpUntilAnswered(CMD_QUERY_ALL_INFO_TEAM, asked + 1));
        ASSERT_NO_FATAL_FAILURE(settle());
        screen.tick();
        EXPECT_EQ(screen.current(), SceneManager::getInstance()->getScene(SCENE_PET_MAIN));
        EXPECT_EQ(history().back(), SCENE_PET_MAIN);
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        ASSERT_NO_FATAL_FAILURE(settle());
        ASSERT_EQ(rank(), s) << "the back key returns to the leaderboard";
    }
};

TEST_F(LeaderboardWalkTest, TheLeaderboardAndTheBloodBattleOnPlay) {
    CNewHomeScene* h = enterHomePastFirstVisit();
    ASSERT_NE(h, nullptr);
    screen.setPixels(false);

    // The more panel's rankings entry: the battle record tab, play's 250 players.
    tapComponent(h->m_pMoreButton);
    screen.tick(6);
    ASSERT_TRUE(h->isMorePanelOpen());
    tapSprite(h->m_pMorePanel, 5, h->m_pMorePanel->getX(), h->m_pMorePanel->getY());
    screen.tick(2);
    ASSERT_NO_FATAL_FAILURE(settle());
    RankScene* s = rank();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->m_nCurTab, RANK_TAB_RECORD);
    EXPECT_EQ(s->m_pRankList->getList().size(), 197u);
    EXPECT_STREQ(s->m_pMyRankText->getString(), "57");
    EXPECT_STREQ(s->m_pNameTexts[0]->getString(), "排行 1");
    EXPECT_NE(s->m_pHeads[0], nullptr);
    // The list holds more rows than it shows: the last shown stands half under its
    // bottom edge, its view button cut, so the player sees the list scrolls.
    screen.allowCut("查看");
    shoot("leaderboard-record", "leaderboard");

    for (int tab : {RANK_TAB_ACHIEVEMENT, RANK_TAB_BEAUTY, RANK_TAB_FIGHT_POWER, RANK_TAB_RECORD}) {
        SCOPED_TRACE(tab);
        tapComponent(s->tabAt(tab), s->m_pTabList->getX(), s->m_pTabList->getY());
        ASSERT_NO_FATAL_FAILURE(settle());
        EXPECT_EQ(s->m_nCurTab, tab);
        EXPECT_STREQ(s->m_pCaptionTexts[1]->getString(), rankTabLook(tab).caption);
        EXPECT_EQ(s->m_pRankList->getList().size(), 197u);
        EXPECT_STREQ(s->m_pMyRankText->getString(), "57");
    }

    // A podium head and a row: the team of that player.
    ASSERT_NO_FATAL_FAILURE(teamAndBack([&] { tapComponent(s->m_pHeads[1]); }, s));
    EXPECT_EQ(data()->m_sViewedUin, "20002");
    ASSERT_NO_FATAL_FAILURE(teamAndBack(
        [&] {
            auto* row = dynamic_cast<RankItem*>(s->m_pRankList->getList().at(0));
            ASSERT_NE(row, nullptr);
            tapSprite(row, RankItem::kViewSprite, s->m_pRankList->getX() + row->getX(),
                      s->m_pRankList->getY() + row->getY());
        },
        s));
    EXPECT_EQ(data()->m_sViewedUin, "20004");
    // The back sprite returns home.
    tapSprite(s, RankScene::kBackSprite);
    screen.tick(2);
    ASSERT_EQ(home(), h);

    // The adventure hub on the blood battle's tab: the entry page opens the blood battle.
    TScenePara para;
    para.arg2 = SUB_SCENE_BLOOD_BATTLE;
    screen.showScene(SCENE_CHUANG_DANG, &para, true);
    screen.tick(2);
    ASSERT_NO_FATAL_FAILURE(settle());
    auto* hub = screen.currentScene<ChuangDangScene>(SCENE_CHUANG_DANG);
    ASSERT_NE(hub, nullptr);
    auto* guide = dynamic_cast<CBloodBattleGuideScene*>(hub->getCurSubScene());
    ASSERT_NE(guide, nullptr);
    tapSprite(guide, CBloodBattleGuideScene::kEnterSprite, hub->getX() + guide->getX(), hub->getY() + guide->getY());
    screen.tick(2);
    auto* blood = screen.currentScene<CBloodBattleScene>(SCENE_BLOOD_BATTLE);
    ASSERT_NE(blood, nullptr);

    // The ranking pop-up: today's twenty rows, then the award tab over play's five ranges.
    tapSprite(blood, CBloodBattleScene::kRankSprite);
    screen.tick();
    CBloodBattleRankPanel* ranks = blood->m_pRankPanel;
    ASSERT_NE(ranks, nullptr);
    ASSERT_TRUE(blood->hasPopComponent(ranks));
    ASSERT_NE(ranks->m_pTodayRankList, nullptr);
    EXPECT_EQ(ranks->m_pTodayRankList->m_pList->getList().size(), 20u);
    shoot("rank-today", "blood-battle");
    tapSprite(ranks, CBloodBattleRankPanel::kAwardTabSprite, ranks->getX(), ranks->getY());
    screen.tick();
    ASSERT_NE(ranks->m_pAwardList, nullptr);
    ASSERT_EQ(ranks->m_pAwardList->m_pList->getList().size(), 5u);
    auto* lastRange = dynamic_cast<BloodBattleRankAwardItem*>(ranks->m_pAwardList->m_pList->getList().front());
    ASSERT_NE(lastRange, nullptr);
    EXPECT_STREQ(lastRange->m_pRankText->getString(), "排名11~50");
    shoot("rank-awards", "blood-battle");
    tapSprite(ranks, CBloodBattleRankPanel::kCloseSprite, ranks->getX(), ranks->getY());
    screen.tick();
    EXPECT_FALSE(blood->hasPopComponent(ranks));

    CBloodDifSelPanel* choice = blood->m_pDifSelPanel;
    ASSERT_NE(choice, nullptr);
    CBloodDifSelItem* card = choice->m_pDifSelItems[1];
    tapSprite(card, CBloodDifSelItem::kSelectSprite, choice->getX() + card->getX(), choice->getY() + card->getY());
    screen.tick();
    CBloodBattleShowPanel* show = blood->m_pShowPanel;
    ASSERT_NE(show, nullptr);
    ASSERT_NE(show->m_pBeginSub, nullptr);
    shoot("fight-show-panel", "blood-battle");

    // The fight plays the report the model holds to its end; the award block shows in the result panel.
    data()->m_stPkReport = fighttest::wonFixtureReport();
    // Silver, prestige and one item (the chip of map 3) for the block to show.
    ORVL::TAwardCF silver, prestige, chip;
    silver.type = 2;
    silver.count = 300;
    prestige.type = 5;
    prestige.count = 50;
    chip.type = 1;
    chip.id = standin::kPlayChestChip;
    chip.count = 1;
    data()->m_stPkReport.awards = {silver, prestige, chip};
    tapSprite(show->m_pBeginSub, CBloodBattlePkShowSub1::kFightSprite, show->getX() + show->m_pBeginSub->getX(),
              show->getY() + show->m_pBeginSub->getY());
    screen.tick();
    auto* battle = dynamic_cast<CXFightScene*>(screen.current());
    ASSERT_NE(battle, nullptr) << "the battle is on show";
    EXPECT_EQ(history().back(), SCENE_FIGHT);
    ASSERT_TRUE(screen.tickUntil(
        [&] {
            if (battle->isFightDialogShowed())
                screen.tap(400, 200);
            return battle->isFightOver();
        },
        6000));
    screen.tick(2);
    FighttingResultPanel* result = battle->getResultPanel();
    ASSERT_NE(result, nullptr);
    auto* award = dynamic_cast<CFightBloodAwardPanel*>(result->getInnerPanel());
    ASSERT_NE(award, nullptr);
    ASSERT_NE(award->m_pCommPanel, nullptr);
    EXPECT_EQ(award->m_vAwardItems.size(), 1u);
    // The common block's numbers roll up to their values.
    screen.advance(2100);
    shoot("award-block", "blood-battle");
    CABase* ok = award->getScene()->GetSprite(1);
    ASSERT_NE(ok, nullptr);
    screen.tap(ok->getX() + 5, ok->getY() + 5);
    screen.tick(2);
    ASSERT_EQ(screen.currentScene<CBloodBattleScene>(SCENE_BLOOD_BATTLE), blood) << "OK returns to the blood battle";
    EXPECT_EQ(blood->m_nState, CBloodBattleScene::BLOODBATTLE_STATE_DIF_SEL);
    ASSERT_NE(blood->m_pBlessPanel, nullptr);
    EXPECT_TRUE(blood->hasPopComponent(blood->m_pBlessPanel)) << "the blessing pop-up after the win";

    ASSERT_NO_FATAL_FAILURE(settle());
    EXPECT_EQ(screen.unansweredRequests(), "") << "every command the walk sent is answered by play";
}

} // namespace
} // namespace ranktest
