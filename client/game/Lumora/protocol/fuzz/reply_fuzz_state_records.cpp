// Each reply is decoded the way its reply handler decodes it: a whole reply
// record, or one value at tag 0; each local file as its whole record.
#include "reply_fuzz_state_records.h"
#include "jce_fuzz_decode.h"

#include "ArenaMsg.h"
#include "BattleReport.h"
#include "CampaignMsg.h"
#include "EquipmentMsg.h"
#include "GeneralMsg.h"
#include "LocalRecords.h"
#include "NoticeMsg.h"
#include "ProfileExt.h"
#include "SectRankMsg.h"
#include "TournamentMsg.h"

#include <string>
#include <vector>

namespace {

using namespace ORVL;

// One decoder per reply layout (a name that shares another's layout adds
// nothing); the input's first byte picks one.
const JceFuzzDecoder kStateDecoders[] = {
    &jceFuzzWhole<TBatchGetHotDataParamOut>,
    &jceFuzzWhole<TAddItemByClientParamOut>,
    &jceFuzzWhole<TEnterPveMapParamOut>,
    &jceFuzzWhole<TPveLvlAwardParamOut>,
    &jceFuzzWhole<TPveMapAwardParamOut>,
    &jceFuzzWhole<TGetPveLvoBoxParamOut>,
    &jceFuzzWhole<TPkPveLvlBossParamOut>,
    &jceFuzzWhole<TPkNewPveLvlBossHighGradeParamOut>,
    &jceFuzzWhole<TPKHeroLvlBossParamOut>,
    &jceFuzzWhole<TGetHeroLvlAwardParamOut>,
    &jceFuzzWhole<TUpgradeEquipmentParamOut>,
    &jceFuzzWhole<TReclaimEquipmentParamOut>,
    &jceFuzzWhole<TOneKeyEquipmentParamOut>,
    &jceFuzzWhole<TFusionEquipParamOut>,
    &jceFuzzWhole<TGenSelectEquipParamOut>,
    &jceFuzzWhole<TQuerySelectEquipParamOut>,
    &jceFuzzWhole<TLotteryEquipmentParamOut>,
    &jceFuzzWhole<TModifyGeneralTeamParamOut>,
    &jceFuzzWhole<TModifyOffTeamParamOut>,
    &jceFuzzWhole<TQueryAllInfoTeamParamOut>,
    &jceFuzzWhole<TRebuildGeneralParamOut>,
    &jceFuzzWhole<TUpgradeGeneralClassParamOut>,
    &jceFuzzWhole<TGeneralChannelsOptParamOut>,
    &jceFuzzWhole<TDismissPetParamOut>,
    &jceFuzzWhole<TInheritOut>,
    &jceFuzzWhole<TUpgradePrestigeExpParamOut>,
    &jceFuzzWhole<TStudyEscotericaParamOut>,
    &jceFuzzWhole<TUpgradeEscotericaLvlParamOut>,
    &jceFuzzWhole<TUpgradeSkillParamOut>,
    &jceFuzzWhole<TGetPrestigeAwardParamOut>,
    &jceFuzzWhole<TQueryPlayerMatrixParamOut>,
    &jceFuzzWhole<TUseRefreshMatrixItemParamOut>,
    &jceFuzzWhole<TPkGridPlayerParamOut>,
    &jceFuzzWhole<TPkGridPlayerWithFriendParamOut>,
    &jceFuzzWhole<TGetMatrixSeasonAwardParamOut>,
    &jceFuzzWhole<TAddRankPkTimesByMoneyParamOut>,
    &jceFuzzWhole<TaddRankPkFightingByMoneyParamOut>,
    &jceFuzzWhole<TJoinSectsParamOut>,
    &jceFuzzWhole<TJoinSectsByPKParamOut>,
    &jceFuzzWhole<TQuitSectsParamOut>,
    &jceFuzzWhole<TQueryRankLastNUserParamOut>,
    &jceFuzzWhole<TGetRankViewParamOut>,
    &jceFuzzWhole<TDoRankAwardsParamOut>,
    &jceFuzzWhole<TCancelQuitSectsParamOut>,
    &jceFuzzWhole<TGetRankListParamOut>,
    &jceFuzzWhole<TRaiseSectsIdParamOut>,
    &jceFuzzWhole<TGetRaiseSectsIdAwardParamOut>,
    &jceFuzzWhole<TPkSingleParamOut>,
    &jceFuzzWhole<TGetMatchPlayer550ParamOut>,
    &jceFuzzWhole<TGetAllMatchPlayerParamOut>,
    &jceFuzzWhole<TGetAllFinalPlayerParamOut>,
    &jceFuzzWhole<TGetPreMatchPlayerParamOut>,
    &jceFuzzWhole<TGetWulinPkReport550ParamOut>,
    &jceFuzzWhole<TGetWulinRankAwardParamOut>,
    &jceFuzzWhole<THasJoinWulinRaceParamOut>,
    &jceFuzzWhole<TRaiseFourPlayerParamOut>,
    &jceFuzzWhole<TUserLocal>,
    &jceFuzzWhole<TSetting>,
    &jceFuzzWhole<TLocalConfig>,
    &jceFuzzWhole<TSymposiumPlayers>,
    &jceFuzzWhole<TSymposiumPkReport>,
    &jceFuzzAtTag0<TDataNotify>,
    &jceFuzzAtTag0<TPrestigeInfo>,
    &jceFuzzAtTag0<TRankDb>,
    &jceFuzzAtTag0<TQuizDb>,
    &jceFuzzAtTag0<TWulinPkRecordDb>,
    &jceFuzzAtTag0<TProfileExtDb>,
    &jceFuzzAtTag0<TPKReport>,
    &jceFuzzAtTag0<std::vector<TGeneralInfo>>,
    &jceFuzzAtTag0<std::vector<TPveMapAward>>,
    &jceFuzzAtTag0<std::vector<TPKProfileWrapper>>,
};

// The counterpart of seedFor for kStateDecoders. A seed made here is valid only for
// fuzzStateRecords, as the selector byte counts positions in this table and the other table has a
// different order.
template <typename T> std::string stateSeedFor(const T& rec) {
    return jceFuzzSeed(kStateDecoders, &jceFuzzWhole<T>, rec);
}

// Builds a battle report with content at each level, from rounds through turns to attacks. It
// returns a fresh copy, and two of the seeds below embed it, so a change here alters both.
TPKReport sampleReport() {
    TPKReport r;
    r.result = 1;
    r.fightType = 4;
    r.selfProfiles.resize(2);
    r.selfProfiles[0].generalId = 10001;
    r.selfProfiles[0].beautyName = "b";
    r.oppProfiles.resize(1);
    r.oppProfiles[0].buffSkillIds = {182, 183};
    r.awards.resize(1);
    r.awards[0].text5 = "t";
    r.rounds.resize(1);
    // Turn 0 stays without attacks and turn 1 gets two, so empty and filled inner lists occur in
    // the same report.
    r.rounds[0].turns.resize(2);
    r.rounds[0].turns[1].attacks.resize(2);
    // A negative number below -32768 does not fit two bytes, so JCE writes it in four. The next
    // line uses the largest signed 32-bit value.
    r.rounds[0].turns[1].attacks[0].damage = -70000;
    r.rounds[0].turns[1].attacks[1].attackType = 2147483647;
    r.rounds[0].turns[1].attacks[1].dodgeNameId = 17;
    r.selfBattlefieldList = {1, 2};
    // JCE stores a string of up to 255 bytes with a one-byte length and a longer one with a
    // four-byte length. At 260 bytes this takes the long form, while the short texts above take
    // the other.
    r.auxText10 = std::string(260, 'x');
    return r;
}

} // namespace

