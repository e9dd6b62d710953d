// The stand-in's answers to the city battle (256 to 261, 263 to 279) fitting
// the league of "play" and "play-league" (the league world's, LeagueFixtures.h,
// with play's player its leader), and the configuration the map, its panels,
// the report panel and the strategy screen read. Built into the
// standin-scenario tool and the tests only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "BattleReport.h"
#include "CityBattleDb.h"
#include "LoginMsg.h"
#include "ProfileDb.h"
#include "StandinScenarioWriter.h"

namespace ORVL {
struct TConfData;
}

namespace standin {

// The leagues of play's city map: the player's (the founded league, kPlayFoundedLeague),
// the west league holding the royal city 13, the south league.
extern const char kPlayCityOwnLeague[];
extern const char kPlayCityWestLeague[];
extern const char kPlayCitySouthLeague[];
extern const char kPlayCityWestName[];
extern const char kPlayCitySouthName[];
// The royal city, held by the west league.
const int32_t kPlayRoyalCity = 13;
// The own league holds 7, 8 and 10 and has declared on 11 and 3, in its record's
// order (the strategy scene opens on the first, whose fields have laid-out
// members); 260 declares on kPlayDeclaredNext; 258 lowers the defence of
// kPlayDestroyedCity (the west's, declared on), 259 raises that of
// kPlayRepairedCity (held).
const int32_t kPlayHeldCities[] = {7, 8, 10};
const int32_t kPlayDeclaredCities[] = {11, 3};
const int32_t kPlayDeclaredNext = 6;
// 260 is keyed by the city (tag 2): every city the own league neither holds nor
// has declared on is declared on as 6 is, its declaration paid from the league's
// funds ("city_battle_yuanbao"); any other city is refused with
// kPlayDeclareRefusedCode and its text.
const int kPlayDeclareRefusedCode = 2601;
extern const char kPlayDeclareRefusedText[];
const int32_t kPlayDestroyedCity = 11;
const int32_t kPlayRepairedCity = 7;
// The layout (262) is answered with the signed-in record holding the layout sent,
// for a field the league may lay out and a layout one step from the record's
// (kPlaySavedLayoutCity's field kPlaySavedLayoutField holds one member, the
// walks' save); any other layout is refused with kPlayLayoutRefusedCode and its text.
const int32_t kPlaySavedLayoutCity = 11;
const int32_t kPlaySavedLayoutField = 2;
const int32_t kPlayLayoutRefusedCode = 2621;
extern const char kPlayLayoutRefusedText[];
// When the roster's signed-in members signed in (their entries' tag 12): Friday
// 13 March 2026 17:10 at UTC+8, on the battle day the walks use.
const int32_t kPlayCitySignMoment = 1773393000;
// The west league's fighters the duels pit play's members against.
extern const char* const kPlayCityWestFighters[4];
// The products of the city shops (7: three, 8: two, 10: one, 11: one). A
// purchase (279) is keyed by city, product and count (tags 2 to 4): every count
// of a product of an own city's shop up to its daily limit that the yuanbao
// pays, answered with the count bought today, the items gained and the count
// times the price off the yuanbao; any other purchase is refused with
// kPlayShopRefusedCode and its text.
const int32_t kPlayCityProductItem = 2101;
const int32_t kPlayCityProductPrice = 50;
const int kPlayShopRefusedCode = 2791;
extern const char kPlayShopRefusedText[];
const int32_t kPlayCityContribution = 10;
// The holder's weekly reward packet of every city.
const int32_t kPlayCityRewardPacket = 8201;
// The post rewards (category 6) of the cities the fixtures leave without: the
// leader's, the vice leader's and the other members' amounts, each times the city id.
const int32_t kPlayCityPostRewards[3][2] = {{6, 5000}, {5, 3000}, {1, 1000}};

// The thirteen cities, the five positions, rewards and relationships
// (CityBattleFixtures.h) with weekly rewards of every city (the holder's funds and
// kPlayCityRewardPacket, the others' funds), post rewards of cities 12 and 13 as
// well (kPlayCityPostRewards by post, times the city id), the refusals' texts,
// the shops' products and their items, and in the shared
// and every zone's settings "city_battle_xz_max" 3, "city_battle_sign_tribute" 30,
// the city panel's cost keys and the weekly time line (Friday 17:00, sign-in
// 10800 s, layout 3600 s, bouts of 300 s).
void addPlayCityBattleConf(ORVL::TConfData& conf);
// The own league's battle record: the league, a roster of the league world's
// members (uid the player, not signed in unless signedIn; the others signed in
// or laid out; signed in at kPlayCitySignMoment) with the names, powers and
// portraits of their hot data, the declared and held cities with their fields'
// results 0, 1 and 2 and laid-out user ids.
ORVL::TCityBattleLeagueInfo playCityBattleLeague(const std::string& uid, bool signedIn);
// 256: the thirteen cities, the three leagues' battle records by league id, the
// own league's record (the player not signed in).
ORVL::TCitysInfoOut playCityInfoReply(const std::string& uid);
// The outer battle's pairings (263) and those of fields 2 to 5 (278).
std::vector<ORVL::TLeaugeMatchPair> playCityLeaguePairs(int32_t field);
// The duels of a pairing (264 and the like): the player wins three in a row, then
// another member wins one; portraits of the team's generals, levels set.
std::vector<ORVL::TLeaugeUserMatchPair> playCityUserPairs(const std::string& uid, const ORVL::TProfileDb& profile,
                                                          const ORVL::TLoginDataOut& login);
// A duel's fight report (265 and the like): one round, as play's arena fight.
ORVL::TPKReport playCityFightReport(const ORVL::TProfileDb& profile, const ORVL::TLoginDataOut& login);
// Code 0 to 257 to 261 and 263 to 279 with the records above, 262 as said at
// kPlaySavedLayoutCity; play answers 256
// among the league main scene's replies, and 60 and 96 of its own.
std::vector<ScenarioEntry> playCityBattleReplies(const std::string& uid, const ORVL::TProfileDb& profile,
                                                 const ORVL::TLoginDataOut& login);

} // namespace standin
