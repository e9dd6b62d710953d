/*
 * Builds a player who can open the robbery board, in two steps that also work separately: settings
 * into the configuration, then board, owners and friends into the player data. The board and the
 * profile hold the tries and drums twice, and both copies are set from the same constants.
 */
#include "ArenaBoardPlayer.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "CommData.h"
#include "MessageFixtures.h"
#include "ORVLDef.h"

namespace tessel {

void ArenaBoardPlayer::addArenaConf(ORVL::TConfData& conf, int32_t zoneId) {
    RobberyPanelFixtures::addConf(conf, zoneId);
    const std::pair<const char*, int32_t> keys[] = {{ORVLDef::BIGAWARD_HONOR, kBigAward},
                                                    {ORVLDef::SMALLAWARD_HONOR, kSmallAward},
                                                    {ORVLDef::PERFECT_PVP, kPerfect}};
    // Collects the common settings and each zone's, since both get the honour keys. The pointers
    // lead into conf, so zones must be complete before this, which is why the pop-ups' rows come
    // first.
    std::vector<std::map<std::string, std::string>*> sets = {&conf.commConf};
    for (auto& zone : conf.commConfByZone)
        sets.push_back(&zone.second);
    for (auto* settings : sets)
        for (const auto& [key, value] : keys)
            (*settings)[key] = std::to_string(value);
}

void ArenaBoardPlayer::addArenaPlayer(CommData& data) {
    ORVL::TRankBattleInfo& board = data.m_stRankBattleInfo;
    board = ORVL::TRankBattleInfo();
    board.attemptsLeft = kTries;
    board.freeRefreshesLeft = kFreeLeft;
    board.inspireCount = kDrums;
    board.grid = ORVL::fixtures::arenaBoard();
    ORVL::TRankBattleDb& own = data.m_stProfile.rankBattle;
    own.attemptsLeft = kTries;
    own.score = kRecord;
    own.tally = kTally;
    own.attemptsBought = 0;
    own.inspireCount = kDrums;
    data.m_mapJuZhenPlayers = ORVL::fixtures::arenaBoardOwners();
    for (const auto& owner : data.m_mapJuZhenPlayers)
        data.saveHotData(owner.second);
    data.m_vFriends = RobberyPanelFixtures::friends();
}

// The base player comes first because the zone id is read from the filled data.
void ArenaBoardPlayer::fillArena(CommData& data) {
    PanelPlayer::fill(data);
    addArenaConf(data.m_stConfData, data.m_nZoneId);
    addArenaPlayer(data);
}

} // namespace tessel
