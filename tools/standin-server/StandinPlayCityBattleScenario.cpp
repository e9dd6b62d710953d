/*
 * Takes the play-league entries one by one and shifts the times inside their replies by a fixed
 * number of seconds. The command picks the record type; the reply is decoded, its time fields are
 * moved and it is encoded again. Entries of commands without a case pass through as they are. The
 * rules get the same login time, so the running clock and the stored replies start together.
 */
#include "StandinPlayCityBattleScenario.h"

#include <exception>

#include "Jce.h"
#include "LeagueMsg.h"
#include "LoginMsg.h"
#include "ShopMsg.h"
#include "StandinEntriesFile.h"
#include "StandinPlayScenario.h"
#include "StandinPlayLeagueScenario.h"

namespace standin {

namespace standin_play_city_battle_scenario {

const uint32_t kCmdEnterGame = 4;
const uint32_t kCmdModuleConfig = 6;
const uint32_t kCmdMysteryList = 201;
const uint32_t kCmdMysteryBuy = 202;
const uint32_t kCmdMysteryPawn = 203;
const uint32_t kCmdMysterySuperRefresh = 218;
const uint32_t kCmdCreateLeague = 176;
const uint32_t kCmdMyLeague = 192;
const uint32_t kCmdQuickEnter = 282;

// A time of play moved to the battle day; 0 (no time) stays.
int32_t moved(int32_t seconds) {
    // The shift is the login minus the default server time, so that time lands exactly on the
    // login, and a moment 1200 s before it lands 1200 s before the login. Shifting a 0 would turn
    // "no time" into a real date.
    return seconds == 0 ? 0 : seconds + kPlayCityBattleShift;
}

template <typename T> bool decode(const std::string& data, T& out) {
    try {
        taf::JceInputStream<taf::BufferReader> is;
        is.setBuffer(data);
        out.readFrom(is);
        return true;
    } catch (const std::exception&) {
        // out may be half filled when reading throws, so after false the caller must drop it.
        return false;
    }
}

// The league's own times: its members' joining, its upgrades, its dissolution.
void moveLeague(ORVL::TLeagueDataDb& league) {
    for (ORVL::TLeaguePlayersDb& member : league.players)
        member.joinTime = moved(member.joinTime);
    for (auto& [id, building] : league.buildings)
        building.upgradeStartTime = moved(building.upgradeStartTime);
    for (auto& [id, art] : league.practices)
        art.upgradeStartTime = moved(art.upgradeStartTime);
    league.dissolveTime = moved(league.dissolveTime);
}

// The entry with the times it carries moved; entries of other commands, or
// whose data does not read as their record, as they are.
template <typename T, typename Move> void moveTimes(ScenarioEntry& e, Move move) {
    // The command is not looked at here, so the caller must name the record type that the
    // command's reply holds.
    T record;
    if (!decode(e.reply.data, record))
        return;
    move(record);
    e.reply.data = taf::jceBytes(record);
}

ScenarioEntry onTheBattleDay(ScenarioEntry e) {
    switch (e.cmd) {
    case kCmdEnterGame:
        moveTimes<ORVL::TEnterGameParamOut>(e, [](ORVL::TEnterGameParamOut& out) {
            // The day stamp and the shop renewal move with the clock to keep their distance from
            // it; moving the clock alone would make both look older by the whole shift.
            out.serverTime = moved(out.serverTime);
            out.profile.profileDb.dayStamp = moved(out.profile.profileDb.dayStamp);
            out.profile.profileDb.mysteryShopRefreshTime = moved(out.profile.profileDb.mysteryShopRefreshTime);
        });
        break;
    case kCmdModuleConfig:
        moveTimes<ORVL::TGetVersionByModuleInfoParamOut>(
            e, [](ORVL::TGetVersionByModuleInfoParamOut& out) { out.serverTime = moved(out.serverTime); });
        break;
    case kCmdMysteryList:
    case kCmdMysterySuperRefresh:
        moveTimes<ORVL::TGetMysticShopItemListParamOut>(e, [](ORVL::TGetMysticShopItemListParamOut& out) {
            // Both times move by the same amount, so the goods keep their age.
            out.serverTime = moved(out.serverTime);
            out.refreshTime = moved(out.refreshTime);
        });
        break;
    case kCmdCreateLeague:
    case kCmdMyLeague:
    case kCmdQuickEnter:
        // The three replies share one layout.
        moveTimes<ORVL::TLeagueMineParamOut>(e, [](ORVL::TLeagueMineParamOut& out) { moveLeague(out.league); });
        break;
    case kCmdMysteryBuy:
        moveTimes<ORVL::TBuyMysticShopItemParamOut>(
            e, [](ORVL::TBuyMysticShopItemParamOut& out) { out.serverTime = moved(out.serverTime); });
        break;
    case kCmdMysteryPawn:
        moveTimes<ORVL::TBuyMysticShopGemParamOut>(
            e, [](ORVL::TBuyMysticShopGemParamOut& out) { out.serverTime = moved(out.serverTime); });
        break;
    default:
        break;
    }
    return e;
}

std::vector<ScenarioEntry> buildPlayCityBattleScenario() {
    std::vector<ScenarioEntry> out;
    for (const ScenarioEntry& e : playLeagueScenario())
        out.push_back(onTheBattleDay(e));
    return out;
}

} // namespace standin_play_city_battle_scenario

std::vector<ScenarioEntry> playCityBattleScenario() {
    // Kept between a program's processes as play-league is, which it decodes and encodes again.
    static const std::vector<ScenarioEntry> entries =
        programCachedEntries("play-citybattle", standin_play_city_battle_scenario::buildPlayCityBattleScenario);
    return entries;
}

ScenarioRules playCityBattleScenarioRules() {
    ScenarioRules rules = playScenarioRules();
    // The one rule that differs from play's; it has to equal the shifted server time of the
    // replies.
    rules.chargeLedger.serverTime = kPlayCityBattleLogin;
    return rules;
}

} // namespace standin
