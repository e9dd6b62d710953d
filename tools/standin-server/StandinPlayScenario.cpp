#include "StandinPlayScenario.h"
#include "StandinPlayChargeLedger.h"

#include "HotDataKeys.h"

#include "BeautyMsg.h"
#include "CampaignBuilder.h"
#include "CampaignMsg.h"
#include "ConfBuilder.h"
#include "GeneralMsg.h"
#include "LeagueArtsFixtures.h"
#include "LeagueFeastFixtures.h"
#include "LeagueFixtures.h"
#include "LeagueMsg.h"
#include "MessageFixtures.h"
#include "NoticeMsg.h"
#include "SectRankMsg.h"
#include "ShopMsg.h"
#include "SocialMsg.h"
#include "StandinDefaultScenario.h"
#include "StandinEntriesFile.h"
#include "StandinCultivationScenario.h"
#include "StandinForgeBoxingScenario.h"
#include "StandinEquipStoreScenario.h"
#include "StandinBagScenario.h"
#include "StandinOutfitScenario.h"
#include "StandinFusionScenario.h"
#include "StandinFormationScenario.h"
#include "StandinFriendsScenario.h"
#include "StandinMailScenario.h"
#include "StandinNoticesScenario.h"
#include "StandinSermonsScenario.h"
#include "StandinFriendFlirtScenario.h"
#include "StandinFriendPlayScenario.h"
#include "StandinSignInScenario.h"
#include "StandinLeagueBuildScenario.h"
#include "StandinCityBattleScenario.h"
#include "StandinLeagueScenario.h"
#include "StandinGreetScenario.h"
#include "StandinRosterScenario.h"
#include "StandinChnlPointScenario.h"
#include "StandinTeamGroupScenario.h"
#include "StandinInheritScenario.h"
#include "StandinItemShopScenario.h"
#include "StandinVipScenario.h"
#include "StandinEventsPagesWalkScenario.h"
#include "StandinEventsSaleScenario.h"
#include "StandinBeautyHallScenario.h"
#include "StandinMeetBeautyScenario.h"
#include "StandinBeautyInteractScenario.h"
#include "StandinBeautyGamesScenario.h"
#include "StandinCourtyardScenario.h"
#include "StandinRecruitScenario.h"
#include "StandinSectRankContestScenario.h"
#include "StandinSectsScenario.h"
#include "StandinSoulComposeScenario.h"
#include "StandinTokenScenario.h"
#include "StandinRobberyPanelsScenario.h"
#include "StandinArenaScenario.h"
#include "StandinAchievementScenario.h"
#include "StandinArenaHubScenario.h"
#include "StandinSectChoiceScenario.h"
#include "StandinSevenDayScenario.h"
#include "StandinTournamentScenario.h"
#include "StandinTaskScenario.h"
#include "StandinGiftScenario.h"
#include "StandinTurntableScenario.h"
#include "StandinNewYearScenario.h"
#include "StandinExchangeScenario.h"
#include "StandinChainScenario.h"
#include "StandinEventsScenario.h"
#include "StandinHubTurntableScenario.h"
#include "StandinCostActiveScenario.h"
#include "StandinMysteryShopScenario.h"
#include "StandinChainPagesScenario.h"
#include "StandinChatScenario.h"
#include "StandinChatWalkScenario.h"
#include "StandinExchangeActiveScenario.h"
#include "StandinFirstChargeScenario.h"

#include <algorithm>
#include <array>
#include <utility>

namespace standin {

namespace {

const uint32_t kCmdLogin = 2;
const uint32_t kCmdRegister = 3;
const uint32_t kCmdSdkLogin = 301;
const uint32_t kCmdEnterGame = 4;
const uint32_t kCmdCreateRole = 5;
const uint32_t kCmdSetRookieEnd = 68;
const uint32_t kCmdSetGuideIdOnly = 77;
const uint32_t kCmdSetVisualAndFate = 79;
const int kEnterWithoutRole = 2;
const uint32_t kCmdModuleConfig = 6;
// The server time's tags of the configuration download's and the entry's replies.
const int kModuleConfigTimeTag = 1;
const int kEnterGameTimeTag = 3;
const uint32_t kCmdFriendGetList = 58;
const uint32_t kCmdGetRankList = 71;
const uint32_t kCmdQueryAllInfoTeam = 60;
const uint32_t kCmdSetGuideId = 78;
const uint32_t kCmdAddItem = 91;
const uint32_t kCmdReadMsg = 94;
const uint32_t kCmdRecvChatMsg = 102;
const uint32_t kCmdUserTaskInfo = 103;
const uint32_t kCmdTaskInfo = 230;
const uint32_t kCmdAllAchievements = 105;
const uint32_t kCmdOfflineExp = 108;
const uint32_t kCmdChargeState = 237;
const uint32_t kCmdQueryMyLeague = 192;
const uint32_t kCmdRecvLeagueMsg = 198;
const uint32_t kCmdPrivateChatRecv = 246;
const uint32_t kCmdProfile = 111;
const uint32_t kCmdWorldMapAward = 11;
const uint32_t kCmdStageAward = 9;
const uint32_t kCmdMapAward = 10;
const uint32_t kCmdModifyTeam = 17;
const uint32_t kCmdSetBeauty = 40;
const uint32_t kCmdAddFriend = 59;
const uint32_t kCmdHotData = 64;
const uint32_t kCmdUseVitItem = 88;
const uint32_t kCmdMapAwardRefresh = 90;
const uint32_t kCmdGetPrestige = 92;
const uint32_t kCmdSelectMaster = 116;
const uint32_t kCmdStarBox = 207;
const uint32_t kCmdGradeFight = 254;
const uint32_t kCmdEliteFight = 45;
const uint32_t kCmdEliteChest = 46;
// Report kind whose opposing cards are monsters named by their card's monster id.
const int32_t kMonsterReport = 0;

const uint16_t kClientVersion = 2201;
const char* const kZoneNames[] = {"青龙", "白虎", "朱雀", "玄武", "麒麟", "凤凰", "昆仑"};

const uint32_t kCmdEnterMap = 7;
const uint32_t kCmdQueryBeauties = 72;
const int16_t kLevel = 40;
// Every open level the home reads, below the player's level.
const char kOpenLevel[] = "20";
const char* const kOpenKeys[] = {"league_join_lv",          "task_open_lvl",    "secret_shop_open_lv",
                                 "login_bag_open_lv",       "hero_pve_openlvl", "open_lottery_equip_lvl",
                                 "open_beauty_quixiang_lvl"};

const int32_t kSceneGuide = 20035;
const int32_t kSceneMainGuide = 20036;
const int32_t kSceneWorldMapGuide = 20037;
const int32_t kStepDialogue = 2;
const int32_t kStepAnimation = 1;

ORVL::TAwardCF award(int32_t type, int32_t id, int32_t count) {
    ORVL::TAwardCF a;
    a.type = type;
    a.id = id;
    a.count = count;
    return a;
}

ORVL::TDialogCF line(int32_t id, int32_t speaker, const char* text, int32_t closeMode, bool newLayout) {
    ORVL::TDialogCF d;
    d.id = id;
    d.speakerPic = speaker;
    d.frameLayout = 1;
    d.texts = {text};
    d.closeMode = closeMode;
    d.newLayout = newLayout ? 1 : 0;
    return d;
}

// The group of a main guide step: its own id, 9000 + the step, clear of the fixtures' groups.
void group(ORVL::TConfData& conf, int32_t step, int32_t scene, std::vector<std::pair<int32_t, int32_t>> steps) {
    const int32_t id = 9000 + step;
    ORVL::TStoryGroupCF& g = conf.storyGroups[id];
    g = ORVL::TStoryGroupCF();
    g.id = id;
    g.sceneId = scene;
    for (const auto& s : steps) {
        ORVL::TStoryCF story;
        story.param0 = static_cast<int32_t>(g.stories.size()) + 1;
        story.stepType = s.first;
        story.dialogId = s.second;
        g.stories.push_back(story);
    }
    conf.guideStoryGroups[0][step] = id;
}

// The blood battle's rank awards: five ranges under key 102 of the weekly award
// table, each paying its own packet; the first packet holds three entries.
void addPlayBloodRankConf(ORVL::TConfData& conf) {
    const int32_t token = kPlaySectRankToken;
    const int32_t item = tessel::CampaignBuilder::kAwardItem;
    const int32_t shovel = tessel::CampaignBuilder::kShovel;
    const std::vector<std::vector<std::pair<int32_t, int32_t>>> packets = {
        {{kPlayChestChip, 3}, {shovel, 5}, {token, 3}},
        {{shovel, 4}, {item, 3}},
        {{shovel, 3}, {item, 2}},
        {{kPlayChestChip, 2}, {shovel, 2}},
        {{kPlayChestChip, 1}, {item, 1}}};
    const int32_t ranges[][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 11}, {11, 51}};
    std::vector<ORVL::TPvpWeekAward>& rows = conf.pvpWeekAwards[kPlayBloodRankKey];
    rows.clear();
    for (size_t i = 0; i < packets.size(); ++i) {
        const int32_t packet = kPlayBloodRankPacket + static_cast<int32_t>(i);
        conf.packetInfos[packet] = tessel::confPacket(packet, packets[i]);
        ORVL::TPvpWeekAward row;
        row.rankFrom = ranges[i][0];
        row.rankEnd = ranges[i][1];
        row.packetId = packet;
        rows.push_back(row);
    }
}

} // namespace

