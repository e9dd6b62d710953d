// Notice checks: whether a red dot waits on a button (league applications, new
// equipment, login and level gifts, task-centre awards, free draws, the
// demeanor award), derived from the player model and the configuration, and the
// local markers of the per-account local configuration that remember what the
// player has seen. Checks only read, except where a marker or lookup is noted;
// none sends a request. Main thread.
#include "CommData.h"

#include <algorithm>
#include <climits>
#include <set>

#include "ConfDefs.h"
#include "ConfigManager.h"
#include "ORVLDef.h"
#include "app_os.h"
#include "config/ConfShopLeague.h"

namespace tessel {

namespace {

// Local-configuration markers.
const char kSeenApplications[] = "newApplyToLeague"; // applicant uid -> applicant uid
const char kNewEquip[] = "newEquip";                 // 0 -> equipment id not yet looked at
const char kNewEquipChip[] = "newEquipChip";         // 0 -> fragment id not yet looked at
const char kMapChips[] = "mapchips";                 // map id -> map chips held

// League posts that answer applications.
const int32_t kPostDeputy = 5;
const int32_t kPostLeader = 6;
// State of a login gift, level gift or task whose award waits.
const int32_t kAwardWaiting = 2;
// The daily task list, whose dot comes from its tasks alone.
const int32_t kDailyTaskKind = 3;
// Map chip m is item m + 300.
const int32_t kMapChipItemBase = 300;

// The applicants' marker keys, each once.
std::set<int32_t> applicantKeys(const std::vector<ORVL::TLeagueApplyDb>& applies) {
    std::set<int32_t> keys;
    for (const ORVL::TLeagueApplyDb& a : applies) {
        int32_t key = 0;
        if (CommData::uidMarkKey(a.uid, key))
            keys.insert(key);
    }
    return keys;
}

bool checkMarker(std::map<std::string, std::map<int32_t, int32_t>>& local, const char* key) {
    auto marker = local.find(key);
    return marker != local.end() && marker->second[0] != 0;
}

} // namespace

bool CommData::saveLocalConfig(const char* what) {
    if (m_pLocConfigSaver == nullptr) {
        appLog("CommData: no configuration store; %s is not saved\n", what);
        return false;
    }
    if (!m_pLocConfigSaver->saveLocConfig()) {
        appLog("CommData: the local configuration could not be saved (%s)\n", what);
        return false;
    }
    return true;
}

bool CommData::checkAppliment() {
    const std::string self = uidText();
    const auto& players = m_stLeagueData.players;
    auto me =
        std::find_if(players.begin(), players.end(), [&](const ORVL::TLeaguePlayersDb& p) { return p.uid == self; });
    if (me == players.end() || (me->position != kPostDeputy && me->position != kPostLeader))
        return false;
    ORVL::TLeagueCF row;
    conf::getLeagueCF(m_stConfData, m_stLeagueData.level, row);
    if (static_cast<int64_t>(players.size()) >= row.memberLimit)
        return false;
    const std::set<int32_t> applicants = applicantKeys(m_stLeagueData.applies);
    auto seen = m_mapLocalConfig.find(kSeenApplications);
    if (seen == m_mapLocalConfig.end())
        return !applicants.empty();
    if (applicants.empty())
        return false;
    // An application that left makes the counts differ.
    if (seen->second.size() != applicants.size())
        return true;
    return std::any_of(applicants.begin(), applicants.end(), [&](int32_t key) { return seen->second.count(key) == 0; });
}

bool CommData::saveApplyToLocCf() {
    std::map<int32_t, int32_t>& seen = m_mapLocalConfig[kSeenApplications];
    seen.clear();
    for (int32_t key : applicantKeys(m_stLeagueData.applies))
        seen[key] = key;
    return saveLocalConfig("the league applications seen");
}

bool CommData::checkNewEquipment() {
    return checkMarker(m_mapLocalConfig, kNewEquip);
}

bool CommData::checkNewEquipmentChip() {
    return checkMarker(m_mapLocalConfig, kNewEquipChip);
}

bool CommData::saveNewEquipment() {
    return saveLocalConfig("the new equipment marker");
}

bool CommData::saveNewEquipmentChip() {
    return saveLocalConfig("the new fragment marker");
}

void CommData::saveMapChipCf() {
    std::map<int32_t, int32_t>& chips = m_mapLocalConfig[kMapChips];
    const auto& items = m_stLoginData.items;
    for (const auto& [section, mapIds] : m_stConfData.pveMapIdsBySection) {
        for (int32_t mapId : mapIds) {
            // A map id from the configuration too large to have a chip item.
            if (mapId > INT32_MAX - kMapChipItemBase)
                continue;
            auto held = items.find(mapId + kMapChipItemBase);
            if (held != items.end() && held->second >= 1)
                chips[mapId] = held->second;
        }
    }
}

bool CommData::checkNewLoginGift() const {
    const auto& rewards = m_stProfile.totalLoginRewards;
    return std::any_of(rewards.begin(), rewards.end(),
                       [](const ORVL::TTotalLoginRewardDb& r) { return r.state == kAwardWaiting; });
}

bool CommData::checkNewLvlGift() const {
    const auto& rows = m_stConfData.levelRewards;
    const int32_t vip = m_stProfile.vip.vipLvl;
    int32_t highest = 0;
    for (const ORVL::TLevelRewardDb& entry : m_stProfile.levelRewards) {
        auto level = rows.find(entry.level);
        const int32_t needVip = level == rows.end() || level->second.empty() ? 0 : level->second.front().vipLevel;
        if (entry.state == kAwardWaiting && vip >= needVip)
            return true;
        highest = std::max(highest, entry.level);
    }
    // Levels the server has no entry for yet: reached ones wait too.
    for (auto level = rows.upper_bound(highest); level != rows.end(); ++level) {
        for (const ORVL::TLevelRewardCF& row : level->second) {
            if (m_stProfile.avatarLvl >= level->first && vip >= row.vipLevel)
                return true;
        }
    }
    return false;
}

bool CommData::checkTaskCenterHasGift(int kind) const {
    if (kind == kDailyTaskKind) {
        auto list = m_mapTaskLists.find(kDailyTaskKind);
        return list != m_mapTaskLists.end() &&
               std::any_of(list->second.details.begin(), list->second.details.end(),
                           [](const ORVL::TTaskDetail& t) { return t.state == kAwardWaiting; });
    }
    // One flag for the whole walk: a threshold missing from the claimed map keeps the
    // value the threshold before it left.
    bool claimed = false;
    for (const auto& [listKind, thresholds] : m_stConfData.taskCenterAwards) {
        if (kind != 0 && listKind != kind)
            continue;
        auto list = m_mapTaskLists.find(listKind);
        if (list == m_mapTaskLists.end())
            continue;
        for (const auto& entry : thresholds) {
            const int32_t threshold = entry.first;
            auto taken = list->second.claimedScoreAwards.find(threshold);
            if (taken != list->second.claimedScoreAwards.end())
                claimed = taken->second == 1;
            if (!claimed && list->second.score >= threshold)
                return true;
        }
    }
    return false;
}

bool CommData::checkRandomSoul() {
    // The draw screen opens once map 3 has more than 4 levels passed.
    if (!isPassedMap(3, 4))
        return false;
    static const struct {
        int32_t kind;
        const char* timesKey;
        const char* intervalKey;
    } kDraws[] = {
        {ORVL::LOTTERY_SOUL_TEN, ORVLDef::LOTTERY_SOUL_CD_FREE_TIMES, ORVLDef::LOTTERY_SOUL_CD_FREE_INTERVAL},
        {ORVL::LOTTERY_SOUL_HUNDRED, ORVLDef::LOTTERY_TEN_THOUSAND_CD_PAY_TIMES,
         ORVLDef::LOTTERY_TEN_THOUSAND_CD_PAY_INTERVAL},
        {ORVL::LOTTERY_SOUL_TEN_THOUSAND, ORVLDef::LOTTERY_SOUL_CD_PAY_TIMES, ORVLDef::LOTTERY_SOUL_CD_PAY_INTERVAL},
    };
    auto& acts = m_stProfile.lotteryActs;
    for (const auto& draw : kDraws) {
        auto act = acts.find(draw.kind);
        const int32_t used = act == acts.end() ? 0 : act->second.freeUsed;
        if (used >= commConfInt(draw.timesKey))
            continue;
        // The last draw's lookup adds an empty record for a kind never drawn.
        const int64_t next = static_cast<int64_t>(acts[draw.kind].lastDrawTime) + commConfInt(draw.intervalKey);
        m_nRandomSoulTime = static_cast<int32_t>(std::clamp<int64_t>(next, INT32_MIN, INT32_MAX));
        if (next < getServerNow())
            return true;
    }
    return false;
}

bool CommData::checkFriendPlayAward() {
    const int32_t cap = commConfInt(ORVLDef::MAX_VALUE_DEMEANOR);
    const int32_t demeanor = m_stProfile.dissolute.demeanor;
    return demeanor >= cap && demeanor > 0;
}

} // namespace tessel
