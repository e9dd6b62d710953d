/*
 * Builds the answers to commands 15 and 213 from the player's login data: dismissReplies turns
 * each general outside both team lists into a keyed success, dismissErrorReplies refuses without a
 * key, and addDismissConf supplies the refusal's text.
 */
#include "StandinDismissScenario.h"

#include <string>

#include "GeneralMsg.h"

namespace standin {

const char kDismissErrorText[] = "镖师押镖中，不能遣散";

namespace {

bool inATeam(const ORVL::TLoginDataOut& login, int32_t id) {
    for (const ORVL::TTeamGeneralDb& slot : login.team)
        if (slot.generalId == id)
            return true;
    for (const auto& slot : login.offTeam)
        if (slot.second.generalId == id)
            return true;
    return false;
}

} // namespace

void addDismissConf(ORVL::TConfData& conf) {
    conf.errorMessages[kDismissErrorCode] = kDismissErrorText;
}

std::vector<ScenarioEntry> dismissReplies(const ORVL::TLoginDataOut& login) {
    std::vector<ScenarioEntry> out;
    for (const auto& held : login.generals) {
        // With generals 1001 and 1002 held and 1001 in a slot, only 1002 gets entries, one per
        // command, so two in all.
        if (inATeam(login, held.first))
            continue;
        ORVL::TDismissPetParamOut reply;
        reply.dismiss.petId = held.first;
        for (uint32_t cmd : kDismissCommands)
            out.push_back(keyedBy(1, std::to_string(held.first), recordReply(cmd, reply)));
    }
    return out;
}

std::vector<ScenarioEntry> dismissErrorReplies(bool once) {
    std::vector<ScenarioEntry> out;
    for (uint32_t cmd : kDismissCommands)
        out.push_back(recordReply(cmd, ORVL::TDismissPetParamOut(), kDismissErrorCode, once));
    return out;
}

} // namespace standin
