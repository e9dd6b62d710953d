// Operations the reply handlers and the screens share: the detail record of one
// piece of equipment and the re-ordering of the worn equipment after the battle
// team moved; which beauties may join the team, where one is met and which have
// become ready to win; and the caches of other players (hot data, team info) with
// the friend questions. Main thread.
#include "CommData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "CommRefresh.h"
#include "config/ConfGenerals.h"
#include "ConfigManager.h"
#include "app_os.h"

namespace tessel {

namespace {

// The store counts as full from exactly 50 pieces on; see isEquipFull.
const size_t kOperationsEquipStoreLimit = 50;
const size_t kTeamInfoCacheLimit = 10;
// The two beauty states that matter here: 3 may join the team, 1 may get a "new" mark. Beauties in
// any other state are passed over by both checks.
const int32_t kBeautyWon = 3;
const int32_t kBeautyNotWon = 1;
const int32_t kScenePetMain = 20012;
// These two name sections of m_mapLocalConfig. Marks are set, counted and cleared through the same
// text, so a changed name would leave existing marks unseen.
const char* const kNewBeautyKey = "beauty";
const char* const kNewFriendKey = "newFriend";

// A base value grown by half of itself per level, in single precision, truncated
// toward zero and kept inside the int32 range (levels come from the server).
int32_t levelledValue(int32_t base, int32_t level) {
    // Base 100 at level 3 gives 100 * 2.5 = 250; base 101 at level 1 gives 151.5 and is cut to
    // 151.
    const float value = static_cast<float>(base) * (0.5f * static_cast<float>(level) + 1.0f);
    // As a float this constant is 2147483648, the first value that no longer fits. The test must
    // come before the cast, which is undefined for values outside the range.
    if (value >= 2147483647.0f)
        return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0f)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// Name and description of a skill; false without its row.
bool fillSkill(const ORVL::TConfData& config, int32_t skillId, std::string& name, std::string& text) {
    ORVL::TSkillCF skill;
    // Here 0 means there is no such row, the reverse of getMsgTitleTemplateCF, where 0 is success.
    // Name and text are not touched in that case.
    if (conf::getSkillCF(config, skillId, skill) == 0)
        return false;
    name = skill.name;
    text = skill.desc;
    return true;
}

// Returns a pointer into the list itself, valid only until the list changes. With duplicate uids
// the first entry wins.
const ORVL::THotDataInfo* findHotData(const std::vector<ORVL::THotDataInfo>& list, const std::string& uin) {
    for (const ORVL::THotDataInfo& info : list) {
        if (info.uid == uin)
            return &info;
    }
    return nullptr;
}

} // namespace

// ---- equipment --------------------------------------------------------------

int CommData::buildEquipmentInfo(int teamPos, const ORVL::TEquipmentDb& db, ORVL::TEquipmentInfo& info) {
    // Without a configuration row nothing is written to info. A missing skill row further down
    // also returns 0, but by then most fields are filled, so a result of 0 can come with a partly
    // written record.
    const auto row = m_stConfData.equipments.find(db.equipId);
    if (row == m_stConfData.equipments.end())
        return 0;
    const ORVL::TEquipmentCF& cf = row->second;
    info.equipId = cf.id;
    info.name = cf.name;
    info.quality = cf.quality;
    info.equipType = cf.posType;
    info.typeParam = cf.basePrice;
    info.mainAttr.attrType = cf.attrType;
    info.mainAttr.attrType2 = cf.attrType2;
    info.valueList = cf.param10;
    info.extraAttr.attrType = cf.attrType3;
    info.extraAttr.attrValue = cf.attrValue3;
    info.fateText = cf.desc;
    info.level = db.level;
    info.teamPos = teamPos;
    info.mainAttr.attrValue = levelledValue(cf.attrValue, db.level);
    info.mainAttr.attrValue2 = levelledValue(cf.attrValue2, db.level);
    // The preview value for one level higher. At the largest int32 the level is not raised,
    // because adding 1 would overflow.
    info.nextLevelValue =
        levelledValue(cf.attrValue, db.level == std::numeric_limits<int32_t>::max() ? db.level : db.level + 1);
    // Outside the battle team the owner's name is the caller's to keep.
    const std::vector<ORVL::TTeamGeneralDb>& team = m_stLoginData.team;
    // Team positions count from 1, so position 1 reads team[0]. The sign is checked before the
    // cast to size_t.
    if (teamPos >= 1 && static_cast<size_t>(teamPos) <= team.size())
        info.wearerName = ConfigManager::specNameIn(*this, team[static_cast<size_t>(teamPos - 1)].generalId);
    info.mainAttr.skillId = cf.skillId;
    // Skill id 0 means no skill and is not looked up; any other id must have its row.
    if (cf.skillId != 0 && !fillSkill(m_stConfData, cf.skillId, info.mainAttr.skillName, info.mainAttr.skillText))
        return 0;
    info.extraAttr.skillId = cf.skillId2;
    if (cf.skillId2 != 0 && !fillSkill(m_stConfData, cf.skillId2, info.extraAttr.skillName, info.extraAttr.skillText))
        return 0;
    return 1;
}

void CommData::renewEquipGrid() {
    // An empty order means no move is waiting.
    if (m_vEquipGridOldPos.empty())
        return;
    // An old position outside the old grid (the reply's order is server data) keeps
    // its entry in place, as positions past the end of the order do.
    const size_t oldSize = m_vEquipGrid.size();
    // Each element gives the old zero-based position of what now stands there: {2, 0, 1} puts old
    // 2 first, then old 0, then old 1. The corrections go into a copy, and it must be corrected
    // before the loops below use it as an index.
    std::vector<int16_t> order = m_vEquipGridOldPos;
    int corrected = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i] < 0 || static_cast<size_t>(order[i]) >= oldSize) {
            order[i] = static_cast<int16_t>(i);
            ++corrected;
        }
    }
    if (corrected > 0)
        appLog("CommData: %d old team positions lie outside the grid of %zu; kept in place\n", corrected, oldSize);

    // Built as a separate grid, because moving entries within the old one would overwrite some
    // that are still to be read.
    std::vector<std::map<int32_t, TEquipmentSort>> grid(oldSize);
    for (size_t i = 0; i < oldSize; ++i)
        grid[i] = m_vEquipGrid[i < order.size() ? static_cast<size_t>(order[i]) : i];
    m_vEquipGrid = std::move(grid);

    std::map<int32_t, ORVL::TTeamBeautyDb> beauties;
    for (const auto& entry : m_stLoginData.teamBeauties) {
        for (size_t i = 0; i < order.size(); ++i) {
            // Beauty slots count from 1 while the order counts from 0, hence the two additions.
            // With {2, 0, 1} the beauty of slot 3 matches the first element and moves to slot 1.
            if (order[i] + 1 == entry.first) {
                beauties[static_cast<int32_t>(i) + 1] = entry.second;
                break;
            }
        }
    }
    m_stLoginData.teamBeauties = std::move(beauties);
    // The order is used up. Left in place, the next call would shuffle the team a second time.
    m_vEquipGridOldPos.clear();
}

