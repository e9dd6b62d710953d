// The city-battle clock of the running game: its texts at the host model's server
// now in the device's time zone (UTC+8 here), the labels they fill, and the
// look-ups of the city-battle records of the host's player model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CityBattleDb.h"
#include "ConfLeague.h"
#include "LFCommGame.h"
#include "StringItem.h"
#include "fake_clock.h"
#include "scene_base_fixture.h"

namespace scenetest {
namespace {

// Friday 13 March 2026 17:00:00 at UTC+8.
const int32_t kFridaySeventeen = 1773392400;

// Sets up a Friday battle: sign-in from 17:00, layout from 20:00, and four bouts of 5 minutes from
// 21:00 to 21:20. The texts go into the host model's configuration after the base SetUp, and the
// tests move the clock with serverAt.
class LFCommGame : public SceneBaseTest {
protected:
    void SetUp() override {
        SceneBaseTest::SetUp();
        auto& conf = commData->m_stConfData.commConf;
        conf["city_battle_begin_time_weekday"] = "5";
        conf["city_battle_begin_time_hour"] = "17";
        conf["city_battle_begin_time_minute"] = "0";
        conf["city_battle_sign_duration"] = "10800";
        conf["city_battle_final_layout_duration"] = "3600";
        conf["city_battle_result_duration"] = "300";
    }
    void serverAt(int32_t seconds) { commData->updateLocalTime(seconds); }

    // In this POSIX notation the sign is reversed, so "CST-8" is eight hours ahead of UTC. Fixing
    // it keeps the expected hours the same on a machine in another zone.
    lumora_test::FixedTimeZone zone{"CST-8"};
};

TEST_F(LFCommGame, TextsFollowTheServerNowOfTheRunningGame) {
    // The rows run from Wednesday 12:00 to Friday 21:20. The countdown aims at the outer battle at
    // 20:00, not at the sign-in: from Wednesday noon that is 2 days and 8 hours. After the last
    // bout it aims at the next Friday, 6 days 22:40 away.
    const struct {
        int32_t at;
        tessel::eLFTimeLine phase;
        const char* top;
        const char* title;
        const char* countDown;
        const char* bout; // "old": not filled
        int left;
        // The value is the alley battle's start, 75600, less the second of the day, plus one bout
        // of 300. The weekday plays no part: Wednesday noon gives 75600 - 43200 + 300 = 32700. It
        // isn't cut at zero either, as 21:20 gives 75600 - 76800 + 300 = -900.
        int reportLeft; // of the alley battle
    } rows[] = {
        {kFridaySeventeen - 2 * 86400 - 5 * 3600, tessel::LF_TIME_IDLE, "周五开启新一轮夺城战", "距离 外围战 还有",
         "2天08:00:00", "old", 77, 75600 - 43200 + 300},
        {kFridaySeventeen - 1, tessel::LF_TIME_IDLE, "宣战阶段,17:00停止宣战", "距离 外围战 还有", "0天03:00:01", "old",
         77, 75600 - 61199 + 300},
        {kFridaySeventeen, tessel::LF_TIME_SIGN, "签到阶段,20:00开启外围战争夺", "距离 外围战 还有", "0天03:00:00",
         "old", 77, 75600 - 61200 + 300},
        {kFridaySeventeen + 3 * 3600, tessel::LF_TIME_LAYOUT, "攻城布阵阶段,21:00开启夺城战", "距离 攻城战 还有",
         "0天01:00:00", "old", 77, 3900},
        {kFridaySeventeen + 4 * 3600 + 299, tessel::LF_TIME_ALLEY, "夺城战进行中,21:20查看结果", "距离 攻城战 还有",
         "进行中", "交战中，剩余1秒", 1, 1},
        {kFridaySeventeen + 4 * 3600 + 1200, tessel::LF_TIME_IDLE, "夺城战结束，镖局礼包领取奖励", "距离 外围战 还有",
         "6天22:40:00", "old", 77, -900},
    };
    tessel::StringItem title, value, bout;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.at);
        serverAt(row.at);
        EXPECT_EQ(tessel::getCurrLFStatus(), row.phase);
        EXPECT_EQ(tessel::getLeagueFightMapTopStatus(), row.top);
        tessel::getLeagueCurStatus(&title, &value);
        EXPECT_STREQ(title.getString(), row.title);
        EXPECT_STREQ(value.getString(), row.countDown);
        // The label and the number get marker values before each row, so a row that expects "old"
        // and 77 proves that neither was written outside a bout.
        bout.setString("old");
        int left = 77;
        tessel::getLeagueCurStatus3(&bout, left);
        EXPECT_STREQ(bout.getString(), row.bout);
        EXPECT_EQ(left, row.left);
        std::string name;
        EXPECT_EQ(tessel::getRequestPkReportLeftTime(tessel::LF_TIME_ALLEY, name), row.reportLeft);
        EXPECT_EQ(name, "巷内战");
    }
    // The running game's configuration is read: a bout of 600 moves the results to 21:40.
    commData->m_stConfData.commConf["city_battle_result_duration"] = "600";
    // Four bouts of 600 seconds make 2400, so the end moves 40 minutes past 21:00. No refresh is
    // called in between: the text function has to pick up the new value itself.
    serverAt(kFridaySeventeen + 4 * 3600);
    EXPECT_EQ(tessel::getLeagueFightMapTopStatus(), "夺城战进行中,21:40查看结果");
    EXPECT_EQ(tessel::getLeagueFightTime()->m_nBoutDuration, 600);

