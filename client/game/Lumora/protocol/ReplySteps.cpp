// The reply data reader, the store steps several handlers share, and the table
// that finds a reply handler by the name the command table gives it.
#include "ReplySteps.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "ConfDefs.h"
#include "TC_Base64.h"
#include "TextUtil.h"

namespace tessel {

namespace {

// General tokens are items 20001 to 20999: item id - 20000 is the general.
const int32_t kFirstTokenItemId = 20001;
const int32_t kLastTokenItemId = 20999;
const int32_t kTokenItemBase = 20000;

struct NamedHandler {
    const char* name;
    ProtocolData::ReplyHandler handler;
};

} // namespace

std::string replyDataBytes(const std::string& base64) {
    std::string bytes;
    if (!taf::TC_Base64::decode(base64, bytes))
        throw taf::JceDecodeException("reply data is not Base64");
    return bytes;
}

int32_t saturatingAdd(int32_t a, int32_t b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    if (sum > INT32_MAX)
        return INT32_MAX;
    if (sum < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(sum);
}

void applyReplyNotify(CommData& data, const ORVL::TDataNotify& notify) {
    data.m_stDataNotify = notify;
    data.updateLocalDataBuffer();
}

void applyPurchaseResult(CommData& data, const ORVL::TBuyItemOut& purchase) {
    data.m_stBuyItemResult = purchase;
    data.m_mapBuyStatus[purchase.saleItemId] = purchase.buyStatus;
    if (purchase.balanceFlag != 0)
        data.m_stLoginData.yuanBaoExtra = purchase.newBalance;
}

void applyItemCounts(CommData& data, const std::vector<ORVL::TItemChangeLog>& changes) {
    for (const ORVL::TItemChangeLog& change : changes) {
        data.m_stLoginData.items[change.itemId] = change.newCount;
        if (change.itemId >= kFirstTokenItemId && change.itemId <= kLastTokenItemId)
            data.m_stLoginData.petSouls[change.itemId - kTokenItemBase] = change.newCount;
    }
}

void applyExistingItemCounts(CommData& data, const std::vector<ORVL::TItemChangeLog>& changes) {
    auto& items = data.m_stLoginData.items;
    for (const ORVL::TItemChangeLog& change : changes) {
        auto held = items.find(change.itemId);
        if (held != items.end())
            held->second = change.newCount;
    }
}

void applyFirstReputationAward(CommData& data, const std::vector<ORVL::TAwardCF>& awards, EReputationCheck check) {
    for (const ORVL::TAwardCF& award : awards) {
        if (award.type != ORVL::AWARD_REPUTATION)
            continue;
        auto& prestiges = data.m_stLoginData.prestiges;
        auto held = prestiges.find(award.id);
        if (held != prestiges.end()) {
            held->second.prestige = saturatingAdd(held->second.prestige, award.count);
            return;
        }
        ORVL::TSectsCF row;
        if (check == EReputationCheck::kConfiguredSect && data.getSectsCF(award.id, row) == 0)
            return;
        ORVL::TPrestigeInfo gained;
        gained.prestige = award.count;
        gained.auxValue = 1;
        prestiges[award.id] = gained;
        data.m_mapNewSects[award.id] = 1;
        return;
    }
}

void storeProfile(CommData& data, const ORVL::TProfile& profile) {
    data.m_stProfile = profile.profileDb;
    data.m_stProfileBrief.nextLevelExp = profile.expNeeded;
    data.m_stProfileBrief.value2 = profile.aux2;
    data.m_stProfileBrief.value3 = profile.aux3;
    data.m_stProfileBrief.nextCharmLevelValue = profile.charmNeeded;
    data.m_stProfileBrief.value5 = profile.aux5;
}

void applyBeautyAwards(CommData& data, const std::vector<ORVL::TAwardCF>& awards) {
    for (const ORVL::TAwardCF& award : awards) {
        if (award.type != ORVL::AWARD_BEAUTY)
            continue;
        ORVL::TBeautyInfo beauty;
        ProtocolData::stringDecode(award.text5, beauty);
        data.m_stLoginData.beauties[award.id] = beauty;
        // The order lists each beauty once: a second copy would show her twice.
        std::vector<int16_t>& order = data.m_stLoginData.beautyOrder;
        const int16_t id = static_cast<int16_t>(award.id);
        if (std::find(order.begin(), order.end(), id) == order.end())
            order.push_back(id);
    }
}

void addTeamScoreRise(CommData& data, int32_t scoreBefore) {
    data.addPendingPowerGain(scoreBefore, data.getTotalScore(), 1);
}

void addGeneralScoreChange(CommData& data, int32_t oldScore, int32_t newScore, int32_t teamMark) {
    if (teamMark == 0)
        return;
    const int64_t change = static_cast<int64_t>(newScore) - oldScore;
    const int64_t sum = static_cast<int64_t>(data.m_nPendingPowerGain) + change;
    data.m_nPendingPowerGain = static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

ORVL::TLeaguePlayersDb* ownLeagueMember(CommData& data) {
    const std::string uid = std::to_string(data.m_stLoginParam.uid);
    for (ORVL::TLeaguePlayersDb& member : data.m_stLeagueData.players)
        if (member.uid == uid)
            return &member;
    return nullptr;
}

void addOwnLeagueContribution(CommData& data, int32_t amount) {
    ORVL::TLeaguePlayersDb* own = ownLeagueMember(data);
    if (own == nullptr)
        return;
    own->contribution = saturatingAdd(own->contribution, amount);
    own->totalContribution = saturatingAdd(own->totalContribution, amount);
}

int32_t commConfNumber(CommData& data, const char* key) {
    return TextUtil::strToInt(data.m_stConfData.commConf[key]);
}

ProtocolData::ReplyHandler ProtocolData::findReplyHandler(const char* name) {
    static const NamedHandler kHandlers[] = {
        {"parseResponseLogin", &ProtocolData::parseResponseLogin},
        {"parseResponseSDKLogin", &ProtocolData::parseResponseSDKLogin},
        {"parseResponseEnterGame", &ProtocolData::parseResponseEnterGame},
        {"parseResponseCreateRole", &ProtocolData::parseResponseCreateRole},
        {"parseResponseGetModuleConfig", &ProtocolData::parseResponseGetModuleConfig},
        {"parseResponseProfileDbEx", &ProtocolData::parseResponseProfileDbEx},
        {"parseResponseProfileDb", &ProtocolData::parseResponseProfileDb},
        {"parseResponseCheckClientPatch", &ProtocolData::parseResponseCheckClientPatch},
        {"parseResponseGetURL", &ProtocolData::parseResponseGetURL},
        {"parseResponseEnterPveMap", &ProtocolData::parseResponseEnterPveMap},
        {"parseResponsePkPveLvlBoss", &ProtocolData::parseResponsePkPveLvlBoss},
        {"parseResponsePkPveLvlBossStar", &ProtocolData::parseResponsePkPveLvlBossStar},
        {"parseResponsePveLvlAward", &ProtocolData::parseResponsePveLvlAward},
        {"parseResponsePveMapAward", &ProtocolData::parseResponsePveMapAward},
        {"parseResponsePveMapAwardRefresh", &ProtocolData::parseResponsePveMapAwardRefresh},
        {"parseResponseElitePvePK", &ProtocolData::parseResponseElitePvePK},
        {"parseResponseElitePveMeasure", &ProtocolData::parseResponseElitePveMeasure},
        {"parseResponsePveStarAward", &ProtocolData::parseResponsePveStarAward},
        {"parseResponsePkSingle", &ProtocolData::parseResponsePkSingle},
        {"parseResumeVit", &ProtocolData::parseResumeVit},
        {"parseResumeEnery", &ProtocolData::parseResumeEnery},
        {"parseAddItem", &ProtocolData::parseAddItem},
        {"parseAddPrestige", &ProtocolData::parseAddPrestige},
        {"parseResponseGetDailyVit", &ProtocolData::parseResponseGetDailyVit},
        {"parseResponseOfflineExp", &ProtocolData::parseResponseOfflineExp},
        {"parseResponseJuZhen", &ProtocolData::parseResponseJuZhen},
        {"parseResponseRefreshJuZhen", &ProtocolData::parseResponseRefreshJuZhen},
        {"parseResponseJuZhenPk", &ProtocolData::parseResponseJuZhenPk},
        {"parseFriendHelp", &ProtocolData::parseFriendHelp},
        {"parseResponsePvpSeaonAward", &ProtocolData::parseResponsePvpSeaonAward},
        {"parseResponsePvpMoney", &ProtocolData::parseResponsePvpMoney},
        {"parseResponseAddJieBiaoTimes", &ProtocolData::parseResponseAddJieBiaoTimes},
        {"parseResponseAddJieBiaoFighting", &ProtocolData::parseResponseAddJieBiaoFighting},
        {"parseGetFriendHelpMoney", &ProtocolData::parseGetFriendHelpMoney},
        {"parseResponsePetCompose", &ProtocolData::parseResponsePetCompose},
        {"parseResponsePetDismiss", &ProtocolData::parseResponsePetDismiss},
        {"parseResponseModifyTeam", &ProtocolData::parseResponseModifyTeam},
        {"parseResponseModifyOffTeam", &ProtocolData::parseResponseModifyOffTeam},
        {"parseResponseSyncWuLinTeam", &ProtocolData::parseResponseSyncWuLinTeam},
        {"parseResponsePetBuild", &ProtocolData::parseResponsePetBuild},
        {"parseResponseRoleLvUp", &ProtocolData::parseResponseRoleLvUp},
        {"parseResponsePetClassUp", &ProtocolData::parseResponsePetClassUp},
        {"parseResponseOptChannelPoint", &ProtocolData::parseResponseOptChannelPoint},
        {"parseResponseSkillLvUp", &ProtocolData::parseResponseSkillLvUp},
        {"parseResponseQueryPetInfoBat", &ProtocolData::parseResponseQueryPetInfoBat},
        {"parseResponseQueryAllInfoTeam", &ProtocolData::parseResponseQueryAllInfoTeam},
        {"parseResponsePetComposeRand", &ProtocolData::parseResponsePetComposeRand},
        {"parseResponsePetComposeTarge", &ProtocolData::parseResponsePetComposeTarge},
        {"parseResponseOneKeyComposeSoul", &ProtocolData::parseResponseOneKeyComposeSoul},
        {"parseResponseFreeLotterySoul", &ProtocolData::parseResponseFreeLotterySoul},
        {"parseResponsePayLotterySoul", &ProtocolData::parseResponsePayLotterySoul},
        {"parseResponseNewLotterySoul", &ProtocolData::parseResponseNewLotterySoul},
        {"parseResponseInitLotterySoul", &ProtocolData::parseResponseInitLotterySoul},
        {"parseResponseUpgradeAngry", &ProtocolData::parseResponseUpgradeAngry},
        {"paresResponseRandomBeauty", &ProtocolData::paresResponseRandomBeauty},
        {"paresResponseRandomBeautyBoxing", &ProtocolData::paresResponseRandomBeautyBoxing},
        {"parseResponseEquipChange", &ProtocolData::parseResponseEquipChange},
        {"parseResponseEquipDown", &ProtocolData::parseResponseEquipDown},
        {"parseResponseEquipUpgrade", &ProtocolData::parseResponseEquipUpgrade},
        {"parseResponseEquipSale", &ProtocolData::parseResponseEquipSale},
        {"parseResponseEquipReclaim", &ProtocolData::parseResponseEquipReclaim},
        {"parseResponseEquipPartCompose", &ProtocolData::parseResponseEquipPartCompose},
        {"parseResponseEquipOneKey", &ProtocolData::parseResponseEquipOneKey},
        {"parseResponseForgeEquip", &ProtocolData::parseResponseForgeEquip},
        {"parseResponseFusionEquip", &ProtocolData::parseResponseFusionEquip},
        {"parseResponseInherit", &ProtocolData::parseResponseInherit},
        {"paresResponseRandomEquipMake", &ProtocolData::paresResponseRandomEquipMake},
        {"paresResponseRandomEquipSelect", &ProtocolData::paresResponseRandomEquipSelect},
        {"paresResponseRandomEquipState", &ProtocolData::paresResponseRandomEquipState},
        {"parseResponseUpgradePrestigeExp", &ProtocolData::parseResponseUpgradePrestigeExp},
        {"paresResponseStudyEscoterica", &ProtocolData::paresResponseStudyEscoterica},
        {"paresResponseUpgradeEscotericaLvl", &ProtocolData::paresResponseUpgradeEscotericaLvl},
        {"parseResponseEsotericaChange", &ProtocolData::parseResponseEsotericaChange},
        {"parseResponseEsotericaDown", &ProtocolData::parseResponseEsotericaDown},
        {"parseResponseEsotericaUnlock", &ProtocolData::parseResponseEsotericaUnlock},
        {"parseResponseTriggerEvent", &ProtocolData::parseResponseTriggerEvent},
        {"parseResponseUseItem", &ProtocolData::parseResponseUseItem},
        {"parseResponseBuyItem", &ProtocolData::parseResponseBuyItem},
        {"parseResponseBuyStatus", &ProtocolData::parseResponseBuyStatus},
        {"parseResponseRefreshMysteryShop", &ProtocolData::parseResponseRefreshMysteryShop},
        {"parseResponseSuperRefreshMysteryShop", &ProtocolData::parseResponseSuperRefreshMysteryShop},
        {"parseResponseBuyMysteryItem", &ProtocolData::parseResponseBuyMysteryItem},
        {"parseResponseBuyGem", &ProtocolData::parseResponseBuyGem},
        {"parseResponseSDKOrder", &ProtocolData::parseResponseSDKOrder},
        {"parseResponseGetVIPCardMoney", &ProtocolData::parseResponseGetVIPCardMoney},
        {"parseRefreshVipStatus", &ProtocolData::parseRefreshVipStatus},
        {"parseResponseDatingQueen", &ProtocolData::parseResponseDatingQueen},
        {"parseResponseRefreshChargeInfo", &ProtocolData::parseResponseRefreshChargeInfo},
        {"parseResponseGetChargeGift", &ProtocolData::parseResponseGetChargeGift},
        {"parseResponseChargeAndConsumeGift", &ProtocolData::parseResponseChargeAndConsumeGift},
        {"parseResponseFlower", &ProtocolData::parseResponseFlower},
        {"parseResponseBeautyCompose", &ProtocolData::parseResponseBeautyCompose},
        {"parseResponseMakeLoveWithBeauty", &ProtocolData::parseResponseMakeLoveWithBeauty},
        {"parseResponseDrink", &ProtocolData::parseResponseDrink},
        {"parseResponseGetQuestion", &ProtocolData::parseResponseGetQuestion},
        {"parseResponseAnswer", &ProtocolData::parseResponseAnswer},
        {"parseResponseBeautyChange", &ProtocolData::parseResponseBeautyChange},
        {"parseResponseBeautyDown", &ProtocolData::parseResponseBeautyDown},
        {"parseResponseQueryMyBeauty", &ProtocolData::parseResponseQueryMyBeauty},
        {"parseResponseSetVisualAndFate", &ProtocolData::parseResponseSetVisualAndFate},
        {"parseResponseBeautyPK", &ProtocolData::parseResponseBeautyPK},
        {"parseResponseModifyBeautyGuideEnd", &ProtocolData::parseResponseModifyBeautyGuideEnd},
        {"parseResponseBeautyStunt", &ProtocolData::parseResponseBeautyStunt},
        {"parseResponseOpenPlate", &ProtocolData::parseResponseOpenPlate},
        {"parseResponsePlate", &ProtocolData::parseResponsePlate},
        {"parseResponseOpenPlateAll", &ProtocolData::parseResponseOpenPlateAll},
        {"parseDissoluteBeauty", &ProtocolData::parseDissoluteBeauty},
        {"parseDissoluteBeautyEnd", &ProtocolData::parseDissoluteBeautyEnd},
        {"parseQueryFriendBeautyList", &ProtocolData::parseQueryFriendBeautyList},
        {"parseResponseQueryFriendBeautyBat", &ProtocolData::parseResponseQueryFriendBeautyBat},
        {"parseResponseQueryFriendMainBeautyBat", &ProtocolData::parseResponseQueryFriendMainBeautyBat},
        {"paresResponseGetRewardDemeanor", &ProtocolData::paresResponseGetRewardDemeanor},
        {"parseResponseBeautyCntAward", &ProtocolData::parseResponseBeautyCntAward},
        {"parseResponseTurntable", &ProtocolData::parseResponseTurntable},
        {"parseResponseNewYearTurnTable", &ProtocolData::parseResponseNewYearTurnTable},
        {"parseResponseCornucopiaAward", &ProtocolData::parseResponseCornucopiaAward},
        {"parseResponseAllCornucopiaAward", &ProtocolData::parseResponseAllCornucopiaAward},
        {"parseResponseTurnTableGift", &ProtocolData::parseResponseTurnTableGift},
        {"parseResponseChargeTurntableAward", &ProtocolData::parseResponseChargeTurntableAward},
        {"parseResponseFriendGetList", &ProtocolData::parseResponseFriendGetList},
        {"parseResponseRandomGetList", &ProtocolData::parseResponseRandomGetList},
        {"parseResponseGetHotData", &ProtocolData::parseResponseGetHotData},
        {"parseResponseGetRankList", &ProtocolData::parseResponseGetRankList},
        {"parseResponseReadMsg", &ProtocolData::parseResponseReadMsg},
        {"parseResponseLoadWorldMsg", &ProtocolData::parseResponseLoadWorldMsg},
        {"parseResponseChatMsg", &ProtocolData::parseResponseChatMsg},
        {"parseResponseRecvChatMsg", &ProtocolData::parseResponseRecvChatMsg},
        {"parseResponseLoadPrivateChatMsg", &ProtocolData::parseResponseLoadPrivateChatMsg},
        {"parseResponseUseActiveCode", &ProtocolData::parseResponseUseActiveCode},
        {"parseResponseSetRookieEnd", &ProtocolData::parseResponseSetRookieEnd},
        {"parseResponseSetGuidID", &ProtocolData::parseResponseSetGuidID},
        {"parseResponseSetGuideIdWithType", &ProtocolData::parseResponseSetGuideIdWithType},
        {"parseResponseHandleGift", &ProtocolData::parseResponseHandleGift},
        {"parseResponseJoinGroup", &ProtocolData::parseResponseJoinGroup},
        {"parseResponseJoinByPk", &ProtocolData::parseResponseJoinByPk},
        {"parseResponseExitGroup", &ProtocolData::parseResponseExitGroup},
        {"parseResponseLastNUser", &ProtocolData::parseResponseLastNUser},
        {"parseResponseTopNUser", &ProtocolData::parseResponseTopNUser},
        {"parseResponseGetPkUser", &ProtocolData::parseResponseGetPkUser},
        {"parseResponseGetWeekAward", &ProtocolData::parseResponseGetWeekAward},
        {"parseResponseUndoExitGroup", &ProtocolData::parseResponseUndoExitGroup},
        {"parseResponseGetShengWang", &ProtocolData::parseResponseGetShengWang},
        {"parseResponseGetTopAward", &ProtocolData::parseResponseGetTopAward},
        {"parseResponseRefreshRankDb", &ProtocolData::parseResponseRefreshRankDb},
        {"parseResponseGetLimiteGift", &ProtocolData::parseResponseGetLimiteGift},
        {"parseResponseQueryLimitGift", &ProtocolData::parseResponseQueryLimitGift},
        {"parseResponseGetRankItemActiveGift", &ProtocolData::parseResponseGetRankItemActiveGift},
        {"parseResponseGetExchangeItemActiveGift", &ProtocolData::parseResponseGetExchangeItemActiveGift},
        {"parseResponseQueryRankItemCount", &ProtocolData::parseResponseQueryRankItemCount},
        {"parseResponseGetActiveAward", &ProtocolData::parseResponseGetActiveAward},
        {"parseResponseBuyItemOnActive", &ProtocolData::parseResponseBuyItemOnActive},
        {"parseResponseRaiseGroup", &ProtocolData::parseResponseRaiseGroup},
        {"parseResponseRaise4Player", &ProtocolData::parseResponseRaise4Player},
        {"parseResponseRaiseWinner", &ProtocolData::parseResponseRaiseWinner},
        {"parseResponseGuessGroupAward", &ProtocolData::parseResponseGuessGroupAward},
        {"parseResponseGuessTop4Award", &ProtocolData::parseResponseGuessTop4Award},
        {"parseResponseGuessTopAward", &ProtocolData::parseResponseGuessTopAward},
        {"parseResponseGetWuLinRankAward", &ProtocolData::parseResponseGetWuLinRankAward},
        {"parseResponseMatchPlayers", &ProtocolData::parseResponseMatchPlayers},
        {"parseResponseSympsiumPkReport", &ProtocolData::parseResponseSympsiumPkReport},
        {"parseResponseGetAllMatchPlayers", &ProtocolData::parseResponseGetAllMatchPlayers},
        {"parseResponseGetFinalMatchPlayers", &ProtocolData::parseResponseGetFinalMatchPlayers},
        {"parseResponseGetPkRecord", &ProtocolData::parseResponseGetPkRecord},
        {"parseResponseGetGuessPlayerPre", &ProtocolData::parseResponseGetGuessPlayerPre},
        {"parseResponseGetGuessPlayer32", &ProtocolData::parseResponseGetGuessPlayer32},
        {"parseResponseGetGuessPlayer4", &ProtocolData::parseResponseGetGuessPlayer4},
        {"parseResponseQueryGuessRet", &ProtocolData::parseResponseQueryGuessRet},
        {"parseResponseQueryJoinWuLinRace", &ProtocolData::parseResponseQueryJoinWuLinRace},
        {"parseResponseGetUserTaskInfo", &ProtocolData::parseResponseGetUserTaskInfo},
        {"parseResponseGetTaskAward", &ProtocolData::parseResponseGetTaskAward},
        {"parseResponseGetAllAchi", &ProtocolData::parseResponseGetAllAchi},
        {"parseResponseGetAchiAward", &ProtocolData::parseResponseGetAchiAward},
        {"parseResponseReceiveLoginAward", &ProtocolData::parseResponseReceiveLoginAward},
        {"parseResponseReceiveLvlAward", &ProtocolData::parseResponseReceiveLvlAward},
        {"parseResponseGetTaskInfo", &ProtocolData::parseResponseGetTaskInfo},
        {"parseResponseRefreshTaskInfo", &ProtocolData::parseResponseRefreshTaskInfo},
        {"parseResponseGetTaskScoreAward", &ProtocolData::parseResponseGetTaskScoreAward},
        {"parseResponseCreateLeague", &ProtocolData::parseResponseCreateLeague},
        {"parseResponseLeagueQuickEnter", &ProtocolData::parseResponseLeagueQuickEnter},
        {"parseResponseQueryMyLeague", &ProtocolData::parseResponseQueryMyLeague},
        {"parseResponseCancelLeague", &ProtocolData::parseResponseCancelLeague},
        {"parseResponseApplyLeague", &ProtocolData::parseResponseApplyLeague},
        {"parseResponseAppointmentHandle", &ProtocolData::parseResponseAppointmentHandle},
        {"parseResponseKickPlayer", &ProtocolData::parseResponseKickPlayer},
        {"parseResponseAppointment", &ProtocolData::parseResponseAppointment},
        {"parseResponseDissLeague", &ProtocolData::parseResponseDissLeague},
        {"parseResponseCancelDissolution", &ProtocolData::parseResponseCancelDissolution},
        {"parseResponseModifyAd", &ProtocolData::parseResponseModifyAd},
        {"parseResponseSearchLeague", &ProtocolData::parseResponseSearchLeague},
        {"parseResponseGetLeagueList", &ProtocolData::parseResponseGetLeagueList},
        {"parseResponseLeagueBuildingUp", &ProtocolData::parseResponseLeagueBuildingUp},
        {"parseResponseLeagueCheatsUp", &ProtocolData::parseResponseLeagueCheatsUp},
        {"parseResponseLeagueStudyCheats", &ProtocolData::parseResponseLeagueStudyCheats},
        {"parseResponseLeagueBuyVit", &ProtocolData::parseResponseLeagueBuyVit},
        {"parseResponseLeagueUseVit", &ProtocolData::parseResponseLeagueUseVit},
        {"parseResponseDonate", &ProtocolData::parseResponseDonate},
        {"parseResponseExcavate", &ProtocolData::parseResponseExcavate},
        {"parseResponseLeagueQuickApplySetting", &ProtocolData::parseResponseLeagueQuickApplySetting},
        {"parseResponseSendLeagueMsg", &ProtocolData::parseResponseSendLeagueMsg},
        {"parseResponseRecvLeagueMsg", &ProtocolData::parseResponseRecvLeagueMsg},
        {"parseResponseRecvLeagueEventMsg", &ProtocolData::parseResponseRecvLeagueEventMsg},
        {"parseResponseGeneralInfoTeams", &ProtocolData::parseResponseGeneralInfoTeams},
        {"parseResponseGetCityInfo", &ProtocolData::parseResponseGetCityInfo},
        {"parseResponseBattleLeagueInfo", &ProtocolData::parseResponseBattleLeagueInfo},
        {"parseResponseLayOutCityBattle", &ProtocolData::parseResponseLayOutCityBattle},
        {"parseResponseSignCityBattle", &ProtocolData::parseResponseSignCityBattle},
        {"parseResponseDestroyCity", &ProtocolData::parseResponseDestroyCity},
        {"parseResponseRepaieCity", &ProtocolData::parseResponseRepaieCity},
        {"parseResponseJoinCityBattle", &ProtocolData::parseResponseJoinCityBattle},
        {"parseResponseQueryCityPreliminaresLeague", &ProtocolData::parseResponseQueryCityPreliminaresLeague},
        {"parseResponseQueryCityPreliminaresUser", &ProtocolData::parseResponseQueryCityPreliminaresUser},
        {"parseResponseQueryCityPreliminaresPkReport", &ProtocolData::parseResponseQueryCityPreliminaresPkReport},
        {"parseResponseQueryCityLeague", &ProtocolData::parseResponseQueryCityLeague},
        {"parseResponseCityProductBuy", &ProtocolData::parseResponseCityProductBuy},
    };
    if (name == nullptr)
        return nullptr;
    for (const NamedHandler& h : kHandlers)
        if (std::strcmp(h.name, name) == 0)
            return h.handler;
    return nullptr;
}

} // namespace tessel
