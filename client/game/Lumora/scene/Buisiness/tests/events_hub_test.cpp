// The events hub: the tab of each index by its rule alone, the pages made once,
// notified on selection and given what the hub does not take, the chain gift's
// award panel and the step advance after it, the league reply, the close sprite,
// and the hub with four tabs kept as a screenshot.
#include "events_hub_screen.h"

#include <functional>

#include "CCommAwardPanel.h"
#include "CWonderfulAnnounceScene.h"
#include "ConfBuilder.h"
#include "CommandTable.h"
#include "EventMsg.h"
#include "LeagueMsg.h"
#include "SceneRequest.h"
#include "TextItem.h"

namespace eventstest {
namespace {

// Adds the world-building and claiming helpers that the cases share. The helpers write straight
// into the client's tables, which closeEverything clears, so a case must call them after it and
// before the hub is shown.
class EventsHub : public EventsHubScreen {
protected:
    // Returns the step as a closure instead of adding it at once, so a table row can hold it and
    // run it only after the tables are cleared. Type 4 gives step 8704 in the fixture's zone. The
    // closure takes type by value, since it outlives this call.
    std::function<void()> chainOpen(int32_t type) {
        return [this, type] { step(8700 + type, type); };
    }
    void passMap3() { data->m_stProfile.pveStat.maps[3].passedCount = 5; }
    // Fills in the ranking as well as the player's beauty, because the charm and rose rules weigh
    // both her state and her place relative to 1005. The rows below use state 1 for not yet met, 2
    // for being won and 3 for won.
    void ownBeauty(int16_t id, int16_t state) {
        EventsFixtures::addRankedBeauties(data->m_stConfData);
        data->m_stLoginData.beauties[id].beauty.beautyId = id;
        data->m_stLoginData.beauties[id].beauty.state = state;
    }
    // The award reply of 280: code 0 and these awards.
    void answerAward(std::vector<ORVL::TAwardCF> awards, int status = 0) {
        // The reply must be set before the request goes out. The status comes back to the client
        // as the reply's code, so a status of 2 reaches the page as code 2.
        ORVL::TChainActiveAwardParamOut out;
        out.awards = std::move(awards);
        screen.server()->scenario().setReply(CMD_GET_ACTIVE_AWARD,
                                             standin::recordReply(CMD_GET_ACTIVE_AWARD, out, status).reply);
    }
    // A page's claim, as the cost-item and chain pages send it: the hub first learns the step.
    void claim(CBuisinessScene* h, int32_t type, int32_t id) {
        // The order matters: the hub keeps this type and id and hands them to the award panel as
        // its two callback arguments, from which the step advance starts when the panel closes.
        h->setCurChainType(type, id);
        data->onResquestGetActiveAward(id);
        // A fatal failure here only leaves this helper, so callers wrap claim in
        // ASSERT_NO_FATAL_FAILURE to stop the case as well.
        ASSERT_TRUE(settle());
    }
    // Tells the step effect from the other actions on screen by two marks: it is a direct child of
    // the hub, and it has the step scale. Actions deeper in the tree, inside tabs or pages, have
    // no component index in the hub and are skipped. Null means that no effect is playing.
    CAction* stepEffect(CBuisinessScene* h) {
        for (CAction* a : screen.findAll<CAction>(h))
            if (h->getComponentIndexOf(a) >= 0 && a->getScaleX() == CBuisinessScene::kStepScale)
                return a;
        return nullptr;
    }
};

// Runs one table of worlds through a single client. Each row opens just what its rule needs, and
// the whole list of tabs is compared, so a tab that appears without cause fails the row as surely
// as a missing one.
TEST_F(EventsHub, EachIndexHasItsTabByItsOwnRule) {
    const int64_t now = kNow;
    // The reference stays good for all rows, because closeEverything assigns an empty table into
    // the same object and does not replace the object.
    auto& conf = data->m_stConfData;
    struct Row {
        const char* name;
        std::function<void()> world;
        std::vector<int32_t> tabs;
    } rows[] = {
        {"no event", [] {}, {}},
        {"0: an announcement of kind 1",
         [&] { conf.scrollMsgs.push_back(EventsFixtures::announcement(1, now - 10, now + 10, "公告")); },
         {0}},
        {"1: a charge row",
         [&] { conf.chargeAndConsumeActives.push_back(EventsFixtures::chargeRow(1, 1, now - 10, now + 10)); },
         {1}},
        {"2: a consume row",
         [&] { conf.chargeAndConsumeActives.push_back(EventsFixtures::chargeRow(1, 2, now - 10, now + 10)); },
         {2}},
        {"1 and 2: a row of neither kind",
         [&] { conf.chargeAndConsumeActives.push_back(EventsFixtures::chargeRow(1, 0, now - 10, now + 10)); },
         {1, 2}},
        {"the current row is the first not ended: a consume row not yet open",
         [&] {
             // Row 1 ended ten seconds ago and is passed over. Row 2 starts in ten seconds but has
             // not ended, so it is the current one and its kind 2 gives tab 2. Row 3 is open now,
             // yet it comes later in the table and gives no tab 1.
             conf.chargeAndConsumeActives.push_back(EventsFixtures::chargeRow(1, 1, now - 20, now - 10));
             conf.chargeAndConsumeActives.push_back(EventsFixtures::chargeRow(2, 2, now + 10, now + 20));
             conf.chargeAndConsumeActives.push_back(EventsFixtures::chargeRow(3, 1, now - 10, now + 10));
         },
         {2}},
        {"3: a consume turntable",
         [&] { conf.consumeActives.push_back(EventsFixtures::turntableRow(1, now - 10, now + 10)); },
         {3}},
        {"4: a charge turntable",
         [&] { conf.chargeDrawActives.push_back(EventsFixtures::chargeTurntableRow(1, now - 10, now + 10)); },
         {4}},
        {"5: the limited sale",
         [&] {
             // Both halves are set: the sale's time window, and an item on sale in the player's
             // own zone.
             EventsFixtures::setLimitSaleWindow(conf, now - 10, now + 10);
             conf.saleItemsByZone[kZone][8830] = EventsFixtures::limitSaleRow(8830, 8830, now);
         },
         {5}},
        {"6: the limited gift", [&] { data->m_stProfile.taskLimitGift.finishFlag = 0; }, {6}},
        {"7: an item exchange",
         [&] { conf.rankAndExchangeActives.push_back(EventsFixtures::exchangeRow(1, 2, now - 10, now + 10)); },
         {7}},
        {"8: a score rank",
         [&] { conf.rankAndExchangeActives.push_back(EventsFixtures::exchangeRow(1, 1, now - 10, now + 10)); },
         {8}},
        {"9: boxing", chainOpen(1), {9}},
        {"9: boxing before its level",
         [&] {
             // The fixture's player is level 40, one short of the 41 set here, so the open step
             // alone gives no tab.
             step(8701, 1);
             conf.commConf["open_beauty_quixiang_lvl"] = "41";
         },
         {}},
        {"10: charm with a beauty being won ranked before 1005",
         [&] {
             // State 2 is enough when the beauty ranks before 1005; she need not be won yet.
             step(8702, 2);
             ownBeauty(EventsFixtures::kBeautyBefore, 2);
         },
         {10}},
        {"11: rose with beauty 1005 won",
         [&] {
             // The bound includes 1005 herself: with her won, the tab is there.
             step(8703, 3);
             ownBeauty(EventsFixtures::kRankBeauty, 3);
         },
         {11}},
        {"10: charm with a won beauty ranked after 1005",
         [&] {
             // The beauty is won, but she ranks after 1005, so her rank alone keeps the tab away.
             step(8702, 2);
             ownBeauty(EventsFixtures::kBeautyAfter, 3);
         },
         {}},
        {"11: rose with a beauty not yet met",
         [&] {
             // Here the rank would do, and state 1 is what keeps the tab away.
             step(8703, 3);
             ownBeauty(EventsFixtures::kBeautyBefore, 1);
         },
         {}},
        {"12: fengliu", chainOpen(4), {12}},
        {"13: generals, map 3 passed",
         [&] {
             // The step is the same as in the next row, which leaves out only the passed map and
             // gets no tab; the pair shows that the map decides.
             step(8705, 5);
             passMap3();
         },
         {13}},
        {"13: generals, map 3 not passed", chainOpen(5), {}},
        {"14",
         [&] {
             step(8706, 6);
             passMap3();
         },
         {14}},
        {"15",
         [&] {
             step(8707, 7);
             passMap3();
         },
         {15}},
        {"16: equipment", chainOpen(8), {16}},
        {"17: two cost-item events",
         [&] {
             // Two steps of type 9 share the single tab 17, unlike the other chain rows, which
             // have one step each.
             step(8709, 9);
             step(8719, 9);
         },
         {17}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The ticks of the row before have moved the clock, so it is put back to kNow before the
        // windows around it are used.
        atStartOfSecond();
        closeEverything();
        row.world();
        // With the hub already on show from the row before, this passes through the home first,
        // which makes the hub build its tabs again from the new world.
        CBuisinessScene* h = showHub();
        ASSERT_NE(h, nullptr);
        // The vector has a slot for every index, null where there is no tab, so a tab is found by
        // its index. The list on screen holds only the tabs that exist, hence the separate size
        // check below.
        ASSERT_EQ(h->m_vTabs.size(), static_cast<size_t>(SUB_SCENE_COUNT));
        EXPECT_EQ(tabs(h), row.tabs);
        EXPECT_EQ(h->m_pTabList->getList().size(), row.tabs.size());
        for (int32_t index : row.tabs) {
            CBuisinessTabItem* tab = h->tabAt(index);
            ASSERT_NE(tab, nullptr);
            EXPECT_EQ(tab->getWidth(), 110);
            EXPECT_EQ(tab->getHeight(), 110);
            EXPECT_EQ(tab->m_pTabPicture->GetSubIndex(), index) << "the frame of its index";
            EXPECT_EQ(tab->getIntValue(0), index);
            // Indices 14 to 16 carry the id of their step: 14 gives 8700 + 14 - 8 = 8706, the id
            // that row added. The row for 17 has two steps and expects 2; the other indices expect
            // 0.
            const int32_t key = index == 14 || index == 15 || index == 16 ? 8700 + index - 8 : index == 17 ? 2 : 0;
            EXPECT_EQ(tab->getIntValue(1), key);
            ASSERT_NE(tab->m_pHighlight, nullptr);
            EXPECT_EQ(tab->m_pHighlight->getX(), 6);
            EXPECT_EQ(tab->m_pHighlight->getY(), 8);
            ASSERT_NE(tab->m_pTipDot, nullptr);
            EXPECT_EQ(tab->m_pTipDot->getX(), 81);
            EXPECT_EQ(tab->m_pTipDot->getY(), 10);
        }
    }
}

// The blocks are one continuous walk: each starts from the page, tabs and counters that the block
// before left, so their order can't be changed freely.
TEST_F(EventsHub, PagesAreMadeOnceShownOnSelectionAndGetWhatTheHubLeaves) {
    // Entered before the hub is first shown, because the hub makes a page once and keeps what it
    // got. Index 0 is left out and keeps its real page.
    enterTestPages({3, 7, 17});
    {
        SCOPED_TRACE("no event: no tab, the announcement page");
        CBuisinessScene* h = showHub();
        ASSERT_NE(h, nullptr);
        EXPECT_TRUE(tabs(h).empty());
        EXPECT_NE(dynamic_cast<CWonderfulAnnounceScene*>(h->m_pCurSubScene), nullptr);
        EXPECT_TRUE(h->m_pCurSubScene->isVisible());
        EXPECT_EQ(h->m_nCurSubScene, 0);
    }
    data->m_stConfData.consumeActives.push_back(EventsFixtures::turntableRow(1, kNow - 10, kNow + 10));
    data->m_stConfData.rankAndExchangeActives.push_back(EventsFixtures::exchangeRow(1, 2, kNow - 10, kNow + 10));
    RecordingPage::tipOf(7) = true;
    CBuisinessScene* h = showHubAt(3);
    ASSERT_NE(h, nullptr);
    ASSERT_NE(page(3), nullptr);
    EXPECT_EQ(page(3)->notifies, 1);
    EXPECT_EQ(page(3)->maps, std::vector<int>{3}) << "the parameters pass on to the page";
    // The entry for 0 exists because the block above showed the announcement; at() would throw
    // otherwise.
    EXPECT_FALSE(h->m_mapSubScenes.at(0)->isVisible()) << "the announcement hidden";
    EXPECT_EQ(highlighted(h), std::vector<int32_t>{3});
    EXPECT_FALSE(h->tabAt(3)->m_pTipDot->isVisible());
    EXPECT_TRUE(h->tabAt(7)->m_pTipDot->isVisible()) << "each dot by its index's check";
    {
        SCOPED_TRACE("back from another scene: the same page, not notified again; tabs and dots anew");
        CBuisinessTabItem* before = h->tabAt(7);
        // Both answers are swapped between the two showings, so a dot that kept its old state
        // would fail on either tab.
        RecordingPage::tipOf(7) = false;
        RecordingPage::tipOf(3) = true;
        h = showHub();
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->m_pCurSubScene, page(3));
        EXPECT_EQ(page(3)->notifies, 1);
        EXPECT_EQ(tabs(h), (std::vector<int32_t>{3, 7}));
        EXPECT_NE(h->tabAt(7), before) << "rebuilt";
        EXPECT_EQ(highlighted(h), std::vector<int32_t>{3});
        EXPECT_TRUE(h->tabAt(3)->m_pTipDot->isVisible());
        EXPECT_FALSE(h->tabAt(7)->m_pTipDot->isVisible());
        EXPECT_FALSE(h->tabAt(0) != nullptr) << "the announcement has no tab; its dot is not asked";
    }
    {
        SCOPED_TRACE("a tab tap: its page notified, the other hidden without hideNotify; a second tap nothing");
        // Leaving the hub for another scene may already have counted here, so the tap is measured
        // against the count just before it.
        const int hides = page(3)->hides;
        ASSERT_NO_FATAL_FAILURE(tapTab(h, 7));
        ASSERT_NE(page(7), nullptr);
        EXPECT_EQ(h->m_pCurSubScene, page(7));
        EXPECT_EQ(page(7)->notifies, 1);
        EXPECT_TRUE(page(7)->isVisible());
        EXPECT_FALSE(page(3)->isVisible());
        EXPECT_EQ(page(3)->hides, hides);
        EXPECT_EQ(highlighted(h), std::vector<int32_t>{7});
        ASSERT_NO_FATAL_FAILURE(tapTab(h, 7));
        EXPECT_EQ(page(7)->notifies, 1);
        EXPECT_EQ(page(7)->maps, std::vector<int>{}) << "a tab tap passes no parameters";
    }
    {
        SCOPED_TRACE("every event goes to the page on show, whose answer the hub gives");
        // Status 2 stands for a refusal. The reply is set beforehand, so step 8709 need not exist
        // in the tables.
        answerAward({}, 2);
        data->onResquestGetActiveAward(8709);
        ASSERT_TRUE(settle());
        ASSERT_FALSE(page(7)->events.empty());
        EXPECT_EQ(page(7)->events.back().event, EVENT_NET_REPLY);
        EXPECT_EQ(page(7)->events.back().cmd, CMD_GET_ACTIVE_AWARD);
        EXPECT_EQ(page(7)->events.back().code, 2) << "a refusal is the page's to show";
        // The panel is made only once an award reply succeeds, so after a refusal there is still
        // none.
        EXPECT_EQ(h->m_pAwardPanel, nullptr);
        EXPECT_TRUE(page(3)->events.empty());
        // Both answers are tried, so a hub that returned a fixed value would fail one of the two
        // rounds.
        for (bool answer : {false, true}) {
            page(7)->answer = answer;
            TDialogNotify notify;
            notify.value = 9901;
            EXPECT_EQ(h->execute(EVENT_DIALOG_BUTTON, &notify), answer);
            EXPECT_EQ(page(7)->events.back().event, EVENT_DIALOG_BUTTON);
        }
        // A click on a panel of the page's own comes to it; the hub's own clicks do not.
        const size_t clicks = page(7)->clicks.size();
        // The source is the hub's own close sprite, while the second argument is the page. The
        // click is expected to go by the second argument, so it reaches the page and does not
        // close the hub.
        h->itemAction(h->m_pCloseSprite, page(7));
        EXPECT_EQ(page(7)->clicks.size(), clicks + 1);
    }
    {
        SCOPED_TRACE("an index without an entry: no page, and its dot kept");
        // The charge turntable's page is entered at start-up; this row takes it out.
        BuisinessPages::remove(SUB_CHARGE_TURNTABLE);
        data->m_stConfData.chargeDrawActives.push_back(EventsFixtures::chargeTurntableRow(1, kNow - 10, kNow + 10));
        h = showHub();
        ASSERT_NE(h->tabAt(4), nullptr);
        EXPECT_EQ(h->m_pCurSubScene, page(7));
        // Both dots are lit by hand against what a check would say. After the refresh, 4 is still
        // lit because it has no check to ask, and 7 goes out because its check answers false.
        h->tabAt(4)->m_pTipDot->setVisible(true);
        RecordingPage::tipOf(7) = false;
        h->tabAt(7)->m_pTipDot->setVisible(true);
        // An empty award: the toast, and every dot asked again.
        answerAward({});
        data->onResquestGetActiveAward(8709);
        ASSERT_TRUE(settle());
        EXPECT_TRUE(h->tabAt(4)->m_pTipDot->isVisible());
        EXPECT_FALSE(h->tabAt(7)->m_pTipDot->isVisible());
        Toast::hide();
        ASSERT_NO_FATAL_FAILURE(tapTab(h, 4));
        EXPECT_EQ(h->m_pCurSubScene, nullptr);
        // Counting the key tells a remembered null page from an index that was never asked for;
        // at() alone could not report the second case without throwing.
        EXPECT_EQ(h->m_mapSubScenes.count(4), 1u) << "remembered as no page";
        EXPECT_EQ(h->m_mapSubScenes.at(4), nullptr);
        EXPECT_FALSE(page(7)->isVisible());
        EXPECT_EQ(highlighted(h), std::vector<int32_t>{4});
    }
    {
        SCOPED_TRACE("arg2 17: its page without its tab");
        // No step of type 9 is open, so 17 has no tab to highlight, yet its page is made, shown
        // and given the parameters.
        h = showHubAt(17);
        ASSERT_NE(page(17), nullptr);
        EXPECT_EQ(h->m_pCurSubScene, page(17));
        EXPECT_EQ(page(17)->maps, std::vector<int>{17});
        EXPECT_TRUE(highlighted(h).empty());
        EXPECT_FALSE(page(7)->isVisible());
    }
    // 18 is one past the last index used here, and the others are a negative value and the two
    // ends of the range, which would reach outside the tab vector if used as an index unchecked.
    for (int32_t outside : {18, -1, INT32_MAX, INT32_MIN}) {
        SCOPED_TRACE("arg2 " + std::to_string(outside) + ": no page, no highlight");
        h = showHubAt(outside);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->m_pCurSubScene, nullptr);
        EXPECT_TRUE(highlighted(h).empty());
        for (const auto& entry : h->m_mapSubScenes)
            EXPECT_TRUE(entry.second == nullptr || !entry.second->isVisible()) << entry.first;
        // Unlike index 4, which is remembered with a null page, an index out of range leaves no
        // entry at all.
        EXPECT_EQ(h->m_mapSubScenes.count(outside), 0u);
        TDialogNotify notify;
        EXPECT_FALSE(h->execute(EVENT_DIALOG_BUTTON, &notify)) << "no page takes it";
    }
    {
        SCOPED_TRACE("the close sprite: the home, pushed");
        h = showHub();
        ASSERT_NE(h->m_pCloseSprite, nullptr);
        EXPECT_EQ(h->m_pCloseSprite->getX(), 732);
        EXPECT_EQ(h->m_pCloseSprite->getY(), 6);
        ASSERT_TRUE(screen.tapComponent(h->m_pCloseSprite));
        screen.tick();
        EXPECT_EQ(screen.current(), SceneManager::getInstance()->getScene(SCENE_HOME));
        EXPECT_EQ(SceneManager::getInstance()->getHistory().back(), SCENE_HOME);
    }
}

// Follows a claim through the hub: the reply opens the panel, closing the panel starts the effect,
// and the end of the effect shows the next step's page. The table afterwards breaks one condition
// at a time and checks that the advance stops.
TEST_F(EventsHub, AChainGiftShowsItsAwardsAndMovesOnToTheNextStep) {
    enterTestPages({3, 12, 13});
    const int32_t kFirst = 8904, kNext = 8905;
    // Builds the full state that allows an advance: step 8904 of type 4 is claimed and links to
    // 8905. Map 3 is passed because type 5 needs it for its tab, and the turntable gives a tab
    // outside the chain whose dot can be watched.
    auto world = [&](int32_t nextType) {
        closeEverything();
        passMap3();
        data->m_stConfData.consumeActives.push_back(EventsFixtures::turntableRow(1, kNow - 10, kNow + 10));
        step(kFirst, 4).nextActiveId = kNext;
        step(kNext, nextType);
        ORVL::TChainActiveDb& record = data->m_stProfile.chainActives[kFirst];
        record.state = 2;
        record.claimed = true;
    };
    world(5);
    CBuisinessScene* h = showHubAt(12);
    ASSERT_NE(page(12), nullptr);
    EXPECT_EQ(tabs(h), (std::vector<int32_t>{3, 13})) << "the claimed first step has a next step";
    {
        SCOPED_TRACE("no awards: the toast, no panel");
        answerAward({});
        ASSERT_NO_FATAL_FAILURE(claim(h, 4, kFirst));
        EXPECT_EQ(toast(), "奖励为空！");
        // The successful but empty reply has made the panel without popping it up, so the test is
        // whether it is on show and not whether it exists.
        ASSERT_NE(h->m_pAwardPanel, nullptr);
        EXPECT_FALSE(h->hasPopComponent(h->m_pAwardPanel));
        EXPECT_EQ(page(12)->events.back().cmd, CMD_GET_ACTIVE_AWARD);
        Toast::hide();
    }
    {
        SCOPED_TRACE("awards: the panel, the dots refreshed, and on its close the step effect, then the next page");
        // Turned on after the hub was shown, so the dot can light only if the award reply makes
        // the hub ask again.
        RecordingPage::tipOf(13) = true;
        answerAward({confAward(2, 0, 2000)});
        ASSERT_NO_FATAL_FAILURE(claim(h, 4, kFirst));
        ASSERT_TRUE(h->hasPopComponent(h->m_pAwardPanel));
        EXPECT_TRUE(h->tabAt(13)->m_pTipDot->isVisible());
        EXPECT_EQ(page(12)->events.back().code, 0);
        EXPECT_EQ(h->m_pAwardPanel->m_nCallBackArg1, 4);
        EXPECT_EQ(h->m_pAwardPanel->m_nCallBackArg2, kFirst);
        ASSERT_TRUE(screen.tapSprite(h->m_pAwardPanel, 0, h->m_pAwardPanel->getX(), h->m_pAwardPanel->getY()));
        screen.tick();
        EXPECT_FALSE(h->hasPopComponent(h->m_pAwardPanel));
        CAction* effect = stepEffect(h);
        ASSERT_NE(effect, nullptr) << "action 1 of object 747 at scale 4";
        EXPECT_EQ(effect->getX(), 325);
        EXPECT_EQ(effect->getY(), 90);
        // A chain type's index is the type plus 8, so the next step's type 5 gives 13.
        EXPECT_EQ(h->m_nNextSubScene, 13);
        EXPECT_EQ(page(13), nullptr) << "not before the effect's end";
        // The wait is bounded at 60 ticks, so an effect that never ends fails the case and does
        // not hang it.
        ASSERT_TRUE(screen.tickUntil([&] { return page(13) != nullptr; }, 60));
        EXPECT_EQ(stepEffect(h), nullptr) << "the effect goes at its end";
        EXPECT_EQ(hub(), h);
        EXPECT_EQ(h->m_pCurSubScene, page(13));
        EXPECT_EQ(page(13)->notifies, 1);
        // The value 13 comes from the scene parameters, so the hub was shown anew with arg2 13; a
        // tab tap would have left this empty.
        EXPECT_EQ(page(13)->maps, std::vector<int>{13});
        EXPECT_EQ(highlighted(h), std::vector<int32_t>{13});
        EXPECT_EQ(SceneManager::getInstance()->getHistory().back(), SCENE_BUISINESS);
    }
    struct Row {
        const char* name;
        std::function<void()> change;
        bool reshown; // the hub shown anew (its dots refreshed), or nothing done
    } rows[] = {
        {"a next step of a closed type",
         [&] { data->m_stConfData.chainActives[kZone][kNext].closeTime = static_cast<int32_t>(kNow - 1); }, true},
        {"the last step", [&] { data->m_stConfData.chainActives[kZone][kFirst].nextActiveId = 0; }, true},
        {"a next step of no type", [&] { data->m_stConfData.chainActives[kZone][kNext].chainType = 10; }, false},
        {"a step not claimed", [&] { data->m_stProfile.chainActives[kFirst].claimed = false; }, false},
        {"a step whose target is not reached", [&] { data->m_stProfile.chainActives[kFirst].state = 1; }, false},
        {"a step claimable from now", [&] { data->m_stConfData.chainActives[kZone][kFirst].startTime = kNow; }, false},
        {"a step closing now", [&] { data->m_stConfData.chainActives[kZone][kFirst].closeTime = kNow; }, false},
    };
    // The last two rows set a bound equal to kNow and expect no advance, so both ends of the claim
    // window are exclusive. The type 10 row would give index 10 + 8 = 18, which is no page. Only a
    // finished chain or a closed next step shows the hub anew.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        atStartOfSecond();
        world(5);
        h = showHubAt(12);
        ASSERT_EQ(h->m_pCurSubScene, page(12));
        // Changed after the hub is shown and before the claim, so the tabs come from the full
        // world and only the steps after the claim meet the broken condition.
        row.change();
        answerAward({confAward(2, 0, 2000)});
        ASSERT_NO_FATAL_FAILURE(claim(h, 4, kFirst));
        ASSERT_TRUE(h->hasPopComponent(h->m_pAwardPanel));
        // Page 12 is the same object in every row and its count keeps growing, so each row
        // compares with its own start.
        const int notified = page(12)->notifies;
        ASSERT_NE(h->tabAt(3), nullptr);
        // Must be off at this point, or the dot could not tell a refresh from its earlier state.
        ASSERT_FALSE(h->tabAt(3)->m_pTipDot->isVisible());
        RecordingPage::tipOf(3) = true; // seen only when the hub refreshes its dots
        ASSERT_TRUE(screen.tapSprite(h->m_pAwardPanel, 0, h->m_pAwardPanel->getX(), h->m_pAwardPanel->getY()));
        screen.tick(20);
        // Put back before the next row shows the hub, which would otherwise light the dot and fail
        // the check above.
        RecordingPage::tipOf(3) = false;
        EXPECT_EQ(stepEffect(h), nullptr);
        EXPECT_EQ(hub(), h);
        EXPECT_EQ(h->m_pCurSubScene, page(12));
        EXPECT_EQ(page(12)->notifies, notified) << "the page on show is not notified again";
        EXPECT_EQ(h->tabAt(3)->m_pTipDot->isVisible(), row.reshown);
    }
}

