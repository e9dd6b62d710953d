// ConfigManager's lookups over the mid-game player: the shared key constants, the
// key-value configuration with its visible empty entries, names, colours, open
// levels and the team positions, record getters and derived values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <climits>
#include <cstdlib>
#include <limits>
#include <set>

#include "ORVLDef.h"
#include "app_file.h"
#include "app_os.h"
#include "mid_game_fixture.h"

namespace tessel {
namespace {

// Colours are alpha, red, green and blue bytes held in a signed int32_t, so opaque white,
// 0xFFFFFFFF, is -1. The other literals are above INT32_MAX, hence the casts.
const int32_t kWhite = -1;
const int32_t kGreen = static_cast<int32_t>(0xFF00FF00u);
const int32_t kBlue = static_cast<int32_t>(0xFF3366FFu);
const int32_t kPurple = static_cast<int32_t>(0xFFC12FDBu);
const int32_t kOrange = static_cast<int32_t>(0xFFFF9933u);

// The numbers tie together: the configuration keys start at index 31 and there are 239 of them, so
// they end at 31 + 239 - 1 = 269. The four texts from 270 to 273 bring the table to 274. A key
// added in the middle moves every mark behind it.
TEST(ORVLDef, TheConstantsKeepTheirOrderAndTheKeysAreDistinct) {
    ASSERT_EQ(ORVLDef::kAllCount, 274u);
    ASSERT_EQ(ORVLDef::kConfigKeyCount, 239u);
    const struct {
        size_t index;
        const char* text;
    } marks[] = {
        {0, "chatcet"},
        {1, "Profile"},
        {28, "CityDtzBattle"},
        {29, "元宝"},
        {30, "AllServerDbKey"},
        {31, "resumevit_time"},
        {269, "cinty_battle_free_bg"},
        {270, "L"},
        {271, "0"},
        {272, "chatnick"},
        {273, "chatvip"},
    };
    for (const auto& m : marks)
        EXPECT_STREQ(ORVLDef::kAll[m.index], m.text) << m.index;
    // The keys are the run after "AllServerDbKey", in the same order.
    std::set<std::string> distinct;
    for (size_t i = 0; i < ORVLDef::kConfigKeyCount; ++i) {
        EXPECT_EQ(ORVLDef::kConfigKeys[i], ORVLDef::kAll[31 + i]) << i;
        distinct.insert(ORVLDef::kConfigKeys[i]);
    }
    // A key listed twice collapses in the set, so a size below 239 means a duplicate even when
    // both tables agree with each other.
    EXPECT_EQ(distinct.size(), 239u);
    EXPECT_STREQ(ORVLDef::PET_FEMALE_MAX_STATUS, "pet_female_max_status");
    EXPECT_STREQ(ORVLDef::TABLE_ORVL_PK_MSG, "ORVLPKMsg");
}

using ConfigLookups = MidGameTest;

TEST_F(ConfigLookups, AbsentKeysReadEmptyAndStayVisiblyEmpty) {
    // A reference to the live table, so the rows that the lookups below add can be seen through
    // it.
    auto& commConf = data.m_stConfData.commConf;
    EXPECT_EQ(config.getCommConf("never_sent"), "");
    ASSERT_EQ(commConf.count("never_sent"), 1u);
    EXPECT_EQ(commConf.at("never_sent"), "");
    EXPECT_EQ(config.getCommConf(ORVLDef::PVP_OPENLVL), "25");

    EXPECT_EQ(config.getErrMsg(4242), "");
    EXPECT_EQ(data.m_stConfData.errorMessages.count(4242), 1u);
    EXPECT_EQ(config.getErrMsg(P::kErrorCode), "体力不足");

    // Without "petteampos_open3" the position opens at level 0.
    commConf.erase(ORVLDef::PETTEAMPOS_OPEN3);
    // The erased key comes back as an empty text, which reads as level 0. Positions 1 and 6 answer
    // 1 instead, so an unset level and a position outside 2 to 5 can be told apart.
    EXPECT_EQ(config.getTeamPosOpenLvl(3), 0);
    EXPECT_EQ(commConf.at(ORVLDef::PETTEAMPOS_OPEN3), "");
    EXPECT_EQ(config.getTeamPosOpenLvl(2), 20);
    EXPECT_EQ(config.getTeamPosOpenLvl(6), 1);
    EXPECT_EQ(config.getTeamPosOpenLvl(1), 1);

    EXPECT_EQ(config.getOffTeamPosOpenLv(1), 10);
    EXPECT_EQ(config.getOffTeamPosOpenLv(6), 35);
    // Positions 1 and 6 have keys of their own, so nothing has been added under the empty key yet.
    // Position 7 has none and is looked up under "", which leaves a row with an empty key behind
    // and answers 0.
    EXPECT_EQ(commConf.count(""), 0u);
    EXPECT_EQ(config.getOffTeamPosOpenLv(7), 0);
    ASSERT_EQ(commConf.count(""), 1u);
    EXPECT_EQ(commConf.at(""), "");

    // The female portrait limit reads its key, which the server did not send.
    EXPECT_EQ(commConf.count(ORVLDef::PET_FEMALE_MAX_STATUS), 0u);
    // The count just before must be 0, since this call itself adds the row.
    EXPECT_EQ(config.getPetFemaleSpriteId(3, true), 566);
    ASSERT_EQ(commConf.count(ORVLDef::PET_FEMALE_MAX_STATUS), 1u);
    EXPECT_EQ(commConf.at(ORVLDef::PET_FEMALE_MAX_STATUS), "");
}

// The rows fit 566 + 2 * (s - 1), plus 1 when the flag is false, where s is the status held to the
// limit and to the range 1 to 3. With limit "4", status 9 and flag false, s is 3 and the sprite is
// 566 + 4 + 1 = 571. An empty or non-numeric limit counts as 0, which leaves s at 1.
TEST_F(ConfigLookups, FemalePortraitSpritesFollowTheLimitedStatus) {
    const struct {
        const char* limit;
        int32_t status;
        bool flag;
        int32_t sprite;
    } cases[] = {
        {"", 3, true, 566},  {"4", 3, true, 570},  {"4", 9, false, 571}, {"4", 1, false, 567},
        {"2", 2, true, 568}, {"2", 5, false, 569}, {"4", 0, true, 566},  {"abc", 3, true, 566},
    };
    for (const auto& c : cases) {
        data.m_stConfData.commConf[ORVLDef::PET_FEMALE_MAX_STATUS] = c.limit;
        EXPECT_EQ(config.getPetFemaleSpriteId(c.status, c.flag), c.sprite) << c.limit << " " << c.status;
    }
}

// The order of calls matters here: a colour lookup adds a row for an unknown id and a name lookup
// does not. After the colour of 99 has been asked for, its name is the empty one of the new row,
// while 77, asked for by name first, still gets the fallback text.
TEST_F(ConfigLookups, EquipmentColoursLeaveAnEmptyRowUnderAnUnknownId) {
    auto& rows = data.m_stConfData.equipments;
    EXPECT_EQ(config.getEquipmentColor(99), kWhite);
    ASSERT_EQ(rows.count(99), 1u);
    EXPECT_EQ(rows.at(99).name, "");
    EXPECT_EQ(config.getEquipName(99), ""); // the empty row now answers

    // 5012 reaches the row of 12 in both the name and the colour lookups, so no row is expected
    // under 5012 itself.
    EXPECT_EQ(config.getEquipName(5012), config.getEquipName(12));
    EXPECT_EQ(config.getEquipName(12), "青锋剑");
    EXPECT_EQ(config.getEquipName(77), "神秘装备");
    EXPECT_EQ(config.getEquipmentColor(12), kBlue);
    EXPECT_EQ(config.getEquipmentColor(5012), kBlue);
    // A fragment id is the equipment id plus 30000: 30012 takes the colour of 12. In the same way
    // 30077 asks for 77 and adds the empty row counted below.
    EXPECT_EQ(config.getEquipmentChipColor(30012), config.getEquipmentColor(12));
    EXPECT_EQ(config.getEquipmentChipColor(30077), kWhite);
    EXPECT_EQ(rows.count(77), 1u); // through the fragment form too

    // Item colours by award type: items and yuanbao orange even without a row.
    const struct {
        int32_t type, id, colour;
    } items[] = {
        {1, 77777, kOrange},       {18, 0, kOrange}, {8, P::kGeneralA, kBlue},   {8, P::kGeneralB, kPurple},
        {9, P::kArmourId, kGreen}, {2, 0, kWhite},   {21, P::kBeautyId, kWhite},
    };
    for (const auto& c : items)
        EXPECT_EQ(config.getItemColor(c.type, c.id), c.colour) << c.type << "/" << c.id;
    // Type 9 goes by the equipment row, so an unknown id leaves an empty row here as well. The
    // result is dropped because only that side effect is being checked.
    EXPECT_EQ(rows.count(555), 0u);
    config.getItemColor(9, 555);
    EXPECT_EQ(rows.count(555), 1u);
    // Every other name lookup only reads.
    config.getEquipName(556);
    EXPECT_EQ(rows.count(556), 0u);
}

TEST_F(ConfigLookups, QualityAndAptitudeColours) {
    // The index is the level. Levels 2 to 5 have colours of their own, and what lies on either
    // side, including -1, is white.
    const int32_t quality[] = {kWhite, kWhite, kGreen, kBlue, kPurple, kOrange, kWhite};
    for (int32_t level = 0; level <= 6; ++level)
        EXPECT_EQ(ConfigManager::getColorByLevel(level), quality[level]) << level;
    EXPECT_EQ(ConfigManager::getColorByLevel(-1), kWhite);

    // The colour follows how far the value stands between min and max. For 50 to 100, 60 is 10 /
    // 50 = 20% and already green, 59 is 18% and still white, and 80 is 60% and purple. Values
    // outside the range, and a range of zero width, are white. In the last row max - min is
    // 4294967295, which does not fit an int32_t, so the width has to be taken in a wider type.
    const struct {
        int32_t max, min, value, colour;
    } gifts[] = {
        {100, 50, 100, kOrange}, {100, 50, 60, kGreen}, {100, 50, 59, kWhite},
        {100, 50, 120, kWhite},  {50, 50, 80, kWhite},  {100, 50, 80, kPurple},
        {100, 50, 40, kWhite},   {52, 50, 52, kOrange}, {INT32_MAX, INT32_MIN, 0, kBlue},
    };
    for (const auto& c : gifts)
        EXPECT_EQ(ConfigManager::getPetGiftColor(c.max, c.min, c.value), c.colour)
            << c.max << " " << c.min << " " << c.value;

    // A star count below 1 comes from the general: the hero's grade, else the quality.
    EXPECT_EQ(config.getPetNameColor(P::kGeneralA, 0), kBlue);
    // A star count of 1 or more is used as the level directly, so the same general that is blue by
    // its quality turns orange at 5.
    EXPECT_EQ(config.getPetNameColor(P::kGeneralA, 5), kOrange);
    // The hero's grade is 3, as getStarCount also answers for this id, and level 3 is blue.
    EXPECT_EQ(config.getPetNameColor(P::kHeroId, 0), kBlue);
}

TEST_F(ConfigLookups, NamesFallBackToTheirFixedTexts) {
    // Every lookup runs while this array is being built, in the order written, and the loop
    // afterwards only compares. A lookup that added rows would therefore affect the entries below
    // it, not the ones above.
    const struct {
        std::string got, expected;
    } cases[] = {
        {config.getPropName(P::kItemId), "感悟丹"},
        {config.getPropName(4444), "神秘物品"},
        {config.getPetName(P::kGeneralA), "令狐冲"},
        {config.getPetName(4444), "神秘镖师"},
        {config.getSpecName(P::kHeroId), "小镖头"},
        {config.getSpecName(10000), "小镖头"},
        {config.getSpecName(P::kGeneralA), "令狐冲"},
        {config.getSpecName(4444), ""},
        {config.getBeautyName(P::kBeautyId), "小昭"},
        {config.getBeautyName(P::kBeautyId + 65536), "小昭"}, // narrowed to 16 bits
        {config.getBeautyName(1003), "神秘红颜"},
        {config.getEsotericaName(P::kBookId), "太极剑谱"},
        {config.getEsotericaName(999), "神秘秘籍"},
        {config.getSectsName(P::kGeneralA), "武当"},
        {config.getSectsName(P::kGeneralB), "神秘门派"},
        {config.getPveMapPosName(1, 2), "龙门-龙门-2"},
        {config.getPveMapPosName(1, 99), "龙门"},
        {config.getPveMapPosName(99, 1), "未知"},
        {config.getCommItemName(24, 30012), "青锋剑碎片"},
        {config.getCommItemName(2, 5012), "青锋剑"},
    };
    // The fallbacks differ between neighbours: for the unknown 4444 getPetName gives a fixed text
    // but getSpecName gives an empty one. A known map with an unknown stage keeps the map name
    // alone, and only an unknown map gives "未知".
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected);
    // The address comes from the login parameters and not from the configuration tables, so
    // setting this one field is enough.
    data.m_stLoginParam.downloadUrl = "http://dl.example/lumora.apk";
    EXPECT_EQ(config.getDownloadUrl(), "http://dl.example/lumora.apk");
}

TEST_F(ConfigLookups, FixedNameTablesAndEffectValues) {
    const struct {
        // A plain function pointer can hold these because they are static members, which lets one
        // loop check all the tables without a manager.
        std::string (*table)(int32_t);
        // Each row needs exactly eleven texts, as the loop indexes them without a bounds check.
        // Position 0 also serves as the expected answer for -1.
        std::vector<std::string> texts; // positions 0 to 10
    } tables[] = {
        {&ConfigManager::getEffectAttr, {"", "外攻", "外防", "内攻", "内防", "气血", "", "攻击", "防御", "全属性", ""}},
        {&ConfigManager::getEquipAttrType,
         {"未知", "外攻", "外防", "内攻", "内防", "气血", "攻击", "全属性", "未知", "未知", "未知"}},
        {&ConfigManager::getEquipPoolType, {"", "气血", "外攻", "内攻", "外防", "内防", "", "", "", "", ""}},
        {&ConfigManager::getEquipType, {"", "武器", "衣服", "头饰", "异宝", "腰带", "", "", "", "", ""}},
        {&ConfigManager::getChnlLineName, {"", "任脉", "督脉", "带脉", "冲脉", "阴维", "阳维", "阴跷", "阳跷", "", ""}},
    };
    for (const auto& t : tables) {
        for (int32_t i = 0; i <= 10; ++i)
            EXPECT_EQ(t.table(i), t.texts[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(t.table(-1), t.texts[0]);
    }

    // Kind 2 is in hundredths of a percent with one digit kept: 1250 is "12.5%". The digit is cut
    // and not rounded, and it is left out only when the value is a multiple of 100, so 1205 shows
    // "12.0%" and 1200 shows "12%". For -50 the whole part is 0, so the sign has to be written
    // separately. INT32_MIN has no positive counterpart in 32 bits.
    const struct {
        int32_t kind, value;
        const char* text;
    } values[] = {
        {2, 1250, "12.5%"}, {2, 1200, "12%"}, {2, 1205, "12.0%"}, {2, -50, "-0.5%"}, {2, INT32_MIN, "-21474836.4%"},
        {1, 30, "30"},      {3, 30, ""},      {0, 1, ""},
    };
    for (const auto& v : values)
        EXPECT_EQ(ConfigManager::getEffectValue(v.kind, v.value), v.text) << v.kind << "/" << v.value;
}

TEST_F(ConfigLookups, CheckOpenShowsOneNoticeOnlyWhenAskedAndBelowTheLevel) {
    // The lambda below captures nothing and can reach this list only because it is static. Being
    // static it also outlives a run of the test, so it is cleared first for repeated runs.
    static std::vector<std::string> shown;
    shown.clear();
    ConfigManager::setNoticeShower([](const std::string& text) { shown.push_back(text); });

    EXPECT_FALSE(config.checkOpen(ORVLDef::TASK_OPEN_LVL, true)); // 35 above level 30
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "镖局等级达到35级开启！");
    // The answer does not depend on the second argument. No notice may be added here, which the
    // size check further down confirms for this call and the two after it.
    EXPECT_FALSE(config.checkOpen(ORVLDef::TASK_OPEN_LVL, false));
    EXPECT_TRUE(config.checkOpen(ORVLDef::PVP_OPENLVL, true)); // 25
    data.m_stProfile.avatarLvl = 35;
    EXPECT_TRUE(config.checkOpen(ORVLDef::TASK_OPEN_LVL, true)); // exactly the level
    EXPECT_EQ(shown.size(), 1u);
    // An absent key is added empty and opens at once.
    EXPECT_TRUE(config.checkOpen(ORVLDef::LEAGUE_JOIN_LV, true));
    EXPECT_EQ(data.m_stConfData.commConf.at(ORVLDef::LEAGUE_JOIN_LV), "");
    EXPECT_EQ(shown.size(), 1u);

    // Without a shower the notice goes to the log and the answer stays.
    ConfigManager::setNoticeShower(nullptr);
    data.m_stProfile.avatarLvl = 1;
    EXPECT_FALSE(config.checkOpen(ORVLDef::TASK_OPEN_LVL, true));
}

// The count is one position, plus one for each open level reached, less one for each of the two
// campaign conditions that is unmet while its level is reached. Level 30 reaches 20 and 25: with
// both stages passed that is 3, with one 2, with none 1. At level 50 without campaign progress,
// two of the five positions stay closed, which leaves 3. A passedCount of 6 goes with stage 5
// passed.
TEST_F(ConfigLookups, TeamPositionsFollowLevelAndCampaign) {
    // Open levels 20, 25, 40, 50; P15 = map 1 stage 5 passed, P34 = map 3 stage 4 passed.
    const struct {
        int16_t level;
        int32_t map1Passed, map3Passed, positions;
    } cases[] = {
        {30, 6, 5, 3}, {30, 6, 0, 2}, {30, 0, 5, 2}, {30, 0, 0, 1}, {19, 6, 5, 1},
        {20, 6, 5, 2}, {25, 6, 5, 3}, {40, 6, 5, 4}, {50, 6, 5, 5}, {50, 0, 0, 3},
    };
    for (const auto& c : cases) {
        data.m_stProfile.avatarLvl = c.level;
        auto& maps = data.m_stProfile.pveStat.maps;
        // The cases share one model, so progress left by the previous case would count in this
        // one.
        maps.clear();
        // For 0 no row is made at all. Writing through operator[] would add one, and the case is
        // meant to cover a map the player has no record of.
        if (c.map1Passed)
            maps[1].passedCount = c.map1Passed;
        if (c.map3Passed)
            maps[3].passedCount = c.map3Passed;
        EXPECT_EQ(config.getCurrTeamConfMax(), c.positions) << c.level << " " << c.map1Passed << " " << c.map3Passed;
    }
    // A level below the first open level decides before the later keys are read.
    auto& commConf = data.m_stConfData.commConf;
    commConf.erase(ORVLDef::PETTEAMPOS_OPEN3);
    // Level 10 is below the first open level, 20. Had the key been read, the lookup would have put
    // it back empty, so a count of 0 shows that it was not touched.
    data.m_stProfile.avatarLvl = 10;
    EXPECT_EQ(config.getCurrTeamConfMax(), 1);
    EXPECT_EQ(commConf.count(ORVLDef::PETTEAMPOS_OPEN3), 0u);
}

TEST(ConfigVersion, TheVersionTextIgnoresPatches) {
    // mkdtemp writes the final name into this buffer, so it must be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/lumora_version_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    // The root is set before the manager exists, so that the patch file saved below lands in the
    // temporary folder.
    appSetAppDataRoot(tmpl);
    {
        CommData data;
        ConfigManager config(&data, nullptr);
        EXPECT_EQ(config.getClientVersionStr(), "版本号:2.2.1");
        // The patch raises the highest version to 2305, yet the shown text stays the same before
        // and after it.
        data.m_sPatchVersion = "2305";
        ASSERT_TRUE(config.savePatchVer());
        EXPECT_EQ(config.getClientMaxVer(), 2305);
        EXPECT_EQ(config.getClientVersionStr(), "版本号:2.2.1");
        // config is destroyed before data, and a model that is still attached saves through its
        // manager as it goes. Cutting the link first keeps data from reaching a manager that no
        // longer exists.
        config.setCommData(nullptr);
    }
    appDeleteFile(tmpl);
}

// Success is reported in four ways: 0 against -1 for levels, fates and equipment, 1 against 0 for
// species, skills and honours, the id against -1 for maps, and 0 against 13001 for monsters. A
// caller that tests for zero gets opposite meanings from getFateCF and getSkillCF, so none of
// these can be changed on its own.
TEST_F(ConfigLookups, RecordGettersKeepTheirReturnConventions) {
    ORVL::TLevelCF level;
    // The 777 is a marker: a failed level lookup must leave the caller's record as it was.
    level.generalExp = 777;
    for (int32_t l : {0, -3, 4}) {
        EXPECT_EQ(config.getLevelCF(l, level), -1) << l;
        EXPECT_EQ(level.generalExp, 777) << l;
    }
    EXPECT_EQ(config.getLevelCF(2, level), 0);
    EXPECT_EQ(level.generalExp, 200);

    // Fragment composing is kept under the equipment id + 30000.
    ORVL::TEquipComposeCF compose;
    // A decoy under the plain id. If the offset were dropped, the lookup of 12 would answer
    // expClass 1 instead of 2.
    data.m_stConfData.equipComposes[12][1].expClass = 1;
    // Key 4 is added before key 2, so the expected 2 shows that the order of the keys decides and
    // not the order of insertion.
    data.m_stConfData.equipComposes[30012][4].expClass = 4;
    data.m_stConfData.equipComposes[30012][2].expClass = 2;
    EXPECT_EQ(config.getEquipComposeCF(12, compose), 0);
    EXPECT_EQ(compose.expClass, 2); // the lowest inner key
    // The count must match an inner key exactly: 4 picks the row that the plain lookup passes over
    // in favour of 2.
    EXPECT_EQ(config.getEquipComposeCFByNeedCnt(12, 4, compose), 0);
    EXPECT_EQ(compose.expClass, 4);
    EXPECT_EQ(config.getEquipComposeCF(13, compose), -1);
    // At the ends of the id range: INT32_MIN keeps its key; INT32_MAX would wrap onto
    // the key INT32_MIN + 29999 and has none.
    data.m_stConfData.equipComposes[INT32_MIN + 30000][3].expClass = 7;
    data.m_stConfData.equipComposes[INT32_MIN + 29999][1].expClass = 9;
    EXPECT_EQ(config.getEquipComposeCF(INT32_MIN, compose), 0);
    EXPECT_EQ(compose.expClass, 7);
    EXPECT_EQ(config.getEquipComposeCF(INT32_MAX, compose), -1);
    EXPECT_EQ(config.getEquipComposeCFByNeedCnt(INT32_MAX, 1, compose), -1);
    // The 7 from the lookup before the two failures is still there, so a failed lookup does not
    // clear the record.
    EXPECT_EQ(compose.expClass, 7);

    ORVL::TPveMapCF map;
    EXPECT_EQ(config.getPveMapCF(2, map), 2);
    EXPECT_EQ(map.name, "洛阳");
    EXPECT_EQ(config.getPveMapCF(42, map), -1);
    // Unlike the level lookup, a failed map lookup does write to the record and marks it with id
    // -1.
    EXPECT_EQ(map.id, -1);

    ORVL::TMonsterInfoCF monster;
    EXPECT_EQ(config.getMonsterInfoCF(404, monster), 13001);
    EXPECT_EQ(config.getMonsterInfoCF(P::kMonsterId, monster), 0);
    EXPECT_EQ(monster.name, "山贼");
    EXPECT_EQ(config.getBossPiceId(P::kMonsterId), 17);
    EXPECT_EQ(config.getBossPiceId(404), -1);

    ORVL::TSpeciesInfoCF species;
    EXPECT_EQ(config.getSpeciesInfoCF(P::kGeneralA, species), 1);
    EXPECT_EQ(config.getSpeciesInfoCF(404, species), 0);
    ORVL::TFateCF fate;
    EXPECT_EQ(config.getFateCF(P::kFateId, fate), 0);
    EXPECT_EQ(config.getFateCF(404, fate), -1);
    ORVL::TSkillCF skill;
    EXPECT_EQ(config.getSkillCF(P::kBookSkill, skill), 1);
    EXPECT_EQ(config.getSkillCF(404, skill), 0);
    ORVL::THonorCF honour;
    EXPECT_EQ(config.getHonorCF(P::kHonourId, honour), 1);
    EXPECT_EQ(honour.reachTip, "首次通关龙门");
    EXPECT_EQ(config.getHonorCF(404, honour), 0);
    ORVL::TEquipmentCF equip;
    EXPECT_EQ(config.getEquipCF(5012, equip), -1); // the exact id only
    // The picture lookup accepts 5012 and reaches the sword's row, although the record getter just
    // above refuses the same id.
    EXPECT_EQ(config.getEquipPicId(5012), P::kSwordPic);
    data.m_stConfData.equipments[P::kSwordId].picId = "99999999999";
    EXPECT_EQ(config.getEquipPicId(P::kSwordId), INT32_MAX); // the engine's parse clamps
}

// A price is the base plus one step per level, and each step is cut to a multiple of 10. With
// factor 1 the first three steps are 40, 80 and 120, so base 100 gives 140, 220 and 340. A
// fractional level is charged as the next whole one: 2.5 costs the same 340 as 3. A level of 0 or
// less leaves the base, and the result is held to the int32_t range.
TEST_F(ConfigLookups, EquipmentPricesAndSlotWeights) {
    const struct {
        int32_t base;
        float level, factor;
        int32_t price;
    } cases[] = {
        {100, 1.0f, 1.0f, 140},
        {100, 0.0f, 1.0f, 100},
        {100, 2.5f, 1.0f, 340},
        {100, 3.0f, 1.0f, 340},
        {100, 2.0f, 1.0f, 220},
        {100, -2.0f, 1.0f, 100},
        {0, 1.0f, 2.0f, 90},
        {100, 1e9f, 0.0f, 100},
        {100, std::numeric_limits<float>::infinity(), 1.0f, INT32_MAX},
        {100, std::numeric_limits<float>::quiet_NaN(), 1.0f, 100},
        // NaN answers the base; any level, however far, ends at once.
        {100, 2.0f, std::numeric_limits<float>::quiet_NaN(), 100},
        {100, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN(), 100},
        {100, std::numeric_limits<float>::infinity(), 1e-30f, INT32_MAX},
        {100, std::numeric_limits<float>::infinity(), -1e-30f, INT32_MIN},
        {100, std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min() * 2, INT32_MAX},
        {100, 1e9f, 1e-30f, 100},
        {100, 3.0f, std::numeric_limits<float>::infinity(), INT32_MAX},
        {100, 3.0f, -std::numeric_limits<float>::infinity(), INT32_MIN},
        {INT32_MAX, 1.0f, 1.0f, INT32_MAX},
        {INT32_MIN, 1.0f, -1.0f, INT32_MIN},
        {INT32_MIN, 0.0f, 1.0f, INT32_MIN},
        {INT32_MAX, 1.0f, -1.0f, INT32_MAX - 40},
    };
    // At level 1e9 with factor 1e-30 even the last step is below 10 and is cut to 0, so the price
    // stays 100. An infinite level with any factor other than 0 or NaN does leave the range and
    // ends at INT32_MAX or INT32_MIN.
    for (const auto& c : cases)
        EXPECT_EQ(ConfigManager::calcEquipPrice(c.base, c.level, c.factor), c.price) << c.level << " " << c.factor;

    // Each step at a time, as the price is defined; the sum may run past the range.
    auto walked = [](int32_t base, int level, float factor) {
        const double f = static_cast<double>(factor * 0.5f);
        double total = base;
        for (int x = 1; x <= level; ++x) {
            // For x = 1 the powers are all 1, so p is (0.123 - 4.644 + 188.408 + 526.713) / 7.6 =
            // 93.5.
            const double p = (0.123 * std::pow(x, 3.5) - 4.644 * std::pow(x, 2.5) + 188.408 * std::pow(x, 1.5) +
                              526.713 * std::sqrt(x)) /
                             7.6;
            // Cutting toward zero makes steps symmetric: at level 1, factor 1 gives 46.75 and thus
            // 40, and factor -1 gives -40, where rounding down would give -50.
            total += 10.0 * std::trunc(f * p / 10.0);
        }
        // The clamp is done on the double, before the cast, because converting a double outside
        // the int32_t range is undefined.
        return static_cast<int32_t>(std::clamp<double>(total, INT32_MIN, INT32_MAX));
    };
    for (float factor : {1.0f, 0.37f, 3.5f, -2.0f, 1e-5f})
        for (int level : {1, 7, 40, 150, 600})
            EXPECT_EQ(ConfigManager::calcEquipPrice(250, static_cast<float>(level), factor), walked(250, level, factor))
                << level << " " << factor;

    // One level's step alone, as strengthening sums it; each level's step is what
    // the running price adds at that level.
    const struct {
        // Levels and steps are 64-bit here, and a step past that range stops at INT64_MAX or
        // INT64_MIN. The factor is applied before the cut to tens, so doubling it need not double
        // the step: level 1 goes from 40 to 90, while level 10 goes from 430 to 860.
        int64_t level;
        float factor;
        int64_t price;
    } steps[] = {
        {1, 1.0f, 40},
        {2, 1.0f, 80},
        {10, 1.0f, 430},
        {20, 1.0f, 1000},
        {100, 1.0f, 63110},
        {1, 2.0f, 90},
        {10, 2.0f, 860},
        {0, 1.0f, 0},
        {-3, 1.0f, 0},
        {5, 0.0f, 0},
        {5, std::numeric_limits<float>::quiet_NaN(), 0},
        {int64_t{1} << 40, 1.0f, INT64_MAX},
        {int64_t{1} << 40, -1.0f, INT64_MIN},
    };
    for (const auto& c : steps)
        EXPECT_EQ(ConfigManager::calcEquipLevelPrice(c.level, c.factor), c.price) << c.level << " " << c.factor;
    // This holds only while both prices stay inside the int32_t range. Once they are clamped,
    // their difference would be 0 while the single step goes on growing.
    for (int level : {1, 7, 40, 150})
        EXPECT_EQ(ConfigManager::calcEquipPrice(0, static_cast<float>(level), 2.4f) -
                      ConfigManager::calcEquipPrice(0, static_cast<float>(level - 1), 2.4f),
                  ConfigManager::calcEquipLevelPrice(level, 2.4f))
            << level;

    // The index is the slot number. The two ends, 0 and 6, have weight 1 like the ordinary slots.
    const float weights[] = {1.0f, 2.0f, 1.0f, 1.0f, 2.4f, 1.2f, 1.0f};
    for (int32_t slot = 0; slot <= 6; ++slot)
        EXPECT_FLOAT_EQ(ConfigManager::getEquipPosConfig(slot), weights[slot]) << slot;
}

TEST_F(ConfigLookups, DerivedValuesOfGeneralsChannelsAndHonours) {
    EXPECT_EQ(config.getStarCount(P::kHeroId), 3);
    EXPECT_EQ(config.getStarCount(10009), 1); // an own hero the player does not have
    EXPECT_EQ(config.getStarCount(P::kGeneralB), P::kGeneralBQuality);
    EXPECT_EQ(config.getStarCount(404), 0);

    // On the shared edge of two ranges the lower level wins.
    const struct {
        // Points 10 belong to level 1 and 11 to level 2. Points outside the ranges, such as 0 and
        // 51, and a type without ranges give level 0.
        int32_t type, points, level;
    } points[] = {{1, 10, 1}, {1, 11, 2}, {1, 1, 1}, {1, 0, 0}, {1, 50, 5}, {1, 51, 0}, {2, 10, 0}};
    for (const auto& p : points)
        EXPECT_EQ(config.getPetChnlPointLv(p.type, p.points), p.level) << p.points;
    // Both start at 7 so that the later zeros can only come from the call: with no ranges for the
    // type, the outputs are reset and not left alone. For type 1 they span from the start of the
    // first range to the end of the last.
    int32_t low = 7, high = 7;
    EXPECT_EQ(config.getPetChnlPointZone(1, low, high), 0);
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 50);
    EXPECT_EQ(config.getPetChnlPointZone(2, low, high), -1);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 0);

