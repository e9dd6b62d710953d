// The hall's summary bar and the open-all result pop-up on the real client:
// the pursued count, the two badges and the open-all button's gate, command 44,
// rows of three, the beauty's face, the real award with the received count.
#include "hall_panels_screen.h"

#include "BaseList.h"
#include "BeautyPlayer.h"
#include "CAction.h"
#include "CSprite.h"
#include "ConfDefs.h"
#include "MyBeautyAward.h"
#include "OneKeyBeautyAwardPanel.h"

using namespace tessel;
using screentest::ScreenHarness;

namespace hallpanels {
namespace {

// The blocks share one bar, one panel and one set of client data, so each starts from what the
// block before left there. Widgets are read after refresh() or show(), which carries the changed
// data to the screen.
TEST_F(HallPanelsScreen, BeautyHallOpenAllAwards) {
    configureBeauties(10);
    // The milestones ask for 3 and 9 pursued beauties. Five pursued with nothing claimed light
    // badge A, six with milestone 1 claimed do not, and nine light it again through milestone 2.
    data->m_stConfData.beautyCountAwards = {{1, {{3, 501}}}, {2, {{9, 502}}}};
    // Replaces the plates, giving ids from 1001 in list order: {2, 1} leaves 1001 opened and 1002
    // with a gift to open. A beauty past the end of the list has no plate, and an empty list
    // clears them all.
    auto plates = [&](const std::vector<int16_t>& states) {
        data->m_stProfile.plate.plates.clear();
        for (size_t i = 0; i < states.size(); ++i) {
            ORVL::TBeautyPlate p;
            p.beautyId = static_cast<int16_t>(1001 + i);
            p.state = states[i];
            data->m_stProfile.plate.plates.push_back(p);
        }
    };
    // States 2 and 3 both count as pursued and state 1 does not, so this set gives three.
    setBeauties({2, 3, 2, 1});
    plates({2});
    auto* bar = new MyBeautyAward(host);
    bar->setPosition(0, 40);
    host->append(bar);
    host->addToRecycleList(bar);
    CSprite* countButton = ScreenHarness::spriteOf(bar, MyBeautyAward::kCountAwardSprite);
    CSprite* openAll = ScreenHarness::spriteOf(bar, MyBeautyAward::kOpenAllSprite);
    ASSERT_NE(bar->m_pBadgeB, nullptr);
    EXPECT_EQ(bar->m_pBadgeB->getX(), bar->m_pBadgeA->getX() + 176);
    EXPECT_EQ(text(bar->m_pLabel), "已追求");

    {
        SCOPED_TRACE("the beauty player: six pursued, gifts to open, the second milestone unclaimed");
        BeautyPlayer::addConf(data->m_stConfData);
        BeautyPlayer::addPlayer(*data);
        bar->refresh();
        EXPECT_EQ(text(bar->m_pCountText), std::to_string(BeautyPlayer::kPursued) + "个");
        EXPECT_TRUE(openAll->isVisible());
        EXPECT_TRUE(bar->m_pBadgeB->isVisible());
        EXPECT_TRUE(bar->m_pBadgeA->isVisible());
        EXPECT_EQ(countButton->m_nSubIndex, 1);
        // The same two milestones are written again because addConf was handed the whole
        // configuration, and the rows below depend on 3 and 9.
        data->m_stConfData.beautyCountAwards = {{1, {{3, 501}}}, {2, {{9, 502}}}};
    }
    {
        SCOPED_TRACE("the open-all button and badge B; badge A and the count button's frame");
        struct Row {
            const char* what;
            std::vector<int16_t> beauties;
            bool mapPassed;
            std::vector<int16_t> plates;
            std::vector<int32_t> claimed;
            const char* count;
            bool openAll, badgeB, badgeA;
        };
        // The button needs six pursued beauties and the passed stage, whether or not a gift waits:
        // the last row has no plates and still shows it. Badge B needs the visible button and a
        // plate in state 1, so the first row hides it despite such a plate. Badge A follows the
        // milestones alone.
        const Row rows[] = {
            {"five pursued: hidden although a gift can be opened",
             {2, 2, 3, 3, 2, 1},
             true,
             {1, 2},
             {},
             "5个",
             false,
             false,
             true},
            {"six pursued, stage 8 of map 3 passed, a gift to open",
             {2, 2, 3, 3, 2, 3},
             true,
             {2, 1},
             {1},
             "6个",
             true,
             true,
             false},
            {"six pursued, every gift opened", {2, 2, 3, 3, 2, 3}, true, {2, 2}, {1}, "6个", true, false, false},
            {"six pursued, the stage not passed", {2, 2, 3, 3, 2, 3}, false, {1}, {1}, "6个", false, false, false},
            {"nine pursued, the second milestone reached",
             {2, 2, 3, 3, 2, 3, 2, 2, 2},
             true,
             {},
             {1},
             "9个",
             true,
             false,
             true},
        };
        for (const Row& r : rows) {
            SCOPED_TRACE(r.what);
            setBeauties(r.beauties);
            plates(r.plates);
            // The claimed list holds milestone numbers, not beauty counts: {1} settles the
            // milestone at 3 and leaves the one at 9 open.
            data->m_stProfile.beautyCntAwardsTaken = r.claimed;
            // The two values sit on either side of the gate: 9 passes stage 8, while 8 still falls
            // short.
            data->m_stProfile.pveStat.maps[3].passedCount = r.mapPassed ? 9 : 8;
            bar->refresh();
            EXPECT_EQ(text(bar->m_pCountText), r.count);
            EXPECT_EQ(openAll->isVisible(), r.openAll);
            EXPECT_EQ(bar->m_pBadgeB->isVisible(), r.badgeB);
            EXPECT_EQ(bar->m_pBadgeA->isVisible(), r.badgeA);
            EXPECT_EQ(countButton->m_nSubIndex, r.badgeA ? 1 : 0);
            // The static query must agree with the badge, although it is asked without the bar.
            EXPECT_EQ(MyBeautyAward::isNewAward(), r.badgeA);
        }
        EXPECT_FALSE(countButton->m_bPressEffect);
    }
    {
        SCOPED_TRACE("open all: command 44 with the user id");
        // All the conditions for the button are set here, six pursued, one gift in state 1 and the
        // stage passed, as the last table row left no plates.
        setBeauties({2, 2, 2, 2, 2, 2});
        plates({1});
        data->m_stProfile.pveStat.maps[3].passedCount = 9;
        bar->refresh();
        screen.tick();
        ASSERT_TRUE(openAll->isVisible());
        // The sprite lies inside the bar, so the bar's own position is passed as the offset for
        // the tap.
        ASSERT_TRUE(screen.tapSprite(bar, MyBeautyAward::kOpenAllSprite, bar->getX(), bar->getY()));
        ASSERT_TRUE(waitForRequests(44, 1));
        EXPECT_EQ(lastRecord<ORVL::TOpenAllPlateParamIn>(44).uid, "20001");
        // The wait asks for one request; this count also catches a second one sent by the same
        // tap.
        EXPECT_EQ(screen.requestsOf(44).size(), 1u);
    }

    auto* panel = new OneKeyBeautyAwardPanel(host);
    host->addToRecycleList(panel);
    auto award = [](int16_t beauty, int32_t type, int32_t id, int32_t count) {
        TBeautAward a;
        a.m_nBeautyId = beauty;
        a.m_stAward.type = type;
        a.m_stAward.id = id;
        a.m_stAward.count = count;
        return a;
    };
    // Each award brings its own case: a plain item, an item shown as an equipment chip, one with
    // another badge, a beauty without a face and a large count, then money. Five awards in rows of
    // three give 3 + 2 cells.
    const std::vector<TBeautAward> five = {
        award(1001, ORVL::AWARD_ITEM, 301, 4), award(1003, ORVL::AWARD_ITEM, 30005, 7),
        award(1004, ORVL::AWARD_ITEM, 20005, 1), award(1099, ORVL::AWARD_ITEM, 302, 100000),
        award(1002, ORVL::AWARD_MONEY, 0, 500)};
    panel->show(five);
    screen.tick();
    ASSERT_TRUE(host->hasPopComponent(panel));
    EXPECT_EQ(host->m_nPopMaskColor, 0xA0000000u);
    std::vector<OneKeyBeautyAwardLine*> lines;
    for (Component* c : panel->m_pList->getList())
        lines.push_back(dynamic_cast<OneKeyBeautyAwardLine*>(c));
    // The sizes are asserted because the checks below index straight into both rows.
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[0]->m_vItems.size(), 3u);
    ASSERT_EQ(lines[1]->m_vItems.size(), 2u);
    {
        SCOPED_TRACE("cells: the face by beauty id, the real award with the count received");
        OneKeyBeautyAwardItem* chip = lines[0]->m_vItems[1];
        EXPECT_EQ(chip->m_nBeautyId, 1003);
        ASSERT_NE(chip->m_pFace, nullptr);
        // Object 493: action 3 is 96 x 128, action 4 90 x 120.
        EXPECT_EQ(chip->m_pFace->getWidth(), 96);
        EXPECT_EQ(chip->m_pFace->getHeight(), 128);
        CABase* facePlace = chip->getBaseInLayout(1, OneKeyBeautyAwardItem::kFaceSprite);
        EXPECT_EQ(chip->m_pFace->getX(), facePlace->getX() + 8);
        EXPECT_EQ(chip->m_pFace->getY(), facePlace->getY() + 8);
        // The third award belongs to beauty 1004 and takes the size of action 4, where 1003 took
        // that of action 3.
        EXPECT_EQ(lines[0]->m_vItems[2]->m_pFace->getWidth(), 90);
        EXPECT_EQ(lines[1]->m_vItems[0]->m_pFace, nullptr) << "beauty 1099: no such action, no face";

        // The cell keeps two awards: item 30005 is shown as equipment chip 5, and the count of 7
        // comes from the award received.
        EXPECT_EQ(chip->m_stShown.type, ORVL::AWARD_EQUIP_CHIP);
        EXPECT_EQ(chip->m_stShown.id, 5);
        EXPECT_EQ(chip->m_stShown.count, 7);
        EXPECT_EQ(chip->m_stAward.id, 30005) << "kept as received for the detail pop-up";
        EXPECT_EQ(text(chip->m_pCountText), "x7");
        ASSERT_NE(chip->m_pBadge, nullptr);
        EXPECT_EQ(chip->m_pBadge->getWidth(), 20);
        ASSERT_NE(lines[0]->m_vItems[2]->m_pBadge, nullptr);
        EXPECT_EQ(lines[0]->m_vItems[2]->m_pBadge->getWidth(), 21);
        EXPECT_EQ(lines[0]->m_vItems[0]->m_pBadge, nullptr);
        // From ten thousands up the text is shortened: 100000 / 10000 gives 10万.
        EXPECT_EQ(text(lines[1]->m_vItems[0]->m_pCountText), "x10万");
        for (int k = 0; k < 2; ++k) {
            CABase* slot = lines[1]->getBaseInLayout(0, k);
            EXPECT_EQ(lines[1]->m_vItems[k]->getX(), slot->getX()) << "cell " << k;
        }
    }
    {
        SCOPED_TRACE("a second show replaces the rows; an empty list leaves none");
        // Five awards made two rows, so adding to them would give three; a single row proves that
        // the old ones went.
        panel->show({five[0]});
        ASSERT_EQ(panel->m_pList->getList().size(), 1u);
        panel->show({});
        EXPECT_TRUE(panel->m_pList->getList().empty());
        EXPECT_TRUE(host->hasPopComponent(panel));
    }
    {
        SCOPED_TRACE("the close sprite hides the pop-up");
        screen.tick();
        ASSERT_TRUE(screen.tapSprite(panel, OneKeyBeautyAwardPanel::kCloseSprite, panel->getX(), panel->getY()));
        screen.tick();
        EXPECT_FALSE(host->hasPopComponent(panel));
    }
}

} // namespace
} // namespace hallpanels