const char* const kPlayMapNames[kPlayMapCount] = {
    "龙门镇", "黑风寨",   "洛阳城", "白马寺",   "落霞镇",   "金陵渡", "青城山",   "峨眉金顶", "唐家堡",
    "蜀山",   "大漠孤城", "玉门关", "楼兰古道", "天山",     "昆仑墟", "东海渔村", "桃花岛",   "侠客岛",
    "雁荡山", "杭州西湖", "少林寺", "武当山",   "华山之巅", "光明顶", "绝情谷"};

const char kNewPlayerToken[] = "standin-newplayer";
const char kNewPlayerRoleName[] = "新侠客";

ORVL::TLoginParamOut playRegisterReply() {
    ORVL::TLoginParamOut out = playLoginReply();
    out.uid = 10002;
    out.sessionInfo["token"] = kNewPlayerToken;
    return out;
}

ORVL::TConfData newPlayerConfData() {
    ORVL::TConfData conf = playConfData();
    std::vector<std::map<std::string, std::string>*> sets = {&conf.commConf};
    for (auto& zone : conf.commConfByZone)
        sets.push_back(&zone.second);
    for (auto* settings : sets)
        (*settings)["pet_female_max_status"] = "3";

    // Step 1: a line of the old layout closed by a touch, then one of the new layout
    // that closes itself, each with a voice.
    ORVL::TDialogCF first = line(101, 8005, "江湖路远，少侠请留步。", 0, false);
    first.voice = "jq01";
    first.showContinueMark = true;
    ORVL::TDialogCF second = line(102, 9100, "随我来，先看看这世道。", 2, true);
    second.voice = "jq02";
    second.rightSide = 1;
    // Step 5: an animation, then the old layout's line with three awards and a target
    // under its pointer, then the new layout's, each closed on its target.
    ORVL::TDialogCF awards = line(501, 8005, "这些拿去，点这里收下。", 1, false);
    // An item, honour and a hidden item: the three icons of the demo project that have a picture.
    conf.itemInfos[57].itemId = 57;
    conf.itemInfos[57].name = "回春丹";
    conf.itemInfos[58].itemId = 58;
    conf.itemInfos[58].name = "神秘礼包";
    conf.itemInfos[58].iconId = "72";
    awards.awards = {award(1, 57, 2), award(12, 0, 20), award(17, 58, 1)};
    awards.picObjectId = 208;
    awards.picX = 350;
    awards.picY = 200;
    awards.hintType = 2;
    ORVL::TDialogCF target = line(502, 9200, "再点这里。", 1, false);
    target.newLayout = 1;
    target.awards = awards.awards;
    target.picObjectId = 208;
    target.picX = 350;
    target.picY = 120;
    // Step 7: a line over black, opening with its animation.
    ORVL::TDialogCF dark = line(701, 9100, "一夜过去……", 0, true);
    dark.hintType = 5;
    dark.openAnim = 1;
    ORVL::TDialogCF home = line(1001, 9998, "${9998}，这里便是你的镖局。", 0, false);
    ORVL::TDialogCF map = line(1201, 8005, "去江湖上走走吧。", 0, true);
    for (const ORVL::TDialogCF* d : {&first, &second, &awards, &target, &dark, &home, &map})
        conf.dialogs[d->id] = *d;
    ORVL::TAnimationCF animation;
    animation.id = 1;
    animation.objectId = 1900;
    conf.animations[1] = animation;
    group(conf, 1, kSceneGuide, {{kStepDialogue, 101}, {kStepDialogue, 102}});
    group(conf, 5, kSceneGuide, {{kStepAnimation, 1}, {kStepDialogue, 501}, {kStepDialogue, 502}});
    group(conf, 7, kSceneGuide, {{kStepDialogue, 701}});
    group(conf, 10, kSceneMainGuide, {{kStepDialogue, 1001}});
    group(conf, 12, kSceneWorldMapGuide, {{kStepDialogue, 1201}});
    return conf;
}

ORVL::TEnterGameParamOut newPlayerEnterGameReply() {
    ORVL::TEnterGameParamOut out;
    // Suggested names travel as UTF-8; the profile's name is the game's own text.
    out.randomNames = {u8"新侠客", u8"云中鹤", u8"李逍遥"};
    out.configData = tessel::confGzip(newPlayerConfData());
    return out;
}

ORVL::TEnterGameParamOut newPlayerCreateRoleReply() {
    ORVL::TEnterGameParamOut out = playEnterGameReply();
    out.configData.clear();
    ORVL::TProfileDb& profile = out.profile.profileDb;
    profile.guideId = 3;
    profile.roleName = kNewPlayerRoleName;
    profile.visualId = 10001;
    profile.avatarLvl = 1;
    profile.masterId = 0;
    profile.pveStat.maps.clear();
    return out;
}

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

