/*
 * Supplies the robbery board of the play scenario and the answers to its commands. Board and
 * owners come from the same fixtures, and the three board replies share them, so a refresh shows
 * the same board again. The fight reply is built from the player's profile and team. The last
 * three functions make one-shot replies for tests, with the record type chosen by command.
 */
#include "StandinArenaScenario.h"

#include "MessageFixtures.h"
#include "NoticeMsg.h"

namespace standin {

namespace {

const uint32_t kCmdJuZhen = 61;
const uint32_t kCmdJuZhenRefreshed = 62;
const uint32_t kCmdRefreshJuZhen = 63;
const uint32_t kCmdJuZhenPk = 65;
const uint32_t kCmdFriendHelp = 118;
const int32_t kArenaReportFightType = 1;

ORVL::TGridChangeInfo arenaChange(int32_t kind, int32_t column, int32_t row, int32_t amount) {
    ORVL::TGridChangeInfo c;
    c.changeType = kind;
    c.column = column;
    c.row = row;
    c.amount = amount;
    return c;
}

} // namespace

void addPlayArenaConf(ORVL::TConfData& conf) {
    // Zone settings are maps of their own, so the keys are written to the shared map and to each
    // zone already present; no zone is created.
    std::vector<std::map<std::string, std::string>*> sets = {&conf.commConf};
    for (auto& zone : conf.commConfByZone)
        sets.push_back(&zone.second);
    for (auto* settings : sets) {
        (*settings)["bigaward_honor"] = "500";
        (*settings)["smallaward_honor"] = "200";
        (*settings)["perfect_pvp"] = "8000";
    }
}

void addPlayArenaPlayer(ORVL::TProfileDb& profile) {
    // The same constant fills the board's attemptsLeft, so record and board show equal tries.
    profile.rankBattle.attemptsLeft = kPlayArenaTries;
    profile.rankBattle.score = kPlayArenaRecord;
    profile.rankBattle.tally = 1;
}

ORVL::TRankBattleInfo playArenaBoard() {
    ORVL::TRankBattleInfo board;
    board.attemptsLeft = kPlayArenaTries;
    board.freeRefreshesLeft = 1;
    board.grid = ORVL::fixtures::arenaBoard();
    return board;
}

ORVL::TPkGridPlayerParamOut playArenaFightReply(const ORVL::TProfileDb& profile, const ORVL::TLoginDataOut& login) {
    ORVL::fixtures::PkReportBuilder report;
    report.result(1).fightType(kArenaReportFightType);
    ORVL::TPkUserProfile own;
    // An empty team has no front element, so general 1 stands in and the report still has a card.
    own.generalId = login.team.empty() ? 1 : login.team.front().generalId;
    own.hp = 3000;
    own.level = profile.avatarLvl;
    own.nature = 1;
    // Only ids above 9999 take the player's role name: 10000 gets it, 9999 gets an empty name.
    own.generalName = own.generalId > 9999 ? profile.roleName : "";
    report.card(true, own);
    // The gold cart's owner fights with general 8.
    report.oppCard(8, 100, 40);
    report.round(1, 1).hit(true, -100, false);
    ORVL::TPkGridPlayerParamOut out;
    out.pkReport = report.build();
    // One try fewer than the board shows: 3 - 1 = 2.
    out.gridResult.aux0 = kPlayArenaTries - 1;
    out.gridResult.gridChanges = {arenaChange(0, 1, kPlayArenaRow, kPlayArenaSilver)};
    // Equals the amount of the single change above, 300; the two belong together.
    out.gridResult.aux3 = kPlayArenaSilver;
    return out;
}

std::vector<ScenarioEntry> playArenaReplies(const ORVL::TProfileDb& profile, const ORVL::TLoginDataOut& login) {
    const ORVL::TRankBattleInfo board = playArenaBoard();
    // Must come from the same fixtures as the board, whose heads these entries describe.
    const std::map<std::string, ORVL::THotDataInfo> owners = ORVL::fixtures::arenaBoardOwners();
    std::vector<ScenarioEntry> out;
    // Both board commands answer with the same record type; the bought refresh below carries the
    // same data in a type of its own.
    for (uint32_t cmd : {kCmdJuZhen, kCmdJuZhenRefreshed}) {
        ORVL::TQueryPlayerMatrixParamOut reply;
        reply.rankBattle = board;
        reply.hotData = owners;
        out.push_back(recordReply(cmd, reply));
    }
    ORVL::TUseRefreshMatrixItemParamOut bought;
    bought.rankBattle = board;
    bought.hotData = owners;
    out.push_back(recordReply(kCmdRefreshJuZhen, bought));
    out.push_back(recordReply(kCmdJuZhenPk, playArenaFightReply(profile, login)));
    return out;
}

ScenarioEntry juZhenReply(uint32_t cmd, const ORVL::TRankBattleInfo& board,
                          const std::map<std::string, ORVL::THotDataInfo>& owners) {
    ORVL::TQueryPlayerMatrixParamOut reply;
    reply.rankBattle = board;
    reply.hotData = owners;
    // The last argument makes the answer one-shot; playArenaReplies leaves it at its default.
    return recordReply(cmd, reply, 0, true);
}

ScenarioEntry juZhenFightReply(uint32_t cmd, const ORVL::TPKReport& report,
                               const std::vector<ORVL::TGridChangeInfo>& changes) {
    // Command 118 has its own reply type with the same two parts. Any other command gets the type
    // of 65, so the caller must pass a fight command. Only the report and the changes are filled;
    // the other grid results keep their defaults.
    if (cmd == kCmdFriendHelp) {
        ORVL::TPkGridPlayerWithFriendParamOut out;
        out.pkReport = report;
        out.gridResult.gridChanges = changes;
        return recordReply(cmd, out, 0, true);
    }
    ORVL::TPkGridPlayerParamOut out;
    out.pkReport = report;
    out.gridResult.gridChanges = changes;
    return recordReply(cmd, out, 0, true);
}

// A refusal carries the same record type as the command's success reply, left empty. Commands 61
// and 62 reach the last return, as would any command not named here.
ScenarioEntry arenaRefusal(uint32_t cmd, int code) {
    if (cmd == kCmdJuZhenPk)
        return recordReply(cmd, ORVL::TPkGridPlayerParamOut(), code, true);
    if (cmd == kCmdFriendHelp)
        return recordReply(cmd, ORVL::TPkGridPlayerWithFriendParamOut(), code, true);
    if (cmd == kCmdRefreshJuZhen)
        return recordReply(cmd, ORVL::TUseRefreshMatrixItemParamOut(), code, true);
    return recordReply(cmd, ORVL::TQueryPlayerMatrixParamOut(), code, true);
}

} // namespace standin
