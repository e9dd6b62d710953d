// The player model's lookups: generals and teams, items and yuanbao, sects,
// books and prestige, campaign progress, the roster list and the two rich-text
// builders of the general screens. They read the player state and the merged
// configuration; the rich texts read the equipment colour, which adds an empty
// row for an unknown id. Main thread.
#include "CommData.h"

#include <algorithm>
#include <climits>

#include "ConfDefs.h"
#include "config/ConfAwards.h"
#include "config/ConfEquips.h"
#include "config/ConfGenerals.h"
#include "config/ConfSocial.h"
#include "ConfigManager.h"

namespace tessel {

namespace {

// Label markup before a run of text; both numbers signed decimal.
std::string meta(int32_t fontSize, int32_t colour) {
    return "[meta fontSize=\"" + std::to_string(fontSize) + "\" fontColor=\"" + std::to_string(colour) + "\" /]";
}

// Sums and server numbers are taken in 64 bits and pinned here, so a total of 3000000000 answers
// 2147483647 instead of wrapping negative.
int32_t clampToInt32(int64_t v) {
    return static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(v, INT32_MIN), INT32_MAX));
}

} // namespace

// The first match in team order wins, and 0 stands for none. The test is strict, so id 10000
// itself does not match.
int32_t CommData::getNaturalPetId() const {
    for (const auto& slot : m_stLoginData.team) {
        if (slot.generalId > 10000)
            return slot.generalId;
    }
    return 0;
}

// Answers 0 both when the team has no such general and when its record is not found; the id test
// comes first, so id 0 is never looked up.
int32_t CommData::getNaturalPetLv() const {
    ORVL::TGeneralInfo info;
    int32_t id = getNaturalPetId();
    return id != 0 && getGeneralInfo(id, info) ? info.general.level : 0;
}

// A slot holding general 8 takes precedence wherever it stands; otherwise the last slot with an id
// up to 9999 answers. Team ids 8, 120, 10001 give index 0, while 120, 300, 10001 give index 1.
// With neither present the answer is also 0, so the caller cannot tell that case from a match in
// the first slot.
int32_t CommData::getLastNormalPetIndex() const {
    const auto& team = m_stLoginData.team;
    int32_t lastEight = -1;
    int32_t lastNormal = -1;
    for (size_t i = 0; i < team.size(); ++i) {
        if (team[i].generalId == 8)
            lastEight = static_cast<int32_t>(i);
        if (team[i].generalId <= 9999)
            lastNormal = static_cast<int32_t>(i);
    }
    if (lastEight >= 0)
        return lastEight;
    return lastNormal >= 0 ? lastNormal : 0;
}

// The team list is searched before the map, so a general present in both answers with the list's
// copy. On a miss out is left as it was.
int CommData::getTeamGeneralInfo(int32_t generalId, ORVL::TGeneralInfo& out) const {
    for (const auto& g : m_stTeamAllInfo.m_vTeamGenerals) {
        if (g.general.petId == generalId) {
            out = g;
            return 1;
        }
    }
    // The match is on the general's own id; the map's key is its slot and plays no part.
    for (const auto& [slot, g] : m_stTeamAllInfo.m_mapGenerals) {
        if (g.general.petId == generalId) {
            out = g;
            return 1;
        }
    }
    return 0;
}

// A slot whose general has no record adds nothing to the total.
int32_t CommData::getTotalScore() const {
    int64_t sum = 0;
    for (const auto& slot : m_stLoginData.team) {
        ORVL::TGeneralInfo info;
        if (getGeneralInfo(slot.generalId, info))
            sum += info.fightPower;
    }
    return clampToInt32(sum);
}

int32_t CommData::getItemCount(int32_t itemId) const {
    auto it = m_stLoginData.items.find(itemId);
    return it == m_stLoginData.items.end() ? 0 : it->second;
}

// Answers 1 with the row copied, or 0 with out untouched; getUseItemState relies on the 1 before
// it reads a price.
int CommData::getItemInbfoCF(int32_t itemId, ORVL::TItemInfoCF& out) const {
    auto it = m_stConfData.itemInfos.find(itemId);
    if (it == m_stConfData.itemInfos.end())
        return 0;
    out = it->second;
    return 1;
}