    tessel::getFPWinGetStar(tessel::FIGHT_TYPE_HALL, &bout);
    EXPECT_STREQ(bout.getString(), "+5");
    // 0 is none of the battle types, and it still fills the label, with "+0".
    tessel::getFPWinGetStar(static_cast<tessel::eFightType>(0), &bout);
    EXPECT_STREQ(bout.getString(), "+0");
    // Null labels must be accepted. The calls with nothing to fill have to return quietly, while
    // getLeagueCurStatus3 still reports the remaining seconds.
    tessel::getFPWinGetStar(tessel::FIGHT_TYPE_ALLEY, nullptr);
    tessel::getLeagueCurStatus(nullptr, nullptr);
    int left = 5;
    tessel::getLeagueCurStatus3(nullptr, left);
    EXPECT_EQ(left, 600) << "the first bout's whole length left at 21:00";
}

// The clock stands at Friday 21:00, when a running game would be in the alley battle, so the idle
// phase below comes from the absent host. Labels and the bout's seconds keep their markers,
// whereas the report call clears the name and returns 0.
TEST_F(LFCommGame, WithoutARunningGameNothingIsFilledOrCopied) {
    serverAt(kFridaySeventeen + 4 * 3600);
    tessel::SceneManager::setHost(nullptr);
    tessel::StringItem title, value;
    title.setString("t");
    value.setString("v");
    tessel::getLeagueCurStatus(&title, &value);
    int left = 7;
    tessel::getLeagueCurStatus3(&value, left);
    std::string name = "old";
    EXPECT_EQ(tessel::getRequestPkReportLeftTime(tessel::LF_TIME_ALLEY, name), 0);
    EXPECT_EQ(name, "");
    EXPECT_EQ(tessel::getLeagueFightMapTopStatus(), "");
    EXPECT_EQ(tessel::getCurrLFStatus(), tessel::LF_TIME_IDLE);
    EXPECT_STREQ(title.getString(), "t");
    EXPECT_STREQ(value.getString(), "v");
    EXPECT_EQ(left, 7);
    // The model gets a city first, so its list is not empty when the look-up leaves the record
    // alone.
    commData->m_stConfData.cities.push_back({});
    ORVL::TCityCF city;
    city.name = "kept";
    tessel::getCityCf(0, city);
    EXPECT_EQ(city.name, "kept");
    // The host is put back for whatever runs after this point. The checks above are EXPECT and not
    // ASSERT, so a failed one doesn't skip this line.
    tessel::SceneManager::setHost(&host);
}

