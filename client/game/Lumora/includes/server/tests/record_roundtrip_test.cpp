// Every record of the league, city battle, task, gift, event, shop, social,
// profile, login, soul, beauty and honour groups survives an encode and decode:
// with its defaults, with every member set, and read over a record that holds
// other values. Each test lists one group's records and checks their number.
#include "record_test_util.h"
#include "record_samples.h"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

namespace {

using recordtest::decode;
using recordtest::decodeInto;
using recordtest::encode;
using recordtest::hex;

// With a null buffer __cxa_demangle allocates the text with malloc, and the caller has to release
// it with free. The text is copied into the string before that. If demangling fails the raw type
// name is used, and free does nothing with a null pointer.
template <typename T> std::string typeName() {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : typeid(T).name();
    free(name);
    return out;
}

// Checks one record in three steps: its defaults, a filled sample, and that sample read over an
// object with other content. The comparisons are all made on encoded bytes, so the records need no
// equality operator. The trace adds the readable type name to each failure, which matters because
// a single test runs many types.
template <typename T> void roundTrip() {
    SCOPED_TRACE(typeName<T>());
    std::string defaults = encode(T());
    // An optional field missing from the default bytes has to come back from the constructor, or
    // the second encoding changes.
    EXPECT_EQ(hex(defaults), hex(encode(decode<T>(defaults))));

    std::string full = encode(samples::sample<T>(1));
    // Guards the checks below: if the sample wrote the same bytes as the defaults, they would only
    // repeat the check above. It shows that at least one member differs, not that all of them do.
    EXPECT_NE(defaults, full) << "a sample must set some member";
    EXPECT_EQ(hex(full), hex(encode(decode<T>(full))));

    // Every member is present in the data, so each one replaces the held value.
    T held = samples::sample<T>(40);
    // This catches what a decode into a new object cannot. A list or map that added to its old
    // contents instead of replacing them would encode longer than the data. It works only because
    // the sample writes its members: a field absent from the data would keep the value of the held
    // object.
    decodeInto(full, held);
    EXPECT_EQ(hex(full), hex(encode(held)));
}

// Runs the records in the order of the list, and each one builds its own objects, so the order
// does not affect the result. The returned number is the length of the type list, fixed at compile
// time; it says nothing about how many records passed, as failures are reported inside roundTrip.
// A type listed twice counts twice.
template <typename... T> size_t roundTripAll() {
    (roundTrip<T>(), ...);
    return sizeof...(T);
}

} // namespace

// The records are checked while the argument of EXPECT_EQ is evaluated, and the count is compared
// afterwards. The parentheses around the call are needed because the macro would otherwise take
// the commas between the template arguments as its own. Adding or removing a type means changing
// the number with it, so a record dropped by accident is noticed.
TEST(RecordRoundTrip, LeagueStateRecords) {
    EXPECT_EQ(
        14u,
        (roundTripAll<ORVL::TLeaguePlayersDb, ORVL::TLeagueApplyDb, ORVL::TLeagueBuildingDb, ORVL::TLeaguePracticeDb,
                      ORVL::TLeaguePlayerPracticeDb, ORVL::TLeagueAddVitDb, ORVL::TLeagueQuickApplySetting,
                      ORVL::TLeagueDataDb, ORVL::TLeagueSelfDataDb, ORVL::TDonateOut, ORVL::TLeagueResOut,
                      ORVL::TUpdateBuildOut, ORVL::TUpdateCheatsOut, ORVL::TUpdatePlayerCheatsOut>()));
}

