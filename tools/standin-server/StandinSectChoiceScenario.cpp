/*
 * Sets up a player who belongs to no sect and prebuilds the fixed answers for joining, quitting,
 * taking back the quit and reading the lists of members. The setup writes to the profile and the
 * login, while the replies are built apart from both, from the constants, the player's uid and the
 * server time. The join, quit and undo replies take their rank record from one helper, so the sect
 * and best rank agree across them and only the quit time differs.
 */
#include "StandinSectChoiceScenario.h"

#include <string>

namespace standin {

namespace {

const uint32_t kCmdJoin = 125;
const uint32_t kCmdQuit = 127;
const uint32_t kCmdLastN = 128;
const uint32_t kCmdTopN = 129;
const uint32_t kCmdUndoQuit = 133;

ORVL::TRankDb memberRank(int32_t quitTime) {
    ORVL::TRankDb rank;
    rank.sectId = kPlayChoiceSect;
    rank.quitTime = quitTime;
    rank.bestRanks[kPlayChoiceSect] = kPlayChoiceBestRank;
    return rank;
}

} // namespace

void addPlaySectChoicePlayer(ORVL::TProfileDb& profile, ORVL::TLoginDataOut& login) {
    // In place of the default player's record (a member of 101 with a processed quit): no sect at all.
    profile.rank = ORVL::TRankDb();
    profile.rank.bestRanks[kPlayChoiceSect] = kPlayChoiceBestRank;
    for (int32_t sect : {kPlayChoiceSect, kPlayChoiceOtherSect})
        login.prestiges[sect].prestige = kPlayChoicePrestige;
}

ORVL::TArenaUserData playSectMember(int32_t sectId, int32_t rank) {
    ORVL::TArenaUserData u;
    // Distinct across sects as long as ranks stay below 1000: rank 3 gives 164003 in sect 104 and
    // 165003 in sect 105.
    u.uid = std::to_string(60000 + sectId * 1000 + rank);
    u.name = "门人" + std::to_string(rank);
    u.listValue = 20 + rank % 30;
    u.fightPower = 5000 - rank * 10;
    u.rank = rank;
    u.petId = 4;
    u.sectId = sectId;
    u.appearance = 1 + rank % 4;
    return u;
}

std::vector<ScenarioEntry> playSectChoiceReplies(uint32_t playerUid, int32_t serverTime) {
    std::vector<ScenarioEntry> out;
    ORVL::TJoinSectsParamOut join;
    join.ownRank = kPlayChoiceLadder;
    join.rankData = memberRank(0);
    for (int32_t r = 1; r <= kPlayChoiceLadder; ++r)
        join.users.push_back(playSectMember(kPlayChoiceSect, r));
    // The ladder is first built of strangers, then its last entry, rank 20, takes the player's uid
    // so that it agrees with ownRank.
    join.users.back().uid = std::to_string(playerUid);
    out.push_back(recordReply(kCmdJoin, join));

    ORVL::TQuitSectsParamOut quit;
    quit.rankData = memberRank(serverTime + kPlayChoiceQuitDelay);
    out.push_back(recordReply(kCmdQuit, quit));

    ORVL::TQueryRankLastNUserParamOut last;
    last.total = kPlayChoiceTopCount;
    // Ranks 150 - 20 + 1 = 131 to 150, in rising order.
    for (int32_t r = kPlayChoiceTopCount - kPlayChoiceLastCount + 1; r <= kPlayChoiceTopCount; ++r)
        last.users.push_back(playSectMember(kPlayChoiceFullSect, r));
    out.push_back(recordReply(kCmdLastN, last));

    ORVL::TQueryRankLastNUserParamOut top;
    top.total = kPlayChoiceTopCount;
    for (int32_t r = 1; r <= kPlayChoiceTopCount; ++r)
        top.users.push_back(playSectMember(kPlayChoiceSect, r));
    out.push_back(recordReply(kCmdTopN, top));

    ORVL::TCancelQuitSectsParamOut undo;
    undo.rankData = memberRank(0);
    out.push_back(recordReply(kCmdUndoQuit, undo));
    return out;
}

} // namespace standin
