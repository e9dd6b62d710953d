// The reply data reader, the store steps several handlers share, and the handler
// registry that finds a reply handler by the name the command table gives it.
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
// Both bounds are inclusive, so 20001 and 20999 are tokens while 20000 and 21000 are ordinary
// items.
const int32_t kLastTokenItemId = 20999;
const int32_t kTokenItemBase = 20000;

} // namespace

// Turns the Base64 text of a reply into raw bytes. Bad text is reported with the Jce decode
// exception, so a caller that already catches that type for malformed structures handles both
// failures in one place.
std::string replyDataBytes(const std::string& base64) {
    std::string bytes;
    // The decoder reports failure through its return value. Throwing here drops whatever it may
    // have written to the buffer, so no caller sees a partial result.
    if (!taf::TC_Base64::decode(base64, bytes))
        throw taf::JceDecodeException("reply data is not Base64");
    return bytes;
}

// Adds two counters and stops at the int32_t limits instead of wrapping. For example, 2147483600 +
// 100 gives 2147483700 in 64 bits and comes back as 2147483647.
int32_t saturatingAdd(int32_t a, int32_t b) {
    // Widening one operand makes the whole addition 64-bit. Adding as int32_t first would
    // overflow, which is undefined, before the range checks could see it.
    const int64_t sum = static_cast<int64_t>(a) + b;
    if (sum > INT32_MAX)
        return INT32_MAX;
    if (sum < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(sum);
}

// This is separate from adding the negated value because INT32_MIN has no int32_t negative. Here 0
// - INT32_MIN is 2147483648 in 64 bits and is capped to INT32_MAX. The result isn't floored at
// zero: 5 - 8 is -3.
int32_t saturatingSub(int32_t a, int32_t b) {
    const int64_t difference = static_cast<int64_t>(a) - b;
    if (difference > INT32_MAX)
        return INT32_MAX;
    if (difference < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(difference);
}

// Replaces the whole stored notify, so nothing of the previous one is merged in.
void applyReplyNotify(CommData& data, const ORVL::TDataNotify& notify) {
    data.m_stDataNotify = notify;
    // This must follow the assignment. The call takes no argument, so it can reach the new notify
    // only through data, and run earlier it would find the previous one there.
    data.updateLocalDataBuffer();
}

// Keeps the latest purchase whole and also files its status by sale item, so the status of one
// item outlives a later purchase of another.
void applyPurchaseResult(CommData& data, const ORVL::TBuyItemOut& purchase) {
    data.m_stBuyItemResult = purchase;
    data.m_mapBuyStatus[purchase.saleItemId] = purchase.buyStatus;
    // newBalance counts only when balanceFlag is set. With a zero flag the stored yuanBaoExtra
    // stays as it was, rather than being overwritten by a field the reply did not mark.
    if (purchase.balanceFlag != 0)
        data.m_stLoginData.yuanBaoExtra = purchase.newBalance;
}

// Each log entry carries the resulting count, not a difference, so it is assigned. Applying the
// same list twice gives the same result, and if an item appears twice the later entry wins. Items
// not held before get an entry, and a count of 0 is stored as 0 rather than removed.
void applyItemCounts(CommData& data, const std::vector<ORVL::TItemChangeLog>& changes) {
    for (const ORVL::TItemChangeLog& change : changes) {
        data.m_stLoginData.items[change.itemId] = change.newCount;
        // Tokens are kept in two places and both must agree. Item 20015 with newCount 30 sets
        // items[20015] and also petSouls[15] to 30.
        if (change.itemId >= kFirstTokenItemId && change.itemId <= kLastTokenItemId)
            data.m_stLoginData.petSouls[change.itemId - kTokenItemBase] = change.newCount;
    }
}

// The narrower form of applyItemCounts: it changes counts of items already listed, ignores the
// rest, and doesn't write petSouls, even for token ids. Choose between the two by whether the
// reply may introduce new items.
void applyExistingItemCounts(CommData& data, const std::vector<ORVL::TItemChangeLog>& changes) {
    auto& items = data.m_stLoginData.items;
    for (const ORVL::TItemChangeLog& change : changes) {
        // A lookup with find is what keeps unknown items out; indexing the map would create them.
        auto held = items.find(change.itemId);
        if (held != items.end())
            held->second = change.newCount;
    }
}

// Applies at most one reputation award: every path past the type test returns. With 120 held for a
// sect and awards of 30 and 50 for it, the result is 150 and the 50 is not used. Awards of other
// types before it are skipped.
void applyFirstReputationAward(CommData& data, const std::vector<ORVL::TAwardCF>& awards, EReputationCheck check) {
    for (const ORVL::TAwardCF& award : awards) {
        if (award.type != ORVL::AWARD_REPUTATION)
            continue;
        auto& prestiges = data.m_stLoginData.prestiges;
        auto held = prestiges.find(award.id);
        // A sect already held is raised without consulting the configuration, whatever check says,
        // and is not marked as new.
        if (held != prestiges.end()) {
            held->second.prestige = saturatingAdd(held->second.prestige, award.count);
            return;
        }
        // Serves only as the output argument of the lookup; its contents are not used afterwards.
        ORVL::TSectsCF row;
        // The lookup runs only when the caller asks for kConfiguredSect. A result of 0 counts as
        // no such sect, and the function then ends without trying later awards.
        if (check == EReputationCheck::kConfiguredSect && data.getSectsCF(award.id, row) == 0)
            return;
        ORVL::TPrestigeInfo gained;
        gained.prestige = award.count;
        gained.auxValue = 1;
        prestiges[award.id] = gained;
        // Marks the sect as newly gained. This happens only on the path that creates the entry, so
        // a later award for the same sect leaves the mark alone.
        data.m_mapNewSects[award.id] = 1;
        return;
    }
}

// Splits one reply structure over two stores: the database record goes to m_stProfile whole, the
// accompanying figures go to m_stProfileBrief one by one. The names differ between the sides, so a
// new figure needs its own line here.
void storeProfile(CommData& data, const ORVL::TProfile& profile) {
    data.m_stProfile = profile.profileDb;
    data.m_stProfileBrief.nextLevelExp = profile.expNeeded;
    data.m_stProfileBrief.value2 = profile.aux2;
    data.m_stProfileBrief.value3 = profile.aux3;
    data.m_stProfileBrief.nextCharmLevelValue = profile.charmNeeded;
    data.m_stProfileBrief.value5 = profile.aux5;
}

// Stores every beauty award in the list, unlike the reputation step, which stops at the first. An
// award for a beauty already held replaces her record but keeps her place in the order.
void applyBeautyAwards(CommData& data, const std::vector<ORVL::TAwardCF>& awards) {
    for (const ORVL::TAwardCF& award : awards) {
        if (award.type != ORVL::AWARD_BEAUTY)
            continue;
        // Declared inside the loop so that each award decodes into a fresh record and no field
        // carries over from the one before.
        ORVL::TBeautyInfo beauty;
        // The full record travels encoded in the award's text5. It is decoded into the local
        // first, so the map is written only once stringDecode has returned.
        ProtocolData::stringDecode(award.text5, beauty);
        data.m_stLoginData.beauties[award.id] = beauty;
        // The order lists each beauty once: a second copy would show her twice.
        std::vector<int16_t>& order = data.m_stLoginData.beautyOrder;
        // The order list holds 16-bit ids while the map is keyed by award.id itself, so ids must
        // fit in int16_t for the two to match.
        const int16_t id = static_cast<int16_t>(award.id);
        if (std::find(order.begin(), order.end(), id) == order.end())
            order.push_back(id);
    }
}

// The caller must read scoreBefore before changing the team and call this after the change is
// stored, because the new total is read here. Called too early, it would compare the old score
// with itself.
void addTeamScoreRise(CommData& data, int32_t scoreBefore) {
    data.addPendingPowerGain(scoreBefore, data.getTotalScore(), 1);
}

// Adds one general's score change to the pending gain, unless teamMark is 0. The change may be
// negative: with 200 pending, a move from 500 to 450 leaves 150.
void addGeneralScoreChange(CommData& data, int32_t oldScore, int32_t newScore, int32_t teamMark) {
    if (teamMark == 0)
        return;
    const int64_t change = static_cast<int64_t>(newScore) - oldScore;
    // The sum is formed in 64 bits and clamped once at the end. With -2000000000 pending and a
    // change of 3000000000 the result is exactly 1000000000; clamping the change first would give
    // 147483647.
    const int64_t sum = static_cast<int64_t>(data.m_nPendingPowerGain) + change;
    data.m_nPendingPowerGain = static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

// Returns a pointer into the league data, or null when the player isn't in the list. The entry
// still belongs to data, so don't keep the pointer across anything that replaces or resizes the
// player list.
ORVL::TLeaguePlayersDb* ownLeagueMember(CommData& data) {
    // Members carry their uid as text and the login holds a number, so the number is formatted
    // once before the loop and compared as a string.
    const std::string uid = std::to_string(data.m_stLoginParam.uid);
    for (ORVL::TLeaguePlayersDb& member : data.m_stLeagueData.players)
        if (member.uid == uid)
            return &member;
    return nullptr;
}

// Raises the current and the total contribution by the same amount, and does nothing for a player
// without a member entry.
void addOwnLeagueContribution(CommData& data, int32_t amount) {
    ORVL::TLeaguePlayersDb* own = ownLeagueMember(data);
    if (own == nullptr)
        return;
    // Each figure saturates on its own, so one may sit at the limit while the other still rises.
    own->contribution = saturatingAdd(own->contribution, amount);
    own->totalContribution = saturatingAdd(own->totalContribution, amount);
}

// The setting is stored as text and converted on every call, so code that needs it in a loop
// should keep the result.
int32_t commConfNumber(CommData& data, const char* key) {
    return TextUtil::strToInt(data.m_stConfData.commConf[key]);
}

// The table is built on the first call and lives until the program ends, so the returned reference
// can be kept. Each name is also the lookup key: renaming a member changes its key, and the
// command table must change with it. That includes the members spelled with "pares".
const std::vector<ProtocolData::TNamedReplyHandler>& ProtocolData::replyHandlers() {
    // The name is the member's own, so an entry cannot name another member.
#define HANDLER(member) {#member, &ProtocolData::member},
    // HANDLER(parseAddItem) expands to {"parseAddItem", &ProtocolData::parseAddItem} followed by a
    // comma, which is why the entries have none of their own. A name that is not a member fails to
    // compile.
    static const std::vector<TNamedReplyHandler> kHandlers = {
        HANDLER(parseResponseLogin)
        HANDLER(parseResponseSDKLogin)
        HANDLER(parseResponseEnterGame)
        HANDLER(parseResponseCreateRole)
        HANDLER(parseResponseGetModuleConfig)
        HANDLER(parseResponseProfileDbEx)
        HANDLER(parseResponseProfileDb)
        HANDLER(parseResponseCheckClientPatch)
        HANDLER(parseResponseGetURL)
        HANDLER(parseResponseEnterPveMap)
        HANDLER(parseResponsePkPveLvlBoss)
        HANDLER(parseResponsePkPveLvlBossStar)
        HANDLER(parseResponsePveLvlAward)
        HANDLER(parseResponsePveMapAward)
        HANDLER(parseResponsePveMapAwardRefresh)
        HANDLER(parseResponseElitePvePK)
        HANDLER(parseResponseElitePveMeasure)
        HANDLER(parseResponsePveStarAward)
        HANDLER(parseResponsePkSingle)
        HANDLER(parseResumeVit)
        HANDLER(parseResumeEnery)
        HANDLER(parseAddItem)
        HANDLER(parseAddPrestige)
        HANDLER(parseResponseGetDailyVit)
        HANDLER(parseResponseOfflineExp)
        HANDLER(parseResponseJuZhen)
        HANDLER(parseResponseRefreshJuZhen)
        HANDLER(parseResponseJuZhenPk)
        HANDLER(parseFriendHelp)
        HANDLER(parseResponsePvpSeaonAward)
        HANDLER(parseResponsePvpMoney)
        HANDLER(parseResponseAddJieBiaoTimes)
        HANDLER(parseResponseAddJieBiaoFighting)
        HANDLER(parseGetFriendHelpMoney)
        HANDLER(parseResponsePetCompose)
        HANDLER(parseResponsePetDismiss)
        HANDLER(parseResponseModifyTeam)
        HANDLER(parseResponseModifyOffTeam)
        HANDLER(parseResponseSyncWuLinTeam)
        HANDLER(parseResponsePetBuild)
        HANDLER(parseResponseRoleLvUp)
        HANDLER(parseResponsePetClassUp)
        HANDLER(parseResponseOptChannelPoint)
        HANDLER(parseResponseSkillLvUp)
        HANDLER(parseResponseQueryPetInfoBat)
        HANDLER(parseResponseQueryAllInfoTeam)
        HANDLER(parseResponsePetComposeRand)
        HANDLER(parseResponsePetComposeTarge)
        HANDLER(parseResponseOneKeyComposeSoul)
        HANDLER(parseResponseFreeLotterySoul)
        HANDLER(parseResponsePayLotterySoul)
        HANDLER(parseResponseNewLotterySoul)
        HANDLER(parseResponseInitLotterySoul)
        HANDLER(parseResponseUpgradeAngry)
        HANDLER(paresResponseRandomBeauty)
        HANDLER(paresResponseRandomBeautyBoxing)
        HANDLER(parseResponseEquipChange)
        HANDLER(parseResponseEquipDown)
        HANDLER(parseResponseEquipUpgrade)
        HANDLER(parseResponseEquipSale)
        HANDLER(parseResponseEquipReclaim)
        HANDLER(parseResponseEquipPartCompose)
        HANDLER(parseResponseEquipOneKey)
        HANDLER(parseResponseForgeEquip)
        HANDLER(parseResponseFusionEquip)
        HANDLER(parseResponseInherit)
        HANDLER(paresResponseRandomEquipMake)
        HANDLER(paresResponseRandomEquipSelect)
        HANDLER(paresResponseRandomEquipState)
        HANDLER(parseResponseUpgradePrestigeExp)
        HANDLER(paresResponseStudyEscoterica)
        HANDLER(paresResponseUpgradeEscotericaLvl)
        HANDLER(parseResponseEsotericaChange)
        HANDLER(parseResponseEsotericaDown)
        HANDLER(parseResponseEsotericaUnlock)
        HANDLER(parseResponseTriggerEvent)
        HANDLER(parseResponseUseItem)
        HANDLER(parseResponseBuyItem)
        HANDLER(parseResponseBuyStatus)
        HANDLER(parseResponseRefreshMysteryShop)
        HANDLER(parseResponseSuperRefreshMysteryShop)
        HANDLER(parseResponseBuyMysteryItem)
        HANDLER(parseResponseBuyGem)
        HANDLER(parseResponseSDKOrder)
        HANDLER(parseResponseGetVIPCardMoney)
        HANDLER(parseRefreshVipStatus)
        HANDLER(parseResponseDatingQueen)
        HANDLER(parseResponseRefreshChargeInfo)
        HANDLER(parseResponseGetChargeGift)
        HANDLER(parseResponseChargeAndConsumeGift)
        HANDLER(parseResponseFlower)
        HANDLER(parseResponseBeautyCompose)
        HANDLER(parseResponseMakeLoveWithBeauty)
        HANDLER(parseResponseDrink)
        HANDLER(parseResponseGetQuestion)
        HANDLER(parseResponseAnswer)
        HANDLER(parseResponseBeautyChange)
        HANDLER(parseResponseBeautyDown)
        HANDLER(parseResponseQueryMyBeauty)
        HANDLER(parseResponseSetVisualAndFate)
        HANDLER(parseResponseBeautyPK)
        HANDLER(parseResponseModifyBeautyGuideEnd)
        HANDLER(parseResponseBeautyStunt)
        HANDLER(parseResponseOpenPlate)
        HANDLER(parseResponsePlate)
        HANDLER(parseResponseOpenPlateAll)
        HANDLER(parseDissoluteBeauty)
        HANDLER(parseDissoluteBeautyEnd)
        HANDLER(parseQueryFriendBeautyList)
        HANDLER(parseResponseQueryFriendBeautyBat)
        HANDLER(parseResponseQueryFriendMainBeautyBat)
        HANDLER(paresResponseGetRewardDemeanor)
        HANDLER(parseResponseBeautyCntAward)
        HANDLER(parseResponseTurntable)
        HANDLER(parseResponseNewYearTurnTable)
        HANDLER(parseResponseCornucopiaAward)
        HANDLER(parseResponseAllCornucopiaAward)
        HANDLER(parseResponseTurnTableGift)
        HANDLER(parseResponseChargeTurntableAward)
        HANDLER(parseResponseFriendGetList)
        HANDLER(parseResponseRandomGetList)
        HANDLER(parseResponseGetHotData)
        HANDLER(parseResponseGetRankList)
        HANDLER(parseResponseReadMsg)
        HANDLER(parseResponseLoadWorldMsg)
        HANDLER(parseResponseChatMsg)
        HANDLER(parseResponseRecvChatMsg)
        HANDLER(parseResponseLoadPrivateChatMsg)
        HANDLER(parseResponseUseActiveCode)
        HANDLER(parseResponseSetRookieEnd)
        HANDLER(parseResponseSetGuidID)
        HANDLER(parseResponseSetGuideIdWithType)
        HANDLER(parseResponseHandleGift)
        HANDLER(parseResponseJoinGroup)
        HANDLER(parseResponseJoinByPk)
        HANDLER(parseResponseExitGroup)
        HANDLER(parseResponseLastNUser)
        HANDLER(parseResponseTopNUser)
        HANDLER(parseResponseGetPkUser)
        HANDLER(parseResponseGetWeekAward)
        HANDLER(parseResponseUndoExitGroup)
        HANDLER(parseResponseGetShengWang)
        HANDLER(parseResponseGetTopAward)
        HANDLER(parseResponseRefreshRankDb)
        HANDLER(parseResponseGetLimiteGift)
        HANDLER(parseResponseQueryLimitGift)
        HANDLER(parseResponseGetRankItemActiveGift)
        HANDLER(parseResponseGetExchangeItemActiveGift)
        HANDLER(parseResponseQueryRankItemCount)
        HANDLER(parseResponseGetActiveAward)
        HANDLER(parseResponseBuyItemOnActive)
        HANDLER(parseResponseRaiseGroup)
        HANDLER(parseResponseRaise4Player)
        HANDLER(parseResponseRaiseWinner)
        HANDLER(parseResponseGuessGroupAward)
        HANDLER(parseResponseGuessTop4Award)
        HANDLER(parseResponseGuessTopAward)
        HANDLER(parseResponseGetWuLinRankAward)
        HANDLER(parseResponseMatchPlayers)
        HANDLER(parseResponseSympsiumPkReport)
        HANDLER(parseResponseGetAllMatchPlayers)
        HANDLER(parseResponseGetFinalMatchPlayers)
        HANDLER(parseResponseGetPkRecord)
        HANDLER(parseResponseGetGuessPlayerPre)
        HANDLER(parseResponseGetGuessPlayer32)
        HANDLER(parseResponseGetGuessPlayer4)
        HANDLER(parseResponseQueryGuessRet)
        HANDLER(parseResponseQueryJoinWuLinRace)
        HANDLER(parseResponseGetUserTaskInfo)
        HANDLER(parseResponseGetTaskAward)
        HANDLER(parseResponseGetAllAchi)
        HANDLER(parseResponseGetAchiAward)
        HANDLER(parseResponseReceiveLoginAward)
        HANDLER(parseResponseReceiveLvlAward)
        HANDLER(parseResponseGetTaskInfo)
        HANDLER(parseResponseRefreshTaskInfo)
        HANDLER(parseResponseGetTaskScoreAward)
        HANDLER(parseResponseCreateLeague)
        HANDLER(parseResponseLeagueQuickEnter)
        HANDLER(parseResponseQueryMyLeague)
        HANDLER(parseResponseCancelLeague)
        HANDLER(parseResponseApplyLeague)
        HANDLER(parseResponseAppointmentHandle)
        HANDLER(parseResponseKickPlayer)
        HANDLER(parseResponseAppointment)
        HANDLER(parseResponseDissLeague)
        HANDLER(parseResponseCancelDissolution)
        HANDLER(parseResponseModifyAd)
        HANDLER(parseResponseSearchLeague)
        HANDLER(parseResponseGetLeagueList)
        HANDLER(parseResponseLeagueBuildingUp)
        HANDLER(parseResponseLeagueCheatsUp)
        HANDLER(parseResponseLeagueStudyCheats)
        HANDLER(parseResponseLeagueBuyVit)
        HANDLER(parseResponseLeagueUseVit)
        HANDLER(parseResponseDonate)
        HANDLER(parseResponseExcavate)
        HANDLER(parseResponseLeagueQuickApplySetting)
        HANDLER(parseResponseSendLeagueMsg)
        HANDLER(parseResponseRecvLeagueMsg)
        HANDLER(parseResponseRecvLeagueEventMsg)
        HANDLER(parseResponseGeneralInfoTeams)
        HANDLER(parseResponseGetCityInfo)
        HANDLER(parseResponseBattleLeagueInfo)
        HANDLER(parseResponseLayOutCityBattle)
        HANDLER(parseResponseSignCityBattle)
        HANDLER(parseResponseDestroyCity)
        HANDLER(parseResponseRepaieCity)
        HANDLER(parseResponseJoinCityBattle)
        HANDLER(parseResponseQueryCityPreliminaresLeague)
        HANDLER(parseResponseQueryCityPreliminaresUser)
        HANDLER(parseResponseQueryCityPreliminaresPkReport)
        HANDLER(parseResponseQueryCityLeague)
        HANDLER(parseResponseCityProductBuy)
    };
#undef HANDLER
    return kHandlers;
}

// Scans the table for an exact, case-sensitive match. Both a null name and an unknown one give
// null, so the caller must test the result before using it. If a name were listed twice, the first
// entry would win.
ProtocolData::ReplyHandler ProtocolData::findReplyHandler(const char* name) {
    // strcmp may not be given a null pointer, so this test has to come before the loop.
    if (name == nullptr)
        return nullptr;
    for (const TNamedReplyHandler& h : replyHandlers())
        if (std::strcmp(h.name, name) == 0)
            return h.handler;
    return nullptr;
}

} // namespace tessel
