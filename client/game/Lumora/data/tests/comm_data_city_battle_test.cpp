// The city battle caches of the player model with the time line in the
// configuration (Friday, sign-in from 17:00 for 3 h, layout 1 h, bouts of 5 min)
// and the device time zone fixed to UTC: the phase-gated read of the league
// pairings, their staleness by age and by round boundary, the city list, and
// where player pairings and reports are filed.
#include <gtest/gtest.h>

#include "Jce.h"
#include "LeagueFixtures.h"
#include "MessageFixtures.h"
#include "mid_game_fixture.h"

namespace tessel {
namespace {

namespace fx = ORVL::fixtures;

// Records compare by their JCE bytes.
template <class T> std::string bytes(const T& record) {
    return taf::jceBytes(record);
}
template <class T> std::string bytes(const std::vector<T>& records) {
    // The bar closes each record, so an empty list gives an empty string while a list of one does
    // not, and the order of the records counts in the comparison.
    std::string out;
    for (const T& r : records)
        out += taf::jceBytes(r) + "|";
    return out;
}

// 2023-11-17 00:00:00 UTC, a Friday; the day before is a Thursday.
const int64_t kFriday = 1700179200;
// Same times of day on a weekday other than the configured one, for the cases where the time line
// must have no effect.
const int64_t kThursday = kFriday - 86400;

class CityBattle : public MidGameTest {
protected:
    // The settings are text. Sign-in runs from 17:00 for 10800 s to 20:00, layout for 3600 s to
    // 21:00, and the bouts then end every 300 s: 21:05, 21:10, 21:15 and 21:20.
    CityBattle() {
        auto& c = data.m_stConfData.commConf;
        c["city_battle_begin_time_weekday"] = "5";
        c["city_battle_begin_time_hour"] = "17";
        c["city_battle_begin_time_minute"] = "0";
        c["city_battle_sign_duration"] = "10800";
        c["city_battle_final_layout_duration"] = "3600";
        c["city_battle_result_duration"] = "300";
    }
    // No zone offset is added, which is right only while the fixture holds the zone at UTC: at(20,
    // 5, 10) is kFriday + 72310.
    static int64_t at(int hour, int minute, int second, int64_t day = kFriday) {
        return day + hour * 3600 + minute * 60 + second;
    }
    // Stores the pairings of a round at `stored` and asks for staleness at `tested`.
    int staleness(int round, int64_t stored, int64_t tested) {
        // The clock must be set before storing, because the store stamps the list with the current
        // time. Storing the same round again renews the stamp, so a test can call this repeatedly
        // without one case aging the next.
        setNow(stored);
        data.updateLeagueMatchPair(round, 7, pairs);
        setNow(tested);
        return data.checkNeedUpdateLeagueMatchPair(round, 7);
    }

