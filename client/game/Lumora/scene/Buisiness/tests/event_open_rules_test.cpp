// The events' open rules as the home and the hub ask them, over the scene base
// fixture's host (no started client): one table of single-activity worlds
// around one server second, the chain walk's records, and the cost-item list.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "CBuisinessScene.h"
#include "CWonderfulAnnounceScene.h"
#include "EventsFixtures.h"
#include "scene_base_fixture.h"

namespace scenetest {
namespace {

using tessel::CBuisinessScene;
using tessel::EventsFixtures;

// Worlds are built by writing straight into commData, then the static rules of CBuisinessScene are
// asked. The helpers file their rows under kZone, so a row has to be written by hand under another
// key to belong to another zone.
class EventOpenRules : public SceneBaseTest {
protected:
    static constexpr int32_t kZone = 7;
    // The value fits in 32 bits, so the casts of kNow and its neighbours to int32_t in the rows
    // lose nothing.
    static constexpr int64_t kNow = 1797436800;

    void SetUp() override {
        SceneBaseTest::SetUp();
        commData->m_nZoneId = kZone;
        // appGetCurTime() is divided by 1000 before the subtraction, so the offset is in seconds:
        // local second plus offset gives kNow. The boundary rows, such as a window beginning at
        // now, rest on this.
        commData->m_llServerTimeOffset = kNow - static_cast<int64_t>(appGetCurTime() / 1000);
    }
    // Nothing of the events: every rule closed.
    void clearWorld() {
        // The whole configuration is replaced, but of the profile just the fields that the rows
        // change are reset. A row that touches a further profile field needs its reset here, or it
        // leaks into the rows after it.
        commData->m_stConfData = ORVL::TConfData();
        commData->m_stProfile.chainActives.clear();
        commData->m_stProfile.createTime = 0;
        // Here 1 is the closed value: flag 0 opens the limited gift, so a zeroed field would leave
        // that rule open.
        commData->m_stProfile.taskLimitGift.finishFlag = 1;
        commData->m_stProfile.vip.vipLvl = 0;
        commData->m_mapBuyStatus.clear();
        commData->m_mapLocalConfig.clear();
    }
    // Returns the stored step, so a row can adjust it after filing it. A second call with the same
    // id overwrites those adjustments with the fixture's defaults.
    ORVL::TChainActiveCF& step(int32_t id, int32_t type) {
        ORVL::TChainActiveCF& s = commData->m_stConfData.chainActives[kZone][id];
        s = EventsFixtures::chainStep(id, type, kNow);
        return s;
    }
    // Creates the record if there is none. An unclaimed record is not the same as no record: under
    // prerequisite mode 1 the chain walk stops at the first and passes the second.
    void record(int32_t id, bool claimed, int32_t state = 2) {
        ORVL::TChainActiveDb& r = commData->m_stProfile.chainActives[id];
        r.claimed = claimed;
        r.state = state;
    }
    // Files a copy under the row's own saleId, so a row must be fully changed before it is handed
    // over.
    void sale(const ORVL::TSaleItemCF& row) { commData->m_stConfData.saleItemsByZone[kZone][row.saleId] = row; }
    // Keeps the order in which the rule lists the steps, so comparing with a vector checks order
    // as well as membership.
    std::vector<int32_t> listedCostItems() {
        std::vector<ORVL::TChainActiveCF> list;
        CBuisinessScene::getCostItemGetAward(list);
        std::vector<int32_t> ids;
        for (const auto& s : list)
            ids.push_back(s.activeId);
        return ids;
    }
};

// Table test: each row opens at most a small part of a closed world and asks one rule. The lambdas
// are stored here and run in the loop at the end, after that row's world has been cleared.
TEST_F(EventOpenRules, EachRuleOverOneActivity) {
    const int64_t now = kNow;
    // The inner lambda copies the type, because the outer call has returned by the time the rule
    // runs. The braces in int64_t{...} refuse a narrowing conversion, so the returned step id
    // arrives whole.
    auto chain = [](int32_t type) { return [type] { return int64_t{CBuisinessScene::checkChainActiveOpen(type)}; }; };
    // Turns a yes or no into 1 or 0, so that these rules share the want column with the chain
    // rule, which answers with a step id.
    auto flag = [](bool (*rule)()) { return [rule] { return int64_t{rule() ? 1 : 0}; }; };
    auto exchange = [](tessel::ExchangeActiveType type) {
        return [type] { return int64_t{CBuisinessScene::checkExchangeActiveOpen(type) ? 1 : 0}; };
    };
    // A reference stays good across clearWorld(), which assigns a new value into the same object
    // and does not replace the object.
    auto& conf = commData->m_stConfData;
    auto& profile = commData->m_stProfile;
    // For chain rows want is the id of the open step, or 0 for none; for the others it is 1 or 0.
    struct Row {
        const char* name;
        std::function<void()> world;
        std::function<int64_t()> rule;
        int64_t want;
    } rows[] = {
        // Chain windows are strict at both ends.
        {"chain open inside its window", [&] { step(8801, 4); }, chain(4), 8801},
        {"chain opening now", [&] { step(8801, 4).openTime = now; }, chain(4), 0},
        {"chain closing now", [&] { step(8801, 4).closeTime = now; }, chain(4), 0},
        {"chain of another type", [&] { step(8801, 5); }, chain(4), 0},
        {"chain of another zone", [&] { conf.chainActives[kZone + 1][8801] = EventsFixtures::chainStep(8801, 4, now); },
         chain(4), 0},
        // The other tables open at their begin and close at their end.
        {"charge-and-consume beginning now",
         [&] { conf.chargeAndConsumeActives.push_back(EventsFixtures::chargeRow(1, 1, now, now + 10)); },
         flag(&CBuisinessScene::checkChargeAndConsumeOpen), 1},
        {"charge-and-consume ending now",
         [&] { conf.chargeAndConsumeActives.push_back(EventsFixtures::chargeRow(1, 1, now - 10, now)); },
         flag(&CBuisinessScene::checkChargeAndConsumeOpen), 0},
        {"turntable beginning now",
         [&] { conf.consumeActives.push_back(EventsFixtures::turntableRow(1, now, now + 10)); },
         flag(&CBuisinessScene::checkTurnTableOpen), 1},
        {"turntable ending now", [&] { conf.consumeActives.push_back(EventsFixtures::turntableRow(1, now - 10, now)); },
         flag(&CBuisinessScene::checkTurnTableOpen), 0},
        {"charge turntable beginning now",
         [&] { conf.chargeDrawActives.push_back(EventsFixtures::chargeTurntableRow(1, now, now + 10)); },
         flag(&CBuisinessScene::checkChargeTurnTableOpen), 1},
        {"charge turntable ending now",
         [&] { conf.chargeDrawActives.push_back(EventsFixtures::chargeTurntableRow(1, now - 10, now)); },
         flag(&CBuisinessScene::checkChargeTurnTableOpen), 0},
        {"a consume turntable is not a charge turntable",
         [&] { conf.consumeActives.push_back(EventsFixtures::turntableRow(1, now - 10, now + 10)); },
         flag(&CBuisinessScene::checkChargeTurnTableOpen), 0},
        {"item exchange (kind 2) beginning now",
         [&] { conf.rankAndExchangeActives.push_back(EventsFixtures::exchangeRow(1, 2, now, now + 10)); },
         exchange(tessel::ITEM_EXCHANGE_ACTIVE), 1},
        {"item exchange ending now",
         [&] { conf.rankAndExchangeActives.push_back(EventsFixtures::exchangeRow(1, 2, now - 10, now)); },
         exchange(tessel::ITEM_EXCHANGE_ACTIVE), 0},
        {"score rank (kind 1) open",
         [&] { conf.rankAndExchangeActives.push_back(EventsFixtures::exchangeRow(1, 1, now - 10, now + 10)); },
         exchange(tessel::SCORE_RANK_ACTIVE), 1},
        {"a score rank row opens no item exchange",
         [&] { conf.rankAndExchangeActives.push_back(EventsFixtures::exchangeRow(1, 1, now - 10, now + 10)); },
         exchange(tessel::ITEM_EXCHANGE_ACTIVE), 0},
        // Time type 2 moves both bounds by the profile's tag 4; type 3 has no window.
        {"relative window around now",
         [&] {
             // The bounds are offsets from createTime: now - 5000 + 4900 is now - 100 and now -
             // 5000 + 5100 is now + 100, so now lies inside.
             profile.createTime = static_cast<int32_t>(now - 5000);
             ORVL::TChainActiveCF& s = step(8802, 4);
             s.timeMode = 2;
             s.openTime = 4900;
             s.closeTime = 5100;
         },
         chain(4), 8802},
        {"relative window whose moved end is now",
         [&] {
             profile.createTime = static_cast<int32_t>(now - 5000);
             ORVL::TChainActiveCF& s = step(8802, 4);
             s.timeMode = 2;
             s.openTime = 4900;
             // now - 5000 + 5000 is exactly now, and the end is strict for moved bounds too.
             s.closeTime = 5000;
         },
         chain(4), 0},
        {"relative window whose moved begin is now",
         [&] {
             profile.createTime = static_cast<int32_t>(now - 5000);
             ORVL::TChainActiveCF& s = step(8802, 4);
             s.timeMode = 2;
             // The moved begin falls exactly on now, which is not yet open.
             s.openTime = 5000;
             s.closeTime = 5100;
         },
         chain(4), 0},
        {"relative bounds moved past now by the base",
         [&] {
             ORVL::TChainActiveCF& s = step(8802, 4);
             s.timeMode = 2;
             // The step keeps the fixture's absolute bounds, which are open around now when
             // unmoved. Adding 7200 seconds to both puts the begin at now or later, so the step
             // has not begun.
             profile.createTime = 3600 * 2;
         },
         chain(4), 0},
        {"time type 3 is never open", [&] { step(8803, 4).timeMode = 3; }, chain(4), 0},
        {"relative from INT32_MAX, INT32_MIN to INT32_MAX: open in 64 bits",
         [&] {
             // The begin is INT32_MAX + INT32_MIN = -1 and the end 2 * INT32_MAX = 4294967294,
             // well after now. A 32-bit sum would wrap the end to -2 and close the step.
             profile.createTime = INT32_MAX;
             ORVL::TChainActiveCF& s = step(8804, 4);
             s.timeMode = 2;
             s.openTime = INT32_MIN;
             s.closeTime = INT32_MAX;
         },
         chain(4), 8804},
        {"relative from INT32_MIN, INT32_MIN to INT32_MAX: ended long ago",
         [&] {
             // The begin is -4294967296 and the end INT32_MIN + INT32_MAX = -1, long before now.
             profile.createTime = INT32_MIN;
             ORVL::TChainActiveCF& s = step(8804, 4);
             s.timeMode = 2;
             s.openTime = INT32_MIN;
             s.closeTime = INT32_MAX;
         },
         chain(4), 0},
        // The walk stops at the first unclaimed step in its window.
        {"first step waits on an unclaimed prerequisite (mode 1)",
         [&] {
             ORVL::TChainActiveCF& first = step(8810, 4);
             first.prerequisiteMode = 1;
             first.prerequisites[8800] = 1;
             record(8800, false);
             // This step has no prerequisite and would be open on its own. The answer is still 0,
             // which shows that the walk stops at 8810 and does not fall through to it.
             step(8811, 4);
         },
         chain(4), 0},
        {"a prerequisite without a record passes (mode 1)",
         [&] {
             ORVL::TChainActiveCF& first = step(8810, 4);
             first.prerequisiteMode = 1;
             // 8800 is named but has no record, and the walk counts that as no obstacle.
             first.prerequisites[8800] = 1;
         },
         chain(4), 8810},
        {"every recorded prerequisite claimed (mode 1)",
         [&] {
             ORVL::TChainActiveCF& first = step(8810, 4);
             first.prerequisiteMode = 1;
             first.prerequisites[8800] = 1;
             // 8801 is left without a record on purpose: with 8800 claimed, both prerequisites
             // pass, each for its own reason.
             first.prerequisites[8801] = 1;
             record(8800, true);
         },
         chain(4), 8810},
        {"mode 2 without prerequisites", [&] { step(8810, 4).prerequisiteMode = 2; }, chain(4), 0},
        {"mode 2 with one claimed of two",
         [&] {
             ORVL::TChainActiveCF& first = step(8810, 4);
             first.prerequisiteMode = 2;
             first.prerequisites[8800] = 1;
             first.prerequisites[8801] = 1;
             // The unclaimed 8800 does not block here: mode 2 is satisfied by the claimed 8801
             // alone.
             record(8800, false);
             record(8801, true);
         },
         chain(4), 8810},
        {"mode 2 with none claimed",
         [&] {
             ORVL::TChainActiveCF& first = step(8810, 4);
             first.prerequisiteMode = 2;
             first.prerequisites[8800] = 1;
             record(8800, false);
         },
         chain(4), 0},
        {"an unknown mode", [&] { step(8810, 4).prerequisiteMode = 3; }, chain(4), 0},
        {"an unclaimed step outside its window lets the walk go on",
         [&] {
             // The end lies one second back, so 8810 is unclaimed but closed, and the walk moves
             // on to 8811 where an open step would have ended it.
             step(8810, 4).closeTime = static_cast<int32_t>(now - 1);
             step(8811, 4);
         },
         chain(4), 8811},
        // The last step stays listed after its claim; one with a next step does not.
        {"the claimed last step (next 0, mode 0)",
         [&] {
             // The step keeps the fixture's next id 0 and mode 0, and both are needed for it to
             // stay after the claim; the next two rows change one of them each.
             step(8820, 4);
             record(8820, true);
         },
         chain(4), 8820},
        {"a claimed step with a next step",
         [&] {
             // Step 8821 is not in the table, yet the claimed step goes: a next id other than 0 is
             // enough for the walk. The cost-item list differs, as it looks for the next step
             // among those listed.
             step(8820, 4).nextActiveId = 8821;
             record(8820, true);
         },
         chain(4), 0},
        {"a claimed step with a prerequisite mode",
         [&] {
             step(8820, 4).prerequisiteMode = 2;
             record(8820, true);
         },
         chain(4), 0},
        // Announcements of kinds 1 and 3 count, strictly inside their window.
        {"announcement kind 1",
         [&] { conf.scrollMsgs.push_back(EventsFixtures::announcement(1, now - 10, now + 10, "甲")); },
         flag(&CBuisinessScene::checkWonderfulAnnounceSceneOpen), 1},
        {"announcement kind 2",
         [&] { conf.scrollMsgs.push_back(EventsFixtures::announcement(2, now - 10, now + 10, "乙")); },
         flag(&CBuisinessScene::checkWonderfulAnnounceSceneOpen), 0},
        {"announcement kind 3",
         [&] { conf.scrollMsgs.push_back(EventsFixtures::announcement(3, now - 10, now + 10, "丙")); },
         flag(&CBuisinessScene::checkWonderfulAnnounceSceneOpen), 1},
        {"announcement beginning now",
         [&] { conf.scrollMsgs.push_back(EventsFixtures::announcement(1, now, now + 10, "丁")); },
         flag(&CBuisinessScene::checkWonderfulAnnounceSceneOpen), 0},
        // The limited gift follows the profile's finish flag.
        {"limited gift with finish flag 0", [&] { profile.taskLimitGift.finishFlag = 0; },
         flag(&CBuisinessScene::checkLimitGiftOpen), 1},
        {"limited gift with finish flag 1", [] {}, flag(&CBuisinessScene::checkLimitGiftOpen), 0},
        // The limited sale: its keys' window, then its rows.
        {"limited sale with one row",
         [&] {
             // Both parts are needed: the window keys must hold now and at least one row of the
             // zone must pass. The rows below take away one or the other.
             EventsFixtures::setLimitSaleWindow(conf, now - 10, now + 10);
             sale(EventsFixtures::limitSaleRow(8830, 8830, now));
         },
         flag(&CBuisinessScene::checkLimitSaleOpen), 1},
        {"limited sale beginning now",
         [&] {
             // The begin is inclusive, unlike the strict begin of a chain step.
             EventsFixtures::setLimitSaleWindow(conf, now, now + 10);
             sale(EventsFixtures::limitSaleRow(8830, 8830, now));
         },
         flag(&CBuisinessScene::checkLimitSaleOpen), 1},
        {"limited sale at limit_buy_end",
         [&] {
             // The end is exclusive, so the sale is closed in the very second that limit_buy_end
             // names.
             EventsFixtures::setLimitSaleWindow(conf, now - 10, now);
             sale(EventsFixtures::limitSaleRow(8830, 8830, now));
         },
         flag(&CBuisinessScene::checkLimitSaleOpen), 0},
        {"limited sale keys INT32_MIN to INT32_MAX",
         [&] {
             // The widest 32-bit keys must still compare correctly with now on both sides.
             EventsFixtures::setLimitSaleWindow(conf, INT32_MIN, INT32_MAX);
             sale(EventsFixtures::limitSaleRow(8830, 8830, now));
         },
         flag(&CBuisinessScene::checkLimitSaleOpen), 1},
        {"limited sale without a row", [&] { EventsFixtures::setLimitSaleWindow(conf, now - 10, now + 10); },
         flag(&CBuisinessScene::checkLimitSaleOpen), 0},
        {"a row of another zone",
         [&] {
             EventsFixtures::setLimitSaleWindow(conf, now - 10, now + 10);
             conf.saleItemsByZone[kZone + 1][8830] = EventsFixtures::limitSaleRow(8830, 8830, now);
         },
         flag(&CBuisinessScene::checkLimitSaleOpen), 0},
        {"a row whose sale and discount end now still counts",
         [&] {
             EventsFixtures::setLimitSaleWindow(conf, now - 10, now + 10);
             ORVL::TSaleItemCF row = EventsFixtures::limitSaleRow(8830, 8830, now);
             // A row's own end and discount end are inclusive, while the end of the window keys is
             // not. One second earlier, either one would take the row off the list.
             row.endTime = static_cast<int32_t>(now);
             row.discountEnd = static_cast<int32_t>(now);
             sale(row);
         },
         flag(&CBuisinessScene::checkLimitSaleOpen), 1},
    };
    // A failed EXPECT_EQ does not end the loop, so each row is tried, and SCOPED_TRACE puts the
    // row's name in the failure message.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Must run before world(), or steps, records and announcements of the row before would
        // answer for this one.
        clearWorld();
        row.world();
        EXPECT_EQ(row.rule(), row.want);
    }
}

// Asks about one row at a time. The row is passed straight to isLimitSaleItem and is not filed in
// the configuration, so the window keys play no part.
TEST_F(EventOpenRules, TheLimitedSaleListsOnlyItsRows) {
    const int64_t now = kNow;
    // The player's level is the base for the VIP rows: packets up to level 2 + 4 = 6 are listed,
    // and the matching VIP limit is the one for level 2.
    commData->m_stProfile.vip.vipLvl = 2;
    struct Row {
        const char* name;
        std::function<void(ORVL::TSaleItemCF&)> change;
        bool listed;
    } rows[] = {
        {"the fixture's row", [](ORVL::TSaleItemCF&) {}, true},
        {"the week card", [](ORVL::TSaleItemCF& r) { r.itemId = 10002; }, false},
        {"the month card", [](ORVL::TSaleItemCF& r) { r.itemId = 10003; }, false},
        {"another currency", [](ORVL::TSaleItemCF& r) { r.currencyType = 2; }, false},
        {"listed in the shop only", [](ORVL::TSaleItemCF& r) { r.listing = 1; }, false},
        {"on sale from the next second", [&](ORVL::TSaleItemCF& r) { r.startTime = static_cast<int32_t>(now + 1); },
         false},
        {"on sale from now", [&](ORVL::TSaleItemCF& r) { r.startTime = static_cast<int32_t>(now); }, true},
        {"sale ended a second ago", [&](ORVL::TSaleItemCF& r) { r.endTime = static_cast<int32_t>(now - 1); }, false},
        {"discount from the next second",
         [&](ORVL::TSaleItemCF& r) { r.discountStart = static_cast<int32_t>(now + 1); }, false},
        {"discount ended a second ago", [&](ORVL::TSaleItemCF& r) { r.discountEnd = static_cast<int32_t>(now - 1); },
         false},
        {"limited, two of three bought",
         [&](ORVL::TSaleItemCF& r) {
             r.limitType = 2;
             r.buyLimit = 3;
             commData->m_mapBuyStatus[r.saleId].boughtCount = 2;
         },
         true},
        {"limited, three of three bought",
         [&](ORVL::TSaleItemCF& r) {
             r.limitType = 2;
             r.buyLimit = 3;
             commData->m_mapBuyStatus[r.saleId].boughtCount = 3;
         },
         false},
        {"limited, none bought of INT32_MAX",
         [](ORVL::TSaleItemCF& r) {
             // No purchase status is stored for the sale, and that counts as nothing bought.
             r.limitType = 2;
             r.buyLimit = INT32_MAX;
         },
         true},
        {"limited, INT32_MAX bought of INT32_MAX",
         [&](ORVL::TSaleItemCF& r) {
             // The limit is reached exactly at the largest value, so nothing is left.
             r.limitType = 2;
             r.buyLimit = INT32_MAX;
             commData->m_mapBuyStatus[r.saleId].boughtCount = INT32_MAX;
         },
         false},
        {"limited, INT32_MIN bought of 0",
         [&](ORVL::TSaleItemCF& r) {
             r.limitType = 2;
             // What is left would be 0 - INT32_MIN = 2147483648, one more than int32_t can hold.
             // Worked out in 32 bits it could turn negative and hide the row.
             commData->m_mapBuyStatus[r.saleId].boughtCount = INT32_MIN;
         },
         true},
        {"shown-only limit, more bought than the limit",
         [&](ORVL::TSaleItemCF& r) {
             // With limit type 1 the purchase count does not take the row off the list; type 2 is
             // the one that does.
             r.limitType = 1;
             commData->m_mapBuyStatus[r.saleId].boughtCount = 5;
         },
         true},
        {"VIP limit of the player's level, one left",
         [&](ORVL::TSaleItemCF& r) {
             r.limitType = 2;
             r.limitByVip = 1;
             // The row's own limit of 0 would refuse the sale. It is listed because the limit for
             // level 2 is used in its place: 2 allowed, 1 bought, 1 left.
             r.buyLimit = 0;
             ORVL::TViplimitSaleItemCF limit;
             limit.vipLevel = 2;
             limit.buyLimit = 2;
             commData->m_stConfData.vipLimitSaleItems[r.saleId] = {limit};
             commData->m_mapBuyStatus[r.saleId].boughtCount = 1;
         },
         true},
        {"VIP limit of another level only",
         [&](ORVL::TSaleItemCF& r) {
             r.limitType = 2;
             r.limitByVip = 1;
             // The row's own limit of 9 would allow the sale, but with no entry for level 2 there
             // is no fallback to it, and the row is hidden.
             r.buyLimit = 9;
             ORVL::TViplimitSaleItemCF limit;
             limit.vipLevel = 3;
             limit.buyLimit = 2;
             commData->m_stConfData.vipLimitSaleItems[r.saleId] = {limit};
         },
         false},
        {"VIP packet four levels up",
         [](ORVL::TSaleItemCF& r) {
             r.category = 3;
             // Level 6 is 2 + 4, the highest packet a level 2 player sees; the next row's 7 is one
             // too many.
             r.vipLevel = 6;
         },
         true},
        {"VIP packet five levels up",
         [](ORVL::TSaleItemCF& r) {
             r.category = 3;
             r.vipLevel = 7;
         },
         false},
        {"VIP packet of level INT32_MAX",
         [](ORVL::TSaleItemCF& r) {
             r.category = 3;
             r.vipLevel = INT32_MAX;
         },
         false},
        {"VIP packet of level INT32_MIN",
         [](ORVL::TSaleItemCF& r) {
             r.category = 3;
             // INT32_MIN - 2 does not fit in 32 bits and could wrap to a large positive gap, which
             // would hide a packet that lies below the player's level.
             r.vipLevel = INT32_MIN;
         },
         true},
        {"free VIP gift",
         [](ORVL::TSaleItemCF& r) {
             r.category = 3;
             // Price 0 in category 3 keeps the gift out of the limited sale.
             r.price = 0;
         },
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share sale id 8840, so a purchase count or VIP limit left by one would apply to
        // the next. The VIP level set above stays for the whole loop.
        commData->m_mapBuyStatus.clear();
        commData->m_stConfData.vipLimitSaleItems.clear();
        ORVL::TSaleItemCF sale = EventsFixtures::limitSaleRow(8840, 8840, now);
        row.change(sale);
        EXPECT_EQ(CBuisinessScene::isLimitSaleItem(sale), row.listed);
    }
}

// Asking the rule has a side effect: the walk leaves a default record for each step it reads, even
// one whose window is closed. It leaves none for prerequisites, later steps or other types.
TEST_F(EventOpenRules, TheWalkRecordsOnlyTheStepsOfItsTypeThatItReads) {
    clearWorld();
    ORVL::TChainActiveCF& first = step(8850, 4);
    first.closeTime = static_cast<int32_t>(kNow - 1); // read, passed over
    ORVL::TChainActiveCF& second = step(8851, 4);
    second.prerequisiteMode = 1;
    second.prerequisites[8849] = 1; // searched only
    step(8852, 4);                  // after the stop: not read
    step(8853, 5);                  // another type
    // 8851 is open because its prerequisite 8849 has no record, which mode 1 lets pass.
    EXPECT_EQ(CBuisinessScene::checkChainActiveOpen(4), 8851);
    std::set<int32_t> recorded;
    for (const auto& entry : commData->m_stProfile.chainActives)
        recorded.insert(entry.first);
    EXPECT_EQ(recorded, (std::set<int32_t>{8850, 8851}));
    // operator[] would insert a missing record, so this line follows the comparison of the ids and
    // cannot affect it.
    EXPECT_FALSE(commData->m_stProfile.chainActives[8850].claimed) << "a default record";
}

// For type 9 checkChainActiveOpen answers with the number of listed steps, not with a step id. The
// list has its own rules for claims and prerequisites, stricter than the walk's in mode 1.
TEST_F(EventOpenRules, CostItemEventsCountTheListedSteps) {
    clearWorld();
    EXPECT_EQ(CBuisinessScene::checkChainActiveOpen(9), 0);
    // The list goes in with one step although the table is empty, so an empty list afterwards
    // proves that the call cleared it.
    std::vector<ORVL::TChainActiveCF> none{EventsFixtures::chainStep(1, 9, kNow)};
    EXPECT_EQ(CBuisinessScene::getCostItemGetAward(none), 0);
    EXPECT_TRUE(none.empty()) << "the list is emptied first";
    // A claimed step gives its place to its listed next step; one whose next step is not listed stays.
    step(8860, 9).nextActiveId = 8861;
    record(8860, true);
    step(8861, 9).sortOrder = 3;
    // 8899 is not in the table, so nothing can take the place of 8862 and it stays listed after
    // its claim.
    step(8862, 9).nextActiveId = 8899;
    record(8862, true);
    // Mode 1 needs every prerequisite recorded and claimed.
    ORVL::TChainActiveCF& all = step(8863, 9);
    all.prerequisiteMode = 1;
    // 8860 has itself left the list by now, but its claimed record still satisfies the
    // prerequisite.
    all.prerequisites[8860] = 1;
    all.sortOrder = 7;
    ORVL::TChainActiveCF& missing = step(8864, 9);
    missing.prerequisiteMode = 1;
    missing.prerequisites[8860] = 1;
    // 8898 has no record, which keeps 8864 off this list; the chain walk would let the same step
    // pass.
    missing.prerequisites[8898] = 1;
    ORVL::TChainActiveCF& unclaimed = step(8865, 9);
    unclaimed.prerequisiteMode = 1;
    unclaimed.prerequisites[8866] = 1;
    // 8866 exists as a record without a step, which is enough to serve as a prerequisite for 8865
    // and 8867.
    record(8866, false);
    // Mode 2 needs one claimed prerequisite; other modes and closed windows list nothing.
    ORVL::TChainActiveCF& any = step(8867, 9);
    any.prerequisiteMode = 2;
    any.prerequisites[8866] = 1;
    // The claimed 8862 is enough for mode 2, although 8866 is unclaimed.
    any.prerequisites[8862] = 1;
    step(8868, 9).prerequisiteMode = 5;
    // The window is strict here too: a step opening at now is not listed yet.
    step(8869, 9).openTime = static_cast<int32_t>(kNow);
    step(8870, 8);
    // The steps come out in id order, with sort orders 3 and 7 set on 8861 and 8863.
    EXPECT_EQ(listedCostItems(), (std::vector<int32_t>{8861, 8862, 8863, 8867}));
    EXPECT_EQ(CBuisinessScene::checkChainActiveOpen(9), 4);
    // count() looks without inserting; operator[] would create the very record whose absence is
    // being checked.
    EXPECT_EQ(commData->m_stProfile.chainActives.count(8861), 0u) << "the list only searches the records";
    // A chain of three claimed steps listed together keeps only its last.
    clearWorld();
    // 8871 and 8872 carry claims and 8873 has no record. 8871 must go although its next step 8872
    // goes as well, so being replaced does not depend on the next step staying to the end.
    step(8871, 9).nextActiveId = 8872;
    step(8872, 9).nextActiveId = 8873;
    step(8873, 9);
    record(8871, true);
    record(8872, true);
    EXPECT_EQ(listedCostItems(), (std::vector<int32_t>{8873}));
}

TEST_F(EventOpenRules, WithoutAModelNothingIsOpen) {
    // Without a host the rules must answer closed, with 0 or false, and not reach for a profile or
    // configuration.
    tessel::SceneManager::setHost(nullptr);
    EXPECT_EQ(CBuisinessScene::checkChainActiveOpen(4), 0);
    EXPECT_EQ(CBuisinessScene::checkChainActiveOpen(9), 0);
    EXPECT_FALSE(CBuisinessScene::checkLimitGiftOpen());
    EXPECT_FALSE(CBuisinessScene::checkLimitSaleOpen());
    EXPECT_FALSE(CBuisinessScene::checkWonderfulAnnounceSceneOpen());
    EXPECT_FALSE(tessel::CWonderfulAnnounceScene::checkActiveAnnounceNeedTip());
    // The host is set through a static call and outlasts this test's body, so it is put back. The
    // checks above are EXPECTs, so a failing one still lets control reach this line.
    tessel::SceneManager::setHost(&host);
}

} // namespace
} // namespace scenetest
