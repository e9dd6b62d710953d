// League and city battle records: the records that share one layout, the
// all-optional state records and their one non-zero default, the required
// fields of the city map reply, and the league and city fixtures.
#include "CityBattleMsg.h"
#include "LeagueFixtures.h"
#include "LeagueMsg.h"
#include "record_test_util.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using recordtest::checkUidOnly;
using recordtest::decode;
using recordtest::encode;
using recordtest::expectBytes;
using recordtest::hex;
using recordtest::unhex;
using namespace ORVL;

const char* kLeagueNotify = "08 0C 1C 0B"; // an empty change notice, after its struct head

// Adds only the struct head, since kLeagueNotify already carries its closing 0B; notifyAt("2A")
// gives 2A 08 0C 1C 0B.
std::string notifyAt(const char* head) {
    return std::string(head) + " " + kLeagueNotify;
}

} // namespace

TEST(LeagueState, QuickApplySettingWritesOnlyWhatDiffersFromItsDefaults) {
    TLeagueQuickApplySettingParamIn req;
    req.uid = "7";
    req.leagueId = "9";
    expectBytes(req, "06 01 37 16 01 39 2A 0B"); // the setting: struct head and end only

    req.setting.directJoin = true;
    req.setting.minLevel = 0; // differs from the default 1
    req.setting.minPower = 50000;
    req.setting.minVipLevel = 3;
    // A minLevel of 0 must be sent as 1C, or the receiver would fall back to 1. 50000 exceeds the
    // int16 maximum of 32767, so minPower takes four bytes, 00 00 C3 50.
    expectBytes(req, "06 01 37 16 01 39 2A 00 01 1C 22 00 00 C3 50 30 03 0B");

    TLeagueQuickApplySetting received = decode<TLeagueQuickApplySetting>(unhex("00 01"));
    EXPECT_TRUE(received.directJoin);
    EXPECT_EQ(1, received.minLevel);
}

TEST(LeagueState, DefaultLeagueIsTheNestedSettingAlone) {
    // FA 12 opens a struct at tag 18 and 0B closes it. A nested record is framed even when it has
    // nothing to write, while the self record, with no nested struct, encodes to no bytes.
    expectBytes(TLeagueDataDb(), "FA 12 0B");
    expectBytes(TLeagueSelfDataDb(), "");
    // 00 65 is leagueId 101 and 66 01 78 the text "x" at tag 6. The bytes have no setting at tag
    // 18, so its minLevel stays at the constructor's 1.
    TLeagueDataDb league = decode<TLeagueDataDb>(unhex("00 65 40 05 66 01 78")); // an unknown tag 4 is skipped
    EXPECT_EQ(101, league.leagueId);
    EXPECT_EQ("x", league.announcement);
    EXPECT_EQ(1, league.quickApplySetting.minLevel);
}

TEST(LeagueState, UpgradeResultsShareOneLayout) {
    TUpdateBuildOut build;
    build.buildingId = 2;
    build.fundsCost = 100;
    build.level = 3;
    // The level sits at tag 4, right after the cost 100 (0x64) at tag 1; nothing is written for
    // tags 2 and 3.
    expectBytes(build, "00 02 10 64 40 03");
    TUpdateCheatsOut cheats;
    cheats.practiceId = 2;
    cheats.fundsCost = 100;
    cheats.level = 3;
    expectBytes(cheats, "00 02 10 64 40 03");
}