// Kind 1 is the sum of the two balances that kinds 2 and 3 give singly; it is widened before
// adding, since two 32-bit balances can pass the range together.
int32_t CommData::getYuanBao(int32_t kind) const {
    switch (kind) {
    case 1:
        return clampToInt32(static_cast<int64_t>(m_stLoginData.yuanBao) + m_stLoginData.yuanBaoExtra);
    case 2:
        return m_stLoginData.yuanBao;
    case 3:
        return m_stLoginData.yuanBaoExtra;
    default:
        return 0;
    }
}

int CommData::getSectsCF(int32_t sectId, ORVL::TSectsCF& out) const {
    const ORVL::TSectsCF* row = conf::findSect(m_stConfData, sectId);
    if (row == nullptr)
        return 0;
    out = *row;
    return 1;
}

int CommData::getEscoterica(int32_t bookId, ORVL::TEscotericaCF& out) const {
    return conf::getEscoterica(m_stConfData, bookId, out) ? 1 : 0;
}

int CommData::getEscotericaCF(int32_t bookId, ORVL::TEscotericaCF& out) const {
    // Every sect is walked: a book listed under two sects answers the higher one.
    const ORVL::TEscotericaCF* found = nullptr;
    for (const auto& [sectId, books] : m_stConfData.escotericasBySect) {
        for (const auto& book : books) {
            if (book.id == bookId)
                found = &book;
        }
    }
    if (found == nullptr)
        return 0;
    out = *found;
    return 1;
}

// Stops at the first record with this book id, in ascending sect order, unlike getEscotericaCF,
// which keeps the last match.
int CommData::getEscotericaLvl(int32_t bookId, ORVL::TEscotericaLvl& out) const {
    for (const auto& [sectId, prestige] : m_stLoginData.prestiges) {
        for (const auto& book : prestige.books) {
            if (book.bookId == bookId) {
                out = book;
                return 1;
            }
        }
    }
    return 0;
}

int CommData::getEscotericaLvlCF(int32_t bookId, int32_t level, ORVL::TEscotericaLvlCF& out) const {
    return conf::getEscotericaLvlCF(m_stConfData, bookId, level, out) ? 1 : 0;
}

int CommData::getChanneInfoCf(int32_t id, ORVL::TGeneralChannelInfoCF& out) const {
    return conf::getChanneInfoCf(m_stConfData, id, out);
}

// Stages count from 0: with passedCount 5, stages 0 to 4 are passed and 5 is not. A map without a
// record has nothing passed.
bool CommData::isPassedMap(int32_t mapId, int32_t stage) const {
    const auto& maps = m_stProfile.pveStat.maps;
    auto it = maps.find(mapId);
    return it != maps.end() && stage < it->second.passedCount;
}

// Books filed under sect 0 count here, while getIdleBookSkill leaves them out, so true does not
// promise that its list has entries.
bool CommData::hasIdleBookSkill() const {
    for (const auto& [sectId, prestige] : m_stLoginData.prestiges) {
        for (const auto& book : prestige.books) {
            if (book.ownerId == 0)
                return true;
        }
    }
    return false;
}

// With all false, generals in the team or among the substitutes are left out. The minimum quality
// applies to the composable entries alone; owned generals are listed whatever their quality.
int CommData::getGeneralInfoList(bool all, bool withComposable, int32_t minQuality,
                                 std::vector<ORVL::TGeneralInfo>& out) const {
    out.clear();
    for (const auto& [id, info] : m_stLoginData.generals) {
        if (!all) {
            if (info.teamPos != 0)
                continue;
            bool substitute = false;
            for (const auto& [slot, member] : m_stLoginData.offTeam)
                substitute = substitute || member.generalId == id;
            if (substitute)
                continue;
        }
        out.push_back(info);
    }
    if (withComposable) {
        for (const auto& [soulId, count] : m_stLoginData.petSouls) {
            // An owned general is already decided by the first loop, so its souls must not bring
            // it in a second time.
            if (m_stLoginData.generals.count(soulId) != 0)
                continue;
            ORVL::TSpeciesInfoCF species;
            if (conf::getSpeciesInfoCF(m_stConfData, soulId, species) != 1)
                continue;
            // The soul count may just equal the need, but the quality must be above the minimum:
            // with minQuality 3, a species of quality 3 is dropped and one of quality 4 stays.
            if (count < species.recruitSouls || species.quality <= minQuality)
                continue;
            // A stand-alone entry for the list: it is not added to the player's generals, and
            // fields not set here keep the type's initial values.
            ORVL::TGeneralInfo made;
            made.general.petId = static_cast<int16_t>(soulId);
            made.general.soulCount = count;
            made.star = species.quality;
            made.general.appearance = species.quality;
            out.push_back(made);
        }
    }
    // The sort is stable, so entries sortPet ranks equal keep the order above: owned generals by
    // id, then composable ones by id.
    std::stable_sort(out.begin(), out.end(), sortPet);
    return 1;
}

