/*
 * Reads general, skill, class, fate and channel data out of the configuration tables and turns
 * some of it into costs, levels and display text. Lookups that fill an out parameter copy the row,
 * so the result does not depend on the table afterwards. Their success values differ: some return
 * 0 for found and -1 for absent, others 1 and 0, so check the function before testing its result.
 * Class functions share classRows, and several depend on the order of the list it returns.
 */
#include "ConfGenerals.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace tessel {
namespace conf {

using namespace ORVL;

namespace {

// Copies the row under key into out; true when found.
template <typename M, typename K, typename T> bool copyRow(const M& table, K key, T& out) {
    auto it = table.find(key);
    if (it == table.end())
        return false;
    out = it->second;
    return true;
}

const std::vector<TSpeciesClassCF>* classRows(const TConfData& conf, int32_t speciesId) {
    auto it = conf.speciesClasses.find(speciesId);
    return it == conf.speciesClasses.end() ? nullptr : &it->second;
}

const int32_t kMaxGeneralLevel = 150;

} // namespace

int getLevelCF(const TConfData& conf, int32_t level, TLevelCF& out) {
    // Level 0 has to be refused before the index is formed, as subtracting 1 from an unsigned 0
    // would wrap to a huge position.
    if (level < 1 || static_cast<size_t>(level) > conf.levels.size())
        return -1;
    out = conf.levels[static_cast<size_t>(level) - 1];
    return 0;
}

// With generalExp 100 at level 3 and 200 at level 4, 250 exp from level 3 spends 100, leaves 150
// and stops at 4. Exp equal to the requirement still raises the level. A starting level of 150 or
// more comes back unchanged without reading a row.
int32_t levelAfterExp(const TConfData& conf, int32_t level, int64_t exp) {
    while (level < kMaxGeneralLevel) {
        TLevelCF row;
        if (getLevelCF(conf, level, row) != 0)
            return 0;
        if (exp < row.generalExp)
            return level;
        exp -= row.generalExp;
        ++level;
    }
    return level;
}

int64_t dismissExpItems(const TConfData& conf, int32_t level, int64_t exp) {
    int64_t total = exp;
    if (level >= 2 && !conf.levels.empty()) {
        // Level 2 reads the first row and level 5 the fourth, that is, the row of the level below.
        // The min makes a level beyond the table use the last row. The level >= 2 test above keeps
        // the subtraction from wrapping.
        size_t pos = std::min(static_cast<size_t>(level) - 2, conf.levels.size() - 1);
        total += conf.levels[pos].totalGeneralExp;
    }
    return total / 10000;
}

std::string formatZoneName(const std::vector<TServerCF>& zones, int32_t zoneId) {
    for (const TServerCF& z : zones)
        if (z.zoneId == zoneId)
            return std::to_string(zoneId) + "区 " + z.zoneName;
    return "";
}

// Both ends are exclusive, so a message is not listed in its very first or last second.
bool announcementListed(const TScrollMsgCF& row, int64_t now) {
    return row.startTime < now && now < row.endTime && (row.showMode == 1 || row.showMode == 3);
}

std::string introText(const TConfData& conf, int32_t textId) {
    auto it = conf.scrollMsgsById.find(textId);
    return it == conf.scrollMsgsById.end() ? "" : it->second.content;
}

int getSpeciesInfoCF(const TConfData& conf, int32_t id, TSpeciesInfoCF& out) {
    return copyRow(conf.speciesInfos, id, out) ? 1 : 0;
}

int getSkillCF(const TConfData& conf, int32_t id, TSkillCF& out) {
    return copyRow(conf.skills, id, out) ? 1 : 0;
}

int getSkillLvlCF(const TConfData& conf, int32_t id, TSkillLvlCF& out) {
    return copyRow(conf.skillLvls, id, out) ? 1 : 0;
}

// Goes from the general's species row to its sectId and then scans the sects. A missing species
// and a sectId without a sect row end in the same fallback name.
std::string getSectsName(const TConfData& conf, int32_t generalId) {
    auto sp = conf.speciesInfos.find(generalId);
    if (sp != conf.speciesInfos.end())
        for (const TSectsCF& s : conf.sects)
            if (s.id == sp->second.sectId)
                return s.name;
    return "神秘门派";
}

bool getSkillEffect(const TConfData& conf, int32_t skillId) {
    auto it = conf.skills.find(skillId);
    if (it == conf.skills.end())
        return false;
    for (const TAffectRetCF& a : it->second.affects)
        if (a.effectId == 81)
            return true;
    return false;
}

int32_t skillLayerPillRefund(int32_t layer) {
    static const int32_t kPills[10] = {0, 2, 3, 6, 8, 10, 15, 22, 29, 36};
    // Layers count from 1, so layer 4 reads index 3 and refunds 6.
    return layer >= 1 && layer <= 10 ? kPills[layer - 1] : 0;
}

int getMainSpeciesInfoCF(const TConfData& conf, int32_t speciesId, int32_t classLevel, TMainSpeciesInfoCF& out) {
    // The table is keyed by a 16-bit id, hence the cast. An id outside that range is narrowed
    // before the lookup.
    auto it = conf.mainSpeciesInfos.find(static_cast<taf::Short>(speciesId));
    if (it == conf.mainSpeciesInfos.end())
        return -1;
    for (const TMainSpeciesInfoCF& row : it->second)
        if (row.classLevel == classLevel) {
            out = row;
            return 0;
        }
    return -1;
}

int getSpeciesClassLvlCF(const TConfData& conf, int32_t classLevel, TSpeciesClassLvlCF& out) {
    for (const TSpeciesClassLvlCF& row : conf.speciesClassLvls)
        if (row.classLevel == classLevel) {
            out = row;
            return 0;
        }
    return -1;
}

// The first match decides, and later duplicates are not examined. With next, the row that follows
// in the list is taken whatever its star, which allows a step from the last class level of one
// star to the next row. out stays untouched when 0 is returned.
int getSpeciesClassCF(const TConfData& conf, int32_t speciesId, int32_t star, int32_t classLevel, bool next,
                      TSpeciesClassCF& out) {
    const auto* rows = classRows(conf, speciesId);
    if (!rows)
        return 0;
    for (size_t i = 0; i < rows->size(); ++i) {
        const TSpeciesClassCF& row = (*rows)[i];
        if (row.star != star || row.classLevel != classLevel)
            continue;
        if (next && i + 1 >= rows->size())
            return 0;
        out = next ? (*rows)[i + 1] : row;
        return 1;
    }
    return 0;
}

int32_t getSpeciesClassMaxClassLv(const TConfData& conf, int32_t speciesId, int32_t star) {
    int32_t best = 0;
    if (const auto* rows = classRows(conf, speciesId))
        for (const TSpeciesClassCF& row : *rows)
            if (row.star == star)
                best = std::max<int32_t>(best, row.classLevel);
    return best;
}

// Filters by value, so list order does not matter. For star 2 and class level 3, all rows of star
// 1 count, plus those of star 2 up to level 3.
ClassCosts classCostsUpTo(const TConfData& conf, int32_t speciesId, int32_t star, int32_t classLevel) {
    ClassCosts c;
    if (const auto* rows = classRows(conf, speciesId))
        for (const TSpeciesClassCF& row : *rows)
            if (row.star < star || (row.star == star && row.classLevel <= classLevel)) {
                c.pills += row.pillCost;
                c.souls += row.soulCost;
            }
    return c;
}

ClassCosts inheritClassCosts(const TConfData& conf, int32_t speciesId, int32_t star, int32_t classLevel) {
    ClassCosts c;
    // The class level a general carries is 16 bits wide, as the row's.
    const int16_t level = static_cast<int16_t>(classLevel);
    if (const auto* rows = classRows(conf, speciesId))
        for (const TSpeciesClassCF& row : *rows) {
            // Added before the match is tested, so the matching row's own cost is included. Pill
            // costs 5, 10 and 20 with a match on the second row give 15. Unlike classCostsUpTo,
            // this relies on the list order.
            c.pills += row.pillCost;
            c.souls += row.soulCost;
            if (row.star == star && row.classLevel == level)
                break;
        }
    return c;
}

int64_t inheritPillCost(const TConfData& conf, int32_t speciesId, int32_t star, int32_t classLevel) {
    return inheritClassCosts(conf, speciesId, star, classLevel).pills;
}

int getFateCF(const TConfData& conf, int32_t id, TFateCF& out) {
    return copyRow(conf.fates, id, out) ? 0 : -1;
}

std::string getEffectAttr(int32_t attrType) {
    // The empty sixth entry keeps later texts at their index, so type 6 gives "" like an unknown
    // type.
    static const char* const kTexts[] = {"外攻", "外防", "内攻", "内防", "气血", "", "攻击", "防御", "全属性"};
    return attrType >= 1 && attrType <= 9 ? kTexts[attrType - 1] : "";
}

std::string getEffectValue(int32_t kind, int32_t value) {
    if (kind == 1)
        return std::to_string(value);
    if (kind != 2)
        return "";
    // A negative value keeps its sign in front (-50 is "-0.5%"), in 64 bits for INT32_MIN.
    int64_t v = value;
    std::string sign = v < 0 ? "-" : "";
    v = v < 0 ? -v : v;
    std::string s = sign + std::to_string(v / 100);
    // One decimal is kept and the next digit dropped: 1234 gives "12.3%", 200 gives "2%" and 5
    // gives "0.0%".
    if (v % 100 != 0)
        s += "." + std::to_string(v % 100 / 10);
    return s + "%";
}

int32_t fateBonus(const TFateCF& fate) {
    return fate.values.empty() ? 0 : fate.values.begin()->second;
}

// Attribute types 8 and 9 have a text in getEffectAttr but belong to no group here and give 0.
int32_t fateAttrGroup(int32_t attrType) {
    switch (attrType) {
    case 1:
    case 3:
    case 7:
        return 1;
    case 2:
        return 2;
    case 4:
        return 3;
    case 5:
        return 4;
    default:
        return 0;
    }
}

// Same lookup as getChanneInfoCf with different result values. Here 0 means found, there 0 means
// absent, so the two cannot be swapped without changing the caller's test.
int getPetChnlPointInfoCF(const TConfData& conf, int32_t pointId, TGeneralChannelInfoCF& out) {
    return copyRow(conf.generalChannelInfos, pointId, out) ? 0 : -1;
}

int getChanneInfoCf(const TConfData& conf, int32_t pointId, TGeneralChannelInfoCF& out) {
    return copyRow(conf.generalChannelInfos, pointId, out) ? 1 : 0;
}

std::string getPetChnlTypeName(const TConfData& conf, int32_t typeId) {
    auto it = conf.generalChannelTypes.find(typeId);
    return it == conf.generalChannelTypes.end() ? "未知" : it->second.name;
}

std::string getCanGenTypeName(const TConfData& conf, int32_t pointId) {
    auto it = conf.generalChannelInfos.find(pointId);
    if (it == conf.generalChannelInfos.end())
        return "";
    // The set removes repeated ids and sorts them: typeIds 3, 1, 3 yield the name of 1, then that
    // of 3. An id without a type row still adds "未知".
    std::set<int32_t> types(it->second.typeIds.begin(), it->second.typeIds.end());
    std::string out;
    for (int32_t t : types) {
        if (!out.empty())
            out += ",";
        out += getPetChnlTypeName(conf, t);
    }
    return out;
}

int32_t getPetChnlPointLv(const TConfData& conf, int32_t typeId, int32_t value) {
    auto it = conf.generalChannelTypes.find(typeId);
    if (it == conf.generalChannelTypes.end())
        return 0;
    const TGeneralChannelTypeCF& t = it->second;
    const int32_t bounds[5][2] = {{t.grade1Min, t.grade1Max},
                                  {t.grade2Min, t.grade2Max},
                                  {t.grade3Min, t.grade3Max},
                                  {t.grade4Min, t.grade4Max},
                                  {t.grade5Min, t.grade5Max}};
    // Grades are tried from 1 upwards, so where ranges overlap the lower grade wins, and a value
    // in a gap between ranges gives 0.
    for (int g = 0; g < 5; ++g)
        if (value >= bounds[g][0] && value <= bounds[g][1])
            return g + 1;
    return 0;
}

int getPetChnlPointZone(const TConfData& conf, int32_t typeId, int32_t& low, int32_t& high) {
    auto it = conf.generalChannelTypes.find(typeId);
    if (it == conf.generalChannelTypes.end()) {
        low = high = 0;
        return -1;
    }
    // Takes the ends from the first and last grade without comparing the others, so it relies on
    // grades rising from 1 to 5.
    low = it->second.grade1Min;
    high = it->second.grade5Max;
    return 0;
}

int32_t getChnlLineOpenLv(const TConfData& conf, int32_t star, int32_t line) {
    auto it = conf.generalChannelCnts.find(star);
    if (it == conf.generalChannelCnts.end() || line < 1 || line > 8)
        return 0;
    const TGeneralChannelCntCF& r = it->second;
    // Array position stands for the line number, so the fields must stay in order.
    const int32_t levels[8] = {r.line1Level, r.line2Level, r.line3Level, r.line4Level,
                               r.line5Level, r.line6Level, r.line7Level, r.line8Level};
    return levels[line - 1];
}

std::string getChnlLineName(int32_t line) {
    static const char* const kNames[] = {"任脉", "督脉", "带脉", "冲脉", "阴维", "阳维", "阴跷", "阳跷"};
    return line >= 1 && line <= 8 ? kNames[line - 1] : "";
}

std::string channelAttrText(int32_t attrType) {
    static const char* const kTexts[] = {"气血", "攻击", "外防", "内防", "猛击",
                                         "韧性", "身法", "命中", "异攻", "抗力"};
    return attrType >= 1 && attrType <= 10 ? kTexts[attrType - 1] : "-";
}

int getPetGroupRecommendCF(const TConfData& conf, int32_t id, TPetGroupRecommendCF& out) {
    // The id is searched across all sections, and the first match ends the search.
    for (const auto& section : conf.petGroupRecommends)
        for (const TPetGroupRecommendCF& row : section.second)
            if (row.id == id) {
                out = row;
                return 1;
            }
    return 0;
}

int getFightAbilityByUserLevel(const TConfData& conf, int32_t level, int32_t field, int32_t& out) {
    auto it = conf.standardScores.find(level);
    if (it == conf.standardScores.end() || field < 0 || field > 6) {
        out = -1;
        return 0;
    }
    const TStandardScoreCF& s = it->second;
    // The order of this array gives field its meaning, such as 0 for equipStrength and 6 for
    // formation. A new entry also needs the array size and the bound check above changed.
    const int32_t byField[7] = {s.equipStrength, s.leagueArts, s.generalPower, s.equipGrade,
                                s.beauties,      s.channels,   s.formation};
    out = byField[field];
    return 1;
}

} // namespace conf
} // namespace tessel
