#include "StandinPlayScenario.h"

#include "BeautyMsg.h"
#include "ConfBuilder.h"
#include "LeagueMsg.h"
#include "SectRankMsg.h"
#include "ShopMsg.h"
#include "SocialMsg.h"
#include "StandinDefaultScenario.h"

namespace standin {

namespace {

const uint32_t kCmdLogin = 2;
const uint32_t kCmdRegister = 3;
const uint32_t kCmdEnterGame = 4;
const uint32_t kCmdModuleConfig = 6;
const uint32_t kCmdFriendGetList = 58;
const uint32_t kCmdGetRankList = 71;
const uint32_t kCmdSetGuideId = 78;
const uint32_t kCmdAddItem = 91;
const uint32_t kCmdReadMsg = 94;
const uint32_t kCmdRecvChatMsg = 102;
const uint32_t kCmdUserTaskInfo = 103;
const uint32_t kCmdOfflineExp = 108;
const uint32_t kCmdVipCardMoney = 115;
const uint32_t kCmdQueryMyLeague = 192;
const uint32_t kCmdRecvLeagueMsg = 198;
const uint32_t kCmdPrivateChatRecv = 246;

const uint16_t kClientVersion = 2201;
const char* const kZoneNames[] = {"青龙", "白虎", "朱雀", "玄武", "麒麟", "凤凰", "昆仑"};

const int32_t kMapCount = 16;
const int32_t kStagesPerMap = 10;
const int16_t kLevel = 40;
// Every open level the home reads, below the player's level.
const char kOpenLevel[] = "20";
const char* const kOpenKeys[] = {"league_join_lv",   "task_open_lvl",  "secret_shop_open_lv",
                                 "login_bag_open_lv", "hero_pve_openlvl", "open_lottery_equip_lvl",
                                 "open_beauty_quixiang_lvl"};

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

ORVL::TConfData playConfData() {
    ORVL::TConfData conf = defaultConfData();
    // A zone's own settings replace the shared ones, so every set carries the keys.
    std::vector<std::map<std::string, std::string>*> sets = {&conf.commConf};
    for (auto& zone : conf.commConfByZone)
        sets.push_back(&zone.second);
    for (auto* settings : sets) {
        for (const char* key : kOpenKeys)
            (*settings)[key] = kOpenLevel;
        (*settings)["mystic_shop_refresh_interval"] = "3600";
        (*settings)["curr_wulin_show_max_time"] = "86400";
    }
    std::vector<int32_t>& section = conf.pveMapIdsBySection[1];
    section.clear();
    for (int32_t id = 1; id <= kMapCount; ++id) {
        ORVL::TPveMapCF& map = conf.pveMaps[id];
        map.id = id;
        map.sectionId = 1;
        map.levels.resize(kStagesPerMap);
        for (int32_t i = 0; i < kStagesPerMap; ++i)
            map.levels[i].id = i + 1;
        section.push_back(id);
    }
    conf.pveMaps[5].name = "落霞镇";
    conf.pveMaps[7].name = "青城山";
    return conf;
}

ORVL::TGetVersionByModuleInfoParamOut playModuleConfigReply() {
    ORVL::TGetVersionByModuleInfoParamOut out = defaultModuleConfigReply();
    out.configData = tessel::confGzip(playConfData());
    return out;
}

ORVL::TEnterGameParamOut playEnterGameReply() {
    ORVL::TEnterGameParamOut out = defaultEnterGameReply();
    out.configData = tessel::confGzip(playConfData());
    ORVL::TProfileDb& profile = out.profile.profileDb;
    profile.avatarLvl = kLevel;
    for (int32_t id = 1; id <= kMapCount; ++id)
        profile.pveStat.maps[id].passedCount = kStagesPerMap;
    profile.arenaGuideStep = 14;
    profile.offlineStrength = 3;
    // Past hero stage 4, so the hero-PvE jump does not fire.
    profile.heroLvl.currentStage = 5;
    profile.userTask.startTime = out.serverTime - 86400;
    profile.userTask.tasks.resize(2);
    profile.userTask.tasks[0].status = 1;
    profile.userTask.tasks[1].taskId = profile.userTask.tasks[0].taskId + 1;
    profile.userTask.tasks[1].status = 0;

    ORVL::TLoginDataOut& login = out.loginData;
    login.firstChargeTime = 0;
    login.firstChargeGifts.clear();
    login.beauties[1001].beauty.state = 3;
    login.beauties.erase(1041);
    login.beauties.erase(1008);
    // The own hero (an id from 10000) leads; the fixture's third general joins.
    login.team.clear();
    for (int16_t generalId : {10001, 1002, 1003}) {
        ORVL::TTeamGeneralDb slot;
        slot.generalId = generalId;
        login.generals[generalId].teamPos = static_cast<int32_t>(login.team.size()) + 1;
        login.team.push_back(slot);
    }
    login.teamBeauties.clear();
    login.teamBeauties[1].beautyId = 1001;
    return out;
}

std::vector<ScenarioEntry> playScenario() {
    std::vector<ScenarioEntry> out;
    for (const ScenarioEntry& e : defaultScenario()) {
        if (e.cmd == kCmdModuleConfig) {
            out.push_back(recordReply(kCmdModuleConfig, playModuleConfigReply()));
        } else if (e.cmd == kCmdLogin) {
            out.push_back(recordReply(kCmdLogin, playLoginReply()));
            out.push_back(recordReply(kCmdRegister, playLoginReply()));
        } else if (e.cmd == kCmdEnterGame) {
            out.push_back(recordReply(kCmdEnterGame, playEnterGameReply()));
        } else if (e.cmd == kCmdUserTaskInfo) {
            // The seven-day query answers with the tasks the player entered with.
            out.push_back(bareReply(kCmdUserTaskInfo, playEnterGameReply().profile.profileDb.userTask));
        } else {
            out.push_back(e);
        }
    }
    out.push_back(recordReply(kCmdFriendGetList, ORVL::TFriendGetListParamOut()));
    out.push_back(recordReply(kCmdGetRankList, ORVL::TGetRankListParamOut()));
    out.push_back(bareReply(kCmdSetGuideId, ORVL::TDataNotify()));
    out.push_back(recordReply(kCmdAddItem, ORVL::TAddItemByClientParamOut()));
    out.push_back(recordReply(kCmdReadMsg, ORVL::TReadMsgParamOut()));
    out.push_back(recordReply(kCmdRecvChatMsg, ORVL::TRecvSpeakerParamOut()));
    out.push_back(recordReply(kCmdOfflineExp, ORVL::TGetOffLineAwardParamOut()));
    out.push_back(recordReply(kCmdVipCardMoney, ORVL::TGetVipCardMoneyParamOut()));
    out.push_back(recordReply(kCmdQueryMyLeague, ORVL::TLeagueMineParamOut(), kPlayLeagueCode));
    out.push_back(bareReply(kCmdRecvLeagueMsg, std::vector<SocialGame::MsgCont>()));
    out.push_back(bareReply(kCmdPrivateChatRecv, ORVL::TUserPrivateMsgInfo()));
    return out;
}

ScenarioRules playScenarioRules() {
    ScenarioRules rules;
    rules.anyListedZone = true;
    return rules;
}

}  // namespace standin