    EXPECT_EQ(config.getNewHonrCnt(1), 1); // 10001 has an unclaimed level, 10002 none
    EXPECT_EQ(config.getNewHonrCnt(2), 1);
    EXPECT_EQ(config.getNewHonrCnt(3), 0);

    // The hero gets true even for 1003, which has no row. For a general, the row must exist and
    // name that general.
    EXPECT_TRUE(config.isMyBeauty(P::kHeroId, 1003));
    EXPECT_TRUE(config.isMyBeauty(P::kGeneralA, P::kBeautyId));
    EXPECT_FALSE(config.isMyBeauty(P::kGeneralB, P::kBeautyId));
    EXPECT_FALSE(config.isMyBeauty(P::kGeneralA, 1003)); // no row
    EXPECT_TRUE(config.isMyEquip(P::kGeneralA, P::kArmourId));
    EXPECT_FALSE(config.isMyEquip(P::kGeneralB, P::kArmourId));
}

TEST_F(ConfigLookups, TheCurrentMapIsTheFirstStartedUnfinishedOne) {
    ORVL::TPveMapDb out;
    EXPECT_EQ(config.getCurMapId(out), 2); // map 1 finished, map 2 started
    EXPECT_EQ(out.passedCount, P::kMap2Passed);

    auto& maps = data.m_stProfile.pveStat.maps;
    // With no unfinished map left, the answer is the last one that has progress, so map 2 stays
    // current until map 3 is started.
    maps[2].passedCount = 5; // finished too; map 3 (section 2) has no progress
    EXPECT_EQ(config.getCurMapId(out), 2);
    EXPECT_EQ(out.passedCount, 5);
    maps[3].passedCount = 1;
    EXPECT_EQ(config.getCurMapId(out), 3);
    // A listed map without a row is skipped, whatever its progress.
    data.m_stConfData.pveMapIdsBySection[2].push_back(77);
    maps[77].passedCount = 0;
    EXPECT_EQ(config.getCurMapId(out), 3);
    EXPECT_EQ(out.passedCount, 1);

    maps.clear();
    // Another marker: without any progress the answer is map 1, and the caller's record is not
    // written.
    out.passedCount = 42;
    EXPECT_EQ(config.getCurMapId(out), 1);
    EXPECT_EQ(out.passedCount, 42);
}

