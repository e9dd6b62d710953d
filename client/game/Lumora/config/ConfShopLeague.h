// Lookups and derived values over the shop, VIP limit, bound shop, league and
// city battle rows. Times are server seconds. Reads only; nothing inserted.
#pragma once

#include "SocialGameCommDef.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace tessel {
namespace conf {

// ---- Shop
// The sale rows of a zone (empty when the zone has none).
const std::map<int32_t, ORVL::TSaleItemCF>& zoneSaleItems(const ORVL::TConfData& conf, int32_t zoneId);
// Sale id of goods in saleItems: the first row (ascending sale id) with that
// item and currency; 0 when none.
int32_t getSaleId(const ORVL::TConfData& conf, int32_t itemId, int32_t currency);
// Unit price of a zone sale row of that currency: discountPrice inside
// [discountStart, discountEnd), else price; 0 for no such row.
int32_t getSalePrice(const ORVL::TConfData& conf, int32_t zoneId, int32_t saleId, int32_t currency, int64_t now);
// Gold price of an item: the first zone row of currency 1 selling it; 9999 when none.
int32_t getItemPrice(const ORVL::TConfData& conf, int32_t zoneId, int32_t itemId, int64_t now);
// Purchase limit of a sale id at a VIP level; 0 without a list or an element.
int32_t vipSaleLimit(const ORVL::TConfData& conf, int32_t saleId, int32_t vipLevel);
// The limit that applies to a row: the VIP limit when limitByVip is 1, else buyLimit.
int32_t saleLimit(const ORVL::TConfData& conf, const ORVL::TSaleItemCF& row, int32_t vipLevel);
// Item shop section 1..4 of a row for a player of a sect, 0 for none.
int32_t saleSection(const ORVL::TSaleItemCF& row, int32_t sectId);
// The listing rules shared by the item shop and the limited-sale event.
bool saleListed(const ORVL::TConfData& conf, const ORVL::TSaleItemCF& row, int64_t now, int32_t purchases,
                int32_t vipLevel);
bool limitedSaleListed(const ORVL::TConfData& conf, const ORVL::TSaleItemCF& row, int64_t now, int32_t purchases,
                       int32_t vipLevel);
// VIP packet of a level in saleItems (free gift with a price not above 0, or
// the paid packet with one of at least 1): 1 and copied, or 0.
int getVipSaleItemCF(const ORVL::TConfData& conf, int32_t vipLevel, bool freeGift, ORVL::TSaleItemCF& out);
// Index of the bound-shop row on sale (first goods id not bought), -1 when sold out.
int32_t bindShopOnSale(const std::vector<ORVL::TBindShopCF>& rows, const std::set<int32_t>& bought);

// ---- League
bool getLeagueCF(const ORVL::TConfData& conf, int32_t level, ORVL::TLeagueCF& out);
bool getLeagueBuildCf(const ORVL::TConfData& conf, int32_t building, int32_t level, ORVL::TLeagueBuildingCF& out);
int32_t buildingMaxLevel(const ORVL::TConfData& conf, int32_t building); // number of its levels
int32_t teamArtMaxLevel(const ORVL::TConfData& conf, int32_t artId);
// Upgrade seconds from a level; 7200 for a building level without a row or an art without rows.
int32_t buildingUpgradeSeconds(const ORVL::TConfData& conf, int32_t building, int32_t level);
int32_t teamArtUpgradeSeconds(const ORVL::TConfData& conf, int32_t artId, int32_t level);
// Whether the league's stock (funds, xuanwu stone, agarwood) covers every cost entry.
bool leagueCostsCovered(const std::vector<ORVL::TLeagueItemInfoDb>& costs, const int64_t stock[3]);
// Speed-up price: ceil(remaining / 60) x the league-funds amount; 0 without one.
int64_t leagueSpeedUpCost(const std::vector<ORVL::TLeagueItemInfoDb>& costs, int64_t remainingSeconds);
// Attribute bonus of a team art at a practice level, 0 without a row.
int32_t practiceBonus(const ORVL::TConfData& conf, int32_t artId, int32_t level);

// ---- City battle
// The first city / battle position row with that id copied into out; out is
// left as the caller cleared it when none matches. Both return 0.
int getCityCF(const ORVL::TConfData& conf, int32_t cityId, ORVL::TCityCF& out);
int getCityBattleSceneCF(const ORVL::TConfData& conf, int32_t sceneId, ORVL::TCityBattleSceneCF& out);
// Rows whose city list holds the city, in table order (the list is cleared first); returns 0.
int getCityRelationshipRewardCF(const ORVL::TConfData& conf, int32_t cityId,
                                std::vector<ORVL::TCityRelationshipRewardCF>& out);
// City defence as a percentage of maxDefence, 0 when maxDefence is 0.
int64_t cityDefencePercent(const ORVL::TCityCF& city, int64_t defence);
std::string incomeBonusText(int32_t incomeBonus); // hundredths of a percent as "N%"
// Reward amount shown on the city map: the first category-6 packet entry for
// ordinary members; 0 when none.
int32_t cityMapReward(const ORVL::TConfData& conf, int32_t cityId);
// Entries a city panel lists: category 8 for a held city, else 5; amounts of 0
// or less and member packet 46 are left out.
std::vector<ORVL::TCityBattleRewardCF> cityPanelRewards(const ORVL::TConfData& conf, int32_t cityId, bool held);

} // namespace conf
} // namespace tessel