bool CommData::isEquipFull() const {
    return m_vEquipStore.size() >= kOperationsEquipStoreLimit;
}

// ---- beauties ---------------------------------------------------------------

bool CommData::getLvlNameByBeauty(int beautyId, std::stringstream& out) const {
    // Stands as the answer until a match replaces it, so the stream holds a text even when false
    // is returned.
    out.str("未知");
    bool found = false;
    for (const auto& map : m_stConfData.pveMaps) {
        for (const ORVL::TPveLvlCF& level : map.second.levels) {
            if (level.beautyId == beautyId && !level.name.empty()) {
                // Writes the name of the map, not of the level. The search goes on after a hit, so
                // with several matching maps the last one in map order is shown.
                out.str(map.second.name);
                found = true;
            }
        }
    }
    // Writes go on after the text.
    out.seekp(0, std::ios_base::end);
    return found;
}

int32_t CommData::getCanEquipBeautyCnt() const {
    int32_t won = 0;
    for (const auto& entry : m_stLoginData.beauties) {
        if (entry.second.beauty.state == kBeautyWon)
            ++won;
    }
    // Subtracts the number of team slots without comparing ids, unlike getCanEquipBeatyList, which
    // looks up each beauty in the team.
    return won - static_cast<int32_t>(m_stLoginData.teamBeauties.size());
}

