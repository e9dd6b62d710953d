/*
 * Turns the listed members of a CommData into byte strings stored under their names, so that its
 * state at two moments can be compared without an equality operator on each type. take sends each
 * member through bytesOf, which picks a put overload by type, and the overloads call one another
 * for nested values. changedSince then compares the stored bytes by name. A snapshot keeps only
 * these bytes and no reference to the CommData, so it stays as it was when the data changes later.
 */
#include "CommDataSnapshot.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "Jce.h"

namespace tessel {

namespace {

// Canonical bytes of a value: records as their JCE bytes, everything else by
// value, containers element by element with their sizes, so that two values
// give the same bytes exactly when they are equal.
void put(std::string& out, const std::string& s);

// Copies the number's memory as it stands, in the machine's own byte order and width, so the bytes
// suit comparison within one build and not storage or exchange. The enable_if keeps records,
// pointers and enums out of this overload.
template <typename T> typename std::enable_if<std::is_arithmetic<T>::value>::type put(std::string& out, T v) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &v, sizeof(T));
    out.append(bytes, sizeof(T));
}

// The length goes first so that neighbouring strings cannot run together: ab, c and a, bc would
// both give abc, but with lengths 2, 1 and 1, 2 they differ.
void put(std::string& out, const std::string& s) {
    // The cast fixes the length at eight bytes and selects the arithmetic overload above.
    put(out, static_cast<uint64_t>(s.size()));
    out += s;
}

// Takes any type derived from taf::JceStructBase, so a new record type needs no overload. What
// counts as a change is what the record's encoding writes.
template <typename T>
typename std::enable_if<std::is_base_of<taf::JceStructBase, T>::value>::type put(std::string& out, const T& record) {
    // The encoded record is a string, so it passes through the string overload and gets a length
    // prefix too, which keeps adjacent records apart.
    put(out, taf::jceBytes(record));
}

// Declared ahead because the struct overloads below and the container templates call these for
// nested containers. Argument-dependent lookup on a std container does not search this namespace,
// so a vector of maps of numbers would otherwise find no match.
template <typename T, typename A> void put(std::string& out, const std::vector<T, A>& v);
template <typename K, typename V, typename C, typename A> void put(std::string& out, const std::map<K, V, C, A>& m);

// Plain structs are written field by field, as copying their memory would include padding bytes
// that may differ between equal values. A field added to such a struct must be added to its
// overload as well, or changes to it go unnoticed.
void put(std::string& out, const TEquipmentSort& e) {
    put(out, e.id);
    put(out, e.level);
    put(out, e.quality);
}

// The team's containers go through the templates declared above, so a change deep inside one
// element is enough to change the bytes of the whole member.
void put(std::string& out, const TTeamAllInfo& t) {
    put(out, t.m_nFetchTime);
    put(out, t.m_sUin);
    put(out, t.m_vTeamGenerals);
    put(out, t.m_mapBeauties);
    put(out, t.m_vEquipGrid);
    put(out, t.m_mapGenerals);
}

// The message lists are written along with their index and time fields, so a moved index counts as
// a change even when the messages are the same.
void put(std::string& out, const TWorldMsgInfo& w) {
    put(out, w.m_vWorldMsgs);
    put(out, w.m_nRefreshTime);
    put(out, w.m_nWorldMsgIndex);
    put(out, w.m_llLastShowTime);
    put(out, w.m_sUrgentMsg);
    put(out, w.m_vChatMsgs);
    put(out, w.m_nChatMsgIndex);
}

void put(std::string& out, const ChatObjInfo& c) {
    put(out, c.m_sUin);
    put(out, c.m_sNickname);
}

// extra is compared as an address. Changing the object it points to is not seen, while pointing it
// at another object with equal content is.
void put(std::string& out, const TScenePara& p) {
    put(out, p.arg);
    put(out, p.arg2);
    put(out, p.returnScene);
    put(out, p.mode);
    // Pointers are not arithmetic types, so the address is first turned into an integer that the
    // number overload accepts.
    put(out, static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p.extra)));
}

void put(std::string& out, const CSDKUserInfo& u) {
    put(out, u.m_sUserId);
    put(out, u.m_sToken);
    put(out, u.m_sSecretToken);
}

void put(std::string& out, const TProfileBrief& b) {
    put(out, b.nextLevelExp);
    put(out, b.value2);
    put(out, b.value3);
    put(out, b.nextCharmLevelValue);
    put(out, b.value5);
}

