// Shop prices and listings, VIP limits, bound shops, league and city battle rows.
#include "ConfBuilder.h"
#include "ConfEquips.h"
#include "ConfShopLeague.h"

#include <gtest/gtest.h>

using namespace ORVL;
using namespace tessel;
using namespace tessel::conf;

namespace {

// Builds a row whose numbers the shop tests rely on: on sale from 100 to 1000 at price 50,
// discounted to 40 between 200 and 300. Changing a default here shifts the expected values in
// those tests.
TSaleItemCF sale(int32_t saleId, int32_t itemId) {
    TSaleItemCF s;
    s.saleId = saleId;
    s.itemId = itemId;
    s.currencyType = 1;
    s.category = 1;
    s.startTime = 100;
    s.endTime = 1000;
    s.price = 50;
    s.discountPrice = 40;
    s.discountStart = 200;
    s.discountEnd = 300;
    return s;
}

} // namespace

TEST(Shop, PricesComeFromTheZoneTable) {
    TConfData conf;
    conf.saleItems[1] = sale(1, 77);
    // The same item stands in the shared table as sale 1 and in zone 7 as sale 2, so each result
    // shows which table was used.
    conf.saleItemsByZone[7][2] = sale(2, 77);
    EXPECT_EQ(40, getSalePrice(conf, 7, 2, 1, 200));
    EXPECT_EQ(40, getSalePrice(conf, 7, 2, 1, 299));
    // The discount ends before its last value: 299 still costs 40, 300 is back to 50.
    EXPECT_EQ(50, getSalePrice(conf, 7, 2, 1, 300));
    EXPECT_EQ(0, getSalePrice(conf, 7, 2, 3, 250)); // another currency
    EXPECT_EQ(0, getSalePrice(conf, 8, 2, 1, 250));
    EXPECT_EQ(50, getItemPrice(conf, 7, 77, 100));
    // 9999 is the answer when no price is found, so a caller cannot take it for a real price. The
    // sale price lookup answers 0 instead.
    EXPECT_EQ(9999, getItemPrice(conf, 8, 77, 100)); // the shared table does not count
    EXPECT_EQ(9999, getItemPrice(conf, 7, 78, 100));
    // Sale 1 and not 2: this lookup, unlike the price lookups, goes to the shared table.
    EXPECT_EQ(1, getSaleId(conf, 77, 1));
    EXPECT_EQ(0, getSaleId(conf, 77, 2));
    // Asking for the prices of zone 8 must not leave an empty zone behind.
    EXPECT_EQ(0u, conf.saleItemsByZone.count(8));
}

