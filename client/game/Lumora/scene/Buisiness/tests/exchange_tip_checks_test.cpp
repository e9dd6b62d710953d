// The exchange page's notice-dot checks as the hub's tabs and the home's
// collection window ask them, over the scene base fixture's host (no started
// client): one table of worlds around one server second, and the hub's page
// table carrying them as the dots of its pages.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "BuisinessPages.h"
#include "BuisinessTypes.h"
#include "CBuisinessScene.h"
#include "CExchangeActive.h"
#include "CommData.h"
#include "ConfActivities.h"
#include "ConfGenerals.h"
#include "ConfigManager.h"
#include "EventMsg.h"
#include "EventsExchangeFixtures.h"
#include "EventsFixtures.h"
#include "ExchangeActiveTipsEntry.h"
#include "PlayerState.h"
#include "ProfileDb.h"
#include "ShopMsg.h"
#include "SocialGameCommDef.h"
#include "scene_base_fixture.h"

namespace scenetest {
namespace {

using tessel::CExchangeActive;
using tessel::EventsExchangeFixtures;
using tessel::EventsFixtures;
using X = EventsExchangeFixtures;

// Runs the static dot checks of CExchangeActive directly on the shared player data, with no page
// or hub built. A test calls world(), adjusts a few records through the helpers below and then
// asks the check.
class EventTipChecks : public SceneBaseTest {
protected:
    static constexpr int32_t kZone = 7;
    static constexpr int64_t kNow = 1797436800;
    // The config's time fields hold 32 bits, and kNow, at 1797436800, still fits below INT32_MAX.
    static constexpr int32_t kNow32 = static_cast<int32_t>(kNow);
    // The player owns kGeneral and not kNotOwned. The first fate needs only kGeneral and is
    // complete; the second needs both and is not.
    static constexpr int32_t kFateOwned = 8941, kFateMissing = 8942, kGeneral = 8943, kNotOwned = 8944;