TEST_F(ConfigLookups, ItemPricesComeFromTheZoneTableOnly) {
    setNow(P::kDiscountStart - 10);
    EXPECT_EQ(config.getItemPrice(P::kItemId), P::kSalePrice);
    // The start of the discount is inclusive: the lower price holds from that very moment.
    setNow(P::kDiscountStart);
    EXPECT_EQ(config.getItemPrice(P::kItemId), P::kSaleDiscount);
    // 9999 is the answer for an item that is not on sale. It is an ordinary positive number, so a
    // caller must compare against it to tell it from a real price.
    EXPECT_EQ(config.getItemPrice(305), 9999);
    // A zone without its own table has no prices, though the shared table lists the item.
    data.m_nZoneId = 9;
    ASSERT_EQ(data.m_stConfData.saleItems.count(P::kSaleId), 1u);
    EXPECT_EQ(config.getItemPrice(P::kItemId), 9999);
}

// The expected values are those of an empty table and not error codes: -1 is white, and an empty
// open level lets checkOpen pass.
TEST(ConfigLookupsWithoutModel, AnswerAsForAnEmptyConfiguration) {
    ConfigManager config(nullptr, nullptr);
    ORVL::TPveMapDb out;
    EXPECT_EQ(config.getCommConf(ORVLDef::PVP_OPENLVL), "");
    EXPECT_EQ(config.getEquipmentColor(3), -1);
    EXPECT_TRUE(config.checkOpen(ORVLDef::PVP_OPENLVL, true));
    EXPECT_EQ(config.getPropName(1), "神秘物品");
    EXPECT_EQ(config.getCurMapId(out), 1);
    EXPECT_EQ(config.getItemPrice(1), 9999);
    // Empty open levels hold nothing back, but the two campaign conditions remain unmet, which
    // gives 5 - 2 = 3 as for level 50 without progress.
    EXPECT_EQ(config.getCurrTeamConfMax(), 3);
    EXPECT_EQ(config.getStarCount(10001), 1);
}

} // namespace
} // namespace tessel
