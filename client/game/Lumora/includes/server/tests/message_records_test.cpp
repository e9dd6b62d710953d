// Every message and state record: encodes from its defaults, decodes back to
// the same bytes, both whole and nested; plus the in-memory records.
#include "ArenaMsg.h"
#include "BattleReport.h"
#include "CampaignMsg.h"
#include "EquipmentInfo.h"
#include "EquipmentMsg.h"
#include "GeneralMsg.h"
#include "LocalRecords.h"
#include "MessageFixtures.h"
#include "NoticeMsg.h"
#include "PlayerState.h"
#include "ProfileExt.h"
#include "SectRankMsg.h"
#include "TournamentMsg.h"
#include "WulinStores.h"
#include "message_test_util.h"

#include <gtest/gtest.h>

#include <type_traits>

using namespace msgtest;

// change notices and shared reply pieces
#define NOTICE_MSG_RECORDS(X) \
    X(TDataNotify) X(TItemChangeLog) X(TBuyStatusDb) X(TBuyItemOut) X(TCountLimit) X(THotDataInfo) \
    X(TBatchGetHotDataParamIn) X(TBatchGetHotDataParamOut) X(TAddItemByClientParamIn) X(TAddItemByClientParamOut)

// general, beauty, mini-game and bet state
#define PLAYER_STATE_RECORDS(X) \
    X(TAbilityScore) X(TGeneralChannelInfo) X(TGeneralChannel) X(TGeneralDb) X(TGeneralInfo) X(TTeamGeneralDb) \
    X(TSoul) X(TBeautyDb) X(TBeautyInfo) X(TTeamBeautyDb) X(TBeautyPlate) X(TWine) X(TDissoluteBeautyDb) \
    X(TDissoluteDb) X(TWulinPlayer) X(TOneQuizDb) X(TQuizDb)

// battle report
#define BATTLE_REPORT_RECORDS(X) \
    X(TAttackData) X(TPkSingleData) X(TOneRoundData) X(TPkUserProfile) X(TPKReport) X(TPKProfileWrapper)

// campaign and elite stages
#define CAMPAIGN_MSG_RECORDS(X) \
    X(TPveLvlDb) X(TPveMapAward) X(TPveMapDb) X(TPveStatDb) X(TUserMapInfo) X(TPveLvlOut) X(TPveLvlBoxOut) \
    X(TEnterPveMapParamIn) X(TEnterPveMapParamOut) X(TPveLvlAwardParamIn) X(TPveLvlAwardParamOut) \
    X(TPveMapAwardParamIn) X(TWorldMapAwardParamIn) X(TPveMapAwardParamOut) X(TGetPveLvoBoxParamIn) \
    X(TGetPveLvoBoxParamOut) X(TPkPveLvlBossParamOut) X(TPkNewPveLvlBossHighGradeParamIn) \
    X(TPkNewPveLvlBossHighGradeParamOut) X(THeroBossStat) X(THeroLvlDb) X(TPkHeroLvlOut) X(TPKHeroLvlBossParamIn) \
    X(TPKHeroLvlBossParamOut) X(TGetHeroLvlAwardParamIn) X(TGetHeroLvlAwardParamOut)

// equipment
#define EQUIPMENT_MSG_RECORDS(X) \
    X(TEquipmentDb) X(TEquipPoolInfo) X(TEquipmentLottery) X(TEquipmentLotteryDb) X(TSetEquipmentParamIn) \
    X(TCancelEquipmentParamIn) X(TUpgradeEquipmentParamIn) X(TSaleEquipmentParamIn) X(TReclaimEquipmentParamIn) \
    X(TComposeEquipmentParamIn) X(TOneKeyEquipmentParamIn) X(TFusionEquipParamIn) X(TForgeEquipParamIn) \
    X(TUpgradeEquipmentParamOut) X(TComposeEquipmentParamOut) X(TReclaimEquipmentParamOut) \
    X(TOneKeyEquipmentParamOut) X(TFusionEquipParamOut) X(TForgeEquipParamOut) X(TGenSelectEquipParamOut) \
    X(TQuerySelectEquipParamOut) X(TLotteryEquipmentParamOut)

