/*
 * Builds the replies to the rebuild command and registers the text of its refusal code. A success
 * carries a general made by rebuiltGeneral, while a refusal carries a default record.
 */
#include "StandinRenewScenario.h"

#include "SocialGameCommDef.h"
#include "GeneralMsg.h"

namespace standin {

const char kRenewErrorText[] = "洗髓丹不足";

ORVL::TGeneralInfo rebuiltGeneral(const ORVL::TGeneralInfo& held, const int32_t (&aptitudes)[5]) {
    // Working on a copy leaves the held general unchanged and carries over everything but the five
    // aptitudes.
    ORVL::TGeneralInfo out = held;
    ORVL::TAbility& a = out.general.ability;
    a.extAttack = aptitudes[0];
    a.extDefence = aptitudes[1];
    a.hp = aptitudes[2];
    a.intAttack = aptitudes[3];
    a.intDefence = aptitudes[4];
    return out;
}

ScenarioEntry renewReply(const ORVL::TGeneralInfo& rebuilt, bool once) {
    ORVL::TRebuildGeneralParamOut out;
    out.general = rebuilt;
    return recordReply(kRenewCommand, out, 0, once);
}

ScenarioEntry renewErrorReply(bool once, int code) {
    // The record's empty form, which the client decodes on the error path too.
    return recordReply(kRenewCommand, ORVL::TRebuildGeneralParamOut(), code, once);
}

void addRenewConf(ORVL::TConfData& conf) {
    // Replaces any text already stored under this code.
    conf.errorMessages[kRenewErrorCode] = kRenewErrorText;
}

} // namespace standin
