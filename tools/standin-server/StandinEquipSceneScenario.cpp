/*
 * Lists fixed answers to commands 24, 25 and 26, once as successes and once as refusals, while
 * addEquipSceneConf supplies the texts of the three codes; both lists must keep the same order and
 * record types.
 */
#include "StandinEquipSceneScenario.h"

#include "EquipmentMsg.h"
#include "NoticeMsg.h"

namespace standin {

const char kEquipWearRefusedText[] = "该装备无法穿戴";
const char kEquipNoSilverText[] = "银两不足，无法强化";
const char kEquipLevelCapText[] = "装备等级已达强化上限";

namespace {

const uint32_t kCmdEquipChange = 24;
const uint32_t kCmdEquipDown = 25;
const uint32_t kCmdEquipUpgrade = 26;

} // namespace

void addEquipSceneConf(ORVL::TConfData& conf) {
    conf.errorMessages[kEquipWearRefusedCode] = kEquipWearRefusedText;
    conf.errorMessages[kEquipNoSilverCode] = kEquipNoSilverText;
    conf.errorMessages[kEquipLevelCapCode] = kEquipLevelCapText;
}

// Wearing and taking off answer with a bare TDataNotify, strengthening with a record of its own,
// so the entries are not interchangeable.
std::vector<ScenarioEntry> equipSceneReplies() {
    return {
        bareReply(kCmdEquipChange, ORVL::TDataNotify()),
        bareReply(kCmdEquipDown, ORVL::TDataNotify()),
        recordReply(kCmdEquipUpgrade, ORVL::TUpgradeEquipmentParamOut()),
    };
}

std::vector<ScenarioEntry> equipSceneErrorReplies(int code, bool once) {
    // Each with its record's empty form, which the client decodes on the error path too.
    return {
        bareReply(kCmdEquipChange, ORVL::TDataNotify(), code, once),
        bareReply(kCmdEquipDown, ORVL::TDataNotify(), code, once),
        recordReply(kCmdEquipUpgrade, ORVL::TUpgradeEquipmentParamOut(), code, once),
    };
}

} // namespace standin
