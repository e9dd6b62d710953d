// The game replies of the league, city battle, task, gift, event, shop,
// social, login, soul, beauty and honour commands, each decoded the way its
// reply handler decodes it: a whole reply record, or one value at tag 0.
#include "jce_fuzz_replies.h"
#include "jce_fuzz_decode.h"

#include "BeautyGameMsg.h"
#include "BeautyMsg.h"
#include "CityBattleMsg.h"
#include "EventMsg.h"
#include "GiftMsg.h"
#include "HonorMsg.h"
#include "LeagueMsg.h"
#include "LoginMsg.h"
#include "ShopMsg.h"
#include "SocialMsg.h"
#include "SoulMsg.h"
#include "TaskMsg.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace ORVL;

// Ends the process instead of returning a result, so an unstable reply cannot pass as a normal
// run. Both wrappers below share it, which is why the text names no record type.
void unstable() {
    fprintf(stderr, "jce fuzz: re-encoding a reply is not stable\n");
    abort();
}

// A whole reply record that must re-encode stably.
template <typename T> void reply(const uint8_t* data, size_t size) {
    // The check gives true for input that fails to decode, so only a reply that decoded and then
    // changed between its first and second encoding ends in unstable(). The input bytes themselves
    // are not compared. The second decode runs outside the try block, so an error there escapes as
    // an exception.
    if (!jceFuzzWholeIsStable<T>(data, size))
        unstable();
}

// A reply whose body is one required value at tag 0.
template <typename T> void atTag0(const uint8_t* data, size_t size) {
    // The value is read as required, so a body without tag 0 ends as a decode error and passes.
    // Nothing after tag 0 is read.
    if (!jceFuzzTag0IsStable<T>(data, size))
        unstable();
}

// Every reply decoder; an input's first byte picks one, which decodes the rest,
// so that each input costs one decode however many replies there are.
const JceFuzzDecoder kDecoders[] = {
    &reply<TLoginParamOut>,
    &reply<TPlatformLoginParamOut>,
    &reply<TEnterGameParamOut>,
    &reply<TQueryUserProfileParamOut>,
    &reply<TGetVersionByModuleInfoParamOut>,
    &reply<TGetVersionUrlParamOut>,
    &reply<TCheckClientPatchParamOut>,
    &reply<TComposePetParamOut>,
    &reply<TComposeRandSoulParamOut>,
    &reply<TComposeTargetSoulParamOut>,
    &reply<TComposeRandSoulBatchParamOut>,
    &reply<TTenLotterySoulParamOut>,
    &reply<TFreeLotterySoulParamOut>,
    &reply<TPayLotterySoulParamOut>,
    &reply<TUpgradeAngryByDartParamOut>,
    &reply<TUpgradeMLByRuhuaParamOut>,
    &reply<TComposeBeautyParamOut>,
    &reply<TUpgradeFavorParamOut>,
    &reply<TMakeLoveWithBeautyParamOut>,
    &reply<TQueryBeautyInfoWithDissoluteParamOut>,
    &reply<TSetVisualAndFateParamOut>,
    &reply<TModifyBeautyGuideldParamOut>,
    &reply<TPkBeautyParamOut>,
    &reply<TBeautyMeetGiftOut>,
    &reply<TGetOffLineAwardParamOut>,
    &reply<TGetBeautyPlateParamOut>,
    &reply<TOpenBeautyPlateParamOut>,
    &reply<TOpenAllPlateParamOut>,
    &reply<TWineWithBeautyParamOut>,
    &reply<TAnswerBeautyQuestionParamOut>,
    &reply<TDissoluteParamOut>,
    &reply<TDissoluteParamEndOut>,
    &reply<TGetHonorAwardParamOut>,
    &reply<TLeagueCreateParamOut>,
    &reply<TLeagueMineParamOut>,
    &reply<TLeagueQuickEnterParamOut>,
    &reply<TLeagueAddPlayerParamOut>,
    &reply<TLeagueExcavateParamOut>,
    &reply<TLeagueContributeParamOut>,
    &reply<TLeagueCancelParamOut>,
    &reply<TLeaguePlayerPracticeParamOut>,
    &reply<TLeagueUseVitParamOut>,
    &reply<TLeagueBuyVitParamOut>,
    &reply<TCitysInfoOut>,
    &reply<TCityBattleLeagueInfo>,
    &reply<TDestroyCityOut>,
    &reply<TRepairCityOut>,
    &reply<TEnterCityBattleOut>,
    &reply<TBuyCityProduceParamOut>,
    &reply<TGetTaskAwardParamOut>,
    &reply<TGetAllTaskParamOut>,
    &reply<TRefreshTaskParamOut>,
    &reply<TGetTaskScoreAwardParamOut>,
    &reply<TReceiveTotalLoginRewardParamOut>,
    &reply<TReceiveLevelRewardParamOut>,
    &reply<TUseActiveCodeParamOut>,
    &reply<TDailySignInParamOut>,
    &reply<TGetDailyVitParamOut>,
    &reply<TGetChargeGiftParamOut>,
    &reply<TGetLimitGiftParamOut>,
    &reply<TQueryLimitGiftInfo2ParamOut>,
    &reply<TUpLvlLotteryParamOut>,
    &reply<TGetRewardDemeanorParamOut>,
    &reply<TChainActiveAwardParamOut>,
    &reply<TGetCornucopiaAwardParamOut>,
    &reply<TDrawConsumeActiveGiftParamOut>,
    &reply<TDrawChargeActiveGiftParamOut>,
    &reply<TNewYearLotteryParamOut>,
    &reply<TTriggerEventParamOut>,
    &reply<TGetChargeAndConsumeGiftParamOut>,
    &reply<TRankItemActiveGiftParamOut>,
    &reply<TExchangeItemActiveGiftParamOut>,
    &reply<TBuySaleItemParamOut>,
    &reply<TBindShopBuyParamOut>,
    &reply<TQueryUserBuyStatusParamOut>,
    &reply<TGetMysticShopItemListParamOut>,
    &reply<TBuyMysticShopItemParamOut>,
    &reply<TBuyMysticShopGemParamOut>,
    &reply<TGetChargeOrderIdParamOut>,
    &reply<TRefreshChargeInfoParamOut>,
    &reply<TGetVipCardMoneyParamOut>,
    &reply<TUseItemParamOut>,
    &reply<TUseResumeVitItemParamOut>,
    &reply<TUseResumeEnergyItemParamOut>,
    &reply<TAddSpeakerParamOut>,
    &reply<TRecvSpeakerParamOut>,
    &reply<TReadMsgParamOut>,
    &reply<TFriendGetListParamOut>,
    &reply<TGetAssistFriendMoneyParamOut>,
    &atTag0<std::map<taf::Int32, TBeautyInfo>>,
    &atTag0<std::map<std::string, std::vector<TBeautyInfo>>>,
    &atTag0<TAnswerPoolCF>,
    &atTag0<STHonorCache>,
    &atTag0<TUserTaskDb>,
    &atTag0<TUserPrivateMsgInfo>,
    &atTag0<std::vector<TWorldMsg>>,
    &atTag0<std::vector<THotDataInfo>>,
    &atTag0<THotDataInfo>,
    &atTag0<std::vector<taf::Int32>>,
    &atTag0<std::vector<TLeaguePlayersDb>>,
    &atTag0<TLeaguePlayersDb>,
    &atTag0<TUpdateBuildOut>,
    &atTag0<TUpdateCheatsOut>,
    &atTag0<std::vector<SocialGame::MsgCont>>,
    &atTag0<std::map<taf::Int32, std::vector<TTitleRecordDb>>>,
    &atTag0<std::vector<TLeaugeMatchPair>>,
    &atTag0<std::vector<TLeaugeUserMatchPair>>,
    &atTag0<std::map<taf::Int32, std::vector<TLeaugeMatchPair>>>,
};

