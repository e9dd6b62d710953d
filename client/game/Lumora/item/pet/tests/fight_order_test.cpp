// The fight order pop-up on the stage road, which owns it, on the real client
// after the login road on "play". A team A, B, C, D (the own hero, two of the
// fixture's generals and one added here) with equipment and beauties on several
// positions; the rows are tapped on the screen, and the stand-in answers 17 and
// 172 with the team in its new order. Each case runs in a process of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../scene/pve/tests/road_screen.h"
#include "FightDetailNewPanel.h"
#include "GeneralMsg.h"
#include "ImageText.h"
#include "NotificationCenter.h"
#include "PlayerFixtures.h"
#include "SetTeamItem.h"
#include "StandinScenarioWriter.h"
#include "StudioManifest.h"

namespace ordertest {

using namespace tessel;
using screentest::ScreenHarness;

const int16_t kA = 10001; // the own hero: never a "+N"
const int16_t kB = 1002;
const int16_t kC = 1003;
const int16_t kD = 1007; // added by the test, star 4 with class-up 2, named as its head picture reads

// Holds the steps a player and the server take, so that the cases read as taps and answers.
// Positions given to the helpers count from 0.
class FightOrderTest : public roadtest::RoadScreenTest {
protected:
    // The road owns the pop-up and uses the same one for each opening, so state from one show can
    // meet the next.
    SetPetTeamPanel* order() { return road()->m_pSetPetTeamPanel; }

    // The battle team of the given generals, each wearing piece 100 + its old
    // position, the beauties 1001 and 1002 placed at positions 1 and 3.
    void setTeam(const std::vector<int16_t>& ids) {
        ORVL::TLoginDataOut& login = data()->m_stLoginData;
        // Level 12 and fight power 345 are read back from the row's labels later. Star 4 is the
        // lowest at which a row shows its class-up number, and classPlus 2 makes that "+2".
        ORVL::TGeneralInfo d = ORVL::fixtures::generalInfo(kD, 12, 0, 345);
        d.star = 4;
        d.general.classPlus = 2;
        login.generals[kD] = d;
        ORVL::TSpeciesInfoCF& species = data()->m_stConfData.speciesInfos[kD];
        species.id = kD;
        species.name = "吕秀才";
        // Team, equipment and beauties are emptied first, as the cases of one test call this
        // repeatedly.
        login.team.clear();
        data()->m_vEquipGrid.clear();
        for (int16_t id : ids) {
            ORVL::TTeamGeneralDb slot;
            slot.generalId = id;
            login.team.push_back(slot);
            std::map<int32_t, TEquipmentSort> worn;
            // The grid's size before the push is the general's position: in a team A, B, C, D the
            // pieces are 100, 101, 102 and 103. A piece's id therefore tells whose it was after
            // any reordering.
            worn[1].id = 100 + static_cast<int32_t>(data()->m_vEquipGrid.size());
            data()->m_vEquipGrid.push_back(worn);
        }
        login.teamBeauties.clear();
        // Beauties are keyed by position counted from 1, unlike the equipment grid: key 1 belongs
        // to the general at index 0 and key 3 to the one at index 2.
        login.teamBeauties[1].beautyId = 1001;
        login.teamBeauties[3].beautyId = 1002;
    }

    // Opens the fight entry panel of stage 4 and its team button, as the player does.
    void openFromRoad() {
        tapPoint(point(4));
        FightDetailNewPanel* fight = road()->m_pFightDetailPanel;
        ASSERT_TRUE(road()->hasPopComponent(fight));
        CSprite* team = nullptr;
        // Matching the type is not enough: the sprite must also be clickable and a direct child of
        // the panel, since its taps are placed with the panel's offset alone.
        for (CSprite* s : screen.findAll<CSprite>(fight))
            if (s->m_nType == FightDetailNewPanel::kTeamButton && s->m_bClickable && fight->getComponentIndexOf(s) >= 0)
                team = s;
        tapComponent(team, fight->getX(), fight->getY());
        screen.tick();
        ASSERT_TRUE(road()->hasPopComponent(order()));
    }
    // A swap also swaps the entries of m_vItems, so the argument means the place on the screen
    // now, not the row that stood there at opening.
    void tapRow(int position) {
        SetTeamItem* row = order()->m_vItems[static_cast<size_t>(position)];
        tapComponent(row, order()->getX(), order()->getY());
    }
    void tapButton(int tag) { tapSprite(order(), tag, order()->getX(), order()->getY()); }

