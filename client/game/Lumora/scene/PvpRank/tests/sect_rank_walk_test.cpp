// The sect rank contest's walk on "play", in one client, as a player goes: the
// home's escort arena button opens the hub, whose contest entry opens the sect
// selection with its tiles (the player has no sect); sect 104's information
// enters it (125) and its ladder comes (130); an opponent is picked and
// challenged (126), the fight plays to its end and the ladder shows the
// cool-down; the award panel (its daily tab), the top list (129) and the
// messages open and the back key closes each; the selection's quit button opens
// the quit confirmation, whose confirm (127) opens the pending quit, each closed
// by the back key. Every command is answered by play. The selection, the
// contest with its opponent and the award panel's daily tab are kept as
// screenshots under screenshots/sect-rank/.
#include "../../comm/tests/home_screen.h"

#include <cstdint>
#include <string>

#include "BaseList.h"
#include "CABase.h"
#include "CPvpMasterAwardPanel.h"
#include "CXFightScene.h"
#include "ExitGroupIng.h"
#include "ExitGroupPanel.h"
#include "FighttingResultPanel.h"
#include "fight_to_result_ok.h"
#include "GroupInfoPanel.h"
#include "PreSelectGroup.h"
#include "PvpGroupItem.h"
#include "PvpRankSelectScene.h"
#include "PvpScene.h"
#include "RankContestScene.h"
#include "RankFightPanel.h"
#include "RankMsgPanel.h"
#include "RankRoleItem.h"
#include "RankRoleListItem.h"
#include "ScrollList.h"
#include "SectRankMsg.h"
#include "StandinSectChoiceScenario.h"
#include "StandinSectRankContestScenario.h"

