/*
 * Builds ready answers to commands 183, 189 and 57 in two forms: a fixed set that ignores what was
 * asked, and a set worked out from the founded league and the building configuration. The second
 * walks the buildings, takes each one's level from the league and emits a start, if mayStart
 * allows it, and a speed-up. No entry depends on an earlier request, so each answer is one step
 * from the league's first state. An unkeyed refusal takes the 183s left over.
 */
#include "StandinLeagueBuildScenario.h"

#include <algorithm>
#include <map>

#include "ConfLeague.h"
#include "GeneralMsg.h"
#include "SocialGameCommDef.h"
#include "StandinLeagueScenario.h"

namespace standin {

// The header's extern declaration gives this array external linkage, which a const array would
// otherwise lack; addPlayLeagueConf files it under kPlayBuildRefusedCode.
const char kPlayBuildRefusedText[] = "建筑状态有变，请稍后再试";

namespace standin_league_build_scenario {

const int kTagBuilding = 2;
const int kTagSpeedUp = 3;
const int32_t kHall = 1;
const int32_t kBuildings = 6;

// A building without a record counts as level 1.
int32_t levelOf(const ORVL::TLeagueDataDb& league, int32_t building) {
    const auto it = league.buildings.find(building);
    return it == league.buildings.end() ? 1 : it->second.level;
}

// The amount of a resource type in a cost list, summed in 64 bits.
int64_t amountOf(const std::vector<ORVL::TLeagueItemInfoDb>& costs, int32_t type) {
    int64_t sum = 0;
    for (const ORVL::TLeagueItemInfoDb& c : costs)
        if (c.resourceType == type)
            sum += c.amount;
    return sum;
}

// Costs are summed in 64 bits but sent in 32: a sum of 3000000000 is held at 2147483647 instead of
// wrapping in the cast.
int32_t clamped(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// The hall's condition of an upgrade from level: the other buildings at level - 1
// for the hall, the hall at level + 1 for the others; the cost within the stocks.
bool mayStart(const ORVL::TLeagueDataDb& league, int32_t building, int32_t level, const ORVL::TLeagueBuildingCF& row) {
    // For example, a hall at level 3 needs every other building at 2 or more, and building 3 at
    // level 3 needs a hall at 4 or more.
    for (int32_t other = 1; other <= kBuildings; ++other) {
        if (building == kHall && other != kHall && levelOf(league, other) < level - 1)
            return false;
    }
    if (building != kHall && (league.buildings.count(kHall) == 0 || levelOf(league, kHall) < level + 1))
        return false;
    // A type other than the three stocks is never held.
    const int64_t stocks[] = {league.funds, league.basalt, league.agarwood};
    for (const ORVL::TLeagueItemInfoDb& c : row.upgradeCosts) {
        // Types 1 to 3 index the stocks from 0. Another type counts as 0 held, so a positive cost
        // of it blocks the start.
        const int64_t held = c.resourceType >= 1 && c.resourceType <= 3 ? stocks[c.resourceType - 1] : 0;
        if (held < c.amount)
            return false;
    }
    return true;
}

} // namespace standin_league_build_scenario

ORVL::TUpdateBuildOut leagueBuildingChange(int32_t buildingId, int32_t level, int32_t startTime, int32_t funds,
                                           int32_t basalt, int32_t agarwood) {
    ORVL::TUpdateBuildOut out;
    out.buildingId = buildingId;
    out.level = level;
    out.upgradeStartTime = startTime;
    out.fundsCost = funds;
    out.basaltCost = basalt;
    out.agarwoodCost = agarwood;
    return out;
}

ORVL::TUpdateCheatsOut leagueArtChange(int32_t artId, int32_t level, int32_t startTime, int32_t funds, int32_t basalt,
                                       int32_t agarwood) {
    ORVL::TUpdateCheatsOut out;
    out.practiceId = artId;
    out.level = level;
    out.upgradeStartTime = startTime;
    out.fundsCost = funds;
    out.basaltCost = basalt;
    out.agarwoodCost = agarwood;
    return out;
}

// Replies are tied to kLeagueBuildCommands by index, so reordering that array would send them to
// the wrong commands.
std::vector<ScenarioEntry> leagueBuildReplies(int32_t now) {
    return {bareReply(kLeagueBuildCommands[0], leagueBuildingChange(3, 3, now, 3000, 900, 900)),
            bareReply(kLeagueBuildCommands[1], leagueArtChange(1, 2, now, 2000)),
            bareReply(kLeagueBuildCommands[2], std::vector<ORVL::TGeneralInfo>())};
}

std::vector<ScenarioEntry> playLeagueBuildReplies(int32_t now, const ORVL::TConfData& conf, const std::string& uid) {
    namespace k = standin_league_build_scenario;
    const ORVL::TLeagueDataDb league = playFoundedLeague(uid);
    std::vector<ScenarioEntry> out;
    auto keyed = [](int32_t building, bool speedUp, ScenarioEntry e) {
        return keyedBy(k::kTagBuilding, std::to_string(building), keyedBy(k::kTagSpeedUp, speedUp ? "1" : "0", e));
    };
    for (int32_t building = 1; building <= k::kBuildings; ++building) {
        const auto rows = conf.leagueBuildings.find(building);
        if (rows == conf.leagueBuildings.end())
            continue;
        const int32_t level = k::levelOf(league, building);
        const auto row = rows->second.find(level);
        // The number of rows stands for the top level, which relies on rows numbered from 1
        // without gaps: with five rows, level 5 gets no entry.
        if (row == rows->second.end() || level >= static_cast<int32_t>(rows->second.size()))
            continue;
        const ORVL::TLeagueBuildingCF& cf = row->second;
        if (k::mayStart(league, building, level, cf))
            out.push_back(
                keyed(building, false,
                      bareReply(kLeagueBuildCommands[0],
                                leagueBuildingChange(building, level, now, k::clamped(k::amountOf(cf.upgradeCosts, 1)),
                                                     k::clamped(k::amountOf(cf.upgradeCosts, 2)),
                                                     k::clamped(k::amountOf(cf.upgradeCosts, 3))))));
        // Sped up at once: every started minute of the duration at the funds price.
        const int64_t seconds = cf.upgradeSeconds > 0 ? cf.upgradeSeconds : 7200;
        // Adding 59 before dividing rounds up: 61 seconds count as 2 minutes, and the 7200 used
        // when no duration is set as 120, which at 5 funds a minute cost 600.
        const int64_t price = (seconds + 59) / 60 * k::amountOf(cf.speedUpCosts, 1);
        // Added whether or not mayStart holds, since the upgrade's own cost belongs to the start.
        out.push_back(
            keyed(building, true,
                  bareReply(kLeagueBuildCommands[0], leagueBuildingChange(building, level + 1, 0, k::clamped(price)))));
    }
    ScenarioEntry refused;
    refused.cmd = kLeagueBuildCommands[0];
    refused.reply.status = kPlayBuildRefusedCode;
    out.push_back(refused);
    out.push_back(bareReply(kLeagueBuildCommands[1], leagueArtChange(1, 2, now, 1000, 500, 400)));
    out.push_back(bareReply(kLeagueBuildCommands[2], std::vector<ORVL::TGeneralInfo>()));
    return out;
}

} // namespace standin