    // A member, so that the zone stays fixed for the whole test; with the machine's own zone the
    // hours and the weekday read from the clock would shift.
    lumora_test::FixedTimeZone utc{"UTC"};
    const std::vector<ORVL::TLeaugeMatchPair> pairs{
        fx::leaguePair(fx::cityBattleLeague("11", "青城"), 3, fx::cityBattleLeague("12", "峨眉"), 1, 1)};
};

TEST_F(CityBattle, PairingsAreHiddenWhileThePhaseHidesThem) {
    // All five rounds are cached first, so an output left alone below is the work of the phase and
    // not of an empty cache.
    for (int round = 1; round <= 5; ++round)
        data.updateLeagueMatchPair(round, 7, pairs);
    // Differs from the cached pairings, so a list left alone can be told from one that was filled
    // or cleared.
    const std::vector<ORVL::TLeaugeMatchPair> sentinel{
        fx::leaguePair(fx::cityBattleLeague("99", "x"), 0, fx::cityBattleLeague("98", "y"), 0)};
    std::vector<ORVL::TLeaugeMatchPair> out;

    setNow(at(18, 0, 0)); // sign-in
    for (int round = 1; round <= 5; ++round) {
        out = sentinel;
        // The result is 1 for a withheld list as well as for a copied one; only the sentinel shows
        // which happened. A result of 0 is kept for a city with nothing cached.
        EXPECT_EQ(data.getLeagueMatchPair(round, 7, out), 1) << round;
        EXPECT_EQ(bytes(out), bytes(sentinel)) << round;
    }
    setNow(at(20, 30, 0)); // layout
    out = sentinel;
    EXPECT_EQ(data.getLeagueMatchPair(1, 7, out), 1);
    EXPECT_EQ(bytes(out), bytes(pairs)) << "round 1 is read during layout";
    EXPECT_EQ(data.getLeagueMatchPair(1, 8, out), 0) << "nothing cached for city 8";
    for (int round = 2; round <= 5; ++round) {
        out = sentinel;
        EXPECT_EQ(data.getLeagueMatchPair(round, 7, out), 1) << round;
        EXPECT_EQ(bytes(out), bytes(sentinel)) << round;
    }
    // Thursday 20:30 has the hour of the layout but not its weekday, and Friday 21:20 is the end
    // of the last bout. Round 3, hidden during layout, can be read at both.
    for (int64_t idle : {at(20, 30, 0, kThursday), at(21, 20, 0)}) {
        setNow(idle);
        out = sentinel;
        EXPECT_EQ(data.getLeagueMatchPair(3, 7, out), 1);
        EXPECT_EQ(bytes(out), bytes(pairs));
    }
}

TEST_F(CityBattle, APairingListIsStaleByAgeOrWhenNoneIsCached) {
    // Noon lies before sign-in and no round boundary falls in the ten minutes tested, so age alone
    // decides on both days. The limit is exclusive: 600 s is still fresh, 601 s is not.
    for (int64_t day : {kThursday, kFriday}) {
        EXPECT_EQ(staleness(2, at(12, 0, 0, day), at(12, 0, 19, day)), 0) << "19 s";
        EXPECT_EQ(staleness(2, at(12, 0, 0, day), at(12, 10, 1, day)), 1) << "601 s";
        EXPECT_EQ(staleness(2, at(12, 0, 0, day), at(12, 10, 0, day)), 0) << "600 s, no boundary";
    }
    setNow(at(12, 0, 0));
    EXPECT_EQ(data.checkNeedUpdateLeagueMatchPair(4, 9), 1) << "never stored";
    // The key is round_city. The stamp is only 60 s old, so by age the entry would count as fresh;
    // the absent list makes it stale all the same.
    data.m_mapLeagueMatchPairTimes["4_9"] = static_cast<int32_t>(at(11, 59, 0));
    EXPECT_EQ(data.checkNeedUpdateLeagueMatchPair(4, 9), 1) << "stamped, but no list";
    EXPECT_EQ(data.checkNeedUpdateLeagueMatchPair(2, 7), 0) << "round 2 of city 7 was stored at 12:00:00";
}

TEST_F(CityBattle, APairingListIsStaleOnceItsRoundBoundaryPassed) {
    // Boundaries: round 1 20:05:00, 2 21:05:00, 3 21:10:00, 4 21:15:00, any other 21:20:00.
    EXPECT_EQ(staleness(1, at(20, 4, 50), at(20, 5, 10)), 1);
    // The same two instants as for round 1, but this round's boundary is an hour later, so 20 s of
    // age leave it fresh.
    EXPECT_EQ(staleness(2, at(20, 4, 50), at(20, 5, 10)), 0);
    EXPECT_EQ(staleness(2, at(21, 4, 30), at(21, 5, 0)), 1);
    // Rounds 0 and 6 lie outside 1 to 5 and take the same boundary as round 5.
    const struct {
        int round, hour, minute;
    } boundaries[] = {{1, 20, 5}, {2, 21, 5}, {3, 21, 10}, {4, 21, 15}, {5, 21, 20}, {0, 21, 20}, {6, 21, 20}};
    for (const auto& b : boundaries) {
        // No age here exceeds 60 s, so only the boundary can make a list stale. Reaching it to the
        // second counts as passing it, one second earlier does not, and a list stored at the
        // boundary itself is already past it.
        EXPECT_EQ(staleness(b.round, at(b.hour, b.minute - 1, 0), at(b.hour, b.minute, 0)), 1) << b.round;
        EXPECT_EQ(staleness(b.round, at(b.hour, b.minute - 1, 0), at(b.hour, b.minute - 1, 59)), 0) << b.round;
        EXPECT_EQ(staleness(b.round, at(b.hour, b.minute, 0), at(b.hour, b.minute, 30)), 0) << b.round;
        EXPECT_EQ(staleness(b.round, at(b.hour, b.minute - 1, 0, kThursday), at(b.hour, b.minute, 0, kThursday)), 0)
            << "another weekday, round " << b.round;
    }
}

TEST_F(CityBattle, TheCityListIsReplacedCityByCity) {
    data.m_vCities = {fx::cityInfo(1, "11", 50), fx::cityInfo(2)};
    // City 3 is not in the list, so the update is dropped and not appended; the lookup further
    // down finds nothing and leaves its output alone.
    data.updateCityInfo(fx::cityInfo(3, "12", 10));
    EXPECT_EQ(bytes(data.m_vCities), bytes(std::vector<ORVL::TCityInfo>{fx::cityInfo(1, "11", 50), fx::cityInfo(2)}));
    data.updateCityInfo(fx::cityInfo(1, "12", 20));
    ORVL::TCityInfo city = fx::cityInfo(9, "sentinel");
    EXPECT_EQ(data.getCityInfo(3, city), 0);
    EXPECT_EQ(bytes(city), bytes(fx::cityInfo(9, "sentinel")));
    EXPECT_EQ(data.getCityInfo(1, city), 1);
    EXPECT_EQ(bytes(city), bytes(fx::cityInfo(1, "12", 20)));

    data.m_mapCityBattles["11"] = fx::cityBattleLeague("11", "青城");
    ORVL::TCityBattleInfo league;
    EXPECT_EQ(data.getCityBattleInfo("11", league), 1);
    EXPECT_EQ(league.leagueName, "青城");
    // The leagues are keyed by league id alone, so a key with a city in front finds nothing.
    EXPECT_EQ(data.getCityBattleInfo("1_11", league), 0);

    data.updateCityDestroyInfo(4, 2);
    data.updateCityRepairInfo(4, 1);
    // The second value replaces the first, giving 3 and not 5, and the repair entry of the same
    // city stays as it was.
    data.updateCityDestroyInfo(4, 3);
    EXPECT_EQ(data.m_stProfile.cityDestroys, (std::map<int32_t, int32_t>{{4, 3}}));
    EXPECT_EQ(data.m_stProfile.cityRepairs, (std::map<int32_t, int32_t>{{4, 1}}));
}

TEST_F(CityBattle, PairingsAndReportsAreFiledUnderTheCityOfTheLastLeagueRequest) {
    // No request sender is installed: the requests set their members and log.
    data.doQueryCityPreliminariesLeagueRequest(2, 3);
    EXPECT_EQ(data.m_nCityBattleRound, 2);
    EXPECT_EQ(data.m_nCityBattleCityId, 3);
    // Asks about city 5 but does not move the filing city, so the pairings that follow land under
    // city 3 from the league request.
    data.doQueryCityPreliminariesUserRequest(2, 5, "11", "12");
    const std::vector<ORVL::TLeaugeUserMatchPair> users{fx::userPair("20001", "甲", "20002", "乙", 1)};
    data.updateLeagueUserMatchPair(2, users);
    std::vector<ORVL::TLeaugeUserMatchPair> out;
    EXPECT_EQ(data.getLeagueUserMatchPair(2, 5, "11", "12", out), 0);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(data.getLeagueUserMatchPair(2, 3, "11", "12", out), 1);
    EXPECT_EQ(bytes(out), bytes(users));
    EXPECT_EQ(data.m_mapLeagueUserMatchPairs.count("2_3_11_12"), 1u);

    // Again city 5 is asked and city 3 is used. The report's key is city_uid_uid and holds no
    // round, unlike the key of the player pairings.
    data.doQueryCityPreliminariesPkReportRequest(1, 5, "20001", "20002");
    const ORVL::TPKReport report = fx::PkReportBuilder().result(1).build();
    data.updateLFPkReport(report);
    ORVL::TPKReport read;
    EXPECT_EQ(data.getLFPkReport(5, "20001", "20002", read), 0);
    EXPECT_EQ(data.getLFPkReport(3, "20001", "20002", read), 1);
    EXPECT_EQ(bytes(read), bytes(report));
    EXPECT_EQ(data.m_mapLeagueFightReports.count("3_20001_20002"), 1u);
}

} // namespace
} // namespace tessel