tessel::CampaignBuilder playCampaign(ORVL::TConfData conf, ORVL::TProfileDb profile, ORVL::TLoginDataOut login) {
    tessel::CampaignBuilder b(std::move(conf), std::move(profile), std::move(login));
    b.clearCampaign();
    b.edit([](ORVL::TConfData& c) {
        ORVL::TBeautyCF beauty;
        beauty.id = kPlayMetBeauty;
        beauty.name = "阿紫";
        beauty.quality = 3;
        beauty.listRank = 2;
        c.beauties[kPlayMetBeauty] = beauty;
        c.itemInfos[tessel::CampaignBuilder::kShovel] = tessel::confItem(tessel::CampaignBuilder::kShovel, "铲子");
        for (int32_t map = 1; map <= kPlayMapCount; ++map) {
            const int32_t chip = tessel::CampaignBuilder::chipOf(map);
            c.itemInfos[chip] = tessel::confItem(chip, "藏宝图碎片" + std::to_string(map));
        }
    });
    for (int32_t map = 1; map <= kPlayMapCount; ++map) {
        const int32_t chapter = 1 + (map - 1) / kPlayMapsPerChapter;
        std::vector<tessel::CampaignStage> stages = tessel::CampaignBuilder::standardStages();
        if (map == kPlayCurrentMap) {
            stages[kPlayMetBeautyStage - 1].beautyId = kPlayMetBeauty;
            stages[kPlayGradedStage - 1].grades = 3;
        }
        b.map(map, kPlayMapNames[map - 1], chapter, chapter, stages);
        std::array<tessel::CampaignStarBox, 3> boxes;
        for (int32_t box = 0; box < 3; ++box)
            boxes[box] = {kPlayBoxPacket + 10 * map + box + 1,
                          kPlayBoxStars[box],
                          {{tessel::CampaignBuilder::kAwardItem, box + 1}, {tessel::CampaignBuilder::chipOf(map), 1}}};
        b.starBoxes(map, boxes);
        b.guideAwards(map,
                      {tessel::confAward(1, tessel::CampaignBuilder::kShovel, 1),
                       tessel::confAward(1, tessel::CampaignBuilder::kAwardItem, 2), tessel::confAward(2, 0, 2000)});
        if (map % kPlayMapsPerChapter == 0)
            b.chapterStars(map, kPlayChapterStars);
    }
    for (int32_t map = 1; map < kPlayCurrentMap; ++map)
        b.mapRecord(map, 10, {1});
    // The stages passed as mapRecord gives them, and a star on the graded stage, so its second grade is open.
    b.mapRecord(kPlayCurrentMap, kPlayCurrentProgress, {{1, 1}, {2, 1}, {3, 2}, {kPlayGradedStage, 1}}, {})
        .mapRecord(kPlayCurrentMap + 1, 0);
    for (int32_t map : {1, 2, 16, 17})
        b.item(tessel::CampaignBuilder::chipOf(map), map == 17 ? 2 : 1);
    b.item(tessel::CampaignBuilder::kShovel, kPlayShovels);
    // The treasure: award chests on two maps of chapter 1, each holding the chip
    // of map 3, and chapter 1's treasure awards.
    for (const PlayChest& chest : kPlayChests) {
        std::vector<ORVL::TAwardCF> cards;
        for (size_t i = 0; i < chest.cards; ++i)
            cards.push_back(i == chest.chipIndex ? tessel::confAward(1, kPlayChestChip, 1)
                            : i % 2 == 0         ? tessel::confAward(1, tessel::CampaignBuilder::kAwardItem, 1 + i)
                                                 : tessel::confAward(2, 0, 500 * (1 + i)));
        b.chest(chest.mapId, cards, chest.taken);
    }
    b.treasureAwards(1, playTreasureAwards());
    // The elite road beside the frontier the home reads.
    b.eliteStages(kPlayEliteStages).eliteRecord(kPlayEliteFrontier, kPlayEliteUsed, kPlayBossStats);
    b.setting("boss_challenge_times", std::to_string(kPlayBossChallengeTimes));
    b.eliteVipRows().vipEliteTimes(kPlayVipLevel, kPlayVipEliteTimes);
    return b;
}

std::vector<ORVL::TAwardCF> playTreasureAwards() {
    return {tessel::confAward(1, tessel::CampaignBuilder::kAwardItem, 5),
            tessel::confAward(1, tessel::CampaignBuilder::kShovel, 2), tessel::confAward(2, 0, 123456)};
}

namespace {

ORVL::TConfData buildPlayConfData() {
    ORVL::TConfData conf = defaultConfData();
    // A zone's own settings replace the shared ones, so every set carries the keys.
    std::vector<std::map<std::string, std::string>*> sets = {&conf.commConf};
    for (auto& zone : conf.commConfByZone)
        sets.push_back(&zone.second);
    for (auto* settings : sets) {
        for (const char* key : kOpenKeys)
            (*settings)[key] = kOpenLevel;
        (*settings)["mystic_shop_refresh_interval"] = "3600";
    }
    ORVL::TConfData out = playCampaign(conf, ORVL::TProfileDb(), ORVL::TLoginDataOut()).conf();
    addPlayFormationConf(out);
    addGreetConf(out);
    addPlayCultivationConf(out, {1, 2, 3, 4, 5, 6, 7});
    addPlayEquipConf(out);
    addPlayBagConf(out);
    addPlayFreeBeautyConf(out);
    addPlayFusionConf(out);
    addPlayRosterConf(out);
    addPlayChnlPointConf(out);
    addPlayTeamGroupConf(out);
    addPlayInheritConf(out);
    addPlayBeautyHallConf(out);
    addPlayMeetBeautyConf(out);
    addPlayBeautyInteractConf(out);
    addPlayBeautyGamesConf(out);
    addPlayCourtyardConf(out);
    addPlayRecruitConf(out);
    addPlayForgeBoxingConf(out);
    addPlayTokenConf(out);
    addPlaySoulComposeConf(out);
    addPlaySectsConf(out, {1, 2, 3, 4, 5, 6, 7});
    addPlayRobberyPanelsConf(out);
    addPlayArenaConf(out);
    addPlayItemShopConf(out, {1, 2, 3, 4, 5, 6, 7});
    addPlayArenaHubConf(out);
    addPlayTournamentConf(out);
    addPlaySectRankContestConf(out);
    addPlayLeagueConf(out);
    // The founded league's: every building's rows, the feast and dissolution keys.
    ORVL::fixtures::addLeagueWorldConf(out);
    // The feast's price and the contribution of a purchase.
    ORVL::fixtures::addLeagueFeastConf(out);
    // The team arts' rows: eleven arts, upgrades of an hour or more.
    ORVL::fixtures::addLeagueArtsConf(out);
    // The city battle's tables, its keys and time line.
    addPlayCityBattleConf(out);
    addPlayBloodRankConf(out);
    addPlayTaskConf(out);
    addPlayAchievementConf(out);
    addPlaySevenDayConf(out);
    addPlayGiftConf(out);
    addPlayTurntableConf(out);
    addPlayExchangeConf(out);
    addPlayEventsConf(out);
    addPlayHubTurntableConf(out);
    addPlayEventsSaleConf(out, {1, 2, 3, 4, 5, 6, 7});
    addPlayMysteryShopConf(out);
    addPlayChainConf(out);
    addPlayChainPagesConf(out);
    addPlayChatConf(out);
    addPlayChatWalkConf(out);
    addPlayCostActiveConf(out, {1, 2, 3, 4, 5, 6, 7});
    addPlayNewYearConf(out);
    addPlayExchangeActiveConf(out);
    addPlayEventsPagesWalkConf(out);
    addPlayVipConf(out);
    addPlayFirstChargeConf(out);
    addPlayFriendConf(out);
    addPlayMailConf(out);
    addPlaySermonsConf(out);
    addPlayFriendPlayConf(out);
    addPlayFriendFlirtConf(out);
    addPlayNoticesConf(out);
    return out;
}

} // namespace

