/*
 * Builds the scripted answers to the two general upgrade commands, each as an out record handed to
 * recordReply with its command id, result code and one-shot flag. Success replies copy the
 * caller's general into the record; error replies pass a freshly constructed one. No state is
 * kept, so calls may come in any order.
 */
#include "StandinClassUpScenario.h"

#include "GeneralMsg.h"

namespace standin {

ScenarioEntry roleLvUpReply(const ORVL::TGeneralInfo& raised, bool once) {
    ORVL::TUpgradeGeneralClassParamOut out;
    // The general goes in exactly as given; nothing is raised here, so the caller must already
    // have applied the step.
    out.general = raised;
    return recordReply(kRoleLvUpCommand, out, 0, once);
}

// Same path as roleLvUpReply, but command 219 has its own out record, so the two types can't be
// swapped even though both carry a general.
ScenarioEntry classUpReply(const ORVL::TGeneralInfo& raised, bool once) {
    ORVL::TUpgradeNormalGeneralClassParamOut out;
    out.general = raised;
    return recordReply(kClassUpCommand, out, 0, once);
}

ScenarioEntry roleLvUpErrorReply(int code, bool once) {
    // The code comes before once; int and bool convert to each other, so swapped arguments could
    // compile unnoticed.
    return recordReply(kRoleLvUpCommand, ORVL::TUpgradeGeneralClassParamOut(), code, once);
}

ScenarioEntry classUpErrorReply(int code, bool once) {
    return recordReply(kClassUpCommand, ORVL::TUpgradeNormalGeneralClassParamOut(), code, once);
}

} // namespace standin