// Runs one input through one decoder of kStateDecoders. Moving an entry changes which record an
// already saved input reaches.
void fuzzStateRecords(const uint8_t* data, size_t size) {
    jceFuzzDispatch(kStateDecoders, data, size);
}

// Makes six inputs, five from replies and one from a local file. All go through stateSeedFor, so
// the entries decoded at tag 0 get no seed of their own here.
std::vector<std::string> fuzzStateRecordSeeds() {
    std::vector<std::string> seeds;

    // The deepest of these seeds: a full battle report next to the stage result, a general with
    // channel points, a beauty and a notify.
    TPkNewPveLvlBossHighGradeParamOut stage;
    stage.pkReport = sampleReport();
    stage.result.chests.resize(1);
    stage.result.triggeredEvents = {3};
    stage.general.general.channels.resize(1);
    stage.general.general.channels[0].points.resize(2);
    stage.beauty.auxList5 = {1};
    stage.notify.changes[8][12] = "1|2|3|4|5|6";
    seeds.push_back(stateSeedFor(stage));

    TQueryPlayerMatrixParamOut board;
    // Row 0 stays empty and row 1 has three cells, of which only the last is filled. Both levels
    // are sized before being indexed.
    board.rankBattle.grid.resize(2);
    board.rankBattle.grid[1].resize(3);
    board.rankBattle.grid[1][2].uid = "20001";
    board.rankBattle.freeRefreshesLeft = 0;
    board.hotData["20001"].values[2] = "name";
    seeds.push_back(stateSeedFor(board));

    TJoinSectsByPKParamOut ladder;
    // 4000000000 is above 2147483647, the signed 32-bit limit, so as a signed JCE number it needs
    // the eight-byte form.
    ladder.ownRank = 4000000000u;
    // Assigning 0 still inserts both keys, so the nested map is encoded with one entry holding
    // zero and not as empty.
    ladder.rankData.topAwardStates[105][1] = 0;
    ladder.userRankInfo.users.resize(2);
    ladder.userRankInfo.pkReport = sampleReport();
    ladder.buyItem.itemChanges.resize(1);
    seeds.push_back(stateSeedFor(ladder));

    TGetAllMatchPlayerParamOut lists;
    lists.groups32.resize(2);
    // Group 0 is left empty and group 1 gets two pairs. The second pair names player1's uid as its
    // winner, so the two fields agree.
    lists.groups32[1].resize(2);
    lists.groups32[1][1].player1.uid = "1";
    lists.groups32[1][1].winnerUid = "1";
    lists.matches8.resize(1);
    seeds.push_back(stateSeedFor(lists));

    TQueryAllInfoTeamParamOut team;
    team.generals.resize(1);
    team.beauties[1001].beauty.beautyId = 1001;
    // Only the outer list is sized; the inner index 3 creates its own entry.
    team.equipGrid.resize(2);
    team.equipGrid[1][3].equipId = 1203;
    team.offTeamGenerals[1].star = 4;
    seeds.push_back(stateSeedFor(team));

    TUserLocal user;
    user.account = "a";
    // Sixteen equal filler bytes, standing for no real digest.
    user.passwordDigest.assign(16, 'd');
    user.auxMap8["k"] = "v";
    seeds.push_back(stateSeedFor(user));
    return seeds;
}
