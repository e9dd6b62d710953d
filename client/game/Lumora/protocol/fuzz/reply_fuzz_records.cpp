// The game replies of the league, city battle, task, gift, event, shop,
// social, login, soul, beauty and honour commands, each decoded the way its
// reply handler decodes it: a whole reply record, or one value at tag 0.
#include "reply_fuzz_records.h"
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

#include <map>
#include <string>
#include <vector>

namespace {

using namespace ORVL;

// Every reply decoder; an input's first byte picks one, which decodes the rest,
// so that each input costs one decode however many replies there are.
const JceFuzzDecoder kDecoders[] = {
    &jceFuzzWhole<TLoginParamOut>,
    &jceFuzzWhole<TPlatformLoginParamOut>,
    &jceFuzzWhole<TEnterGameParamOut>,
    &jceFuzzWhole<TQueryUserProfileParamOut>,
    &jceFuzzWhole<TGetVersionByModuleInfoParamOut>,
    &jceFuzzWhole<TGetVersionUrlParamOut>,
    &jceFuzzWhole<TCheckClientPatchParamOut>,
    &jceFuzzWhole<TComposePetParamOut>,
    &jceFuzzWhole<TComposeRandSoulParamOut>,
    &jceFuzzWhole<TComposeTargetSoulParamOut>,
    &jceFuzzWhole<TComposeRandSoulBatchParamOut>,
    &jceFuzzWhole<TTenLotterySoulParamOut>,
    &jceFuzzWhole<TFreeLotterySoulParamOut>,
    &jceFuzzWhole<TPayLotterySoulParamOut>,
    &jceFuzzWhole<TUpgradeAngryByDartParamOut>,
    &jceFuzzWhole<TUpgradeMLByRuhuaParamOut>,
    &jceFuzzWhole<TComposeBeautyParamOut>,
    &jceFuzzWhole<TUpgradeFavorParamOut>,
    &jceFuzzWhole<TMakeLoveWithBeautyParamOut>,
    &jceFuzzWhole<TQueryBeautyInfoWithDissoluteParamOut>,
    &jceFuzzWhole<TSetVisualAndFateParamOut>,
    &jceFuzzWhole<TModifyBeautyGuideldParamOut>,
    &jceFuzzWhole<TPkBeautyParamOut>,
    &jceFuzzWhole<TBeautyMeetGiftOut>,
    &jceFuzzWhole<TGetOffLineAwardParamOut>,
    &jceFuzzWhole<TGetBeautyPlateParamOut>,
    &jceFuzzWhole<TOpenBeautyPlateParamOut>,
    &jceFuzzWhole<TOpenAllPlateParamOut>,
    &jceFuzzWhole<TWineWithBeautyParamOut>,
    &jceFuzzWhole<TAnswerBeautyQuestionParamOut>,
    &jceFuzzWhole<TDissoluteParamOut>,
    &jceFuzzWhole<TDissoluteParamEndOut>,
    &jceFuzzWhole<TGetHonorAwardParamOut>,
    &jceFuzzWhole<TLeagueCreateParamOut>,
    &jceFuzzWhole<TLeagueMineParamOut>,
    &jceFuzzWhole<TLeagueQuickEnterParamOut>,
    &jceFuzzWhole<TLeagueAddPlayerParamOut>,
    &jceFuzzWhole<TLeagueExcavateParamOut>,
    &jceFuzzWhole<TLeagueContributeParamOut>,
    &jceFuzzWhole<TLeagueCancelParamOut>,
    &jceFuzzWhole<TLeaguePlayerPracticeParamOut>,
    &jceFuzzWhole<TLeagueUseVitParamOut>,
    &jceFuzzWhole<TLeagueBuyVitParamOut>,
    &jceFuzzWhole<TCitysInfoOut>,
    &jceFuzzWhole<TCityBattleLeagueInfo>,
    &jceFuzzWhole<TDestroyCityOut>,
    &jceFuzzWhole<TRepairCityOut>,
    &jceFuzzWhole<TEnterCityBattleOut>,
    &jceFuzzWhole<TBuyCityProduceParamOut>,
    &jceFuzzWhole<TGetTaskAwardParamOut>,
    &jceFuzzWhole<TGetAllTaskParamOut>,
    &jceFuzzWhole<TRefreshTaskParamOut>,
    &jceFuzzWhole<TGetTaskScoreAwardParamOut>,
    &jceFuzzWhole<TReceiveTotalLoginRewardParamOut>,
    &jceFuzzWhole<TReceiveLevelRewardParamOut>,
    &jceFuzzWhole<TUseActiveCodeParamOut>,
    &jceFuzzWhole<TDailySignInParamOut>,
    &jceFuzzWhole<TGetDailyVitParamOut>,
    &jceFuzzWhole<TGetChargeGiftParamOut>,
    &jceFuzzWhole<TGetLimitGiftParamOut>,
    &jceFuzzWhole<TQueryLimitGiftInfo2ParamOut>,
    &jceFuzzWhole<TUpLvlLotteryParamOut>,
    &jceFuzzWhole<TGetRewardDemeanorParamOut>,
    &jceFuzzWhole<TChainActiveAwardParamOut>,
    &jceFuzzWhole<TGetCornucopiaAwardParamOut>,
    &jceFuzzWhole<TDrawConsumeActiveGiftParamOut>,
    &jceFuzzWhole<TDrawChargeActiveGiftParamOut>,
    &jceFuzzWhole<TNewYearLotteryParamOut>,
    &jceFuzzWhole<TTriggerEventParamOut>,
    &jceFuzzWhole<TGetChargeAndConsumeGiftParamOut>,
    &jceFuzzWhole<TRankItemActiveGiftParamOut>,
    &jceFuzzWhole<TExchangeItemActiveGiftParamOut>,
    &jceFuzzWhole<TBuySaleItemParamOut>,
    &jceFuzzWhole<TBindShopBuyParamOut>,
    &jceFuzzWhole<TQueryUserBuyStatusParamOut>,
    &jceFuzzWhole<TGetMysticShopItemListParamOut>,
    &jceFuzzWhole<TBuyMysticShopItemParamOut>,
    &jceFuzzWhole<TBuyMysticShopGemParamOut>,
    &jceFuzzWhole<TGetChargeOrderIdParamOut>,
    &jceFuzzWhole<TRefreshChargeInfoParamOut>,
    &jceFuzzWhole<TGetVipCardMoneyParamOut>,
    &jceFuzzWhole<TUseItemParamOut>,
    &jceFuzzWhole<TUseResumeVitItemParamOut>,
    &jceFuzzWhole<TUseResumeEnergyItemParamOut>,
    &jceFuzzWhole<TAddSpeakerParamOut>,
    &jceFuzzWhole<TRecvSpeakerParamOut>,
    &jceFuzzWhole<TReadMsgParamOut>,
    &jceFuzzWhole<TFriendGetListParamOut>,
    &jceFuzzWhole<TGetAssistFriendMoneyParamOut>,
    &jceFuzzAtTag0<std::map<taf::Int32, TBeautyInfo>>,
    &jceFuzzAtTag0<std::map<std::string, std::vector<TBeautyInfo>>>,
    &jceFuzzAtTag0<TAnswerPoolCF>,
    &jceFuzzAtTag0<STHonorCache>,
    &jceFuzzAtTag0<TUserTaskDb>,
    &jceFuzzAtTag0<TUserPrivateMsgInfo>,
    &jceFuzzAtTag0<std::vector<TWorldMsg>>,
    &jceFuzzAtTag0<std::vector<THotDataInfo>>,
    &jceFuzzAtTag0<THotDataInfo>,
    &jceFuzzAtTag0<std::vector<taf::Int32>>,
    &jceFuzzAtTag0<std::vector<TLeaguePlayersDb>>,
    &jceFuzzAtTag0<TLeaguePlayersDb>,
    &jceFuzzAtTag0<TUpdateBuildOut>,
    &jceFuzzAtTag0<TUpdateCheatsOut>,
    &jceFuzzAtTag0<std::vector<SocialGame::MsgCont>>,
    &jceFuzzAtTag0<std::map<taf::Int32, std::vector<TTitleRecordDb>>>,
    &jceFuzzAtTag0<std::vector<TLeaugeMatchPair>>,
    &jceFuzzAtTag0<std::vector<TLeaugeUserMatchPair>>,
    &jceFuzzAtTag0<std::map<taf::Int32, std::vector<TLeaugeMatchPair>>>,
};

// Wraps one filled record as a fuzz input for this table. T must be listed in kDecoders as
// jceFuzzWhole<T>, because the record is matched to its entry by that decoder. A type listed only
// through jceFuzzAtTag0, such as TAnswerPoolCF, has no entry to match here.
template <typename T> std::string seedFor(const T& rec) {
    // The table and the decoder go in together so that the selector byte follows from the entry's
    // place in kDecoders. No seed holds a hand-written number that would go stale when entries are
    // added or moved.
    return jceFuzzSeed(kDecoders, &jceFuzzWhole<T>, rec);
}

} // namespace

