// Campaign progress and general readiness: whether a section is open, whether a
// map is the last of its section, whether a star box opens, the advice after a
// lost fight, and the red dot on a general who could be improved at once. Reads
// of the player model and the configuration; the store's lookups that add empty
// keys or rows are noted. None sends a request. Main thread.
#include "CommData.h"

#include <algorithm>

#include "ConfigManager.h"
#include "ORVLDef.h"
#include "config/ConfGenerals.h"
#include "config/ConfPve.h"

namespace tessel {

namespace {

// Ids of 10000 and more are the player's own hero.
const int32_t kHeroIdBase = 10000;
const int32_t kFirstPart = 1;
const int32_t kLastPart = 5;
// A worn part below this many times the player's level is worth strengthening.
const int32_t kStrongLevelFactor = 3;
// The advice is offered up to this player level.
const int32_t kStrongWayMaxLevel = 10;
const char kStrongWayTips[] = "似乎还有装备未穿上或强化，快去装备一下吧！";

// ConfigManager's lookups over this model: through the store bound to it, or a
// scratch store over it when none is bound (a model on its own, as in tools).
template <class F> auto withConfigStore(CommData& data, F&& lookup) {
    if (ConfigManager* bound = data.getLocalConfigSaver())
        return lookup(*bound);
    ConfigManager scratch(&data, nullptr);
    return lookup(scratch);
}

// The section of a map; a map without a row counts as section 1.
int32_t sectionOf(const ORVL::TConfData& conf, int32_t mapId) {
    ORVL::TPveMapCF row;
    conf::getPveMapCF(conf, mapId, row);
    return row.sectionId;
}

bool mapExists(const ORVL::TConfData& conf, int32_t mapId) {
    ORVL::TPveMapCF row;
    return conf::getPveMapCF(conf, mapId, row) != -1;
}

// Usable book slots: for the hero by book tier, for an ordinary general 2 at tier 1.
size_t usableBookSlots(bool hero, int32_t tier) {
    if (!hero)
        return tier == 1 ? 2 : 1;
    switch (tier) {
    case 1:
        return 6;
    case 3:
        return 4;
    case 4:
        return 5;
    default:
        return 3;
    }
}

// The skill category (TSkillCF.group) of a skill; 0 without a row.
int32_t skillGroup(const ORVL::TConfData& conf, int32_t skillId) {
    ORVL::TSkillCF row;
    return conf::getSkillCF(conf, skillId, row) == 1 ? row.group : 0;
}

} // namespace

bool CommData::checkWorldOpen(int section) {
    ORVL::TPveMapDb progress;
    const int32_t current = withConfigStore(*this, [&](ConfigManager& c) { return c.getCurMapId(progress); });
    return sectionOf(m_stConfData, current) >= section;
}

bool CommData::checkPveNextSection(int mapId) {
    if (!mapExists(m_stConfData, mapId))
        return false;
    ORVL::TPveMapDb progress;
    const int32_t current = withConfigStore(*this, [&](ConfigManager& c) { return c.getCurMapId(progress); });
    return sectionOf(m_stConfData, current) > sectionOf(m_stConfData, mapId);
}

bool CommData::checkCurrSectionLastMap(int mapId) const {
    return conf::isLastMapOfSection(m_stConfData, mapId);
}

bool CommData::checkOpenLvlIsNextSection() {
    if (!mapExists(m_stConfData, m_nCurrentMapId))
        return false;
    return static_cast<int64_t>(sectionOf(m_stConfData, m_nPveOpenLevel)) ==
           static_cast<int64_t>(sectionOf(m_stConfData, m_nCurrentMapId)) + 1;
}

bool CommData::getStarAwardState(int mapId, int box) {
    const auto& maps = m_stProfile.pveStat.maps;
    auto progress = maps.find(mapId);
    if (progress == maps.end())
        return false;
    // The row's lookup adds an empty row (requirements 0) for a map without one.
    const ORVL::TPveLvlAwardBoxCF& boxes = m_stConfData.pveMaps[mapId].awardBox;
    const int32_t need = box == 2 ? boxes.stars2 : box == 3 ? boxes.stars3 : boxes.stars1;
    return need >= 1 && progress->second.stars >= need;
}

bool CommData::isExistStrongWay(TFailGuideParam& out) const {
    const int32_t level = m_stProfile.avatarLvl;
    if (level > kStrongWayMaxLevel || m_stLoginData.team.empty())
        return false;
    const int64_t strongLevel = static_cast<int64_t>(kStrongLevelFactor) * level;
    for (size_t i = 0; i < m_stLoginData.team.size() && i < m_vEquipGrid.size(); ++i) {
        const std::map<int32_t, TEquipmentSort>& worn = m_vEquipGrid[i];
        for (int32_t part = kFirstPart; part <= kLastPart; ++part) {
            auto stored = m_mapEquipStoreByType.find(part);
            if (worn.count(part) == 0 && stored != m_mapEquipStoreByType.end() && !stored->second.empty()) {
                out = {1, static_cast<int32_t>(i), part, kStrongWayTips};
                return true;
            }
        }
        for (int32_t part = kFirstPart; part <= kLastPart; ++part) {
            auto piece = worn.find(part);
            if (piece != worn.end() && piece->second.level < strongLevel) {
                out = {2, static_cast<int32_t>(i), part, kStrongWayTips};
                return true;
            }
        }
    }
    return false;
}

bool CommData::checkEquipOpen() {
    const bool levelReached =
        withConfigStore(*this, [](ConfigManager& c) { return c.checkOpen(ORVLDef::OPEN_LOTTERY_EQUIP_LVL, false); });
    return levelReached && isPassedMap(16, 4);
}

bool CommData::checkPetFlag(bool all, int pos) {
    const std::vector<ORVL::TTeamGeneralDb>& team = m_stLoginData.team;
    if (all) {
        const int32_t slots = withConfigStore(*this, [](ConfigManager& c) { return c.getCurrTeamConfMax(); });
        if (static_cast<int64_t>(team.size()) < slots)
            return true;
    }
    for (size_t i = 0; i < team.size(); ++i) {
        if (!all && static_cast<int64_t>(i) != pos)
            continue;
        const int32_t generalId = team[i].generalId;
        const bool hero = generalId >= kHeroIdBase;
        ORVL::TGeneralInfo info;
        getGeneralInfo(generalId, info);
        // A better general to field, or the hero's next class.
        if (hero ? checkRoleCanUp() : (getPetMaxStar() > info.star || getPetSoulMaxStar() > info.star))
            return true;
        // A free beauty for an empty beauty slot (positions are 1-based there).
        if (m_stLoginData.teamBeauties.count(static_cast<int32_t>(i) + 1) == 0 && getCanEquipBeautyCnt() > 0)
            return true;
        // Equipment for an empty part, or a stored piece of higher quality than the worn one.
        for (int32_t part = kFirstPart; part <= kLastPart; ++part) {
            auto storedList = m_mapEquipStoreByType.find(part);
            if (storedList == m_mapEquipStoreByType.end())
                continue;
            const std::vector<TEquipmentSort>& stored = storedList->second;
            const TEquipmentSort* worn = nullptr;
            if (i < m_vEquipGrid.size()) {
                auto piece = m_vEquipGrid[i].find(part);
                if (piece != m_vEquipGrid[i].end())
                    worn = &piece->second;
            }
            if (worn == nullptr ? !stored.empty()
                                : std::any_of(stored.begin(), stored.end(),
                                              [worn](const TEquipmentSort& s) { return s.quality > worn->quality; }))
                return true;
        }
        // A fitting idle book for the first empty usable book slot.
        const std::vector<int32_t>& books = info.general.books;
        const size_t slots = std::min(usableBookSlots(hero, info.general.bookSlots), books.size());
        if (std::find(books.begin(), books.begin() + static_cast<std::ptrdiff_t>(slots), 0) ==
            books.begin() + static_cast<std::ptrdiff_t>(slots))
            continue;
        std::vector<ORVL::TEscotericaLvl> idle;
        getIdleBookSkill(idle);
        ORVL::TSpeciesInfoCF species;
        conf::getSpeciesInfoCF(m_stConfData, generalId, species);
        for (const ORVL::TEscotericaLvl& book : idle) {
            ORVL::TEscotericaLvlCF row;
            if (getEscotericaLvlCF(book.bookId, book.level, row) != 1)
                continue;
            if (row.attackKind != 0 && row.attackKind != species.attackType)
                continue;
            const int32_t group = skillGroup(m_stConfData, row.skillId);
            const bool known =
                std::any_of(species.skillRates.begin(), species.skillRates.end(), [&](const ORVL::TSkillRateCF& rate) {
                    return skillGroup(m_stConfData, rate.skillId) == group;
                });
            if (!known)
                return true;
        }
    }
    return false;
}

bool CommData::checkRoleCanUp() const {
    int32_t heroId = 0;
    for (const ORVL::TTeamGeneralDb& slot : m_stLoginData.team) {
        if (slot.generalId > kHeroIdBase) {
            heroId = slot.generalId;
            break;
        }
    }
    ORVL::TGeneralInfo hero;
    getGeneralInfo(heroId, hero);
    // Without a class row there is no next class to take.
    ORVL::TMainSpeciesInfoCF row;
    if (conf::getMainSpeciesInfoCF(m_stConfData, heroId, hero.general.classPlus, row) != 0)
        return false;
    return m_stProfile.advancePoints >= row.advanceCost;
}

int32_t CommData::getPetMaxStar() const {
    std::vector<ORVL::TGeneralInfo> bench;
    getGeneralInfoList(false, false, 0, bench);
    int32_t best = 0;
    for (const ORVL::TGeneralInfo& g : bench)
        best = std::max(best, g.star);
    return best;
}

int32_t CommData::getPetSoulMaxStar() const {
    int32_t best = 0;
    for (const auto& [generalId, souls] : m_stLoginData.petSouls) {
        if (m_stLoginData.generals.count(generalId) != 0)
            continue;
        ORVL::TSpeciesInfoCF species;
        if (conf::getSpeciesInfoCF(m_stConfData, generalId, species) == 1 && souls >= species.recruitSouls)
            best = std::max(best, species.quality);
    }
    return best;
}

} // namespace tessel
