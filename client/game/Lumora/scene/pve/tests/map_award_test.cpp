// The map award panel on the map treasure scene and on the stage road: the
// cards on their places and the cost line, the get button's checks in order
// (with the tutorials' direct call that skips the map check), the shuffle by
// the test clock with the owner's hook, and the panel's hide.
#include <functional>

#include "map_treasure_screen.h"

namespace treasuretest {

class MapAwardTest : public MapTreasureScreenTest {};

TEST_F(MapAwardTest, CardsStandOnTheirPlacesUnderTheCostLine) {
    ASSERT_TRUE(enterWithCampaign());
    CMapTreasureScene* t = showTreasure(1);
    ASSERT_NE(t, nullptr);
    MapAwardPanel* p = t->m_pMapAwardPanel;
    // first is the layout element under card 0, and card i stands on element first + i. Map 1's
    // six cards so take elements 4 to 9, map 5's eight take 10 to 17, and map 6's seven take 0 to
    // 6.
    const struct {
        int map, cards, first;
        std::vector<int> taken;
    } rows[] = {{5, 8, 10, {}}, {1, 6, 4, {0, 1}}, {6, 7, 0, {}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.map);
        tapMarker(t, row.map);
        ASSERT_TRUE(t->hasPopComponent(p));
        EXPECT_EQ(p->m_nMapId, row.map);
        ASSERT_EQ(p->m_pContainer->m_vCards.size(), static_cast<size_t>(row.cards));
        for (int i = 0; i < row.cards; ++i) {
            MapAwardItem* card = p->m_pContainer->getAwardItem(i);
            CABase* place = p->m_pContainer->getBaseInLayout(0, row.first + i);
            ASSERT_NE(place, nullptr);
            EXPECT_EQ(card->getX(), place->getX()) << i;
            EXPECT_EQ(card->getY(), place->getY()) << i;
            EXPECT_EQ(card->getIntValue(0), i);
            // The counts run 1, 2, 3 along the chest, so a card built from the wrong chest entry
            // shows up here even when it stands on the right place.
            EXPECT_EQ(text(card->m_pCountText), std::to_string(i + 1)) << "the award's count";
            const bool taken = std::count(row.taken.begin(), row.taken.end(), i) > 0;
            EXPECT_EQ(card->m_pTakenMark->isVisible(), taken) << i;
            EXPECT_NE(card->m_pIcon, nullptr);
        }
        // The two indexes just outside the range, one below and one past the last card, must give
        // null rather than a neighbouring card.
        EXPECT_EQ(p->m_pContainer->getAwardItem(-1), nullptr);
        EXPECT_EQ(p->m_pContainer->getAwardItem(row.cards), nullptr);
        EXPECT_TRUE(p->m_pGetButton->isVisible());
        // Closing in each round matters: with the panel left up, the next round's hasPopComponent
        // check would pass even if its marker tap did nothing.
        tapPanelSprite(p, MapAwardPanel::kCloseButton);
        EXPECT_FALSE(t->hasPopComponent(p));
    }
    EXPECT_EQ(text(p->m_pCostLabel), "消耗");
    EXPECT_EQ(text(p->m_pCostText), "  x1");
    ASSERT_NE(p->m_pCostIcon, nullptr);
    // The cost icon is placed by the panel's own layout, not by the container's, which holds the
    // card places.
    CABase* icon = p->getBaseInLayout(0, 2);
    EXPECT_EQ(p->m_pCostIcon->getX(), icon->getX());
    EXPECT_EQ(p->m_pCostIcon->m_nId, MapAwardPanel::kCostSprite);

    // A card whose award has no icon (type 4) stands without one.
    ORVL::TAwardCF none;
    none.type = 4;
    none.id = 1;
    none.count = 3;
    // The record is changed while the panel is closed; the next tap on the marker has to pick up
    // the new award, count 3 and no icon.
    record(6).chests[0].award = none;
    tapMarker(t, 6);
    EXPECT_EQ(p->m_pContainer->getAwardItem(0)->m_pIcon, nullptr);
    EXPECT_EQ(text(p->m_pContainer->getAwardItem(0)->m_pCountText), "3");
    tapPanelSprite(p, MapAwardPanel::kCloseButton);

    // A chest of more cards than places: the cards past the 19 places are left out, with a log line.
    CampaignBuilder more(data()->m_stConfData, data()->m_stProfile, data()->m_stLoginData);
    // Map 6 starts at element 0, so cards 0 to 18 fill the 19 places and card 19 is the first to
    // ask for an element that is absent. That request is the one counted in the log below.
    more.chestOf(6, 21);
    data()->m_stConfData = more.conf();
    data()->m_stProfile = more.profile();
    // Only the tap runs under the capture, so the counted line comes from this opening and not
    // from an earlier one.
    testing::internal::CaptureStderr();
    tapMarker(t, 6);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(p->m_pContainer->m_vCards.size(), 19u);
    EXPECT_EQ(lineCount(log, "studio scene 67 has no layout element 19"), 1) << log;
}

TEST_F(MapAwardTest, GetButtonChecksInOrderAndSendsNothing) {
    ASSERT_TRUE(enterWithCampaign());
    CMapTreasureScene* t = showTreasure(1);
    ASSERT_NE(t, nullptr);
    MapAwardPanel* p = t->m_pMapAwardPanel;
    // Counted before the first row and compared after the last, so a request sent by any row,
    // refused or accepted, breaks the final check.
    const size_t sent = requestsOf(CMD_PVE_MAP_AWARD).size();
    struct Row {
        const char* name;
        int map;
        bool direct; // the tutorials' call, not the button
        // All rows share one client, so whatever setUp changes, undo must put back, or the next
        // row would stop at the wrong check.
        std::function<void()> setUp, undo;
        std::string toast;
        bool equipFull, chooses;
    };
    // Each refusing row breaks one condition and leaves the earlier checks satisfied. With map 1,
    // passedCount 9 gives the toast and 10 goes on to choosing. The direct call still chooses at
    // 3, but on map 2 it is stopped by the claimed cards like the button.
    const Row rows[] = {
        {"progress below the stage count", 1, false, [&] { record(1).passedCount = 9; },
         [&] { record(1).passedCount = 10; }, "地图通关才可领取", false, false},
        {"progress equal to the stage count", 1, false, [] {}, [] {}, "", false, true},
        {"every card claimed", 2, false, [] {}, [] {}, "您已经全部领取", false, false},
        {"an empty chest", 3, false, [] {}, [] {}, "您已经全部领取", false, false},
        {"no shovel", 1, false, [&] { data()->m_stLoginData.items[16] = 0; },
         [&] { data()->m_stLoginData.items[16] = kShovels; }, std::string("少侠您的") + kShovelName + "不足", false,
         false},
        {"a full equipment store", 1, false, [&] { data()->m_vEquipStore.resize(50); },
         [&] { data()->m_vEquipStore.clear(); }, "", true, false},
        {"the direct call skips the map check", 1, true, [&] { record(1).passedCount = 3; },
         [&] { record(1).passedCount = 10; }, "", false, true},
        {"the direct call runs the others", 2, true, [] {}, [] {}, "您已经全部领取", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.setUp();
        // Set by hand so that a row which ended in choosing cannot pass its status on to this one,
        // even if hiding failed to reset it.
        t->m_nMapAwardStatus = AWARD_STATUS_SHOW;
        p->show(row.map, AWARD_STATUS_SHOW);
        // Clears the toast of the row before; rows that expect an empty text would otherwise read
        // the old one.
        Toast::hide();
        if (row.direct)
            p->sendGetAwardRequest();
        else
            tapPanelSprite(p, MapAwardPanel::kGetButton);
        EXPECT_EQ(toastText(), row.toast);
        if (row.equipFull) {
            ASSERT_NE(t->m_pOkDialog, nullptr);
            EXPECT_EQ(t->m_nOkDialogValue, 11028);
            EXPECT_EQ(t->m_pOkDialog->getIntValue(1), SCENE_POINTS);
            EXPECT_EQ(dialogText(t->m_pOkDialog), "装备库满，请清理装备！");
            dropOkDialog(t);
        }
        // Status and button move together: a refused row keeps AWARD_STATUS_SHOW with the button
        // up, an accepted one has AWARD_STATUS_CHOOSE with the button down.
        EXPECT_EQ(t->m_nMapAwardStatus, row.chooses ? AWARD_STATUS_CHOOSE : AWARD_STATUS_SHOW);
        EXPECT_EQ(p->m_pGetButton->isVisible(), !row.chooses);
        tapPanelSprite(p, MapAwardPanel::kCloseButton);
        EXPECT_FALSE(t->hasPopComponent(p));
        EXPECT_EQ(t->m_nMapAwardStatus, AWARD_STATUS_SHOW) << "hiding ends card choosing";
        row.undo();
        screen.tick(30);
    }
    EXPECT_EQ(requestsOf(CMD_PVE_MAP_AWARD).size(), sent) << "the panel sends nothing";
}

// Map 4 has one unclaimed card, number 0, so a single card can be followed through the stages:
// flight to the deck, hidden while the shuffle plays, shown again face down, flight home, then the
// hook. Cards 1 to 5 are claimed and are checked at each stage for having stayed put.
TEST_F(MapAwardTest, ShuffleTurnsOnlyTheUnclaimedCardFaceDownByTheClock) {
    screen.setPixels(true);
    ASSERT_TRUE(enterWithCampaign());
    // The tutorial's scene: its hook asks the next story once the card is back.
    CMapTreasureScene* t = showTreasure(1, CMapTreasureScene::kTutorialMode);
    ASSERT_NE(t, nullptr);
    ASSERT_NE(t->m_pStoryPlay, nullptr);
    MapAwardPanel* p = t->m_pMapAwardPanel;
    tapMarker(t, 4);
    ASSERT_TRUE(t->hasPopComponent(p));
    // Empties the story keys, so that the pair seen later can only come from the hook.
    idleStory(t);
    MapAwardContainer* area = p->m_pContainer;
    MapAwardItem* card = area->getAwardItem(0);
    // Home is read before the get button is tapped, while the card still rests on its place.
    const int homeX = card->getX(), homeY = card->getY();
    CABase* deck = area->getBaseInLayout(0, MapAwardContainer::kDeckBase);
    ASSERT_NE(deck, nullptr);
    // Both lambdas hold card by reference, so they follow the new card once the pointer is fetched
    // again after the rebuild. A capture by value would keep asking the old card.
    auto atDeck = [&] { return card->getX() == deck->getX() && card->getY() == deck->getY(); };
    auto atHome = [&] { return card->getX() == homeX && card->getY() == homeY; };
    struct Place {
        int x, y;
    };
    std::vector<Place> claimed;
    for (int i = 1; i < 6; ++i)
        claimed.push_back({area->getAwardItem(i)->getX(), area->getAwardItem(i)->getY()});
    // Fetches the cards by index on each call, since the rebuild replaces the objects. claimed
    // starts at card 1, hence the i - 1.
    auto claimedUntouched = [&] {
        for (int i = 1; i < 6; ++i) {
            MapAwardItem* c = area->getAwardItem(i);
            if (c->getX() != claimed[i - 1].x || c->getY() != claimed[i - 1].y || c->m_bBack || !c->isVisible() ||
                !c->m_pTakenMark->isVisible() || text(c->m_pCountText) != std::to_string(i + 1))
                return false;
        }
        return true;
    };
    // One tick's length on the test clock serves as the tolerance below. With a 20 ms frame, a 200
    // ms flight may be seen after 180 to 240 ms.
    const uint64_t before = screen.now();
    screen.tick();
    const uint64_t frame = screen.now() - before;
    ASSERT_GT(frame, 0u);

    tapPanelSprite(p, MapAwardPanel::kGetButton);
    ASSERT_EQ(t->m_nMapAwardStatus, AWARD_STATUS_CHOOSE);
    card = area->getAwardItem(0); // the get button rebuilt the cards
    ASSERT_NE(card, nullptr);
    const uint64_t start = screen.now();
    EXPECT_FALSE(atDeck());
    ASSERT_TRUE(screen.tickWithin(1000, atDeck));
    const uint64_t reached = screen.now() - start;
    EXPECT_GE(reached, 200 - frame);
    EXPECT_LE(reached, 200 + 2 * frame);
    EXPECT_TRUE(card->isVisible());
    EXPECT_FALSE(area->m_pShuffleAction->isVisible());
    EXPECT_TRUE(claimedUntouched());

    ASSERT_TRUE(screen.tickWithin(1000, [&] { return !card->isVisible(); }));
    // Measured from the start of the flight, not from the arrival: about 200 ms of flight and 100
    // ms of rest on the deck. With a 20 ms frame the upper bound is 380 ms.
    const uint64_t hidden = screen.now() - start;
    EXPECT_GE(hidden, 300u);
    EXPECT_LE(hidden, 300 + 4 * frame);
    EXPECT_TRUE(area->m_pShuffleAction->isVisible()) << "the shuffle plays";
    // The card is hidden but still face up; it has to be turned by the time it shows again, so the
    // player never sees it flip.
    EXPECT_FALSE(card->m_bBack);
    EXPECT_TRUE(claimedUntouched());

    ASSERT_TRUE(screen.tickWithin(2000, [&] { return card->isVisible(); }));
    // The flight home is timed from the moment the card reappears, which keeps the length of the
    // shuffle animation out of the bounds.
    const uint64_t ended = screen.now();
    EXPECT_TRUE(card->m_bBack);
    EXPECT_EQ(text(card->m_pCountText), "点选");
    EXPECT_NE(dynamic_cast<CAction*>(card->m_pIcon), nullptr) << "the card back";
    EXPECT_FALSE(area->m_pShuffleAction->isVisible());
    EXPECT_EQ(storyKeys(t), std::make_pair(kNoKey, kNoKey)) << "the hook waits for the card's place";
    EXPECT_TRUE(claimedUntouched());

    ASSERT_TRUE(screen.tickWithin(1000, atHome));
    const uint64_t returned = screen.now() - ended;
    EXPECT_GE(returned, 200 - frame);
    EXPECT_LE(returned, 200 + 2 * frame);
    ASSERT_TRUE(screen.tickWithin(4 * frame, [&] { return storyKeys(t) == std::make_pair(5, 1); }))
        << "the owner's reSetEnd: map 4's first card is unclaimed";
    // The keys are emptied again and 20 more ticks pass; a second run of the hook would fill them
    // once more.
    idleStory(t);
    screen.tick(20);
    EXPECT_EQ(storyKeys(t), std::make_pair(kNoKey, kNoKey)) << "the hook ran once";
    EXPECT_TRUE(claimedUntouched());
    EXPECT_FALSE(p->m_pGetButton->isVisible());

    const ScreenHarness::Shot shot = screen.shoot("award-panel-face-down", "treasure");
    ASSERT_TRUE(shot.ok()) << shot.problem;
    // Proves only that something is drawn inside the panel's rectangle, not what it looks like.
    EXPECT_GT(shot.lightIn(p->getX(), p->getY(), p->getWidth(), p->getHeight()), 0);
}

TEST_F(MapAwardTest, OnTheRoadTheSamePanelChoosesAndItsHookDoesNothing) {
    ASSERT_TRUE(enterWithCampaign());
    TScenePara para;
    para.arg = 1;
    para.returnScene = SCENE_WORLD_MAP;
    showAfresh(SCENE_POINTS, &para, true);
    auto* r = screen.currentScene<PointsScene>(SCENE_POINTS);
    ASSERT_NE(r, nullptr);
    // Clears whatever came up on entering the road, so the panel shown next is the only pop-up.
    r->removeAllPopComponent();
    MapAwardPanel* p = r->m_pMapAwardPanel;
    // Status and panel are set directly here, without a marker tap, so both must be given the same
    // value.
    r->m_nMapAwardStatus = AWARD_STATUS_SHOW;
    p->show(1, AWARD_STATUS_SHOW);
    ASSERT_TRUE(r->hasPopComponent(p));
    tapPanelSprite(p, MapAwardPanel::kGetButton);
    EXPECT_EQ(r->m_nMapAwardStatus, AWARD_STATUS_CHOOSE);
    // Cards 0 and 1 of map 1 are claimed, so the loop starts at 2. With the first place at element
    // 4, cards 2 to 5 must return to elements 6 to 9.
    auto settled = [&] {
        for (int i = 2; i < 6; ++i) {
            MapAwardItem* c = p->m_pContainer->getAwardItem(i);
            CABase* place = p->m_pContainer->getBaseInLayout(0, 4 + i);
            if (!c->m_bBack || !c->isVisible() || c->getX() != place->getX() || c->getY() != place->getY())
                return false;
        }
        return true;
    };
    ASSERT_TRUE(screen.tickWithin(3000, settled)) << "four unclaimed cards face down on their places";
    EXPECT_FALSE(p->m_pContainer->getAwardItem(0)->m_bBack);
    EXPECT_TRUE(r->hasPopComponent(p));
    // Nothing ends the choosing by itself: panel and status stay as they are after the shuffle
    // until the close button is tapped.
    EXPECT_EQ(r->m_nMapAwardStatus, AWARD_STATUS_CHOOSE);
    tapPanelSprite(p, MapAwardPanel::kCloseButton);
    EXPECT_EQ(r->m_nMapAwardStatus, AWARD_STATUS_SHOW);
}

// A card tapped while it flies to the deck is claimed; the reply rebuilds the
// cards face up, and the shuffle under way must not turn the new ones down.
TEST_F(MapAwardTest, AReplyDuringTheShuffleLeavesTheCardsFaceUp) {
    ASSERT_TRUE(enterWithCampaign());
    CMapTreasureScene* t = showTreasure(1);
    ASSERT_NE(t, nullptr);
    MapAwardPanel* p = t->m_pMapAwardPanel;
    tapMarker(t, 1);
    tapPanelSprite(p, MapAwardPanel::kGetButton);
    ASSERT_EQ(t->m_nMapAwardStatus, AWARD_STATUS_CHOOSE);
    // A copy, so marking card 2 as taken changes only the reply; the client's own record still has
    // it unclaimed when the card is tapped.
    std::vector<ORVL::TPveMapAward> chest = record(1).chests;
    chest[2].taken = true;
    const size_t before = requestsOf(CMD_PVE_MAP_AWARD).size();
    // The answer is queued before the tap that sends the request, and the request count is taken
    // before both, so pumpAnswer waits for this claim.
    answerNext(CMD_PVE_MAP_AWARD, 0, chest);
    // Tapped without waiting after the get button, so the cards are still on their way to the
    // deck.
    tapCard(p, 2);
    ASSERT_TRUE(pumpAnswer(CMD_PVE_MAP_AWARD, before));
    ASSERT_EQ(t->m_nMapAwardStatus, AWARD_STATUS_SHOW);
    // The condition never holds, so the full 1500 ms pass and the result is of no interest. This
    // gives a leftover step of the shuffle time to hide, move or turn the new cards.
    screen.tickWithin(1500, [] { return false; });
    for (int i = 0; i < 6; ++i) {
        // Fetched only now, since the reply has replaced the cards that were flying.
        MapAwardItem* c = p->m_pContainer->getAwardItem(i);
        CABase* place = p->m_pContainer->getBaseInLayout(0, 4 + i);
        EXPECT_FALSE(c->m_bBack) << i;
        EXPECT_TRUE(c->isVisible()) << i;
        EXPECT_EQ(c->getX(), place->getX()) << i;
    }
    EXPECT_FALSE(p->m_pContainer->m_pShuffleAction->isVisible());
}

} // namespace treasuretest
