// Level walks, species, skills, classes, fates and channels.
#include "ConfBuilder.h"
#include "ConfDefs.h"
#include "ConfEquips.h"
#include "ConfGenerals.h"

#include <gtest/gtest.h>

using namespace ORVL;
using namespace tessel;
using namespace tessel::conf;

namespace {

// Three levels needing 100, 200 and 300 exp; totals 100, 300, 600.
TConfData threeLevels() {
    return ConfBuilder().level(100, 100).level(200, 300).level(300, 600).build();
}

} // namespace

TEST(Levels, LookupByPosition) {
    TConfData conf = threeLevels();
    TLevelCF row;
    // An impossible value, so the loop can show that a failed lookup leaves the row untouched.
    row.generalExp = -5;
    // Levels count from 1, so 0 and 4 lie just outside the three rows. The last value is the
    // smallest 32-bit integer, where subtracting 1 before the range check would overflow. It is
    // written as a subtraction because 2147483648 does not fit an int literal.
    for (int32_t bad : {0, -1, 4, -2147483647 - 1}) {
        EXPECT_EQ(-1, getLevelCF(conf, bad, row)) << bad;
        EXPECT_EQ(-5, row.generalExp);
    }
    EXPECT_EQ(0, getLevelCF(conf, 1, row));
    EXPECT_EQ(100, row.generalExp);
    EXPECT_EQ(0, getLevelCF(conf, 3, row));
    EXPECT_EQ(300, row.generalExp);
}