// "play" is a function of the scenario's constants alone (the server time is
// fixed), and every screen case asks for it, mostly many times over (each reply
// that carries the configuration): it is built once a process.
const ORVL::TConfData& playConfData() {
    static const ORVL::TConfData conf = buildPlayConfData();
    return conf;
}

ORVL::TGetVersionByModuleInfoParamOut playModuleConfigReply() {
    ORVL::TGetVersionByModuleInfoParamOut out = defaultModuleConfigReply();
    out.configData = tessel::confGzip(playConfData());
    return out;
}

namespace {

ORVL::TEnterGameParamOut buildPlayEnterGameReply() {
    ORVL::TEnterGameParamOut out = defaultEnterGameReply();
    out.configData = tessel::confGzip(playConfData());
    ORVL::TProfileDb& profile = out.profile.profileDb;
    profile.avatarLvl = kLevel;
    profile.dayStamp = out.serverTime; // reset today
    profile.arenaGuideStep = 14;
    profile.offlineStrength = 3;
    // Past hero stage 4, so the hero-PvE jump does not fire.
    profile.heroLvl.currentStage = 5;
    profile.userTask.startTime = out.serverTime - 86400;
    profile.userTask.tasks.resize(2);
    profile.userTask.tasks[0].status = 1;
    profile.userTask.tasks[1].taskId = profile.userTask.tasks[0].taskId + 1;
    profile.userTask.tasks[1].status = 0;
    addPlayGiftPlayer(profile);
    addPlayTurntablePlayer(profile);
    addPlayChainPlayer(profile);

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
    // The campaign's records, items and total stars.
    tessel::CampaignBuilder campaign = playCampaign(playConfData(), profile, login);
    profile = campaign.profile();
    profile.eliteExtraTimes = kPlayEliteExtra;
    login = campaign.loginData();
    // Chapter 1's treasure is still to be taken.
    login.mapTreasures.erase(1);
    addPlayFormationPlayer(login);
    addPlayCultivationPlayer(login);
    addPlayEquipPlayer(login);
    addPlayBagPlayer(login);
    addPlayFreeBeauty(login);
    addPlayFusionPlayer(login);
    addPlayRosterPlayer(profile, login);
    addPlayChnlPointPlayer(login);
    addPlayInheritPlayer(login);
    addPlayBeautyHallPlayer(profile, login);
    addPlayMeetBeautyPlayer(login);
    addPlayBeautyInteractPlayer(profile, login);
    addPlayBeautyGamesPlayer(profile, login);
    addPlayCourtyardPlayer(profile, login);
    addPlayRecruitPlayer(profile, login, static_cast<int32_t>(out.serverTime));
    addPlayForgeBoxingPlayer(login);
    addPlayTokenPlayer(login);
    addPlaySectsPlayer(profile, login);
    addPlayRobberyPanelsPlayer(profile, login);
    addPlayArenaPlayer(profile);
    addPlayArenaHubPlayer(profile);
    addPlaySectChoicePlayer(profile, login);
    addPlayLeaguePlayer(profile, login);
    addPlayExchangePlayer(profile, login);
    addPlayMysteryShopPlayer(profile, login, playConfData());
    addPlayChainPagesPlayer(profile);
    addPlayCostActivePlayer(profile);
    addPlayEventsSalePlayer(profile);
    addPlayNewYearPlayer(profile, login, static_cast<int32_t>(out.serverTime));
    addPlayExchangeActivePlayer(login);
    addPlaySignInPlayer(profile, static_cast<int32_t>(out.serverTime));
    addPlayFriendPlayPlayer(profile, static_cast<int32_t>(out.serverTime));
    addPlayNoticesPlayer(profile);
    return out;
}

} // namespace

const ORVL::TEnterGameParamOut& playEnterGameReply() {
    static const ORVL::TEnterGameParamOut reply = buildPlayEnterGameReply();
    return reply;
}

namespace {

// Up to three monsters of a stage, its grades in order, repeated when it has fewer.
std::vector<int32_t> stageMonsters(const ORVL::TPveLvlCF& stage) {
    std::vector<int32_t> all;
    for (const std::vector<int32_t>* list : {&stage.monsterIds, &stage.monsterIds2, &stage.monsterIds3})
        all.insert(all.end(), list->begin(), list->end());
    std::vector<int32_t> out;
    for (size_t i = 0; !all.empty() && out.size() < 3; ++i)
        out.push_back(all[i % all.size()]);
    return out;
}

// The player's team of three beats the monsters given (three cards, as the
// stage lists them).
ORVL::TPKReport wonReport(const ORVL::TConfData& conf, const ORVL::TEnterGameParamOut& game,
                          const std::vector<int32_t>& monsters) {
    ORVL::fixtures::PkReportBuilder report;
    report.result(1).fightType(kMonsterReport);
    for (const ORVL::TTeamGeneralDb& slot : game.loginData.team) {
        ORVL::TPkUserProfile card;
        card.generalId = slot.generalId;
        card.hp = 3000;
        card.level = game.profile.profileDb.avatarLvl;
        card.nature = 1;
        card.generalName = slot.generalId > 9999 ? game.profile.profileDb.roleName : "";
        report.card(true, card);
    }
    for (int32_t monsterId : monsters) {
        const ORVL::TMonsterInfoCF& row = conf.monsterInfos.at(monsterId);
        ORVL::TPkUserProfile card;
        card.generalId = monsterId;
        card.cardUrl = monsterId;
        card.hp = 1000;
        card.level = row.level;
        card.nature = 1;
        report.card(false, card);
    }
    // The first fighter beats all three: an exchange, then a blow that ends each.
    report.round(1, 1, 0, 1).hit(true, -300).turn().hit(false, -100).turn().hit(true, -700, false);
    report.round(1, 2, 2, 1).hit(true, -1000, false);
    report.round(1, 3, 2, 1).hit(true, -1000, false);
    return report.build();
}

ORVL::TPkNewPveLvlBossHighGradeParamOut fightReply(const ORVL::TConfData& conf, const ORVL::TEnterGameParamOut& game,
                                                   int32_t mapId, int32_t stageId) {
    const ORVL::TPveMapCF& map = conf.pveMaps.at(mapId);
    const ORVL::TPveLvlCF& stage = map.levels.at(static_cast<size_t>(stageId - 1));
    const int32_t count = static_cast<int32_t>(map.levels.size());
    const auto& records = game.profile.profileDb.pveStat.maps;
    const ORVL::TPveMapDb record = records.count(mapId) ? records.at(mapId) : ORVL::TPveMapDb();

    const int32_t offered = 1 + (stage.monsterIds2.empty() ? 0 : 1) + (stage.monsterIds3.empty() ? 0 : 1);
    // The next fight stage; past the last one the map's stage count.
    int32_t next = count;
    for (const ORVL::TPveLvlCF& later : map.levels) {
        if (later.id > stageId && later.lvlType != tessel::kStageChest) {
            next = later.id;
            break;
        }
    }
    int64_t stars = offered;
    for (const ORVL::TPveLvlDb& fought : record.stages)
        if (fought.stageId != stageId)
            stars += fought.stars;

    ORVL::TPkNewPveLvlBossHighGradeParamOut out;
    out.pkReport = wonReport(conf, game, stageMonsters(stage));
    ORVL::TPveLvlOut& result = out.result;
    result.mapId = mapId;
    result.stageId = stageId;
    result.passedCount = std::max(record.passedCount, next);
    result.stage.stageId = stageId;
    result.stage.winCount = 1;
    result.stage.stars = offered;
    result.mapStars = static_cast<int32_t>(std::min<int64_t>(stars, INT32_MAX));
    result.mapCleared = stageId == count;
    out.hasBeauty = false;
    out.hasGeneral = false;
    return out;
}

ORVL::TGetPveLvoBoxParamOut boxReply(const ORVL::TConfData& conf, int32_t mapId, int32_t box) {
    const ORVL::TPveLvlAwardBoxCF& boxes = conf.pveMaps.at(mapId).awardBox;
    const int32_t packets[] = {boxes.packetId1, boxes.packetId2, boxes.packetId3};
    ORVL::TGetPveLvoBoxParamOut out;
    out.box.mapId = mapId;
    out.box.boxNo = box;
    for (const ORVL::TPacketItemCF& item : conf.packetInfos.at(packets[box - 1]).items)
        out.awards.push_back(tessel::confAward(1, item.item.itemId, item.count));
    return out;
}

// The notify of item counts: each item's count held now plus the change.
ORVL::TDataNotify itemsNotify(const ORVL::TLoginDataOut& login,
                              const std::vector<std::pair<int32_t, int32_t>>& changes) {
    const int32_t kItemChanges = 2;
    ORVL::TDataNotify notify;
    for (const auto& [itemId, change] : changes) {
        auto held = login.items.find(itemId);
        const int64_t now = (held == login.items.end() ? 0 : held->second) + int64_t{change};
        notify.changes[kItemChanges][itemId] = std::to_string(std::max<int64_t>(0, now));
    }
    return notify;
}

// The items among awards as item changes.
std::vector<std::pair<int32_t, int32_t>> itemAwards(const std::vector<ORVL::TAwardCF>& awards) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const ORVL::TAwardCF& a : awards)
        if (a.type == 1)
            out.push_back({a.id, a.count});
    return out;
}

