#include "StandinLeagueScenario.h"

#include <set>

#include "CityBattleMsg.h"
#include "GeneralMsg.h"
#include "LeagueFixtures.h"
#include "LeagueMsg.h"
#include "PlayerFixtures.h"
#include "StandinCityBattleScenario.h"
#include "StandinDefaultScenario.h"
#include "StandinFriendsScenario.h"
#include "StandinLeagueFeastScenario.h"

namespace standin {

const char kPlayFoundedName[] = "青龙镖盟";
const char kPlayLeagueText[] = "同心同德，共护镖路";

namespace {

const uint32_t kCmdHotData = 69;
const uint32_t kCmdCreate = 176;
const uint32_t kCmdApply = 177;
const uint32_t kCmdDonate = 182;
const uint32_t kCmdSearch = 193;
const uint32_t kCmdList = 194;
const uint32_t kCmdQuickEnter = 282;
const uint32_t kCmdOtherTeam = 60;
const uint32_t kCmdExcavate = 181;
const uint32_t kCmdModifyAd = 186;
const uint32_t kCmdMyLeague = 192;
const uint32_t kCmdArtUp = 189;
const uint32_t kCmdStudyArt = 190;
const uint32_t kCmdTeams = 57;
const uint32_t kCmdEventMsgs = 199;
const uint32_t kCmdCityInfo = 256;
const uint32_t kCmdAgree = 178;
const uint32_t kCmdKick = 179;
const uint32_t kCmdAppoint = 180;
const uint32_t kCmdLeave = 184;
const uint32_t kCmdDissolve = 185;
const uint32_t kCmdUndoDissolve = 195;
const uint32_t kCmdQuickApplySetting = 281;

const int32_t kDay = 86400;

struct PlayLeague {
    int32_t id;
    const char* name;
    int32_t level;
    int32_t moment; // server seconds, before play's server time
    int32_t members;
    const char* declaration;
    const char* quick; // null: no key 106
};
// Level 2 takes 30 members; league 20 holds them all.
const PlayLeague kPlayLeagues[] = {
    {5, "风云镖局", 3, kDefaultServerTime - 40 * kDay, 12, "同心协力，共闯江湖", "0_1_0_0"},
    {9, "天下会", 5, kDefaultServerTime - 3 * kDay, 30, "天下第一", "0_20_0_0"},
    {12, "快意镖行", 1, kDefaultServerTime - kDay, 3, "欢迎加入", "1_30"},
    {20, "满员帮", 2, kDefaultServerTime - 600, 30, "人已满", "1_1_0_0"},
    {31, "无名帮", 4, kDefaultServerTime - 5 * kDay, 8, "", "0_1_0_0"},
    {47, "老字号", 2, kDefaultServerTime - 7200, 6, "百年老店", nullptr},
};

ORVL::TSaleItemCF playLeagueSale(int32_t saleId, int32_t itemId, const char* name, int32_t price) {
    ORVL::TSaleItemCF row;
    row.saleId = saleId;
    row.currencyType = 1;
    row.discountPrice = price;
    row.price = price;
    row.name = name;
    row.itemId = itemId;
    row.discountStart = 0;
    row.discountEnd = 0;
    return row;
}

} // namespace

std::vector<ORVL::THotDataInfo> playLeagueHotData() {
    std::vector<ORVL::THotDataInfo> out;
    for (const PlayLeague& l : kPlayLeagues) {
        ORVL::THotDataInfo info;
        info.uid = "L" + std::to_string(l.id);
        info.values[101] = l.name;
        info.values[102] = std::to_string(l.level);
        info.values[103] = std::to_string(l.moment);
        info.values[104] = std::to_string(l.members);
        info.values[105] = l.declaration;
        if (l.quick != nullptr)
            info.values[106] = l.quick;
        out.push_back(info);
    }
    return out;
}

void addPlayLeagueConf(ORVL::TConfData& conf) {
    for (int32_t level = 1; level <= 5; ++level) {
        ORVL::TLeagueCF row;
        row.otherBuildingsMaxLevel = level;
        row.memberLimit = 10 + 10 * level;
        row.viceLeaderLimit = 1 + level / 3;
        row.guardianLimit = 2;
        row.elderLimit = 2 + level / 2;
        row.eliteLimit = 4 + level;
        row.feastStamina = 10;
        conf.leagues[level] = row;
    }
    for (int32_t building : {3, 5})
        for (int32_t level = 1; level <= 5; ++level)
            conf.leagueBuildings[building][level].storageLimit = 1000 * level;
    conf.saleItems[3801] = playLeagueSale(3801, 38, "建帮令", 500);
    conf.saleItems[3901] = playLeagueSale(3901, 39, "金券", 10);
    // The price is read from the zone's own sale table.
    std::set<int32_t> zones = {1};
    for (const auto& zone : conf.commConfByZone)
        zones.insert(zone.first);
    for (const auto& zone : conf.saleItemsByZone)
        zones.insert(zone.first);
    for (int32_t zone : zones)
        for (int32_t saleId : {3801, 3901})
            conf.saleItemsByZone[zone][saleId] = conf.saleItems[saleId];
    std::vector<std::map<std::string, std::string>*> sets = {&conf.commConf};
    for (auto& zone : conf.commConfByZone)
        sets.push_back(&zone.second);
    for (auto* settings : sets) {
        (*settings)["league_create_lv"] = "30";
        (*settings)["league_apply_max"] = "3";
        (*settings)["league_novip_cont_max"] = "20";
    }
}

void addPlayLeaguePlayer(ORVL::TProfileDb& profile, ORVL::TLoginDataOut& login) {
    profile.leagueSelf.leagueId = 0;
    profile.leagueSelf.appliedLeagueIds.assign(std::begin(kPlayAppliedLeagues), std::end(kPlayAppliedLeagues));
    login.items[40] = kPlayStonePacks;
    login.items.erase(39);
}

ORVL::TLeagueDataDb playFoundedLeague(const std::string& uid, int32_t joinTime) {
    static_assert(kPlayFoundedLeague == ORVL::fixtures::kLeagueWorldId, "play founds the league world's league");
    // No upgrade runs, so nothing in a session asks 192, which play answers with 1001.
    ORVL::TLeagueDataDb league = ORVL::fixtures::leagueWorldLeague(kDefaultServerTime, uid, 6, false);
    for (ORVL::TLeaguePlayersDb& member : league.players)
        if (member.uid == uid)
            member.joinTime = joinTime;
    return league;
}

std::vector<ScenarioEntry> playLeagueReplies(const std::string& uid) {
    std::vector<ScenarioEntry> out;
    // One reply holds the league list's leagues and the founded league's members and applicants.
    ORVL::TBatchGetHotDataParamOut hot;
    hot.players = playLeagueHotData();
    for (ORVL::THotDataInfo player : ORVL::fixtures::leagueWorldHotData(kDefaultServerTime, uid, 6)) {
        if (player.uid == uid)
            player.values[2] = ORVL::fixtures::fullProfileDb().roleName;
        hot.players.push_back(player);
    }
    // The player the friend screens' find panel looks up by id.
    hot.players.push_back(playSearchablePlayer());
    out.push_back(recordReply(kCmdHotData, hot));
    ORVL::TLeagueCreateParamOut created;
    created.league = playFoundedLeague(uid);
    created.self.leagueId = kPlayFoundedLeague;
    out.push_back(recordReply(kCmdCreate, created));
    std::vector<int32_t> applied(std::begin(kPlayAppliedLeagues), std::end(kPlayAppliedLeagues));
    out.push_back(bareReply(kCmdApply, applied));
    ORVL::TLeagueContributeParamOut donated;
    donated.donate.resourceKind = 2;
    donated.donate.contributionGained = 1;
    donated.donate.amount = 10;
    // The founded league's stone and the donated, as the gather's total below.
    donated.donate.leagueTotal = playFoundedLeague(uid).basalt + donated.donate.amount;
    donated.member.uid = uid;
    donated.member.position = 6;
    out.push_back(recordReply(kCmdDonate, donated));
    out.push_back(bareReply(kCmdSearch, playLeagueHotData()[0]));
    out.push_back(bareReply(kCmdList, playLeagueHotData()));
    ORVL::TLeagueQuickEnterParamOut entered;
    entered.league = playFoundedLeague(uid);
    entered.self.leagueId = kPlayFoundedLeague;
    out.push_back(recordReply(kCmdQuickEnter, entered));
    for (const ScenarioEntry& e : playLeagueMainReplies(uid))
        out.push_back(e);
    for (const ScenarioEntry& e : playLeagueHallReplies())
        out.push_back(e);
    for (const ScenarioEntry& e : playLeagueMembersReplies(uid))
        out.push_back(e);
    for (const ScenarioEntry& e : playLeagueFeastReplies(uid))
        out.push_back(e);
    for (const ScenarioEntry& e : leagueArtsReplies())
        out.push_back(e);
    return out;
}

std::vector<ScenarioEntry> leagueArtsReplies() {
    std::vector<ScenarioEntry> out;
    ORVL::TUpdateCheatsOut raised;
    raised.practiceId = 1;
    raised.fundsCost = 1000;
    raised.basaltCost = 500;
    raised.agarwoodCost = 400;
    raised.level = 3;
    raised.upgradeStartTime = 0;
    out.push_back(bareReply(kCmdArtUp, raised));
    ORVL::TLeaguePlayerPracticeParamOut studied;
    studied.study.practiceId = 1;
    studied.study.level = 3;
    studied.study.contributionCost = 150;
    out.push_back(recordReply(kCmdStudyArt, studied));
    out.push_back(bareReply(kCmdTeams, std::vector<ORVL::TGeneralInfo>()));
    return out;
}

std::vector<ScenarioEntry> playLeagueMembersReplies(const std::string& uid) {
    std::vector<ScenarioEntry> out;
    const ORVL::TLeagueDataDb league = playFoundedLeague(uid);
    ORVL::TLeagueAddPlayerParamOut agreed;
    agreed.players = league.players;
    if (!league.applies.empty()) {
        agreed.players.push_back(ORVL::fixtures::leagueMember(league.applies.front().uid, 1, 0, 0,
                                                              static_cast<int32_t>(kDefaultServerTime)));
        agreed.applies.assign(league.applies.begin() + 1, league.applies.end());
    }
    out.push_back(recordReply(kCmdAgree, agreed));
    std::vector<ORVL::TLeaguePlayersDb> kept = league.players;
    if (!kept.empty())
        kept.pop_back();
    out.push_back(bareReply(kCmdKick, kept));
    ORVL::TLeaguePlayersDb appointed;
    for (const ORVL::TLeaguePlayersDb& member : league.players) {
        if (member.position == 1) {
            appointed = member;
            appointed.position = 2;
            break;
        }
    }
    out.push_back(bareReply(kCmdAppoint, appointed));
    return out;
}

std::vector<ScenarioEntry> playLeagueMainReplies(const std::string& uid) {
    std::vector<ScenarioEntry> out;
    ORVL::TLeagueExcavateParamOut dug;
    dug.resource.result.resourceKind = 2;
    dug.resource.result.contributionGained = 4;
    dug.resource.result.amount = 10;
    // The founded league's stone and what was dug, so that its buildings can still rise.
    dug.resource.result.leagueTotal = playFoundedLeague(uid).basalt + dug.resource.result.amount;
    dug.member.uid = uid;
    dug.member.position = 6;
    out.push_back(recordReply(kCmdExcavate, dug));
    std::map<int32_t, std::vector<ORVL::TTitleRecordDb>> events;
    for (int32_t kind : {1, 2}) {
        ORVL::TTitleRecordDb message;
        message.msgId = kind;
        message.title.templateId = static_cast<int16_t>(kind);
        events[kind].push_back(message);
    }
    out.push_back(bareReply(kCmdEventMsgs, events));
    out.push_back(recordReply(kCmdCityInfo, playCityInfoReply(uid)));
    return out;
}

std::vector<ScenarioEntry> leagueHallReplies(int32_t dissolveAt, const std::string& text) {
    std::vector<ScenarioEntry> out;
    ORVL::TLeagueCancelParamOut left;
    left.self.leagueId = 0;
    out.push_back(recordReply(kCmdLeave, left));
    out.push_back(bareReply(kCmdDissolve, dissolveAt));
    out.push_back(bareReply(kCmdModifyAd, text));
    out.push_back(bareReply(kCmdUndoDissolve, int32_t(0)));
    out.push_back(bareReply(kCmdQuickApplySetting, ORVL::TDataNotify()));
    return out;
}

std::vector<ScenarioEntry> playLeagueHallReplies() {
    return leagueHallReplies(kDefaultServerTime + kDay, kPlayLeagueText);
}

std::vector<ScenarioEntry> leagueMainReplies(const std::string& uid) {
    std::vector<ScenarioEntry> out;
    out.push_back(recordReply(kCmdOtherTeam, ORVL::TQueryAllInfoTeamParamOut()));
    out.push_back(bareReply(kCmdModifyAd, std::string()));
    ORVL::TLeagueMineParamOut mine;
    mine.league = playFoundedLeague(uid);
    mine.self.leagueId = kPlayFoundedLeague;
    out.push_back(recordReply(kCmdMyLeague, mine));
    return out;
}

} // namespace standin