// generals, teams, secret books and prestige
#define GENERAL_MSG_RECORDS(X) \
    X(TModifyGeneralTeamParamIn) X(TModifyOffTeamParamIn) X(TSyncGeneralTeamParamIn) X(TQueryAllInfoTeamParamIn) \
    X(TQueryGeneralInfoBatParamIn) X(TQueryGeneralInfoTeamParamIn) X(TAddGeneralExpParamIn) \
    X(TRebuildGeneralParamIn) X(TGeneralChannelsOptParamIn) X(TUpgradeGeneralClassParamIn) \
    X(TUpgradeNormalGeneralClassParamIn) X(TDismissPetParamIn) X(TDismissPetFullParamIn) X(TInheritIn) \
    X(TModifyGeneralTeamParamOut) X(TModifyOffTeamParamOut) X(TQueryAllInfoTeamParamOut) \
    X(TRebuildGeneralParamOut) X(TUpgradeGeneralClassParamOut) X(TUpgradeNormalGeneralClassParamOut) \
    X(TGeneralChannelsOptParamOut) X(TDismissOut) X(TDismissPetParamOut) X(TInheritOut) X(TEscotericaLvl) \
    X(TPrestigeInfo) X(TPerseverance) X(TUpgradePrestigeExpParamIn) X(TStudyEscotericaParamIn) \
    X(TUpgradeEscotericaLvlParamIn) X(TUpgradeSkillParamIn) X(TSetEscotericaParamIn) X(TUnLockEscotericaParamIn) \
    X(TGetPrestigeAwardParamIn) X(TUpgradePrestigeExpParamOut) X(TStudyEscotericaParamOut) \
    X(TUpgradeEscotericaLvlParamOut) X(TUpgradeSkillParamOut) X(TGetPrestigeAwardParamOut)

// escort robbery
#define ARENA_MSG_RECORDS(X) \
    X(TGridChangeInfo) X(TMatrixGridDb) X(TRankBattleDb) X(TMatrixGridInfo) X(TRankBattleInfo) X(TPkGridOut) \
    X(TQueryPlayerMatrixParamIn) X(TGetMatrixSeasonAwardParamIn) X(TUseRefreshMatrixItemParamIn) \
    X(TPkGridPlayerParamIn) X(TPkGridPlayerWithFriendParamIn) X(TAddRankPkTimesByMoneyParamIn) \
    X(TAddRankPkFightingByMoneyParamIn) X(TQueryPlayerMatrixParamOut) X(TUseRefreshMatrixItemParamOut) \
    X(TPkGridPlayerParamOut) X(TPkGridPlayerWithFriendParamOut) X(TGetMatrixSeasonAwardParamOut) \
    X(TAddRankPkTimesByMoneyParamOut) X(TaddRankPkFightingByMoneyParamOut) X(TPvpRevengeUser) X(TRevengePvpDb) \
    X(TDefenceValueDb) X(TDefenceDb)

// tournament
#define TOURNAMENT_MSG_RECORDS(X) \
    X(TMatchPlayerDb) X(TWulinPkRecord) X(TWulinPkRecordDb) X(TSymposiumPlayers) X(TSymposiumPkReport) \
    X(TGetMatchPlayer550ParamIn) X(TGetAllMatchPlayerParamIn) X(TGetAllFinalPlayerParamIn) \
    X(TGetPreFinalPlayerParamIn) X(TGetPreMatchPlayerParamIn) X(TGetRaiseFourPlayerAwardParamIn) \
    X(TGetRaiseWinerAwardParamIn) X(TGetWulinRankAwardParamIn) X(TQueryRaiseResultParamIn) \
    X(THasJoinWulinRaceParamIn) X(TGetMatchPlayer550ParamOut) X(TGetAllMatchPlayerParamOut) \
    X(TGetAllFinalPlayerParamOut) X(TGetPreMatchPlayerParamOut) X(TGetPreFinalPlayerParamOut) \
    X(TGetWulinPkReport550ParamIn) X(TGetWulinPkReport550ParamOut) X(TGetWulinRankAwardParamOut) \
    X(THasJoinWulinRaceParamOut) X(TRaiseFourPlayerParamIn) X(TRaiseWinerParamIn) X(TRaiseFourPlayerParamOut) \
    X(TRaiseWinerParamOut)

// profile extension
#define PROFILE_EXT_RECORDS(X) \
    X(TProfileExtDb) X(TVipDb) X(TLotteryActDb) X(TArrayPlate) X(TPkRecord) X(TMsgTitleDb) X(TTitleRecordDb)

// sect rank contest and leaderboards
#define SECT_RANK_MSG_RECORDS(X) \
    X(TRankSectStatus) X(TRankDb) X(TArenaUserData) X(TUserRankInfoOut) X(TRankAwardsOut) X(TMyRankInfo) \
    X(TJoinSectsParamIn) X(TQuitSectsParamIn) X(TCancelQuitSectsParamIn) X(TGetRankViewParamIn) \
    X(TRefreshRankDbParamIn) X(TJoinSectsByPKParamIn) X(TQueryRankLastNUserParamIn) X(TDoRankAwardsParamIn) \
    X(TGetHistoryMaxScoreAwardParamIn) X(TAddSectsPrestigeParamIn) X(TJoinSectsParamOut) X(TJoinSectsByPKParamOut) \
    X(TQuitSectsParamOut) X(TQueryRankLastNUserParamOut) X(TGetRankViewParamOut) X(TDoRankAwardsParamOut) \
    X(TCancelQuitSectsParamOut) X(TGetHistoryMaxScoreAwardParamOut) X(TGetRankListParamIn) X(TGetRankListParamOut) \
    X(TRaiseSectsIdParamIn) X(TRaiseSectsIdParamOut) X(TGetRaiseSectsIdAwardParamIn) \
    X(TGetRaiseSectsIdAwardParamOut) X(TQueryUserAllPkRecoreParamIn) X(TPkSingleParamOut)

