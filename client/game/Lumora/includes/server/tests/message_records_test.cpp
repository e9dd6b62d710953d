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
#include "record_test_util.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <typeinfo>

using namespace recordtest;

namespace {

using namespace ORVL;

// Holds no data: the record types live in the template arguments only, so making a RecordList
// value constructs none of the records. The aliases below give each group a name, and checkAll
// gets the types back by deduction from the list's type.
template <typename... T> struct RecordList {};

// Change notices and shared reply pieces
using NoticeRecords =
    RecordList<TDataNotify, TItemChangeLog, TBuyStatusDb, TBuyItemOut, TCountLimit, THotDataInfo,
               TBatchGetHotDataParamIn, TBatchGetHotDataParamOut, TAddItemByClientParamIn, TAddItemByClientParamOut>;

// General, beauty, mini-game and bet state
using PlayerStateRecords = RecordList<TAbilityScore, TGeneralChannelInfo, TGeneralChannel, TGeneralDb, TGeneralInfo,
                                      TTeamGeneralDb, TSoul, TBeautyDb, TBeautyInfo, TTeamBeautyDb, TBeautyPlate, TWine,
                                      TDissoluteBeautyDb, TDissoluteDb, TWulinPlayer, TOneQuizDb, TQuizDb>;

// The battle report
using BattleRecords =
    RecordList<TAttackData, TPkSingleData, TOneRoundData, TPkUserProfile, TPKReport, TPKProfileWrapper>;

// Campaign and elite stages
using CampaignRecords =
    RecordList<TPveLvlDb, TPveMapAward, TPveMapDb, TPveStatDb, TUserMapInfo, TPveLvlOut, TPveLvlBoxOut,
               TEnterPveMapParamIn, TEnterPveMapParamOut, TPveLvlAwardParamIn, TPveLvlAwardParamOut,
               TPveMapAwardParamIn, TWorldMapAwardParamIn, TPveMapAwardParamOut, TGetPveLvoBoxParamIn,
               TGetPveLvoBoxParamOut, TPkPveLvlBossParamOut, TPkNewPveLvlBossHighGradeParamIn,
               TPkNewPveLvlBossHighGradeParamOut, THeroBossStat, THeroLvlDb, TPkHeroLvlOut, TPKHeroLvlBossParamIn,
               TPKHeroLvlBossParamOut, TGetHeroLvlAwardParamIn, TGetHeroLvlAwardParamOut>;

// Equipment
using EquipmentRecords =
    RecordList<TEquipmentDb, TEquipPoolInfo, TEquipmentLottery, TEquipmentLotteryDb, TSetEquipmentParamIn,
               TCancelEquipmentParamIn, TUpgradeEquipmentParamIn, TSaleEquipmentParamIn, TReclaimEquipmentParamIn,
               TComposeEquipmentParamIn, TOneKeyEquipmentParamIn, TFusionEquipParamIn, TForgeEquipParamIn,
               TUpgradeEquipmentParamOut, TComposeEquipmentParamOut, TReclaimEquipmentParamOut,
               TOneKeyEquipmentParamOut, TFusionEquipParamOut, TForgeEquipParamOut, TGenSelectEquipParamOut,
               TQuerySelectEquipParamOut, TLotteryEquipmentParamOut>;

// Generals, teams, secret books and prestige
using GeneralRecords =
    RecordList<TModifyGeneralTeamParamIn, TModifyOffTeamParamIn, TSyncGeneralTeamParamIn, TQueryAllInfoTeamParamIn,
               TQueryGeneralInfoBatParamIn, TQueryGeneralInfoTeamParamIn, TAddGeneralExpParamIn, TRebuildGeneralParamIn,
               TGeneralChannelsOptParamIn, TUpgradeGeneralClassParamIn, TUpgradeNormalGeneralClassParamIn,
               TDismissPetParamIn, TDismissPetFullParamIn, TInheritIn, TModifyGeneralTeamParamOut,
               TModifyOffTeamParamOut, TQueryAllInfoTeamParamOut, TRebuildGeneralParamOut, TUpgradeGeneralClassParamOut,
               TUpgradeNormalGeneralClassParamOut, TGeneralChannelsOptParamOut, TDismissOut, TDismissPetParamOut,
               TInheritOut, TEscotericaLvl, TPrestigeInfo, TPerseverance, TUpgradePrestigeExpParamIn,
               TStudyEscotericaParamIn, TUpgradeEscotericaLvlParamIn, TUpgradeSkillParamIn, TSetEscotericaParamIn,
               TUnLockEscotericaParamIn, TGetPrestigeAwardParamIn, TUpgradePrestigeExpParamOut,
               TStudyEscotericaParamOut, TUpgradeEscotericaLvlParamOut, TUpgradeSkillParamOut,
               TGetPrestigeAwardParamOut>;

// Escort robbery
using ArenaRecords =
    RecordList<TGridChangeInfo, TMatrixGridDb, TRankBattleDb, TMatrixGridInfo, TRankBattleInfo, TPkGridOut,
               TQueryPlayerMatrixParamIn, TGetMatrixSeasonAwardParamIn, TUseRefreshMatrixItemParamIn,
               TPkGridPlayerParamIn, TPkGridPlayerWithFriendParamIn, TAddRankPkTimesByMoneyParamIn,
               TAddRankPkFightingByMoneyParamIn, TQueryPlayerMatrixParamOut, TUseRefreshMatrixItemParamOut,
               TPkGridPlayerParamOut, TPkGridPlayerWithFriendParamOut, TGetMatrixSeasonAwardParamOut,
               TAddRankPkTimesByMoneyParamOut, TaddRankPkFightingByMoneyParamOut, TPvpRevengeUser, TRevengePvpDb,
               TDefenceValueDb, TDefenceDb>;

// Tournament
using TournamentRecords = RecordList<
    TMatchPlayerDb, TWulinPkRecord, TWulinPkRecordDb, TSymposiumPlayers, TSymposiumPkReport, TGetMatchPlayer550ParamIn,
    TGetAllMatchPlayerParamIn, TGetAllFinalPlayerParamIn, TGetPreFinalPlayerParamIn, TGetPreMatchPlayerParamIn,
    TGetRaiseFourPlayerAwardParamIn, TGetRaiseWinerAwardParamIn, TGetWulinRankAwardParamIn, TQueryRaiseResultParamIn,
    THasJoinWulinRaceParamIn, TGetMatchPlayer550ParamOut, TGetAllMatchPlayerParamOut, TGetAllFinalPlayerParamOut,
    TGetPreMatchPlayerParamOut, TGetPreFinalPlayerParamOut, TGetWulinPkReport550ParamIn, TGetWulinPkReport550ParamOut,
    TGetWulinRankAwardParamOut, THasJoinWulinRaceParamOut, TRaiseFourPlayerParamIn, TRaiseWinerParamIn,
    TRaiseFourPlayerParamOut, TRaiseWinerParamOut>;

// Profile extension
using ProfileExtRecords =
    RecordList<TProfileExtDb, TVipDb, TLotteryActDb, TArrayPlate, TPkRecord, TMsgTitleDb, TTitleRecordDb>;

// Sect rank contest and leaderboards
using SectRankRecords =
    RecordList<TRankSectStatus, TRankDb, TArenaUserData, TUserRankInfoOut, TRankAwardsOut, TMyRankInfo,
               TJoinSectsParamIn, TQuitSectsParamIn, TCancelQuitSectsParamIn, TGetRankViewParamIn,
               TRefreshRankDbParamIn, TJoinSectsByPKParamIn, TQueryRankLastNUserParamIn, TDoRankAwardsParamIn,
               TGetHistoryMaxScoreAwardParamIn, TAddSectsPrestigeParamIn, TJoinSectsParamOut, TJoinSectsByPKParamOut,
               TQuitSectsParamOut, TQueryRankLastNUserParamOut, TGetRankViewParamOut, TDoRankAwardsParamOut,
               TCancelQuitSectsParamOut, TGetHistoryMaxScoreAwardParamOut, TGetRankListParamIn, TGetRankListParamOut,
               TRaiseSectsIdParamIn, TRaiseSectsIdParamOut, TGetRaiseSectsIdAwardParamIn, TGetRaiseSectsIdAwardParamOut,
               TQueryUserAllPkRecoreParamIn, TPkSingleParamOut>;

// Local files
using LocalFileRecords = RecordList<TUserLocal, TSetting, TLocalConfig>;

// The three encodings of a default record: whole, decoded and encoded again,
// and nested as a struct at a tag and read back. Kept small: it is
// instantiated for every record type.
struct DefaultForms {
    // The reference form: the fields as written from T(), with no struct head around them. The
    // other two forms are compared with this one.
    std::string once;
    std::string again;
    std::string nested;
};

// Encodes T() in three ways and leaves the comparing to checkDefaultForms, so only this part is
// compiled again for each record. T must be default constructible. An optional field may be
// missing from the bytes when it holds its default; the constructor must then restore the same
// value, otherwise the second encoding differs from the first. In TVipDb, for example, aux5 is 20
// by default and takes no bytes, and it reads back as 20.
template <typename T> DefaultForms defaultForms() {
    // Stops the build when a type that is not a record gets into a list. The base class must be
    // visible here, so the record's full definition has to be included and a forward declaration
    // is not enough.
    static_assert(std::is_base_of<taf::JceStructBase, T>::value, "records derive from the marker");
    DefaultForms f;
    f.once = encode(T());
    // Decoding the default bytes also covers the required fields: one that the writer left out
    // would make the decode throw instead of giving different bytes.
    f.again = encode(decode<T>(f.once));
    taf::JceOutputStream<taf::BufferWriter> os;
    // Any tag would do as long as the read below uses the same one. The record's fields now sit
    // between a struct head, 3A for tag 3, and the end mark 0B. A record whose defaults write
    // nothing becomes just 3A 0B and must still read back.
    os.write(T(), 3);
    taf::JceInputStream<taf::BufferReader> is;
    is.setBuffer(os.getBuffer(), os.getLength());
    T one;
    // The last argument makes the struct required, so a head that is not found throws. With an
    // optional read, the default-constructed object would stay untouched and its encoding would
    // match without anything having been read.
    is.read(one, 3, true);
    // Encoded again without the head, since the bytes with the head could not equal the first
    // form.
    f.nested = encode(one);
    return f;
}

// Not a template, so the assertions are compiled once for all records. The trace adds the record's
// name to each failure, which the two comparisons alone would not show. EXPECT lets the run go on
// to the next record after a mismatch, and hex keeps the binary strings readable in the output.
void checkDefaultForms(const char* name, const DefaultForms& f) {
    SCOPED_TRACE(name);
    EXPECT_EQ(hex(f.once), hex(f.again));
    EXPECT_EQ(hex(f.once), hex(f.nested));
}

// The argument is there only to deduce the pack. The fold over the comma operator handles the
// records from left to right, finishing one before it starts the next.
template <typename... T> void checkAll(RecordList<T...>) {
    (checkDefaultForms(typeid(T).name(), defaultForms<T>()), ...);
}

} // namespace

