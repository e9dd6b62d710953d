#include "ArenaBoardPlayer.h"

#include "CommData.h"
#include "MessageFixtures.h"

namespace tessel {

void ArenaBoardPlayer::addArenaConf(ORVL::TConfData& conf) {
    const struct {
        const char* key;
        int32_t value;
    } keys[] = {{"bigaward_honor", kBigAward},
                {"smallaward_honor", kSmallAward},
                {"perfect_pvp", kPerfect},
                {"add_fightability_limit", kDrumLimit},
                {"add_fightability_one_addattr", kDrumAttr},
                {"add_fightability_one_cost", 50},
                {"add_jiebiaotimes_limit", kTriesLimit},
                {"add_jiebiao_one_money", 20},
                {"add_jiebiao_two_money", 40},
                {"add_jiebiao_three_money", 80}};
    for (const auto& k : keys)
        conf.commConf[k.key] = std::to_string(k.value);
    // Free refreshes by level (the player's level 2 reads the value of level 2's row),
    // extra tries from level kExtraTriesVip.
    for (ORVL::TVipPrivilegeCF& row : conf.vipPrivileges) {
        row.robberyFreeRefreshes = row.vipLevel >= 2 ? kFreeRefreshValue : kFreeRefreshValue - 1;
        row.canBuyRobberyTimes = row.vipLevel >= kExtraTriesVip ? 1 : 0;
    }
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
}

void ArenaBoardPlayer::fillArena(CommData& data) {
    PanelPlayer::fill(data);
    addArenaConf(data.m_stConfData);
    addArenaPlayer(data);
}

} // namespace tessel