// local files
#define LOCAL_RECORDS_RECORDS(X) \
    X(TUserLocal) X(TSetting) X(TLocalConfig)
#define ALL_RECORDS(X)                                                                                           \
    NOTICE_MSG_RECORDS(X) PLAYER_STATE_RECORDS(X) BATTLE_REPORT_RECORDS(X) CAMPAIGN_MSG_RECORDS(X)               \
    EQUIPMENT_MSG_RECORDS(X) GENERAL_MSG_RECORDS(X) ARENA_MSG_RECORDS(X) TOURNAMENT_MSG_RECORDS(X)               \
    PROFILE_EXT_RECORDS(X) SECT_RANK_MSG_RECORDS(X) LOCAL_RECORDS_RECORDS(X)

namespace {

// Defaults survive both forms: the whole record, and nested as a struct at a
// tag, in a list and as a map value.
template <typename T> void checkDefaultRoundTrip(const char* name) {
    SCOPED_TRACE(name);
    static_assert(std::is_base_of<taf::JceStructBase, T>::value, "records derive from the marker");
    const std::string once = encode(T());
    EXPECT_EQ(hex(once), hex(encode(decode<T>(once))));

    taf::JceOutputStream<taf::BufferWriter> os;
    os.write(T(), 3);
    os.write(std::vector<T>(2), 4);
    os.write(std::map<taf::Int32, T>{{7, T()}}, 5);
    const std::string nested(os.getBuffer(), os.getLength());

    taf::JceInputStream<taf::BufferReader> is;
    is.setBuffer(nested);
    T one;
    std::vector<T> list;
    std::map<taf::Int32, T> map;
    is.read(one, 3, true);
    is.read(list, 4, true);
    is.read(map, 5, true);
    EXPECT_EQ(hex(once), hex(encode(one)));
    ASSERT_EQ(2u, list.size());
    EXPECT_EQ(hex(once), hex(encode(list[1])));
    ASSERT_EQ(1u, map.count(7));
    EXPECT_EQ(hex(once), hex(encode(map[7])));
}

}  // namespace

TEST(MessageRecords, EveryRecordRoundTripsFromItsDefaults) {
#define CHECK_RECORD(T) checkDefaultRoundTrip<ORVL::T>(#T);
    ALL_RECORDS(CHECK_RECORD)
#undef CHECK_RECORD
}

// Copies are member by member: a copied or assigned full record encodes the same.
TEST(MessageRecords, CopiesKeepEveryField) {
    const ORVL::TPKReport report = ORVL::fixtures::fullPkReport();
    ORVL::TPKReport copy(report);
    ORVL::TPKReport assigned;
    assigned = report;
    EXPECT_EQ(hex(encode(report)), hex(encode(copy)));
    EXPECT_EQ(hex(encode(report)), hex(encode(assigned)));

    const ORVL::TWulinPkRecordDb record = ORVL::fixtures::fullWulinPkRecordDb();
    ORVL::TWulinPkRecordDb recordCopy;
    recordCopy = record;
    EXPECT_EQ(hex(encode(record)), hex(encode(recordCopy)));
}

TEST(InMemoryRecords, StartEmptyAndCopyWhole) {
    ORVL::TEquipmentInfo info;
    EXPECT_EQ(0, info.equipId);
    EXPECT_EQ(0, info.teamPos);
    EXPECT_EQ(0, info.nextLevelValue);
    EXPECT_EQ(0, info.mainAttr.skillId);
    EXPECT_EQ(0, info.extraAttr.attrValue2);
    EXPECT_TRUE(info.name.empty() && info.wearerName.empty() && info.valueList.empty());

    info.extraAttr.skillName = "s";
    info.valueList = {1, 2};
    ORVL::TEquipmentInfo copy = info;
    EXPECT_EQ("s", copy.extraAttr.skillName);
    EXPECT_EQ(2u, copy.valueList.size());

    ORVL::TWulinPlayersAll players;
    ORVL::TWulinPkReportsAll reports;
    ASSERT_EQ(11u, players.players.size());
    ASSERT_EQ(10u, reports.reports.size());
    for (const auto& stage : players.players)
        EXPECT_TRUE(stage.empty());
    for (const auto& store : reports.reports)
        EXPECT_TRUE(store.empty());

    players.players[9].push_back({ORVL::fixtures::matchPlayers(ORVL::fixtures::wulinPlayer("1"),
                                                               ORVL::fixtures::wulinPlayer("2"), "1")});
    reports.reports[9]["121"] = ORVL::fixtures::fullPkReport();
    ORVL::TWulinPlayersAll playersCopy = players;
    ORVL::TWulinPkReportsAll reportsCopy = reports;
    EXPECT_EQ("1", playersCopy.players[9][0][0].winnerUid);
    EXPECT_EQ(hex(encode(reports.reports[9]["121"])), hex(encode(reportsCopy.reports[9]["121"])));
}