// Sends the same query twice, with league 7 and then 0. The first round ends in the hall, so the
// second also shows the hub coming back from there.
TEST_F(EventsHub, TheLeagueReplyOpensTheHallOnlyForALeague) {
    enterTestPages({17});
    // Type 9 gives tab 17, whose test page records that the reply reaches it as well as the hub.
    step(8709, 9);
    for (int32_t league : {7, 0}) {
        SCOPED_TRACE("league " + std::to_string(league));
        CBuisinessScene* h = showHubAt(17);
        ASSERT_NE(h, nullptr);
        ORVL::TLeagueMineParamOut mine;
        mine.league.leagueId = league;
        screen.server()->scenario().setReply(CMD_QUERY_MY_LEAGUE,
                                             standin::recordReply(CMD_QUERY_MY_LEAGUE, mine).reply);
        // As the cost-item rows ask, bound to the hub.
        ORVL::TLeagueMineParamIn in;
        ASSERT_TRUE(queueSceneRequest(*h, CMD_QUERY_MY_LEAGUE, in, true, true));
        ASSERT_TRUE(settle());
        EXPECT_EQ(page(17)->events.back().cmd, CMD_QUERY_MY_LEAGUE) << "the page hears it too";
        if (league != 0) {
            EXPECT_EQ(screen.current(), SceneManager::getInstance()->getScene(SCENE_HALL));
            EXPECT_EQ(SceneManager::getInstance()->getHistory().back(), SCENE_HALL);
        } else {
            // League 0 means that the player has none, and the hub stays on show.
            EXPECT_EQ(hub(), h);
        }
    }
}