TEST_F(LFCommGame, LookUpsCopyTheLastMatchAndKeepTheRecordWithoutOne) {
    ORVL::TConfData& conf = commData->m_stConfData;
    // Both passes use the same ids and differ in the name, so the name tells which row was copied.
    for (const char* name : {"甲", "乙"}) {
        ORVL::TCityCF city;
        city.cityId = 3;
        city.name = name;
        city.param2 = 2;
        city.freeInspires = 3;
        city.maxDefence = 4;
        city.param5 = 5;
        city.freeEliteChallenges = 6;
        city.captureStars = 7;
        conf.cities.push_back(city);
        ORVL::TCityBattleSceneCF scene;
        scene.sceneId = 2;
        scene.stars = 1;
        scene.memberLimit = 9;
        scene.name = name;
        conf.cityBattleScenes.push_back(scene);
    }
    // Changing the first row alone separates the cases: 40 in the result would mean that a value
    // of the earlier row got through.
    conf.cities[0].maxDefence = 40;
    ORVL::TCityCF city;
    tessel::getCityCf(3, city);
    EXPECT_EQ(city.name, "乙");
    EXPECT_EQ(city.maxDefence, 4) << "the later row whole";
    EXPECT_EQ(city.captureStars, 7);
    // The four remaining numbers are checked as one sum, 2 + 3 + 5 + 6.
    EXPECT_EQ(city.param2 + city.freeInspires + city.param5 + city.freeEliteChallenges, 16);
    // The filled record is passed again on purpose, to show that a failed look-up doesn't reset
    // it.
    tessel::getCityCf(4, city);
    EXPECT_EQ(city.cityId, 3) << "an absent city leaves the record";
    EXPECT_EQ(city.name, "乙");

    ORVL::TCityBattleSceneCF scene;
    tessel::getCityBattleSceneCF(2, scene);
    EXPECT_EQ(scene.name, "乙");
    EXPECT_EQ(scene.memberLimit, 9);
    scene.name = "kept";
    tessel::getCityBattleSceneCF(1, scene);
    EXPECT_EQ(scene.name, "kept");

    // City 8 appears twice with different areas, 1 and 2. A single area 2 in the result shows that
    // the later element replaced the earlier one and was not merged with it.
    std::vector<ORVL::TCityBattleSceneInfo> list(3);
    list[0].cityId = 8;
    list[0].areas[1].state = 1;
    list[1].cityId = 9;
    list[2].cityId = 8;
    list[2].areas[2].state = 2;
    ORVL::TCityBattleSceneInfo info;
    tessel::getCitySceneInfo(8, list, info);
    EXPECT_EQ(info.cityId, 8);
    // This is an ASSERT because the next line dereferences begin(), which an empty map doesn't
    // allow.
    ASSERT_EQ(info.areas.size(), 1u);
    EXPECT_EQ(info.areas.begin()->first, 2) << "the later element";
    tessel::getCitySceneInfo(10, list, info);
    EXPECT_EQ(info.areas.begin()->first, 2);

    // The numeric fields have distinct values, so a swapped or forgotten one shows up. The two
    // 32-bit limits would reveal a narrower type on the way.
    ORVL::TCityBattleLeaguerInfo entry;
    entry.uid = "5001";
    entry.joinStatus = 1;
    entry.cityId = 2;
    entry.areaId = 3;
    entry.aux4 = 4;
    entry.aux5 = 5;
    entry.roleName = "侠客";
    entry.power = INT32_MAX;
    entry.aux8 = 8;
    entry.aux9 = 9;
    entry.figureVariant = 10;
    entry.figureGeneralId = "1011";
    entry.aux12 = INT32_MIN;
    commData->m_stCityBattleLeague.leaguers["5001"] = entry;
    ORVL::TCityBattleLeaguerInfo out;
    tessel::getJoinStatus("5001", out);
    EXPECT_EQ(out.uid, "5001");
    EXPECT_EQ(out.joinStatus, 1);
    EXPECT_EQ(out.cityId, 2);
    EXPECT_EQ(out.areaId, 3);
    EXPECT_EQ(out.aux4, 4);
    EXPECT_EQ(out.aux5, 5);
    EXPECT_EQ(out.roleName, "侠客");
    EXPECT_EQ(out.power, INT32_MAX);
    EXPECT_EQ(out.aux8, 8);
    EXPECT_EQ(out.aux9, 9);
    EXPECT_EQ(out.figureVariant, 10);
    EXPECT_EQ(out.figureGeneralId, "1011");
    EXPECT_EQ(out.aux12, INT32_MIN);
    out.roleName = "kept";
    // No entry has the key "5002", so the changed name must survive.
    tessel::getJoinStatus("5002", out);
    EXPECT_EQ(out.roleName, "kept");
}

} // namespace
} // namespace scenetest