// False means the player has no prestige record for the species' sect, and out is untouched. True
// can still bring a freshly constructed row, when the sect has no rows or the prestige is below
// the first one.
bool CommData::getPrestigeLvlCF(int32_t generalId, ORVL::TPrestigeLvlCF& out) {
    ORVL::TSpeciesInfoCF species;
    conf::getSpeciesInfoCF(m_stConfData, generalId, species);
    auto record = m_stLoginData.prestiges.find(species.sectId);
    if (record == m_stLoginData.prestiges.end())
        return false;
    const int32_t value = record->second.prestige;
    // A sect without rows is given an empty row list, which stays in the configuration.
    const auto& rows = m_stConfData.prestigeLvlsBySect[species.sectId];
    ORVL::TPrestigeLvlCF result;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].prestigeNeed > value)
            break;
        // The row reached is the last whose need is met. With needs 0, 100 and 300 and a prestige
        // of 150, the second row is taken because the next one asks 300.
        if (i + 1 == rows.size() || rows[i + 1].prestigeNeed > value) {
            result = rows[i];
            break;
        }
    }
    out = result;
    return true;
}

// Answers the index of the row reached, with the row in out. For needs 100 and 300, a prestige of
// 50 gives -1, 100 gives 0 and 350 gives 1. A sect missing from the configuration also gives 0,
// but leaves out untouched.
int32_t CommData::getPrestigeLvl(int32_t sectId, int32_t prestige, ORVL::TPrestigeLvlCF& out) const {
    auto it = m_stConfData.prestigeLvlsBySect.find(sectId);
    if (it == m_stConfData.prestigeLvlsBySect.end())
        return 0;
    const auto& rows = it->second;
    size_t reached = 0;
    // The count stops at the first need not met, so the rows must be in ascending order of need.
    while (reached < rows.size() && rows[reached].prestigeNeed <= prestige)
        ++reached;
    if (reached == rows.size()) {
        // An empty row list also lands in this branch, as 0 equals its size, and back() must not
        // be called on it.
        if (rows.empty())
            return -1;
        out = rows.back();
        return static_cast<int32_t>(rows.size() - 1);
    }
    if (reached == 0)
        return -1;
    out = rows[reached - 1];
    return static_cast<int32_t>(reached - 1);
}

int CommData::getIdleBookSkill(std::vector<ORVL::TEscotericaLvl>& out) const {
    out.clear();
    for (const auto& [sectId, prestige] : m_stLoginData.prestiges) {
        if (sectId == 0)
            continue;
        for (const auto& book : prestige.books) {
            if (book.ownerId == 0)
                out.push_back(book);
        }
    }
    std::stable_sort(out.begin(), out.end(), sortEscotericaLvl);
    return 1;
}

// Answers 0 when enough are held, 1 when the yuanbao covers the missing ones, 2 when it does not.
// Holding 3 of 10 at price 20 costs 140: a total of 140 gives 1, 139 gives 2.
int32_t CommData::getUseItemState(int32_t itemId, int32_t need) const {
    const int32_t held = getItemCount(itemId);
    if (held >= need)
        return 0;
    // Server counts and prices: the cost may pass 32 bits.
    const int64_t total = static_cast<int64_t>(m_stLoginData.yuanBao) + m_stLoginData.yuanBaoExtra;
    ORVL::TItemInfoCF item;
    // An item without a configuration row is priced 0, so its shortage costs nothing.
    const int64_t price = getItemInbfoCF(itemId, item) == 1 ? item.yuanBaoPrice : 0;
    return total < price * (static_cast<int64_t>(need) - held) ? 2 : 1;
}