    // m_vItems holds five rows whatever the team's size, while m_mapOldPos has one entry for each
    // general shown. Its size keeps the hidden rows out of the result.
    std::vector<int32_t> shownIds() {
        std::vector<int32_t> ids;
        for (size_t i = 0; i < order()->m_mapOldPos.size(); ++i)
            ids.push_back(order()->m_vItems[i]->m_nPetId);
        return ids;
    }
    // A tip counts as shown when its label is attached to the row; setTipsStatus works by
    // attaching and detaching, not by a visibility flag.
    std::vector<bool> tipsShown() {
        std::vector<bool> shown;
        for (size_t i = 0; i < order()->m_mapOldPos.size(); ++i) {
            SetTeamItem* row = order()->m_vItems[i];
            shown.push_back(row->getComponentIndexOf(row->m_pTipLabel) >= 0);
        }
        return shown;
    }
    // The stand-in's next answer to cmd: the team in the order of ids.
    void answerWithTeam(uint32_t cmd, const std::vector<int16_t>& ids) {
        // The reply carries full general records in the order given, not positions. It has to be
        // queued before the tap that sends the request. The id is set by hand because looking up
        // an unknown general in the map creates an empty record.
        ORVL::TModifyGeneralTeamParamOut out;
        for (int16_t id : ids) {
            ORVL::TGeneralInfo info = data()->m_stLoginData.generals[id];
            info.general.petId = id;
            out.generals.push_back(info);
        }
        server().scenario().queueReply(cmd, standin::recordReply(cmd, out).reply);
    }
    // Reads the latest request of the command, so a caller first has to be sure that its own
    // request has gone out.
    std::vector<int16_t> sentOrder(uint32_t cmd) {
        return recordOf<ORVL::TSyncGeneralTeamParamIn>(requestsOf(cmd).back()).generalIds;
    }
    std::vector<int16_t> teamIds() {
        std::vector<int16_t> ids;
        for (const auto& slot : data()->m_stLoginData.team)
            ids.push_back(slot.generalId);
        return ids;
    }
};

// Follows one swap the whole way: picking rows, sending positions, and the reply moving equipment
// and beauties along with their generals.
TEST_F(FightOrderTest, SwapSendsTheOldPositionsAndEquipmentFollowsItsGeneral) {
    screen.setPixels(true);
    ASSERT_NE(enterRoad(17), nullptr);
    setTeam({kA, kB, kC, kD});
    openFromRoad();
    SetPetTeamPanel* p = order();
    EXPECT_EQ(p->m_nTeamKind, TEAM_ITEM_MAIN);
    EXPECT_EQ(p->getIntValue(0), 0) << "the road clears the value as it opens the pop-up";
    EXPECT_STREQ(p->m_pTipLabel->getString(), "点击头像调整出战顺序");
    EXPECT_EQ(p->m_pTipLabel->getFrontColor(), 0xFFFFED9Bu);
    EXPECT_EQ(shownIds(), (std::vector<int32_t>{kA, kB, kC, kD}));
    // Four generals leave the fifth row without data, so it is hidden rather than removed.
    EXPECT_FALSE(p->m_vItems[4]->isVisible());
    {
        SCOPED_TRACE("the rows' contents");
        SetTeamItem* d = p->m_vItems[3];
        EXPECT_STREQ(d->m_pLevelLabel->getString(), "Lv.12");
        EXPECT_STREQ(d->m_pPowerLabel->getString(), "345");
        EXPECT_TRUE(d->m_pPlusText->isVisible());
        EXPECT_STREQ(d->m_pPlusText->getString(), "+2");
        // D stands at index 3 and its number picture counts from 1.
        EXPECT_EQ(d->m_pPosSprite->GetSubIndex(), 4);
        EXPECT_FALSE(p->m_vItems[0]->m_pPlusText->isVisible()) << "the own hero shows no number";
        EXPECT_NE(p->m_vItems[0]->m_pHeadAction, nullptr);
    }
    {
        SCOPED_TRACE("row 0 picked up, then row 2");
        tapRow(0);
        EXPECT_EQ(p->m_nSelected, 0);
        // The picked row itself has no tip; the tips mark the rows it can be swapped with.
        EXPECT_EQ(tipsShown(), (std::vector<bool>{false, true, true, true}));
        ScreenHarness::Shot shot = screen.shoot("fight_order_row_picked", "team");
        EXPECT_TRUE(shot.ok()) << shot.problem;
        tapRow(2);
        // The second tap ends the selection, so the next tap starts a new swap instead of
        // continuing this one.
        EXPECT_EQ(p->m_nSelected, -1);
        EXPECT_EQ(tipsShown(), (std::vector<bool>{false, false, false, false}));
        EXPECT_EQ(shownIds(), (std::vector<int32_t>{kC, kB, kA, kD}));
        // List order, place on the screen, stored index and shown number must all change together.
        // After the swap, the row now first in m_vItems has to stand on slot 0, with index 0 and
        // picture 1.
        EXPECT_EQ(p->m_vItems[0]->getX(), p->m_vSlotBases[0]->getX()) << "C stands in slot 0";
        EXPECT_EQ(p->m_vItems[2]->getX(), p->m_vSlotBases[2]->getX());
        EXPECT_EQ(p->m_vItems[0]->m_nIndex, 0);
        EXPECT_EQ(p->m_vItems[0]->m_pPosSprite->GetSubIndex(), 1);
        EXPECT_EQ(p->m_vItems[2]->m_pPosSprite->GetSubIndex(), 3);
    }
    {
        SCOPED_TRACE("confirm");
        const size_t sent = requestsOf(17).size();
        // The answer must match what the taps produced, as the client takes its new team from the
        // reply. It is queued before the confirm button is tapped.
        answerWithTeam(17, {kC, kB, kA, kD});
        tapButton(SetPetTeamPanel::kConfirmTag);
        EXPECT_FALSE(road()->hasPopComponent(p));
        EXPECT_EQ(p->getIntValue(0), 1);
        // The order is kept until the reply arrives, since the equipment grid cannot be moved
        // before the team is. New position 0 takes the general from old position 2, so the list
        // starts with 2.
        EXPECT_EQ(data()->m_vEquipGridOldPos, (std::vector<int16_t>{2, 1, 0, 3}));
        EXPECT_FALSE(road()->hasPopComponent(road()->m_pFightDetailPanel))
            << "a closed pop-up that sent its order does not reopen the fight entry panel";
        // The count was taken before confirm, so this waits for the one new request and its
        // answer.
        ASSERT_TRUE(pumpUntilAnswered(17, sent + 1));
        screen.tick();
        EXPECT_EQ(sentOrder(17), (std::vector<int16_t>{2, 1, 0, 3})) << "positions, not general ids";
        EXPECT_EQ(recordOf<ORVL::TSyncGeneralTeamParamIn>(requestsOf(17).back()).uid,
                  std::to_string(data()->m_stLoginParam.uid));
    }
    {
        SCOPED_TRACE("the reply: each general keeps what it wore");
        EXPECT_EQ(teamIds(), (std::vector<int16_t>{kC, kB, kA, kD}));
        ASSERT_EQ(data()->m_vEquipGrid.size(), 4u);
        // Entry 0 of the kept order is 2, so the grid's new first entry is the old third one,
        // piece 102.
        EXPECT_EQ(data()->m_vEquipGrid[0][1].id, 102) << "C's piece";
        EXPECT_EQ(data()->m_vEquipGrid[1][1].id, 101);
        EXPECT_EQ(data()->m_vEquipGrid[2][1].id, 100) << "A's piece";
        EXPECT_EQ(data()->m_vEquipGrid[3][1].id, 103);
        const auto& beauties = data()->m_stLoginData.teamBeauties;
        ASSERT_EQ(beauties.size(), 2u);
        // A moved from index 0 to index 2, so its beauty goes from key 1 to key 3, and C's goes
        // the other way.
        EXPECT_EQ(beauties.at(3).beautyId, 1001) << "A's beauty went with A to position 3";
        EXPECT_EQ(beauties.at(1).beautyId, 1002) << "C's beauty went with C to position 1";
        // The kept order is used up by the reply; left in place, it could be applied to a later
        // team change.
        EXPECT_TRUE(data()->m_vEquipGridOldPos.empty());
    }
}

TEST_F(FightOrderTest, AnUnchangedOrderSendsNothingAndTheRoadReopensItsPanel) {
    ASSERT_NE(enterRoad(17), nullptr);
    // The taps are row positions at the moment of each tap. In {0, 2, 2, 0} the first pair swaps
    // rows 0 and 2 and the second pair swaps them back, so confirm finds the order it started
    // with. The close case ends with a changed order that must be dropped.
    struct Case {
        const char* name;
        std::vector<int16_t> team;
        std::vector<int> taps;
        int button;
    } cases[] = {
        {"one general tapped twice", {kB}, {0, 0}, SetPetTeamPanel::kConfirmTag},
        {"the same rows swapped twice", {kA, kB, kC}, {0, 2, 2, 0}, SetPetTeamPanel::kConfirmTag},
        {"a row picked up and dropped", {kA, kB, kC}, {1, 1}, SetPetTeamPanel::kConfirmTag},
        {"a swap, then close", {kA, kB, kC}, {0, 1}, SetPetTeamPanel::kCloseTag},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setTeam(c.team);
        openFromRoad();
        // Counted after the pop-up is open, so requests made by entering the road and the fight
        // panel do not disturb the comparison.
        const size_t sent = requestsOf(17).size();
        for (int row : c.taps)
            tapRow(row);
        tapButton(c.button);
        EXPECT_FALSE(road()->hasPopComponent(order())) << "the pop-up closes";
        // This value decides what the road does after the pop-up closes: at 0 it brings the fight
        // entry panel back, and after a sent order it holds 1 and the panel stays away.
        EXPECT_EQ(order()->getIntValue(0), 0);
        EXPECT_TRUE(data()->m_vEquipGridOldPos.empty());
        EXPECT_TRUE(road()->hasPopComponent(road()->m_pFightDetailPanel)) << "the road reopens its fight entry panel";
        // Whatever the road had queued goes out; no order follows it.
        ASSERT_TRUE(screen.pumpRequestsUntil([this] { return idle(); }));
        EXPECT_EQ(requestsOf(17).size(), sent);
        EXPECT_EQ(teamIds(), c.team);
        // The reopened panel and the road's observer are cleared away, so that the next case opens
        // everything from the bare road.
        road()->removeAllPopComponent();
        NotificationCenter::sharedNotificationCenter()->removeObserver(road(), PointsScene::kSetPetTeam);
    }
    {
        SCOPED_TRACE("six entries show five rows; a new show forgets an unconfirmed swap");
        setTeam({kA, kB, kC, kD, 1005, 1006});
        order()->show(TEAM_ITEM_MAIN);
        tapRow(0);
        tapRow(1);
        // The second show comes while the pop-up is still open with rows 0 and 1 swapped; it has
        // to rebuild rows, slots and old positions from the stored team.
        order()->show(TEAM_ITEM_MAIN);
        // Six generals are stored, but kMaxRows stops the rows at five, so 1006 is neither shown
        // nor part of the order.
        EXPECT_EQ(order()->m_mapOldPos.size(), 5u);
        EXPECT_EQ(shownIds(), (std::vector<int32_t>{kA, kB, kC, kD, 1005}));
        EXPECT_EQ(order()->m_vItems[0]->getX(), order()->m_vSlotBases[0]->getX());
        EXPECT_TRUE(order()->m_vItems[4]->isVisible());
        std::vector<int16_t> same;
        // With nothing moved the result is false, yet the list is still filled with each
        // position's own number.
        EXPECT_FALSE(order()->checkTeamPos(same));
        EXPECT_EQ(same, (std::vector<int16_t>{0, 1, 2, 3, 4}));
        order()->hide();
        road()->removeAllPopComponent();
    }
}

// The stored tournament team is used as it stands when it has the same members as the battle team;
// otherwise show replaces it with the battle team's order.
TEST_F(FightOrderTest, TheTournamentTeamKeepsItsOrderUnlessAMemberLeft) {
    ASSERT_NE(enterRoad(17), nullptr);
    setTeam({kA, kB, kC});
    auto wulin = [](const std::vector<int16_t>& ids) {
        std::vector<ORVL::TTeamGeneralDb> team;
        for (int16_t id : ids) {
            ORVL::TTeamGeneralDb slot;
            slot.generalId = id;
            team.push_back(slot);
        }
        return team;
    };
    auto wulinIds = [this] {
        std::vector<int16_t> ids;
        for (const auto& slot : data()->m_stLoginData.wuLinTeam)
            ids.push_back(slot.generalId);
        return ids;
    };
    // The battle team is A, B, C throughout. C, A, B has the same members and is kept; C, A, D
    // holds D, who is not in the battle team, and B, A lacks C, so both give way to A, B, C.
    struct Case {
        const char* name;
        std::vector<int16_t> stored;
        std::vector<int32_t> shown;
    } cases[] = {
        {"the same members in another order", {kC, kA, kB}, {kC, kA, kB}},
        {"a member that left the battle team", {kC, kA, kD}, {kA, kB, kC}},
        {"a shorter team", {kB, kA}, {kA, kB, kC}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data()->m_stLoginData.wuLinTeam = wulin(c.stored);
        order()->show(TEAM_ITEM_WULIN);
        EXPECT_TRUE(road()->hasPopComponent(order()));
        EXPECT_EQ(order()->m_nCmd, 172);
        EXPECT_STREQ(order()->m_pTipLabel->getString(), "该阵位只在武林大会中生效");
        EXPECT_EQ(order()->m_pTipLabel->getFrontColor(), 0xFF00FF00u);
        EXPECT_EQ(shownIds(), c.shown);
        // The expected ids are copied into the 16-bit type the team stores, since vectors of
        // different element types cannot be compared.
        std::vector<int16_t> stored(c.shown.begin(), c.shown.end());
        EXPECT_EQ(wulinIds(), stored) << "the stored tournament team is what is shown";
        order()->hide();
    }
    {
        SCOPED_TRACE("a swap sends command 172 and stores no order");
        data()->m_stLoginData.wuLinTeam = wulin({kC, kA, kB});
        order()->show(TEAM_ITEM_WULIN);
        // The pop-up is shown directly here and not through the road, which would have cleared the
        // value, so the test does it. Otherwise the 1 checked below could be left from earlier.
        order()->setIntValue(0, 0);
        const size_t sent = requestsOf(172).size();
        answerWithTeam(172, {kA, kC, kB});
        tapRow(0);
        tapRow(1);
        tapButton(SetPetTeamPanel::kConfirmTag);
        // Command 17 keeps the old positions for moving the equipment; command 172 leaves that
        // list empty, because the equipment grid belongs to the battle team.
        EXPECT_TRUE(data()->m_vEquipGridOldPos.empty());
        EXPECT_EQ(order()->getIntValue(0), 1);
        ASSERT_TRUE(pumpUntilAnswered(172, sent + 1));
        screen.tick();
        // The opening order was C, A, B. After the swap A comes first and stood at 1, C comes
        // second and stood at 0, and B stayed at 2.
        EXPECT_EQ(sentOrder(172), (std::vector<int16_t>{1, 0, 2}));
        EXPECT_EQ(wulinIds(), (std::vector<int16_t>{kA, kC, kB}));
        EXPECT_EQ(teamIds(), (std::vector<int16_t>{kA, kB, kC})) << "the battle team is untouched";
        road()->removeAllPopComponent();
    }
}

// The project file is outside input: a project without the pop-up's scenes and
// pictures gives a pop-up without them, each missing piece named once in the log.
class FightOrderBareProjectTest : public FightOrderTest {
protected:
    void editOptions(ScreenHarness::Options& options) override {
        // The scenes and sprites keep their places in the lists and lose their contents, so other
        // numbers in the project still point to the right entries. The size checks let the edit
        // run on a project that ends before these numbers.
        options.editDemoProject = [](StudioProject& project) {
            for (size_t scene : {size_t{SetPetTeamPanel::kStudioScene}, size_t{SetTeamItem::kStudioScene}})
                if (scene < project.scenes.size())
                    for (StudioMapLayer& layer : project.scenes[scene].layers)
                        layer.placements.clear();
            for (size_t sprite : {size_t{SetTeamItem::kTipSprite}, size_t{SetTeamItem::kTypeSprite}})
                if (sprite < project.sprites.size())
                    project.sprites[sprite] = StudioSprite();
        };
    }
};

TEST_F(FightOrderBareProjectTest, MissingLayoutsAndPicturesAreSkippedWithALogLine) {
    // The capture starts before the road is entered because the pop-up is built together with its
    // scene, and missing layout elements are logged as it is built.
    testing::internal::CaptureStderr();
    // The result is kept and asserted after the capture has ended; an assertion here would leave
    // the test with stderr still captured.
    const bool entered = enterRoad(17) != nullptr;
    setTeam({kA, kB, kC});
    // The type icon is requested only for a general with a species record. B gets one with type 2,
    // which asks for action 1 of the emptied sprite and gives the last log line expected below.
    data()->m_stConfData.speciesInfos[kB].id = kB;
    data()->m_stConfData.speciesInfos[kB].speciesType = 2;
    order()->show(TEAM_ITEM_MAIN);
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(entered);
    EXPECT_TRUE(road()->hasPopComponent(order()));
    EXPECT_EQ(shownIds(), (std::vector<int32_t>{kA, kB, kC}));
    // Each lookup on the emptied scene and sprites has to end in a null member, which the row then
    // skips.
    EXPECT_EQ(order()->m_vItems[0]->m_pHeadFrame, nullptr);
    EXPECT_EQ(order()->m_vItems[0]->m_pTipAction, nullptr);
    EXPECT_EQ(order()->m_vItems[0]->m_pPosSprite, nullptr);
    EXPECT_EQ(order()->m_vItems[1]->m_pTypeAction, nullptr) << "a species whose icon the project lacks";
    for (const char* line :
         {"studio scene 110 has no layout element 0 on layer 0", "studio scene 111 has no layout element 0 on layer 0",
          "studio sprite 575 has no action 0", "studio sprite 496 has no action 1"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
    // Swaps still work on rows without a picture; the back key closes the pop-up.
    order()->itemAction(order()->m_vItems[0], nullptr);
    // The rows are handed to itemAction directly as the source of the tap, since without a layout
    // there are no places on the screen to aim at.
    order()->itemAction(order()->m_vItems[1], nullptr);
    EXPECT_EQ(shownIds(), (std::vector<int32_t>{kB, kA, kC}));
    std::vector<int16_t> moved;
    EXPECT_TRUE(order()->checkTeamPos(moved));
    // B now stands first and came from 1, A came from 0: the order is worked out from the rows'
    // data and needs no picture.
    EXPECT_EQ(moved, (std::vector<int16_t>{1, 0, 2}));
    // Key code 4 is the Android back key; without a layout the pop-up has no close sprite to tap.
    screen.pressKey(4);
    screen.tick();
    EXPECT_FALSE(road()->hasPopComponent(order()));
}

} // namespace ordertest
