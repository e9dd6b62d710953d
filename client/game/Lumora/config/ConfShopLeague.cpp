/*
 * Answers shop, league and city battle questions from the rows in TConfData and holds no state
 * beyond constants. Most lookups go through shopLeagueEntryOf, which gives a pointer or null and
 * is applied twice for nested tables. The two shop listings run their own time and type tests
 * first, then share withinLimits, which takes the purchase limit from saleLimit. The caller
 * supplies the clock, purchase counts, VIP level and league stock. What a missing row yields
 * differs by function: 0, 9999, a default time or an untouched out parameter.
 */
#include "ConfShopLeague.h"

#include <algorithm>

namespace tessel {
namespace conf {

using namespace ORVL;

namespace {

bool isCardItem(int32_t itemId) {
    return itemId == 10002 || itemId == 10003;
}

// The limit and VIP-packet rules both listings share.
bool withinLimits(const TConfData& conf, const TSaleItemCF& row, int32_t purchases, int32_t vipLevel) {
    // A VIP limit without a matching entry is 0, and 0 purchases already reach it, so such a row
    // is hidden.
    if (row.limitType == 2 && purchases >= saleLimit(conf, row, vipLevel))
        return false;
    // Category 3 rows need a price of at least 1 and appear up to four VIP levels ahead: a player
    // at level 2 sees packets up to level 6. Widening to 64 bits keeps the + 4 from overflowing.
    if (row.category == 3 && (row.price < 1 || static_cast<int64_t>(row.vipLevel) > static_cast<int64_t>(vipLevel) + 4))
        return false;
    return true;
}

// The pointer refers into the table, so it is valid while the caller's table keeps that entry.
// Using find leaves the const table as it is, where operator[] would not compile.
template <typename M> const typename M::mapped_type* shopLeagueEntryOf(const M& table, int32_t key) {
    auto it = table.find(key);
    return it == table.end() ? nullptr : &it->second;
}

const int32_t kDefaultUpgradeSeconds = 7200;

} // namespace

const std::map<int32_t, TSaleItemCF>& zoneSaleItems(const TConfData& conf, int32_t zoneId) {
    // The empty map is static because the function returns a reference; a local one would be gone
    // before the caller could iterate over it.
    static const std::map<int32_t, TSaleItemCF> kNone;
    const auto* zone = shopLeagueEntryOf(conf.saleItemsByZone, zoneId);
    return zone ? *zone : kNone;
}

int32_t getSaleId(const TConfData& conf, int32_t itemId, int32_t currency) {
    for (const auto& e : conf.saleItems)
        if (e.second.itemId == itemId && e.second.currencyType == currency)
            return e.first;
    return 0;
}

int32_t getSalePrice(const TConfData& conf, int32_t zoneId, int32_t saleId, int32_t currency, int64_t now) {
    const TSaleItemCF* row = shopLeagueEntryOf(zoneSaleItems(conf, zoneId), saleId);
    if (!row || row->currencyType != currency)
        return 0;
    // The end of the discount window is excluded: with a window of 100 to 200, time 199 pays
    // discountPrice and time 200 pays price. Since 0 also reports a missing row or another
    // currency, callers cannot tell those two apart.
    return row->discountStart <= now && now < row->discountEnd ? row->discountPrice : row->price;
}

int32_t getItemPrice(const TConfData& conf, int32_t zoneId, int32_t itemId, int64_t now) {
    for (const auto& e : zoneSaleItems(conf, zoneId))
        if (e.second.currencyType == 1 && e.second.itemId == itemId)
            return getSalePrice(conf, zoneId, e.first, 1, now);
    return 9999;
}

// The VIP level must match exactly; a missing level does not inherit the limit of a lower one.
int32_t vipSaleLimit(const TConfData& conf, int32_t saleId, int32_t vipLevel) {
    if (const auto* rows = shopLeagueEntryOf(conf.vipLimitSaleItems, saleId))
        for (const TViplimitSaleItemCF& r : *rows)
            if (r.vipLevel == vipLevel)
                return r.buyLimit;
    return 0;
}

int32_t saleLimit(const TConfData& conf, const TSaleItemCF& row, int32_t vipLevel) {
    return row.limitByVip == 1 ? vipSaleLimit(conf, row.saleId, vipLevel) : row.buyLimit;
}

// Currency 1 splits by category, currency 2 ignores it, and currency 3 needs the player's sect in
// the row's list. Anything else, such as currency 1 with category 4, belongs to no section.
int32_t saleSection(const TSaleItemCF& row, int32_t sectId) {
    if (row.currencyType == 1 && row.category == 1)
        return 1;
    if (row.currencyType == 1 && (row.category == 2 || row.category == 3))
        return 2;
    if (row.currencyType == 2)
        return 3;
    if (row.currencyType == 3 && std::find(row.sectIds.begin(), row.sectIds.end(), sectId) != row.sectIds.end())
        return 4;
    return 0;
}

bool saleListed(const TConfData& conf, const TSaleItemCF& row, int64_t now, int32_t purchases, int32_t vipLevel) {
    if (isCardItem(row.itemId) || row.listing == 0 || now < row.startTime || now > row.endTime)
        return false;
    return withinLimits(conf, row, purchases, vipLevel);
}

// The row must be in currency 1 with listing 2, and now must lie inside both its sale window and
// its discount window.
bool limitedSaleListed(const TConfData& conf, const TSaleItemCF& row, int64_t now, int32_t purchases,
                       int32_t vipLevel) {
    if (row.currencyType != 1 || isCardItem(row.itemId) || row.listing != 2)
        return false;
    if (now < row.startTime || now > row.endTime || now < row.discountStart || now > row.discountEnd)
        return false;
    return withinLimits(conf, row, purchases, vipLevel);
}

// Takes the first row in table order that fits; out is untouched when the result is 0.
int getVipSaleItemCF(const TConfData& conf, int32_t vipLevel, bool freeGift, TSaleItemCF& out) {
    for (const auto& e : conf.saleItems) {
        const TSaleItemCF& r = e.second;
        if (r.vipLevel == vipLevel && r.limitType == 2 && (freeGift ? r.price <= 0 : r.price >= 1)) {
            out = r;
            return 1;
        }
    }
    return 0;
}

// Goods are offered one at a time in row order. If the first and third of three goods are bought,
// the result is index 1. An empty list counts as sold out.
int32_t bindShopOnSale(const std::vector<TBindShopCF>& rows, const std::set<int32_t>& bought) {
    for (size_t i = 0; i < rows.size(); ++i)
        if (!bought.count(rows[i].goodsId))
            return static_cast<int32_t>(i);
    return -1;
}

bool getLeagueCF(const TConfData& conf, int32_t level, TLeagueCF& out) {
    const TLeagueCF* row = shopLeagueEntryOf(conf.leagues, level);
    if (row)
        out = *row;
    return row != nullptr;
}

bool getLeagueBuildCf(const TConfData& conf, int32_t building, int32_t level, TLeagueBuildingCF& out) {
    const auto* levels = shopLeagueEntryOf(conf.leagueBuildings, building);
    const TLeagueBuildingCF* row = levels ? shopLeagueEntryOf(*levels, level) : nullptr;
    if (row)
        out = *row;
    return row != nullptr;
}

// The number of rows equals the highest level as long as levels are numbered from 1 without gaps;
// teamArtMaxLevel relies on the same numbering.
int32_t buildingMaxLevel(const TConfData& conf, int32_t building) {
    const auto* levels = shopLeagueEntryOf(conf.leagueBuildings, building);
    return levels ? static_cast<int32_t>(levels->size()) : 0;
}

int32_t teamArtMaxLevel(const TConfData& conf, int32_t artId) {
    const auto* levels = shopLeagueEntryOf(conf.cheats, artId);
    return levels ? static_cast<int32_t>(levels->size()) : 0;
}

int32_t buildingUpgradeSeconds(const TConfData& conf, int32_t building, int32_t level) {
    TLeagueBuildingCF row;
    return getLeagueBuildCf(conf, building, level, row) ? row.upgradeSeconds : kDefaultUpgradeSeconds;
}

// An art without rows takes the default time, but a known art without a row for this level gives
// 0. buildingUpgradeSeconds uses the default in both cases.
int32_t teamArtUpgradeSeconds(const TConfData& conf, int32_t artId, int32_t level) {
    const auto* levels = shopLeagueEntryOf(conf.cheats, artId);
    if (!levels || levels->empty())
        return kDefaultUpgradeSeconds;
    const TCheatsCF* row = shopLeagueEntryOf(*levels, level);
    return row ? row->upgradeSeconds : 0;
}

bool leagueCostsCovered(const std::vector<TLeagueItemInfoDb>& costs, const int64_t stock[3]) {
    for (const TLeagueItemInfoDb& c : costs) {
        // The stock array is indexed by resource type minus 1. An unknown type counts as a stock
        // of 0, so a positive amount of it is not covered, and the range test keeps the index
        // inside the array.
        int64_t have = c.resourceType >= 1 && c.resourceType <= 3 ? stock[c.resourceType - 1] : 0;
        if (have < c.amount)
            return false;
    }
    return true;
}

int64_t leagueSpeedUpCost(const std::vector<TLeagueItemInfoDb>& costs, int64_t remainingSeconds) {
    if (remainingSeconds <= 0)
        return 0;
    for (const TLeagueItemInfoDb& c : costs)
        if (c.resourceType == 1)
            return (remainingSeconds + 59) / 60 * c.amount;
    return 0;
}

int32_t practiceBonus(const TConfData& conf, int32_t artId, int32_t level) {
    const auto* levels = shopLeagueEntryOf(conf.cheatsPractices, artId);
    const TCheatsPracticeCF* row = levels ? shopLeagueEntryOf(*levels, level) : nullptr;
    return row ? row->attributeBonus : 0;
}

// The result is 0 with or without a match, so callers have to look at out to learn whether a city
// was found.
int getCityCF(const TConfData& conf, int32_t cityId, TCityCF& out) {
    for (const TCityCF& c : conf.cities)
        if (c.cityId == cityId) {
            out = c;
            break;
        }
    return 0;
}

int getCityBattleSceneCF(const TConfData& conf, int32_t sceneId, TCityBattleSceneCF& out) {
    for (const TCityBattleSceneCF& s : conf.cityBattleScenes)
        if (s.sceneId == sceneId) {
            out = s;
            break;
        }
    return 0;
}

int getCityRelationshipRewardCF(const TConfData& conf, int32_t cityId, std::vector<TCityRelationshipRewardCF>& out) {
    out.clear();
    for (const TCityRelationshipRewardCF& r : conf.cityRelationshipRewards)
        if (std::find(r.cityIds.begin(), r.cityIds.end(), cityId) != r.cityIds.end())
            out.push_back(r);
    return 0;
}

int64_t cityDefencePercent(const TCityCF& city, int64_t defence) {
    // Multiplying before dividing keeps the fraction from being lost: 350 of 1000 gives 35, where
    // dividing first would give 0. The result is not capped at 100.
    return city.maxDefence == 0 ? 0 : defence * 100 / city.maxDefence;
}

std::string incomeBonusText(int32_t incomeBonus) {
    // Integer division drops the part below one percent, so 1250 shows as "12%".
    return std::to_string(incomeBonus / 100) + "%";
}

int32_t cityMapReward(const TConfData& conf, int32_t cityId) {
    const auto* categories = shopLeagueEntryOf(conf.cityBattleRewards, cityId);
    const auto* rows = categories ? shopLeagueEntryOf(*categories, 6) : nullptr;
    if (rows)
        for (const TCityBattleRewardCF& r : *rows)
            if (r.rewardKind == 1 && r.post != 5 && r.post != 6)
                return r.amount;
    return 0;
}

std::vector<TCityBattleRewardCF> cityPanelRewards(const TConfData& conf, int32_t cityId, bool held) {
    std::vector<TCityBattleRewardCF> out;
    const auto* categories = shopLeagueEntryOf(conf.cityBattleRewards, cityId);
    const auto* rows = categories ? shopLeagueEntryOf(*categories, held ? 8 : 5) : nullptr;
    if (rows)
        for (const TCityBattleRewardCF& r : *rows)
            if (r.amount > 0 && !(r.rewardKind == 1 && r.rewardId == 46))
                out.push_back(r);
    return out;
}

} // namespace conf
} // namespace tessel