// Finds the row holding reply for T and puts its index before the encoding: TEnterGameParamOut is
// the third row, so its seed starts with byte 2. A type without such a row aborts, even if it is
// listed through atTag0. New seeds follow a reordered table, but inputs saved earlier would then
// select other decoders.
template <typename T> std::string seedFor(const T& rec) {
    return jceFuzzSeed(kDecoders, &reply<T>, rec);
}

} // namespace

// The first byte modulo the table length is the row, so rows past the 256th could not be reached.
// Empty input returns at once, and a single byte runs its decoder on an empty body.
void jceFuzzReplies(const uint8_t* data, size_t size) {
    jceFuzzDispatch(kDecoders, data, size);
}

std::vector<std::string> jceFuzzReplySeeds() {
    std::vector<std::string> seeds;

    TEnterGameParamOut enter;
    // This reference and the one to loginData point into enter, so what is set through them is
    // part of the record when it is encoded below.
    TProfileDb& p = enter.profile.profileDb;
    p.roleName = "seed";
    p.avatarLvl = 12;
    p.strengthMax = 100;
    p.beautyFavors[1001] = 50;
    // Indexing creates the entry, and the key 60000 is above 32767, so it needs an integer wider
    // than eShort.
    p.lotteryActs[60000].freeLeft = 1;
    p.leagueSelf.leagueId = 101;
    p.chainActives[7].progress = 3;
    TLoginDataOut& d = enter.loginData;
    d.items[1] = 5;
    d.generals[10001].general.petId = 10001;
    d.beauties[1001].beauty.beautyId = 1001;
    d.team.resize(1);
    d.firstChargeGifts[1].claimed = 1;
    // The low four bits of 0x0C are 12, the eZeroTag code, so these four bytes look like field
    // heads although here they are string content.
    enter.configData = std::string(4, '\x0C');
    enter.randomNames = {"a", "b"};
    seeds.push_back(seedFor(enter));

    TCitysInfoOut cities;
    cities.cities.resize(2);
    cities.cities[0].cityId = 7;
    // The league id 101 and the id 20001 below each appear both as a map key and inside a list, so
    // the references within the reply agree. The second city keeps its defaults.
    cities.cities[0].challengerLeagueIds = {"101"};
    cities.leaguesById["101"].leagueName = "league";
    cities.leagueBattleInfo.leaguers["20001"].joinStatus = 2;
    cities.leagueBattleInfo.warCities.resize(1);
    cities.leagueBattleInfo.warCities[0].areas[3].memberUids = {"20001"};
    seeds.push_back(seedFor(cities));

    TLeagueMineParamOut league;
    league.league.players.resize(2);
    league.league.buildings[1].level = 3;
    league.league.addVits.resize(1);
    league.league.addVits[0].eaterUids = {"1"};
    league.self.practices[1].level = 2;
    // Each index creates what is missing, giving a map with one entry whose value is itself a map
    // from 3 to the text 12.
    league.notify.changes[1][3] = "12";
    seeds.push_back(seedFor(league));
    // Three rows have a seed of their own; another row is selected by changing the first byte, as
    // when flipping the lowest bit of 2 gives 3, the row of TQueryUserProfileParamOut.
    return seeds;
}
