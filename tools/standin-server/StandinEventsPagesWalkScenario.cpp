/*
 * Stores one error text in the configuration and builds one answer to the claim command for each
 * type in kPlayChainPageTypes. Each answer pairs the award with a change notice holding the step's
 * record after the claim. The two functions share no state and can be called in any order.
 */
#include "StandinEventsPagesWalkScenario.h"

#include <string>

#include "ConfBuilder.h"
#include "EventMsg.h"
#include "Jce.h"
#include "ProfileDb.h"
#include "SocialGameCommDef.h"
#include "StandinChainPagesScenario.h"
#include "StandinEventsScenario.h"
#include "StandinPlayScenario.h"

namespace standin {

namespace events_pages_walk_scenario {
const int32_t kNotifyChainActives = 26;
const int32_t kClaimCommand = 280;
} // namespace events_pages_walk_scenario

void addPlayEventsPagesWalkConf(ORVL::TConfData& conf) {
    conf.errorMessages[kPlayLeagueCode] = kPlayNoLeagueText;
}

std::vector<ScenarioEntry> playEventsPagesWalkReplies() {
    namespace k = events_pages_walk_scenario;
    std::vector<ScenarioEntry> out;
    for (int32_t type : kPlayChainPageTypes) {
        const int32_t id = kPlayChainPageStepBase + type;
        // The player's record as play holds it, now claimed.
        ORVL::TChainActiveDb claimed;
        claimed.state = 2;
        claimed.claimed = true;
        claimed.progress = kPlayChainPageTarget;
        ORVL::TChainActiveAwardParamOut award;
        award.awards = {tessel::confAward(2, 0, kPlayChainAwardSilver)};
        // The record travels as Jce bytes under the same id that keys the reply by tag 1, so a
        // claim of one step marks that step and no other.
        award.notify.changes[k::kNotifyChainActives][id] = taf::jceBytes(claimed);
        out.push_back(keyedBy(1, std::to_string(id), recordReply(k::kClaimCommand, award)));
    }
    return out;
}

} // namespace standin
