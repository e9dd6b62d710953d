/*
 * Adds generals, class rows, fates, skills, meridian tables and stories to a configuration, and
 * matching holdings to a player, for tests of the roster and cultivation screens. The helpers in
 * the unnamed namespace each build one row, and addConf puts them together and finishes through
 * ConfBuilder. addPlayer then gives amounts chosen against those rows, so that a step is just
 * affordable or just short. fill lays both over the panel player, while conf gives the
 * configuration alone.
 */
#include "RosterPlayer.h"

#include "ConfBuilder.h"
#include "PlayerFixtures.h"

namespace tessel {

constexpr int32_t RosterPlayer::kClassSkills[3];
constexpr int32_t RosterPlayer::kClassFates[5];
constexpr int32_t RosterPlayer::kInternalFates[2];
constexpr const char* RosterPlayer::kClassNames[3];

// heroAdvanceCost(1) is 200. The build stops here if the cost formula or the hero's class changes
// without kFlowerRed.
static_assert(RosterPlayer::kFlowerRed == RosterPlayer::heroAdvanceCost(RosterPlayer::kHeroRoleClass),
              "the player owns the flower-red of the hero's next step");
// classPills(3) is 4, the cost of going from class 2 to class 3.
static_assert(RosterPlayer::kClassPillsHeld == RosterPlayer::classPills(RosterPlayer::kClassPlus + 1),
              "the player owns the pills of the next class step");

namespace {

// The cultivation screen's index: the story groups are played on it.
constexpr int32_t kRosterCultivationScene = 20014;

// Puts one pair of numbers on all six aptitudes, param4 and param5 being one of the pairs, so a
// test needs to know two numbers per row.
ORVL::TAbilAttr rosterRanges(int32_t high, int32_t low) {
    ORVL::TAbilAttr a;
    a.extAttackMin = high;
    a.extAttackMax = low;
    a.extDefenceMin = high;
    a.extDefenceMax = low;
    a.param4 = high;
    a.param5 = low;
    a.hpMin = high;
    a.hpMax = low;
    a.intAttackMin = high;
    a.intAttackMax = low;
    a.intDefenceMin = high;
    a.intDefenceMax = low;
    return a;
}

ORVL::TSpeciesInfoCF rosterSpecies(int32_t id, const std::string& name, int32_t quality, int32_t attackType) {
    ORVL::TSpeciesInfoCF s;
    s.id = static_cast<int16_t>(id);
    s.speciesType = 1;
    s.name = name;
    s.petName = name;
    s.quality = quality;
    s.attackType = attackType;
    // Gives the pair 80 and 30, which is 20 under the star-4 class row of level 0, so a test can
    // tell species values from class values.
    s.abilAttr = rosterRanges(RosterPlayer::kRangeHigh4 - 20, RosterPlayer::kRangeLow4 - 20);
    return s;
}

// Star 4 has its own base and every other star takes the star-5 one. At level 2 the pair is 120
// and 60 for star 4, and 220 and 110 for star 5.
ORVL::TSpeciesClassCF rosterClassRow(int32_t star, int16_t classLevel) {
    ORVL::TSpeciesClassCF r;
    r.classLevel = classLevel;
    r.star = star;
    r.pillCost = RosterPlayer::classPills(classLevel);
    r.soulCost = RosterPlayer::kClassTokens;
    r.abilAttr =
        star == 4
            ? rosterRanges(RosterPlayer::kRangeHigh4 + 10 * classLevel, RosterPlayer::kRangeLow4 + 5 * classLevel)
            : rosterRanges(RosterPlayer::kRangeHigh5 + 10 * classLevel, RosterPlayer::kRangeLow5 + 5 * classLevel);
    return r;
}

ORVL::TFateCF rosterFate(int32_t id, const std::string& name, std::vector<int32_t> members, int32_t attrType) {
    ORVL::TFateCF f;
    f.id = id;
    f.name = name;
    f.memberIds = std::move(members);
    f.attrType = attrType;
    f.valueKind = 2;
    // The value grows with the attribute type, 500 for type 1 up to 2000 for type 4, so a mixed-up
    // type shows in the number.
    f.values = {{1, 500 * attrType}};
    return f;
}

ORVL::TSkillCF rosterSkill(int32_t id, const std::string& name, int16_t layer, int16_t quality) {
    ORVL::TSkillCF s;
    s.id = static_cast<int16_t>(id);
    s.layer = layer;
    s.name = name;
    s.desc = name + "，攻敌要害";
    s.quality = quality;
    // The last two digits tie the levels of one skill together: 4101 and 4201 both give group 1. A
    // new level of a skill must therefore keep those digits.
    s.group = static_cast<int16_t>(id % 100);
    return s;
}

ORVL::TGeneralChannelInfo rosterPoint(int32_t type, int32_t value) {
    ORVL::TGeneralChannelInfo p;
    p.attrType = type;
    p.attrValue = value;
    return p;
}

} // namespace

void RosterPlayer::addConf(ORVL::TConfData& c) {
    // Each species row is assigned whole, which also empties its skill and fate lists, so the
    // appends further down do not pile up on a second call.
    c.speciesInfos[kClassGeneral] = rosterSpecies(kClassGeneral, "张无忌", 4, 0);
    c.speciesInfos[kInternalGeneral] = rosterSpecies(kInternalGeneral, "段誉", 3, 1);
    c.speciesInfos[kTokenReady] = rosterSpecies(kTokenReady, "杨过", 3, 0);
    c.speciesInfos[kTokenReady].recruitSouls = kTokenReadyNeed;
    c.speciesInfos[kTokenShort] = rosterSpecies(kTokenShort, "黄药师", 4, 1);
    c.speciesInfos[kTokenShort].recruitSouls = kTokenShortNeed;

    // Skills: the star-4 general's three, the first also at level 2 (its learned one).
    auto& classSpecies = c.speciesInfos[kClassGeneral];
    const char* const skillNames[3] = {"太极拳", "乾坤大挪移", "九阳神功"};
    for (int i = 0; i < 3; ++i) {
        ORVL::TSkillRateCF rate;
        rate.skillId = kClassSkills[i];
        classSpecies.skillRates.push_back(rate);
        // All three are layer 1, with qualities 2, 3 and 4.
        c.skills[kClassSkills[i]] = rosterSkill(kClassSkills[i], skillNames[i], 1, static_cast<int16_t>(i + 2));
    }
    // Shares name, quality and group with the first skill but is layer 2. It is not among the
    // species' skill rates; the player's general refers to it directly.
    c.skills[kLearnedSkill] = rosterSkill(kLearnedSkill, skillNames[0], 2, 2);

    // Fates: five of the star-4 general, two of the star-3 one.
    const char* const fateNames[5] = {"明教", "武当", "倚天", "屠龙", "光明顶"};
    for (int i = 0; i < 5; ++i) {
        classSpecies.fateIds.push_back(kClassFates[i]);
        // The attribute types run 1, 2, 3, 4 and then 1 again for the fifth fate.
        c.fates[kClassFates[i]] =
            rosterFate(kClassFates[i], fateNames[i], {kClassGeneral, kInternalGeneral}, i % 4 + 1);
    }
    c.fates[kInternalFates[0]] = rosterFate(kInternalFates[0], "大理", {kInternalGeneral, kHeroId}, 1);
    // Names the star-4 general as partner, whereas the fate before it names the hero.
    c.fates[kInternalFates[1]] = rosterFate(kInternalFates[1], "天龙", {kInternalGeneral, kClassGeneral}, 2);
    c.speciesInfos[kInternalGeneral].fateIds = {kInternalFates[0], kInternalFates[1]};

    // Class rows of the star-4 general.
    std::vector<ORVL::TSpeciesClassCF>& steps = c.speciesClasses[kClassGeneral];
    // Cleared because rows are appended. The order is star 4 levels 0 to 10, then star 5 levels 0
    // to 2, 14 rows in all.
    steps.clear();
    for (int16_t level = 0; level <= kTopClassLevel4; ++level)
        steps.push_back(rosterClassRow(4, level));
    for (int16_t level = 0; level <= kTopClassLevel5; ++level)
        steps.push_back(rosterClassRow(5, level));

    // The own hero's class rows and the class names.
    std::vector<ORVL::TMainSpeciesInfoCF>& hero = c.mainSpeciesInfos[static_cast<int16_t>(kHeroId)];
    hero.clear();
    c.speciesClassLvls.clear();
    // Builds the hero row and the class name of a level together, so each class level has both.
    // Level 2 costs 300 and has aptitudes 100, 90, 80 and 70.
    for (int16_t level = 0; level <= 2; ++level) {
        ORVL::TMainSpeciesInfoCF row;
        row.speciesId = static_cast<int16_t>(kHeroId);
        row.classLevel = level;
        row.star = level + 1;
        row.advanceCost = heroAdvanceCost(level);
        row.hpApt = 80 + 10 * level;
        row.attackApt = 70 + 10 * level;
        row.intDefenceApt = 60 + 10 * level;
        row.extDefenceApt = 50 + 10 * level;
        row.quality = static_cast<int16_t>(level + 1);
        hero.push_back(row);
        ORVL::TSpeciesClassLvlCF name;
        name.classLevel = level;
        name.name = kClassNames[level];
        c.speciesClassLvls.push_back(name);
    }

    // Meridian tables.
    c.generalChannelCnts.clear();
    for (int32_t key = 2; key <= 5; ++key) {
        ORVL::TGeneralChannelCntCF row;
        row.param0 = key;
        row.maxLines = chnlLines(key);
        // The eight levels are separate fields, so an array of pointers lets the loop reach them
        // by line number.
        int32_t* levels[8] = {&row.line1Level, &row.line2Level, &row.line3Level, &row.line4Level,
                              &row.line5Level, &row.line6Level, &row.line7Level, &row.line8Level};
        for (int32_t line = 1; line <= 8; ++line)
            *levels[line - 1] = chnlOpenLevel(key, line);
        c.generalChannelCnts[key] = row;
    }
    const char* const typeNames[10] = {"气海", "神阙", "膻中", "命门", "百会", "涌泉", "劳宫", "风池", "天枢", "关元"};
    c.generalChannelTypes.clear();
    for (int32_t type = 1; type <= 10; ++type) {
        ORVL::TGeneralChannelTypeCF t;
        t.id = type;
        t.attrType = type;
        t.name = typeNames[type - 1];
        int32_t* bounds[10] = {&t.grade1Min, &t.grade1Max, &t.grade2Min, &t.grade2Max, &t.grade3Min,
                               &t.grade3Max, &t.grade4Min, &t.grade4Max, &t.grade5Min, &t.grade5Max};
        // Quality q takes the array slots 2q - 2 and 2q - 1: quality 3 fills slots 4 and 5 with 21
        // and 30. The ranges touch without overlapping, from 1 to 50, so a value in them has
        // exactly one quality.
        for (int32_t q = 1; q <= 5; ++q) {
            *bounds[2 * q - 2] = 10 * q - 9;
            *bounds[2 * q - 1] = 10 * q;
        }
        c.generalChannelTypes[type] = t;
    }
    c.generalChannelInfos.clear();
    for (int32_t id = 1; id <= 50; ++id) {
        ORVL::TGeneralChannelInfoCF p;
        p.id = id;
        p.text = "穴位" + std::to_string(id);
        p.typeIds = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        p.openCost = 2;
        p.refineCost = 1;
        p.refineCost2 = 1;
        p.refineItems = 1;
        c.generalChannelInfos[id] = p;
    }

    // The configuration moves into the builder here. Until the last line assigns it back, c and
    // the references taken from it above must not be read.
    ConfBuilder b(std::move(c));
    b.item(kClassPillItem, "升阶丹").item(30, "修炼丹").item(35, "定神丹");
    ORVL::TDialogCF line;
    line.id = 3001;
    line.texts = {"花红可助主角进阶。"};
    b.dialog(line);
    line.id = 3101;
    line.texts = {"进阶之后，再去布阵看看。"};
    b.dialog(line);
    // The dialogue ids 3001 and 3101 must match the lines added just before, as they are the link
    // from a group to its text.
    b.storyGroup(kStoryLevelUp, kRosterCultivationScene, {{2, 3001}})
        .storyGroup(kStoryAfterCeremony, kRosterCultivationScene, {{2, 3101}})
        .triggerStory(kStoryGuideType, kStoryLevelUp, 1, kStoryLevelUp)
        .triggerStory(kStoryGuideType, kStoryAfterCeremony, 1, kStoryAfterCeremony);
    c = b.build();
}

void RosterPlayer::addPlayer(CommData& data) {
    ORVL::TLoginDataOut& login = data.m_stLoginData;
    ORVL::TGeneralInfo classGeneral =
        ORVL::fixtures::generalInfo(kClassGeneral, kClassGeneralLevel, 0, kClassGeneralPower);
    classGeneral.star = 4;
    classGeneral.general.classPlus = kClassPlus;
    classGeneral.general.appearance = 4;
    // Holds 4201 in place of 4101, so a screen has to match the skill by group and not by id.
    classGeneral.general.skills = {static_cast<int16_t>(kLearnedSkill)};
    // These five values lie within 60 to 120, the numbers of the star-4 row at class level 2.
    // External defence sits on the lower end and hp on the upper one, which covers both edges.
    classGeneral.general.ability.extAttack = 110;
    classGeneral.general.ability.extDefence = 60;
    classGeneral.general.ability.hp = 120;
    classGeneral.general.ability.intAttack = 70;
    classGeneral.general.ability.intDefence = 100;
    login.generals[kClassGeneral] = classGeneral;

    ORVL::TGeneralInfo internal =
        ORVL::fixtures::generalInfo(kInternalGeneral, kInternalGeneralLevel, 0, kInternalGeneralPower);
    internal.star = 3;
    internal.general.appearance = 3;
    // The line must exist before its points are assigned through index 0.
    internal.general.channels.resize(1);
    // The values 5, 15 and 25 fall in the ranges of qualities 1, 2 and 3 from addConf.
    internal.general.channels[0].points = {rosterPoint(1, 5), rosterPoint(2, 15), rosterPoint(3, 25)};
    login.generals[kInternalGeneral] = internal;

    login.petSouls[kTokenReady] = kTokenReadyNeed;
    // Holds 29 of the 30 needed, while the species above has exactly its 20, so both sides of the
    // recruit limit are covered.
    login.petSouls[kTokenShort] = kTokenShortNeed - 1;
    login.petSouls[kClassGeneral] = kClassTokens;
    login.items[kClassPillItem] = kClassPillsHeld;
    login.items[30] = kChnlPillsHeld;
    login.items[35] = kChnlPillsHeld;

    // Uses find so that a player without the hero does not gain an empty one through indexing; the
    // hero's part is then skipped.
    auto hero = login.generals.find(kHeroId);
    if (hero != login.generals.end()) {
        hero->second.general.classPlus = kHeroRoleClass;
        // Gives look 2, the star of the main-species row for class level 1, so the two must change
        // together.
        hero->second.general.appearance = kHeroRoleClass + 1;
    }
    data.m_stProfile.advancePoints = kFlowerRed;
    data.m_stProfile.pveStat.maps[1].passedCount = 7;
}

ORVL::TConfData RosterPlayer::conf() {
    ORVL::TConfData c = PanelPlayer::conf();
    addConf(c);
    return c;
}

void RosterPlayer::fill(CommData& data) {
    // The base player comes first because the rows are laid over its configuration, and addPlayer
    // changes the hero if that player owns one.
    PanelPlayer::fill(data);
    addConf(data.m_stConfData);
    addPlayer(data);
}

} // namespace tessel
