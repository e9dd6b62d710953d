/*
 * Answers each outfit command with an empty notify, in table order; the error variant hands the
 * caller's code and one-shot flag on to bareReply.
 */
#include "StandinOutfitScenario.h"

#include "NoticeMsg.h"

namespace standin {

std::vector<ScenarioEntry> outfitReplies() {
    std::vector<ScenarioEntry> out;
    for (uint32_t cmd : kOutfitCommands)
        out.push_back(bareReply(cmd, ORVL::TDataNotify()));
    return out;
}

std::vector<ScenarioEntry> outfitErrorReplies(int code, bool once) {
    std::vector<ScenarioEntry> out;
    for (uint32_t cmd : kOutfitCommands)
        out.push_back(bareReply(cmd, ORVL::TDataNotify(), code, once));
    return out;
}

} // namespace standin