void put(std::string& out, const TYuanBaoStatus& y) {
    put(out, y.yuanBao);
    put(out, y.value);
    put(out, y.yuanBaoExtra);
}

void put(std::string& out, const TPendingSkillUp& s) {
    put(out, s.perseveranceId);
    put(out, s.result);
    put(out, s.done);
}

void put(std::string& out, const TLastTrigStory& t) {
    put(out, t.type);
    put(out, t.code);
}

void put(std::string& out, const TLeagueQuickSetting& q) {
    put(out, q.enabled);
    put(out, q.value1);
    put(out, q.value2);
    put(out, q.value3);
}

// Writing the size first keeps nested lists apart: {{1},{2}} and {{1,2}} hold the same numbers but
// differ in their sizes. A list of two 32-bit numbers gives 8 + 4 + 4 = 16 bytes, and an empty one
// gives eight zero bytes.
template <typename T, typename A> void put(std::string& out, const std::vector<T, A>& v) {
    put(out, static_cast<uint64_t>(v.size()));
    for (const T& e : v)
        put(out, e);
}

// A std::map is walked in key order, so two maps with the same entries give the same bytes
// whatever order they were filled in.
template <typename K, typename V, typename C, typename A> void put(std::string& out, const std::map<K, V, C, A>& m) {
    put(out, static_cast<uint64_t>(m.size()));
    for (const auto& kv : m) {
        put(out, kv.first);
        put(out, kv.second);
    }
}

// No size is written, because N is part of the type and is the same in both snapshots of a member.
template <typename T, size_t N> void put(std::string& out, const T (&a)[N]) {
    for (const T& e : a)
        put(out, e);
}

// The way in from take. The overload is chosen by the member's static type, so a member whose type
// no put accepts stops the build and is not silently skipped.
template <typename T> std::string bytesOf(const T& v) {
    std::string out;
    put(out, v);
    return out;
}

} // namespace

