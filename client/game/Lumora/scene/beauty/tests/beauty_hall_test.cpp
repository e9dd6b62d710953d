// The beauty hall on the real client with the beauty player over "play": the
// strip's columns and the tiles' order, the scroll kept over a refresh, the
// plate query only when stale, the taps (tile, home sprite, event link, back
// button), the entry parameters, the story ends, the replies (one gift, all
// gifts, count award, stunt, code 1408 and other codes), the stunt entrance and
// its title, the award details and the fly-in. Then the sound forms on a
// project lacking the strip's page and the entrance's place.
#include "hall_screen.h"

#include <iterator>
#include <algorithm>

#include "BeautyStuntPanel.h"
#include "CItemDetailPanel.h"
#include "CommRefresh.h"
#include "ConfigManager.h"
#include "EquipInfoPanel.h"
#include "EventsFixtures.h"
#include "OneKeyBeautyAwardPanel.h"
#include "PanelLayout.h"
#include "StoryDialogPanel.h"
#include "StoryPlay.h"
#include "StudioModel.h"

namespace halltest {
namespace {

// Adds to the hall fixture a tap on an award's icon, shared by the count award rows and the
// open-all cells.
class BeautyHallTest : public HallScreenTest {
protected:
    // Taps an award cell's icon at its middle, held inside the cell (an icon of the
    // generated art may reach past it or have no size), the cell's parent standing at
    // (originX, originY) on the screen.
    void tapIconOf(AwardCell* cell, int originX, int originY) {
        // A fatal assertion in a helper leaves the helper only, so the calling test runs on and
        // its next check has to notice that no pop-up came.
        ASSERT_NE(cell->m_pIcon, nullptr);
        Component* icon = cell->m_pIcon;
        // An icon at x 10 and 60 wide in a cell 30 wide has its middle at 40, which is held to 29.
        // The cell must be at least 1 wide and high, or the clamp's upper bound falls below its
        // lower one.
        const int x = std::clamp(icon->getX() + icon->getWidth() / 2, 0, cell->getWidth() - 1);
        const int y = std::clamp(icon->getY() + icon->getHeight() / 2, 0, cell->getHeight() - 1);
        screen.tap(originX + cell->getX() + x, originY + cell->getY() + y);
    }
};

// A reply the test queued answers a request the hall or its widgets send.
void queue(standin::StandinServer& server, const standin::ScenarioEntry& e) {
    // Call it before the tap or the show that sends the request, as the reply has to be waiting
    // when the command goes out. The steps below queue one reply for each request they expect to
    // shape.
    server.scenario().queueReply(e.cmd, e.reply);
}

// The blocks share one hall and one player and run in order. A block that changes the beauty order
// puts it back at its end, and the plate rows, flags and claims left by one block are the starting
// point of the next.
TEST_F(BeautyHallTest, Hall) {
    ASSERT_TRUE(enterAsBeautyPlayer());
    // The scenes the hall leads to are stood in for by placeholders, which keep the parameters
    // they were shown with for the checks below.
    placeholdersAround();
    BeautyScene* h = showHall();
    ASSERT_NE(h, nullptr);
    // The strip pointer is used up to the fly-in block and not after rebuildHall, which constructs
    // the hall anew.
    SlippingMap* strip = h->m_pSlippingMap;
    ASSERT_NE(strip, nullptr);
    // Eight columns fill the strip's visible width, so a strip 800 wide has columns of 100.
    const int column = strip->getWidth() / 8;
    const std::vector<int16_t> order = BeautyPlayer::order();

    {
        SCOPED_TRACE("columns: min(count + 5, 40); tiles in the server's order");
        // 34 + 5 = 39 stays below the limit, 35 + 5 = 40 just reaches it, and 50 + 5 = 55 is cut
        // to 40. The cut applies to the width alone: the 50 tiles are still made.
        const struct {
            size_t count;
            int columns;
        } rows[] = {{0, 5}, {34, 39}, {35, 40}, {50, 40}};
        for (const auto& row : rows) {
            SCOPED_TRACE(row.count);
            std::vector<int16_t> ids;
            for (size_t i = 0; i < row.count; ++i)
                ids.push_back(static_cast<int16_t>(2000 + i));
            data()->m_stLoginData.beautyOrder = ids;
            // The order was written straight into the login data, so the test itself takes the old
            // tiles down and lays new ones.
            h->clearResource();
            h->refresh();
            EXPECT_EQ(strip->m_nContentWidth, row.columns * column);
            EXPECT_EQ(h->m_vHouseItems.size(), row.count);
        }
        data()->m_stLoginData.beautyOrder = order;
        h->clearResource();
        h->refresh();
        EXPECT_EQ(tileIds(), std::vector<int>(order.begin(), order.end()));
        // Int value 1 of a tile is its index in the order.
        for (size_t i = 0; i < h->m_vHouseItems.size(); ++i)
            EXPECT_EQ(h->m_vHouseItems[i]->getIntValue(1), static_cast<int>(i));
    }
    {
        SCOPED_TRACE("the plate query goes out on show only when stale, and its reply stamps it");
        // Requests are counted from here, since entering and the earlier shows may have sent some
        // already.
        const size_t sent = requestsOf(CMD_PLATE).size();
        showHall();
        EXPECT_EQ(requestsOf(CMD_PLATE).size(), sent) << "fresh";
        // A stamp of 0 makes the plates stale, so the next show must ask for them.
        data()->m_nStampBeauty = 0;
        // The scroll is kept over the reply's refresh, within the new width.
        strip->updateItems(-250);
        ASSERT_EQ(strip->m_nOffset, -250);
        // The reply repeats the plates already held, so the refresh it causes changes no gift and
        // the scroll can be checked alone.
        queue(server(), standin::plateReply(data()->m_stProfile.plate.plates));
        showHall();
        answered(CMD_PLATE, sent + 1);
        EXPECT_EQ(recordOf<ORVL::TGetBeautyPlateParamIn>(requestsOf(CMD_PLATE).back()).uid,
                  std::to_string(data()->m_stLoginParam.uid));
        EXPECT_FALSE(checkNeedRefresh(*data(), REFRESH_BEAUTY, 0)) << "stamped";
        EXPECT_EQ(strip->m_nOffset, -250);
        showHall();
        EXPECT_EQ(requestsOf(CMD_PLATE).size(), sent + 1);
        // Fewer tiles than the strip holds: the next refresh clamps the scroll to 0.
        data()->m_stLoginData.beautyOrder = {order[0], order[1]};
        data()->m_nStampBeauty = 0;
        queue(server(), standin::plateReply(data()->m_stProfile.plate.plates));
        showHall();
        answered(CMD_PLATE, sent + 2);
        // Two tiles give min(2 + 5, 40) = 7 columns, one fewer than the 8 that fill the strip, so
        // no offset but 0 is left.
        EXPECT_EQ(strip->m_nOffset, 0);
        data()->m_stLoginData.beautyOrder = order;
        h->clearResource();
        h->refresh();
    }
    {
        SCOPED_TRACE("a tile opens the interaction scene with its beauty, pushed");
        HouseItem* tile = tileOf(BeautyPlayer::kIntimate); // opened plate: no gift button over it
        ASSERT_NE(tile, nullptr);
        ASSERT_EQ(giftOf(tile), nullptr);
        // The middle of a tile is where a gift button could take the tap, hence the check above
        // that this one has none.
        tapTile(tile, tile->getWidth() / 2, tile->getHeight() / 2);
        screen.tick();
        ASSERT_TRUE(isPlaceholder(SCENE_INTERACT));
        EXPECT_EQ(placeholder()->getShownPara().arg, BeautyPlayer::kIntimate);
        EXPECT_EQ(history().back(), SCENE_INTERACT);
        h = showHall();
    }
    {
        SCOPED_TRACE("sprite 0 opens the home, pushed, without parameters");
        tapSprite(h, BeautyScene::kHomeSprite);
        screen.tick();
        ASSERT_TRUE(isPlaceholder(SCENE_HOME));
        EXPECT_FALSE(placeholder()->hasShownPara());
        EXPECT_EQ(history().back(), SCENE_HOME);
        h = showHall();
    }
    {
        SCOPED_TRACE("the event label and link only while the type-4 event is open; the link opens the hub");
        // "play" opens a type-4 step of its own: the closed case starts without it.
        for (auto& zone : data()->m_stConfData.chainActives)
            for (auto it = zone.second.begin(); it != zone.second.end();)
                it = it->second.chainType == 4 ? zone.second.erase(it) : std::next(it);
        // The label and the link are updated on show, so the hall is shown again after each change
        // to the event's data.
        h = showHall();
        EXPECT_FALSE(h->m_pEventLabel->isVisible());
        // The link exists while the event is closed and is merely hidden, so its visibility can be
        // read in both states.
        ASSERT_NE(h->m_pEventLink, nullptr);
        EXPECT_FALSE(h->m_pEventLink->isVisible());
        EventsFixtures::addOpenChainActive(*data(), 4, kHallEvent);
        h = showHall();
        EXPECT_TRUE(h->m_pEventLabel->isVisible());
        EXPECT_EQ(std::string(h->m_pEventLabel->getString()), "缠绵红颜送好礼");
        EXPECT_TRUE(h->m_pEventLink->isVisible());
        // A child with a higher index is drawn later and so lies above the others.
        EXPECT_GT(h->getComponentIndexOf(h->m_pEventLabel), h->getComponentIndexOf(h->m_pSlippingMap)) << "on top";
        EXPECT_GT(h->getComponentIndexOf(h->m_pEventLink), h->getComponentIndexOf(h->m_pMyBeautyAward)) << "on top";
        tapSprite(h, BeautyScene::kEventLinkSprite);
        screen.tick();
        ASSERT_TRUE(isPlaceholder(SCENE_BUISINESS));
        EXPECT_EQ(placeholder()->getShownPara().arg2, BeautyScene::kEventTab);
        EXPECT_EQ(history().back(), SCENE_BUISINESS);
        // The event stays closed for the rest of the test.
        data()->m_stConfData.chainActives[data()->m_nZoneId][kHallEvent].timeMode = 0; // no window: closed
        h = showHall();
    }
    {
        SCOPED_TRACE("the back button: the home return point first, then the points flag, else the home");
        // The last three numbers are both what the return point is given and what the home must
        // receive. Rows without a return point expect zeros, as the scene is then opened without
        // parameters.
        struct Row {
            const char* name;
            bool returnPoint;
            bool toPoints;
            ESceneIndex want;
            int arg, arg2, mode;
        } rows[] = {
            {"return point over the flag", true, true, SCENE_HOME, 5, 6, 7},
            {"points flag", false, true, SCENE_POINTS, 0, 0, 0},
            {"neither", false, false, SCENE_HOME, 0, 0, 0},
        };
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            // Arg 4 sets the points flag; arg 1 with mode 2 clears it. This makes a row
            // independent of the flag left by the row before.
            h = showHall(row.toPoints ? 4 : 1, 0, 2);
            // The return point is shared data that outlives a show, so what an earlier row or step
            // left in it is cleared first.
            TScenePara& back = data()->m_stGuideJump;
            back.clear();
            if (row.returnPoint) {
                back.arg = row.arg;
                back.arg2 = row.arg2;
                back.mode = row.mode;
                // The return scene is what makes this a return point; the cleared value, 0, stands
                // for none.
                back.returnScene = SCENE_HOME;
            }
            tapComponent(h->m_pBackButton);
            screen.tick();
            ASSERT_TRUE(isPlaceholder(row.want));
            EXPECT_EQ(history().back(), row.want) << "pushed";
            EXPECT_EQ(placeholder()->hasShownPara(), row.returnPoint);
            EXPECT_EQ(placeholder()->getShownPara().arg, row.arg);
            EXPECT_EQ(placeholder()->getShownPara().arg2, row.arg2);
            EXPECT_EQ(placeholder()->getShownPara().mode, row.mode);
            EXPECT_EQ(back.returnScene, 0) << "cleared";
            // In the first row the return point wins and the flag survives; in the second the flag
            // is used and cleared; in the third it was never set.
            EXPECT_EQ(h->m_bBackToPoints, row.toPoints && row.returnPoint) << "the flag goes only with its use";
        }
        h = showHall();
    }
    {
        SCOPED_TRACE("the entry parameters");
        // With arg 1 the mode decides: 1 sets the points flag, 2 clears it, and another value
        // leaves it alone and flies the beauty in.
        h = showHall(1, BeautyPlayer::kReady, 1);
        EXPECT_EQ(h->m_nComposeBeautyId, BeautyPlayer::kReady);
        EXPECT_TRUE(h->m_bBackToPoints);
        EXPECT_TRUE(tileOf(BeautyPlayer::kReady)->isVisible()) << "no fly-in";
        h = showHall(1, BeautyPlayer::kReady, 2);
        EXPECT_FALSE(h->m_bBackToPoints);
        EXPECT_TRUE(tileOf(BeautyPlayer::kReady)->isVisible()) << "no fly-in";
        // Another mode flies the beauty in on show; the points flag stays as it was.
        h = showHall(1, BeautyPlayer::kReady, 0);
        EXPECT_EQ(h->m_nComposeBeautyId, BeautyPlayer::kReady);
        EXPECT_FALSE(h->m_bBackToPoints);
        EXPECT_FALSE(tileOf(BeautyPlayer::kReady)->isVisible()) << "hidden while the figure flies";
        // The tile comes back when the flight ends; the bound of 120 frames turns a flight that
        // doesn't end into a failure.
        ASSERT_TRUE(screen.tickUntil([&] { return tileOf(BeautyPlayer::kReady)->isVisible(); }, 120));
        h = showHall(4, 0, 0);
        EXPECT_TRUE(h->m_bBackToPoints);
        EXPECT_EQ(h->m_nComposeBeautyId, 0);
        // Showing without parameters resets the beauty but not the points flag. The check needs
        // the flag set by the show with arg 4 just before.
        h = showHall(nullptr);
        EXPECT_EQ(h->m_nComposeBeautyId, 0);
        EXPECT_TRUE(h->m_bBackToPoints) << "no parameters change nothing else";

        // Any other key starts its story at once; the step moves on.
        h = showHall(7, 0, 0);
        ASSERT_NE(h->m_pStoryPlay, nullptr);
        EXPECT_EQ(h->m_nStoryKey, 7);
        // Step 2 tells that the story has started and moved on. A story still waiting stands at
        // step 1, as with arg 2 below.
        EXPECT_EQ(h->m_nStoryStep, 2);

        // Arg 3 opens the stunts centred on the given one.
        h = showHall(3, BeautyPlayer::kStuntLocked, 0);
        ASSERT_NE(h->m_pStuntPanel, nullptr);
        EXPECT_TRUE(h->hasPopComponent(h->m_pStuntPanel));
        EXPECT_EQ(h->m_nStuntId, BeautyPlayer::kStuntLocked);
        EXPECT_EQ(h->m_pStuntPanel->m_nBeautyStuntId, BeautyPlayer::kStuntLocked);
        // Pattern 1 centres the list on the stunt asked for, and pattern 0, seen below after a tap
        // on the entrance, starts at the top.
        EXPECT_EQ(h->m_pStuntPanel->m_nScrollPattern, 1);
        // The request to open the stunts is used up by opening them, so a later show does not open
        // them again.
        EXPECT_FALSE(h->m_bStuntFromPara);
        closePopups();
        // The entrance opens them on the active stunt, at the top.
        ASSERT_NE(h->m_pStuntEntrance, nullptr);
        tapComponent(h->m_pStuntEntrance);
        screen.tick();
        EXPECT_TRUE(h->hasPopComponent(h->m_pStuntPanel));
        EXPECT_EQ(h->m_pStuntPanel->m_nBeautyStuntId, BeautyPlayer::kStuntActive);
        EXPECT_EQ(h->m_pStuntPanel->m_nScrollPattern, 0);
        // Int value 0 tells who opened the pop-up: 0 for the entrance, 1 for a story. The story
        // block below depends on it, as closing a story's pop-up starts another story.
        EXPECT_EQ(h->m_pStuntPanel->getIntValue(0), 0);
        closePopups();
    }
    {
        SCOPED_TRACE("the fly-in, and arg 2's story after it");
        // The beauty on slot 12 of the first page, right of x 400: the strip scrolls it there.
        std::vector<int16_t> longer;
        // Twelve fillers take the indexes 0 to 11, which puts the beauty under test at index 12.
        for (int16_t i = 0; i < 12; ++i)
            longer.push_back(static_cast<int16_t>(2000 + i));
        longer.push_back(BeautyPlayer::kKnown);
        data()->m_stLoginData.beautyOrder = longer;
        // updateItems takes a distance, not a position, so passing the negated offset brings the
        // strip back to 0: from -250 it moves by 250.
        strip->updateItems(-strip->m_nOffset);
        h = showHall(2, BeautyPlayer::kKnown, 0);
        HouseItem* tile = tileOf(BeautyPlayer::kKnown);
        ASSERT_NE(tile, nullptr);
        // Int value 2 keeps the tile's x on the unscrolled strip, while getX follows the scroll. A
        // tile at 700 must end at 400, so the offset becomes 400 - 700 = -300.
        const int before = tile->getIntValue(2);
        ASSERT_GT(before, 400);
        EXPECT_FALSE(tile->isVisible()) << "hidden while the figure flies";
        EXPECT_EQ(tile->getX(), 400) << "scrolled into view";
        EXPECT_EQ(strip->m_nOffset, 400 - before);
        ASSERT_NE(h->m_pFlyAction, nullptr);
        EXPECT_TRUE(h->m_pFlyAction->isVisible());
        EXPECT_GT(h->m_pFlyAction->getX(), 410) << "from the right edge";
        // The figure flies level, 50 below the tile's top, so this check is repeated during the
        // flight and at its end.
        EXPECT_EQ(h->m_pFlyAction->getY(), tile->getY() + 50);
        EXPECT_EQ(h->m_nStoryKey, BeautyScene::kStoryFlyIn);
        EXPECT_EQ(h->m_nStoryStep, 1) << "the story waits for the fly-in";
        {
            // The figure moves at one speed: at the pace of a few frames, x 800 to 410 takes 0.4 s.
            const int x0 = h->m_pFlyAction->getX();
            // Place and time are read together with no tick between them, before and after the six
            // frames, so that the speed is exact for the stretch measured.
            const uint64_t t0 = screen.now();
            screen.tick(6);
            const int x1 = h->m_pFlyAction->getX();
            const uint64_t t1 = screen.now();
            ASSERT_GT(x0 - x1, 0);
            ASSERT_GT(x1, 410) << "still flying";
            // The speed is taken from part of the way and stretched to the whole, so the test need
            // not catch the exact frames of the start and the end.
            const double pixelsPerMs = static_cast<double>(x0 - x1) / static_cast<double>(t1 - t0);
            // The full way is 390 pixels, which at 0.975 pixels a millisecond takes 400 ms. The
            // margin takes up whole-pixel places: 97 pixels in 100 ms gives about 402 ms, well
            // within 12.
            EXPECT_NEAR((800 - 410) / pixelsPerMs, 400.0, 12.0);
            EXPECT_EQ(h->m_pFlyAction->getY(), tile->getY() + 50);
        }
        ASSERT_TRUE(screen.tickUntil([&] { return tile->isVisible(); }, 120));
        // The flight ends 10 right of the tile, which was scrolled to 400.
        EXPECT_EQ(h->m_pFlyAction->getX(), 410);
        EXPECT_EQ(h->m_pFlyAction->getY(), tile->getY() + 50);
        EXPECT_FALSE(h->m_pFlyAction->isVisible());
        EXPECT_EQ(h->m_nStoryStep, 2) << "the story went on at its end";
        data()->m_stLoginData.beautyOrder = order;
        h = showHall();
        // The strip is scrolled back to its start because the scroll is kept over shows and would
        // carry into the later blocks.
        strip->updateItems(-strip->m_nOffset);
        closePopups();
    }
    {
        SCOPED_TRACE(
            "the stories 32 (then 35 after 0.2 s), 36 after the stunts it opened, and 33, played to their ends");
        // One line each, closed by a tap, under guide type 9, its key and step 1.
        ORVL::TConfData& conf = data()->m_stConfData;
        for (int key : {BeautyScene::kStoryStunts, BeautyScene::kStoryToMeet, BeautyScene::kStoryAfterStunts,
                        BeautyScene::kStoryToInteract}) {
            // The id is derived from the key, so story 32 becomes group and dialog 932. closeLine
            // uses the same sum to tell from the dialog which story is up.
            const int32_t id = 900 + key;
            ORVL::TStoryGroupCF& group = conf.storyGroups[id];
            group.id = id;
            group.sceneId = SCENE_BEAUTY;
            group.triggerType = key;
            group.stories.resize(1);
            group.stories[0].stepType = 2;
            group.stories[0].dialogId = id;
            conf.dialogs[id].id = id;
            // The table is read by guide type, then key, then step, so step 1 is the entry a story
            // finds when it begins.
            conf.triggerStoryGroups[BeautyScene::kStoryGuideType][key][1] = id;
        }
        data()->m_stProfile.masterId = 0; // the lines of the first table
        // The line up now is the group's of that key; a tap closes it.
        auto closeLine = [&](int key) {
            // These fatal checks leave the lambda only. A line that is missing is reported here,
            // and the steps after the call still run.
            ASSERT_NE(h->m_pStoryPlay, nullptr);
            StoryDialogPanel* dialog = h->m_pStoryPlay->m_pDialogPanel;
            ASSERT_TRUE(h->hasPopComponent(dialog)) << "no line of story " << key;
            EXPECT_EQ(dialog->getIntValue(0), 900 + key);
            tapComponent(dialog);
            screen.tick();
            // The same dialog panel may already show the next story's line, so closed means either
            // that the panel is gone or that it shows another id.
            EXPECT_FALSE(h->hasPopComponent(dialog) && dialog->getIntValue(0) == 900 + key) << "closed";
        };

        h = showHall(BeautyScene::kStoryStunts, 0, 0);
        EXPECT_EQ(h->m_pStoryPlay->m_nGuideType, BeautyScene::kStoryGuideType);
        closeLine(BeautyScene::kStoryStunts);
        // Its end opens the stunts as a story's, then story 35 starts 0.2 s later.
        ASSERT_NE(h->m_pStuntPanel, nullptr);
        ASSERT_TRUE(h->hasPopComponent(h->m_pStuntPanel));
        EXPECT_EQ(h->m_pStuntPanel->getIntValue(0), 1);
        // The clock is read after the tap's tick, so the 0.2 s are counted from the frame that
        // ended the story.
        const uint64_t ended = screen.now();
        ASSERT_TRUE(screen.tickUntil([&] { return h->m_nStoryKey == BeautyScene::kStoryAfterStunts; }, 30));
        EXPECT_GE(screen.now() - ended, 200u);
        // The 50 ms above the delay leave room for the length of a frame, as the story can start
        // no sooner than the first tick after 200 ms.
        EXPECT_LT(screen.now() - ended, 200u + 50u);
        EXPECT_EQ(h->m_nStoryStep, 2);
        closeLine(BeautyScene::kStoryAfterStunts);
        EXPECT_TRUE(h->hasPopComponent(h->m_pStuntPanel)) << "story 35's end changes nothing";
        // The stunt pop-up a story opened starts story 36 when its close sprite takes it down.
        BeautyStuntPanel* stunts = h->m_pStuntPanel;
        // The close sprite's place is relative to the pop-up, so the pop-up's own place is passed
        // as the origin.
        tapSprite(stunts, BeautyStuntPanel::kCloseSprite, stunts->getX(), stunts->getY());
        screen.tick();
        EXPECT_FALSE(h->hasPopComponent(stunts));
        // Closing leads to this story because the pop-up carried the story mark in int value 0.
        EXPECT_EQ(h->m_nStoryKey, BeautyScene::kStoryToInteract);
        closeLine(BeautyScene::kStoryToInteract);
        screen.tick();
        ASSERT_TRUE(isPlaceholder(SCENE_INTERACT));
        EXPECT_EQ(placeholder()->getShownPara().arg, 1008);
        EXPECT_EQ(placeholder()->getShownPara().mode, 30);
        EXPECT_EQ(history().back(), SCENE_INTERACT) << "pushed";

        h = showHall(BeautyScene::kStoryToMeet, 0, 0);
        data()->m_stGuideJump.clear();
        data()->m_stGuideJump.arg2 = 77; // zeroed before the return point is set
        closeLine(BeautyScene::kStoryToMeet);
        screen.tick();
        ASSERT_TRUE(isPlaceholder(SCENE_PONY_ROLL));
        EXPECT_EQ(placeholder()->getShownPara().arg, 12);
        EXPECT_EQ(placeholder()->getShownPara().arg2, 1);
        EXPECT_NE(history().back(), SCENE_PONY_ROLL) << "not pushed";
        // The return point is the one the back button block tested: returnScene names the home,
        // and the other fields are handed to it as parameters.
        const TScenePara& back = data()->m_stGuideJump;
        EXPECT_EQ(back.arg, 8);
        EXPECT_EQ(back.arg2, 0);
        EXPECT_EQ(back.returnScene, SCENE_HOME);
        EXPECT_EQ(back.mode, 9);
        // The return point and the test's stories are both removed, or later steps would still
        // find them in the shared data.
        data()->m_stGuideJump.clear();
        conf.triggerStoryGroups.erase(BeautyScene::kStoryGuideType);
        h = showHall();
        closePopups();
    }
    {
        SCOPED_TRACE("one gift: the row written as received, the award shown, equipment as one");
        // The replies of this block are counted from here: the first four waits use sent + 1 to
        // sent + 4, and the loop below carries on from there.
        const size_t sent = requestsOf(CMD_OPEN_PLATE).size();
        queue(server(), standin::openPlateReply({tessel::confAward(ORVL::AWARD_ITEM, BeautyPlayer::kMeetItem, 3)}));
        tapGift(BeautyPlayer::kReady);
        answered(CMD_OPEN_PLATE, sent + 1);
        // The tap notes whose gift is being opened. The refusal with code 1408 in the next block
        // is applied to this id.
        EXPECT_EQ(data()->m_nPendingPlateId, BeautyPlayer::kReady);
        // The row is looked up again after each reply, since adding a row to the list can move the
        // rows and leave an old pointer dangling.
        const ORVL::TBeautyPlate* plate = plateOf(BeautyPlayer::kReady);
        ASSERT_NE(plate, nullptr);
        EXPECT_EQ(plate->state, 2);
        EXPECT_EQ(plate->awardId, BeautyPlayer::kMeetItem);
        EXPECT_EQ(plate->awardCount, 3);
        std::vector<ORVL::TAwardCF> shown = shownAwards();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].count, 3);
        EXPECT_EQ(giftOf(tileOf(BeautyPlayer::kReady)), nullptr) << "the tiles were rebuilt";
        closePopups();