// A record is covered only if its type is in one of these lists, and a list only if it is passed
// here. Differing bytes are reported and the run continues, but an exception from a decode ends
// the whole test, so the records after that one are not checked.
TEST(MessageRecords, EveryRecordRoundTripsFromItsDefaults) {
    checkAll(NoticeRecords());
    checkAll(PlayerStateRecords());
    checkAll(BattleRecords());
    checkAll(CampaignRecords());
    checkAll(EquipmentRecords());
    checkAll(GeneralRecords());
    checkAll(ArenaRecords());
    checkAll(TournamentRecords());
    checkAll(ProfileExtRecords());
    checkAll(SectRankRecords());
    checkAll(LocalFileRecords());
}

// Copies are member by member: a copied or assigned full record encodes the same.
TEST(MessageRecords, CopiesKeepEveryField) {
    const ORVL::TPKReport report = ORVL::fixtures::fullPkReport();
    // Copy construction and assignment are separate operations of the class, so both are tried.
    // The second object is built from defaults first and assigned in its own statement; written as
    // an initialiser it would use the copy constructor again.
    ORVL::TPKReport copy(report);
    ORVL::TPKReport assigned;
    assigned = report;
    // Comparing encodings checks all the written fields at once. An optional field at its default
    // leaves no bytes, so losing it in a copy could not be seen; hence the filled fixture rather
    // than a default report.
    EXPECT_EQ(hex(encode(report)), hex(encode(copy)));
    EXPECT_EQ(hex(encode(report)), hex(encode(assigned)));

    const ORVL::TWulinPkRecordDb record = ORVL::fixtures::fullWulinPkRecordDb();
    ORVL::TWulinPkRecordDb recordCopy;
    recordCopy = record;
    EXPECT_EQ(hex(encode(record)), hex(encode(recordCopy)));
}

