/*
 * Builds the species, held tokens and story rows for viewing tokens and recruiting a general with
 * them. fill starts from the roster player, addConf then replaces the species table, and addPlayer
 * replaces the held tokens with counts placed around each species' need. recruitReply makes the
 * answer to a recruit of kPage, and its ability values are chosen against the class row that
 * addConf writes, so the two have to change together.
 */
#include "TokensPlayer.h"

#include <string>

#include "ConfBuilder.h"
#include "PlayerFixtures.h"
#include "SoulMsg.h"

namespace tessel {

constexpr int32_t TokensPlayer::kQuality1[7];
constexpr int32_t TokensPlayer::kQuality2[5];
constexpr int32_t TokensPlayer::kPageSkills[4];
constexpr int32_t TokensPlayer::kQuality4[2];
constexpr int32_t TokensPlayer::kQuality5[2];
constexpr int16_t TokensPlayer::kLearnedSkills[2];
constexpr int32_t TokensPlayer::kStoryKeys[4];

namespace {

const int32_t kTokensScene = 20015;

// Makes a plain general's row; need is the number of tokens a recruit takes. Callers that want
// another type, attack or sect change the row afterwards.
ORVL::TSpeciesInfoCF tokenSpecies(int32_t id, const std::string& name, int32_t quality, int32_t need) {
    ORVL::TSpeciesInfoCF s;
    s.id = static_cast<int16_t>(id);
    s.speciesType = 1;
    s.name = name;
    s.petName = name;
    s.quality = quality;
    s.recruitSouls = need;
    return s;
}

// Every pair's upper end at its even tag, the lower at its odd one.
ORVL::TAbilAttr tokenRanges(int32_t upper, int32_t lower) {
    ORVL::TAbilAttr a;
    // The fields named Min take the upper value and those named Max the lower; going by the names
    // would turn each range around.
    a.extAttackMin = a.extDefenceMin = a.param4 = a.hpMin = a.intAttackMin = a.intDefenceMin = upper;
    a.extAttackMax = a.extDefenceMax = a.param5 = a.hpMax = a.intAttackMax = a.intDefenceMax = lower;
    return a;
}

} // namespace

void TokensPlayer::addConf(ORVL::TConfData& c) {
    auto hero = c.speciesInfos.find(kOwnHeroSpecies);
    // Copies the hero's row before the table is cleared, since clear would invalidate the
    // iterator. A configuration without one gets a plain row instead.
    ORVL::TSpeciesInfoCF heroRow =
        hero != c.speciesInfos.end() ? hero->second : tokenSpecies(kOwnHeroSpecies, "主角", 1, 0);
    // Set for a found row too, so the hero's quality does not depend on the base model.
    heroRow.quality = 1;
    c.speciesInfos.clear();
    c.speciesInfos[kOwnHeroSpecies] = heroRow;

    const char* const names1[7] = {"张三", "李四", "王五", "赵六", "钱七", "孙八", "周九"};
    for (int i = 0; i < 7; ++i)
        c.speciesInfos[kQuality1[i]] = tokenSpecies(kQuality1[i], names1[i], 1, kNeed1);
    const char* const names2[5] = {"吴一", "郑二", "冯三", "陈四", "褚五"};
    for (int i = 0; i < 5; ++i)
        c.speciesInfos[kQuality2[i]] = tokenSpecies(kQuality2[i], names2[i], 2, kNeed1);
    c.speciesInfos[kQuality4[0]] = tokenSpecies(kQuality4[0], "令狐冲", 4, kNeed1);
    c.speciesInfos[kQuality4[1]] = tokenSpecies(kQuality4[1], "岳不群", 4, kNeed1);
    c.speciesInfos[kQuality5[0]] = tokenSpecies(kQuality5[0], "东方不败", 5, kNeed1);
    c.speciesInfos[kQuality5[1]] = tokenSpecies(kQuality5[1], "风清扬", 5, kNeed1);

    // The species with full details: ranges, a bond beauty, a fate and four skills. The others
    // stay plain, apart from the owned one's attack type.
    ORVL::TSpeciesInfoCF page = tokenSpecies(kPage, "杨过", 3, kPageNeed);
    page.attackType = 1;
    page.speciesType = 2;
    page.emblem = 1;
    page.sectId = kSect;
    page.abilAttr = tokenRanges(kRangeUpper, kRangeLower);
    // Must follow tokenRanges, which has just given this pair the common ends as well.
    page.abilAttr.hpMin = kHpUpper;
    page.abilAttr.hpMax = kHpLower;
    page.beautyIds = {kBondBeauty};
    page.fateIds = {kPageFate};
    const char* const skillNames[4] = {"黯然销魂掌", "玉女剑法", "九阴真经", "弹指神通"};
    for (int i = 0; i < 4; ++i) {
        ORVL::TSkillRateCF rate;
        rate.skillId = kPageSkills[i];
        page.skillRates.push_back(rate);
    }
    c.speciesInfos[kPage] = page;
    ORVL::TSpeciesInfoCF owned = tokenSpecies(kOwned, "郭靖", 3, kPageNeed);
    owned.attackType = 0;
    c.speciesInfos[kOwned] = owned;
    c.speciesInfos[kShort] = tokenSpecies(kShort, "黄蓉", 3, kShortNeed);

    // The recruited general's class row: every range (upper, lower) but internal defence.
    ORVL::TSpeciesClassCF row;
    row.classLevel = 0;
    row.star = 3;
    row.abilAttr = tokenRanges(kRangeUpper, kRangeLower);
    // Both ends are equal, so this range has no width; recruitReply returns the same value for
    // internal defence.
    row.abilAttr.intDefenceMin = row.abilAttr.intDefenceMax = kEqualEnds;
    // Replaces the class rows of this species with a single one, at class level 0 and star 3,
    // which the reply's classPlus and star match.
    c.speciesClasses[kPage] = {row};

    ORVL::TFateCF fate;
    fate.id = kPageFate;
    fate.name = "神雕侠侣";
    // Pairs the species to recruit with the one already owned, so recruiting completes this fate's
    // member list.
    fate.memberIds = {kPage, kOwned};
    fate.attrType = 1;
    fate.valueKind = 2;
    fate.values = {{1, 500}};
    c.fates[kPageFate] = fate;

    // The direct writes to c end here: it is moved from until b.build() is assigned back, and
    // later changes go through b.
    ConfBuilder b(std::move(c));
    for (int i = 0; i < 4; ++i) {
        b.skill(kPageSkills[i], skillNames[i]);
        b.edit([&](ORVL::TConfData& conf) { conf.skills[kPageSkills[i]].desc = std::string(skillNames[i]) + "，攻其不备"; });
    }
    for (int16_t learned : kLearnedSkills)
        b.skill(learned, "进阶武功", 2);
    b.beauty(kBondBeauty, "小龙女", 3).sect(kSect, "古墓派");
    const char* const lines[4] = {"来看看你的信物。", "秘方合成的信物都在这里。", "信物够了就能招募。", "招募杨过吧。"};
    for (int i = 0; i < 4; ++i) {
        ORVL::TDialogCF line;
        // Numbers 4500 to 4503 serve as dialog, story group and trigger target alike, so the three
        // must keep the same offset.
        line.id = 4500 + i;
        line.texts = {lines[i]};
        b.dialog(line).dialog(line, true);
        const int32_t key = kStoryKeys[i];
        b.storyGroup(4500 + i, kTokensScene, {{2, 4500 + i}}, key, 1).triggerStory(kStoryGuideType, key, 1, 4500 + i);
    }
    c = b.build();
}

void TokensPlayer::addPlayer(CommData& data) {
    ORVL::TLoginDataOut& login = data.m_stLoginData;
    // Clears tokens from the base player, so the held set is exactly what follows.
    login.petSouls.clear();
    // These two sit on either side of the recruit limit: one token short of the need, and exactly
    // at it.
    login.petSouls[kBelow] = kNeed1 - 1;
    login.petSouls[kAtNeed] = kNeed1;
    login.petSouls[kKnownEmpty] = 0;
    login.petSouls[kSingle] = 1;
    login.petSouls[kThree] = 3;
    login.petSouls[kTwo] = 2;
    for (int32_t id : kQuality2)
        login.petSouls[id] = kEach2;
    login.petSouls[kPage] = kPageNeed;
    login.petSouls[kOwned] = 50;
    // One short of this species' own need, while kPage above holds exactly its need and can be
    // recruited.
    login.petSouls[kShort] = kShortNeed - 1;
    for (int32_t id : kQuality4)
        login.petSouls[id] = 1;
    for (int32_t id : kQuality5)
        login.petSouls[id] = 1;
    login.listedGenerals = {kKnownEmpty, kPage};
    login.generals[kOwned] = ORVL::fixtures::generalInfo(kOwned, 10, 0, 800);
    // kPage must not be owned yet, or a recruit of it would not be a new general.
    login.generals.erase(kPage);
    login.items[10000] = kSilver;
}

ORVL::TComposePetParamOut TokensPlayer::recruitReply() {
    ORVL::TComposePetParamOut out;
    out.general = ORVL::fixtures::generalInfo(kPage, 1, 0, 900);
    out.general.star = 3;
    out.general.general.classPlus = 0;
    out.general.general.skills = {kLearnedSkills[0], kLearnedSkills[1]};
    ORVL::TAbility& a = out.general.general.ability;
    a.hp = kHp;
    a.intAttack = kIntAttack;
    a.extDefence = kExtDefence;
    a.intDefence = kEqualEnds;
    // Sits at the lower end of its range, and internal defence at a range of equal ends, so the
    // reply covers both edge cases.
    a.extAttack = kRangeLower;
    return out;
}

void TokensPlayer::fill(CommData& data) {
    RosterPlayer::fill(data);
    // Has to follow the roster fill, because it clears the species table and keeps just the hero's
    // row from it.
    addConf(data.m_stConfData);
    addPlayer(data);
}

} // namespace tessel