TEST(Shop, ListingRules) {
    TConfData conf;
    TViplimitSaleItemCF limit;
    limit.vipLevel = 2;
    limit.buyLimit = 4;
    conf.vipLimitSaleItems[5] = {limit};
    EXPECT_EQ(4, vipSaleLimit(conf, 5, 2));
    EXPECT_EQ(0, vipSaleLimit(conf, 5, 3));
    EXPECT_EQ(0, vipSaleLimit(conf, 6, 2));

    // Sale id 5 ties this row to the VIP limit entered above, which matters once limitByVip is
    // set.
    TSaleItemCF s = sale(5, 77);
    EXPECT_TRUE(saleListed(conf, s, 100, 0, 0));
    // The sale window includes its end, while the discount window in the price lookup does not.
    EXPECT_TRUE(saleListed(conf, s, 1000, 0, 0));
    EXPECT_FALSE(saleListed(conf, s, 1001, 0, 0));
    s.listing = 0;
    EXPECT_FALSE(saleListed(conf, s, 500, 0, 0));
    s.listing = 1;
    s.limitType = 2;
    s.buyLimit = 0;
    EXPECT_FALSE(saleListed(conf, s, 500, 0, 0)); // a limit of 0 is reached at once
    // The limit now comes from the VIP table and the row's own 0 is ignored. VIP 2 may buy 4, so 3
    // bought still lists the item and 4 bought hides it.
    s.limitByVip = 1;
    EXPECT_TRUE(saleListed(conf, s, 500, 3, 2));
    EXPECT_FALSE(saleListed(conf, s, 500, 4, 2));
    EXPECT_FALSE(saleListed(conf, s, 500, 0, 3)); // no limit for that VIP level
    // Lifts the purchase limit so the checks that follow depend on the VIP level only.
    s.limitType = 0;
    s.category = 3;
    // A packet of level 6 is shown to VIP 2, four levels below it, but not to VIP 1, five levels
    // below.
    s.vipLevel = 6;
    EXPECT_FALSE(saleListed(conf, s, 500, 0, 1));
    EXPECT_TRUE(saleListed(conf, s, 500, 0, 2));
    s.price = 0;
    EXPECT_FALSE(saleListed(conf, s, 500, 0, 9));
    // The price is restored so that the item id alone can hide the row in the next check.
    s.price = 50;
    s.itemId = 10003;
    EXPECT_FALSE(saleListed(conf, s, 500, 0, 9));

    TSaleItemCF limited = sale(6, 77);
    limited.listing = 2;
    // Limited sales follow the discount window, not the sale window: 301 is well before the sale
    // end of 1000, yet the row is gone.
    EXPECT_TRUE(limitedSaleListed(conf, limited, 300, 0, 0)); // the event includes the last second
    EXPECT_FALSE(limitedSaleListed(conf, limited, 301, 0, 0));
    limited.listing = 1;
    // 250 lies inside the discount window, so the refusal comes from the listing value alone.
    EXPECT_FALSE(limitedSaleListed(conf, limited, 250, 0, 0));

    // Currency decides first. Currency 1 is split by category, currency 2 goes to section 3, and
    // currency 3 reaches section 4 only when the sect list holds the player's sect, 101 here.
    // Section 0 means the row is shown nowhere.
    struct Case {
        int32_t currency, category;
        std::vector<int32_t> sects;
        int32_t section;
    } cases[] = {{1, 1, {}, 1},    {1, 2, {}, 2},    {1, 3, {}, 2}, {2, 1, {}, 3},
                 {3, 1, {101}, 4}, {3, 1, {102}, 0}, {4, 1, {}, 0}};
    for (const Case& c : cases) {
        TSaleItemCF r;
        r.currencyType = c.currency;
        r.category = c.category;
        r.sectIds = c.sects;
        EXPECT_EQ(c.section, saleSection(r, 101)) << c.currency << "/" << c.category;
    }
}

TEST(Shop, VipPacketsAndBoundShop) {
    TConfData conf;
    TSaleItemCF gift = sale(3, 1);
    gift.vipLevel = 2;
    gift.limitType = 2;
    gift.price = 0;
    // Copied from the gift so the two rows differ only in sale id and price; the flag passed to
    // the lookup must then pick the free or the paid one.
    TSaleItemCF paid = gift;
    paid.saleId = 4;
    paid.price = 30;
    conf.saleItems[4] = paid;
    conf.saleItems[3] = gift;
    TSaleItemCF out;
    EXPECT_EQ(1, getVipSaleItemCF(conf, 2, true, out));
    EXPECT_EQ(3, out.saleId);
    EXPECT_EQ(1, getVipSaleItemCF(conf, 2, false, out));
    EXPECT_EQ(4, out.saleId);
    EXPECT_EQ(0, getVipSaleItemCF(conf, 3, false, out));
    // A price below 0 is a free gift too.
    conf.saleItems[3].price = -1;
    EXPECT_EQ(1, getVipSaleItemCF(conf, 2, true, out));
    EXPECT_EQ(3, out.saleId);
    std::vector<TBindShopCF> rows(3);
    for (int i = 0; i < 3; ++i)
        rows[static_cast<size_t>(i)].goodsId = 10 + i;
    // The result is an index into the rows, not a goods id: the first row whose goods are not yet
    // bought. With 10 and 11 bought that is index 2, and -1 means nothing is left.
    EXPECT_EQ(0, bindShopOnSale(rows, {}));
    EXPECT_EQ(2, bindShopOnSale(rows, {10, 11}));
    EXPECT_EQ(-1, bindShopOnSale(rows, {10, 11, 12}));
    EXPECT_EQ(-1, bindShopOnSale({}, {}));
}