ORVL::TPveMapAwardParamOut mapAwardReply(const ORVL::TEnterGameParamOut& game, int32_t mapId, int32_t chestIndex) {
    std::vector<ORVL::TPveMapAward> chests = game.profile.profileDb.pveStat.maps.at(mapId).chests;
    const size_t index = static_cast<size_t>(chestIndex);
    for (ORVL::TPveMapAward& card : chests) {
        if (!card.taken && card.award.type == 1 && card.award.id == kPlayChestChip) {
            std::swap(card.award, chests.at(index).award);
            break;
        }
    }
    chests.at(index).taken = true;
    ORVL::TPveMapAwardParamOut out;
    out.awards = {chests.at(index).award};
    out.chests = chests;
    std::vector<std::pair<int32_t, int32_t>> changes = itemAwards(out.awards);
    changes.push_back({tessel::CampaignBuilder::kShovel, -1});
    out.notify = itemsNotify(game.loginData, changes);
    return out;
}

ORVL::TPkHeroLvlOut eliteResult(const ORVL::THeroLvlDb& record, int32_t frontier,
                                const std::vector<ORVL::TAwardCF>& awards) {
    ORVL::TPkHeroLvlOut result;
    result.currentStage = frontier;
    result.challengeUsed = record.challengeUsed;
    result.awards = awards;
    result.bossStats = record.bossStats;
    return result;
}

ORVL::TPKHeroLvlBossParamOut eliteFightReply(const ORVL::TConfData& conf, const ORVL::TEnterGameParamOut& game,
                                             int32_t position) {
    const ORVL::THeroLvlCF& row = conf.heroLvls.at(static_cast<size_t>(position - 1));
    ORVL::THeroLvlDb record = game.profile.profileDb.heroLvl;
    record.challengeUsed += 1;
    auto stat = std::find_if(record.bossStats.begin(), record.bossStats.end(),
                             [position](const ORVL::THeroBossStat& s) { return s.stage == position; });
    if (stat == record.bossStats.end()) {
        ORVL::THeroBossStat fresh;
        fresh.stage = position;
        stat = record.bossStats.insert(record.bossStats.end(), fresh);
    }
    stat->challengeCount += 1;
    std::vector<int32_t> monsters;
    for (size_t i = 0; !row.monsterIds.empty() && monsters.size() < 3; ++i)
        monsters.push_back(row.monsterIds[i % row.monsterIds.size()]);
    ORVL::TPKHeroLvlBossParamOut out;
    out.pkReport = wonReport(conf, game, monsters);
    out.result = eliteResult(record, std::max(record.currentStage, position + 1), row.awards);
    out.notify = itemsNotify(game.loginData, itemAwards(row.awards));
    return out;
}

ORVL::TGetHeroLvlAwardParamOut eliteChestReply(const ORVL::TConfData& conf, const ORVL::TEnterGameParamOut& game) {
    const ORVL::THeroLvlDb& record = game.profile.profileDb.heroLvl;
    const ORVL::THeroLvlCF& row = conf.heroLvls.at(static_cast<size_t>(record.currentStage - 1));
    ORVL::TGetHeroLvlAwardParamOut out;
    out.result = eliteResult(record, record.currentStage + 1, row.awards);
    out.notify = itemsNotify(game.loginData, itemAwards(row.awards));
    return out;
}

} // namespace

ORVL::TPveMapAwardParamOut playMapAwardReply(int32_t mapId, int32_t chestIndex) {
    return mapAwardReply(playEnterGameReply(), mapId, chestIndex);
}

ORVL::TPveMapAwardParamOut playTreasureReply() {
    ORVL::TPveMapAwardParamOut out;
    out.awards = playTreasureAwards();
    out.notify = itemsNotify(playEnterGameReply().loginData, itemAwards(out.awards));
    return out;
}

ORVL::TPKHeroLvlBossParamOut playEliteFightReply(int32_t position) {
    return eliteFightReply(playConfData(), playEnterGameReply(), position);
}

ORVL::TGetHeroLvlAwardParamOut playEliteChestReply() {
    return eliteChestReply(playConfData(), playEnterGameReply());
}

ORVL::TPkNewPveLvlBossHighGradeParamOut playFightReply(int32_t mapId, int32_t stageId) {
    return fightReply(playConfData(), playEnterGameReply(), mapId, stageId);
}

ORVL::TGetPveLvoBoxParamOut playBoxReply(int32_t mapId, int32_t box) {
    return boxReply(playConfData(), mapId, box);
}