// The 33 are 23 requests and 10 replies. Most requests have no reply type in this list, and
// TLeaguePlayerPracticeParamOut has no request, so the two sides cannot be matched one to one.
TEST(RecordRoundTrip, LeagueMessages) {
    EXPECT_EQ(
        33u,
        (roundTripAll<ORVL::TLeagueCreateParamIn, ORVL::TLeagueSearchParamIn, ORVL::TLeagueApplyParamIn,
                      ORVL::TLeagueAddPlayerParamIn, ORVL::TLeagueKickParamIn, ORVL::TLeagueNominateParamIn,
                      ORVL::TLeagueExcavateParamIn, ORVL::TLeagueContributeParamIn, ORVL::TLeagueBuildingUpParamIn,
                      ORVL::TLeagueCheatsUpParamIn, ORVL::TLeagueCancelParamIn, ORVL::TLeagueDissolutionParamIn,
                      ORVL::TLeagueAnnoucementParamIn, ORVL::TLeagueStudyCheatsParamIn, ORVL::TLeagueUseVitParamIn,
                      ORVL::TLeagueMineParamIn, ORVL::TRecvLeagueChatMsgParamIn, ORVL::TLeagueGetListParamIn,
                      ORVL::TLeagueBuyVitParamIn, ORVL::TSendLeagueChatMsgParamIn, ORVL::TRecvLeagueEventMsgIn,
                      ORVL::TLeagueQuickApplySettingParamIn, ORVL::TLeagueQuickEnterParamIn,
                      ORVL::TLeagueCreateParamOut, ORVL::TLeagueMineParamOut, ORVL::TLeagueQuickEnterParamOut,
                      ORVL::TLeagueAddPlayerParamOut, ORVL::TLeagueExcavateParamOut, ORVL::TLeagueContributeParamOut,
                      ORVL::TLeagueCancelParamOut, ORVL::TLeaguePlayerPracticeParamOut, ORVL::TLeagueUseVitParamOut,
                      ORVL::TLeagueBuyVitParamOut>()));
}

// Both spellings, League and Leauge, are part of the declared type names. A search for these
// records has to try both.
TEST(RecordRoundTrip, CityBattleStateRecords) {
    EXPECT_EQ(
        11u,
        (roundTripAll<ORVL::TCityInfo, ORVL::TCityBattleInfo, ORVL::TCityBattleLeaguerInfo, ORVL::TCitySceneInfo,
                      ORVL::TCityBattleSceneInfo, ORVL::TCityBattleLeagueInfo, ORVL::TCitysInfoOut, ORVL::TLeaguePairDb,
                      ORVL::TLeaugeMatchPair, ORVL::TLeagueUserDb, ORVL::TLeaugeUserMatchPair>()));
}

// Ten requests and four replies; each reply has a request of the same stem in the list. Kept apart
// from the state records, so an exception in one group does not stop the other from being checked.
TEST(RecordRoundTrip, CityBattleMessages) {
    EXPECT_EQ(
        14u,
        (roundTripAll<ORVL::TCityBattleLeagueInfoIn, ORVL::TSignCityBattleIn, ORVL::TDestroyCityIn, ORVL::TRepairCityIn,
                      ORVL::TEnterCityBattleIn, ORVL::TLayoutCityBattleIn, ORVL::TQueryCityPreliminariesLeagueParamIn,
                      ORVL::TQueryCityPreliminariesUserParamIn, ORVL::TQueryCityPreliminariesPkReportParamIn,
                      ORVL::TBuyCityProduceParamIn, ORVL::TDestroyCityOut, ORVL::TRepairCityOut,
                      ORVL::TEnterCityBattleOut, ORVL::TBuyCityProduceParamOut>()));
}

// Stored state and messages share this count: eight state records, five requests and four replies.
// TGetUserTaskInfoParamIn is the one request without a reply type here.
TEST(RecordRoundTrip, TasksAndAchievements) {
    EXPECT_EQ(
        17u,
        (roundTripAll<ORVL::TTaskDetail, ORVL::TTaskList, ORVL::TTaskSystemDb, ORVL::TUserSubTaskDb, ORVL::TTaskDb,
                      ORVL::TUserTaskDb, ORVL::TGiftTaskStatusDb, ORVL::TTaskLimitGiftDb, ORVL::TGetUserTaskInfoParamIn,
                      ORVL::TGetTaskAwardParamIn, ORVL::TGetTaskAwardParamOut, ORVL::TGetAllTaskParamIn,
                      ORVL::TGetAllTaskParamOut, ORVL::TRefreshTaskParamIn, ORVL::TRefreshTaskParamOut,
                      ORVL::TGetTaskScoreAwardParamIn, ORVL::TGetTaskScoreAwardParamOut>()));
}

