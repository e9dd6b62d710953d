/*
 * Sets up an inheritance case in two steps. addConf() writes the settings, costs, species, class
 * rows, skills and meridian types; addPlayer() then adds six generals whose ids, skills and
 * meridian points refer to those rows. The helper functions and the species table only shape rows
 * for addConf(). Both steps overwrite entries with the same ids and leave the others alone.
 */
#include "InheritPlayer.h"

#include <string>
#include <vector>

#include "PlayerFixtures.h"

namespace tessel {

constexpr int32_t InheritPlayer::kGiverAptitudes[5];

namespace {

// The Min fields take the high bound and the Max fields the low one, with param4 and param5
// following suit: the giver's rows hold hpMin 200 and hpMax 100.
ORVL::TAbilAttr inheritRanges(int32_t high, int32_t low) {
    ORVL::TAbilAttr a;
    a.extAttackMin = a.extDefenceMin = a.param4 = a.hpMin = a.intAttackMin = a.intDefenceMin = high;
    a.extAttackMax = a.extDefenceMax = a.param5 = a.hpMax = a.intAttackMax = a.intDefenceMax = low;
    return a;
}

// The star comes before the class level in the arguments, so (4, 2, ...) is star 4, class level 2.
ORVL::TSpeciesClassCF inheritClassRow(int32_t star, int16_t classLevel, int32_t pills, int32_t tokens, int32_t high,
                                      int32_t low) {
    ORVL::TSpeciesClassCF r;
    r.classLevel = classLevel;
    r.star = star;
    r.pillCost = pills;
    r.soulCost = tokens;
    r.abilAttr = inheritRanges(high, low);
    return r;
}

// The table below fills this by position, so the member order must not change alone.
struct InheritSpecies {
    int32_t id;
    const char* name;
    int32_t quality, speciesType, attackType;
    std::vector<int32_t> skills;
};

// Skills are listed by their level 1 ids: 171 is kind 71. Kinds 74 and 75 get a skill row in
// addConf() but no level row, so a look-up of their levels must cope with none.
const InheritSpecies kInheritSpecies[] = {
    {InheritPlayer::kGiver, "岳不群", 4, 1, 0, {171, 172, 173, 174}},
    {InheritPlayer::kReceiver, "林平之", 3, 2, 1, {171, 172, 175, 173}},
    {InheritPlayer::kEqualLevel, "劳德诺", 3, 3, 0, {171, 172, 173, 174}},
    {InheritPlayer::kBetter, "陆大有", 4, 1, 0, {171, 172, 173, 174}},
    {InheritPlayer::kTooHigh, "左冷禅", 5, 2, 1, {171, 172, 173, 174}},
    {InheritPlayer::kLowGrade, "梁发", 2, 3, 0, {171, 172, 173, 174}},
};

// next is the id of the following level's row; a row that names itself ends its kind.
ORVL::TSkillLvlCF skillLvlRow(int32_t id, int32_t layer, int32_t next) {
    ORVL::TSkillLvlCF r;
    r.param0 = id;
    r.layer = layer;
    r.param5 = next;
    return r;
}

} // namespace

void InheritPlayer::addConf(ORVL::TConfData& conf) {
    // A zone's own settings replace the shared ones, so every set carries the keys.
    std::vector<std::map<std::string, std::string>*> sets = {&conf.commConf};
    for (auto& zone : conf.commConfByZone)
        sets.push_back(&zone.second);
    for (auto* settings : sets) {
        (*settings)["inherit_main_soullevel"] = std::to_string(kMainGrade);
        (*settings)["inherit_main_level"] = std::to_string(kMainLevel);
        (*settings)["inherit_passive_soullevel"] = std::to_string(kPassiveGrade);
        (*settings)["inherit_skill_offset"] = std::to_string(kSkillOffset);
        (*settings)["inherit_channel_offset"] = std::to_string(kChannelOffset);
    }
    // Each pair starts a price step that holds up to the next one. The giver's level 40 lies
    // between 30 and 60, hence 300.
    conf.inheritCosts = {{1, kCostLow}, {kCostStep, kCostAtGiver}, {60, kCostHigh}};
    ORVL::TScrollMsgCF rules;
    rules.param0 = 3;
    rules.title = "传承说明";
    rules.content = kRulesText;
    conf.scrollMsgsById[3] = rules;

    // Assigns whole rows, so a species that already has one of these ids is replaced, not merged.
    for (const InheritSpecies& s : kInheritSpecies) {
        ORVL::TSpeciesInfoCF row;
        row.id = static_cast<int16_t>(s.id);
        row.name = s.name;
        row.petName = s.name;
        row.quality = s.quality;
        row.speciesType = s.speciesType;
        row.attackType = s.attackType;
        for (int32_t skill : s.skills) {
            ORVL::TSkillRateCF rate;
            rate.skillId = skill;
            row.skillRates.push_back(rate);
        }
        conf.speciesInfos[s.id] = row;
    }
    // Costs double from row to row (pills 1, 2, 4, 8 and tokens 10, 20, 40, 80), so a sum shows
    // which rows went into it. The giver's row (4, 1) is index 2; rows 0 to 2 add up to 7 pills
    // and 70 tokens.
    conf.speciesClasses[kGiver] = {inheritClassRow(3, 0, classPills(0), classTokens(0), kGiverHigh, kGiverLow),
                                   inheritClassRow(4, 0, classPills(1), classTokens(1), kGiverHigh, kGiverLow),
                                   inheritClassRow(4, 1, classPills(2), classTokens(2), kGiverHigh, kGiverLow),
                                   inheritClassRow(4, 2, classPills(3), classTokens(3), kGiverHigh, kGiverLow)};
    conf.speciesClasses[kReceiver] = {inheritClassRow(3, 0, 0, 0, kReceiverHigh, kReceiverLow)};

    // Skills: id = level x 100 + kind.
    auto skill = [&](int32_t id, const char* name) {
        ORVL::TSkillCF s;
        s.id = static_cast<int16_t>(id);
        // Integer division yields the level: 273 / 100 = 2.
        s.layer = static_cast<int16_t>(id / 100);
        s.name = name;
        s.desc = std::string(name) + "的心法";
        conf.skills[id] = s;
    };
    for (int level = 1; level <= 5; ++level) {
        skill(level * 100 + 71, "独孤九剑");
        skill(level * 100 + 72, "紫霞神功");
    }
    skill(173, "辟邪剑法");
    skill(273, "辟邪剑法");
    skill(174, "养吾剑");
    skill(175, "翻天掌");
    // Adding 171 instead of 71 gives the same kind one level up: 271 leads to 371, while 571 leads
    // to itself.
    for (int level = 1; level <= 5; ++level)
        conf.skillLvls[level * 100 + 71] = skillLvlRow(level * 100 + 71, level, level < 5 ? level * 100 + 171 : 571);
    // Kind 72 ends at level 3; the rows after it in key order are never reached.
    for (int level = 1; level <= 5; ++level)
        conf.skillLvls[level * 100 + 72] = skillLvlRow(level * 100 + 72, level, level == 3 ? 372 : level * 100 + 172);
    // Kind 73 is the shortest chain: 173 leads to 273, which ends it.
    conf.skillLvls[173] = skillLvlRow(173, 1, 273);
    conf.skillLvls[273] = skillLvlRow(273, 2, 273);

    // Meridian types 1 to 3 of the attribute kind of their own number (as the roster's).
    for (int32_t type = 1; type <= 3; ++type) {
        // A type the configuration already has keeps its own name and attribute.
        if (conf.generalChannelTypes.count(type))
            continue;
        ORVL::TGeneralChannelTypeCF t;
        t.id = type;
        t.attrType = type;
        t.name = "经脉" + std::to_string(type);
        conf.generalChannelTypes[type] = t;
    }
    // Makes sure the type is absent even if the base configuration had it, since the giver's
    // seventh point relies on that.
    conf.generalChannelTypes.erase(kMissingType);
}

// Touches login data alone. Calling it again restores the six generals to their starting state.
void InheritPlayer::addPlayer(CommData& data) {
    struct General {
        int32_t id;
        int16_t level;
        int32_t grade;
        int16_t classPlus;
    };
    const General generals[] = {{kGiver, kGiverLevel, kGiverGrade, kGiverClass},
                                {kReceiver, kReceiverLevel, 3, 0},
                                {kEqualLevel, kGiverLevel, 3, 2},
                                {kBetter, 10, 3, 0},
                                {kTooHigh, 50, 4, 3},
                                {kLowGrade, 15, 2, 0}};
    for (const General& g : generals) {
        ORVL::TGeneralInfo info = ORVL::fixtures::generalInfo(g.id, g.level, 0, 1000 + g.id);
        // The grade is stored both here and as the general's appearance; a case that changes one
        // should change both.
        info.star = g.grade;
        info.general.appearance = g.grade;
        info.general.classPlus = g.classPlus;
        // Leaves everyone without skills; the giver's are assigned after the loop.
        info.general.skills.clear();
        data.m_stLoginData.generals[g.id] = info;
    }
    // Taken after the loop, which replaces the whole entry and would wipe values set earlier.
    ORVL::TGeneralDb& giver = data.m_stLoginData.generals[kGiver].general;
    // Within the range 100 to 200 the values cover the middle (150), one above the low bound (101)
    // and the high bound itself (200).
    giver.ability.hp = kGiverAptitudes[0];
    giver.ability.extAttack = kGiverAptitudes[1];
    giver.ability.intAttack = kGiverAptitudes[2];
    giver.ability.extDefence = kGiverAptitudes[3];
    giver.ability.intDefence = kGiverAptitudes[4];
    // With kSkillOffset at 2, skill 571 stands three levels above the offset and 272 exactly at
    // it.
    giver.skills = {571, 272};
    ORVL::TGeneralChannel line;
    // Types 1 to 3 come up twice, so their points have to be summed: 10 + 40 = 50, 20 + 50 = 70
    // and 30 + 60 = 90. The last point, 70, has a type without a row.
    const int32_t types[7] = {1, 2, 3, 1, 2, 3, kMissingType};
    for (int i = 0; i < 7; ++i) {
        ORVL::TGeneralChannelInfo point;
        point.attrType = types[i];
        point.attrValue = 10 * (i + 1);
        line.points.push_back(point);
    }
    giver.channels = {line};
    ORVL::TGeneralDb& receiver = data.m_stLoginData.generals[kReceiver].general;
    receiver.ability.hp = 50;
    receiver.ability.extAttack = 30;
    receiver.ability.intAttack = 60;
    receiver.ability.extDefence = 25;
    // Lies above kReceiverHigh (120), while the other four values are inside the receiver's range
    // of 20 to 120.
    receiver.ability.intDefence = 130;
}

} // namespace tessel