// These records are checked member by member instead of through their bytes. The zeros matter
// because a plain number that no constructor or initialiser sets has no defined value, and the
// same goes for the numbers inside mainAttr and extraAttr.
TEST(InMemoryRecords, StartEmptyAndCopyWhole) {
    ORVL::TEquipmentInfo info;
    EXPECT_EQ(0, info.equipId);
    EXPECT_EQ(0, info.teamPos);
    EXPECT_EQ(0, info.nextLevelValue);
    EXPECT_EQ(0, info.mainAttr.skillId);
    EXPECT_EQ(0, info.extraAttr.attrValue2);
    EXPECT_TRUE(info.name.empty() && info.wearerName.empty() && info.valueList.empty());

    // One value inside a nested record and one in a list: the copy has to carry the nested members
    // and the list contents, not only the top-level numbers.
    info.extraAttr.skillName = "s";
    info.valueList = {1, 2};
    ORVL::TEquipmentInfo copy = info;
    EXPECT_EQ("s", copy.extraAttr.skillName);
    EXPECT_EQ(2u, copy.valueList.size());

    ORVL::TWulinPlayersAll players;
    ORVL::TWulinPkReportsAll reports;
    // ASSERT rather than EXPECT, because the code below uses index 9 in both holders. A shorter
    // holder must end the test here, before that index goes out of range. Index 9 is the last of
    // the 10 report stores and the last but one of the 11 player stages.
    ASSERT_EQ(11u, players.players.size());
    ASSERT_EQ(10u, reports.reports.size());
    // The slots exist from construction, so a stage can be indexed directly without being added
    // first, and each starts with nothing in it.
    for (const auto& stage : players.players)
        EXPECT_TRUE(stage.empty());
    for (const auto& store : reports.reports)
        EXPECT_TRUE(store.empty());

    // Adds one group holding one match to stage 9, so the match is found again at [9][0][0]. The
    // third argument is the uid that is read back below as the winner.
    players.players[9].push_back(
        {ORVL::fixtures::matchPlayers(ORVL::fixtures::wulinPlayer("1"), ORVL::fixtures::wulinPlayer("2"), "1")});
    reports.reports[9]["121"] = ORVL::fixtures::fullPkReport();
    ORVL::TWulinPlayersAll playersCopy = players;
    ORVL::TWulinPkReportsAll reportsCopy = reports;
    EXPECT_EQ("1", playersCopy.players[9][0][0].winnerUid);
    // Indexing by key adds a default report when the key is absent. A key lost in the copy would
    // therefore not crash here; it would show up as the bytes of an empty report against those of
    // the full one.
    EXPECT_EQ(hex(encode(reports.reports[9]["121"])), hex(encode(reportsCopy.reports[9]["121"])));
}
