/*
 * Lays the arena hub's settings and player state over a model that the board player's fill has
 * prepared. fillHub runs that fill first, then addHubConf on the configuration and addHubPlayer on
 * the player data. The two steps meet only in the class constants: the profile names the seasons
 * whose award bands the configuration holds, so a season number changed on one side alone leaves
 * the other without its bands.
 */
#include "ArenaHubPlayer.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "CommData.h"
#include "ConfBuilder.h"
#include "ORVLDef.h"

namespace tessel {

namespace {

ORVL::TRankBattleAwardCF hubBand(int32_t min, int32_t max, std::vector<ORVL::TAwardCF> awards) {
    ORVL::TRankBattleAwardCF band;
    band.scoreMin = min;
    band.scoreMax = max;
    band.awards = std::move(awards);
    return band;
}

// Band awards name their thing by item id; their own type says nothing.
ORVL::TAwardCF hubAward(int32_t id, int32_t count) {
    return confAward(0, id, count);
}

ORVL::TTitleRecordDb hubMessage(int32_t id, int32_t awardId) {
    ORVL::TTitleRecordDb record;
    record.msgId = id;
    record.awardId = awardId;
    return record;
}

} // namespace

void ArenaHubPlayer::addHubConf(ORVL::TConfData& conf) {
    const std::pair<const char*, std::string> keys[] = {{ORVLDef::RANKSEASON_BEGIN, std::to_string(kSeasonBegin)},
                                                        {ORVLDef::RANKSEASON_PERIOD, std::to_string(kSeasonDays)},
                                                        {ORVLDef::PVP_OPENLVL, std::to_string(kOpenLevel)}};
    // The pointers lead into conf itself, so nothing may be added to or removed from its zones
    // until the loop below has written through them. Only zones already present get the keys.
    std::vector<std::map<std::string, std::string>*> sets = {&conf.commConf};
    for (auto& zone : conf.commConfByZone)
        sets.push_back(&zone.second);
    for (auto* settings : sets)
        for (const auto& [key, value] : keys)
            (*settings)[key] = value;
    // The last record 1180 matches both bands, 1000 to 1199 with 5 of the item and 1150 to 1400
    // with 10, so the count tells which band a lookup chose.
    conf.rankBattleAwardsBySeason[kAwardSeason] = {
        hubBand(kBandMin, kBandMax, {hubAward(kItemAward, kItemCount)}),
        hubBand(kOverlapMin, kOverlapMax, {hubAward(kItemAward, 2 * kItemCount)}),
    };
    // These bands join without gap or overlap: 1000 to 1199, 1200 to 1499, 1500 to 1999. Their
    // number has to stay equal to kPanelBands, which nothing here checks.
    conf.rankBattleAwardsBySeason[kPanelSeason] = {
        hubBand(kBandMin, kBandMax,
                {hubAward(kItemAward, kItemCount), hubAward(kEquipAward, kEquipCount), hubAward(kBeautyAward, 1)}),
        hubBand(kBandMax + 1, 1499, {hubAward(kPetAward, 1), hubAward(kItemAward, 2 * kItemCount)}),
        hubBand(1500, 1999,
                {hubAward(kItemAward, 1), hubAward(kItemAward, 2), hubAward(kItemAward, 3), hubAward(kItemAward, 4)}),
    };
    conf.pveMaps[5].name = kRobberyMapName;
    conf.pveMaps[8].name = kContestMapName;
}

void ArenaHubPlayer::addHubPlayer(CommData& data) {
    ORVL::TProfileDb& profile = data.m_stProfile;
    // Map 5 stage 2 and map 8 stage 1 passed.
    profile.pveStat.maps[5].passedCount = 3;
    // The count is one above the last passed stage, since stages count from 0: stage 1 passed
    // gives 2.
    profile.pveStat.maps[8].passedCount = 2;
    profile.pvpWage = kWage;
    profile.pvpSeason = kPanelSeason;
    profile.rankBattle.season = kAwardSeason;
    profile.rankBattle.seasonAwardTaken = false;
    profile.rankBattle.scoreRank = kLastRecord;
    profile.rank.honor = kHonour;
    profile.rank.challengesLeft = kChallenges;
    profile.rank.sectId = 0;
    data.m_stProfileExt.assistMoney = kAssistPay;
    data.rankExtraByTab(1).position = kRank;
    // Replaces the whole list of kind 1 with one message that has no award id and one that has.
    data.m_vMsgRecordsByKind[1] = {hubMessage(6601, 0), hubMessage(6602, 6650)};
}

void ArenaHubPlayer::fillHub(CommData& data) {
    fillArena(data);
    addHubConf(data.m_stConfData);
    addHubPlayer(data);
}

} // namespace tessel