// Opens indices 0, 3, 7 and 12 together and shows the hub without parameters, so the choice of the
// first page is the hub's own. Only the announcement keeps its real page; the other three are
// recording pages.
TEST_F(EventsHub, TheHubWithFourTabsAsAPlayerSeesIt) {
    enterTestPages({3, 7, 12});
    auto& conf = data->m_stConfData;
    conf.scrollMsgs.push_back(EventsFixtures::announcement(
        3, kNow - 3600, kNow + 3600, "少侠请留步！本周活动火热进行中，消费转盘、道具兑换与风流大礼等你来拿。"));
    conf.consumeActives.push_back(EventsFixtures::turntableRow(1, kNow - 10, kNow + 10));
    conf.rankAndExchangeActives.push_back(EventsFixtures::exchangeRow(1, 2, kNow - 10, kNow + 10));
    step(8704, 4);
    RecordingPage::tipOf(7) = true;
    CBuisinessScene* h = showHub();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(tabs(h), (std::vector<int32_t>{0, 3, 7, 12}));
    auto* announce = dynamic_cast<CWonderfulAnnounceScene*>(h->m_pCurSubScene);
    ASSERT_NE(announce, nullptr) << "the first tab built is the default";
    EXPECT_EQ(highlighted(h), std::vector<int32_t>{0});
    EXPECT_FALSE(h->tabAt(0)->m_pTipDot->isVisible()) << "seen on this showing";
    EXPECT_TRUE(h->tabAt(7)->m_pTipDot->isVisible());
    // Drawing is switched on only around the shot, and the two ticks give the screen frames to
    // draw before it is taken.
    screen.setPixels(true);
    screen.tick(2);
    const ScreenHarness::Shot shot = screen.shoot("events-hub", "events");
    EXPECT_TRUE(shot.ok()) << shot.problem;
    screen.setPixels(false);
}

} // namespace
} // namespace eventstest