// The pairs are not always named alike: TQueryLimitGiftInfoParamIn stands next to
// TQueryLimitGiftInfo2ParamOut, so the 2 belongs to the reply's name alone.
TEST(RecordRoundTrip, GiftsSignInAndRewards) {
    EXPECT_EQ(
        28u,
        (roundTripAll<ORVL::TTotalLoginRecord, ORVL::TTotalLoginRewardDb, ORVL::TReceiveTotalLoginRewardParamIn,
                      ORVL::TReceiveTotalLoginRewardParamOut, ORVL::TLevelRewardDb, ORVL::TReceiveLevelRewardParamIn,
                      ORVL::TReceiveLevelRewardParamOut, ORVL::TContinueSignIn, ORVL::TDailySignInParamIn,
                      ORVL::TDailySignInParamOut, ORVL::TGetDailyVitParamIn, ORVL::TGetDailyVitParamOut,
                      ORVL::TDailyWageInfo, ORVL::TFirstChargeGiftDb, ORVL::TGetChargeGiftParamIn,
                      ORVL::TGetChargeGiftParamOut, ORVL::TLimitGiftDb, ORVL::TGetLimitGiftParamIn,
                      ORVL::TGetLimitGiftParamOut, ORVL::TQueryLimitGiftInfoParamIn, ORVL::TQueryLimitGiftInfo2ParamOut,
                      ORVL::TUpLvlLotteryGift, ORVL::TUpLvlLotteryParamIn, ORVL::TUpLvlLotteryParamOut,
                      ORVL::TGetRewardDemeanorParamIn, ORVL::TGetRewardDemeanorParamOut, ORVL::TUseActiveCodeParamIn,
                      ORVL::TUseActiveCodeParamOut>()));
}

// Records with closely related names, such as those for restoring vit and energy, are still
// separate types with their own read and write code. Each is therefore listed, and passing for one
// says nothing about the other.
TEST(RecordRoundTrip, ShopChargeVipAndItems) {
    EXPECT_EQ(
        28u,
        (roundTripAll<ORVL::TChargeGift, ORVL::TChargeDb, ORVL::TVIPCardDb, ORVL::TMysticShopItemDB,
                      ORVL::TQueryUserBuyStatusParamIn, ORVL::TGetVipCardMoneyParamIn, ORVL::TRefreshVipStatusParamIn,
                      ORVL::TRefreshChargeInfoParamIn, ORVL::TBuySaleItemParamIn, ORVL::TBuySaleItemParamOut,
                      ORVL::TBindShopBuyParamOut, ORVL::TQueryUserBuyStatusParamOut, ORVL::TBindShopBuyParamIn,
                      ORVL::TGetMysticShopItemListParamIn, ORVL::TGetMysticShopItemListParamOut,
                      ORVL::TBuyMysticShopItemParamIn, ORVL::TBuyMysticShopGemParamIn, ORVL::TBuyMysticShopItemParamOut,
                      ORVL::TBuyMysticShopGemParamOut, ORVL::TGetChargeOrderIdParamOut,
                      ORVL::TRefreshChargeInfoParamOut, ORVL::TGetVipCardMoneyParamOut, ORVL::TUseItemParamIn,
                      ORVL::TUseItemParamOut, ORVL::TUseResumeVitItemParamIn, ORVL::TUseResumeEnergyItemParamIn,
                      ORVL::TUseResumeVitItemParamOut, ORVL::TUseResumeEnergyItemParamOut>()));
}

