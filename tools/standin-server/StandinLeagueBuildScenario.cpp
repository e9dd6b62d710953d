#include "StandinLeagueBuildScenario.h"

#include "GeneralMsg.h"

namespace standin {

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

std::vector<ScenarioEntry> leagueBuildReplies(int32_t now) {
    return {bareReply(kLeagueBuildCommands[0], leagueBuildingChange(3, 3, now, 3000, 900, 900)),
            bareReply(kLeagueBuildCommands[1], leagueArtChange(1, 2, now, 2000)),
            bareReply(kLeagueBuildCommands[2], std::vector<ORVL::TGeneralInfo>())};
}

std::vector<ScenarioEntry> playLeagueBuildReplies(int32_t now) {
    return {bareReply(kLeagueBuildCommands[0], leagueBuildingChange(5, 2, now, 2000, 600, 600)),
            bareReply(kLeagueBuildCommands[1], leagueArtChange(1, 2, now, 1000, 500, 400)),
            bareReply(kLeagueBuildCommands[2], std::vector<ORVL::TGeneralInfo>())};
}

} // namespace standin
