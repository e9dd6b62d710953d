// Team, general and store utilities of the player model: the list orders, the
// fate map of the battle team, the sorted equipment and part stores built from
// the reply records, the owner mark of a studied book, the current map and the
// hot-data cache. Main thread, like the model.
#include "CommData.h"

#include <algorithm>

namespace tessel {

namespace {

// The store entry of a piece, or false when its id has no equipment row.
bool equipSortOf(const ORVL::TConfData& conf, const ORVL::TEquipmentDb& db, TEquipmentSort& out) {
    // Quality exists only in the configuration row, so a piece without a row could not be ranked;
    // out stays untouched in that case.
    auto row = conf.equipments.find(db.equipId);
    if (row == conf.equipments.end())
        return false;
    out.id = db.equipId;
    out.level = db.level;
    out.quality = row->second.quality;
    return true;
}

} // namespace

// Best first: quality, then id, then level, each descending. Entries equal in all three are
// equivalent, and the stable sorts below keep them in the order they were appended.
bool sortEquipment(const TEquipmentSort& a, const TEquipmentSort& b) {
    if (a.quality != b.quality)
        return a.quality > b.quality;
    if (a.id != b.id)
        return a.id > b.id;
    return a.level > b.level;
}

// Team members come first by slot, then the rest by star, fight power and level, each descending.
// Positions 0, 3, 1 end up as 1, 3, 0; two generals that are both off the team skip the slot test
// and are ordered by star.
bool sortPet(const ORVL::TGeneralInfo& a, const ORVL::TGeneralInfo& b) {
    // Position 0 means off the team, so it sorts after every slot.
    if (a.teamPos != b.teamPos) {
        // The positions differ here, so at most one of them is 0, and a goes first exactly when b
        // is the one off the team.
        if (a.teamPos == 0 || b.teamPos == 0)
            return a.teamPos != 0;
        return a.teamPos < b.teamPos;
    }
    if (a.star != b.star)
        return a.star > b.star;
    if (a.fightPower != b.fightPower)
        return a.fightPower > b.fightPower;
    return a.general.level > b.general.level;
}

bool sortEscotericaLvl(const ORVL::TEscotericaLvl& a, const ORVL::TEscotericaLvl& b) {
    return a.level > b.level;
}

// On false, out keeps whatever the caller had in it.
bool CommData::getGeneralInfo(int32_t generalId, ORVL::TGeneralInfo& out) const {
    auto it = m_stLoginData.generals.find(generalId);
    if (it == m_stLoginData.generals.end())
        return false;
    out = it->second;
    return true;
}

// Rebuilds fates from scratch: the team's general ids are grouped under their aux7, in team order,
// and an aux7 without a fate row in the configuration adds no group.
void CommData::updateFate(const std::vector<ORVL::TTeamGeneralDb>& team,
                          std::map<int32_t, std::vector<int32_t>>& fates) {
    fates.clear();
    for (const auto& slot : team) {
        ORVL::TGeneralInfo info;
        getGeneralInfo(slot.generalId, info);
        if (m_stConfData.fates.count(info.aux7) != 0)
            fates[info.aux7].push_back(slot.generalId);
    }
}

// Flattens the per-type lists, so those must be up to date first. requestGetAawrd measures the
// length of this list against its store limit, so pieces dropped for lack of a configuration row
// do not count there.
void CommData::sortEquipStore() {
    m_vEquipStore.clear();
    for (const auto& [type, list] : m_mapEquipStoreByType)
        m_vEquipStore.insert(m_vEquipStore.end(), list.begin(), list.end());
    std::stable_sort(m_vEquipStore.begin(), m_vEquipStore.end(), sortEquipment);
}

// Parts reuse the equipment entry with level holding the owned count. Unlike a piece of equipment,
// a part without a configuration row is kept, with quality 1.
void CommData::sortEquipPartStore() {
    m_vEquipPartStore.clear();
    for (const auto& [partId, count] : m_stLoginData.equipParts) {
        TEquipmentSort entry;
        entry.id = partId;
        entry.level = count;
        auto row = m_stConfData.equipments.find(partId);
        entry.quality = row == m_stConfData.equipments.end() ? 1 : row->second.quality;
        m_vEquipPartStore.push_back(entry);
    }
    std::stable_sort(m_vEquipPartStore.begin(), m_vEquipPartStore.end(), sortEquipment);
}

// Marks the first book found with this id and stops; without a match nothing changes.
void CommData::setEscotericaSkillOwn(int32_t skillId, int32_t generalId) {
    for (auto& [sectId, prestige] : m_stLoginData.prestiges) {
        for (auto& book : prestige.books) {
            if (book.bookId == skillId) {
                book.ownerId = static_cast<int16_t>(generalId);
                return;
            }
        }
    }
}

void CommData::updateCurrMapId() {
    const auto& maps = m_stProfile.pveStat.maps;
    // The last key is the largest map id, so keys 1, 2 and 5 give 5. No maps, or a largest key
    // below 1, gives map 1, and updateEnergyAward looks up its levels under the result.
    int32_t largest = maps.empty() ? 1 : maps.rbegin()->first;
    m_nCurrentMapId = std::max(largest, 1);
}

void CommData::updateEquipGrid(const std::vector<std::map<int32_t, ORVL::TEquipmentDb>>& src,
                               std::vector<std::map<int32_t, TEquipmentSort>>& dst) const {
    std::vector<std::map<int32_t, TEquipmentSort>> grid;
    grid.reserve(src.size());
    for (const auto& slot : src) {
        std::map<int32_t, TEquipmentSort> parts;
        for (const auto& [part, db] : slot) {
            TEquipmentSort entry;
            if (equipSortOf(m_stConfData, db, entry))
                parts[part] = entry;
        }
        // Pushed even when no piece of the slot was known, so that index i of the grid still means
        // index i of src.
        grid.push_back(std::move(parts));
    }
    dst.swap(grid);
}

void CommData::updateEquipStore(const std::map<int32_t, std::vector<ORVL::TEquipmentDb>>& store) {
    m_mapEquipStoreByType.clear();
    for (const auto& [type, list] : store) {
        // The lookup creates the type's list, so a type whose pieces are all unknown remains as an
        // empty list.
        auto& entries = m_mapEquipStoreByType[type];
        for (const auto& db : list) {
            TEquipmentSort entry;
            if (equipSortOf(m_stConfData, db, entry))
                entries.push_back(entry);
        }
    }
    // The flat list is built from the map filled just above. The part store reads the login data
    // instead, so new part counts have to be there before this call.
    sortEquipStore();
    sortEquipPartStore();
}

void CommData::updateEquipPool(const std::map<int32_t, ORVL::TEquipPoolInfo>& pool) {
    m_mapEquipPool = pool;
}

void CommData::saveHotData(const ORVL::THotDataInfo& info) {
    // A later record of the same uid replaces the earlier one.
    m_mapHotDataByUin[info.uid] = info;
}

} // namespace tessel
