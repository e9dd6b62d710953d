#include "StandinDefaultScenario.h"

#include "ConfBuilder.h"
#include "PlayerFixtures.h"

namespace standin {

namespace {

const uint32_t kCmdLogin = 2;
const uint32_t kCmdEnterGame = 4;
const uint32_t kCmdProfile = 111;
const uint32_t kUid = 10001;
const int32_t kZoneId = 1;
// Both version fields of the login reply carry the client's own version.
const uint16_t kClientVersion = 2201;

}  // namespace

ORVL::TLoginParamOut defaultLoginReply() {
    ORVL::TLoginParamOut out;
    out.uid = kUid;
    out.sessionInfo["token"] = "standin-session";
    ORVL::TServerCF zone;
    zone.zoneId = kZoneId;
    zone.zoneName = "Stand-in";
    zone.state = 1;
    out.servers.push_back(zone);
    out.latestVersion = kClientVersion;
    out.minVersion = kClientVersion;
    out.userProfile.recentZoneIds.push_back(kZoneId);
    return out;
}

ORVL::TEnterGameParamOut defaultEnterGameReply() {
    ORVL::TEnterGameParamOut out = ORVL::fixtures::fullEnterGameParamOut();
    // A real configuration, packed as a server sends it, in place of the fixture's stub.
    out.configData = tessel::fullConfGzip();
    return out;
}

ORVL::TQueryUserProfileParamOut defaultProfileReply() {
    ORVL::TQueryUserProfileParamOut out;
    out.profile = ORVL::fixtures::fullProfile();
    out.loginData = ORVL::fixtures::fullLoginDataOut();
    return out;
}

std::vector<ScenarioEntry> defaultScenario() {
    return {
        recordReply(kCmdLogin, defaultLoginReply()),
        recordReply(kCmdEnterGame, defaultEnterGameReply()),
        recordReply(kCmdProfile, defaultProfileReply()),
    };
}

}  // namespace standin