TEST(Levels, ExpWalk) {
    // The exp counts from the start of the given level, and each level passed takes its own need
    // off. From level 1, 299 leaves 199 after the first 100, short of the 200 for level 3. From
    // level 2, 499 leaves 299, one short of leaving level 3.
    TConfData conf = threeLevels();
    struct Case {
        int32_t from;
        int64_t exp;
        int32_t level;
    } cases[] = {
        {1, 0, 1},   {1, 99, 1},  {1, 100, 2}, {1, 299, 2},
        {1, 300, 3}, {2, 199, 2}, {2, 499, 3}, {1, 600, 0}, // level 4 has no row: the walk fails
        {5, 10, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.level, levelAfterExp(conf, c.from, c.exp)) << c.from << "+" << c.exp;
    // With 160 levels of 1 exp each, 1000 exp would run off the table and fail; the walk stops at
    // level 150 before that happens.
    ConfBuilder many;
    for (int i = 0; i < 160; ++i)
        many.level(1, i + 1);
    EXPECT_EQ(150, levelAfterExp(many.conf(), 1, 1000));
}

TEST(Levels, DismissalExpItems) {
    ConfBuilder b;
    b.level(0, 0).level(0, 20000).level(0, 50000);
    // Items are the exp total of row (level - 2) plus the general's own exp, divided by 10000 and
    // cut. Level 3 gives 20000 + 9999 = 29999, hence 2 items. An empty table adds nothing, so
    // 10000 own exp still gives 1.
    struct Case {
        int32_t level;
        int64_t exp;
        int64_t items;
    } cases[] = {
        {1, 25000, 2}, // below level 2 only his own exp counts
        {2, 0, 0},     // row 0
        {3, 9999, 2},  // row 1: 20000 + 9999
        {9, 0, 5},     // beyond the table: the last row
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.items, dismissExpItems(b.conf(), c.level, c.exp)) << c.level;
    EXPECT_EQ(1, dismissExpItems(TConfData(), 5, 10000));
}

TEST(Species, LookupsAndNames) {
    TConfData conf =
        ConfBuilder().species(5, "李寻欢", 4, 102).sect(101, "少林").sect(102, "武当").sect(102, "重复").build();
    conf.speciesInfos[5].petName = "小李";
    TSpeciesInfoCF out;
    // This lookup returns 1 when found and 0 when not, unlike getLevelCF, which uses 0 and -1.
    EXPECT_EQ(0, getSpeciesInfoCF(conf, 6, out));
    EXPECT_EQ(1, out.param11); // left at its defaults
    EXPECT_EQ(1, getSpeciesInfoCF(conf, 5, out));
    // Sect 102 was added twice, and the first row supplies the name. An unknown species and a
    // species with an unknown sect end in the same fallback name.
    EXPECT_EQ("武当", getSectsName(conf, 5));
    EXPECT_EQ("神秘门派", getSectsName(conf, 6));
    conf.speciesInfos[5].sectId = 103;
    EXPECT_EQ("神秘门派", getSectsName(conf, 5));
}

TEST(Species, OwnEquipment) {
    TConfData conf = ConfBuilder().species(5, "x", 4).build();
    // The kinds are out of order on purpose: the id list must come back as kinds 1, 2 and 3 in
    // turn. Kind 5 is missing from that list, although isMyEquip still accepts its id 50.
    conf.speciesInfos[5].myEquips = {{3, {30}}, {1, {10, 11}}, {5, {50}}, {2, {20}}};
    EXPECT_TRUE(isMyEquip(conf, 5, 50));
    EXPECT_FALSE(isMyEquip(conf, 5, 40));
    EXPECT_FALSE(isMyEquip(conf, 6, 10));
    EXPECT_EQ((std::vector<int32_t>{10, 11, 20, 30}), getMyEquipId(conf, 5));
}

TEST(Skills, DoubleAttackAndRefunds) {
    TConfData conf = ConfBuilder().skill(101, "a").skill(102, "b").build();
    TAffectRetCF e;
    e.effectId = 5;
    conf.skills[101].affects = {e, e};
    // Effect 81 makes the skill count as a double attack. It is placed second so that a check of
    // the first effect alone would fail.
    conf.skills[101].affects[1].effectId = 81;
    conf.skills[102].affects = {e};
    EXPECT_TRUE(getSkillEffect(conf, 101));
    EXPECT_FALSE(getSkillEffect(conf, 102));
    EXPECT_FALSE(getSkillEffect(conf, 103));
    // Indexed by layer. Layers 0 and 1 refund nothing, and neither does 11, which is past the last
    // layer that has a refund.
    const int32_t refunds[] = {0, 0, 2, 3, 6, 8, 10, 15, 22, 29, 36, 0};
    for (int layer = 0; layer <= 11; ++layer)
        EXPECT_EQ(refunds[layer], skillLayerPillRefund(layer)) << layer;
    TSkillCF s;
    EXPECT_EQ(0, getSkillCF(conf, 1, s));
    EXPECT_EQ(1, getSkillCF(conf, 101, s));
    TSkillLvlCF l;
    EXPECT_EQ(0, getSkillLvlCF(conf, 101, l));
}

TEST(Classes, MainGeneralRows) {
    TConfData conf;
    TMainSpeciesInfoCF a, b;
    a.classLevel = 2;
    a.star = 3;
    b.classLevel = 2;
    b.star = 4;
    conf.mainSpeciesInfos[10001] = {a, b};
    TMainSpeciesInfoCF out;
    EXPECT_EQ(0, getMainSpeciesInfoCF(conf, 10001, 2, out));
    EXPECT_EQ(3, out.star);                                          // the first of two rows with one class level
    // 10001 + 65536 keeps 10001 in its low 16 bits, so the call finds the same general.
    EXPECT_EQ(0, getMainSpeciesInfoCF(conf, 10001 + 65536, 2, out)); // narrowed to 16 bits
    EXPECT_EQ(-1, getMainSpeciesInfoCF(conf, 10001, 3, out));
    EXPECT_EQ(-1, getMainSpeciesInfoCF(conf, 10002, 2, out));
    // A general whose row list exists but is empty must fail like a missing one, without reading a
    // first row.
    conf.mainSpeciesInfos[10002] = {};
    EXPECT_EQ(-1, getMainSpeciesInfoCF(conf, 10002, 2, out));
    TSpeciesClassLvlCF name;
    name.classLevel = 4;
    conf.speciesClassLvls = {name};
    TSpeciesClassLvlCF nameOut;
    EXPECT_EQ(0, getSpeciesClassLvlCF(conf, 4, nameOut));
    EXPECT_EQ(-1, getSpeciesClassLvlCF(conf, 5, nameOut));
}

TEST(Classes, OrdinaryGeneralRowsAndSums) {
    TConfData conf;
    auto row = [](int32_t star, int16_t cls, int32_t pills, int32_t souls) {
        TSpeciesClassCF r;
        r.star = star;
        r.classLevel = cls;
        r.pillCost = pills;
        r.soulCost = souls;
        return r;
    };
    // The pill costs are powers of two, so a sum tells exactly which rows went into it: 7 can only
    // be the first three. Souls are ten times the pills, which shows whether both columns stop at
    // the same row.
    conf.speciesClasses[5] = {row(3, 0, 1, 10), row(3, 1, 2, 20), row(4, 0, 4, 40), row(4, 1, 8, 80),
                              row(4, 2, 16, 160)};
    TSpeciesClassCF out;
    EXPECT_EQ(1, getSpeciesClassCF(conf, 5, 4, 1, false, out));
    EXPECT_EQ(8, out.pillCost);
    // With the flag set, the row after the match is returned, here class 2 with 16 pills instead
    // of class 1 with 8. If the match is the last row there is no next one, and the lookup fails.
    EXPECT_EQ(1, getSpeciesClassCF(conf, 5, 4, 1, true, out));
    EXPECT_EQ(16, out.pillCost);
    EXPECT_EQ(0, getSpeciesClassCF(conf, 5, 4, 2, true, out)); // the match is the last row
    EXPECT_EQ(0, getSpeciesClassCF(conf, 5, 5, 0, false, out));
    EXPECT_EQ(0, getSpeciesClassCF(conf, 6, 3, 0, false, out));
    EXPECT_EQ(2, getSpeciesClassMaxClassLv(conf, 5, 4));
    EXPECT_EQ(0, getSpeciesClassMaxClassLv(conf, 5, 2));
    // The sum starts at the general's first row, not at the first row of star 4, so the two star 3
    // rows are included.
    ClassCosts c = classCostsUpTo(conf, 5, 4, 1);
    EXPECT_EQ(1 + 2 + 4 + 8, c.pills);
    EXPECT_EQ(10 + 20 + 40 + 80, c.souls);
    EXPECT_EQ(1 + 2 + 4, inheritPillCost(conf, 5, 4, 0));
    EXPECT_EQ(31, inheritPillCost(conf, 5, 9, 9));
    // Both columns stop at the first matching row; none matching sums all; no rows sum nothing.
    c = inheritClassCosts(conf, 5, 3, 0);
    EXPECT_EQ(1, c.pills);
    EXPECT_EQ(10, c.souls);
    // A star and class that match no row sum the whole list, whereas a general without rows sums
    // to 0.
    c = inheritClassCosts(conf, 5, 9, 9);
    EXPECT_EQ(31, c.pills);
    EXPECT_EQ(310, c.souls);
    c = inheritClassCosts(conf, 6, 3, 0);
    EXPECT_EQ(0, c.pills + c.souls);
    // The class level compares in 16 bits: 65536 + 1 is level 1.
    EXPECT_EQ(1 + 2 + 4 + 8, inheritClassCosts(conf, 5, 4, 65537).pills);
}

TEST(Fates, ValueTextsAndGroups) {
    struct Case {
        int32_t kind, value;
        const char* text;
    } cases[] = {{2, 1550, "15.5%"}, {2, 1500, "15%"},     {2, 1205, "12.0%"}, {1, 30, "30"},
                 {3, 30, ""},        {2, -1250, "-12.5%"}, {2, -50, "-0.5%"},  {2, -1200, "-12%"}};
    // Kind 2 is a percentage in hundredths, cut to one decimal: 1205 is 12.05 and reads "12.0%".
    // The decimal is dropped only when the value divides evenly by 100, as 1500 does. -50 must
    // keep its sign although -50 / 100 is 0 in integers. Kind 3 gives an empty text.
    for (const Case& c : cases)
        EXPECT_EQ(c.text, getEffectValue(c.kind, c.value)) << c.kind << "/" << c.value;
    EXPECT_EQ("外攻", getEffectAttr(1));
    EXPECT_EQ("", getEffectAttr(6));
    EXPECT_EQ("全属性", getEffectAttr(9));
    EXPECT_EQ("", getEffectAttr(10));
    const int32_t groups[] = {0, 1, 2, 1, 3, 4, 0, 1, 0, 0, 0};
    for (int t = 0; t <= 10; ++t)
        EXPECT_EQ(groups[t], fateAttrGroup(t)) << t;
    TFateCF fate;
    EXPECT_EQ(0, fateBonus(fate));
    // The bonus comes from the second pair, 700, not from the first; a fate without pairs gives 0.
    fate.values = {{9, 1}, {2, 700}};
    EXPECT_EQ(700, fateBonus(fate));
    TConfData conf;
    conf.fates[3] = fate;
    TFateCF out;
    EXPECT_EQ(0, getFateCF(conf, 3, out));
    EXPECT_EQ(-1, getFateCF(conf, 4, out));
}

TEST(Channels, GradesZonesNamesAndLines) {
    TConfData conf = fullConfData(); // type 1: grades 1-10, 10-20, 21-30, 31-40, 41-50
    struct Case {
        int32_t value, grade;
    } cases[] = {{0, 0}, {1, 1}, {10, 1}, {11, 2}, {20, 2}, {21, 3}, {50, 5}, {51, 0}};
    // Grades 1 and 2 both contain 10, and the earlier one wins. Values outside all grades, 0 and
    // 51, give grade 0, and so does an unknown type.
    for (const Case& c : cases)
        EXPECT_EQ(c.grade, getPetChnlPointLv(conf, 1, c.value)) << c.value;
    EXPECT_EQ(0, getPetChnlPointLv(conf, 99, 5));
    // Both start at 7, so the checks show that a failed call clears them to 0. On success they
    // span the lowest and highest value of all grades.
    int32_t lo = 7, hi = 7;
    EXPECT_EQ(0, getPetChnlPointZone(conf, 1, lo, hi));
    EXPECT_EQ(1, lo);
    EXPECT_EQ(50, hi);
    EXPECT_EQ(-1, getPetChnlPointZone(conf, 99, lo, hi));
    EXPECT_EQ(0, lo);
    EXPECT_EQ(0, hi);
    // Type 3 is listed twice and has no row. The text names each type once, in ascending order,
    // with a placeholder for the unknown one.
    conf.generalChannelInfos[1].typeIds = {3, 1, 3, 2};
    conf.generalChannelTypes[2] = conf.generalChannelTypes[1];
    conf.generalChannelTypes[2].name = "神门";
    EXPECT_EQ("气海,神门,未知", getCanGenTypeName(conf, 1));
    EXPECT_EQ("", getCanGenTypeName(conf, 99));
    EXPECT_EQ(80, getChnlLineOpenLv(conf, 1, 8));
    EXPECT_EQ(0, getChnlLineOpenLv(conf, 1, 9));
    EXPECT_EQ(0, getChnlLineOpenLv(conf, 9, 1));
    EXPECT_EQ("阳跷", getChnlLineName(8));
    EXPECT_EQ("", getChnlLineName(0));
    EXPECT_EQ("-", channelAttrText(11));
    EXPECT_EQ("抗力", channelAttrText(10));
    TGeneralChannelInfoCF point;
    // These two calls read the same points but report differently: 0 and -1 here, 1 and 0 for
    // getChanneInfoCf. A caller that swaps them must also change its test.
    EXPECT_EQ(0, getPetChnlPointInfoCF(conf, 1, point));
    EXPECT_EQ(1, getChanneInfoCf(conf, 1, point));
    EXPECT_EQ(-1, getPetChnlPointInfoCF(conf, 99, point));
    EXPECT_EQ(0, getChanneInfoCf(conf, 99, point));
}

TEST(Recommend, FirstLineUpByIdInSectionOrderAndStandards) {
    TConfData conf;
    TPetGroupRecommendCF a, b;
    a.id = 7;
    a.name = "a";
    b.id = 7;
    b.name = "b";
    // Section 9 is filled first, but section 5 is searched first, so line-up "a" wins although it
    // comes second in its section.
    conf.petGroupRecommends[9] = {b};
    conf.petGroupRecommends[5] = {TPetGroupRecommendCF(), a};
    TPetGroupRecommendCF out;
    EXPECT_EQ(1, getPetGroupRecommendCF(conf, 7, out));
    EXPECT_EQ("a", out.name);
    EXPECT_EQ(0, getPetGroupRecommendCF(conf, 8, out));
    TStandardScoreCF s;
    s.equipStrength = 70;
    s.leagueArts = 30;
    s.formation = 60;
    conf.standardScores[20] = s;
    int32_t v = 0;
    // The third argument picks a column of the standard row: 0 equipStrength, 1 leagueArts, 6
    // formation. An index of 7 or a level without a row returns 0 and sets the output to -1.
    EXPECT_EQ(1, getFightAbilityByUserLevel(conf, 20, 0, v));
    EXPECT_EQ(70, v);
    EXPECT_EQ(1, getFightAbilityByUserLevel(conf, 20, 1, v));
    EXPECT_EQ(30, v);
    EXPECT_EQ(1, getFightAbilityByUserLevel(conf, 20, 6, v));
    EXPECT_EQ(60, v);
    EXPECT_EQ(0, getFightAbilityByUserLevel(conf, 20, 7, v));
    EXPECT_EQ(-1, v);
    // Reset because the failed call above already left -1, which would make the next check pass
    // without proving anything.
    v = 0;
    EXPECT_EQ(0, getFightAbilityByUserLevel(conf, 21, 0, v));
    EXPECT_EQ(-1, v);
}

TEST(Zones, NamesAnnouncementsAndIntroductions) {
    TServerCF zone;
    zone.zoneId = 12;
    zone.zoneName = "群雄";
    EXPECT_EQ("12区 群雄", formatZoneName({zone}, 12));
    EXPECT_EQ("", formatZoneName({zone}, 13));
    TScrollMsgCF row;
    row.startTime = 100;
    row.endTime = 200;
    // Show modes 1 and 3 are listed, 0 and 2 are not. Both the start and the end second are
    // outside the period.
    struct Case {
        int32_t showMode;
        int64_t now;
        bool listed;
    } cases[] = {{1, 150, true}, {3, 150, true}, {2, 150, false}, {0, 150, false}, {1, 100, false}, {1, 200, false}};
    for (const Case& c : cases) {
        row.showMode = c.showMode;
        EXPECT_EQ(c.listed, announcementListed(row, c.now)) << c.showMode << "@" << c.now;
    }
    TConfData conf = fullConfData();
    EXPECT_EQ("内容", introText(conf, INHERIT_ID));
    EXPECT_EQ("", introText(conf, 99));
}