ORVL::TGetRankListParamOut playRankListReply() {
    const ORVL::TLoginDataOut login = playEnterGameReply().loginData;
    ORVL::TGetRankListParamOut out;
    for (int32_t rank = 1; rank <= kPlayRankedPlayers; ++rank) {
        ORVL::THotDataInfo player;
        player.uid = std::to_string(20000 + rank);
        player.values[ORVL::HOT_DATA_NICK] = "排行 " + std::to_string(rank);
        player.values[ORVL::HOT_DATA_LVL] = std::to_string(std::max(11, 61 - rank / 5));
        if (!login.team.empty()) {
            const ORVL::TTeamGeneralDb& head = login.team[static_cast<size_t>(rank - 1) % login.team.size()];
            player.values[ORVL::HOT_DATA_HEAD_PIC] = std::to_string(head.generalId);
            player.values[ORVL::HOT_DATA_HEAD_STYLE] = "3";
        }
        const int32_t fall = kPlayRankedPlayers + 1 - rank;
        player.values[ORVL::HOT_DATA_HONOR_SCORE] = std::to_string(fall * 40);
        player.values[ORVL::HOT_DATA_RANK] = std::to_string(fall * 12);
        player.values[ORVL::HOT_DATA_BEAUTY_CNT] = std::to_string(fall / 10 + 1);
        player.values[ORVL::HOT_DATA_FIGHT_SCORE] = std::to_string(fall * 150);
        out.entries.push_back(player);
    }
    out.myRank.position = kPlayOwnRank;
    return out;
}

ORVL::TQueryAllInfoTeamParamOut playViewedTeamReply() {
    const ORVL::TLoginDataOut login = playEnterGameReply().loginData;
    ORVL::TQueryAllInfoTeamParamOut out;
    for (const ORVL::TTeamGeneralDb& member : login.team) {
        const auto general = login.generals.find(member.generalId);
        if (general != login.generals.end())
            out.generals.push_back(general->second);
    }
    return out;
}

ORVL::TQueryUserProfileParamOut playProfileReply() {
    const ORVL::TEnterGameParamOut game = playEnterGameReply();
    ORVL::TQueryUserProfileParamOut out;
    out.profile = game.profile;
    out.loginData = game.loginData;
    return out;
}

