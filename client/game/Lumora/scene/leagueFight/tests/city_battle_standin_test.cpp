// The city battle's answers of "play-league" as the client takes them: a started
// client past the home sends the city battle's requests as the map scene, its
// panels, the shop, the report panel and the strategy scene send them, and the
// landed reply handlers file the stand-in's answers into the player model where
// those screens read them: the thirteen cities and their configuration rows,
// the leagues' records, the roster, the sign-in, a destroy, a repair and a
// declaration, the pairings, duels and report of a field, the purchase; the time
// line puts Friday 13 March 2026 in the sign-in. Every request is answered.
#include "../../comm/tests/home_screen.h"

#include <set>
#include <string>
#include <vector>

#include "BattleReport.h"
#include "CityBattleDb.h"
#include "CityBattleMsg.h"
#include "LFCommGame.h"
#include "LeagueMsg.h"
#include "SceneRequest.h"
#include "StandinCityBattleScenario.h"
#include "StandinLeagueScenario.h"
#include "StandinPlayLeagueScenario.h"

namespace city_battle_standin_test {
namespace {

using namespace tessel;
using hometest::HomeScreenTest;

// Friday 13 March 2026, 18:00 at UTC+8: an hour into the sign-in.
const int64_t kBattleDaySignIn = 1773396000;

// Puts the play-league scenario under the home screen's fixture. The single case is one long run
// in which a block uses what earlier replies left in the model, so the order matters: the roster
// from 192 is compared with the leaguers of 256, the cities of 256 are then damaged, repaired and
// declared on, and the last block buys in the city repaired before. After the home button's tap
// the checks read the model, not what a screen draws.
class CityBattleStandinTest : public HomeScreenTest {
protected:
    void SetUp() override {
        // The base set-up comes first because the server's scenario is used right after it.
        // Clearing before adding leaves play-league's entries alone there, so an answer cannot
        // come from an entry that was present earlier.
        HomeScreenTest::SetUp();
        server().scenario().clear();
        standin::addEntries(server().scenario(), standin::playLeagueScenario());
        server().scenario().setAnyListedZone(standin::playScenarioRules().anyListedZone);
    }
    // Sends as the screens do (the waiting indicator, the reply to the shown scene)
    // and waits for the answer to be taken.
    template <class R> bool sendAndTake(int cmd, R in) {
        // The count taken here makes the wait look for a new request: if the command had gone out
        // once before, the wait is for the second one, and the old answer cannot satisfy it.
        const size_t before = requestsOf(static_cast<uint32_t>(cmd)).size();
        if (!queueRequestOn(data(), root()->m_pProtocolTransfer, nullptr, cmd, in, true))
            return false;
        // An answered request is not yet a filed one, so the wait goes on until the client is
        // idle. The result is false if either wait fails.
        return pumpUntilAnswered(static_cast<uint32_t>(cmd), before + 1) &&
               screen.pumpRequestsUntil([&] { return idle(); });
    }
    std::string uid() { return std::to_string(data()->m_stLoginParam.uid); }
    std::string league() { return std::to_string(data()->m_stProfile.leagueSelf.leagueId); }
    // The pointer leads into the model's own list, which replies change. Look the city up again
    // after a request instead of keeping it, and check for null when the id may be absent.
    const ORVL::TCityInfo* city(int32_t id) {
        for (const ORVL::TCityInfo& c : data()->m_vCities)
            if (c.cityId == id)
                return &c;
        return nullptr;
    }
};

TEST_F(CityBattleStandinTest, PlayLeaguesAnswersFillWhatTheCityBattleScreensRead) {
    ASSERT_NE(enterHomePastFirstVisit(), nullptr);
    screen.setPixels(false);
    CommData* d = data();
    // The clock is set before the time line is read below; the sign-in status checked there
    // depends on this hour.
    setServerNow(kBattleDaySignIn);
    const std::string own = standin::kPlayCityOwnLeague;
    ASSERT_EQ(league(), own);
    {
        SCOPED_TRACE("the configuration: cities, positions, keys, the time line on the battle day");
        EXPECT_EQ(d->m_stConfData.cities.size(), 13u);
        for (int32_t id = 1; id <= 13; ++id) {
            // A new row for each id, so that a lookup that finds nothing cannot pass with the
            // values of the row before.
            ORVL::TCityCF row;
            getCityCf(id, row);
            EXPECT_EQ(row.cityId, id);
            EXPECT_FALSE(row.name.empty()) << id;
        }
        for (int32_t field = 1; field <= 5; ++field) {
            ORVL::TCityBattleSceneCF row;
            getCityBattleSceneCF(field, row);
            EXPECT_EQ(row.sceneId, field);
        }
        EXPECT_EQ(d->m_stConfData.commConf["city_battle_xz_max"], "3");
        EXPECT_EQ(d->m_stConfData.commConf["city_battle_sign_tribute"], "30");
        EXPECT_EQ(getCurrLFStatus(), LF_TIME_SIGN);
        EXPECT_FALSE(getLeagueFightMapTopStatus().empty());
    }
    {
        SCOPED_TRACE("the home's league button: 192 and the league main scene, then a scene that takes no reply");
        ASSERT_NO_FATAL_FAILURE(tapSprite(home(), 2));
        ASSERT_TRUE(
            screen.tickUntil([&] { return screen.currentScene<SceneBase>(SCENE_LEAGUE_MAIN) != nullptr; }, 200));
        // The scene can appear before its requests are answered, and the roster that later blocks
        // walk through comes with those answers.
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        ASSERT_FALSE(d->m_stLeagueData.players.empty());
        // The replies below go to the shown scene: one that acts on none of them.
        screen.showScene(kNeutralScene, nullptr, false);
        screen.tick();
    }
    {
        SCOPED_TRACE("256: the cities, the leagues' records, the own record with the player not signed in");
        ORVL::TCityBattleLeagueInfoIn in;
        in.leagueId = league();
        ASSERT_TRUE(sendAndTake(CMD_GET_CITY_INFO, in));
        ASSERT_EQ(d->m_vCities.size(), 13u);
        ASSERT_NE(city(standin::kPlayRoyalCity), nullptr);
        EXPECT_NE(city(standin::kPlayRoyalCity)->ownerLeagueId, own);
        EXPECT_EQ(d->m_mapCityBattles.count(city(standin::kPlayRoyalCity)->ownerLeagueId), 1u);
        EXPECT_EQ(d->m_mapCityBattles.count(own), 1u);
        // Equal sizes together with one entry for each roster uid mean that both hold the same
        // members.
        EXPECT_EQ(d->m_stCityBattleLeague.leaguers.size(), d->m_stLeagueData.players.size());
        for (const ORVL::TLeaguePlayersDb& m : d->m_stLeagueData.players)
            EXPECT_EQ(d->m_stCityBattleLeague.leaguers.count(m.uid), 1u) << m.uid;
        ORVL::TCityBattleLeaguerInfo self;
        // The uid is checked along with the status, because a status of 0 alone could also come
        // from a record that was not found.
        getJoinStatus(uid(), self);
        EXPECT_EQ(self.uid, uid());
        EXPECT_EQ(self.joinStatus, 0) << "the sign button shows";
        ORVL::TCityBattleSceneInfo fields;
        getCitySceneInfo(standin::kPlayDestroyedCity, d->m_stCityBattleLeague.warCities, fields);
        EXPECT_EQ(fields.cityId, standin::kPlayDestroyedCity);
        EXPECT_FALSE(fields.areas.empty());
    }
    {
        SCOPED_TRACE("261: signed in, the tribute earned; 257 the same record");
        // Kept as a number because the sign-in changes the roster entry itself. The 30 added is
        // the tribute from the configuration checked above: a contribution of 100 must read 130
        // afterwards.
        int32_t before = 0;
        for (const ORVL::TLeaguePlayersDb& m : d->m_stLeagueData.players)
            if (m.uid == uid())
                before = m.contribution;
        ORVL::TSignCityBattleIn in;
        in.leagueId = league();
        ASSERT_TRUE(sendAndTake(CMD_SIGN_CITY_BATTLE, in));
        EXPECT_EQ(d->m_stCityBattleLeague.leaguers.at(uid()).joinStatus, 1);
        for (const ORVL::TLeaguePlayersDb& m : d->m_stLeagueData.players)
            if (m.uid == uid())
                EXPECT_EQ(m.contribution, before + 30);
        ORVL::TCityBattleLeagueInfoIn again;
        again.leagueId = league();
        ASSERT_TRUE(sendAndTake(CMD_BATTLE_LEAGUE_INFO, again));
        EXPECT_EQ(d->m_stCityBattleLeague.leaguers.at(uid()).joinStatus, 1);
    }
    {
        SCOPED_TRACE("258 and 259 on the selected city, 260 a third declaration");
        // A copy of the value, not a pointer to the city, since the reply lowers the defence in
        // the model: 500 would become 400.
        const int32_t defence = city(standin::kPlayDestroyedCity)->defence;
        // The selection is made before the request goes out and is switched again before the
        // repair, so that each reply meets the city it was asked for.
        d->m_nCityBattleCityId = standin::kPlayDestroyedCity;
        ORVL::TDestroyCityIn destroy;
        destroy.leagueId = league();
        destroy.cityId = standin::kPlayDestroyedCity;
        ASSERT_TRUE(sendAndTake(CMD_DESTROY_CITY, destroy));
        EXPECT_EQ(city(standin::kPlayDestroyedCity)->defence, defence - 100);
        EXPECT_EQ(d->m_stProfile.cityDestroys[standin::kPlayDestroyedCity], 1);
        EXPECT_EQ(d->m_nLastCityContribution, standin::kPlayCityContribution);
        d->m_nCityBattleCityId = standin::kPlayRepairedCity;
        ORVL::TRepairCityIn repair;
        repair.leagueId = league();
        repair.cityId = standin::kPlayRepairedCity;
        ASSERT_TRUE(sendAndTake(CMD_REPAIR_CITY, repair));
        EXPECT_EQ(d->m_stProfile.cityRepairs[standin::kPlayRepairedCity], 1);
        // This request goes through the model's own sender instead of sendAndTake(), so both waits
        // are written out here, as they are for the field queries below.
        d->doEnterCityBattleRequest(standin::kPlayDeclaredNext);
        ASSERT_TRUE(pumpUntilAnswered(CMD_JOIN_CITY_BATTLE));
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
        EXPECT_EQ(d->m_stCityBattleLeague.warCities.size(), 3u);
        ASSERT_NE(city(standin::kPlayDeclaredNext), nullptr);
        const auto& challengers = city(standin::kPlayDeclaredNext)->challengerLeagueIds;
        // Exactly one entry: the own league was added, and not a second time.
        EXPECT_EQ(std::count(challengers.begin(), challengers.end(), own), 1);
    }
    {
        SCOPED_TRACE("the outer field (263, 264, 265) and field 2 (278, 267, 268): pairings, duels, a report");
        const int32_t cityId = standin::kPlayDestroyedCity;
        // Duels and reports of field 2 have numbers 3 above those of field 1: 264 and 267, 265 and
        // 268. The pairings do not follow that step, 263 and 278, and are therefore chosen by a
        // condition.
        for (int32_t field : {1, 2}) {
            SCOPED_TRACE(field);
            d->doQueryCityPreliminariesLeagueRequest(field, cityId);
            ASSERT_TRUE(pumpUntilAnswered(field == 1 ? CMD_QUERY_CITY_PRELIM_LEAGUE_WWZ : CMD_QUERY_CITY_LEAGUE));
            ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
            // Pairings are filed under field and city joined by an underscore, so field 2 of city
            // 7 would be "2_7".
            const std::string key = std::to_string(field) + "_" + std::to_string(cityId);
            ASSERT_EQ(d->m_mapLeagueMatchPairs.count(key), 1u);
            // Copied because the requests below bring further replies into the model while the
            // pair is still needed.
            const ORVL::TLeaugeMatchPair pair = d->m_mapLeagueMatchPairs.at(key).front();
            EXPECT_EQ(pair.sideA.leagueId, own);
            if (field == 2) {
                // The one answer for field 2 also brings the pairings of fields 3 to 5.
                for (int32_t later = 3; later <= 5; ++later)
                    EXPECT_EQ(d->m_mapLeagueMatchPairs.count(std::to_string(later) + "_" + std::to_string(cityId)), 1u)
                        << later;
            }
            d->doQueryCityPreliminariesUserRequest(field, cityId, pair.sideA.leagueId, pair.sideB.leagueId);
            ASSERT_TRUE(pumpUntilAnswered(CMD_QUERY_CITY_PRELIM_USER_WWZ + 3 * (field - 1)));
            ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
            std::vector<ORVL::TLeaugeUserMatchPair> duels;
            ASSERT_EQ(d->getLeagueUserMatchPair(field, cityId, pair.sideA.leagueId, pair.sideB.leagueId, duels), 1);
            ASSERT_EQ(duels.size(), 4u);
            EXPECT_EQ(duels.front().userA.uid, uid()) << "the player's own duel";
            // Emptied on each pass, so that the single round found below comes from this field's
            // reply and not from the pass before.
            d->m_stPkReport = ORVL::TPKReport();
            d->doQueryCityPreliminariesPkReportRequest(field, cityId, duels.front().userA.uid, duels.front().userB.uid);
            ASSERT_TRUE(pumpUntilAnswered(CMD_QUERY_CITY_PRELIM_PK_REPORT_WWZ + 3 * (field - 1)));
            ASSERT_TRUE(screen.pumpRequestsUntil([&] { return idle(); }));
            EXPECT_EQ(d->m_stPkReport.rounds.size(), 1u) << "the replay's report";
            ORVL::TPKReport cached;
            // The report must be in two places: the current report checked above and the store
            // searched by city and both players, where a result of 1 means found.
            EXPECT_EQ(d->getLFPkReport(cityId, duels.front().userA.uid, duels.front().userB.uid, cached), 1);
            EXPECT_EQ(cached.rounds.size(), 1u);
        }
    }
    {
        SCOPED_TRACE("279: one of an own city's first product, its price off the yuanbao");
        // Taken before the purchase, because the reply changes the balance in the model.
        const int32_t yuanbao = d->m_stLoginData.yuanBao;
        d->m_nCityBattleCityId = standin::kPlayRepairedCity;
        ORVL::TBuyCityProduceParamIn in;
        in.leagueId = league();
        in.cityId = standin::kPlayRepairedCity;
        in.productId = standin::kPlayCityProductItem;
        in.count = 1;
        ASSERT_TRUE(sendAndTake(CMD_CITY_PRODUCT_BUY, in));
        EXPECT_EQ(d->m_stProfile.cityProductBuys[standin::kPlayRepairedCity][standin::kPlayCityProductItem], 1);
        EXPECT_EQ(d->m_stLoginData.yuanBao, yuanbao - standin::kPlayCityProductPrice);
    }
    // Stands at the end so that it covers the requests of the whole run, including those the home
    // and the league scene sent by themselves.
    EXPECT_EQ(screen.unansweredRequests(), "") << "every command sent is answered by play-league";
}

} // namespace
} // namespace city_battle_standin_test
