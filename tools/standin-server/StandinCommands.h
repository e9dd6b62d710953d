// The stand-in server's table of request records: for every command the client
// sends, the record its parameters hold. Commands the client never sends (their
// replies come unasked) are absent; several commands share one record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "ArenaMsg.h"
#include "BeautyGameMsg.h"
#include "BeautyMsg.h"
#include "CampaignMsg.h"
#include "CityBattleMsg.h"
#include "EquipmentMsg.h"
#include "EventMsg.h"
#include "GeneralMsg.h"
#include "GiftMsg.h"
#include "HonorMsg.h"
#include "LeagueMsg.h"
#include "LoginMsg.h"
#include "NoticeMsg.h"
#include "SectRankMsg.h"
#include "ShopMsg.h"
#include "SocialMsg.h"
#include "SoulMsg.h"
#include "TaskMsg.h"
#include "TournamentMsg.h"

// X(command id, request record in ORVL), by id.
#define STANDIN_REQUEST_RECORDS(X) \
    X(2, TLoginParamIn) \
    X(3, TRegistryParamIn) \
    X(4, TEnterGameParamIn) \
    X(5, TCreateRoleParamIn) \
    X(6, TGetVersionByModuleInfoParamIn) \
    X(7, TEnterPveMapParamIn) \
    X(9, TPveLvlAwardParamIn) \
    X(10, TPveMapAwardParamIn) \
    X(11, TWorldMapAwardParamIn) \
    X(12, TComposePetParamIn) \
    X(13, TComposeRandSoulParamIn) \
    X(14, TComposeTargetSoulParamIn) \
    X(15, TDismissPetParamIn) \
    X(16, TModifyGeneralTeamParamIn) \
    X(17, TSyncGeneralTeamParamIn) \
    X(18, TRebuildGeneralParamIn) \
    X(19, TAddGeneralExpParamIn) \
    X(20, TUpgradePrestigeExpParamIn) \
    X(21, TStudyEscotericaParamIn) \
    X(22, TUpgradeEscotericaLvlParamIn) \
    X(24, TSetEquipmentParamIn) \
    X(25, TCancelEquipmentParamIn) \
    X(26, TUpgradeEquipmentParamIn) \
    X(27, TSaleEquipmentParamIn) \
    X(28, TReclaimEquipmentParamIn) \
    X(29, TComposeEquipmentParamIn) \
    X(30, TSetEscotericaParamIn) \
    X(31, TSetEscotericaParamIn) \
    X(32, TUnLockEscotericaParamIn) \
    X(33, TUpgradeFavorParamIn) \
    X(34, TComposeBeautyParamIn) \
    X(35, TComposeBeautyParamIn) \
    X(36, TComposeBeautyParamIn) \
    X(38, TComposeBeautyParamIn) \
    X(39, TAnswerBeautyQuestionParamIn) \
    X(40, TSetBeautyParamIn) \
    X(41, TSetBeautyParamIn) \
    X(42, TComposeBeautyParamIn) \
    X(43, TGetBeautyPlateParamIn) \
    X(44, TOpenAllPlateParamIn) \
    X(45, TPKHeroLvlBossParamIn) \
    X(46, TGetHeroLvlAwardParamIn) \
    X(56, TQueryGeneralInfoBatParamIn) \
    X(57, TQueryGeneralInfoTeamParamIn) \
    X(58, TFriendGetListParamIn) \
    X(59, TFriendProcRequestParamIn) \
    X(60, TQueryAllInfoTeamParamIn) \
    X(61, TQueryPlayerMatrixParamIn) \
    X(62, TQueryPlayerMatrixParamIn) \
    X(63, TUseRefreshMatrixItemParamIn) \
    X(64, TFriendGetRandomListParamIn) \
    X(65, TPkGridPlayerParamIn) \
    X(66, TGetMatrixSeasonAwardParamIn) \
    X(67, TGetMatrixSeasonAwardParamIn) \
    X(68, TSetRookieEndParamIn) \
    X(69, TBatchGetHotDataParamIn) \
    X(70, TGetDailyVitParamIn) \
    X(71, TGetRankListParamIn) \
    X(72, TQueryBeautyInfoAllParamIn) \
    X(73, TDissoluteParamIn) \
    X(74, TDissoluteParamIn) \
    X(75, TQueryBeautyInfoWithDissoluteParamIn) \
    X(77, TSetGuideIdParamIn) \
    X(78, TSetGuideIdWithTypeParamIn) \
    X(79, TSetVisualAndFateParamIn) \
    X(80, TQueryBeautyInfoAllBatParamIn) \
    X(81, TBuySaleItemParamIn) \
    X(82, TQueryUserBuyStatusParamIn) \
    X(85, TPkBeautyParamIn) \
    X(86, TUpgradeGeneralClassParamIn) \
    X(87, TUpgradeSkillParamIn) \
    X(88, TUseResumeVitItemParamIn) \
    X(89, TUseResumeEnergyItemParamIn) \
    X(91, TAddItemByClientParamIn) \
    X(92, TAddSectsPrestigeParamIn) \
    X(94, TReadMsgParamIn) \
    X(96, TLoadWorldMsgParamIn) \
    X(98, THandleGiftMsgParamIn) \
    X(101, TAddSpeakerParamIn) \
    X(102, TRecvSpeakerParamIn) \
    X(103, TGetUserTaskInfoParamIn) \
    X(104, TGetTaskAwardParamIn) \
    X(105, TGetAllHonorParamIn) \
    X(106, TGetHonorAwardParamIn) \
    X(108, TGetOffLineAwardParamIn) \
    X(110, TQueryUserProfileExtParamIn) \
    X(111, TQueryUserProfileParamIn) \
    X(112, TModifyBeautyGuideldParamIn) \
    X(114, TUpLvlLotteryParamIn) \
    X(115, TGetVipCardMoneyParamIn) \
    X(116, TSetMasterIdParamIn) \
    X(117, TRefreshVipStatusParamIn) \
    X(118, TPkGridPlayerWithFriendParamIn) \
    X(120, TGetAssistFriendMoneyParamIn) \
    X(121, TDailySignInParamIn) \
    X(122, TUseItemParamIn) \
    X(123, TUseActiveCodeParamIn) \
    X(125, TJoinSectsParamIn) \
    X(126, TJoinSectsByPKParamIn) \
    X(127, TQuitSectsParamIn) \
    X(128, TQueryRankLastNUserParamIn) \
    X(129, TQueryRankLastNUserParamIn) \
    X(130, TGetRankViewParamIn) \
    X(131, TDoRankAwardsParamIn) \
    X(133, TCancelQuitSectsParamIn) \
    X(134, TGetPrestigeAwardParamIn) \
    X(135, TGetHistoryMaxScoreAwardParamIn) \
    X(136, TTriggerEventParamIn) \
    X(137, TNewYearLotteryParamIn) \
    X(138, TRefreshRankDbParamIn) \
    X(139, TGetCornucopiaAwardParamIn) \
    X(140, TGetCornucopiaAwardParamIn) \
    X(142, TRaiseSectsIdParamIn) \
    X(143, TRaiseFourPlayerParamIn) \
    X(144, TRaiseWinerParamIn) \
    X(145, TGetRaiseSectsIdAwardParamIn) \
    X(146, TGetRaiseFourPlayerAwardParamIn) \
    X(147, TGetRaiseWinerAwardParamIn) \
    X(148, TGetWulinRankAwardParamIn) \
    X(149, TGetMatchPlayer550ParamIn) \
    X(150, TGetMatchPlayer550ParamIn) \
    X(151, TGetMatchPlayer550ParamIn) \
    X(152, TGetMatchPlayer550ParamIn) \
    X(153, TGetMatchPlayer550ParamIn) \
    X(154, TGetWulinPkReport550ParamIn) \
    X(155, TGetWulinPkReport550ParamIn) \
    X(156, TGetWulinPkReport550ParamIn) \
    X(157, TGetWulinPkReport550ParamIn) \
    X(158, TGetWulinPkReport550ParamIn) \
    X(159, TGetWulinPkReport550ParamIn) \
    X(160, TGetWulinPkReport550ParamIn) \
    X(161, TGetWulinPkReport550ParamIn) \
    X(162, TGetWulinPkReport550ParamIn) \
    X(163, TGetWulinPkReport550ParamIn) \
    X(165, TGeneralChannelsOptParamIn) \
    X(166, TGetAllMatchPlayerParamIn) \
    X(167, TGetAllFinalPlayerParamIn) \
    X(168, TQueryUserAllPkRecoreParamIn) \
    X(169, TGetPreFinalPlayerParamIn) \
    X(170, TGetPreMatchPlayerParamIn) \
    X(171, TGetPreFinalPlayerParamIn) \
    X(172, TSyncGeneralTeamParamIn) \
    X(173, TQueryRaiseResultParamIn) \
    X(174, THasJoinWulinRaceParamIn) \
    X(175, TComposeRandSoulBatchParamIn) \
    X(176, TLeagueCreateParamIn) \
    X(177, TLeagueApplyParamIn) \
    X(178, TLeagueAddPlayerParamIn) \
    X(179, TLeagueKickParamIn) \
    X(180, TLeagueNominateParamIn) \
    X(181, TLeagueExcavateParamIn) \
    X(182, TLeagueContributeParamIn) \
    X(183, TLeagueBuildingUpParamIn) \
    X(184, TLeagueCancelParamIn) \
    X(185, TLeagueDissolutionParamIn) \
    X(186, TLeagueAnnoucementParamIn) \
    X(189, TLeagueCheatsUpParamIn) \
    X(190, TLeagueStudyCheatsParamIn) \
    X(191, TLeagueUseVitParamIn) \
    X(192, TLeagueMineParamIn) \
    X(193, TLeagueSearchParamIn) \
    X(194, TLeagueGetListParamIn) \
    X(195, TLeagueDissolutionParamIn) \
    X(196, TLeagueBuyVitParamIn) \
    X(197, TSendLeagueChatMsgParamIn) \
    X(198, TRecvLeagueChatMsgParamIn) \
    X(199, TRecvLeagueEventMsgIn) \
    X(201, TGetMysticShopItemListParamIn) \
    X(202, TBuyMysticShopItemParamIn) \
    X(203, TBuyMysticShopGemParamIn) \
    X(204, TReceiveTotalLoginRewardParamIn) \
    X(205, TReceiveLevelRewardParamIn) \
    X(207, TGetPveLvoBoxParamIn) \
    X(208, TModifyOffTeamParamIn) \
    X(209, TTenLotterySoulParamIn) \
    X(210, TTenLotterySoulParamIn) \
    X(211, TTenLotterySoulParamIn) \
    X(213, TDismissPetFullParamIn) \
    X(214, TIniLotterySoulDataParamIn) \
    X(215, TOneKeyEquipmentParamIn) \
    X(216, TForgeEquipParamIn) \
    X(217, TFusionEquipParamIn) \
    X(218, TGetMysticShopItemListParamIn) \
    X(219, TUpgradeNormalGeneralClassParamIn) \
    X(220, TAddRankPkTimesByMoneyParamIn) \
    X(221, TAddRankPkFightingByMoneyParamIn) \
    X(230, TGetAllTaskParamIn) \
    X(231, TRefreshTaskParamIn) \
    X(233, TGetTaskScoreAwardParamIn) \
    X(234, TUpgradeMLByQiuxiangParamIn) \
    X(235, TUpgradeMLByQiuxiangParamIn) \
    X(236, TGetRewardDemeanorParamIn) \
    X(237, TRefreshChargeInfoParamIn) \
    X(238, TGetChargeGiftParamIn) \
    X(239, TGetChargeAndConsumeGiftParamIn) \
    X(240, TDrawConsumeActiveGiftParamIn) \
    X(242, TGetLimitGiftParamIn) \
    X(244, TQueryLimitGiftInfoParamIn) \
    X(245, TPrivateChatSendIn) \
    X(246, TPrivateChatRecvIn) \
    X(247, TInheritIn) \
    X(248, TRankItemActiveGiftParamIn) \
    X(249, TExchangeItemActiveGiftParamIn) \
    X(250, TQueryRankItemCountParamIn) \
    X(251, TBeautyMeetGiftIn) \
    X(252, TSetBeautyBattlefieldParamIn) \
    X(254, TPkNewPveLvlBossHighGradeParamIn) \
    X(255, TDrawChargeActiveGiftParamIn) \
    X(256, TCityBattleLeagueInfoIn) \
    X(257, TCityBattleLeagueInfoIn) \
    X(258, TDestroyCityIn) \
    X(259, TRepairCityIn) \
    X(260, TEnterCityBattleIn) \
    X(261, TSignCityBattleIn) \
    X(262, TLayoutCityBattleIn) \
    X(263, TQueryCityPreliminariesLeagueParamIn) \
    X(264, TQueryCityPreliminariesUserParamIn) \
    X(265, TQueryCityPreliminariesPkReportParamIn) \
    X(267, TQueryCityPreliminariesUserParamIn) \
    X(268, TQueryCityPreliminariesPkReportParamIn) \
    X(270, TQueryCityPreliminariesUserParamIn) \
    X(271, TQueryCityPreliminariesPkReportParamIn) \
    X(273, TQueryCityPreliminariesUserParamIn) \
    X(274, TQueryCityPreliminariesPkReportParamIn) \
    X(276, TQueryCityPreliminariesUserParamIn) \
    X(277, TQueryCityPreliminariesPkReportParamIn) \
    X(278, TQueryCityPreliminariesLeagueParamIn) \
    X(279, TBuyCityProduceParamIn) \
    X(280, TChainActiveAwardParamIn) \
    X(281, TLeagueQuickApplySettingParamIn) \
    X(282, TLeagueQuickEnterParamIn) \
    X(283, TBindShopBuyParamIn) \
    X(301, TPlatformLoginParamIn)