namespace {

std::vector<ScenarioEntry> buildPlayScenario() {
    std::vector<ScenarioEntry> out;
    for (const ScenarioEntry& e : defaultScenario()) {
        if (e.cmd == kCmdModuleConfig) {
            out.push_back(atNow(kModuleConfigTimeTag, 0, recordReply(kCmdModuleConfig, playModuleConfigReply())));
        } else if (e.cmd == kCmdLogin) {
            out.push_back(recordReply(kCmdLogin, playLoginReply()));
            out.push_back(recordReply(kCmdRegister, playRegisterReply()));
            // The SDK road's login at the platform gate answers as the own-account login.
            out.push_back(recordReply(kCmdSdkLogin, playLoginReply()));
        } else if (e.cmd == kCmdEnterGame) {
            out.push_back(atNow(kEnterGameTimeTag, 0, recordReply(kCmdEnterGame, playEnterGameReply())));
        } else if (e.cmd == kCmdProfile) {
            out.push_back(recordReply(kCmdProfile, playProfileReply()));
        } else if (e.cmd == kCmdAllAchievements) {
            // The honour states of the achievements' rows, one level claimable.
            out.push_back(playAllAchievementsReply());
        } else if (e.cmd == kLimitGiftStockCommand) {
            // The limited packages' stock in place of the default's empty one.
            out.push_back(recordReply(kLimitGiftStockCommand, playLimitGiftStockReply()));
        } else if (e.cmd == kCmdUserTaskInfo) {
            // The seven-day query answers with the tasks the player entered with.
            out.push_back(bareReply(kCmdUserTaskInfo, playEnterGameReply().profile.profileDb.userTask));
        } else if (e.cmd == kMysteryShopCommands[0]) {
            // The mystery shop's goods, renewed kPlayMysteryAge before the reply's server time.
            out.push_back(atPlayMysteryShopNow(recordReply(
                kMysteryShopCommands[0],
                playMysteryShopListReply(playConfData(), static_cast<int32_t>(playEnterGameReply().serverTime)))));
        } else if (e.cmd == kCmdTaskInfo) {
            // The task centre's lists.
            out.push_back(recordReply(kCmdTaskInfo, playTaskInfoReply()));
        } else {
            out.push_back(e);
        }
    }
    // The friends: the robbery board's friend help lists the first two; two ask to befriend the player. Without
    // play's friend book (playScenarioRules) a friend operation answers the lists as they stand.
    ORVL::TFriendGetListParamOut friends;
    friends.friends = playFriends();
    friends.requests = playFriendRequests();
    out.push_back(recordReply(kCmdFriendGetList, friends));
    out.push_back(recordReply(kCmdGetRankList, playRankListReply()));
    out.push_back(recordReply(kCmdQueryAllInfoTeam, playViewedTeamReply()));
    out.push_back(bareReply(kCmdSetGuideId, ORVL::TDataNotify()));
    out.push_back(recordReply(kCmdAddItem, ORVL::TAddItemByClientParamOut()));
    out.push_back(recordReply(kCmdReadMsg, ORVL::TReadMsgParamOut()));
    ORVL::TRecvSpeakerParamOut worldChat;
    worldChat.messages = playWorldChat();
    out.push_back(recordReply(kCmdRecvChatMsg, worldChat));
    out.push_back(recordReply(kCmdOfflineExp, ORVL::TGetOffLineAwardParamOut()));
    out.push_back(recordReply(kCmdQueryMyLeague, ORVL::TLeagueMineParamOut(), kPlayLeagueCode));
    out.push_back(bareReply(kCmdRecvLeagueMsg, std::vector<SocialGame::MsgCont>()));
    out.push_back(bareReply(kCmdPrivateChatRecv, playPrivateChatInfo(playPrivateChat())));
    // Entering a map answers the player's own record of it; another map gets an empty one.
    const ORVL::TEnterGameParamOut game = playEnterGameReply();
    out.push_back(recordReply(kCmdEnterMap, ORVL::TEnterPveMapParamOut()));
    for (const auto& [mapId, record] : game.profile.profileDb.pveStat.maps) {
        ORVL::TEnterPveMapParamOut enter;
        enter.map = record;
        out.push_back(keyedBy(1, std::to_string(mapId), recordReply(kCmdEnterMap, enter)));
    }
    // The player's own beauties: the reply replaces the model's, so an empty one
    // would take beauty 1001 away from the team and the home.
    out.push_back(bareReply(kCmdQueryBeauties, game.loginData.beauties));
    // The new player's session: no role yet, then the opening's requests.
    out.push_back(
        forSession(kNewPlayerToken, recordReply(kCmdEnterGame, newPlayerEnterGameReply(), kEnterWithoutRole)));
    out.push_back(forSession(kNewPlayerToken, recordReply(kCmdCreateRole, newPlayerCreateRoleReply())));
    out.push_back(forSession(kNewPlayerToken, bareReply(kCmdSetGuideIdOnly, ORVL::TDataNotify())));
    out.push_back(forSession(kNewPlayerToken, bareReply(kCmdSetRookieEnd, ORVL::TDataNotify())));
    out.push_back(forSession(kNewPlayerToken, recordReply(kCmdSetVisualAndFate, ORVL::TSetVisualAndFateParamOut())));
    // The new player has passed nothing: every map it enters, map 1 first, answers a record of its own.
    out.push_back(forSession(kNewPlayerToken, recordReply(kCmdEnterMap, ORVL::TEnterPveMapParamOut())));
    // The world map: the chapter award grants nothing here.
    out.push_back(recordReply(kCmdWorldMapAward, ORVL::TPveMapAwardParamOut()));
    // The stage road: a won fight on every fight stage of maps 17 and 18, keyed
    // by map and stage; every box of every map, keyed by map and box (the client
    // asks only for a box its stars reach).
    const ORVL::TConfData conf = playConfData();
    for (int32_t mapId : {kPlayCurrentMap, kPlayCurrentMap + 1}) {
        for (const ORVL::TPveLvlCF& stage : conf.pveMaps.at(mapId).levels) {
            if (stage.lvlType == tessel::kStageChest)
                continue;
            out.push_back(keyedBy(1, std::to_string(mapId),
                                  keyedBy(2, std::to_string(stage.id),
                                          recordReply(kCmdGradeFight, fightReply(conf, game, mapId, stage.id)))));
        }
    }
    for (int32_t mapId = 1; mapId <= kPlayMapCount; ++mapId)
        for (int32_t box = 1; box <= 3; ++box)
            out.push_back(
                keyedBy(1, std::to_string(mapId),
                        keyedBy(2, std::to_string(box), recordReply(kCmdStarBox, boxReply(conf, mapId, box)))));
    // The road's other requests: code 0 and an empty record, granting nothing.
    out.push_back(recordReply(kCmdStageAward, ORVL::TPveLvlAwardParamOut()));
    out.push_back(recordReply(kCmdMapAward, ORVL::TPveMapAwardParamOut()));
    // The team as it stands; the formation's answers below are keyed by the order asked.
    out.push_back(teamInOrderReply(kCmdModifyTeam, game.loginData));
    out.push_back(bareReply(kCmdSetBeauty, ORVL::TDataNotify()));
    // A friend operation changes nothing here (play's friend book applies it).
    out.push_back(recordReply(kCmdAddFriend, friends));
    // The players offered as friends, asked after the road's first wins and by the random players.
    out.push_back(bareReply(kCmdHotData, playRandomFriends()));
    out.push_back(recordReply(kCmdUseVitItem, ORVL::TUseResumeVitItemParamOut()));
    out.push_back(bareReply(kCmdMapAwardRefresh, std::vector<ORVL::TPveMapAward>()));
    out.push_back(bareReply(kCmdGetPrestige, ORVL::TPrestigeInfo()));
    out.push_back(bareReply(kCmdSelectMaster, ORVL::TDataNotify()));
    // The treasure: every untaken card of the award chests, keyed by map and
    // card; chapter 1's treasure, keyed by chapter (others keep the empty answer).
    for (const PlayChest& chest : kPlayChests) {
        const auto& cards = game.profile.profileDb.pveStat.maps.at(chest.mapId).chests;
        for (size_t i = 0; i < cards.size(); ++i) {
            if (cards[i].taken)
                continue;
            const int32_t index = static_cast<int32_t>(i);
            out.push_back(keyedBy(
                1, std::to_string(chest.mapId),
                keyedBy(2, std::to_string(index), recordReply(kCmdMapAward, mapAwardReply(game, chest.mapId, index)))));
        }
    }
    out.push_back(keyedBy(1, "1", recordReply(kCmdWorldMapAward, playTreasureReply())));
    // The elite stages: a won fight on every fight stage, keyed by its position; the chest at the frontier.
    for (size_t i = 0; i < conf.heroLvls.size(); ++i) {
        if (conf.heroLvls[i].lvlType != tessel::kEliteFight)
            continue;
        const int32_t position = static_cast<int32_t>(i) + 1;
        out.push_back(
            keyedBy(1, std::to_string(position), recordReply(kCmdEliteFight, eliteFightReply(conf, game, position))));
    }
    out.push_back(recordReply(kCmdEliteChest, eliteChestReply(conf, game)));
    // The formation's: its fight orders keyed by the order asked, and its other commands.
    for (const ScenarioEntry& e : formationReplies(game.loginData))
        if (!e.key.empty() || (e.cmd != kCmdModifyTeam && e.cmd != kCmdAddFriend))
            out.push_back(e);
    // The cultivation's books and rebuild by general, the dismissals by general outside the teams.
    for (const ScenarioEntry& e : playCultivationReplies(game.loginData))
        out.push_back(e);
    // The equipment screens': sales and compositions keyed by piece and fragment, wearing, strengthening, energy.
    for (const ScenarioEntry& e : equipStoreReplies(game.loginData, conf))
        out.push_back(e);
    for (const ScenarioEntry& e : playEquipReplies())
        out.push_back(e);
    // The bag's: using an item, the box messages; the chat walk's 96 adds a notice that scrolls.
    const ScenarioEntry chatWorldMsgs = playChatWalkWorldMsgReply();
    for (const ScenarioEntry& e : playBagReplies())
        out.push_back(e.cmd == chatWorldMsgs.cmd ? chatWorldMsgs : e);
    // A book put on a general (30); taking off and the beauties are answered above.
    for (const ScenarioEntry& e : outfitReplies())
        if (e.cmd == kOutfitCommands[0])
            out.push_back(e);
    // The fusion's melts keyed by piece and the pools' refines keyed by pool.
    for (const ScenarioEntry& e : fusionReplies(game.loginData, conf))
        out.push_back(e);
    // The roster's and the cultivation's: recruit, slot changes, level-up and class-up.
    for (const ScenarioEntry& e : playRosterReplies(game.loginData))
        out.push_back(e);
    // The meridian point screen's: the star-4 general's point request.
    for (const ScenarioEntry& e : playChnlPointReplies(game.loginData))
        out.push_back(e);
    // The inheritance from play's giver to its candidate (247).
    for (const ScenarioEntry& e : playInheritReplies(game.loginData))
        out.push_back(e);
    // The beauty hall's: plates opened one by one or all, the plate query, count awards and stunts.
    for (const ScenarioEntry& e : playBeautyHallReplies(conf, game.profile.profileDb, game.loginData))
        out.push_back(e);
    // The meet screen's: pursuing the beauty the player can afford.
    for (const ScenarioEntry& e : playMeetBeautyReplies(conf, game.loginData))
        out.push_back(e);
    // The interaction screen's: flowers by beauty and count, intimacy with the ready beauty, the beauty fights.
    for (const ScenarioEntry& e : playBeautyInteractReplies(conf, game.profile.profileDb, game.loginData))
        out.push_back(e);
    // The drinking game's throws in turn and the quiz's questions and answers.
    for (const ScenarioEntry& e : playBeautyGamesReplies(game.profile.profileDb))
        out.push_back(e);
    // The courtyard's: 42, 43 and 44 in turn through award types, each after the hall's answer.
    for (const ScenarioEntry& e : playCourtyardReplies(conf, game.profile.profileDb, game.loginData))
        out.push_back(e);
    // The recruit draw's: the four draws and the init query.
    for (const ScenarioEntry& e : playRecruitReplies(game.profile.profileDb, static_cast<int32_t>(game.serverTime)))
        out.push_back(e);
    // Forging keyed by piece and both boxings.
    for (const ScenarioEntry& e : playForgeBoxingReplies(game.profile, game.loginData))
        out.push_back(e);
    // The token making's, the recipes' and the one-key compose's.
    for (const ScenarioEntry& e : playSoulComposeReplies())
        out.push_back(e);
    // The sects' and books': gifts by sect and count, studies, cultivations by book,
    // innate skills by general and skill, sect events by event, option and sect.
    for (const ScenarioEntry& e : playSectsReplies(conf, game.loginData))
        out.push_back(e);
    // The robbery board's pop-ups': a fight with a friend's help, the friend-assist pay, an extra try, a war drum.
    for (const ScenarioEntry& e : playRobberyPanelReplies(game.profile.profileDb, game.loginData))
        out.push_back(e);
    // The robbery board's: the board, the two refreshes and a won fight.
    for (const ScenarioEntry& e : playArenaReplies(game.profile.profileDb, game.loginData))
        out.push_back(e);
    // The arena hub's: the season award, the wage and the profile extension.
    for (const ScenarioEntry& e : playArenaHubReplies())
        out.push_back(e);
    // The tournament's: the previous one's brackets and reports, the record (168), the candidates, code 0 to the rest.
    for (const ScenarioEntry& e : playTournamentReplies())
        out.push_back(e);
    // The sect selection's: joining 104, quitting and its undo, a full sect's last members, 104's top members.
    for (const ScenarioEntry& e : playSectChoiceReplies(defaultLoginReply().uid, static_cast<int32_t>(game.serverTime)))
        out.push_back(e);
    // The sect ladder's: the ladder, a won challenge, the three awards, the record and the contest messages.
    for (const ScenarioEntry& e : playSectRankContestReplies())
        out.push_back(e);
    // The league list's: the six leagues, the applied ones' hot data, founding, entering, applying; the league's
    // rooms' gathers, donations, appointments, studies and texts keyed by what was asked. Its team-art upgrade
    // (189) is the build screen's below, one answer to a command.
    for (const ScenarioEntry& e : playLeagueReplies("10001", conf, game.loginData))
        if (e.cmd != kLeagueBuildCommands[1])
            out.push_back(e);
    // The build screen's: each building's upgrade and speed-up keyed by the building, one of the first team art.
    for (const ScenarioEntry& e : playLeagueBuildReplies(static_cast<int32_t>(game.serverTime), conf, "10001"))
        out.push_back(e);
    // The city battle's: the league record, destroying, repairing, declaring, signing in, the pairings, duels and
    // fight reports of the five fields, a purchase in the city shop.
    for (const ScenarioEntry& e : playCityBattleReplies("10001", game.profile.profileDb, game.loginData))
        out.push_back(e);
    // The task centre's: the refresh with the same lists, the award claims.
    for (const ScenarioEntry& e : playTaskReplies())
        out.push_back(e);
    // The achievements': the claim of the claimable level.
    for (const ScenarioEntry& e : playAchievementReplies())
        out.push_back(e);
    // The seven-day programme's: the claim of the claimable first-day task.
    for (const ScenarioEntry& e : playSevenDayReplies(game.profile.profileDb.userTask))
        out.push_back(e);
    // The gifts': the login and level claims with their awards.
    for (const ScenarioEntry& e : playGiftReplies())
        out.push_back(e);
    // The level turntable's draw, granting the prize its pools at 40 and 41 share.
    for (const ScenarioEntry& e : playTurntableReplies())
        out.push_back(e);
    // The token exchange's pawns, keyed by each token held at its threshold.
    for (const ScenarioEntry& e :
         playExchangeReplies(game.profile.profileDb, game.loginData, conf, static_cast<int32_t>(game.serverTime)))
        out.push_back(e);
    // The events hub's: the chain gift's claim with one award.
    for (const ScenarioEntry& e : playEventsReplies())
        out.push_back(e);
    // The chain pages' claims, each marking its step claimed.
    for (const ScenarioEntry& e : playEventsPagesWalkReplies())
        out.push_back(e);
    // The hub turntables': the charge record, the consume draws (one and ten) and a charge draw.
    for (const ScenarioEntry& e : playHubTurntableReplies())
        out.push_back(e);
    // The mystery shop's: a purchase of each good within the player's reach, by slot, and a super refresh.
    for (const ScenarioEntry& e :
         playMysteryShopReplies(conf, game.profile.profileDb, game.loginData, static_cast<int32_t>(game.serverTime)))
        out.push_back(e);
    // The item shop's: a purchase (the discounted package), the purchase counts and the card's daily money.
    for (const ScenarioEntry& e : playItemShopReplies(game.profile.profileDb, game.loginData))
        out.push_back(e);
    // The chain pages': the kind-4 step's claim, the equipment step's purchases in turn.
    for (const ScenarioEntry& e : playChainReplies(conf, game.loginData))
        out.push_back(e);
    // The cost-item steps': the claim of the reached use step.
    out.push_back(playChainClaimReply(conf, game.loginData, kPlayCostStepBase, kPlayCostTarget));
    // The chat's sends: the world (101) and a private message (245).
    for (const ScenarioEntry& e : playChatReplies(defaultLoginReply().uid))
        out.push_back(e);
    // The charge state (237): the ledger's record, which a payment notice's credit rewrites.
    out.push_back(recordReply(kCmdChargeState, chargeStateRecord(playChargeLedger())));
    // The charge and consume gifts': a tier's claim.
    for (const ScenarioEntry& e : playCostActiveReplies())
        out.push_back(e);
    // The limited packages': the take of the met package.
    for (const ScenarioEntry& e : playEventsSaleReplies())
        out.push_back(e);
    // The new-year turntable's draw changing the level, the cornucopia's claims.
    for (const ScenarioEntry& e : playNewYearReplies())
        out.push_back(e);
    // The exchange and score-rank pages': the event ranking, the score and both claims.
    for (const ScenarioEntry& e : playExchangeActiveReplies())
        out.push_back(e);
    // The VIP screen's: the server order, the VIP status and each level's free package.
    for (const ScenarioEntry& e : playVipReplies(conf, game.loginData))
        out.push_back(e);
    // The friend list's and the mail's read (94 of count 70), the gift take.
    for (const ScenarioEntry& e : playMailReplies())
        out.push_back(e);
    // The vitality sermons': the preachers (71 keyed), their beauties (80) and a sermon (70).
    for (const ScenarioEntry& e : playSermonsReplies())
        out.push_back(e);
    // The sign-in's date, reaching the target.
    for (const ScenarioEntry& e : playSignInReplies(static_cast<int32_t>(game.serverTime)))
        out.push_back(e);
    // The first-charge screen's take, refused until the ledger holds an open day.
    for (const ScenarioEntry& e : playFirstChargeReplies())
        out.push_back(e);
    // Play with friends' and a friend's beauties': the beauties (75) and the demeanor reward (236).
    for (const ScenarioEntry& e : playFriendPlayReplies())
        out.push_back(e);
    // The flirt with a friend's beauty: its start (73) with a guard fight, its end (74).
    for (const ScenarioEntry& e : playFriendFlirtReplies())
        out.push_back(e);
    return out;
}

} // namespace

std::vector<ScenarioEntry> playScenario() {
    // Built by a test program's first process and read by the others: building it
    // was about a fifth of a home-screen case's CPU time under the sanitizers.
    static const std::vector<ScenarioEntry> entries = programCachedEntries("play", buildPlayScenario);
    return entries;
}

ScenarioRules playScenarioRules() {
    ScenarioRules rules;
    rules.anyListedZone = true;
    rules.hasChargeLedger = true;
    rules.chargeLedger = playChargeLedger();
    rules.hasFriendBook = true;
    rules.friendBook = playFriendBook();
    const ORVL::TEnterGameParamOut& game = playEnterGameReply();
    rules.hasBuyStatus = true;
    rules.buyStatus = taf::jceBytes(playBuyStatusReply(game.profile.profileDb, game.loginData));
    return rules;
}

} // namespace standin