        // No row yet: an equipment award appends one with the count received and shows one.
        const int32_t equipment =
            data()->m_stConfData.equipments.empty() ? 30101 : data()->m_stConfData.equipments.begin()->first;
        // The count of 3 separates the two uses of the award: the row stores the 3 received, while
        // the pop-up shows equipment as a single piece.
        queue(server(), standin::openPlateReply({tessel::confAward(ORVL::AWARD_EQUIP, equipment, 3)}));
        ASSERT_EQ(plateOf(BeautyPlayer::kKnown), nullptr);
        tapGift(BeautyPlayer::kKnown);
        answered(CMD_OPEN_PLATE, sent + 2);
        plate = plateOf(BeautyPlayer::kKnown);
        ASSERT_NE(plate, nullptr);
        EXPECT_EQ(plate->state, 2);
        EXPECT_EQ(plate->awardType, ORVL::AWARD_EQUIP);
        EXPECT_EQ(plate->awardCount, 3);
        shown = shownAwards();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].count, 1);
        closePopups();

        // No row and an award of id 0: no row is added; the award still shows.
        data()->m_stLoginData.beautyOrder.push_back(BeautyPlayer::kUnowned);
        // The unowned beauty was added to the order because a gift can be tapped only on a tile,
        // so the tiles are laid again to include her.
        h->clearResource();
        h->refresh();
        queue(server(), standin::openPlateReply({tessel::confAward(ORVL::AWARD_MONEY, 0, 500)}));
        ASSERT_EQ(plateOf(BeautyPlayer::kUnowned), nullptr);
        tapGift(BeautyPlayer::kUnowned);
        answered(CMD_OPEN_PLATE, sent + 3);
        EXPECT_EQ(plateOf(BeautyPlayer::kUnowned), nullptr);
        EXPECT_EQ(shownAwards().size(), 1u);
        closePopups();
        data()->m_stLoginData.beautyOrder = order;
        h->clearResource();
        h->refresh();

        // The sound form: a success without an award toasts, writes no row and opens nothing.
        queue(server(), standin::openPlateReply({}));
        // The missing row is checked beforehand, so that its absence after the reply means that
        // nothing was written.
        ASSERT_EQ(plateOf(BeautyPlayer::kNoFavourMax), nullptr);
        tapGift(BeautyPlayer::kNoFavourMax);
        answered(CMD_OPEN_PLATE, sent + 4);
        EXPECT_EQ(toastText(), "奖励为空！");
        EXPECT_EQ(plateOf(BeautyPlayer::kNoFavourMax), nullptr);
        EXPECT_TRUE(shownAwards().empty());
        closePopups();

        // A first award counting below 1 is no gain: the same empty path; INT32_MAX is a gain.
        size_t answers = sent + 4;
        // 0 is the nearest value below a gain and INT32_MIN the farthest, so both ends of the
        // refused range are tried.
        for (const int32_t count : {0, INT32_MIN}) {
            SCOPED_TRACE(count);
            // The empty reply before and both passes here give the same text, so the old toast is
            // hidden to be sure the one read is new.
            Toast::hide();
            queue(server(),
                  standin::openPlateReply({tessel::confAward(ORVL::AWARD_ITEM, BeautyPlayer::kMeetItem, count)}));
            tapGift(BeautyPlayer::kNoFavourMax);
            // The total goes on from sent + 4: the two empty counts wait for sent + 5 and sent +
            // 6, and INT32_MAX for sent + 7.
            answered(CMD_OPEN_PLATE, ++answers);
            EXPECT_EQ(toastText(), "奖励为空！");
            EXPECT_EQ(plateOf(BeautyPlayer::kNoFavourMax), nullptr);
            EXPECT_TRUE(shownAwards().empty());
            closePopups();
        }
        queue(server(),
              standin::openPlateReply({tessel::confAward(ORVL::AWARD_ITEM, BeautyPlayer::kMeetItem, INT32_MAX)}));
        tapGift(BeautyPlayer::kNoFavourMax);
        answered(CMD_OPEN_PLATE, ++answers);
        ASSERT_NE(plateOf(BeautyPlayer::kNoFavourMax), nullptr);
        EXPECT_EQ(plateOf(BeautyPlayer::kNoFavourMax)->awardCount, INT32_MAX);
        shown = shownAwards();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].count, INT32_MAX);
        closePopups();
        // The row INT32_MAX wrote is removed because the next block needs this beauty without a
        // row.
        auto& plates = data()->m_stProfile.plate.plates;
        plates.erase(
            std::remove_if(plates.begin(), plates.end(),
                           [](const ORVL::TBeautyPlate& p) { return p.beautyId == BeautyPlayer::kNoFavourMax; }),
            plates.end());
    }
    {
        SCOPED_TRACE("code 1408 marks the pending plate opened and rebuilds the tiles; other codes only say why");
        const size_t sent = requestsOf(CMD_OPEN_PLATE).size();
        ASSERT_NE(plateOf(1003), nullptr);
        // State 1 is a plate whose gift still waits and state 2 an opened one. The tap below needs
        // the gift on her tile.
        ASSERT_EQ(plateOf(1003)->state, 1);
        queue(server(), standin::beautyHallRefusal(CMD_OPEN_PLATE, BeautyScene::kPlateOpenedCode));
        tapGift(1003);
        answered(CMD_OPEN_PLATE, sent + 1);
        // The plate is already marked before the error is confirmed, so the change does not wait
        // for the player.
        EXPECT_EQ(plateOf(1003)->state, 2);
        confirmError(BeautyScene::kPlateOpenedCode);
        EXPECT_EQ(giftOf(tileOf(1003)), nullptr) << "the tiles were rebuilt";

        // A beauty without a row gets one in state 2, and her gift goes.
        ASSERT_EQ(plateOf(BeautyPlayer::kNoFavourMax), nullptr);
        queue(server(), standin::beautyHallRefusal(CMD_OPEN_PLATE, BeautyScene::kPlateOpenedCode));
        tapGift(BeautyPlayer::kNoFavourMax);
        answered(CMD_OPEN_PLATE, sent + 2);
        ASSERT_NE(plateOf(BeautyPlayer::kNoFavourMax), nullptr);
        EXPECT_EQ(plateOf(BeautyPlayer::kNoFavourMax)->state, 2);
        confirmError(BeautyScene::kPlateOpenedCode);
        EXPECT_EQ(giftOf(tileOf(BeautyPlayer::kNoFavourMax)), nullptr);

        // The tile pointers are kept to show that a refusal with another code rebuilds nothing:
        // the list must hold the same objects in the same order.
        const std::vector<HouseItem*> before = h->m_vHouseItems;
        ASSERT_EQ(plateOf(1005)->state, 1);
        queue(server(), standin::beautyHallRefusal(CMD_OPEN_PLATE, 1409));
        tapGift(1005);
        answered(CMD_OPEN_PLATE, sent + 3);
        EXPECT_EQ(plateOf(1005)->state, 1);
        EXPECT_EQ(h->m_vHouseItems, before) << "nothing refreshed";
        confirmError(1409);
    }
    {
        SCOPED_TRACE("all gifts: by ascending beauty, without id 0 or an empty list; every plate opened, a row "
                     "written for a listed beauty without one");
        const size_t sent = requestsOf(CMD_OPEN_PLATE_ALL).size();
        data()->m_stLoginData.beautyOrder.push_back(BeautyPlayer::kCharmLocked);
        // The beauty added has a gift but no row, and the reply lists her with no awards, which is
        // the case where a row must be written although she earns no cell.
        h->clearResource();
        h->refresh();
        ASSERT_EQ(plateOf(BeautyPlayer::kCharmLocked), nullptr);
        ASSERT_NE(giftOf(tileOf(BeautyPlayer::kCharmLocked)), nullptr);
        // The entries cover the cases together: 1003 before 1002 tests the sorting, 0 is no
        // beauty, and 1005 and the last have empty lists. Cells remain for 1002 and 1003 alone.
        queue(server(), standin::openAllPlatesReply({{1003, {tessel::confAward(ORVL::AWARD_ITEM, 57, 2)}},
                                                     {0, {tessel::confAward(ORVL::AWARD_ITEM, 58, 1)}},
                                                     {1002, {tessel::confAward(ORVL::AWARD_ITEM, 59, 4)}},
                                                     {1005, {}},
                                                     {BeautyPlayer::kCharmLocked, {}}}));
        MyBeautyAward* summary = h->m_pMyBeautyAward;
        tapSprite(summary, 2, summary->getX(), summary->getY());
        answered(CMD_OPEN_PLATE_ALL, sent + 1);
        ASSERT_NE(h->m_pOneKeyAwardPanel, nullptr);
        EXPECT_TRUE(h->hasPopComponent(h->m_pOneKeyAwardPanel));
        std::vector<int> beauties;
        for (const TBeautAward& a : h->m_pOneKeyAwardPanel->m_vAwards)
            beauties.push_back(a.m_nBeautyId);
        EXPECT_EQ(beauties, (std::vector<int>{1002, 1003}));
        // The two beauties share a single line of the list, so the cells are read from its first
        // element.
        ASSERT_EQ(h->m_pOneKeyAwardPanel->m_pList->getList().size(), 1u);
        auto* cells = dynamic_cast<OneKeyBeautyAwardLine*>(h->m_pOneKeyAwardPanel->m_pList->getList()[0]);
        ASSERT_NE(cells, nullptr);
        ASSERT_EQ(cells->m_vItems.size(), 2u);
        EXPECT_EQ(cells->m_vItems[0]->m_nBeautyId, 1002);
        EXPECT_EQ(cells->m_vItems[1]->m_nBeautyId, 1003);
        // Opening the plates does not depend on having an award: 1005, whose list was empty, must
        // be in state 2 as well.
        for (const ORVL::TBeautyPlate& p : data()->m_stProfile.plate.plates)
            EXPECT_EQ(p.state, 2) << p.beautyId;
        ASSERT_NE(plateOf(BeautyPlayer::kCharmLocked), nullptr);
        EXPECT_EQ(giftOf(tileOf(BeautyPlayer::kCharmLocked)), nullptr);
        EXPECT_EQ(plateOf(0), nullptr) << "no row for id 0";
        closePopups();
        data()->m_stLoginData.beautyOrder = order;
        h->clearResource();
        h->refresh();

        // An empty map: the toast, and the plates as they were.
        data()->m_stProfile.plate.plates.push_back(BeautyPlayer::plateRow(BeautyPlayer::kUnowned, 1));
        queue(server(), standin::openAllPlatesReply({}));
        screen.tick();
        tapSprite(summary, 2, summary->getX(), summary->getY());
        answered(CMD_OPEN_PLATE_ALL, sent + 2);
        EXPECT_EQ(toastText(), "奖励为空！");
        // The row added for this case is still in state 1, so an empty reply does not mark plates
        // as opened.
        EXPECT_EQ(plateOf(BeautyPlayer::kUnowned)->state, 1);
        closePopups();
    }
    {
        SCOPED_TRACE("the count award button opens the pop-up; a cell shows its award's details; the claim's reply "
                     "hides the pop-up, shows the awards and records the claim");
        h = showHall();
        MyBeautyAward* summary = h->m_pMyBeautyAward;
        tapSprite(summary, MyBeautyAward::kCountAwardSprite, summary->getX(), summary->getY());
        screen.tick();
        BeautyCountAwardPanel* counts = h->m_pCountAwardPanel;
        ASSERT_TRUE(h->hasPopComponent(counts));
        std::vector<BeautyCountLine*> lines;
        for (Component* row : counts->m_pList->getList())
            lines.push_back(dynamic_cast<BeautyCountLine*>(row));
        ASSERT_EQ(lines.size(), 3u);
        // The second of the three lines is the one with an award ready to claim, which the
        // milestone id confirms.
        BeautyCountLine* ready = lines[1];
        ASSERT_NE(ready, nullptr);
        ASSERT_EQ(ready->m_nMilestoneId, BeautyPlayer::kMilestone[1]);
        // The line's place is relative to the list and the list's to the pop-up, so the three are
        // added to get screen coordinates for the taps below.
        const int rowX = counts->getX() + counts->m_pList->getX() + ready->getX();
        const int rowY = counts->getY() + counts->m_pList->getY() + ready->getY();

        // The packet's second entry: the meeting item, shown in the item detail pop-up.
        ASSERT_EQ(ready->m_vItems.size(), 2u);
        BeautyCountItem* cell = ready->m_vItems[1];
        ASSERT_EQ(cell->m_stAward.id, BeautyPlayer::kMeetItem);
        ASSERT_NE(cell->m_pIcon, nullptr);
        tapIconOf(cell, rowX, rowY);
        ASSERT_NE(h->m_pItemDetailPanel, nullptr);
        ASSERT_TRUE(h->hasPopComponent(h->m_pItemDetailPanel));
        EXPECT_EQ(std::string(h->m_pItemDetailPanel->m_pNameLabel->getString()),
                  panelConfig()->getCommItemName(ORVL::AWARD_ITEM, BeautyPlayer::kMeetItem));
        // The details are hidden before the claim so that the next tap reaches the line.
        h->m_pItemDetailPanel->hide();
        screen.tick();

        queue(server(), standin::beautyCountAwardReply({tessel::confAward(ORVL::AWARD_ITEM, BeautyPlayer::kMeetItem, 2),
                                                        tessel::confAward(ORVL::AWARD_MONEY, 0, 1000)}));
        const size_t sent = requestsOf(CMD_BEAUTY_CNT_AWARD).size();
        tapSprite(ready, BeautyCountLine::kClaimSprite, rowX, rowY);
        // The milestone is noted at the tap, before any reply, and the claim recorded after the
        // reply carries this same id.
        EXPECT_EQ(data()->m_nBeautyCountAwardId, BeautyPlayer::kMilestone[1]);
        answered(CMD_BEAUTY_CNT_AWARD, sent + 1);
        const auto in = recordOf<ORVL::TBeautyMeetGiftIn>(requestsOf(CMD_BEAUTY_CNT_AWARD).back());
        EXPECT_EQ(in.uid, std::to_string(data()->m_stLoginParam.uid));
        EXPECT_EQ(in.awardId, BeautyPlayer::kMilestone[1]);
        EXPECT_FALSE(h->hasPopComponent(counts));
        EXPECT_EQ(shownAwards().size(), 2u);
        const auto& claimed = data()->m_stProfile.beautyCntAwardsTaken;
        EXPECT_NE(std::find(claimed.begin(), claimed.end(), BeautyPlayer::kMilestone[1]), claimed.end());
        EXPECT_FALSE(h->m_pMyBeautyAward->m_pBadgeA->isVisible()) << "the hall refreshed: nothing left to claim";
        closePopups();
    }
    {
        SCOPED_TRACE("a stunt enabled by its row: the reply marks it active and the old one unlocked, redraws the "
                     "entrance's icon and rebuilds no tile");
        // The tiles are remembered to show that enabling a stunt redraws the entrance but leaves
        // the strip alone.
        const std::vector<HouseItem*> before = h->m_vHouseItems;
        ASSERT_NE(h->m_pStuntButton, nullptr);
        EXPECT_EQ(h->m_pStuntButton->m_nSubIndex, 1) << "the icon of the active stunt";
        tapComponent(h->m_pStuntEntrance);
        screen.tick();
        BeautyStuntPanel* stunts = h->m_pStuntPanel;
        ASSERT_TRUE(h->hasPopComponent(stunts));
        std::vector<BeautyStuntItem*> rows;
        // The cast is unchecked, so this holds only while the list contains nothing but stunt
        // rows.
        for (Component* row : stunts->m_pList->getList())
            rows.push_back(static_cast<BeautyStuntItem*>(row));
        // States are read from the same row objects before and after the reply, so the rows must
        // be updated in place and not made again.
        auto states = [&] {
            std::vector<int> out;
            for (BeautyStuntItem* row : rows)
                out.push_back(row->getStuntState());
            return out;
        };
        ASSERT_EQ(rows.size(), 3u);
        // The states are 0 for locked, 1 for unlocked and 2 for active. Enabling the first row
        // swaps its state with the second's and leaves the third locked.
        ASSERT_EQ(states(), (std::vector<int>{1, 2, 0})) << "whole (unlocked), active, locked";
        queue(server(), standin::beautyStuntReply(BeautyPlayer::kStuntWhole));
        const size_t sent = requestsOf(CMD_BEAUTY_STUNT).size();
        BeautyStuntItem* whole = rows[0];
        tapSprite(whole, BeautyStuntItem::kStateSprite, stunts->getX() + stunts->m_pList->getX() + whole->getX(),
                  stunts->getY() + stunts->m_pList->getY() + whole->getY());
        answered(CMD_BEAUTY_STUNT, sent + 1);
        EXPECT_EQ(recordOf<ORVL::TSetBeautyBattlefieldParamIn>(requestsOf(CMD_BEAUTY_STUNT).back()).battlefieldId,
                  BeautyPlayer::kStuntWhole);
        EXPECT_EQ(data()->m_stLoginData.beautyStunt, BeautyPlayer::kStuntWhole);
        EXPECT_EQ(states(), (std::vector<int>{2, 1, 0}));
        EXPECT_EQ(stunts->m_pCurrentItem, whole);
        EXPECT_TRUE(h->hasPopComponent(stunts));
        EXPECT_EQ(h->m_vHouseItems, before);
        EXPECT_EQ(h->m_pStuntButton->m_nSubIndex, 0) << "the icon of stunt 1";
        EXPECT_EQ(h->getBeautyStuntBtnSubIndex(), 0);
        // The active stunt is set back directly in the data. The index is worked out from that
        // data at the call, so it changes at once, without a reply.
        data()->m_stLoginData.beautyStunt = BeautyPlayer::kStuntActive;
        EXPECT_EQ(h->getBeautyStuntBtnSubIndex(), 1);
        closePopups();
    }
    {
        SCOPED_TRACE("the stunt entrance only past stage 6 of map 2; its title on three constructions after a login");
        // The count of titles shown is kept in the shared data, not in the hall, so it is set back
        // to 0 here and then carries over the four constructions.
        data()->m_nBeautyStuntTitle = 0;
        std::vector<bool> titled;
        for (int i = 0; i < 4; ++i) {
            h = rebuildHall();
            ASSERT_NE(h->m_pStuntEntrance, nullptr);
            titled.push_back(h->m_pStuntTitle != nullptr);
        }
        // Three constructions show the title and the fourth does not, which fixes the limit from
        // both sides.
        EXPECT_EQ(titled, (std::vector<bool>{true, true, true, false}));
        // 6 passed stages is the last value without the entrance and 7 the first with it. The
        // entrance is made on construction, so the hall has to be rebuilt for the change to show.
        data()->m_stProfile.pveStat.maps[2].passedCount = 6;
        h = rebuildHall();
        EXPECT_EQ(h->m_pStuntEntrance, nullptr);
        EXPECT_EQ(h->m_pStuntButton, nullptr);
        EXPECT_EQ(h->m_pStuntTip, nullptr);
        // Both refreshes are called while the entrance, its button and its tip are null, to show
        // that they cope with a hall lacking them.
        h->refreshBeautyStuntPanel();
        h->refreshNewEventTip();
        data()->m_stProfile.pveStat.maps[2].passedCount = 7;
    }
    {
        SCOPED_TRACE("award details from the open-all cells: equipment with a row, a fragment without, and a "
                     "composite item shown as its fragment and detailed as received");
        ASSERT_FALSE(data()->m_stConfData.equipments.empty());
        const int32_t equipment = data()->m_stConfData.equipments.begin()->first;
        // The id must have no equipment row, or the fragment's tap below would open details and
        // test nothing.
        ASSERT_EQ(data()->m_stConfData.equipments.count(999999), 0u);
        queue(server(), standin::openAllPlatesReply({{1002, {tessel::confAward(ORVL::AWARD_EQUIP, equipment, 2)}},
                                                     {1003, {tessel::confAward(ORVL::AWARD_EQUIP_CHIP, 999999, 1)}},
                                                     {1005, {tessel::confAward(ORVL::AWARD_ITEM, 30005, 2)}}}));
        const size_t sent = requestsOf(CMD_OPEN_PLATE_ALL).size();
        MyBeautyAward* summary = h->m_pMyBeautyAward;
        tapSprite(summary, MyBeautyAward::kOpenAllSprite, summary->getX(), summary->getY());
        answered(CMD_OPEN_PLATE_ALL, sent + 1);
        OneKeyBeautyAwardPanel* panel = h->m_pOneKeyAwardPanel;
        ASSERT_TRUE(h->hasPopComponent(panel));
        ASSERT_EQ(panel->m_pList->getList().size(), 1u);
        auto* line = dynamic_cast<OneKeyBeautyAwardLine*>(panel->m_pList->getList()[0]);
        ASSERT_NE(line, nullptr);
        ASSERT_EQ(line->m_vItems.size(), 3u);
        // Taps the icon of one cell and ticks once, so that the pop-up is up when the caller
        // checks. The line is captured by reference and must outlive the taps.
        auto tapCell = [&](size_t i) {
            OneKeyBeautyAwardItem* cell = line->m_vItems[i];
            ASSERT_NE(cell->m_pIcon, nullptr) << i;
            tapIconOf(cell, panel->getX() + panel->m_pList->getX() + line->getX(),
                      panel->getY() + panel->m_pList->getY() + line->getY());
            screen.tick();
        };
        tapCell(0);
        ASSERT_NE(h->m_pEquipInfoPanel, nullptr);
        EXPECT_TRUE(h->hasPopComponent(h->m_pEquipInfoPanel));
        EXPECT_EQ(h->m_pEquipInfoPanel->m_stInfo.equipId, equipment);
        EXPECT_EQ(h->m_pEquipInfoPanel->m_nGeneralId, 0) << "for no general";
        EXPECT_FALSE(h->m_pEquipInfoPanel->m_bShowButtons) << "without buttons";
        // The equipment details are hidden first, so that the count taken next would show any
        // pop-up the fragment opened.
        h->m_pEquipInfoPanel->hide();
        screen.tick();
        const int popups = h->getPopComponentsCount();
        tapCell(1);
        EXPECT_EQ(h->getPopComponentsCount(), popups) << "no equipment row: nothing";
        EXPECT_FALSE(h->hasPopComponent(h->m_pEquipInfoPanel));
        OneKeyBeautyAwardItem* composite = line->m_vItems[2];
        // Item 30005 is drawn as fragment 5 with its count of 2 kept, while the details still
        // follow the award as received.
        EXPECT_EQ(composite->m_stShown.type, ORVL::AWARD_EQUIP_CHIP);
        EXPECT_EQ(composite->m_stShown.id, 5);
        EXPECT_EQ(composite->m_stShown.count, 2);
        ASSERT_EQ(data()->m_stConfData.equipments.count(5), 0u) << "the fragment's own details would show nothing";
        tapCell(2);
        ASSERT_NE(h->m_pItemDetailPanel, nullptr);
        EXPECT_TRUE(h->hasPopComponent(h->m_pItemDetailPanel)) << "the item's details, not the fragment's";
        const std::string name = h->m_pItemDetailPanel->m_pNameLabel->getString();
        const std::string item = panelConfig()->getCommItemName(ORVL::AWARD_ITEM, 30005);
        ASSERT_GE(name.size(), item.size());
        // The label may carry text before the item's name, so its ending is compared: with a label
        // of 10 bytes and a name of 6, the comparison starts at byte 4. The size check above keeps
        // the subtraction from wrapping around.
        EXPECT_EQ(name.substr(name.size() - item.size()), item);
        closePopups();
    }
    // The hall stays on show: the root's shutdown deletes it, whose destructor takes
    // children out of itself, after the shared roll message bar it lists.
    ASSERT_EQ(screen.current(), h);
}

