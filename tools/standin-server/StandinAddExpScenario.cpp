/*
 * Builds the configuration text, the changed general and the success or error replies for the
 * experience book command.
 */
#include "StandinAddExpScenario.h"

#include <algorithm>
#include <limits>

#include "GeneralMsg.h"

namespace standin {

const char kAddExpErrorText[] = "经验书数量不足";

void addAddExpConf(ORVL::TConfData& conf) {
    conf.errorMessages[kAddExpErrorCode] = kAddExpErrorText;
}

ORVL::TGeneralInfo generalWithBooks(ORVL::TGeneralInfo general, int32_t count) {
    // The sum is done in 64 bits and then clamped: 300000 books give 3000000000, which a 32-bit
    // product could not hold, and end at 2147483647.
    const int64_t exp = int64_t(general.general.exp) + int64_t(count) * kExpPerBook;
    general.general.exp = static_cast<int32_t>(
        std::clamp<int64_t>(exp, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    return general;
}

ScenarioEntry addExpReply(const ORVL::TGeneralInfo& general, bool once) {
    ORVL::TRebuildGeneralParamOut out;
    out.general = general;
    return recordReply(kCmdAddExp, out, 0, once);
}

ScenarioEntry addExpErrorReply(bool once, int code) {
    return recordReply(kCmdAddExp, ORVL::TRebuildGeneralParamOut(), code, once);
}

} // namespace standin