std::vector<int16_t> CommData::getCanEquipBeatyList() const {
    std::vector<int16_t> out;
    for (const auto& entry : m_stLoginData.beauties) {
        const ORVL::TBeautyDb& beauty = entry.second.beauty;
        if (beauty.state != kBeautyWon)
            continue;
        const bool onTeam = std::any_of(m_stLoginData.teamBeauties.begin(), m_stLoginData.teamBeauties.end(),
                                        [&](const auto& slot) { return slot.second.beautyId == beauty.beautyId; });
        if (!onTeam)
            out.push_back(beauty.beautyId);
    }
    // Sorted by the beauty's own id, so the result does not depend on the order of the keys in the
    // stored map.
    std::sort(out.begin(), out.end());
    return out;
}

bool CommData::checkNewBeauty() {
    for (const auto& entry : m_stLoginData.beauties) {
        const ORVL::TBeautyDb& beauty = entry.second.beauty;
        ORVL::TBeautyCF cf;
        // For getBeautyCF 0 means no row. Such a beauty is skipped, because its requirements are
        // unknown.
        if (beauty.state != kBeautyNotWon || getBeautyCF(beauty.beautyId, cf) == 0)
            continue;
        // Both the charm level and the number of meeting items must be reached; being equal is
        // enough. Setting the mark again for the same beauty changes nothing.
        if (m_stProfile.charmLvl >= cf.charmLvlNeeded && getItemCount(cf.meetItemId) >= cf.meetItemCount)
            m_mapLocalConfig[kNewBeautyKey][beauty.beautyId] = beauty.beautyId;
    }
    // Marks stay until clearNewBeauty, even when the beauty no longer qualifies.
    const auto marks = m_mapLocalConfig.find(kNewBeautyKey);
    return marks != m_mapLocalConfig.end() && !marks->second.empty();
}

void CommData::clearNewBeauty(int beautyId) {
    const auto marks = m_mapLocalConfig.find(kNewBeautyKey);
    // The mark is removed from memory before saving, so it is gone for this session even if the
    // save fails or there is no store.
    if (marks != m_mapLocalConfig.end())
        marks->second.erase(beautyId);
    if (m_pLocConfigSaver == nullptr) {
        appLog("CommData: no configuration store; the cleared beauty mark %d is not saved\n", beautyId);
        return;
    }
    if (!m_pLocConfigSaver->saveLocConfig())
        appLog("CommData: the local configuration could not be saved after clearing beauty mark %d\n", beautyId);
}

// ---- other players ------------------------------------------------------------

bool CommData::isNeedRefreshTeamInfo(std::string& uin) const {
    const auto entry = m_mapTeamInfoByUin.find(uin);
    if (entry == m_mapTeamInfoByUin.end())
        return true;
    // A cached team is judged by its fetch time; one that is not cached has to be fetched in any
    // case.
    return checkNeedRefresh(*this, REFRESH_TEAM_INFO, entry->second.m_nFetchTime);
}

// Removes at most one team per call, so it keeps the cache at ten only if it is called after each
// addition. With twelve teams cached, one call leaves eleven.
void CommData::clearOldFriendTeamInfo() {
    if (m_mapTeamInfoByUin.size() <= kTeamInfoCacheLimit)
        return;
    auto candidate = m_mapTeamInfoByUin.begin();
    for (auto it = std::next(candidate); it != m_mapTeamInfoByUin.end(); ++it) {
        // A team never stamped gives way to the next one.
        if (it->second.m_nFetchTime < candidate->second.m_nFetchTime || candidate->second.m_nFetchTime == 0)
            candidate = it;
    }
    m_mapTeamInfoByUin.erase(candidate);
}

