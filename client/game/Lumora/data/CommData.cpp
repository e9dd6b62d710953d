// The player model's own bookkeeping: life, request ids, server clock, module
// versions and the configuration merge with its zone overrides.
#include "CommData.h"

#include "ConfigManager.h"
#include "app_os.h"

namespace tessel {

namespace {

// Tables merged by replacement when the received one is not empty (tags 2 to 160).
// Left out on purpose: the soul pools (115 to 121), vip2SoulLvls (122), awardList (134)
// and randSoulRatios (143) are never taken from a received configuration.
// clang-format off
#define LUMORA_MERGED_CONF_TABLES(X) \
    X(itemInfos) X(levels) X(itemTypes) X(itemSubTypesByType) X(packetInfos) X(speciesTypes) \
    X(speciesInfos) X(skills) X(scrollMsgs) X(intLists) X(soulLevels) X(soulComposes) X(commConf) \
    X(pveMapIdsBySection) X(giftMsgs) X(equipments) X(equipPoolLvlsByType) X(fates) X(intValues) \
    X(pveMaps) X(serversById) X(commConfByZone) X(giftMsgsByZone) X(scrollMsgsByZone) \
    X(errorMessages) X(equipComposes) X(monsterInfos) X(pveMapGuideAwards) X(mapTreasureAwards) \
    X(sects) X(prestigeLvlsBySect) X(speciesIdsBySect) X(escotericasBySect) X(escotericaLvlsByBook) \
    X(saleItemsByZone) X(saleItems) X(vipPrivileges) X(meiliLvls) X(beauties) X(beautyArrays) \
    X(arrayLvlAwards) X(beautyLvlAwards) X(wines) X(answerPools) X(beautyAnswerPools) \
    X(equipComposeExps) X(heroLvls) X(wantongs) X(lotteryEquipLvls) X(activeLotteries) \
    X(lotteryEquips) X(lotteryEquipRates) X(lotteryMonsterLvls) X(lotterySouls) X(lotterySoulRates) \
    X(lotteryExtrSouls) X(lotteryPaySouls) X(lotterySoulRealRates) X(rankBattleAwards) \
    X(rankBattleAwardsByZone) X(rankBattleAwardsBySeason) X(matrixGrids) X(storyGroups) \
    X(animations) X(dialogs) X(guideStoryGroups) X(triggerStoryGroups) X(mainSpeciesInfos) \
    X(speciesClassLvls) X(skillLvls) X(titleTemplatesByZone) X(titleTemplates) X(dayTasks) \
    X(subTaskInfos) X(dayTaskAwards) X(honorsByType) X(monsterAwards) X(lotteryFirstAwards) \
    X(dissoultAwards) X(upLvlLotteryPools) X(charges) X(dialogs2) X(storyTaskInfos) \
    X(storyTaskAwards) X(whiteUsers) X(activeRegulars) X(pvpMeiliAwards) X(pvpWeekAwards) \
    X(pvpHistoryRankAwards) X(pvpCDAwards) X(triggerEvents) X(triggerEventItems) X(cornucopiaGifts) \
    X(zhuanPans) X(newYears) X(wulinAwards) X(generalChannelInfos) X(generalChannelTypes) \
    X(generalChannelCnts) X(scrollMsgsById) X(chargeActives) X(leagues) X(leagueRights) \
    X(leagueBuildings) X(cheats) X(cheatsPractices) X(lockBoxes) X(lockBoxes2) X(lockBoxes3) \
    X(boxRegulars) X(loginRewards) X(mysticShopLevels) X(levelRewards) X(vipLimitSaleItems) \
    X(speciesClasses) X(vipItemLists) X(chargeActives2) X(mysticShopLevels2) X(mysticShopLevels3) \
    X(mysticShopLevelGroups) X(mysticShopLevelGroups2) X(taskBasicInfos) X(taskCenterAwards) \
    X(standardScores) X(firstChargeGifts) X(chargeAndConsumeActives) X(chargeAndConsumeGifts) \
    X(consumeActives) X(consumeActiveGifts) X(limitGifts) X(inheritCosts) X(rankAndExchangeActives) \
    X(beautySounds) X(beautyCountAwards) X(intValues2) X(beautyBattlefields) X(soulPools3) \
    X(paySoulPools6) X(paySoulPools7) X(chargeDrawActives) X(chargeDrawGifts) X(cities) \
    X(cityProduces) X(cityBattleScenes) X(cityRelationshipRewards) X(cityBattleRewards) \
    X(cityRelationshipRewardGifts) X(chainActives) X(petGroupRecommends)
// clang-format on

// An entry for the zone replaces the shared table whole, even when the entry is empty.
template <typename ByZone, typename Shared> void applyZoneEntry(const ByZone& byZone, int32_t zoneId, Shared& shared) {
    // A zone with no entry leaves the shared table as it was; only a found entry, empty or not,
    // overwrites it.
    auto it = byZone.find(zoneId);
    if (it != byZone.end())
        shared = it->second;
}

} // namespace

// The builder stays null if no factory is installed yet; a later initData call can still bind it.
CommData::CommData() {
    initData();
}

CommData::~CommData() {
    // The local configuration is written under the ids this model holds, before any
    // member is gone.
    if (m_pLocConfigSaver != nullptr) {
        m_pLocConfigSaver->saveLocConfig();
        m_pLocConfigSaver->forgetCommData(this);
    }
    // ProtocolData is only forward-declared for this class, so it is freed through the installed
    // function, not with delete. The freer must still be installed when a model dies, or the
    // pointer is merely dropped.
    if (m_pProtocolData != nullptr && s_freeProtocolData != nullptr)
        s_freeProtocolData(m_pProtocolData);
    m_pProtocolData = nullptr;
}

CommData::ProtocolDataMaker CommData::s_makeProtocolData = nullptr;
CommData::ProtocolDataFreer CommData::s_freeProtocolData = nullptr;

// The pair is shared by every model. Installing it does not touch existing models; each picks up
// the maker at its next initData.
void CommData::setProtocolDataFactory(ProtocolDataMaker make, ProtocolDataFreer free) {
    s_makeProtocolData = make;
    s_freeProtocolData = free;
}

void CommData::initData() {
    // The null test makes repeated calls keep the builder already bound, while the fight report
    // fields below are reset each time.
    if (m_pProtocolData == nullptr && s_makeProtocolData != nullptr)
        m_pProtocolData = s_makeProtocolData(this);
    m_stMolestReport.rounds.clear();
    m_stMolestReport.aux7 = 0;
    m_bMolestNeedFight = true;
}

// Each command has its own counter: three calls for command 16 give 1, 2, 3, and a first call for
// command 56 still gives 1.
int32_t CommData::genRequestIdByCmd(int cmd) {
    auto it = m_mapRequestIdsByCmd.find(cmd);
    if (it == m_mapRequestIdsByCmd.end()) {
        m_mapRequestIdsByCmd[cmd] = 1;
        return 1;
    }
    // The pre-increment stores the new id before returning it, so getLastRequestIdByCmd then
    // answers the same number.
    return ++it->second;
}

int32_t CommData::getLastRequestIdByCmd(int cmd) const {
    // Uses find because operator[] would insert a 0 entry, and genRequestIdByCmd would then take
    // the command as already counted.
    auto it = m_mapRequestIdsByCmd.find(cmd);
    return it == m_mapRequestIdsByCmd.end() ? -1 : it->second;
}

void CommData::updateLocalTime(int32_t serverSeconds) {
    m_nServerTime = serverSeconds;
    // The division turns local milliseconds into seconds before subtracting. With server second
    // 1000500 and local time 1000000000 ms, the offset is 1000500 - 1000000 = 500.
    m_llServerTimeOffset = static_cast<int64_t>(serverSeconds) - static_cast<int64_t>(appGetCurTime() / 1000);
}

namespace {
// The game object's values, read when a request is built (they are set after the
// game object is made).
const int32_t* s_pSdkPlatformIndex = nullptr;
const int32_t* s_pDefaultPlatformId = nullptr;
} // namespace

int32_t CommData::getPlatformID() const {
    // SDK platform index to the server's channel id.
    static const struct {
        // The pairs follow no formula (6 gives 1006, but 7 gives 1003 and 8 gives 1007), so a new
        // platform needs its own row.
        int32_t index;
        int32_t channel;
    } kChannels[] = {
        {1, 1000},   {2, 1001},   {3, 1002},   {4, 1004},   {5, 1005},   {6, 1006},   {7, 1003},
        {8, 1007},   {9, 1008},   {10, 1009},  {11, 1010},  {12, 1012},  {13, 1013},  {14, 1014},
        {15, 1015},  {100, 5000}, {101, 5019}, {102, 5011}, {103, 5012}, {104, 5014}, {105, 5016},
        {106, 5017}, {107, 5015}, {108, 5018}, {109, 5013},
    };
    // The index is read through the pointer on each call, so a change made by the game object
    // counts at once. An index without a row, such as 0, falls through to the default.
    if (s_pSdkPlatformIndex != nullptr) {
        for (const auto& c : kChannels) {
            if (c.index == *s_pSdkPlatformIndex)
                return c.channel;
        }
    }
    return s_pDefaultPlatformId != nullptr ? *s_pDefaultPlatformId : 0;
}

// Keeps the addresses, not the values: both variables must outlive their use here or be detached
// with nulls first.
void CommData::setPlatformIdSource(const int32_t* sdkPlatformIndex, const int32_t* defaultPlatformId) {
    s_pSdkPlatformIndex = sdkPlatformIndex;
    s_pDefaultPlatformId = defaultPlatformId;
}

const int32_t* CommData::getSdkPlatformIndexSource() {
    return s_pSdkPlatformIndex;
}

int32_t CommData::getServerNow() const {
    // Wrapping 32-bit sum, done unsigned so the overflow is defined.
    uint32_t low = static_cast<uint32_t>(static_cast<uint64_t>(m_llServerTimeOffset));
    // Until updateLocalTime has run the offset is 0 and this is plain local time. A negative
    // offset works through the wrap: -100 becomes 4294967196, and adding 1000 local seconds gives
    // 900.
    return static_cast<int32_t>(low + static_cast<uint32_t>(appGetCurTime() / 1000));
}

void CommData::getLogoModuleVersion(int type, std::map<int32_t, std::string>& out) const {
    out.clear();
    const auto& stored = m_stConfData.moduleVersions;
    // An id with no stored version still goes out, with an empty text, so phases 1 and 2 always
    // send exactly two ids.
    auto pick = [&](int32_t id) {
        auto it = stored.find(id);
        out[id] = it == stored.end() ? std::string() : it->second;
    };
    if (type == 2) {
        pick(1);
        pick(16);
    } else if (type == 1) {
        pick(2);
        pick(32);
    } else {
        out = stored;
    }
}

// Merges into the stored versions and never removes an id. In phase 1, a reply {2: "a", 16: "b"}
// stores "a" under 2, while 16 only gains an empty entry if it had none.
void CommData::setLogoModuleVersion(int type, const std::map<int32_t, std::string>& in) {
    auto& stored = m_stConfData.moduleVersions;
    for (const auto& [id, text] : in) {
        bool take = true;
        // Phase 2 accepts the ids of both phases, though getLogoModuleVersion sends only 1 and 16
        // for it.
        if (type == 2) {
            take = id == 1 || id == 2 || id == 16 || id == 32;
        } else if (type == 1) {
            take = id == 2 || id == 32;
        }
        if (take) {
            stored[id] = text;
        } else {
            stored.emplace(id, std::string()); // an existing entry stays unchanged
        }
    }
    // setConfData passes this stage back as the next type, so successive command 6 replies with
    // versions walk it from 0 to 4.
    m_nModuleConfigStage = type + 1;
}

void CommData::setConfData(const ORVL::TConfData& received, int sourceCmd) {
    // Copied even when it is 0, unlike the tables, which are skipped when empty.
    m_stConfData.value0 = received.value0;
    if (!received.moduleVersions.empty()) {
        // Only command 6 replies up to stage 3 merge by phase. Any other source, the cache
        // included, replaces the whole version map and leaves the stage alone.
        if (sourceCmd == 6 && m_nModuleConfigStage <= 3) {
            setLogoModuleVersion(m_nModuleConfigStage, received.moduleVersions);
        } else {
            m_stConfData.moduleVersions = received.moduleVersions;
        }
    }
    // An empty table means "not sent": the server cannot clear a stored table.
#define LUMORA_MERGE_TABLE(name)                                                                                       \
    if (!received.name.empty())                                                                                        \
        m_stConfData.name = received.name;
    // Expands to one test and copy per listed table, so a table missing from the list is silently
    // ignored. It must run before the zone step, or a received shared table would overwrite the
    // zone's entry.
    LUMORA_MERGED_CONF_TABLES(LUMORA_MERGE_TABLE)
#undef LUMORA_MERGE_TABLE
    setConfData4Zone(received);
}

void CommData::setConfData4Zone(const ORVL::TConfData& source) {
    // Zone 0 means no zone is set yet, so the shared tables stay in force.
    if (m_nZoneId == 0)
        return;
    // source may be m_stConfData itself: the calls below read only per-zone tables and write only
    // shared ones.
    ORVL::TConfData& conf = m_stConfData;
    applyZoneEntry(source.commConfByZone, m_nZoneId, conf.commConf);
    applyZoneEntry(source.giftMsgsByZone, m_nZoneId, conf.giftMsgs);
    applyZoneEntry(source.scrollMsgsByZone, m_nZoneId, conf.scrollMsgs);
    applyZoneEntry(source.saleItemsByZone, m_nZoneId, conf.saleItems);
    applyZoneEntry(source.rankBattleAwardsByZone, m_nZoneId, conf.rankBattleAwards);
    applyZoneEntry(source.titleTemplatesByZone, m_nZoneId, conf.titleTemplates);
}

int32_t CommData::getServerInfoById(int32_t zoneId, ORVL::TServerCF& out) const {
    // The first row with the id wins; without a match out is untouched.
    for (const auto& row : m_stLoginParam.servers) {
        if (row.zoneId == zoneId) {
            out = row;
            return 1;
        }
    }
    return 0;
}

std::string CommData::getFormatZoneName(int32_t zoneId) const {
    ORVL::TServerCF row;
    if (getServerInfoById(zoneId, row) == 0)
        return std::string();
    // Zone 12 named "X" gives "12区 X"; an unknown zone has already returned an empty text.
    return std::to_string(zoneId) + "区 " + row.zoneName;
}

// The one mapping for both the lists and the own-rank infos, so a tab's two parts share a slot; -1
// marks a tab without one.
int CommData::rankSlotOfTab(int tab) {
    switch (tab) {
    case 0:
        return 2;
    case 1:
        return 0;
    case 2:
        return 1;
    case 3:
        return 3;
    default:
        return -1;
    }
}

std::vector<ORVL::THotDataInfo>& CommData::rankListByTab(int tab) {
    int slot = rankSlotOfTab(tab);
    if (slot < 0) {
        appLog("CommData: no rank list for tab %d", tab);
        // Emptied on each call so that rows a caller wrote for one bad tab never show up for the
        // next. References handed out earlier for bad tabs see the same emptying.
        m_vRankListSpare.clear();
        return m_vRankListSpare;
    }
    return m_vRankListsByTab[slot];
}

ORVL::TMyRankInfo& CommData::rankExtraByTab(int tab) {
    int slot = rankSlotOfTab(tab);
    if (slot < 0) {
        appLog("CommData: no rank info for tab %d", tab);
        // A fresh record replaces the spare for the same reason as in rankListByTab.
        m_stRankExtraSpare = ORVL::TMyRankInfo();
        return m_stRankExtraSpare;
    }
    return m_stRankExtrasByTab[slot];
}

} // namespace tessel