TEST(LeagueMessages, RequestsThatShareALayout) {
    TLeagueCreateParamIn create;
    create.uid = "7";
    create.name = "ab";
    expectBytes(create, "06 01 37 16 02 61 62");
    TLeagueSearchParamIn search;
    search.uid = "7";
    search.keyword = "ab";
    expectBytes(search, "06 01 37 16 02 61 62");

    TLeagueBuildingUpParamIn building;
    building.uid = "7";
    building.leagueId = "9";
    building.buildingId = 2;
    expectBytes(building, "06 01 37 16 01 39 20 02 30 01"); // speedUp true by default
    TLeagueCheatsUpParamIn cheats;
    cheats.uid = "7";
    cheats.leagueId = "9";
    cheats.practiceId = 2;
    cheats.speedUp = false;
    // Unlike the quick apply setting, this request writes speedUp whatever its value: the default
    // true gives 30 01 and false gives 3C, so the receiver need not know the default.
    expectBytes(cheats, "06 01 37 16 01 39 20 02 3C");

    TLeagueCancelParamIn cancel;
    cancel.uid = "7";
    cancel.leagueId = "9";
    expectBytes(cancel, "06 01 37 16 01 39");
    TLeagueDissolutionParamIn dissolve;
    dissolve.uid = "7";
    dissolve.leagueId = "9";
    expectBytes(dissolve, "06 01 37 16 01 39");

    TLeagueStudyCheatsParamIn study;
    study.uid = "7";
    study.leagueId = "9";
    study.practiceId = 4;
    expectBytes(study, "06 01 37 16 01 39 20 04");
    TLeagueUseVitParamIn eat;
    eat.uid = "7";
    eat.leagueId = "9";
    eat.feastId = 4;
    expectBytes(eat, "06 01 37 16 01 39 20 04");

    checkUidOnly<TLeagueMineParamIn>();
    checkUidOnly<TRecvLeagueChatMsgParamIn>();
}

TEST(LeagueMessages, BoolRequestFieldsAreAlwaysWritten) {
    TLeagueApplyParamIn apply;
    apply.uid = "7";
    apply.leagueId = "101";
    // The league id travels as text, so "101" is 16 03 31 30 31: head, length and three digits.
    // Turning it into a number would change both type and bytes.
    expectBytes(apply, "06 01 37 16 03 31 30 31 20 01");
    apply.apply = false;
    expectBytes(apply, "06 01 37 16 03 31 30 31 2C");

    TLeagueContributeParamIn donate;
    donate.uid = "7";
    donate.leagueId = "9";
    donate.itemId = 40;
    donate.count = 3;
    donate.lackItem = false;
    expectBytes(donate, "06 01 37 16 01 39 20 28 30 03 4C");
}

TEST(LeagueMessages, RepliesThatShareALayout) {
    // The league at tag 0 holds only its empty setting, hence 0B twice: one ends the setting, one
    // the league. The self record is 1A 0B, and the notice follows at tag 2.
    const std::string whole = "0A FA 12 0B 0B 1A 0B " + notifyAt("2A");
    expectBytes(TLeagueCreateParamOut(), whole);
    expectBytes(TLeagueMineParamOut(), whole);
    expectBytes(TLeagueQuickEnterParamOut(), whole);

    TLeagueExcavateParamOut dig;
    dig.resource.result.resourceKind = 2;
    dig.resource.result.amount = 7;
    dig.member.uid = "7";
    // The two opening 0A heads are the resource and the result nested in it, both at tag 0 of
    // their parent, so two 0B bytes close them before the member at tag 1.
    expectBytes(dig, "0A 0A 00 02 20 07 0B 0B 1A 06 01 37 0B " + notifyAt("2A"));

    TLeagueContributeParamOut donate;
    donate.donate.resourceKind = 1;
    donate.donate.leagueTotal = 300;
    donate.member.uid = "7";
    // In 31 01 2C the last byte belongs to 300 (0x012C) at tag 3; it is not a zero at tag 2, and
    // the struct ends right after it.
    expectBytes(donate, "0A 00 01 31 01 2C 0B 1A 06 01 37 0B " + notifyAt("2A"));
}