// Looks for a player in several places and takes the first hit. friendsOnly only chooses the
// starting list, friends or else requests and then random players; the rank lists and finally the
// cache are searched in both cases.
int CommData::getOtherUserHotData(std::string uin, bool friendsOnly, ORVL::THotDataInfo& out) {
    const ORVL::THotDataInfo* found = nullptr;
    if (friendsOnly) {
        found = findHotData(m_vFriends, uin);
    } else {
        found = findHotData(m_vFriendRequests, uin);
        if (found == nullptr)
            found = findHotData(m_vRandomFriends, uin);
    }
    // The first three rank lists in their storage order: tabs 1, 2 and 0.
    for (int tab : {1, 2, 0}) {
        if (found == nullptr)
            found = findHotData(rankListByTab(tab), uin);
    }
    if (found == nullptr) {
        const auto cached = m_mapHotDataByUin.find(uin);
        if (cached != m_mapHotDataByUin.end())
            found = &cached->second;
    }
    if (found != nullptr)
        out = *found;
    // Set on a miss too, so out names the player asked for; its other fields then keep what the
    // caller had in them.
    out.uid = uin;
    return found != nullptr ? 1 : 0;
}

// The default covers a missing key only. A value that is present but empty is returned as it is.
std::string CommData::getHotDataValue(const ORVL::THotDataInfo& info, int key, std::string def) {
    const auto value = info.values.find(key);
    return value != info.values.end() ? value->second : def;
}

bool CommData::isFriend(std::string& uin) const {
    return findHotData(m_vFriends, uin) != nullptr;
}

void CommData::delRandomUin(const std::string& uin) {
    const auto it = std::find_if(m_vRandomFriends.begin(), m_vRandomFriends.end(),
                                 [&](const ORVL::THotDataInfo& info) { return info.uid == uin; });
    if (it != m_vRandomFriends.end())
        m_vRandomFriends.erase(it);
}

bool CommData::uidMarkKey(const std::string& uid, int32_t& key) {
    // At most ten digits, so the value stays below 10000000000 and cannot overflow the int64. On
    // every false return key is left unchanged.
    if (uid.empty() || uid.size() > 10)
        return false;
    int64_t value = 0;
    for (char c : uid) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    if (value > UINT32_MAX)
        return false;
    // Marks use int32 keys, but uids run up to 4294967295. The upper half is mapped to negative
    // numbers, so different values keep different keys: 3000000000 becomes -1294967296 and
    // 4294967295 becomes -1.
    key = static_cast<int32_t>(value > INT32_MAX ? value - (int64_t{1} << 32) : value);
    return true;
}

int32_t CommData::getNewFriendCnt() {
    for (const ORVL::THotDataInfo& request : m_vFriendRequests) {
        int32_t id = 0;
        if (!uidMarkKey(request.uid, id))
            continue;
        std::map<int32_t, int32_t>& marks = m_mapLocalConfig[kNewFriendKey];
        // An existing mark is left alone, so one whose value was set to 0 is not raised again by
        // the same request.
        if (marks.count(id) == 0)
            marks[id] = id;
    }
    const auto marks = m_mapLocalConfig.find(kNewFriendKey);
    if (marks == m_mapLocalConfig.end())
        return 0;
    // Marks of requests already handled stay counted until the friend screens clear them.
    int32_t count = 0;
    for (const auto& mark : marks->second) {
        // Both sides must be nonzero. The uid "0" gives key 0 and is therefore never counted.
        if (mark.first != 0 && mark.second != 0)
            ++count;
    }
    return count;
}

void CommData::enterFriendPetScene(std::string uin, int arg) {
    const auto entry = m_mapTeamInfoByUin.find(uin);
    // A cached team without generals is treated like a missing one, since there would be nothing
    // to show.
    if (entry == m_mapTeamInfoByUin.end() || entry->second.m_vTeamGenerals.empty()) {
        showToast("获取战队信息失败，请稍后再试");
        return;
    }
    TScreenServices services = screenServices();
    if (services.showScene == nullptr) {
        appLog("CommData: no scene manager; the team of %s is not shown\n", uin.c_str());
        return;
    }
    // The target reads the cached team during the switch and copies what it keeps.
    TScenePara para;
    para.arg2 = arg;
    // Points at the cached entry, not at a copy. The entry must not be erased, for example by
    // clearOldFriendTeamInfo, until showScene has returned, and the target must not keep the
    // pointer.
    para.extra = &entry->second;
    services.showScene(kScenePetMain, &para, true);
}

} // namespace tessel