// Every public data member of CommData but its protocol client pointer.
// clang-format off
#define LUMORA_SNAPSHOT_MEMBERS(X) \
    X(m_mapRequestIdsByCmd) X(m_nModuleConfigStage) X(m_stDataNotify) X(m_llServerTimeOffset) X(m_nServerTime) \
    X(m_stSetting) X(m_mapNewSects) X(m_mapLocalConfig) X(m_nZoneId) X(m_sLoginToken) X(m_stSdkUser) \
    X(m_stConfData) X(m_vTips) X(m_nLastTipIndex) X(m_sDefaultRollMsg) X(m_nLastStrengthTick) X(m_stProfile) X(m_stProfileBrief) \
    X(m_stProfileExt) X(m_stLoginParam) X(m_stLoginData) X(m_stYuanBaoStatus) X(m_bLevelUp) X(m_nOldAvatarLvl) \
    X(m_nOldCharmLvl) X(m_bCharmLvlUp) X(m_nCharmMax) X(m_nEnergyAwardTime) X(m_nCurrentMapId) X(m_nPveOpenLevel) \
    X(m_stCurrentPveLevel) X(m_stPkReport) X(m_vFightAwards) X(m_vChangedGeneralIds) X(m_vEliteMeasureAwards) \
    X(m_vPveMapAwards) X(m_nStageScreenMapId) X(m_bStageGuideFlag) X(m_nPveLvlGuideId) X(m_nPveLvlGuideStep) \
    X(m_vPveGeneralIds) X(m_vPveStarAwards) X(m_vTriggeredEventIds) X(m_mapFatesByGeneral) \
    X(m_stComposePetResult) X(m_stComposeSoulResult) X(m_vOneKeyComposeSoulResults) X(m_nPendingTeamPos) \
    X(m_vPendingTeam) X(m_stTeamAllInfo) X(m_bShowingOwnTeam) X(m_nRandomSoulTime) X(m_bPetRenewFirst) \
    X(m_vReplacedGeneralBookIds) X(m_nPendingDissoluteBeautyId) \
    X(m_nPendingPowerGain) X(m_vInheritResults) X(m_nInheritPetCount) X(m_nInheritItemCount) \
    X(m_nPendingEquipSlot) X(m_stPendingEquip) X(m_nPendingEquipLevelStep) X(m_vEquipGrid) \
    X(m_mapEquipStoreByType) X(m_mapEquipPool) X(m_vEquipStore) X(m_vEquipPartStore) X(m_vEquipGridOldPos) \
    X(m_bBeautyStuntCountInit) X(m_nDissoluteEndValue) X(m_nDissoluteDelta) X(m_nPendingBeautyId) \
    X(m_stAnswerPool) X(m_bPlatesFlag) X(m_vBeautyPlates) X(m_stOpenPlateResult) X(m_stOpenAllPlatesResult) \
    X(m_nPendingPlateId) X(m_nBeautyCountAwardId) X(m_vBeautyCountAwards) X(m_mapFriendBeauties) \
    X(m_stFriendProfile) X(m_stMolestReport) X(m_bMolestNeedFight) X(m_mapFriendBeautyTeams) \
    X(m_vFriendMainBeauties) X(m_nBeautyStuntCount) X(m_nBeautyStuntOpenCount) X(m_nBeautyStuntTitle) \
    X(m_nPendingPrestigeId) X(m_nPendingEscotericaId) X(m_nPendingBookSkillSlot) X(m_nPendingBookSkillId) \
    X(m_stPendingSkillUp) X(m_vFriends) X(m_vFriendRequests) X(m_vRandomFriends) X(m_sViewedUin) \
    X(m_mapTeamInfoByUin) X(m_mapHotDataByUin) X(m_vDemeanorAwards) X(m_nPendingRankTab) X(m_vHotDataBatch) \
    X(m_vHotDataUins) X(m_nDailyVitValue) X(m_nDailyVitGain) X(m_vRankTab4List) X(m_stRankBattleInfo) \
    X(m_mapJuZhenPlayers) X(m_stPkGridResult) X(m_sPkStatusText) X(m_nPkStatus) X(m_vArenaOpponents) \
    X(m_stWeekAwardResult) X(m_stRankInfo) X(m_vArenaTopN) X(m_nArenaListValue) X(m_vPrestigeAwards) \
    X(m_vTopAwards) X(m_nPrestigeAwardValue) X(m_vTriggerEventAwards) X(m_nArenaValue) X(m_nPendingRankSectId) \
    X(m_stPkTarget) X(m_stBuyItemResult) X(m_mapBuyStatus) X(m_stPendingSaleItem) X(m_nPendingBuyCount) \
    X(m_vRandomNames) X(m_nResumeVitResult) X(m_nResumeEnergyResult) X(m_nPendingUseItemId) X(m_nUseItemResult) \
    X(m_sChargeOrderId) X(m_sChargeOrderExtra) X(m_vVipCardAwards) X(m_vTurntableItemChanges) \
    X(m_vSignInAwards) X(m_vUseItemAwards) X(m_vActiveCodeAwards) X(m_nChargeGiftValue) \
    X(m_bMysteryShopRefreshed) X(m_mapHonorInfos) X(m_vNewAchievementIds) X(m_vAchievementAwards) \
    X(m_nAwardedHonorKey) X(m_nShownHonorScore) X(m_vNewYearAwards) X(m_nNewYearValue) \
    X(m_vNewYearItemChanges) X(m_nNewYearResultA) X(m_nNewYearResultB) X(m_vLoginAwards) X(m_vLevelAwards) \
    X(m_mapTaskLists) X(m_mapTaskAwards) X(m_vTaskScoreAwards) X(m_vTurntableGiftAwards) \
    X(m_vChargeTurntableAwards) X(m_vLimitGiftAwards) X(m_mapLimitGifts) X(m_nRankItemCount) \
    X(m_vActiveRankList) X(m_stActiveRankExtra) X(m_vActiveAwards) X(m_stActiveBuyResult) X(m_stWorldMsgInfo) \
    X(m_vWorldChat) X(m_bNewChatArrived) X(m_vWorldMsgs) X(m_vLeagueChat) X(m_nLeagueMsgTime) \
    X(m_nLeagueMsgIndex) X(m_vPrivateMsgs) X(m_vPrivateChatPartners) X(m_vMsgRecordsByKind) \
    X(m_bPrivateMsgNew) X(m_nPrivateMsgCount) X(m_vGuessAwards) X(m_vMatchPlayers) X(m_nMatchRound) \
    X(m_vSymposiumPkReports) X(m_nPkReportRound) X(m_vAllMatchPlayers) X(m_vFinalMatchPlayers) \
    X(m_stWulinPkRecord) X(m_vGuessPlayers32) X(m_vGuessPlayersPre) X(m_vGuessPlayers4) X(m_vWulinRankAwards) \
    X(m_nWulinHonorGain) X(m_bSymposiumShown) X(m_nWulinJoinState) X(m_stWulinSelf) X(m_stLeagueData) \
    X(m_nLeagueListTab) X(m_vLeagueLists) X(m_vLeagueSearchResults) X(m_bLeagueListRequest) \
    X(m_nPendingLeagueAd) X(m_bLeagueInfoRequested) X(m_stDonateResult) X(m_stExcavateResult) X(m_vExcavateAwards) \
    X(m_mapLeagueEventMsgs) X(m_stLeagueQuickSetting) X(m_vCities) X(m_nCityBattleCityId) \
    X(m_nCityBattleRound) X(m_sLfQueryLeagueA) X(m_sLfQueryLeagueB) X(m_sLfReportLeagueA) \
    X(m_sLfReportLeagueB) X(m_mapCityBattles) X(m_stCityBattleLeague) X(m_nLastCityContribution) \
    X(m_mapLeagueMatchPairs) X(m_mapLeagueMatchPairTimes) X(m_mapLeagueUserMatchPairs) X(m_mapLeagueFightReports) \
    X(m_bPatchForced) \
    X(m_nPatchTotalBytes) X(m_sPatchVersion) X(m_vPatchFiles) X(m_bOfflineExpShown) X(m_bHomeMsgPanelShown) \
    X(m_nStoryNpcId) X(m_sStoryNpcName) X(m_sStoryNpcText) X(m_stGuideJump) X(m_stLastTrigStory) X(m_sVisitedUin) X(m_nVisitedHeadPic) X(m_sVisitedNick) X(m_nStampBeauty) \
    X(m_nStampPonyRoll) X(m_nStampFriends) X(m_nStampJuZhen) X(m_nStampRankTab1) X(m_nStampRankTab2) \
    X(m_nStampRankTab0) X(m_nStampRankTab3) X(m_nStampDailyVit) X(m_nStampBuyStatus) X(m_nStampChatPoll) \
    X(m_nStampPersonalMsg) X(m_nStampAchievement) X(m_nStampSevenDayTask) X(m_nStampTasks) \
    X(m_nStampProfileExt) X(m_nStampLeague) X(m_nStampLeagueRankA) X(m_nStampLeagueRankB) \
    X(m_nStampLeagueApply) X(m_nStampLimitGift) X(m_nStampRankActive)