TEST(League, LevelsCostsAndSpeedUps) {
    TConfData conf = fullConfData(2); // council hall levels 1 and 2, team art 1 levels 1 and 2
    TLeagueCF league;
    EXPECT_TRUE(getLeagueCF(conf, 2, league));
    EXPECT_EQ(30, league.memberLimit);
    EXPECT_FALSE(getLeagueCF(conf, 3, league));
    TLeagueBuildingCF building;
    EXPECT_TRUE(getLeagueBuildCf(conf, 1, 2, building));
    // This miss must leave the level 2 row from the hit above in place, because the cost checks
    // further down still read it.
    EXPECT_FALSE(getLeagueBuildCf(conf, 2, 1, building));
    EXPECT_EQ(2, buildingMaxLevel(conf, 1));
    EXPECT_EQ(0, buildingMaxLevel(conf, 3));
    EXPECT_EQ(3600, buildingUpgradeSeconds(conf, 1, 1));
    // Level 5 has no row and gets 7200 seconds, as does the unknown team art 4 below. A missing
    // row therefore never means an instant upgrade.
    EXPECT_EQ(7200, buildingUpgradeSeconds(conf, 1, 5));
    EXPECT_EQ(1800, teamArtUpgradeSeconds(conf, 1, 1));
    EXPECT_EQ(7200, teamArtUpgradeSeconds(conf, 4, 1));
    EXPECT_EQ(2, teamArtMaxLevel(conf, 1));
    EXPECT_EQ(20, practiceBonus(conf, 1, 2));
    EXPECT_EQ(0, practiceBonus(conf, 1, 3));

    // Stock is held by position, funds first and stone second, and has three slots.
    const int64_t stock[3] = {1000, 50, 0};
    EXPECT_TRUE(leagueCostsCovered(building.upgradeCosts, stock)); // funds 1000, stone 50
    EXPECT_TRUE(leagueCostsCovered({}, stock));
    const int64_t poor[3] = {999, 50, 0};
    EXPECT_FALSE(leagueCostsCovered(building.upgradeCosts, poor));
    TLeagueItemInfoDb odd;
    // Type 4 has no slot among the three. A real amount of it can never be covered, while an
    // amount of 0 asks for nothing and passes.
    odd.resourceType = 4;
    odd.amount = 1;
    EXPECT_FALSE(leagueCostsCovered({odd}, stock));
    odd.amount = 0;
    EXPECT_TRUE(leagueCostsCovered({odd}, stock));
    EXPECT_EQ(10, leagueSpeedUpCost(building.speedUpCosts, 1));
    EXPECT_EQ(10, leagueSpeedUpCost(building.speedUpCosts, 60));
    // Every started minute is charged: 1 and 60 seconds cost 10, 61 seconds count as two minutes
    // and cost 20.
    EXPECT_EQ(20, leagueSpeedUpCost(building.speedUpCosts, 61));
    EXPECT_EQ(0, leagueSpeedUpCost(building.speedUpCosts, 0));
    EXPECT_EQ(0, leagueSpeedUpCost({odd}, 600)); // no league-funds entry
}

