/*
 * Sets up the season hub of the play scenario: settings and award bands in the configuration, a
 * player whose last season's award is still untaken, and the replies to the hub's commands. Both
 * seasons and the award reply take their bands from hubBands, so what is shown and what is paid
 * agree.
 */
#include "StandinArenaHubScenario.h"

#include <map>
#include <string>

#include "NoticeMsg.h"
#include "ProfileExt.h"
#include "StandinRobberyPanelsScenario.h"

namespace standin {

namespace {

const uint32_t kCmdSeasonAward = 66;
const uint32_t kCmdWage = 67;
const uint32_t kCmdProfileExt = 110;

ORVL::TRankBattleAwardCF hubBand(int32_t min, int32_t max, int32_t count) {
    ORVL::TRankBattleAwardCF band;
    band.scoreMin = min;
    band.scoreMax = max;
    ORVL::TAwardCF award;
    award.id = kPlayHubAwardItem;
    award.count = count;
    band.awards = {award};
    return band;
}

std::vector<ORVL::TRankBattleAwardCF> hubBands() {
    // The second band starts one past the first, leaving no gap or overlap: 1000 to 1199 pays 2
    // and 1200 to 1499 pays 4.
    return {hubBand(kPlayHubBandMin, kPlayHubBandMax, kPlayHubAwardCount),
            hubBand(kPlayHubBandMax + 1, 1499, 2 * kPlayHubAwardCount)};
}

} // namespace

void addPlayArenaHubConf(ORVL::TConfData& conf) {
    // Pointers into conf, so the shared and zone maps are edited in place.
    std::vector<std::map<std::string, std::string>*> sets = {&conf.commConf};
    for (auto& zone : conf.commConfByZone)
        sets.push_back(&zone.second);
    // The season start lies 1914400 seconds before the server time and a season lasts 604800, so
    // three whole periods have passed, equal to kPlayHubSeason.
    for (auto* settings : sets) {
        (*settings)["rankseason_begin"] = std::to_string(kPlayHubSeasonBegin);
        (*settings)["rankseason_period"] = std::to_string(kPlayHubSeasonDays);
        (*settings)["pvp_openlvl"] = std::to_string(kPlayHubOpenLevel);
    }
    conf.rankBattleAwardsBySeason[kPlayHubAwardSeason] = hubBands();
    conf.rankBattleAwardsBySeason[kPlayHubSeason] = hubBands();
}

void addPlayArenaHubPlayer(ORVL::TProfileDb& profile) {
    profile.pvpWage = kPlayHubWage;
    profile.pvpSeason = kPlayHubSeason;
    // One season behind pvpSeason, with the award untaken, which leaves an award waiting.
    profile.rankBattle.season = kPlayHubAwardSeason;
    profile.rankBattle.seasonAwardTaken = false;
    profile.rankBattle.scoreRank = kPlayHubLastRecord;
}

ORVL::TGetMatrixSeasonAwardParamOut playSeasonAwardReply() {
    ORVL::TGetMatrixSeasonAwardParamOut out;
    // The first band fits only while kPlayHubLastRecord (1180) stays within 1000 to 1199.
    out.seasonAward = hubBands().front();
    return out;
}

ORVL::TProfileExtDb playProfileExtReply() {
    ORVL::TProfileExtDb ext;
    ext.assistMoney = kPlayRobberyAssistPay;
    return ext;
}

std::vector<ScenarioEntry> playArenaHubReplies() {
    return {recordReply(kCmdSeasonAward, playSeasonAwardReply()), bareReply(kCmdWage, ORVL::TDataNotify()),
            bareReply(kCmdProfileExt, playProfileExtReply())};
}

} // namespace standin
