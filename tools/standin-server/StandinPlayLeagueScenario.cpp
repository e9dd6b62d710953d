/*
 * Rewrites two of play's entries so that the player enters as a member of the league world's
 * league and the league query returns that league. Both replies start from
 * playLeagueEnterGameReply, so the player's own league state is the same in each.
 */
#include "StandinPlayLeagueScenario.h"

#include <string>

#include "LeagueArtsFixtures.h"
#include "LeagueFeastFixtures.h"
#include "LeagueFixtures.h"
#include "StandinEntriesFile.h"
#include "StandinPlayScenario.h"

namespace standin {

namespace {

const uint32_t kCmdEnterGame = 4;
const uint32_t kCmdQueryMyLeague = 192;

// Leaves out session and keyed entries, so the new player's own enter-game answer stays.
bool isPlainAnswer(const ScenarioEntry& e, uint32_t cmd) {
    return e.cmd == cmd && e.token.empty() && e.key.empty();
}

std::string playLeagueUid() {
    return std::to_string(playLoginReply().uid);
}

} // namespace

ORVL::TEnterGameParamOut playLeagueEnterGameReply() {
    // Play's configuration already includes the league world, feast and art rows, so only the
    // player changes. The studied arts are added after leagueSelf is assigned, which would
    // otherwise overwrite them.
    ORVL::TEnterGameParamOut out = playEnterGameReply();
    out.profile.profileDb.leagueSelf = ORVL::fixtures::leagueWorldSelf();
    ORVL::fixtures::addLeagueArtsStudied(out.profile.profileDb.leagueSelf);
    return out;
}

ORVL::TLeagueMineParamOut playLeagueMineReply() {
    const ORVL::TEnterGameParamOut game = playLeagueEnterGameReply();
    ORVL::TLeagueMineParamOut out;
    // The league and its art upgrade below take the same server time, so their running times share
    // one base.
    out.league = ORVL::fixtures::leagueWorldLeague(static_cast<int32_t>(game.serverTime), playLeagueUid(), 6, true);
    // A third feast, so that the feast scene shows two rows.
    out.league.addVits.push_back(ORVL::fixtures::leagueWorldThirdFeast(playLeagueUid(), 6));
    // The team arts, one of them upgrading.
    ORVL::fixtures::addLeagueArtsPractices(out.league, static_cast<int32_t>(game.serverTime));
    out.self = game.profile.profileDb.leagueSelf;
    return out;
}

namespace {

std::vector<ScenarioEntry> buildPlayLeagueScenario() {
    std::vector<ScenarioEntry> out;
    for (const ScenarioEntry& e : playScenario()) {
        if (isPlainAnswer(e, kCmdEnterGame))
            out.push_back(datedAs(e, recordReply(kCmdEnterGame, playLeagueEnterGameReply())));
        else if (isPlainAnswer(e, kCmdQueryMyLeague))
            out.push_back(recordReply(kCmdQueryMyLeague, playLeagueMineReply()));
        else
            out.push_back(e);
    }
    return out;
}

} // namespace

std::vector<ScenarioEntry> playLeagueScenario() {
    // Kept between a program's processes as play is: it rebuilds play's player.
    static const std::vector<ScenarioEntry> entries = programCachedEntries("play-league", buildPlayLeagueScenario);
    return entries;
}

} // namespace standin
