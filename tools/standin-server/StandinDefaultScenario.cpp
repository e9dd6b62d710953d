#include "StandinDefaultScenario.h"

#include "ConfBuilder.h"
#include "GiftMsg.h"
#include "HonorMsg.h"
#include "PlayerFixtures.h"
#include "ShopMsg.h"
#include "TaskMsg.h"
#include "TournamentMsg.h"

namespace standin {

namespace {

const uint32_t kCmdLogin = 2;
const uint32_t kCmdEnterGame = 4;
const uint32_t kCmdModuleConfig = 6;
const uint32_t kCmdUserTaskInfo = 103;
const uint32_t kCmdAllAchievements = 105;
const uint32_t kCmdProfile = 111;
const uint32_t kCmdJoinWulinRace = 174;
const uint32_t kCmdMysteryShop = 201;
const uint32_t kCmdTaskInfo = 230;
const uint32_t kCmdLimitGift = 244;

const uint32_t kUid = 10001;
const int32_t kZoneId = 1;
// Both version fields of the login reply carry the client's own version.
const uint16_t kClientVersion = 2201;
// The server time of the configuration and enter-game replies (seconds).
const int32_t kServerTime = kDefaultServerTime;
// Past the tutorial: the home screen, not the role creation, follows entering.
const int32_t kGuideId = 12;
// An open level that no player reaches.
const char kNeverOpen[] = "999";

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

ORVL::TConfData defaultConfData() {
    ORVL::TConfData conf = tessel::fullConfData();
    // The zone's own game settings replace the shared ones, so both carry the keys.
    for (auto* settings : {&conf.commConf, &conf.commConfByZone[kZoneId]}) {
        (*settings)["task_open_lvl"] = kNeverOpen;
        (*settings)["secret_shop_open_lv"] = kNeverOpen;
        // The tournament entry shows for 0 seconds after its start.
        (*settings)["curr_wulin_show_max_time"] = "0";
    }
    return conf;
}

ORVL::TGetVersionByModuleInfoParamOut defaultModuleConfigReply(bool zlib) {
    ORVL::TGetVersionByModuleInfoParamOut out;
    const ORVL::TConfData conf = defaultConfData();
    out.configData = zlib ? tessel::confZlib(conf) : tessel::confGzip(conf);
    out.serverTime = kServerTime;
    return out;
}

ORVL::TEnterGameParamOut defaultEnterGameReply() {
    ORVL::TEnterGameParamOut out = ORVL::fixtures::fullEnterGameParamOut();
    out.profile.profileDb.guideId = kGuideId;
    out.profile.profileDb.taskLimitGift.finishFlag = 1; // the limited gift entry is closed
    out.serverTime = kServerTime;
    // A real configuration, packed as a server sends it, in place of the fixture's stub.
    out.configData = tessel::confGzip(defaultConfData());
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
        recordReply(kCmdModuleConfig, defaultModuleConfigReply()),
        recordReply(kCmdLogin, defaultLoginReply()),
        recordReply(kCmdEnterGame, defaultEnterGameReply()),
        bareReply(kCmdAllAchievements, ORVL::STHonorCache()),
        bareReply(kCmdUserTaskInfo, ORVL::TUserTaskDb()),
        recordReply(kCmdTaskInfo, ORVL::TGetAllTaskParamOut()),
        recordReply(kCmdLimitGift, ORVL::TQueryLimitGiftInfo2ParamOut()),
        recordReply(kCmdJoinWulinRace, ORVL::THasJoinWulinRaceParamOut()),
        recordReply(kCmdMysteryShop, ORVL::TGetMysticShopItemListParamOut()),
        recordReply(kCmdProfile, defaultProfileReply()),
    };
}

}  // namespace standin
