// The city battle replies: destroy and repair filed under the selected city with
// the own member's contribution, the sign-in contribution from the
// configuration, entering (its notify applied, an empty battle key leaving the
// battles), the city shop's product id and count, the city list, and the
// preliminaries caches keyed by what the requests remembered and, for player
// pairings, by the command's scene.
#include <gtest/gtest.h>

#include "BattleReport.h"
#include "CityBattleDb.h"
#include "CityBattleMsg.h"
#include "CommandTable.h"
#include "LeagueFixtures.h"
#include "ReplyHarness.h"
#include "handler_fixture.h"
#include "ReplySteps.h"
#include "SmallWorld.h"

using namespace tessel;

namespace {

using W = SmallWorld;
using ORVL::fixtures::cityInfo;

const int32_t kUnlistedCity = 99;

class CityBattleHandlersTest : public HandlerFixture {
protected:
    void SetUp() override {
        HandlerFixture::SetUp();
        data->m_nCityBattleCityId = W::kCityId2;
    }
    ORVL::TLeaguePlayersDb& own() { return data->m_stLeagueData.players.at(1); }
    int32_t cityDefence(size_t index) const { return data->m_vCities.at(index).defence; }
};

} // namespace

// The count goes under the selected city whatever city the reply names; a city not
// listed is not added; the contribution is shown and earned by the own member.
TEST_F(CityBattleHandlersTest, DestroyAndRepairAreFiledUnderTheSelectedCity) {
    ORVL::TDestroyCityOut destroy;
    destroy.city = cityInfo(W::kCityId, "77", 40);
    destroy.contributionGained = 6;
    destroy.actionCount = 2;
    ASSERT_EQ(send(CMD_DESTROY_CITY, destroy), 0);
    EXPECT_EQ(cityDefence(0), 40);
    EXPECT_EQ(data->m_stProfile.cityDestroys, (std::map<int32_t, int32_t>{{W::kCityId2, 2}}));
    EXPECT_EQ(data->m_nLastCityContribution, 6);
    EXPECT_EQ(own().contribution, W::kOwnContribution + 6);
    EXPECT_EQ(own().totalContribution, W::kOwnTotalContribution + 6);

    ORVL::TRepairCityOut repair;
    repair.city = cityInfo(kUnlistedCity, "", 10);
    repair.contributionGained = 4;
    repair.actionCount = 3;
    ASSERT_EQ(send(CMD_REPAIR_CITY, repair), 0);
    EXPECT_EQ(data->m_vCities.size(), 2u);
    EXPECT_EQ(data->m_stProfile.cityRepairs, (std::map<int32_t, int32_t>{{W::kCityId2, 3}}));
    EXPECT_EQ(data->m_nLastCityContribution, 4);
    EXPECT_EQ(own().contribution, W::kOwnContribution + 10);
}

TEST_F(CityBattleHandlersTest, SigningInEarnsTheConfiguredTribute) {
    ORVL::TCityBattleLeagueInfo info;
    info.aux4 = 3;
    TBareReply<ORVL::TCityBattleLeagueInfo> signIn;
    signIn.value = info;
    for (const char* tribute : std::initializer_list<const char*>{"0", "-5", nullptr}) {
        SCOPED_TRACE(tribute == nullptr ? "absent" : tribute);
        data->m_stConfData.commConf.erase("city_battle_sign_tribute");
        if (tribute != nullptr)
            data->m_stConfData.commConf["city_battle_sign_tribute"] = tribute;
        ASSERT_EQ(send(CMD_SIGN_CITY_BATTLE, signIn), 0);
        EXPECT_EQ(own().contribution, W::kOwnContribution);
        EXPECT_EQ(own().totalContribution, W::kOwnTotalContribution);
    }
    data->m_stConfData.commConf["city_battle_sign_tribute"] = "30";
    ASSERT_EQ(send(CMD_SIGN_CITY_BATTLE, signIn), 0);
    EXPECT_EQ(own().contribution, W::kOwnContribution + 30);
    EXPECT_EQ(own().totalContribution, W::kOwnTotalContribution + 30);
    EXPECT_EQ(data->m_stCityBattleLeague.aux4, 3);
}

