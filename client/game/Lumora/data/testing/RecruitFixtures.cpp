/*
 * Builds the configuration rows and player state that tests of the recruit draw read, from the
 * constants of the struct. Everything is written into objects the caller passes in and no state is
 * kept here. addConf calls addKeys first and then adds items, the sale row, VIP rows, chain
 * activities and species, while addPlayer fills the bag and the lottery entries through lotteryMap
 * and entry. Zone tables are filled for zones already present, so a caller must create its zones
 * before calling addConf.
 */
#include "RecruitFixtures.h"

#include <string>
#include <utility>
#include <vector>

#include "CommData.h"
#include "ConfBuilder.h"
#include "ConfShop.h"
#include "ConfDefs.h"
#include "ORVLDef.h"

namespace tessel {

// Before C++17 an array indexed at run time, as in addConf, needs this definition outside the
// struct; from C++17 on it is a permitted redeclaration.
constexpr int16_t RecruitFixtures::kDrawSpecies[3];

void RecruitFixtures::addKeys(ORVL::TConfData& conf) {
    // Values become decimal text, as the settings maps hold strings. The kHundred cooldown
    // constants belong to the LOTTERY_TEN_THOUSAND_CD_PAY keys and the kTenK ones to
    // LOTTERY_SOUL_CD_PAY, so keep the pairing when changing either.
    const std::pair<const char*, int64_t> keys[] = {
        {ORVLDef::LOTTERY_SOUL_CD_FREE_TIMES, kFreeTimes},
        {ORVLDef::LOTTERY_SOUL_CD_FREE_INTERVAL, kFreeInterval},
        {ORVLDef::LOTTERY_TEN_THOUSAND_CD_PAY_INTERVAL, kHundredInterval},
        {ORVLDef::LOTTERY_TEN_THOUSAND_CD_PAY_TIMES, kHundredTimes},
        {ORVLDef::LOTTERY_SOUL_CD_PAY_INTERVAL, kTenKInterval},
        {ORVLDef::LOTTERY_SOUL_CD_PAY_TIMES, kTenKTimes},
        {ORVLDef::LOTTERY_HUNDRED_SOUL_YUANBAO, kHundredPrice},
        {ORVLDef::LOTTERY_TEN_THOUSAND_SOUL_YUANBAO, kTenKPrice},
        {ORVLDef::LOTTERY_TEN_THOUSAND_TEN_SOUL_DISCOUNT, kTenDrawPrice},
        {ORVLDef::HUNDRED_LOTTERY_ACTIVE_BEGIN, 1},
        {ORVLDef::HUNDRED_LOTTERY_ACTIVE_END, 2},
        {ORVLDef::HUNDRED_LOTTERY_ACTIVE_ITEM, kHundredActiveItem},
        {ORVLDef::HUNDRED_LOTTERY_ACTIVE_SHELL_MONEY, kHundredActiveMoney},
        {ORVLDef::THOUSAND_LOTTERY_ACTIVE_BEGIN, 1},
        {ORVLDef::THOUSAND_LOTTERY_ACTIVE_END, 2},
        {ORVLDef::THOUSAND_LOTTERY_ACTIVE_ITEM, kTenKActiveItem},
        {ORVLDef::THOUSAND_LOTTERY_ACTIVE_SHELL_MONEY, kTenKActiveMoney},
        {ORVLDef::LOTTERY_TEN_THOUSAND_SOUL_MUST3, kMust3},
        {ORVLDef::LOTTERY_TEN_THOUSAND_SOUL_MUST6, kMust6},
        {ORVLDef::LOTTERY_TEN_THOUSAND_SOUL_MUST10, kMust10},
    };
    // A zone's own settings replace the shared ones, so every set carries the keys.
    std::vector<std::map<std::string, std::string>*> sets = {&conf.commConf};
    // Collects pointers into the maps, so the zone table must not lose entries before the loop
    // below has run.
    for (auto& zone : conf.commConfByZone)
        sets.push_back(&zone.second);
    // Assignment through the index overwrites a value already there, so a second call leaves the
    // same settings.
    for (auto* settings : sets)
        for (const auto& [key, value] : keys)
            (*settings)[key] = std::to_string(value);
}

void RecruitFixtures::addConf(ORVL::TConfData& conf) {
    addKeys(conf);
    conf.itemInfos[ORVL::ITEM_RECOMMEND_LETTER] = confItem(ORVL::ITEM_RECOMMEND_LETTER, "推荐信");
    conf.itemInfos[ORVL::ITEM_BOXING] = confItem(ORVL::ITEM_BOXING, "沙包");
    conf.itemInfos[ORVL::ITEM_SECOND_CURRENCY] = confItem(ORVL::ITEM_SECOND_CURRENCY, "招贤令");

    // The shared table and every zone's own, as a server sends them.
    ORVL::TSaleItemCF sale;
    sale.saleId = kBoxingSaleId;
    sale.itemId = ORVL::ITEM_BOXING;
    sale.currencyType = 1;
    sale.category = 1;
    sale.price = kBoxingSalePrice;
    // The largest signed 32-bit value; read as Unix seconds it lies in January 2038, so the sale
    // does not run out during a test.
    sale.endTime = 0x7FFFFFFF;
    conf.saleItems[kBoxingSaleId] = sale;
    for (auto& zone : conf.saleItemsByZone)
        zone.second[kBoxingSaleId] = sale;

    auto& vips = conf.vipPrivileges;
    // The size before the push serves as the new level, which relies on existing rows running from
    // 0 without gaps: with four rows present, levels 4 and 5 are added.
    while (static_cast<int32_t>(vips.size()) < kVipRows) {
        ORVL::TVipPrivilegeCF row;
        row.vipLevel = static_cast<int32_t>(vips.size());
        vips.push_back(row);
    }
    // Covers rows that were there before too, so level 2 gets 0 and level 3 gets 1 whatever they
    // held.
    for (ORVL::TVipPrivilegeCF& row : vips)
        row.canTenBoxing = row.vipLevel >= kTenBoxingVip ? 1 : 0;

    // In every zone the configuration has settings for.
    std::vector<int32_t> zones;
    for (const auto& zone : conf.commConfByZone)
        zones.push_back(zone.first);
    for (int32_t kind : {5, 6, 7}) {
        for (int32_t timeMode : {1, 2}) {
            ORVL::TChainActiveCF row;
            // Mode 1 with kind 5 gives 5705 and mode 2 with kind 7 gives 5717; the bases are ten
            // apart, so the two modes cannot collide.
            row.activeId = (timeMode == 1 ? kActivityAbsolute : kActivityRelative) + kind;
            row.chainType = kind;
            row.timeMode = timeMode;
            // Absolute: open from the epoch for good; relative: the first thirty days of the account.
            row.openTime = 0;
            row.startTime = 0;
            // Thirty days are 2,592,000 seconds, counted from the start of the account in mode 2.
            row.closeTime = timeMode == 1 ? 0x7FFFFFFF : 30 * 86400;
            for (int32_t zone : zones)
                conf.chainActives[zone][row.activeId] = row;
        }
    }

    const int32_t qualities[3] = {3, 4, 5};
    const char* const names[3] = {"林平之", "令狐冲", "风清扬"};
    // The index ties id, name and quality together, so the three arrays must keep the same order
    // and length. An existing species row keeps its other fields.
    for (int i = 0; i < 3; ++i) {
        ORVL::TSpeciesInfoCF& species = conf.speciesInfos[kDrawSpecies[i]];
        species.id = kDrawSpecies[i];
        species.name = names[i];
        species.quality = qualities[i];
    }
}

ORVL::TLotteryActDb RecruitFixtures::entry(int32_t freeUsed, int32_t guaranteeCount, int32_t lastDrawTime,
                                           int32_t cdPayUsed) {
    ORVL::TLotteryActDb e;
    e.freeUsed = freeUsed;
    e.guaranteeCount = guaranteeCount;
    e.lastDrawTime = lastDrawTime;
    e.cdPayUsed = cdPayUsed;
    return e;
}

// The hour since the second entry's draw exceeds kFreeInterval (600 s), so its wait is over. The
// last two were drawn at now and have their whole intervals ahead, 7200 s and 86400 s. The
// guarantee count 4 lies between kMust3 and kMust6.
std::map<int32_t, ORVL::TLotteryActDb> RecruitFixtures::lotteryMap(int32_t now) {
    return {
        {ORVL::LOTTERY_SOUL, entry(0, 0, 0, 0)},
        {ORVL::LOTTERY_SOUL_TEN, entry(1, 0, now - 3600, 0)},
        {ORVL::LOTTERY_SOUL_HUNDRED, entry(0, 0, now, 1)},
        {ORVL::LOTTERY_SOUL_TEN_THOUSAND, entry(0, 4, now, 1)},
    };
}

void RecruitFixtures::addPlayer(CommData& data) {
    auto& items = data.m_stLoginData.items;
    items[ORVL::ITEM_RECOMMEND_LETTER] = kLetters;
    items[ORVL::ITEM_BOXING] = kBoxingItems;
    items[ORVL::ITEM_SECOND_CURRENCY] = kSecondCurrency;
    // Replaces the whole map, with times fixed at this moment: set the server clock first, as a
    // later change does not move the entries.
    data.m_stProfile.lotteryActs = lotteryMap(data.getServerNow());
    data.m_stProfile.lotterySoulInited = 1;
}

} // namespace tessel