// A decode that throws ends only the test of its own group. The records listed after the failing
// one are then not reached, so a long list like this may need another run once the first problem
// is solved.
TEST(RecordRoundTrip, EventsTurntablesAndCornucopia) {
    EXPECT_EQ(26u, (roundTripAll<ORVL::TChainActiveDb, ORVL::TChainActiveAwardParamIn, ORVL::TChainActiveAwardParamOut,
                                 ORVL::TCornucopiaAwardCF, ORVL::TCornucopiaDb, ORVL::TNewYearLottery,
                                 ORVL::TGetCornucopiaAwardParamIn, ORVL::TGetCornucopiaAwardParamOut,
                                 ORVL::TDrawConsumeActiveGiftParamOut, ORVL::TDrawChargeActiveGiftParamOut,
                                 ORVL::TNewYearLotteryParamIn, ORVL::TNewYearLotteryParamOut, ORVL::TTriggerEventDb,
                                 ORVL::TTriggerEventParamIn, ORVL::TTriggerEventParamOut,
                                 ORVL::TDrawConsumeActiveGiftParamIn, ORVL::TDrawChargeActiveGiftParamIn,
                                 ORVL::TGetChargeAndConsumeGiftParamIn, ORVL::TGetChargeAndConsumeGiftParamOut,
                                 ORVL::TRankItemActiveGiftParamIn, ORVL::TRankItemActiveGiftParamOut,
                                 ORVL::TExchangeItemActiveGiftParamIn, ORVL::TExchangeItemActiveGiftParamOut,
                                 ORVL::TQueryRankItemCountParamIn, ORVL::TActiveBatchDb, ORVL::TLockBoxDb>()));
}

// SocialGame::MsgCont is the only record here from outside ORVL, which is why the lists write out
// the namespace of every type.
TEST(RecordRoundTrip, ChatFriendsAndMail) {
    EXPECT_EQ(
        21u,
        (roundTripAll<SocialGame::MsgCont, ORVL::TAddSpeakerParamIn, ORVL::TAddSpeakerParamOut,
                      ORVL::TRecvSpeakerParamIn, ORVL::TRecvSpeakerParamOut, ORVL::TWorldMsg,
                      ORVL::TLoadWorldMsgParamIn, ORVL::TPrivateMsg, ORVL::TUserPrivateMsgInfo,
                      ORVL::TPrivateChatSendIn, ORVL::TPrivateChatRecvIn, ORVL::TReadMsgParamIn, ORVL::TReadMsgParamOut,
                      ORVL::THandleGiftMsgParamIn, ORVL::TFriendGetListParamIn, ORVL::TFriendGetListParamOut,
                      ORVL::TFriendGetRandomListParamIn, ORVL::TFriendProcRequestParamIn,
                      ORVL::TGetAssistFriendMoneyParamIn, ORVL::TGetAssistFriendMoneyParamOut, ORVL::TUserSendGift>()));
}

// A single type still goes through roundTripAll, so it gets the same three checks and the same
// form as the other groups.
TEST(RecordRoundTrip, PlayerProfile) {
    EXPECT_EQ(1u, (roundTripAll<ORVL::TProfileDb>()));
}

// TUserProfile and TProfile are types of their own, distinct from the TProfileDb of the test
// above, so checking that one does not cover them.
TEST(RecordRoundTrip, LoginAccountRoleAndVersion) {
    EXPECT_EQ(
        24u, (roundTripAll<ORVL::TCommondInfo, ORVL::TLoginParamIn, ORVL::TRegistryParamIn, ORVL::TPlatformLoginParamIn,
                           ORVL::TUserProfile, ORVL::TLoginParamOut, ORVL::TPlatformLoginParamOut,
                           ORVL::TEnterGameParamIn, ORVL::TCreateRoleParamIn, ORVL::TProfile, ORVL::TLoginDataOut,
                           ORVL::TEnterGameParamOut, ORVL::TQueryUserProfileParamIn, ORVL::TQueryUserProfileExtParamIn,
                           ORVL::TQueryUserProfileParamOut, ORVL::TGetVersionByModuleInfoParamIn,
                           ORVL::TGetVersionByModuleInfoParamOut, ORVL::TGetVersionUrlParamOut, ORVL::TPatchFile,
                           ORVL::TCheckClientPatchParamOut, ORVL::TSetRookieEndParamIn, ORVL::TSetGuideIdParamIn,
                           ORVL::TSetMasterIdParamIn, ORVL::TSetGuideIdWithTypeParamIn>()));
}

