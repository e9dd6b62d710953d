#include "StandinPlayScenario.h"

#include "StandinDefaultScenario.h"

namespace standin {

namespace {

const uint32_t kCmdLogin = 2;
const uint32_t kCmdRegister = 3;
const uint16_t kClientVersion = 2201;
const char* const kZoneNames[] = {"青龙", "白虎", "朱雀", "玄武", "麒麟", "凤凰", "昆仑"};

}  // namespace

ORVL::TLoginParamOut playLoginReply() {
    ORVL::TLoginParamOut out = defaultLoginReply();
    out.servers.clear();
    int32_t zoneId = 1;
    for (const char* name : kZoneNames) {
        ORVL::TServerCF zone;
        zone.zoneId = zoneId;
        zone.zoneName = name;
        zone.state = 1 + (zoneId - 1) % 3;
        out.servers.push_back(zone);
        ++zoneId;
    }
    // The first recent zone is the default scenario's, whose per-zone settings the configuration carries.
    out.userProfile.recentZoneIds = {1, 3};
    out.latestVersion = kClientVersion;
    out.minVersion = kClientVersion;
    return out;
}

std::vector<ScenarioEntry> playScenario() {
    std::vector<ScenarioEntry> out;
    for (const ScenarioEntry& e : defaultScenario()) {
        if (e.cmd == kCmdLogin) {
            out.push_back(recordReply(kCmdLogin, playLoginReply()));
            out.push_back(recordReply(kCmdRegister, playLoginReply()));
        } else {
            out.push_back(e);
        }
    }
    return out;
}

ScenarioRules playScenarioRules() {
    ScenarioRules rules;
    rules.anyListedZone = true;
    return rules;
}

}  // namespace standin