// A project without scene 182's size and without element (0, 4) of scene 179:
// the strip lays its first page only, the entrance stands at the origin, each
// with a log line, and nothing crashes.
class BeautyHallFaultTest : public HallScreenTest {
protected:
    // The project is changed through the harness options, so the hall is built from it already
    // lacking these parts. The size checks keep the edit within a project that has fewer scenes.
    void editOptions(ScreenHarness::Options& options) override {
        options.editDemoProject = [](StudioProject& project) {
            if (project.scenes.size() > 182u) {
                StudioMapLayer empty;
                empty.layout = true;
                project.scenes[182].layers = {empty};
            }
            if (project.scenes.size() > 179u && !project.scenes[179].layers.empty()) {
                auto& placements = project.scenes[179].layers[0].placements;
                // Erasing by element number and not by position takes out the placement wherever
                // it stands in the layer.
                placements.erase(std::remove_if(placements.begin(), placements.end(),
                                                [](const StudioPlacement& p) { return p.element == 4; }),
                                 placements.end());
            }
        };
    }
};

// Runs the hall through construction, a drag and a rebuild of the tiles on the edited project,
// checking both the fallbacks and the log.
TEST_F(BeautyHallFaultTest, SoundForms) {
    ASSERT_TRUE(enterAsBeautyPlayer());
    // The capture has to begin before the hall is shown, since that is when the two lines are
    // logged.
    testing::internal::CaptureStderr();
    BeautyScene* h = showHall();
    // The capture ends before the first assertion that can leave the test, so it can't stay open
    // after a failure.
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_NE(h, nullptr);
    // Counts occurrences of a message, so the checks can ask for exactly one: a missing line
    // fails, and so does one repeated.
    auto lines = [&log](const std::string& key) {
        int n = 0;
        for (size_t at = log.find(key); at != std::string::npos; at = log.find(key, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(lines("studio scene 179 has no layout element 4 on layer 0"), 1) << log;
    EXPECT_EQ(lines("studio scene 182 has width 0; only the first page is laid"), 1) << log;
    EXPECT_EQ(h->getBaseInLayout(0, BeautyScene::kStuntBase), nullptr);
    // The entrance is made although its layout place is null, and it then stands at x 0.
    ASSERT_NE(h->m_pStuntEntrance, nullptr) << "made without its place";
    EXPECT_EQ(h->m_pStuntEntrance->getX(), 0);
    ASSERT_NE(h->m_pSlippingMap, nullptr);
    // A page width of 0 offers no distance at which to place a second page, so a single page
    // picture is laid.
    EXPECT_EQ(h->m_pSlippingMap->m_nPageWidth, 0);
    EXPECT_EQ(h->m_pSlippingMap->m_vPages.size(), 1u) << "the first page picture only";
    // Dragging and a refresh over the broken strip.
    screen.touchDown(600, 250);
    // A tick after each touch event lets the hall handle the press, the move of 200 to the left
    // and the release in separate frames.
    screen.tick();
    screen.touchMove(400, 250);
    screen.tick();
    screen.touchUp(400, 250);
    screen.tick(3);
    h->clearResource();
    h->refresh();
    // The tiles don't depend on the page pictures: there is still one for each beauty in the
    // order.
    EXPECT_EQ(h->m_vHouseItems.size(), BeautyPlayer::order().size());
}

} // namespace
} // namespace halltest
