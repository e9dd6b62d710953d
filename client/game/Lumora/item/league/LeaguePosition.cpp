/*
 * Answers questions on league positions, either from bare position numbers or from the member list
 * and level configuration in CommData. Nothing is cached: each call reads the data again, so an
 * answer is as current as CommData.
 */
#include "LeaguePosition.h"

#include "CommData.h"

namespace tessel {

std::string getPositon(int position) {
    switch (position) {
    case LEAGUE_POS_MEMBER:
        return "帮众";
    case LEAGUE_POS_ELITE:
        return "精英";
    case LEAGUE_POS_ELDER:
        return "长老";
    case LEAGUE_POS_PROTECTOR:
        return "护法";
    case LEAGUE_POS_VICE_LEADER:
        return "副帮主";
    case LEAGUE_POS_LEADER:
        return "帮主";
    default:
        return "未知";
    }
}

// The member's position picks the rule, then the own one is tested: own 5 on member 4 is true, 5
// on 5 false, 6 on 5 true. Nobody manages a leader (6), and an unknown position (0) on either side
// gives false.
bool leagueMayManage(int own, int member) {
    if (member >= LEAGUE_POS_MEMBER && member <= LEAGUE_POS_PROTECTOR)
        return own == LEAGUE_POS_VICE_LEADER || own == LEAGUE_POS_LEADER;
    return member == LEAGUE_POS_VICE_LEADER && own == LEAGUE_POS_LEADER;
}

int32_t leaguePositionLimit(const CommData& data, int level, int position) {
    ORVL::TLeagueCF row;
    if (data.getLeagueCF(level, row) == 0)
        return 0;
    switch (position) {
    case LEAGUE_POS_ELITE:
        return row.eliteLimit;
    case LEAGUE_POS_ELDER:
        return row.elderLimit;
    case LEAGUE_POS_PROTECTOR:
        return row.guardianLimit;
    case LEAGUE_POS_VICE_LEADER:
        return row.viceLeaderLimit;
    default:
        return 0;
    }
}

// A linear search in which the first match wins. LeagueMemItem calls it twice per bind, so filling
// a long roster scans the list twice for each row.
int32_t leaguePositionOf(const CommData& data, const std::string& uid) {
    for (const ORVL::TLeaguePlayersDb& member : data.m_stLeagueData.players)
        if (member.uid == uid)
            return member.position;
    return 0;
}

void getMemCnt(const CommData& data, int& vice, int& protector, int& elder, int& elite) {
    // Cleared first, so values left in the caller's variables are not counted in.
    vice = protector = elder = elite = 0;
    for (const ORVL::TLeaguePlayersDb& member : data.m_stLeagueData.players) {
        switch (member.position) {
        case LEAGUE_POS_VICE_LEADER:
            ++vice;
            break;
        case LEAGUE_POS_PROTECTOR:
            ++protector;
            break;
        case LEAGUE_POS_ELDER:
            ++elder;
            break;
        case LEAGUE_POS_ELITE:
            ++elite;
            break;
        default:
            break;
        }
    }
}

// The arguments keep the order of getMemCnt, so counts and limits pair up. All four are int
// references, so a swapped pair would still compile.
void getMemMaxCnt(const CommData& data, int& vice, int& protector, int& elder, int& elite) {
    vice = protector = elder = elite = 0;
    ORVL::TLeagueCF row;
    if (data.getLeagueCF(data.m_stLeagueData.level, row) == 0)
        return;
    vice = row.viceLeaderLimit;
    protector = row.guardianLimit;
    elder = row.elderLimit;
    elite = row.eliteLimit;
}

} // namespace tessel