    void SetUp() override {
        SceneBaseTest::SetUp();
        commData->m_nZoneId = kZone;
        // The offset makes the server clock read kNow whatever the machine's time is. The app
        // clock is divided by 1000 because the offset counts seconds.
        commData->m_llServerTimeOffset = kNow - static_cast<int64_t>(appGetCurTime() / 1000);
    }
    // Both events open with their ranking running, nothing seen, nothing held.
    void world() {
        // The whole config is replaced, so activities added by an earlier case disappear.
        // References from exchange(), scoreRank() or step() are not valid across this call.
        commData->m_stConfData = ORVL::TConfData();
        auto& conf = commData->m_stConfData;
        // exchange() and scoreRank() rely on this order of the two rows.
        conf.rankAndExchangeActives = {X::event(X::kExchangeEvent, 2, kNow), X::event(X::kScoreRankEvent, 1, kNow)};
        ORVL::TFateCF owned;
        owned.id = kFateOwned;
        owned.memberIds = {kGeneral};
        ORVL::TFateCF missing;
        missing.id = kFateMissing;
        missing.memberIds = {kGeneral, kNotOwned};
        conf.fates[kFateOwned] = owned;
        conf.fates[kFateMissing] = missing;
        commData->m_stLoginData.generals.clear();
        commData->m_stLoginData.generals[kGeneral].general.petId = static_cast<int16_t>(kGeneral);
        commData->m_stLoginData.items.clear();
        commData->m_stProfile.charge = ORVL::TChargeDb();
        commData->m_stProfile.chainActives.clear();
        commData->m_stProfile.createTime = 0;
        // Clearing the seen markers makes every event new to the zone again, and a first sight
        // lights the dot by itself.
        commData->m_mapLocalConfig.clear();
        commData->m_mapBuyStatus.clear();
        commData->m_nRankItemCount = 0;
        commData->m_stActiveRankExtra.position = 0;
    }
    // A check with its marker missing answers true at first sight, before the records matter.
    // Cases about items, ranks or draws therefore set all markers first, or they would pass for
    // the wrong reason.
    void seeAll() {
        for (const char* key : {CExchangeActive::kExchangeSeenKey, CExchangeActive::kScoreRankSeenKey,
                                CExchangeActive::kChargeTurntableSeenKey})
            commData->m_mapLocalConfig[key][kZone] = 1;
    }
    ORVL::TRankAndExchangeActiveCF& exchange() { return commData->m_stConfData.rankAndExchangeActives[0]; }
    ORVL::TRankAndExchangeActiveCF& scoreRank() { return commData->m_stConfData.rankAndExchangeActives[1]; }
    ORVL::TChargeDb& charge() { return commData->m_stProfile.charge; }
    // The exchange event is the charge state's, with n event items held.
    void holding(int32_t n) {
        // The marker and the event id in the charge state are both needed before the held count
        // decides the answer. With n = 5 the first gift is affordable, with 4 it is not.
        seeAll();
        charge().exchangeActiveId = X::kExchangeEvent;
        commData->m_stLoginData.items[X::kEventItem] = n;
    }
    // The score-rank event is the charge state's and its ranking has closed.
    void rankingClosed(int32_t rank, int32_t score) {
        seeAll();
        charge().rankActiveId = X::kScoreRankEvent;
        // An end equal to the current second counts as closed. A case that needs a running ranking
        // moves it one second on after this call.
        scoreRank().periodEnd = kNow32;
        commData->m_stActiveRankExtra.position = rank;
        commData->m_nRankItemCount = score;
    }
    // Adds an open chain activity of the given type and returns its config row, so that a case can
    // change its window or parameters. The id is the base plus the type, and record() uses the
    // same sum.
    ORVL::TChainActiveCF& step(int32_t type) {
        EventsFixtures::addOpenChainActive(*commData, type, EventsFixtures::kOpenChainBase + type);
        return commData->m_stConfData.chainActives[kZone][EventsFixtures::kOpenChainBase + type];
    }
    ORVL::TChainActiveDb& record(int32_t type) {
        // The index operator creates the record when there is none. Cases about a missing record
        // must therefore not call this helper before the check.
        return commData->m_stProfile.chainActives[EventsFixtures::kOpenChainBase + type];
    }
    bool markerSaved(const char* key) {
        // The map in memory is emptied before loading, so a marker found afterwards must have come
        // from the saved config and not from the check's own write to memory.
        commData->m_mapLocalConfig.clear();
        return configManager->loadLocConfig() && commData->m_mapLocalConfig[key].count(kZone) == 1;
    }
};

// Each row of the table pairs one world with one check. Many rows are neighbours that differ by a
// single second, item or flag, which pins down the exact limit of the rule.
TEST_F(EventTipChecks, EachCheckByItsEventMarkerAndRecords) {
    const auto exchangeTip = [] { return CExchangeActive::checkCostNeedTip(tessel::ITEM_EXCHANGE_ACTIVE); };
    const auto rankTip = [] { return CExchangeActive::checkCostNeedTip(tessel::SCORE_RANK_ACTIVE); };
    const auto turntableTip = [] { return CExchangeActive::chargeTurntableNeedTip(); };
    // The kind is captured by value in the inner function, because that function is called long
    // after the outer one has returned.
    const auto showTip = [](int32_t kind) { return [kind] { return CExchangeActive::checkShow(kind); }; };
    const auto yttxTip = [] { return CExchangeActive::checkYTTXShow(7); };
    const auto costItemTip = [] { return CExchangeActive::checkCostItemGetAwardShow(); };
    const auto turntable = [&](int64_t open, int64_t close) {
        commData->m_stConfData.chargeDrawActives = {EventsFixtures::chargeTurntableRow(8951, open, close)};
    };
    const auto yttx = [&](std::map<int32_t, int32_t> fates) {
        // The fates go into the activity's fourth parameter, keyed by position. The state is 0, so
        // a lit dot for kind 7 cannot come from a reached step, which has state 2.
        step(7).param4 = fates;
        record(7).state = 0;
    };
    // setUp runs on a fresh world before the check. after, which may be null, looks at what the
    // check left behind, such as markers, the score or inserted records.
    struct Row {
        const char* name;
        std::function<void()> setUp;
        std::function<bool()> check;
        bool want;
        std::function<void()> after;
    } rows[] = {
        {"an open exchange event first seen in the zone", [] {}, exchangeTip, true,
         [&] {
             // markerSaved() leaves the reloaded config in memory, so the next line also shows
             // that the other event's marker was not written to it.
             EXPECT_TRUE(markerSaved(CExchangeActive::kExchangeSeenKey)) << "the marker is written and saved";
             EXPECT_EQ(commData->m_mapLocalConfig.count(CExchangeActive::kScoreRankSeenKey), 0u);
         }},
        {"seen only in another zone counts as first sight",
         [&] { commData->m_mapLocalConfig[CExchangeActive::kScoreRankSeenKey][kZone + 1] = 1; }, rankTip, true,
         [&] { EXPECT_TRUE(markerSaved(CExchangeActive::kScoreRankSeenKey)); }},
        {"seen, the charge state names another exchange event",
         [&] {
             // Seven items would pay for the gift, but the charge state is then pointed at another
             // event. The score starts at 3 to show that the check leaves it alone in this case,
             // while a matching event overwrites it with the held count.
             holding(7);
             charge().exchangeActiveId = X::kExchangeEvent + 100;
             commData->m_nRankItemCount = 3;
         },
         exchangeTip, false, [&] { EXPECT_EQ(commData->m_nRankItemCount, 3) << "the score is left"; }},
        {"seen, 5 held of the 5 the first gift costs", [&] { holding(5); }, exchangeTip, true,
         [&] { EXPECT_EQ(commData->m_nRankItemCount, 5) << "the held count is the event score"; }},
        {"seen, 4 held", [&] { holding(4); }, exchangeTip, false, [&] { EXPECT_EQ(commData->m_nRankItemCount, 4); }},
        {"seen, INT32_MAX held", [&] { holding(INT32_MAX); }, exchangeTip, true, nullptr},
        {"seen, INT32_MIN held", [&] { holding(INT32_MIN); }, exchangeTip, false, nullptr},
        {"an exchange row whose display starts in a second", [&] { exchange().openTime = kNow32 + 1; }, exchangeTip,
         false, [&] { EXPECT_EQ(commData->m_mapLocalConfig.count(CExchangeActive::kExchangeSeenKey), 0u); }},
        {"an exchange row whose display ended now", [&] { exchange().closeTime = kNow32; }, exchangeTip, false,
         nullptr},
        {"ranking still running, rank 5 inside 4-10",
         [&] {
             // The own rank qualifies, so the end one second ahead is the only thing keeping the
             // dot dark.
             rankingClosed(5, 0);
             scoreRank().periodEnd = kNow32 + 1;
         },
         rankTip, false, nullptr},
        {"ranking closed, rank 5 inside 4-10", [&] { rankingClosed(5, 0); }, rankTip, true, nullptr},
        {"ranking closed, rank 11 in no range", [&] { rankingClosed(11, 0); }, rankTip, false, nullptr},
        {"ranking closed, a gift already taken",
         [&] {
             // Rank 5 would light the dot, but a gift already taken closes the event for this
             // player.
             rankingClosed(5, 0);
             charge().rankGift.taken = 1;
         },
         rankTip, false, nullptr},
        {"ranking closed, the charge state names another event",
         [&] {
             // The state names the exchange event here, so the rank held does not count for the
             // score-rank event.
             rankingClosed(5, 0);
             charge().rankActiveId = X::kExchangeEvent;
         },
         rankTip, false, nullptr},
        {"ranking closed, unranked with the score equal to the score gift's need",
         [&] { rankingClosed(0, X::kScoreGiftNeed); }, rankTip, true, nullptr},
        {"ranking closed, unranked one short of the need", [&] { rankingClosed(0, X::kScoreGiftNeed - 1); }, rankTip,
         false, nullptr},
        {"ranking closed, rank INT32_MAX and score INT32_MAX", [&] { rankingClosed(INT32_MAX, INT32_MAX); }, rankTip,
         true, nullptr},
        {"ranking closed, rank INT32_MIN and score INT32_MIN", [&] { rankingClosed(INT32_MIN, INT32_MIN); }, rankTip,
         false, nullptr},
        {"a charge turntable starting now, first sight", [&] { turntable(kNow, kNow + 60); }, turntableTip, true,
         [&] { EXPECT_TRUE(markerSaved(CExchangeActive::kChargeTurntableSeenKey)); }},
        {"a charge turntable ending now", [&] { turntable(kNow - 60, kNow); }, turntableTip, false, nullptr},
        {"a charge turntable seen, no draws left",
         [&] {
             // With the marker set and no draws in the charge state, an open turntable alone does
             // not light the dot.
             seeAll();
             turntable(kNow, kNow + 60);
         },
         turntableTip, false, nullptr},
        {"a charge turntable seen, a draw left",
         [&] {
             seeAll();
             turntable(kNow, kNow + 60);
             // One remaining draw is enough. The INT32_MIN case below shows that the count must be
             // above zero, not merely different from it.
             charge().chargeDraws = 1;
         },
         turntableTip, true, nullptr},
        {"a charge turntable seen, INT32_MIN draws",
         [&] {
             seeAll();
             turntable(kNow, kNow + 60);
             charge().chargeDraws = INT32_MIN;
         },
         turntableTip, false, nullptr},
        {"a reached chain step", [&] { step(1), record(1).state = 2; }, showTip(1), true, nullptr},
        {"a chain step not reached", [&] { step(1), record(1).state = 1; }, showTip(1), false, nullptr},
        {"a reached chain step already taken",
         [&] {
             // State 2 means reached, so the claimed flag is what puts the dot out here.
             step(2);
             record(2).state = 2;
             record(2).claimed = true;
         },
         showTip(2), false, nullptr},
        {"a reached chain step whose window starts now",
         [&] {
             // A chain step's window excludes its first second, unlike the turntable above, which
             // is already open when its start equals the current time. The closing second is
             // excluded for both.
             step(3).startTime = kNow32;
             record(3).state = 2;
         },
         showTip(3), false, nullptr},
        {"a reached chain step whose window ends now",
         [&] {
             step(3).closeTime = kNow32;
             record(3).state = 2;
         },
         showTip(3), false, nullptr},
        {"a chain step without a record reads as not reached", [&] { step(4); }, showTip(4), false,
         [&] {
             // An inserted record has default values, so its state is below 2 and the dot stays
             // dark. The profile has still grown by one entry after a mere check.
             EXPECT_EQ(commData->m_stProfile.chainActives.count(EventsFixtures::kOpenChainBase + 4), 1u)
                 << "the lookup inserts";
         }},
        {"kind 7 with no fate", [&] { yttx({}); }, yttxTip, true, nullptr},
        {"kind 7 with no fate, taken",
         [&] {
             yttx({});
             record(7).claimed = true;
         },
         yttxTip, false, nullptr},
        {"kind 7 naming a fate without a record",
         [&] {
             // No fate in the config has the id 8949. Such an entry does not hold the dot back,
             // unlike a fate that exists and lacks a general.
             yttx({{0, 8949}});
         },
         yttxTip, true, nullptr},
        {"kind 7 with its first fate owned",
         [&] {
             yttx({{0, kFateOwned}});
         },
         yttxTip, true, nullptr},
        {"kind 7 with its first fate missing a general",
         [&] {
             yttx({{0, kFateMissing}});
         },
         yttxTip, false, nullptr},
        {"kind 7 with the first fate missing and the second owned",
         [&] {
             // One complete fate is enough, and it need not be the first. The next case, with both
             // incomplete, stays dark.
             yttx({{0, kFateMissing}, {1, kFateOwned}});
         },
         yttxTip, true, nullptr},
        {"kind 7 with both fates missing",
         [&] {
             yttx({{0, kFateMissing}, {1, kFateMissing}});
         },
         yttxTip, false, nullptr},
        {"a cost-item activity without a record", [&] { step(9); }, costItemTip, false,
         [&] {
             // This check leaves the profile as it was, unlike the chain step check above, which
             // adds a record.
             EXPECT_EQ(commData->m_stProfile.chainActives.count(EventsFixtures::kOpenChainBase + 9), 0u)
                 << "a plain lookup";
         }},
        {"a cost-item activity at its target", [&] { step(9), record(9).progress = 1; }, costItemTip, true, nullptr},
        {"a cost-item activity at its target, taken",
         [&] {
             // Progress 1 reaches the target of the activity as the fixture adds it, so the
             // claimed flag alone decides.
             step(9);
             record(9).progress = 1;
             record(9).claimed = true;
         },
         costItemTip, false, nullptr},
        {"a cost-item activity short of its target", [&] { step(9), record(9).progress = 0; }, costItemTip, false,
         nullptr},
    };
    // The order is fixed: world() wipes the previous case, setUp changes the fresh world, the
    // check runs once, and after sees its effects. A second call of the check could differ,
    // because the first one may write the seen marker.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        world();
        row.setUp();
        EXPECT_EQ(row.check(), row.want);
        if (row.after)
            row.after();
    }
}

TEST_F(EventTipChecks, TheLimitSaleDotIsTheSaleOpenRule) {
    world();
    auto& conf = commData->m_stConfData;
    conf.saleItemsByZone[kZone][8961] = EventsFixtures::limitSaleRow(8961, 8962, kNow);
    // The sale is open one second before its end and closed at the end itself. The dot is also
    // compared with the hub's own rule, so the two cannot drift apart unnoticed.
    for (int64_t end : {kNow + 1, kNow}) {
        SCOPED_TRACE(end);
        EventsFixtures::setLimitSaleWindow(conf, kNow - 60, end);
        EXPECT_EQ(CExchangeActive::LimitSaleNeedTip(), end > kNow);
        EXPECT_EQ(CExchangeActive::LimitSaleNeedTip(), tessel::CBuisinessScene::checkLimitSaleOpen());
    }
}

// Each page's dot answers by its own check and the pages entered before keep their makers.
TEST_F(EventTipChecks, TheHubsDotsOfPagesFourFiveAndSevenToSeventeen) {
    using tessel::BuisinessPages;
    // A maker that builds nothing is enough, as it is only compared and never called. The lambda
    // captures nothing, so it can serve as a plain function pointer with a stable address.
    const tessel::BuisinessPageMaker maker = [](tessel::SceneBase*, tessel::CProject*, int32_t) -> tessel::SceneBase* {
        return nullptr;
    };
    // The page is entered with a maker and no dot before the dots are added. Entering the dots
    // afterwards has to fill in the missing check and leave the maker in place.
    BuisinessPages::enter(tessel::SUB_CHAIN_BOXING, maker, nullptr);
    tessel::enterExchangeActiveTips();
    ASSERT_NE(BuisinessPages::find(tessel::SUB_CHAIN_BOXING), nullptr);
    EXPECT_EQ(BuisinessPages::find(tessel::SUB_CHAIN_BOXING)->make, maker);
    // The loop below relies on the page numbers from SUB_ITEM_EXCHANGE to SUB_COST_ITEM being
    // consecutive; the two pages outside that range are listed by hand.
    std::vector<int32_t> pages = {tessel::SUB_CHARGE_TURNTABLE, tessel::SUB_LIMIT_SALE};
    for (int32_t index = tessel::SUB_ITEM_EXCHANGE; index <= tessel::SUB_COST_ITEM; ++index)
        pages.push_back(index);
    const auto lit = [&](int32_t index) {
        // A page that is not in the table, or has no check, counts as dark. A missing entry thus
        // fails the test at its own index instead of crashing it.
        const tessel::BuisinessPageEntry* entry = BuisinessPages::find(index);
        return entry != nullptr && entry->tip != nullptr && entry->tip(index);
    };
    for (int32_t index : pages) {
        SCOPED_TRACE(index);
        world();
        // All markers are set, so no dot can light by first sight and the case below is the only
        // source of a lit dot.
        seeAll();
        switch (index) {
        case tessel::SUB_CHARGE_TURNTABLE:
            commData->m_stConfData.chargeDrawActives = {EventsFixtures::chargeTurntableRow(8951, kNow, kNow + 60)};
            charge().chargeDraws = 1;
            break;
        case tessel::SUB_LIMIT_SALE:
            commData->m_stConfData.saleItemsByZone[kZone][8961] = EventsFixtures::limitSaleRow(8961, 8962, kNow);
            EventsFixtures::setLimitSaleWindow(commData->m_stConfData, kNow - 60, kNow + 60);
            break;
        case tessel::SUB_ITEM_EXCHANGE:
            holding(5);
            break;
        case tessel::SUB_SCORE_RANK:
            // Rank 1 lies in the first gift's range and the score is 0, so the dot is lit by the
            // rank alone.
            rankingClosed(1, 0);
            break;
        default: {
            // The chain pages follow their activity kinds at a fixed offset, so the kind is the
            // page index minus that offset.
            const int32_t kind = index - tessel::kChainPageOffset;
            step(kind);
            // Both fields are set so that one branch serves all chain pages: the step pages look
            // for state 2, the cost-item page for progress at its target. Kind 7 has no fates here
            // and needs neither.
            record(kind).state = 2;
            record(kind).progress = 1;
        }
        }
        // Every page is asked in every world, so the test also catches a check that lights for
        // another page's event or is entered under the wrong index.
        for (int32_t other : pages)
            EXPECT_EQ(lit(other), other == index) << "page " << other;
    }
    // The page table is static and outlives the test, so the entries are removed again to keep
    // them out of later tests in the same run.
    for (int32_t index : pages)
        BuisinessPages::remove(index);
}

} // namespace
} // namespace scenetest