// The two lists run in parallel: entry i of each describes the same fate. The colours and the font
// size matter only for the rich form.
int CommData::getMyGroupList(int32_t generalId, bool rich, std::vector<std::string>& names,
                             std::vector<std::string>& descs, int32_t colourMissing, int32_t colourComplete,
                             int32_t fontSize) {
    names.clear();
    descs.clear();
    ORVL::TSpeciesInfoCF species;
    conf::getSpeciesInfoCF(m_stConfData, generalId, species);
    for (int32_t fateId : species.fateIds) {
        ORVL::TFateCF fate;
        conf::getFateCF(m_stConfData, fateId, fate);
        const std::string effect =
            conf::getEffectAttr(fate.attrType) + "+" + conf::getEffectValue(fate.valueKind, conf::fateBonus(fate));
        if (!rich) {
            names.push_back(fate.name);
            std::string desc;
            for (size_t i = 0; i < fate.memberIds.size(); ++i)
                desc += (i == 0 ? "" : ",") + ConfigManager::specNameIn(*this, fate.memberIds[i]);
            descs.push_back(desc + "同上阵，" + effect);
            continue;
        }
        std::vector<bool> present;
        bool complete = true;
        // Every member is looked up even after one is missing, because the description below reads
        // present by member index. A member counts only when found in the team info, and a fate
        // without members counts as complete.
        for (int32_t member : fate.memberIds) {
            ORVL::TGeneralInfo info;
            present.push_back(getTeamGeneralInfo(member, info) == 1);
            complete = complete && present.back();
        }
        const int32_t fateColour = complete ? colourComplete : colourMissing;
        names.push_back(meta(fontSize, fateColour) + fate.name);
        std::string desc;
        for (size_t i = 0; i < fate.memberIds.size(); ++i) {
            // Each name brings its own colour, so the comma and the closing text must set the
            // fate's colour again.
            if (i != 0)
                desc += meta(fontSize, fateColour) + ",";
            desc += meta(fontSize, present[i] ? colourComplete : colourMissing) +
                    ConfigManager::specNameIn(*this, fate.memberIds[i]);
        }
        descs.push_back(desc + meta(fontSize, fateColour) + "同上阵，" + effect);
    }
    return 1;
}

int CommData::getMyEquip(int32_t generalId, std::stringstream& out, int32_t fontSize) {
    static const struct {
        int32_t pos;
        const char* label;
    } kPositions[] = {
        {ORVL::EQUIPPOSTYPE_WEAPON, "武器"}, {ORVL::EQUIPPOSTYPE_ARMOR, "衣服"}, {ORVL::EQUIPPOSTYPE_BOOT, "头饰"},
        {ORVL::EQUIPPOSTYPE_AMULET, "腰带"}, {ORVL::EQUIPPOSTYPE_RING, "异宝"},
    };
    // str empties the text and clear resets the state flags; without the second, a stream left in
    // a failed state would ignore the writes below.
    out.str(std::string());
    out.clear();
    ORVL::TSpeciesInfoCF species;
    conf::getSpeciesInfoCF(m_stConfData, generalId, species);
    bool first = true;
    // The line break goes before each position but the first, so the text does not end in one. A
    // position without equipment still gets its label.
    for (const auto& p : kPositions) {
        if (!first)
            out << "\n";
        first = false;
        out << meta(fontSize, static_cast<int32_t>(0xFF392E1Fu)) << p.label << "  ";
        auto list = species.myEquips.find(p.pos);
        // A position missing from the species row and one with an empty list read the same.
        if (list == species.myEquips.end() || list->second.empty()) {
            out << meta(fontSize, -1) << "无";
            continue;
        }
        for (int32_t equipId : list->second) {
            out << meta(fontSize, ConfigManager::equipmentColorIn(*this, equipId))
                << conf::getCommItemName(m_stConfData, ORVL::AWARD_EQUIP, equipId) << "  ";
        }
    }
    return 1;
}

std::vector<int32_t> CommData::getMyEquipId(int32_t generalId) const {
    return conf::getMyEquipId(m_stConfData, generalId);
}

} // namespace tessel