TEST(CityBattle, LookupsAndShownValues) {
    TConfData conf = fullConfData(2);
    TCityCF city;
    EXPECT_EQ(0, getCityCF(conf, 2, city));
    EXPECT_EQ(2, city.cityId);
    TCityCF none;
    // A miss returns 0 just like a hit, so the caller has to look at the id, which stays 0 in a
    // fresh row.
    EXPECT_EQ(0, getCityCF(conf, 9, none));
    EXPECT_EQ(0, none.cityId);
    TCityBattleSceneCF scene;
    EXPECT_EQ(0, getCityBattleSceneCF(conf, 2, scene));
    EXPECT_EQ(2, scene.sceneId);
    // Starts with five filler rows: a size of 2 afterwards shows that the lookup replaces the list
    // instead of adding to it.
    std::vector<TCityRelationshipRewardCF> rel(5);
    EXPECT_EQ(0, getCityRelationshipRewardCF(conf, 2, rel));
    EXPECT_EQ(2u, rel.size()); // rows {1, 2} and {2, 3}
    getCityRelationshipRewardCF(conf, 9, rel);
    EXPECT_TRUE(rel.empty());
    // Without a maximum there is nothing to divide by, so the answer is 0. With 200, a defence of
    // 50 gives 50 * 100 / 200 = 25.
    city.maxDefence = 0;
    EXPECT_EQ(0, cityDefencePercent(city, 50));
    city.maxDefence = 200;
    EXPECT_EQ(25, cityDefencePercent(city, 50));
    // The value is in hundredths of a percent and the rest is cut off, not rounded: 250 is 2.5 and
    // shows as 2.
    EXPECT_EQ("2%", incomeBonusText(250));
    EXPECT_EQ(3, cityMapReward(conf, 1));
    EXPECT_EQ(0, cityMapReward(conf, 9));
    conf.cityBattleRewards[1][6][0].post = 6;
    EXPECT_EQ(0, cityMapReward(conf, 1));
    // The edit touches city 1 only; city 2 keeps its row and shows that the panel lists one reward
    // when nothing excludes it.
    conf.cityBattleRewards[1][8][0].rewardId = 46;
    EXPECT_TRUE(cityPanelRewards(conf, 1, true).empty());
    EXPECT_EQ(1u, cityPanelRewards(conf, 2, true).size());
    EXPECT_TRUE(cityPanelRewards(conf, 2, false).empty());
}

TEST(Equipment, NamesPicturesColoursAndTexts) {
    TConfData conf = ConfBuilder().equipment(3, "倚天剑", 5, 1).equipment(4, "屠龙刀", 0, 9).build();
    conf.equipments[3].picId = "12";
    // Id 5003 falls back to row 3, an offset of 5000. Fragment ids use 30000, as the chip colour
    // check does with 30003.
    EXPECT_EQ(getEquipName(conf, 3), getEquipName(conf, 5003));
    EXPECT_EQ("神秘装备", getEquipName(conf, 5));
    EXPECT_EQ(12, getEquipPicId(conf, 5003));
    EXPECT_EQ(0, getEquipPicId(conf, 4));
    EXPECT_EQ(0, getEquipPicId(conf, 9));
    // Read with the engine's parse: leading blanks, a clamped overflow.
    conf.equipments[3].picId = " 7x";
    EXPECT_EQ(7, getEquipPicId(conf, 3));
    conf.equipments[3].picId = "99999999999";
    EXPECT_EQ(INT32_MAX, getEquipPicId(conf, 3));
    conf.equipments[3].picId = "12";
    // The colour has its top bit set and does not fit a positive int32_t, so the expected value
    // needs the cast.
    EXPECT_EQ(static_cast<int32_t>(0xFFFF9933u), getEquipmentColor(conf, 5003));
    EXPECT_EQ(getEquipmentColor(conf, 3), getEquipmentChipColor(conf, 30003));
    EXPECT_EQ(-1, getEquipmentColor(conf, 4));
    EXPECT_EQ(-1, getEquipmentColor(conf, 8));
    // The failed colour lookup for 8 must not have created a row.
    EXPECT_EQ(0u, conf.equipments.count(8));
    TEquipmentCF row;
    EXPECT_EQ(-1, getEquipCF(conf, 5003, row)); // the exact id only
    EXPECT_EQ(0, getEquipCF(conf, 3, row));
    EXPECT_EQ("武器", getEquipType(1));
    EXPECT_EQ("", getEquipType(6));
    EXPECT_EQ("全属性", getEquipAttrType(7));
    EXPECT_EQ("未知", getEquipAttrType(8));
    EXPECT_EQ("内防", getEquipPoolType(5));
    EXPECT_EQ("", getEquipPoolType(0));
}