namespace sectrankwalktest {
namespace {

using namespace tessel;
using hometest::HomeScreenTest;
using screentest::ScreenHarness;

const int32_t kPlayHero = 10001; // play's own hero, whose figure the own card shows

class SectRankWalkTest : public HomeScreenTest {
protected:
    // The screen kept as screenshots/sect-rank/<name>.png, checked to be painted and readable.
    void shoot(const std::string& name) {
        screen.setPixels(true);
        screen.tick(2);
        const ScreenHarness::Shot shot = screen.shoot(name, "sect-rank");
        EXPECT_TRUE(shot.ok()) << name << ": " << shot.problem;
        screen.setPixels(false);
    }
    // Waits for the request and its answer, then ticks once so the reply is handled.
    void answered(uint32_t cmd, size_t count) {
        ASSERT_TRUE(pumpUntilAnswered(cmd, count)) << "command " << cmd;
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
    }
    void closeWithBack(SceneBase* scene, Component* panel) {
        ASSERT_TRUE(scene->hasPopComponent(panel));
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        EXPECT_FALSE(scene->hasPopComponent(panel)) << "the back key closes it";
    }
    void tapPanel(StudioWindow* panel, int type) {
        ASSERT_NE(panel, nullptr);
        tapSprite(panel, type, panel->getX(), panel->getY());
        screen.tick();
    }
    // The toast on show, a rich one's runs joined; empty without one.
    static std::string shownToast() {
        if (!Toast::hasInstance() || SystemManager::getSystemInstance()->getComponentIndexOf(Toast::getInstance()) < 0)
            return "";
        StringItem* label = Toast::getInstance()->m_pLabel;
        if (label->getString() != nullptr)
            return label->getString();
        std::string joined;
        for (int i = 0; i < label->getComponentsCount(); ++i)
            if (auto* run = dynamic_cast<StringItem*>(label->getComponent(i)))
                joined += run->getString() != nullptr ? run->getString() : "";
        return joined;
    }
    PvpRankSelectScene* selection() { return screen.currentScene<PvpRankSelectScene>(SCENE_PVP_RANK_SELECT); }
    RankContestScene* contest() { return screen.currentScene<RankContestScene>(SCENE_RANK_CONTEST); }
    static PvpGroupItem* tileOf(PvpRankSelectScene* s, int32_t sectId) {
        for (PvpGroupItem* tile : s->m_vTiles)
            if (tile->m_nGroupId == sectId)
                return tile;
        return nullptr;
    }
    // Taps a part of a sect tile where the player sees it (the list at its start).
    void tapTilePart(PvpRankSelectScene* s, PvpGroupItem* tile, Component* part) {
        ASSERT_NE(tile, nullptr);
        ASSERT_NE(part, nullptr);
        ScrollListMoveIn* list = s->m_pGroupList;
        ASSERT_LE(tile->getX() + tile->getWidth(), list->m_nViewPortX + list->getWidth()) << "on the list's view";
        tapComponent(part, list->getX() + tile->getX() - list->m_nViewPortX, list->getY() + tile->getY());
        screen.tick();
    }
    RankRoleListItem* rowOfRank(RankContestScene* c, int32_t rank) {
        for (Component* item : c->m_pRankList->getList()) {
            auto* row = dynamic_cast<RankRoleListItem*>(item);
            if (row != nullptr && row->m_nRank == rank)
                return row;
        }
        return nullptr;
    }
    // Scrolls the ladder so the row shows and taps it.
    void tapRow(RankContestScene* c, RankRoleListItem* row) {
        ASSERT_NE(row, nullptr);
        BaseList* list = c->m_pRankList;
        int32_t above = 0;
        for (Component* item : list->getList()) {
            if (item == row)
                break;
            above += item->getHeight();
        }
        list->setViewPortY(above);
        screen.tick();
        const int32_t y = list->getY() + above - list->m_nViewPortY;
        ASSERT_LE(y + row->getHeight(), list->getY() + list->getHeight()) << "the row shows";
        screen.tapRect(list->getX(), y, row->getWidth(), row->getHeight());
        screen.tick();
    }
    // The battle plays its report to its end (its dialogues tapped away); its result's OK
    // returns to the contest, which hears the result.
    void fightToTheContest(RankContestScene* c) {
        ASSERT_NO_FATAL_FAILURE(fighttest::playFightToResultOk(screen, SCENE_RANK_CONTEST));
        ASSERT_EQ(contest(), c) << "the result's OK returns to the contest";
    }
};

TEST_F(SectRankWalkTest, TheSelectionAJoinTheLadderAFightAndThePanelsOfPlay) {
    CNewHomeScene* h = enterHomePastFirstVisit();
    ASSERT_NE(h, nullptr);
    screen.setPixels(false);

    PvpRankSelectScene* s = nullptr;
    {
        SCOPED_TRACE("the home's escort arena button, the hub's contest entry: the selection, no sect yet");
        EXPECT_LT(data()->m_stProfile.rank.sectId, 1) << "play's player has no sect";
        tapSprite(h, 1);
        screen.tick(2);
        PvpScene* p = screen.currentScene<PvpScene>(SCENE_PVP);
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        screen.tick();
        for (int i = 0; i < 4 && p->getPopComponentsCount() > 0; ++i) {
            screen.pressKey(SceneBase::kKeyBack);
            screen.tick(2);
        }
        ASSERT_EQ(p->getPopComponentsCount(), 0);
        Toast::hide();
        tapSprite(p, PvpScene::kTagRankContest);
        screen.tick(2);
        s = selection();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(history().back(), SCENE_PVP_RANK_SELECT);
        // The tiles move in; the first choice opens over them for a player without a sect.
        screen.tickWithin(1500, [] { return false; });
        EXPECT_EQ(s->m_vTiles.size(), 10u) << "play's sects 101 to 111 open to the contest but one";
        ASSERT_NO_FATAL_FAILURE(closeWithBack(s, s->m_pPreSelectGroup));
        // The fifth tile stands cut at the list's right edge, so the player sees it
        // scrolls: its rank and the words of its emblem and its sect's art.
        ASSERT_GE(s->m_vTiles.size(), 5u);
        StringItem* cut = s->m_vTiles[4]->m_pBestRankLabel;
        ASSERT_TRUE(cut != nullptr && cut->getString() != nullptr);
        screen.allowCut(cut->getString());
        screen.allowCut("华山");
        screen.allowCut("门派");
        shoot("selection");
    }
    RankContestScene* c = nullptr;
    {
        SCOPED_TRACE("sect 104's information (129) and its enter button: joined (125), its ladder (130)");
        const int32_t sect = standin::kPlayChoiceSect;
        PvpGroupItem* tile = tileOf(s, sect);
        ASSERT_NO_FATAL_FAILURE(tapTilePart(s, tile, tile->m_pEmblem));
        ASSERT_NO_FATAL_FAILURE(answered(CMD_TOP_N_USER, 1));
        ASSERT_TRUE(s->hasPopComponent(s->m_pGroupInfoPanel));
        EXPECT_EQ(s->m_pGroupInfoPanel->m_nGroupId, sect);
        ASSERT_NO_FATAL_FAILURE(tapPanel(s->m_pGroupInfoPanel, GroupInfoPanel::kTagEnter));
        ASSERT_NO_FATAL_FAILURE(answered(CMD_JOIN_GROUP, 1));
        EXPECT_EQ(data()->m_stProfile.rank.sectId, sect);
        const std::string joined = shownToast();
        EXPECT_NE(joined.find("少侠，你加入了"), std::string::npos) << joined;
        Toast::hide();
        screen.tick(2);
        c = contest();
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->m_nSectId, sect);
        ASSERT_NO_FATAL_FAILURE(answered(CMD_GET_PK_USER, 1));
        ASSERT_EQ(c->m_pRankList->getList().size(), static_cast<size_t>(standin::kPlaySectRankLadder));
        EXPECT_EQ(data()->m_nArenaValue, standin::kPlaySectRankOwn);
        const auto asked = recordOf<ORVL::TGetRankViewParamIn>(requestsOf(CMD_GET_PK_USER).back());
        EXPECT_EQ(asked.sectId, sect);
    }
    {
        SCOPED_TRACE("an opponent picked: its card slides in beside the own");
        Toast::hide();
        ASSERT_NO_FATAL_FAILURE(tapRow(c, rowOfRank(c, standin::kPlaySectRankAfterWin)));
        screen.tickWithin(400, [] { return false; });
        ASSERT_NE(c->m_pTargetCard, nullptr);
        EXPECT_EQ(data()->getNaturalPetId(), kPlayHero) << "the figure the own card shows";
        c->m_pRankList->setViewPortY(0);
        screen.tick();
        shoot("contest");
    }
    {
        SCOPED_TRACE("the challenge (126) plays its fight; back on the ladder the cool-down counts");
        tapSprite(c, RankContestScene::kTagChallenge);
        ASSERT_NO_FATAL_FAILURE(answered(CMD_JOIN_BY_PK, 1));
        const auto asked = recordOf<ORVL::TJoinSectsByPKParamIn>(requestsOf(CMD_JOIN_BY_PK).back());
        EXPECT_EQ(asked.targetRank, standin::kPlaySectRankAfterWin);
        EXPECT_TRUE(c->m_bCalming) << "the cool-down starts with the reply";
        EXPECT_EQ(std::string(c->m_pChallengeLabel->getString()), "挑战冷却 3");
        const uint64_t replied = screen.now();
        ASSERT_NO_FATAL_FAILURE(fightToTheContest(c));
        EXPECT_EQ(requestsOf(CMD_GET_PK_USER).size(), 1u) << "back from the fight, no new ladder";
        EXPECT_EQ(data()->m_nArenaValue, standin::kPlaySectRankAfterWin);
        EXPECT_EQ(shownToast(), "获得" + std::to_string(standin::kPlaySectRankCharm) + "点魅力");
        // The cool-down ticks on during the fight: the scheduler is shared, and the fight
        // runs the whole engine at its chosen speed, so the fight may outlast it. Either
        // the label still counts down or it already reads the challenges left.
        ASSERT_LT(screen.now() - replied, 1000u * RankContestScene::kCalmSeconds);
        if (c->m_bCalming) {
            EXPECT_EQ(std::string(c->m_pChallengeLabel->getString()).rfind("挑战冷却 ", 0), 0u);
            ASSERT_TRUE(
                screen.tickUntil([&] { return std::string(c->m_pChallengeLabel->getString()) == "挑战冷却 0"; }, 90));
        }
        ASSERT_TRUE(screen.tickUntil([&] { return !c->m_bCalming; }, 90));
        EXPECT_EQ(std::string(c->m_pChallengeLabel->getString()),
                  "剩余次数 " + std::to_string(standin::kPlaySectRankChallenges - 1));
        Toast::hide();
    }
    {
        SCOPED_TRACE("the award panel, its daily tab");
        tapSprite(c, RankContestScene::kTagAwards);
        screen.tick();
        CPvpMasterAwardPanel* awards = c->m_pMasterAwardPanel;
        ASSERT_NE(awards, nullptr);
        ASSERT_TRUE(c->hasPopComponent(awards));
        ASSERT_NO_FATAL_FAILURE(tapPanel(awards, CPvpMasterAwardPanel::kDayTabSprite));
        EXPECT_EQ(awards->m_pCurTab, awards->m_pDayTab);
        shoot("award-daily");
        // The best-rank tab as well, its rows' names under their framed icons.
        ASSERT_NO_FATAL_FAILURE(tapPanel(awards, CPvpMasterAwardPanel::kTopTabSprite));
        EXPECT_EQ(awards->m_pCurTab, awards->m_pTopTab);
        shoot("award-best");
        ASSERT_NO_FATAL_FAILURE(closeWithBack(c, awards));
    }
    {
        SCOPED_TRACE("the top list (129 for 150)");
        const size_t before = requestsOf(CMD_TOP_N_USER).size();
        tapSprite(c, RankContestScene::kTagTopList);
        ASSERT_NO_FATAL_FAILURE(answered(CMD_TOP_N_USER, before + 1));
        const auto asked = recordOf<ORVL::TQueryRankLastNUserParamIn>(requestsOf(CMD_TOP_N_USER).back());
        EXPECT_EQ(asked.count, RankContestScene::kTopCount);
        ASSERT_NE(c->m_pRankFightPanel, nullptr);
        EXPECT_EQ(c->m_pRankFightPanel->m_pList->getList().size(), static_cast<size_t>(standin::kPlayChoiceTopCount));
        ASSERT_NO_FATAL_FAILURE(closeWithBack(c, c->m_pRankFightPanel));
    }
    {
        SCOPED_TRACE("the messages of category 3 (94 at the first show)");
        tapSprite(c, RankContestScene::kTagMessages);
        screen.tick();
        ASSERT_NE(c->m_pRankMsgPanel, nullptr);
        EXPECT_EQ(c->m_pRankMsgPanel->m_pList->getList().size(), 2u) << "83 is not a contest template";
        ASSERT_NO_FATAL_FAILURE(closeWithBack(c, c->m_pRankMsgPanel));
    }
    {
        SCOPED_TRACE("the selection again: the own tile's quit button, its confirmation (127) and the pending quit");
        tapSprite(c, RankContestScene::kTagSelect);
        screen.tick(2);
        s = selection();
        ASSERT_NE(s, nullptr);
        screen.tickWithin(1500, [] { return false; });
        ASSERT_EQ(s->getPopComponentsCount(), 0) << "a member sees no entry pop-up";
        PvpGroupItem* own = tileOf(s, standin::kPlayChoiceSect);
        ASSERT_NE(own, nullptr);
        ASSERT_NO_FATAL_FAILURE(tapTilePart(s, own, own->m_pQuitButton));
        ASSERT_NO_FATAL_FAILURE(closeWithBack(s, s->m_pExitGroupPanel));
        ASSERT_NO_FATAL_FAILURE(tapTilePart(s, own, own->m_pQuitButton));
        ASSERT_TRUE(s->hasPopComponent(s->m_pExitGroupPanel));
        ASSERT_NO_FATAL_FAILURE(tapPanel(s->m_pExitGroupPanel, ExitGroupPanel::kTagConfirm));
        ASSERT_NO_FATAL_FAILURE(answered(CMD_EXIT_GROUP, 1));
        EXPECT_GT(data()->m_stProfile.rank.quitTime, 0);
        ASSERT_NO_FATAL_FAILURE(closeWithBack(s, s->m_pExitGroupIng));
    }

    EXPECT_EQ(screen.unansweredRequests(), "") << "every command the walk sent is answered by play";
}

} // namespace
} // namespace sectrankwalktest
