/*
 * Maps a command id to functions that make and remake the JCE bytes of its reply, so that a test
 * can work from the id alone without naming the record type. A row of kBuilders comes from
 * entry<R>, which instantiates build and reencode for one reply type and stores them as plain
 * function pointers. The public functions look the id up through find, then answer from the row or
 * call through its pointers. Those that produce bytes throw for an id with no row; the queries do
 * not. The table is constant and nothing is kept between calls.
 */
#include "ReplyBuilders.h"

#include <algorithm>
#include <stdexcept>

#include "ArenaMsg.h"
#include "BattleReport.h"
#include "BeautyGameMsg.h"
#include "BeautyMsg.h"
#include "CampaignMsg.h"
#include "CityBattleDb.h"
#include "CityBattleMsg.h"
#include "ConfBeauties.h"
#include "EquipmentMsg.h"
#include "EventMsg.h"
#include "GeneralMsg.h"
#include "GiftMsg.h"
#include "LeagueDb.h"
#include "LeagueMsg.h"
#include "HonorMsg.h"
#include "LoginMsg.h"
#include "ProfileExt.h"
#include "ReplySteps.h"
#include "SectRankMsg.h"
#include "ShopMsg.h"
#include "SocialMsg.h"
#include "SoulMsg.h"
#include "TaskMsg.h"
#include "TournamentMsg.h"

// The field visitors, for walking the replies by field name.
#include "ArenaMsgFields.h"
#include "BattleReportFields.h"
#include "BeautyGameMsgFields.h"
#include "BeautyMsgFields.h"
#include "CampaignMsgFields.h"
#include "CityBattleDbFields.h"
#include "CityBattleMsgFields.h"
#include "ConfBeautiesFields.h"
#include "EquipmentMsgFields.h"
#include "EventMsgFields.h"
#include "GeneralMsgFields.h"
#include "GiftMsgFields.h"
#include "HonorMsgFields.h"
#include "LeagueDbFields.h"
#include "LeagueMsgFields.h"
#include "LoginMsgFields.h"
#include "ProfileExtFields.h"
#include "SectRankMsgFields.h"
#include "ShopMsgFields.h"
#include "SocialMsgFields.h"
#include "SoulMsgFields.h"
#include "TaskMsgFields.h"
#include "TournamentMsgFields.h"
#include "RecordIntegers.h"