namespace standin {

// One row of the table, filled by position from a braced list of id, name and decoder, so the
// three members have to keep this order. Rows live in a constant array for the whole run: callers
// get pointers into it, which they neither free nor change. decode hands back no record, so a
// caller learns only whether the parameters could be read, by the absence of an exception. To
// support another command, add its X line to the list and make sure the header that declares its
// record is included above, since the decoder is instantiated from the full type.
struct CommandRecord {
    // The search key of findCommandRecord. Ids must rise strictly down the list: nothing sorts the
    // rows, and a row out of place could be missed by the binary search although it is in the
    // table. A repeated id would leave its second row unreachable, because the search stops at the
    // first. Gaps are normal and mean there is no row, as between 7 and 9, where a lookup of 8
    // lands on 9 and gives null. The id is therefore not an index into the array: command 2 sits
    // at position 0 and command 9 at position 6.
    uint32_t cmd;
    // Made by the preprocessor from the list's second argument, so it is a string literal without
    // the ORVL prefix and follows a renamed record by itself. It does not identify a command: 30
    // and 31 both carry "TSetEscotericaParamIn", and 34, 35, 36, 38 and 42 all carry
    // "TComposeBeautyParamIn". Use cmd to tell such rows apart. Two rows with the same name decode
    // in the same way, as both point to the same instance of the decoder. Compare the text and not
    // the pointers, since equal literals need not share an address.
    const char* type;  // the record's name, "TLoginParamIn"
    // Reads the parameters as this record; throws the JCE decode exceptions.
    void (*decode)(const std::string& params);
};

// The whole table, by ascending id.
const CommandRecord* commandRecords(size_t& count);
// The entry of cmd, or null when the client never sends it.
const CommandRecord* findCommandRecord(uint32_t cmd);

}  // namespace standin