// Entering applies its notify like the destroy and repair replies; an empty battle
// key leaves the battles, the league's funds are the reply's.
TEST_F(CityBattleHandlersTest, EnteringStoresTheBattleAndAppliesItsNotify) {
    ORVL::TEnterCityBattleOut enter;
    enter.leagueBattleInfo.aux4 = 8;
    enter.leagueFunds = 1234;
    enter.city = cityInfo(W::kCityId2, "77", 70);
    enter.notify.changes[2][W::kItemId] = "2";
    ASSERT_EQ(send(CMD_JOIN_CITY_BATTLE, enter), 0);
    EXPECT_TRUE(data->m_mapCityBattles.empty());
    EXPECT_EQ(data->m_stCityBattleLeague.aux4, 8);
    EXPECT_EQ(data->m_stLeagueData.funds, 1234);
    EXPECT_EQ(cityDefence(1), 70);
    EXPECT_EQ(data->m_stLoginData.items[W::kItemId], 2);

    enter.leagueBattleInfo.league = ORVL::fixtures::cityBattleLeague("77", "镖局");
    ASSERT_EQ(send(CMD_JOIN_CITY_BATTLE, enter), 0);
    ASSERT_EQ(data->m_mapCityBattles.count("77"), 1u);
    EXPECT_EQ(data->m_mapCityBattles.at("77").leagueName, "镖局");
}

// The product is the purchase's sale item id; its balance flag is no product.
TEST_F(CityBattleHandlersTest, TheCityShopCountsProductsPerSelectedCity) {
    data->m_nCityBattleCityId = W::kCityId;
    ORVL::TBuyCityProduceParamOut buy;
    buy.purchase.balanceFlag = 1;
    buy.purchase.saleItemId = 7;
    buy.purchase.buyStatus.boughtCount = 5;
    ASSERT_EQ(send(CMD_CITY_PRODUCT_BUY, buy), 0);
    EXPECT_EQ(data->m_stProfile.cityProductBuys,
              (std::map<int32_t, std::map<int32_t, int32_t>>{{W::kCityId, {{7, 5}}}}));
    buy.purchase.buyStatus.boughtCount = 2;
    ASSERT_EQ(send(CMD_CITY_PRODUCT_BUY, buy), 0);
    EXPECT_EQ(data->m_stProfile.cityProductBuys.at(W::kCityId), (std::map<int32_t, int32_t>{{7, 2}}));
}

TEST_F(CityBattleHandlersTest, TheCityListAndTheLeagueInformation) {
    ORVL::TCitysInfoOut cities = ORVL::fixtures::fullCitysInfoOut();
    ASSERT_EQ(send(CMD_GET_CITY_INFO, cities), 0);
    EXPECT_EQ(data->m_vCities.size(), cities.cities.size());
    EXPECT_EQ(data->m_mapCityBattles.size(), cities.leaguesById.size());
    EXPECT_EQ(taf::jceBytes(data->m_stCityBattleLeague), taf::jceBytes(cities.leagueBattleInfo));

    for (int cmd : {CMD_BATTLE_LEAGUE_INFO, CMD_LAYOUT_CITY_BATTLE}) {
        SCOPED_TRACE(cmd);
        TBareReply<ORVL::TCityBattleLeagueInfo> info;
        info.value.aux4 = cmd;
        ASSERT_EQ(send(cmd, info), 0);
        EXPECT_EQ(data->m_stCityBattleLeague.aux4, cmd);
    }
}

// 257 and 262 apply the notify an earlier reply left in the model: an entry of it
// that failed to decode went with that reply and fails none of them.
TEST_F(CityBattleHandlersTest, ANotifyEntryThatFailedIsNotMetAgainByTheLeagueInformation) {
    ORVL::TEnterCityBattleOut enter;
    enter.notify.changes[24][300] = std::string("\xff\xff", 2); // no prestige record
    ASSERT_EQ(send(CMD_JOIN_CITY_BATTLE, enter), ProtocolData::kDecodeFailedCode);
    for (int cmd : {CMD_BATTLE_LEAGUE_INFO, CMD_LAYOUT_CITY_BATTLE}) {
        SCOPED_TRACE(cmd);
        TBareReply<ORVL::TCityBattleLeagueInfo> info;
        info.value.aux4 = cmd;
        ASSERT_EQ(send(cmd, info), 0);
        EXPECT_EQ(data->m_stCityBattleLeague.aux4, cmd);
    }
    EXPECT_EQ(data->m_stLoginData.prestiges.count(300), 0u);
}