namespace tessel {

// A bare reply's value is its one field.
template <typename T, typename V> void visitFields(TBareReply<T>& r, V& v) {
    // Gives the wrapper the shape of a record visitor, so a reply that is only a list, a map or a
    // number can be walked like the others. For command 250, whose bare type is int32_t, the
    // visitor is called once, with tag 0, the name "value" and that integer. The reply is not
    // const, so a visitor that takes the value by reference can change it in place.
    v("TBareReply", 0, "value", r.value);
}

namespace {

// One row of the table. The reply type is erased here: what remains are function pointers with the
// same signature for each row, which lets commands with different record types share one array.
// Several commands may use the same instantiations; 209, 210, 211 and 212 share those of
// TTenLotterySoulParamOut and differ only in cmd.
struct Builder {
    // The lookup key, expected once in the table. find stops at the first match, so a second row
    // with the same id would not be reached, though replyBuilderCmds would list that id twice.
    int cmd;
    // Takes the notify even where the reply type carries none, so that the rows keep one
    // signature; such a type ignores it.
    std::string (*build)(const ORVL::TDataNotify& notify);
    // Taken from ReplyNotify<R>::kCarried when the row is made, so the question can be answered
    // without building a reply. It has to agree with whether ReplyNotify<R>::of gives a pointer,
    // because that is what build goes by.
    bool carriesNotify;
    // A null editor means decode and encode only. Both outcomes write to out, so only the return
    // value tells whether it holds reply bytes or an error message.
    bool (*reencode)(const std::string& bytes, IntegerEditor* editor, std::string& out);
};

// A default reply record R (or bare value), with the notify where R carries one.
template <typename R> std::string build(const ORVL::TDataNotify& notify) {
    R reply;
    // A null pointer means that R has no notify, and the argument is then dropped without an
    // error: two calls with different notifies give the same bytes. Otherwise the pointer leads to
    // the notify the reply carries, so the assignment has to come before the encoding.
    if (ORVL::TDataNotify* carried = ReplyNotify<R>::of(reply))
        *carried = notify;
    return taf::jceBytes(reply);
}

// The bytes decoded as R, its integers through the editor when there is one,
// then R encoded; false, with the decoder's message in out, when they do not decode.
template <typename R> bool reencode(const std::string& bytes, IntegerEditor* editor, std::string& out) {
    // A new record for each call. If decoding stops halfway, only this local is left partly
    // filled, and nothing of it reaches the caller.
    R reply;
    // The try covers the decoding alone, so an exception from the editor or from the encoding is
    // not mistaken for bad reply data. Only JceDecodeException becomes a false return; an
    // exception of an unrelated type goes on to the caller.
    try {
        taf::JceInputStream<taf::BufferReader> in;
        in.setBuffer(bytes);
        reply.readFrom(in);
    } catch (const taf::JceDecodeException& e) {
        // The exception ends with this handler, so its text is copied out here. It replaces
        // whatever the caller's string held, and must not be fed on as reply data.
        out = e.what();
        return false;
    }
    // Has to stand between decoding and encoding: earlier there are no values to edit, later the
    // edits would miss the output.
    if (editor != nullptr)
        editIntegers(reply, *editor);
    // Encoded from the record and not copied from the input. Anything in the input that R does not
    // store is lost, so out need not equal bytes even when no editor was given.
    out = taf::jceBytes(reply);
    return true;
}

// Ties a command id to one reply type. Because R is named once, the build function, the decode
// function and the notify flag of a row belong to the same type; a row filled in by hand could
// build one record and decode another. To support a further command, add a row with the type its
// handler decodes.
template <typename R> constexpr Builder entry(int cmd) {
    // The values are matched to Builder's fields by position, so a change to the order of the
    // fields has to be made here too.
    return {cmd, &build<R>, ReplyNotify<R>::kCarried, &reencode<R>};
}

// By command id; grouped by feature, not sorted.
const Builder kBuilders[] = {
    entry<ORVL::TLoginParamOut>(2),
    entry<ORVL::TLoginParamOut>(3),
    entry<ORVL::TEnterGameParamOut>(4),
    entry<ORVL::TEnterGameParamOut>(5),
    entry<ORVL::TGetVersionByModuleInfoParamOut>(6),
    entry<ORVL::TEnterPveMapParamOut>(7),
    entry<ORVL::TPkPveLvlBossParamOut>(8),
    entry<ORVL::TPveLvlAwardParamOut>(9),
    entry<ORVL::TPveMapAwardParamOut>(10),
    entry<ORVL::TPveMapAwardParamOut>(11),
    entry<ORVL::TPkSingleParamOut>(23),
    entry<ORVL::TPKHeroLvlBossParamOut>(45),
    entry<ORVL::TGetHeroLvlAwardParamOut>(46),
    entry<ORVL::TQueryPlayerMatrixParamOut>(61),
    entry<ORVL::TQueryPlayerMatrixParamOut>(62),
    entry<ORVL::TUseRefreshMatrixItemParamOut>(63),
    entry<ORVL::TPkGridPlayerParamOut>(65),
    entry<ORVL::TGetMatrixSeasonAwardParamOut>(66),
    entry<TBareReply<ORVL::TDataNotify>>(67),
    entry<ORVL::TGetDailyVitParamOut>(70),
    entry<ORVL::TUseResumeVitItemParamOut>(88),
    entry<ORVL::TUseResumeEnergyItemParamOut>(89),
    entry<TBareReply<std::vector<ORVL::TPveMapAward>>>(90),
    entry<ORVL::TAddItemByClientParamOut>(91),
    entry<TBareReply<ORVL::TPrestigeInfo>>(92),
    entry<ORVL::TGetOffLineAwardParamOut>(108),
    entry<TBareReply<ORVL::TProfileExtDb>>(110),
    entry<ORVL::TQueryUserProfileParamOut>(111),
    entry<ORVL::TPkGridPlayerWithFriendParamOut>(118),
    entry<ORVL::TGetAssistFriendMoneyParamOut>(120),
    entry<ORVL::TCheckClientPatchParamOut>(132),
    entry<ORVL::TGetPveLvoBoxParamOut>(207),
    entry<ORVL::TAddRankPkTimesByMoneyParamOut>(220),
    entry<ORVL::TaddRankPkFightingByMoneyParamOut>(221),
    entry<ORVL::TGetVersionUrlParamOut>(243),
    entry<ORVL::TPkNewPveLvlBossHighGradeParamOut>(254),
    entry<ORVL::TPlatformLoginParamOut>(301),
    // Generals and teams.
    entry<ORVL::TComposePetParamOut>(12),
    entry<ORVL::TDismissPetParamOut>(15),
    entry<ORVL::TDismissPetParamOut>(213),
    entry<ORVL::TModifyGeneralTeamParamOut>(16),
    entry<ORVL::TModifyGeneralTeamParamOut>(17),
    entry<ORVL::TModifyOffTeamParamOut>(208),
    entry<ORVL::TModifyGeneralTeamParamOut>(172),
    entry<ORVL::TRebuildGeneralParamOut>(18),
    entry<ORVL::TRebuildGeneralParamOut>(19),
    entry<ORVL::TUpgradeGeneralClassParamOut>(86),
    entry<ORVL::TUpgradeNormalGeneralClassParamOut>(219),
    entry<ORVL::TGeneralChannelsOptParamOut>(165),
    entry<ORVL::TUpgradeSkillParamOut>(87),
    entry<TBareReply<std::vector<ORVL::TGeneralInfo>>>(56),
    entry<ORVL::TQueryAllInfoTeamParamOut>(60),
    // Tokens and draws.
    entry<ORVL::TComposeRandSoulParamOut>(13),
    entry<ORVL::TComposeTargetSoulParamOut>(14),
    entry<ORVL::TComposeRandSoulBatchParamOut>(175),
    entry<ORVL::TFreeLotterySoulParamOut>(52),
    entry<ORVL::TPayLotterySoulParamOut>(53),
    entry<ORVL::TTenLotterySoulParamOut>(209),
    entry<ORVL::TTenLotterySoulParamOut>(210),
    entry<ORVL::TTenLotterySoulParamOut>(211),
    entry<ORVL::TTenLotterySoulParamOut>(212),
    entry<TBareReply<std::map<int32_t, ORVL::TLotteryActDb>>>(214),
    entry<ORVL::TUpgradeAngryByDartParamOut>(54),
    entry<ORVL::TUpgradeMLByRuhuaParamOut>(47),
    entry<ORVL::TUpgradeMLByRuhuaParamOut>(48),
    entry<ORVL::TUpgradeMLByRuhuaParamOut>(49),
    entry<ORVL::TUpgradeMLByRuhuaParamOut>(234),
    entry<ORVL::TUpgradeMLByRuhuaParamOut>(235),
    // Equipment.
    entry<TBareReply<ORVL::TDataNotify>>(24),
    entry<TBareReply<ORVL::TDataNotify>>(25),
    entry<ORVL::TUpgradeEquipmentParamOut>(26),
    entry<ORVL::TUpgradeEquipmentParamOut>(27),
    entry<ORVL::TReclaimEquipmentParamOut>(28),
    entry<ORVL::TComposeEquipmentParamOut>(29),
    entry<ORVL::TOneKeyEquipmentParamOut>(215),
    entry<ORVL::TForgeEquipParamOut>(216),
    entry<ORVL::TFusionEquipParamOut>(217),
    entry<ORVL::TInheritOut>(247),
    entry<ORVL::TGenSelectEquipParamOut>(50),
    entry<ORVL::TLotteryEquipmentParamOut>(51),
    entry<ORVL::TQuerySelectEquipParamOut>(55),
    // Sects and secret books.
    entry<ORVL::TUpgradePrestigeExpParamOut>(20),
    entry<ORVL::TStudyEscotericaParamOut>(21),
    entry<ORVL::TUpgradeEscotericaLvlParamOut>(22),
    entry<TBareReply<ORVL::TDataNotify>>(30),
    entry<TBareReply<ORVL::TDataNotify>>(31),
    entry<TBareReply<ORVL::TDataNotify>>(32),
    entry<ORVL::TTriggerEventParamOut>(136),
    // Shop, items, VIP and charge.
    entry<ORVL::TUseItemParamOut>(122),
    entry<ORVL::TBuySaleItemParamOut>(81),
    entry<ORVL::TQueryUserBuyStatusParamOut>(82),
    entry<ORVL::TGetMysticShopItemListParamOut>(201),
    entry<ORVL::TGetMysticShopItemListParamOut>(218),
    entry<ORVL::TBuyMysticShopItemParamOut>(202),
    entry<ORVL::TBuyMysticShopGemParamOut>(203),
    entry<ORVL::TGetChargeOrderIdParamOut>(107),
    entry<ORVL::TGetVipCardMoneyParamOut>(115),
    entry<TBareReply<ORVL::TDataNotify>>(117),
    entry<ORVL::TDailySignInParamOut>(121),
    entry<ORVL::TRefreshChargeInfoParamOut>(237),
    entry<ORVL::TGetChargeGiftParamOut>(238),
    entry<ORVL::TGetChargeAndConsumeGiftParamOut>(239),
    // Beauties, plates and friend beauties.
    entry<ORVL::TUpgradeFavorParamOut>(33),
    entry<ORVL::TComposeBeautyParamOut>(34),
    entry<ORVL::TMakeLoveWithBeautyParamOut>(35),
    entry<ORVL::TWineWithBeautyParamOut>(36),
    entry<TBareReply<ORVL::TAnswerPoolCF>>(38),
    entry<ORVL::TAnswerBeautyQuestionParamOut>(39),
    entry<TBareReply<ORVL::TDataNotify>>(40),
    entry<TBareReply<ORVL::TDataNotify>>(41),
    entry<TBareReply<std::map<int32_t, ORVL::TBeautyInfo>>>(72),
    entry<ORVL::TSetVisualAndFateParamOut>(79),
    entry<ORVL::TPkBeautyParamOut>(85),
    entry<ORVL::TModifyBeautyGuideldParamOut>(112),
    entry<TBareReply<ORVL::TDataNotify>>(252),
    entry<ORVL::TOpenBeautyPlateParamOut>(42),
    entry<ORVL::TGetBeautyPlateParamOut>(43),
    entry<ORVL::TOpenAllPlateParamOut>(44),
    entry<ORVL::TDissoluteParamOut>(73),
    entry<ORVL::TDissoluteParamEndOut>(74),
    entry<ORVL::TQueryBeautyInfoWithDissoluteParamOut>(75),
    entry<TBareReply<std::map<std::string, std::vector<ORVL::TBeautyInfo>>>>(76),
    entry<TBareReply<std::vector<ORVL::TPKProfileWrapper>>>(80),
    entry<ORVL::TGetRewardDemeanorParamOut>(236),
    entry<ORVL::TBeautyMeetGiftOut>(251),
    // Turntables and the cornucopia.
    entry<ORVL::TUpLvlLotteryParamOut>(114),
    entry<ORVL::TNewYearLotteryParamOut>(137),
    entry<ORVL::TGetCornucopiaAwardParamOut>(139),
    entry<ORVL::TGetCornucopiaAwardParamOut>(140),
    entry<ORVL::TDrawConsumeActiveGiftParamOut>(240),
    entry<ORVL::TDrawChargeActiveGiftParamOut>(255),
    // Friends, rank lists, messages and chat.
    entry<ORVL::TFriendGetListParamOut>(58),
    entry<ORVL::TFriendGetListParamOut>(59),
    entry<TBareReply<std::vector<ORVL::THotDataInfo>>>(64),
    entry<ORVL::TBatchGetHotDataParamOut>(69),
    entry<ORVL::TGetRankListParamOut>(71),
    entry<ORVL::TReadMsgParamOut>(94),
    entry<TBareReply<std::vector<ORVL::TWorldMsg>>>(96),
    entry<ORVL::TAddSpeakerParamOut>(101),
    entry<ORVL::TRecvSpeakerParamOut>(102),
    entry<TBareReply<ORVL::TUserPrivateMsgInfo>>(245),
    entry<TBareReply<ORVL::TUserPrivateMsgInfo>>(246),
    entry<ORVL::TUseActiveCodeParamOut>(123),
    entry<TBareReply<ORVL::TDataNotify>>(68),
    entry<TBareReply<ORVL::TDataNotify>>(77),
    entry<TBareReply<ORVL::TDataNotify>>(78),
    entry<TBareReply<ORVL::TDataNotify>>(98),
    // The sect rank contest.
    entry<ORVL::TJoinSectsParamOut>(125),
    entry<ORVL::TJoinSectsByPKParamOut>(126),
    entry<ORVL::TQuitSectsParamOut>(127),
    entry<ORVL::TQueryRankLastNUserParamOut>(128),
    entry<ORVL::TQueryRankLastNUserParamOut>(129),
    entry<ORVL::TGetRankViewParamOut>(130),
    entry<ORVL::TDoRankAwardsParamOut>(131),
    entry<ORVL::TCancelQuitSectsParamOut>(133),
    entry<ORVL::TGetPrestigeAwardParamOut>(134),
    entry<ORVL::TGetHistoryMaxScoreAwardParamOut>(135),
    entry<TBareReply<ORVL::TRankDb>>(138),
    // Limited and event gifts.
    entry<ORVL::TGetLimitGiftParamOut>(242),
    entry<ORVL::TQueryLimitGiftInfo2ParamOut>(244),
    entry<ORVL::TRankItemActiveGiftParamOut>(248),
    entry<ORVL::TExchangeItemActiveGiftParamOut>(249),
    entry<TBareReply<int32_t>>(250),
    entry<ORVL::TChainActiveAwardParamOut>(280),
    entry<ORVL::TBindShopBuyParamOut>(283),
    // The tournament.
    entry<ORVL::TRaiseSectsIdParamOut>(142),
    entry<ORVL::TRaiseFourPlayerParamOut>(143),
    entry<ORVL::TRaiseWinerParamOut>(144),
    entry<ORVL::TGetRaiseSectsIdAwardParamOut>(145),
    entry<ORVL::TGetRaiseSectsIdAwardParamOut>(146),
    entry<ORVL::TGetRaiseSectsIdAwardParamOut>(147),
    entry<ORVL::TGetWulinRankAwardParamOut>(148),
    entry<ORVL::TGetMatchPlayer550ParamOut>(149),
    entry<ORVL::TGetMatchPlayer550ParamOut>(150),
    entry<ORVL::TGetMatchPlayer550ParamOut>(151),
    entry<ORVL::TGetMatchPlayer550ParamOut>(152),
    entry<ORVL::TGetMatchPlayer550ParamOut>(153),
    entry<ORVL::TGetWulinPkReport550ParamOut>(154),
    entry<ORVL::TGetWulinPkReport550ParamOut>(155),
    entry<ORVL::TGetWulinPkReport550ParamOut>(156),
    entry<ORVL::TGetWulinPkReport550ParamOut>(157),
    entry<ORVL::TGetWulinPkReport550ParamOut>(158),
    entry<ORVL::TGetWulinPkReport550ParamOut>(159),
    entry<ORVL::TGetWulinPkReport550ParamOut>(160),
    entry<ORVL::TGetWulinPkReport550ParamOut>(161),
    entry<ORVL::TGetWulinPkReport550ParamOut>(162),
    entry<ORVL::TGetWulinPkReport550ParamOut>(163),
    entry<ORVL::TGetWulinPkReport550ParamOut>(164),
    entry<ORVL::TGetAllMatchPlayerParamOut>(166),
    entry<ORVL::TGetAllFinalPlayerParamOut>(167),
    entry<TBareReply<ORVL::TWulinPkRecordDb>>(168),
    entry<ORVL::TGetPreFinalPlayerParamOut>(169),
    entry<ORVL::TGetPreMatchPlayerParamOut>(170),
    entry<ORVL::TGetPreFinalPlayerParamOut>(171),
    entry<TBareReply<ORVL::TQuizDb>>(173),
    entry<ORVL::THasJoinWulinRaceParamOut>(174),
    // Tasks, achievements and gifts.
    entry<TBareReply<ORVL::TUserTaskDb>>(103),
    entry<ORVL::TGetTaskAwardParamOut>(104),
    entry<TBareReply<ORVL::STHonorCache>>(105),
    entry<ORVL::TGetHonorAwardParamOut>(106),
    entry<ORVL::TReceiveTotalLoginRewardParamOut>(204),
    entry<ORVL::TReceiveLevelRewardParamOut>(205),
    entry<ORVL::TGetAllTaskParamOut>(230),
    entry<ORVL::TRefreshTaskParamOut>(231),
    entry<ORVL::TGetTaskScoreAwardParamOut>(233),
    // The league.
    entry<ORVL::TLeagueCreateParamOut>(176),
    entry<ORVL::TLeagueQuickEnterParamOut>(282),
    entry<ORVL::TLeagueMineParamOut>(192),
    entry<ORVL::TLeagueCancelParamOut>(184),
    entry<TBareReply<std::vector<int32_t>>>(177),
    entry<ORVL::TLeagueAddPlayerParamOut>(178),
    entry<TBareReply<std::vector<ORVL::TLeaguePlayersDb>>>(179),
    entry<TBareReply<ORVL::TLeaguePlayersDb>>(180),
    entry<TBareReply<int32_t>>(185),
    entry<TBareReply<int32_t>>(195),
    entry<TBareReply<std::string>>(186),
    entry<TBareReply<ORVL::THotDataInfo>>(193),
    entry<TBareReply<std::vector<ORVL::THotDataInfo>>>(194),
    entry<TBareReply<ORVL::TUpdateBuildOut>>(183),
    entry<TBareReply<ORVL::TUpdateCheatsOut>>(189),
    entry<ORVL::TLeaguePlayerPracticeParamOut>(190),
    entry<ORVL::TLeagueBuyVitParamOut>(196),
    entry<ORVL::TLeagueUseVitParamOut>(191),
    entry<ORVL::TLeagueContributeParamOut>(182),
    entry<ORVL::TLeagueExcavateParamOut>(181),
    entry<TBareReply<ORVL::TDataNotify>>(281),
    entry<TBareReply<std::vector<SocialGame::MsgCont>>>(197),
    entry<TBareReply<std::vector<SocialGame::MsgCont>>>(198),
    entry<TBareReply<std::map<int32_t, std::vector<ORVL::TTitleRecordDb>>>>(199),
    entry<TBareReply<std::vector<ORVL::TGeneralInfo>>>(57),
    // The city battle.
    entry<ORVL::TCitysInfoOut>(256),
    entry<TBareReply<ORVL::TCityBattleLeagueInfo>>(257),
    entry<TBareReply<ORVL::TCityBattleLeagueInfo>>(262),
    entry<TBareReply<ORVL::TCityBattleLeagueInfo>>(261),
    entry<ORVL::TDestroyCityOut>(258),
    entry<ORVL::TRepairCityOut>(259),
    entry<ORVL::TEnterCityBattleOut>(260),
    entry<TBareReply<std::vector<ORVL::TLeaugeMatchPair>>>(263),
    entry<TBareReply<std::vector<ORVL::TLeaugeMatchPair>>>(266),
    entry<TBareReply<std::vector<ORVL::TLeaugeMatchPair>>>(269),
    entry<TBareReply<std::vector<ORVL::TLeaugeMatchPair>>>(272),
    entry<TBareReply<std::vector<ORVL::TLeaugeMatchPair>>>(275),
    entry<TBareReply<std::vector<ORVL::TLeaugeUserMatchPair>>>(264),
    entry<TBareReply<std::vector<ORVL::TLeaugeUserMatchPair>>>(267),
    entry<TBareReply<std::vector<ORVL::TLeaugeUserMatchPair>>>(270),
    entry<TBareReply<std::vector<ORVL::TLeaugeUserMatchPair>>>(273),
    entry<TBareReply<std::vector<ORVL::TLeaugeUserMatchPair>>>(276),
    entry<TBareReply<ORVL::TPKReport>>(265),
    entry<TBareReply<ORVL::TPKReport>>(268),
    entry<TBareReply<ORVL::TPKReport>>(271),
    entry<TBareReply<ORVL::TPKReport>>(274),
    entry<TBareReply<ORVL::TPKReport>>(277),
    entry<TBareReply<std::map<int32_t, std::vector<ORVL::TLeaugeMatchPair>>>>(278),
    entry<ORVL::TBuyCityProduceParamOut>(279),
};

// Scans from the top because the rows are not in id order, so a binary search would miss some: 213
// stands between 15 and 16. The result points into the static table, so it stays valid and must
// not be freed.
const Builder* find(int cmd) {
    for (const Builder& b : kBuilders)
        if (b.cmd == cmd)
            return &b;
    // No row has this id, as for 1 or a negative number. The callers give this its meaning: the
    // queries turn it into false, the functions that produce bytes into std::out_of_range.
    return nullptr;
}

} // namespace

// Lets a test that loops over command ids ask first, instead of catching the exception that the
// functions producing bytes throw for an unknown id.
bool hasReplyBuilder(int cmd) {
    return find(cmd) != nullptr;
}

// Copies the ids out and sorts the copy, leaving the table in its feature order. The neighbouring
// rows 15, 213 and 16, for instance, end up with 16 ahead of 213. Repeated ids would be kept, as
// nothing here removes them.
std::vector<int> replyBuilderCmds() {
    std::vector<int> cmds;
    for (const Builder& b : kBuilders)
        cmds.push_back(b.cmd);
    std::sort(cmds.begin(), cmds.end());
    return cmds;
}

// False has two meanings: the command's reply has no notify, or the command has no row at all. Use
// hasReplyBuilder to tell them apart.
bool replyCarriesNotify(int cmd) {
    const Builder* b = find(cmd);
    // The null test has to come first, since an unknown id leaves no row to read the flag from.
    return b != nullptr && b->carriesNotify;
}

// The result is plain JCE data without Base64 or a frame around it; ReplyHarness::replyFrame adds
// both. Each call builds a new record, so one result does not depend on an earlier one.
std::string defaultReplyData(int cmd, const ORVL::TDataNotify& notify) {
    const Builder* b = find(cmd);
    // An unknown id throws instead of giving an empty string, which a test could take for a reply.
    // Command 1 ends here with the message "no reply builder for command 1".
    if (b == nullptr)
        throw std::out_of_range("no reply builder for command " + std::to_string(cmd));
    return b->build(notify);
}

// Failures come in two kinds: an unknown id throws and leaves out untouched, while bytes that do
// not decode give false and put the message in out.
bool reencodeReplyData(int cmd, const std::string& bytes, std::string& out) {
    const Builder* b = find(cmd);
    if (b == nullptr)
        throw std::out_of_range("no reply builder for command " + std::to_string(cmd));
    // The null editor skips the editing step, so what is tested is the round trip through the
    // record alone.
    return b->reencode(bytes, nullptr, out);
}

// Edits the decoded record and not the bytes, because JCE stores an integer in as few bytes as it
// needs. Changing 1 to 300 takes the value from one byte to two and moves what follows; encoding
// the whole record again takes care of that. The editor stays the caller's, so any state it
// gathers carries over to the next call.
bool editReplyIntegers(int cmd, const std::string& bytes, IntegerEditor& editor, std::string& out) {
    const Builder* b = find(cmd);
    if (b == nullptr)
        throw std::out_of_range("no reply builder for command " + std::to_string(cmd));
    return b->reencode(bytes, &editor, out);
}

} // namespace tessel