TEST(Equipment, GrowthForgingComposingAndPools) {
    EXPECT_EQ(62, grownAttrValue(25, 3));
    EXPECT_EQ(25, grownAttrValue(25, 0));
    // The mirror of the result for 25, so a fraction has to be cut toward zero; rounding down
    // would give a different value for negative attributes.
    EXPECT_EQ(-62, grownAttrValue(-25, 3));
    TEquipmentCF e;
    e.forgeItemId1 = 50;
    e.forgeItemCount1 = 3;
    e.forgeItemId2 = 52;
    e.forgeItemCount2 = 1;
    ForgeCosts c = forgeCosts(e);
    EXPECT_EQ(3, c.commonCount);
    EXPECT_EQ(52, c.specialItemId);
    EXPECT_EQ(1, c.specialCount);
    // Swapping the two slots must change nothing: item 50 is the common material and the other one
    // is special, whichever slot holds it.
    std::swap(e.forgeItemId1, e.forgeItemId2);
    std::swap(e.forgeItemCount1, e.forgeItemCount2);
    c = forgeCosts(e);
    EXPECT_EQ(3, c.commonCount);
    EXPECT_EQ(52, c.specialItemId);
    e.forgeItemId1 = 50;
    e.forgeItemId2 = 50;
    // Both slots now hold the common item, so no special material is left to name.
    EXPECT_EQ(0, forgeCosts(e).specialItemId);

    TConfData conf = fullConfData(); // fragments of 1: base row needs 10, offer under 3 missing
    TEquipComposeCF row;
    EXPECT_EQ(0, getEquipComposeCF(conf, 1, row));
    EXPECT_EQ(10, row.needCount);
    EXPECT_EQ(0, getEquipComposeCFByNeedCnt(conf, 1, 3, row));
    EXPECT_EQ(50, row.yuanbaoCost);
    // The offer row covers 3 missing fragments and no more; with 4 the lookup fails.
    EXPECT_EQ(-1, getEquipComposeCFByNeedCnt(conf, 1, 4, row));
    // operator[] adds an entry with no rows for the fragments of equipment 2. The key exists, yet
    // the answer must match equipment 3, which has no key.
    conf.equipComposes[30002];
    EXPECT_EQ(-1, getEquipComposeCF(conf, 2, row)); // an outer entry without rows
    EXPECT_EQ(-1, getEquipComposeCF(conf, 3, row));
    EXPECT_EQ(20, fragmentPoolExp(conf, 1, 10)); // the base row names class 1, which gives 2 a fragment
    EXPECT_EQ(0, fragmentPoolExp(conf, 3, 10));

    ConfBuilder pools;
    std::vector<TEquipPoolLvlCF> levels(6);
    for (int k = 0; k < 6; ++k)
        levels[static_cast<size_t>(k)].exp = 100 * (k + 1);
    pools.put(&TConfData::equipPoolLvlsByType, 1, levels);
    // The last argument sets where the sum ends. The expected rows run from level + 2 to twice
    // that argument + 1: level 0 with 2 gives rows 2 to 5, level 2 with 1 gives 4 to 3 and so adds
    // none, leaving just the 50.
    EXPECT_EQ(50 + 300 + 400 + 500 + 600, missingPoolExp(pools.conf(), 1, 0, 50, 100, 2)); // rows 2..5
    EXPECT_EQ(50 + 300 + 400, missingPoolExp(pools.conf(), 1, 0, 50, 100, 1));             // rows 2..3
    EXPECT_EQ(50, missingPoolExp(pools.conf(), 1, 2, 50, 100, 1));                         // 4 > 3
    EXPECT_EQ(50, missingPoolExp(pools.conf(), 2, 0, 50, 100, 9));                         // no rows
}

TEST(UpLevelTurntable, NextLevel) {
    TConfData conf;
    conf.upLvlLotteryPools[10].packetId = 1;
    conf.upLvlLotteryPools[20].packetId = 2;
    EXPECT_EQ(10, upLvlLotteryNextLevel(conf, 5, {}));
    // An entry with count 0 is the same as no entry, so level 10 is still due. Once its count is 1
    // the next is 20, even for a player at 15.
    EXPECT_EQ(10, upLvlLotteryNextLevel(conf, 15, {{10, 0}}));
    EXPECT_EQ(20, upLvlLotteryNextLevel(conf, 15, {{10, 1}}));
    EXPECT_EQ(0, upLvlLotteryNextLevel(conf, 25, {{10, 1}, {20, 2}}));
}