TEST(LeagueMessages, RepliesFailWithoutARequiredRecord) {
    // The self record at tag 1 is missing altogether. An empty one, 1A 0B, would satisfy the
    // decoder, because required means that the head must be there, not that any field inside is
    // set.
    EXPECT_THROW(decode<TLeagueMineParamOut>(unhex("0A FA 12 0B 0B 2A 08 0C 1C 0B")), taf::JceDecodeRequireNotExist);
    EXPECT_THROW(decode<TLeagueUseVitParamOut>(unhex("00 05 1A 0B")), taf::JceDecodeRequireNotExist);
}

TEST(CityBattleState, CityMapNeedsAllThreeFields) {
    // Even a default reply writes its empty list, its empty map and the struct at tag 2, which
    // itself frames an empty struct at tag 5. The decodes below drop one of the three fields in
    // turn, and each must throw.
    expectBytes(TCitysInfoOut(), "09 0C 18 0C 2A 5A 0B 0B");
    EXPECT_THROW(decode<TCitysInfoOut>(unhex("18 0C 2A 5A 0B 0B")), taf::JceDecodeRequireNotExist);
    EXPECT_THROW(decode<TCitysInfoOut>(unhex("09 0C 2A 5A 0B 0B")), taf::JceDecodeRequireNotExist);
    EXPECT_THROW(decode<TCitysInfoOut>(unhex("09 0C 18 0C")), taf::JceDecodeRequireNotExist);
}

TEST(CityBattleState, PairingSideHasNoTag2) {
    TLeaguePairDb side;
    side.leagueId = "1";
    side.stars = 3;
    expectBytes(side, "06 01 31 30 03");
    // While looking for tag 3 the reader passes over lower tags, so 20 09 is skipped and the 9
    // does not end up in stars.
    TLeaguePairDb read = decode<TLeaguePairDb>(unhex("06 01 31 20 09 30 03")); // a tag 2 is skipped
    EXPECT_EQ(3, read.stars);
}

TEST(CityBattleMessages, RequestsThatShareALayout) {
    TCityBattleLeagueInfoIn info;
    info.uid = "7";
    info.leagueId = "9";
    expectBytes(info, "06 01 37 16 01 39");
    TSignCityBattleIn sign;
    sign.uid = "7";
    sign.leagueId = "9";
    expectBytes(sign, "06 01 37 16 01 39");

    TDestroyCityIn destroy;
    destroy.uid = "7";
    destroy.leagueId = "9";
    destroy.cityId = 12;
    expectBytes(destroy, "06 01 37 16 01 39 20 0C");
    TRepairCityIn repair;
    repair.uid = "7";
    repair.leagueId = "9";
    repair.cityId = 12;
    expectBytes(repair, "06 01 37 16 01 39 20 0C");
    TEnterCityBattleIn enter;
    enter.uid = "7";
    enter.leagueId = "9";
    enter.cityId = 12;
    expectBytes(enter, "06 01 37 16 01 39 20 0C");

    TQueryCityPreliminariesUserParamIn users;
    users.uid = "7";
    users.cityId = 12;
    users.leagueIdA = "101";
    users.leagueIdB = "205";
    // The length byte bounds each text: after 26 03 the bytes 31 30 31 are "101", and the
    // following 36 is the head of the string at tag 3, not a digit.
    expectBytes(users, "06 01 37 10 0C 26 03 31 30 31 36 03 32 30 35");
    TQueryCityPreliminariesPkReportParamIn report;
    report.uid = "7";
    report.cityId = 12;
    report.uidA = "101";
    report.uidB = "205";
    expectBytes(report, "06 01 37 10 0C 26 03 31 30 31 36 03 32 30 35");

    TLayoutCityBattleIn layout; // every field written, also the empty list
    expectBytes(layout, "06 00 16 00 2C 3C 49 0C");
}