// Replies without parameters of their own in the list, such as the free and paid draws, are
// checked like the rest: roundTrip handles each type alone and never links a request to its reply.
TEST(RecordRoundTrip, SoulsComposingAndDraws) {
    EXPECT_EQ(
        17u, (roundTripAll<ORVL::TSoulComposeOut, ORVL::TComposePetParamIn, ORVL::TComposeRandSoulParamIn,
                           ORVL::TComposeTargetSoulParamIn, ORVL::TComposeRandSoulBatchParamIn,
                           ORVL::TTenLotterySoulParamIn, ORVL::TIniLotterySoulDataParamIn,
                           ORVL::TUpgradeMLByQiuxiangParamIn, ORVL::TComposePetParamOut, ORVL::TComposeRandSoulParamOut,
                           ORVL::TComposeTargetSoulParamOut, ORVL::TComposeRandSoulBatchParamOut,
                           ORVL::TTenLotterySoulParamOut, ORVL::TFreeLotterySoulParamOut, ORVL::TPayLotterySoulParamOut,
                           ORVL::TUpgradeAngryByDartParamOut, ORVL::TUpgradeMLByRuhuaParamOut>()));
}

TEST(RecordRoundTrip, Beauties) {
    EXPECT_EQ(
        21u,
        (roundTripAll<ORVL::TSetBeautyParamIn, ORVL::TComposeBeautyParamIn, ORVL::TComposeBeautyParamOut,
                      ORVL::TUpgradeFavorParamIn, ORVL::TUpgradeFavorParamOut, ORVL::TMakeLoveWithBeautyParamOut,
                      ORVL::TQueryBeautyInfoAllParamIn, ORVL::TQueryBeautyInfoAllBatParamIn,
                      ORVL::TQueryBeautyInfoWithDissoluteParamIn, ORVL::TQueryBeautyInfoWithDissoluteParamOut,
                      ORVL::TSetVisualAndFateParamIn, ORVL::TSetVisualAndFateParamOut,
                      ORVL::TModifyBeautyGuideldParamIn, ORVL::TModifyBeautyGuideldParamOut, ORVL::TPkBeautyParamIn,
                      ORVL::TPkBeautyParamOut, ORVL::TSetBeautyBattlefieldParamIn, ORVL::TBeautyMeetGiftIn,
                      ORVL::TBeautyMeetGiftOut, ORVL::TGetOffLineAwardParamIn, ORVL::TGetOffLineAwardParamOut>()));
}

// Separate from the other beauty messages, so a failure names the smaller group. The stored state
// of these games, such as TBeautyPlate and TDissoluteDb, is not listed here; its bytes are checked
// by hand in the player state tests.
TEST(RecordRoundTrip, BeautyMiniGames) {
    EXPECT_EQ(11u,
              (roundTripAll<ORVL::TGetBeautyPlateParamIn, ORVL::TGetBeautyPlateParamOut, ORVL::TOpenBeautyPlateParamOut,
                            ORVL::TOpenAllPlateParamIn, ORVL::TOpenAllPlateParamOut, ORVL::TWineWithBeautyParamOut,
                            ORVL::TAnswerBeautyQuestionParamIn, ORVL::TAnswerBeautyQuestionParamOut,
                            ORVL::TDissoluteParamIn, ORVL::TDissoluteParamOut, ORVL::TDissoluteParamEndOut>()));
}

TEST(RecordRoundTrip, Honours) {
    EXPECT_EQ(7u,
              (roundTripAll<ORVL::STSubIdInfo, ORVL::STMyHonor, ORVL::STHonorInfo, ORVL::STHonorCache,
                            ORVL::TGetAllHonorParamIn, ORVL::TGetHonorAwardParamIn, ORVL::TGetHonorAwardParamOut>()));
}