// Player pairings are filed under the command's scene, the selected city and the
// two keys the request remembered.
TEST_F(CityBattleHandlersTest, PlayerPairingsAndReportsAreFiledUnderWhatTheRequestsRemembered) {
    data->m_sLfQueryLeagueA = "a";
    data->m_sLfQueryLeagueB = "b";
    TBareReply<std::vector<ORVL::TLeaugeUserMatchPair>> users;
    users.value = ORVL::fixtures::fullUserMatchPairs();
    ASSERT_EQ(send(CMD_QUERY_CITY_PRELIM_USER_WWZ, users), 0);
    users.value.resize(1);
    ASSERT_EQ(send(CMD_QUERY_CITY_PRELIM_USER_XNZ, users), 0);
    ASSERT_EQ(send(CMD_QUERY_CITY_PRELIM_USER_DTZ, users), 0);
    EXPECT_EQ(data->m_mapLeagueUserMatchPairs.at("1_12_a_b").size(), ORVL::fixtures::fullUserMatchPairs().size());
    EXPECT_EQ(data->m_mapLeagueUserMatchPairs.at("2_12_a_b").size(), 1u);
    EXPECT_EQ(data->m_mapLeagueUserMatchPairs.count("5_12_a_b"), 1u);
    EXPECT_EQ(data->m_mapLeagueUserMatchPairs.size(), 3u);

    data->m_sLfReportLeagueA = "u1";
    data->m_sLfReportLeagueB = "u2";
    TBareReply<ORVL::TPKReport> report;
    report.value.result = 1;
    ASSERT_EQ(send(CMD_QUERY_CITY_PRELIM_PK_REPORT_JDZ, report), 0);
    EXPECT_EQ(data->m_mapLeagueFightReports.at("12_u1_u2").result, 1);
    EXPECT_EQ(data->m_stPkReport.result, 1);
}

// 278 stamps the scenes 2 to 5 of the selected city, then stores the scenes it holds.
TEST_F(CityBattleHandlersTest, LeaguePairingsOfTheJointScenesStampEverySceneTheyAnswer) {
    TBareReply<std::map<int32_t, std::vector<ORVL::TLeaugeMatchPair>>> joint;
    data->m_mapLeagueMatchPairs["4_12"].resize(2);
    ASSERT_EQ(send(CMD_QUERY_CITY_LEAGUE, joint), 0);
    const int32_t now = data->getServerNow();
    EXPECT_EQ(data->m_mapLeagueMatchPairTimes,
              (std::map<std::string, int32_t>{{"2_12", now}, {"3_12", now}, {"4_12", now}, {"5_12", now}}));
    EXPECT_EQ(data->m_mapLeagueMatchPairs.size(), 1u);
    EXPECT_EQ(data->m_mapLeagueMatchPairs.at("4_12").size(), 2u);

    data->m_mapLeagueMatchPairTimes.clear();
    joint.value[3] = ORVL::fixtures::fullLeagueMatchPairs();
    ASSERT_EQ(send(CMD_QUERY_CITY_LEAGUE, joint), 0);
    EXPECT_EQ(data->m_mapLeagueMatchPairTimes.size(), 4u);
    EXPECT_EQ(data->m_mapLeagueMatchPairs.at("3_12").size(), joint.value[3].size());
    EXPECT_EQ(data->m_mapLeagueMatchPairs.at("4_12").size(), 2u);
    EXPECT_EQ(data->m_mapLeagueMatchPairs.size(), 2u);

    // A single-scene reply goes under the scene of the request.
    data->m_nCityBattleRound = 1;
    TBareReply<std::vector<ORVL::TLeaugeMatchPair>> first;
    first.value.resize(1);
    ASSERT_EQ(send(CMD_QUERY_CITY_PRELIM_LEAGUE_WWZ, first), 0);
    EXPECT_EQ(data->m_mapLeagueMatchPairs.at("1_12").size(), 1u);
    EXPECT_EQ(data->m_mapLeagueMatchPairTimes.at("1_12"), now);
}