TEST(CityBattleMessages, RepliesThatShareALayout) {
    TDestroyCityOut destroy;
    destroy.city.cityId = 12;
    destroy.contributionGained = 5;
    destroy.actionCount = 2;
    // In 00 0C the 0C is the value 12 after an int8 head, not a zero at tag 0. The two replies are
    // compared with one string, so their layouts can only change together.
    const std::string bytes = "0A 00 0C 0B " + notifyAt("1A") + " 20 05 30 02";
    expectBytes(destroy, bytes);
    TRepairCityOut repair;
    repair.city.cityId = 12;
    repair.contributionGained = 5;
    repair.actionCount = 2;
    expectBytes(repair, bytes);

    // The war declaration reply has no tag 2.
    TEnterCityBattleOut enter;
    enter.leagueFunds = 500;
    // The funds, 500 (0x01F4), come at tag 3 directly after the notice at tag 1, and the empty
    // struct at tag 4 is still framed as 4A 0B.
    expectBytes(enter, "0A 5A 0B 0B " + notifyAt("1A") + " 31 01 F4 4A 0B");
}

TEST(LeagueFixtures, FullRecordsDecodeToTheSameBytes) {
    std::string league = encode(fixtures::fullLeagueDataDb());
    EXPECT_EQ(hex(league), hex(encode(decode<TLeagueDataDb>(league))));
    // Equal bytes alone would not show a field that the encoder leaves out both times. Checking a
    // value other than the default 1 shows that the setting made the whole trip.
    EXPECT_EQ(20, decode<TLeagueDataDb>(league).quickApplySetting.minLevel);

    TLeagueMineParamOut mine;
    mine.league = fixtures::fullLeagueDataDb();
    mine.self = fixtures::fullLeagueSelfDataDb();
    std::string reply = encode(mine);
    EXPECT_EQ(hex(reply), hex(encode(decode<TLeagueMineParamOut>(reply))));

    std::string map = encode(fixtures::fullCitysInfoOut());
    EXPECT_EQ(hex(map), hex(encode(decode<TCitysInfoOut>(map))));

    // The pair lists are bare vectors with no record around them, so they are written straight
    // into one stream at tags 0 and 1. They are read back in the same ascending order, since the
    // reader moves forward through the tags.
    taf::JceOutputStream<taf::BufferWriter> os;
    os.write(fixtures::fullLeagueMatchPairs(), 0);
    os.write(fixtures::fullUserMatchPairs(), 1);
    std::string pairs(os.getBuffer(), os.getLength());
    taf::JceInputStream<taf::BufferReader> is;
    is.setBuffer(pairs);
    std::vector<TLeaugeMatchPair> leagues;
    std::vector<TLeaugeUserMatchPair> users;
    is.read(leagues, 0, true);
    is.read(users, 1, true);
    // ASSERT leaves the test at once on a wrong size, so the indexing below cannot run past the
    // end of a short list.
    ASSERT_EQ(2u, leagues.size());
    EXPECT_EQ(3, leagues[0].sideA.stars);
    ASSERT_EQ(2u, users.size());
    EXPECT_EQ("30001", users[0].userB.uid);
}

TEST(LeagueFixtures, BuildersKeepTheHallAndTheLeagueLevelTogether) {
    // Building 1 drives the league level: level(3) comes first, then building(1, 4) raises both
    // the league and that building to 4.
    TLeagueDataDb league = fixtures::LeagueBuilder().level(3).building(1, 4).build();
    EXPECT_EQ(4, league.level);
    EXPECT_EQ(4, league.buildings.at(1).level);
    // City 12, area 3 and member "20001" are given in both calls, so the member's areaId matches
    // the area that lists it. The lookups use at(), which throws on a missing key instead of
    // inserting a default entry.
    TCityBattleLeagueInfo info = fixtures::CityBattleLeagueBuilder()
                                     .warCity(12, {fixtures::cityArea(3, 1, {"20001"})})
                                     .leaguer("20001", 2, "a", 900, 12, 3)
                                     .build();
    EXPECT_EQ(1, info.warCities.at(0).areas.at(3).state);
    EXPECT_EQ(3, info.leaguers.at("20001").areaId);
}