// Runs one input through one decoder of kDecoders. The table's order is part of the input format:
// an entry inserted in the middle shifts those after it, so an input saved earlier may then reach
// another record type. The selector is a single byte, so it can tell apart 256 entries at most.
void fuzzReplyRecords(const uint8_t* data, size_t size) {
    jceFuzzDispatch(kDecoders, data, size);
}

// Builds three inputs by setting a few fields on default-made records and encoding them through
// seedFor. Lists and maps get at least one element where nesting matters, since an empty container
// would encode to nothing but its size and leave the element layout out of the seed.
std::vector<std::string> fuzzReplyRecordSeeds() {
    std::vector<std::string> seeds;

    TEnterGameParamOut enter;
    // A reference, not a copy: values set through p land inside enter, which is the object encoded
    // at the end of this block. The same holds for d below.
    TProfileDb& p = enter.profile.profileDb;
    p.roleName = "seed";
    p.avatarLvl = 12;
    p.strengthMax = 100;
    p.beautyFavors[1001] = 50;
    // Indexing inserts the missing key and yields a default element to fill in. The numbers also
    // vary in encoded width, as JCE writes an integer in the smallest form that holds it: 50 takes
    // one byte, 1001 two, and 60000, being above 32767, four.
    p.lotteryActs[60000].freeLeft = 1;
    p.leagueSelf.leagueId = 101;
    p.chainActives[7].progress = 3;
    TLoginDataOut& d = enter.loginData;
    d.items[1] = 5;
    d.generals[10001].general.petId = 10001;
    d.beauties[1001].beauty.beautyId = 1001;
    // One element left at its defaults is enough to put the element layout into the encoded list.
    d.team.resize(1);
    d.firstChargeGifts[1].claimed = 1;
    enter.configData = std::string(4, '\x0C');
    enter.randomNames = {"a", "b"};
    seeds.push_back(seedFor(enter));

    TCitysInfoOut cities;
    // Only the first city is filled, so the list carries one populated and one default element
    // side by side.
    cities.cities.resize(2);
    cities.cities[0].cityId = 7;
    // The id 101 is also the key used in leaguesById on the next line, which keeps the reply
    // consistent within itself. The uid 20001 below is likewise shared by leaguers and the area's
    // memberUids.
    cities.cities[0].challengerLeagueIds = {"101"};
    cities.leaguesById["101"].leagueName = "league";
    cities.leagueBattleInfo.leaguers["20001"].joinStatus = 2;
    // The list must be sized before its element 0 is touched, while areas[3] on the next line
    // needs no such step because indexing creates that entry.
    cities.leagueBattleInfo.warCities.resize(1);
    cities.leagueBattleInfo.warCities[0].areas[3].memberUids = {"20001"};
    seeds.push_back(seedFor(cities));

    TLeagueMineParamOut league;
    league.league.players.resize(2);
    league.league.buildings[1].level = 3;
    // Sized first for the same reason: addVits[0] exists only after this call.
    league.league.addVits.resize(1);
    league.league.addVits[0].eaterUids = {"1"};
    league.self.practices[1].level = 2;
    // Both index steps insert what is missing, giving an outer key 1 that holds an inner key 3
    // with the text 12, so the notify part is encoded with content at both levels.
    league.notify.changes[1][3] = "12";
    seeds.push_back(seedFor(league));
    return seeds;
}
