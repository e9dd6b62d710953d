/*
 * Makes the replies to commands 191 and 196 from the league world's fixtures, at the same server
 * time for both, so that the feasts they name are those of the league the player sees.
 */
#include "StandinLeagueFeastScenario.h"

#include <cstdint>

#include "LeagueFeastFixtures.h"
#include "LeagueFixtures.h"
#include "PlayerFixtures.h"
#include "SocialGameCommDef.h"
#include "StandinDefaultScenario.h"

namespace standin {

namespace {
const uint32_t kCmdUseVit = 191;
const uint32_t kCmdBuyVit = 196;
} // namespace

ORVL::TLeagueUseVitParamOut playLeagueUseVitReply(const std::string& uid) {
    ORVL::TConfData conf;
    ORVL::fixtures::addLeagueWorldConf(conf);
    ORVL::TLeagueUseVitParamOut out;
    out.vitGained = conf.leagues[ORVL::fixtures::kLeagueWorldLevel].feastStamina;
    // Taking the front feast needs a fixture with at least one.
    out.addVit = ORVL::fixtures::leagueWorldLeague(kDefaultServerTime, uid, 6, false).addVits.front();
    // Portion count and eater list are raised together, or the feast would show a portion nobody
    // ate.
    out.addVit.eatenCount += 1;
    out.addVit.eaterUids.push_back(uid);
    return out;
}

ORVL::TLeagueBuyVitParamOut playLeagueBuyVitReply(const std::string& uid) {
    ORVL::TLeagueBuyVitParamOut out;
    out.addVits =
        ORVL::fixtures::leagueFeastsAfterPurchase(kDefaultServerTime, ORVL::fixtures::fullProfileDb().roleName, uid);
    return out;
}

std::vector<ScenarioEntry> playLeagueFeastReplies(const std::string& uid) {
    return {recordReply(kCmdUseVit, playLeagueUseVitReply(uid)), recordReply(kCmdBuyVit, playLeagueBuyVitReply(uid))};
}

} // namespace standin