// clang-format on

CommDataSnapshot CommDataSnapshot::take(CommData& data) {
    // The member list is expanded once inside this function. A member added to CommData is covered
    // only after its name is put in LUMORA_SNAPSHOT_MEMBERS.
    CommDataSnapshot s;
// The name serves as both key and access: X(m_nServerTime) becomes s.m_values["m_nServerTime"] =
// bytesOf(data.m_nServerTime). It must therefore be spelled exactly as in CommData and be
// accessible from here.
#define LUMORA_SNAPSHOT_MEMBER(name) s.m_values[#name] = bytesOf(data.name);
    LUMORA_SNAPSHOT_MEMBERS(LUMORA_SNAPSHOT_MEMBER)
#undef LUMORA_SNAPSHOT_MEMBER
    for (int tab = 0; tab < 4; ++tab) {
        // The rank data is read through accessors, so it gets keys made by hand, such as
        // rankListByTab(0), with the tab number keeping the four tabs apart.
        s.m_values["rankListByTab(" + std::to_string(tab) + ")"] = bytesOf(data.rankListByTab(tab));
        s.m_values["rankExtraByTab(" + std::to_string(tab) + ")"] = bytesOf(data.rankExtraByTab(tab));
    }
    return s;
}

// Call this on the later snapshot and pass the earlier one. Names come from this snapshot only;
// two results of take hold the same keys, so none is missed between them. Against an empty
// snapshot every name is returned.
std::vector<std::string> CommDataSnapshot::changedSince(const CommDataSnapshot& before) const {
    std::vector<std::string> changed;
    for (const auto& kv : m_values) {
        auto old = before.m_values.find(kv.first);
        // The end check must come first, since old may be dereferenced only when the name was
        // found. A name absent from the earlier snapshot counts as changed.
        if (old == before.m_values.end() || old->second != kv.second)
            changed.push_back(kv.first);
    }
    return changed;
}

// Returns the stored keys, so the list also holds the eight accessor entries, rankListByTab and
// rankExtraByTab for tabs 0 to 3, which are not names of data members.
std::vector<std::string> CommDataSnapshot::memberNames() const {
    std::vector<std::string> names;
    for (const auto& kv : m_values)
        names.push_back(kv.first);
    return names;
}

} // namespace tessel
