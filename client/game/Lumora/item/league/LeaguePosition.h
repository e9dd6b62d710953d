// The positions a league member holds (tag 1 of the member record), their names,
// the limits per league level and the rights rule the member rows show. One
// table for every league screen. Main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace tessel {

class CommData;

enum ELeaguePosition {
    LEAGUE_POS_NONE = 0,
    LEAGUE_POS_MEMBER = 1,
    LEAGUE_POS_ELITE = 2,
    LEAGUE_POS_ELDER = 3,
    LEAGUE_POS_PROTECTOR = 4,
    LEAGUE_POS_VICE_LEADER = 5,
    LEAGUE_POS_LEADER = 6,
};

// The name shown for a position; "未知" for any value outside 1 to 6.
std::string getPositon(int position);

// Whether a player of position own sees the appoint and kick buttons on the row of
// a member of position member: 1 to 4 under a vice leader or the leader, 5 under
// the leader.
bool leagueMayManage(int own, int member);

// How many may hold the position at the league level (the level's configuration
// row); 0 without a row, for the plain member and the leader.
int32_t leaguePositionLimit(const CommData& data, int level, int position);

// The position the own league's member list holds for the user id; 0 when absent.
int32_t leaguePositionOf(const CommData& data, const std::string& uid);

// How many members of the own league hold each office (副帮主, 护法, 长老, 精英);
// the plain members and the leader are not counted. The members scene and the
// appointment panel read the same numbers.
void getMemCnt(const CommData& data, int& vice, int& protector, int& elder, int& elite);
// The office limits of the league's level; all 0 when the level has no row.
void getMemMaxCnt(const CommData& data, int& vice, int& protector, int& elder, int& elite);

} // namespace tessel
