/*
 * Supplies the league side of the "play" scenario: it adds configuration rows and the player's
 * starting state, then builds the list of canned replies for the league commands. Nearly all the
 * replies derive from playFoundedLeague, which rebuilds the same league on each call, so stocks
 * and members agree between them. playLeagueReplies gathers the sets of the single screens into
 * one list. Where a command depends on its arguments, keyed entries come first and an unkeyed
 * refusal closes them. The configuration and the player must be prepared before the replies are
 * built, since prices, art levels and held items are read from them.
 */
#include "StandinLeagueScenario.h"

#include <algorithm>
#include <set>

#include "CityBattleMsg.h"
#include "GeneralMsg.h"
#include "LeagueFixtures.h"
#include "LeagueMsg.h"
#include "PlayerFixtures.h"
#include "StandinCityBattleScenario.h"
#include "StandinDefaultScenario.h"
#include "StandinFriendsScenario.h"
#include "StandinLeagueBuildScenario.h"
#include "StandinLeagueFeastScenario.h"

namespace standin {

const char kPlayFoundedName[] = "青龙镖盟";
const char kPlayLeagueText[] = "同心同德，共护镖路";
const char kPlayLeagueRefusedText[] = "帮派状态有变，请稍后再试";
// Each id serves as both the table key and the row's kind in addPlayLeagueConf; the ${...} parts
// are placeholders left in the text as they are.
const std::pair<int16_t, const char*> kPlayLeagueEventTemplates[7] = {
    {601, "帮派升到了${level}级"}, {602, "${building}升到了${level}级"},   {603, "帮主任命了新的${name}"},
    {611, "${name}加入了帮派"},    {612, "${name}捐献了${count}帮派资金"}, {613, "${name}挖出了${count}玄武石"},
    {614, "${name}离开了帮派"},
};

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

// Both prices are equal and the discount window is zero, so a reader of either field gets the same
// amount; donationReplies reads discountPrice.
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

namespace standin_league_scenario {

// Tags number the fields of one command's request, so the same number can stand for a yard in 181
// and an item in 182.
const int kTagYard = 2; // 181's yard
const int kTagItem = 2; // 182's item, 190's art
const int kTagCount = 3;
const int kTagMember = 1; // 180's member and post
const int kTagPost = 2;
const int kTagText = 3; // 186's text
const int32_t kVoucherItem = 39;
const int32_t kStonePackItem = 40;
const int32_t kWoodPackItem = 41;
const int32_t kVoucherSale = 3901;
const int32_t kMostVouchers = 20;
const int32_t kMostPacks = 20;
const int32_t kPackGain = 10;
const int32_t kVoucherGain = 20;
const int32_t kNotifyItems = 2;
const int32_t kYuanBaoItem = 10001;
// Goes into a template row's category, not into its kind, which holds the event id.
const int32_t kEventTemplateKind = 6;

// The player's whole row in the founded league, its contribution raised by gained.
ORVL::TLeaguePlayersDb ownMemberRaised(const std::string& uid, int32_t gained) {
    // If no member has this uid, the row stays default-built and carries only the raise.
    ORVL::TLeaguePlayersDb own;
    for (const ORVL::TLeaguePlayersDb& member : playFoundedLeague(uid).players)
        if (member.uid == uid)
            own = member;
    // The sum is made in 64 bits and capped, so 2147483640 raised by 20 gives 2147483647 rather
    // than overflowing.
    own.totalContribution = static_cast<int32_t>(std::min<int64_t>(int64_t{own.totalContribution} + gained, INT32_MAX));
    own.contribution = static_cast<int32_t>(std::min<int64_t>(int64_t{own.contribution} + gained, INT32_MAX));
    return own;
}

// Carries a status and no key, so it suits requests that no keyed entry of the same command
// covers. The status has its text in the configuration's errorMessages.
ScenarioEntry refused(uint32_t cmd) {
    ScenarioEntry e;
    e.cmd = cmd;
    e.reply.status = kPlayLeagueRefusedCode;
    return e;
}

// Only the upper end is capped, as the callers add gains: a stock of 500 raised by 30 gives 530,
// one near the 32-bit limit stops there.
int32_t raised(int32_t stock, int64_t by) {
    return static_cast<int32_t>(std::min<int64_t>(int64_t{stock} + by, INT32_MAX));
}

// 182 keyed by item and count: packs up to what the player holds, vouchers bought for yuanbao.
std::vector<ScenarioEntry> donationReplies(const std::string& uid, const ORVL::TConfData& conf,
                                           const ORVL::TLoginDataOut& login) {
    const ORVL::TLeagueDataDb league = playFoundedLeague(uid);
    // An item that is absent or has a negative count is taken as none held.
    auto held = [&](int32_t item) {
        const auto it = login.items.find(item);
        return it == login.items.end() ? 0 : std::max(0, it->second);
    };
    std::vector<ScenarioEntry> out;
    // The league total is the founded league's stock plus this one donation. Replies are built
    // beforehand, so a second donation reports the same starting stock and does not add to the
    // first. Kinds 1, 2 and 3 choose funds, basalt and agarwood.
    auto donation = [&](int32_t kind, int32_t total, int32_t gained) {
        ORVL::TLeagueContributeParamOut donated;
        donated.donate.resourceKind = kind;
        donated.donate.contributionGained = gained;
        donated.donate.amount = total;
        donated.donate.leagueTotal = raised(kind == 1   ? league.funds
                                            : kind == 2 ? league.basalt
                                                        : league.agarwood,
                                            total);
        donated.member = ownMemberRaised(uid, gained);
        return donated;
    };
    // Packs by every count the donation row's slider reaches; the row holds the player to the packs held.
    for (const auto& [item, kind] : {std::pair<int32_t, int32_t>{kStonePackItem, 2}, {kWoodPackItem, 3}})
        for (int32_t count = 1; count <= kMostPacks; ++count)
            out.push_back(keyedBy(kTagItem, std::to_string(item),
                                  keyedBy(kTagCount, std::to_string(count),
                                          recordReply(kCmdDonate, donation(kind, kPackGain * count, count)))));
    // Vouchers the player holds, or, holding none, bought for yuanbao at their shop price.
    const auto sale = conf.saleItems.find(kVoucherSale);
    // A price of 0 means nothing is charged: the player already holds vouchers, or the shop has no
    // row for them. The 64-bit type also keeps price * count from overflowing below.
    const int64_t price = held(kVoucherItem) > 0 || sale == conf.saleItems.end() ? 0 : sale->second.discountPrice;
    // With a price of 10 and 55 yuanbao, counts 1 to 5 get an entry; 6 would cost 60 and ends the
    // loop, leaving larger counts to the refusal.
    for (int32_t count = 1; count <= kMostVouchers; ++count) {
        if (price * count > login.yuanBao)
            break;
        // Vouchers give as much contribution as funds: 3 of them give 60 of each, while 3 packs
        // give 30 of a resource but only 3 contribution.
        ORVL::TLeagueContributeParamOut donated = donation(1, kVoucherGain * count, kVoucherGain * count);
        // The notice carries the balance that remains, not the amount spent: 55 yuanbao less 3
        // vouchers at 10 is sent as "25".
        if (price > 0)
            donated.notify.changes[kNotifyItems][kYuanBaoItem] = std::to_string(login.yuanBao - price * count);
        out.push_back(keyedBy(kTagItem, std::to_string(kVoucherItem),
                              keyedBy(kTagCount, std::to_string(count), recordReply(kCmdDonate, donated))));
    }
    out.push_back(refused(kCmdDonate));
    return out;
}

} // namespace standin_league_scenario

namespace sls = standin_league_scenario;

// Puts each league in the same record type as players, with an "L" before its id (league 5 becomes
// "L5"), so both can travel in the one reply to command 69. Every value is text, numbers included.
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
        // The key is left out altogether for league 47, rather than sent as empty text; a null
        // pointer must not reach the string assignment.
        if (l.quick != nullptr)
            info.values[106] = l.quick;
        out.push_back(info);
    }
    return out;
}

// Adds what the league replies and screens look up. League rows are replaced whole, while building
// and template rows are reached through operator[], which creates a missing row and keeps the
// other fields of an existing one.
void addPlayLeagueConf(ORVL::TConfData& conf) {
    for (int32_t level = 1; level <= 5; ++level) {
        ORVL::TLeagueCF row;
        row.otherBuildingsMaxLevel = level;
        // Level 2 gives the 30 places that league 20 fills, and level 5 gives 60. The divisions
        // below drop the remainder: vice leaders go from 1 to 2 at level 3, elders from 2 to 3 at
        // level 2 and to 4 at level 4.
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
    // These shared rows must be in place before the zone loop below, which copies them.
    conf.saleItems[3801] = playLeagueSale(3801, 38, "建帮令", 500);
    conf.saleItems[3901] = playLeagueSale(3901, 39, "金券", 10);
    // The price is read from the zone's own sale table.
    std::set<int32_t> zones = {1};
    // Zones are gathered from both tables into a set first, so a zone known to only one of them
    // still gets the rows, and the sale table is not extended while it is being walked. Zone 1 is
    // covered even when both are empty.
    for (const auto& zone : conf.commConfByZone)
        zones.insert(zone.first);
    for (const auto& zone : conf.saleItemsByZone)
        zones.insert(zone.first);
    for (int32_t zone : zones)
        for (int32_t saleId : {3801, 3901})
            conf.saleItemsByZone[zone][saleId] = conf.saleItems[saleId];
    // The shared settings and every zone's own are changed through pointers, so all of them end up
    // with the same three values. No zone may be added to the map's list between gathering and
    // writing.
    std::vector<std::map<std::string, std::string>*> sets = {&conf.commConf};
    for (auto& zone : conf.commConfByZone)
        sets.push_back(&zone.second);
    for (auto* settings : sets) {
        (*settings)["league_create_lv"] = "30";
        (*settings)["league_apply_max"] = "3";
        (*settings)["league_novip_cont_max"] = "20";
    }
    conf.errorMessages[kPlayLeagueRefusedCode] = kPlayLeagueRefusedText;
    // The building refusal's text is registered here too, because StandinLeagueBuildScenario.cpp
    // only returns the code.
    conf.errorMessages[kPlayBuildRefusedCode] = kPlayBuildRefusedText;
    // A zone's own templates replace the shared ones, so every set carries the dynamics'.
    std::vector<std::map<int32_t, ORVL::TTitleTemplateCF>*> templates = {&conf.titleTemplates};
    for (auto& zone : conf.titleTemplatesByZone)
        templates.push_back(&zone.second);
    for (auto* table : templates) {
        for (const auto& [id, text] : kPlayLeagueEventTemplates) {
            ORVL::TTitleTemplateCF& row = (*table)[id];
            row.kind = id;
            row.category = sls::kEventTemplateKind;
            row.title = text;
        }
    }
}

// Must run before donationReplies reads the login: with item 39 removed the player holds no
// vouchers, so they are priced in yuanbao. A voucher left in the items would make them free. The
// applied list is replaced, not extended.
void addPlayLeaguePlayer(ORVL::TProfileDb& profile, ORVL::TLoginDataOut& login) {
    profile.leagueSelf.leagueId = 0;
    profile.leagueSelf.appliedLeagueIds.assign(std::begin(kPlayAppliedLeagues), std::end(kPlayAppliedLeagues));
    login.items[40] = kPlayStonePacks;
    login.items.erase(39);
}

// The single source of the founded league; the building replies use it as well, so a change to its
// stocks, levels or members shows up in all of them. Only the row with the player's uid takes
// joinTime, the other members keep the fixture's times.
ORVL::TLeagueDataDb playFoundedLeague(const std::string& uid, int32_t joinTime) {
    static_assert(kPlayFoundedLeague == ORVL::fixtures::kLeagueWorldId, "play founds the league world's league");
    // No upgrade runs, so nothing in a session asks 192, which play answers with 1001.
    ORVL::TLeagueDataDb league = ORVL::fixtures::leagueWorldLeague(kDefaultServerTime, uid, 6, false);
    for (ORVL::TLeaguePlayersDb& member : league.players)
        if (member.uid == uid)
            member.joinTime = joinTime;
    return league;
}

// Puts together the whole league part of "play". The login passed in must already hold the
// player's starting items and yuanbao, as the donation entries are worked out from it here and not
// when a request comes.
std::vector<ScenarioEntry> playLeagueReplies(const std::string& uid, const ORVL::TConfData& conf,
                                             const ORVL::TLoginDataOut& login) {
    std::vector<ScenarioEntry> out;
    // One reply holds the league list's leagues and the founded league's members and applicants.
    ORVL::TBatchGetHotDataParamOut hot;
    hot.players = playLeagueHotData();
    for (ORVL::THotDataInfo player : ORVL::fixtures::leagueWorldHotData(kDefaultServerTime, uid, 6)) {
        // The player's own record takes the role name of the full profile, so the member list
        // shows the same name as the profile.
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
    // The same ids that addPlayLeaguePlayer puts into the profile, so the reply and the login
    // agree on the leagues applied to.
    std::vector<int32_t> applied(std::begin(kPlayAppliedLeagues), std::end(kPlayAppliedLeagues));
    out.push_back(bareReply(kCmdApply, applied));
    for (const ScenarioEntry& e : sls::donationReplies(uid, conf, login))
        out.push_back(e);
    // The search is not keyed by its text: whatever is typed, the first league, id 5, comes back.
    out.push_back(bareReply(kCmdSearch, playLeagueHotData()[0]));
    out.push_back(bareReply(kCmdList, playLeagueHotData()));
    // Quick entry leads into the same league as founding one, so every later reply fits either way
    // in.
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
    for (const ScenarioEntry& e : leagueArtsReplies(conf, uid))
        out.push_back(e);
    return out;
}

std::vector<ScenarioEntry> leagueArtsReplies(const ORVL::TConfData& conf, const std::string& uid) {
    std::vector<ScenarioEntry> out;
    ORVL::TUpdateCheatsOut upgraded;
    // Level 3 with start time 0 is an upgrade already finished. playLeagueBuildReplies answers the
    // same command with the same costs but as level 2 starting now.
    upgraded.practiceId = 1;
    upgraded.fundsCost = 1000;
    upgraded.basaltCost = 500;
    upgraded.agarwoodCost = 400;
    upgraded.level = 3;
    upgraded.upgradeStartTime = 0;
    out.push_back(bareReply(kCmdArtUp, upgraded));
    // The founded league's art levels (an art without a record stands at 1) give each
    // art's study ceiling; the player enters with no art studied.
    const ORVL::TLeagueDataDb league = playFoundedLeague(uid);
    for (const auto& [art, levels] : conf.cheats) {
        const auto practice = league.practices.find(art);
        const int32_t leagueLevel = practice == league.practices.end() ? 1 : practice->second.level;
        const auto row = levels.find(leagueLevel);
        // Without a configuration row for the league's art level the ceiling falls back to 10.
        const int32_t ceiling = row == levels.end() ? 10 : row->second.practiceLimit;
        const auto costs = conf.cheatsPractices.find(art);
        const std::string mark = "league-art-" + std::to_string(art);
        // An art with no study costs gets no entries, and the first level without a cost ends the
        // chain, since a later level could not be reached past the gap.
        for (int32_t level = 1; costs != conf.cheatsPractices.end() && level <= ceiling; ++level) {
            const auto cost = costs->second.find(level);
            if (cost == costs->second.end())
                break;
            ORVL::TLeaguePlayerPracticeParamOut studied;
            studied.study.practiceId = art;
            studied.study.level = level;
            studied.study.contributionCost = cost->second.contributionCost;
            // The mark makes the levels follow one another: the entry for level 1 expects an empty
            // mark and leaves "1", the one for level 2 expects "1" and leaves "2". Each art has
            // its own mark, so studying one does not move another.
            out.push_back(
                whenMarked(mark, level == 1 ? "" : std::to_string(level - 1),
                           marking(mark, std::to_string(level),
                                   keyedBy(sls::kTagItem, std::to_string(art), recordReply(kCmdStudyArt, studied)))));
        }
    }
    // Answers a study beyond the ceiling, when the mark fits no entry any more, and one of an
    // unknown art.
    out.push_back(sls::refused(kCmdStudyArt));
    out.push_back(bareReply(kCmdTeams, std::vector<ORVL::TGeneralInfo>()));
    return out;
}

std::vector<ScenarioEntry> playLeagueMembersReplies(const std::string& uid) {
    std::vector<ScenarioEntry> out;
    const ORVL::TLeagueDataDb league = playFoundedLeague(uid);
    ORVL::TLeagueAddPlayerParamOut agreed;
    agreed.players = league.players;
    // The first applicant moves into the members and the rest stay: of three applicants, one joins
    // and two remain. The reply is unkeyed, so it is the first whoever was picked. With no
    // applicants the guard avoids reading an empty list, and the members go back unchanged.
    if (!league.applies.empty()) {
        agreed.players.push_back(ORVL::fixtures::leagueMember(league.applies.front().uid, 1, 0, 0,
                                                              static_cast<int32_t>(kDefaultServerTime)));
        agreed.applies.assign(league.applies.begin() + 1, league.applies.end());
    }
    out.push_back(recordReply(kCmdAgree, agreed));
    // Drops the last member, whoever the request names; an empty list is left alone because
    // pop_back needs an element.
    std::vector<ORVL::TLeaguePlayersDb> kept = league.players;
    if (!kept.empty())
        kept.pop_back();
    out.push_back(bareReply(kCmdKick, kept));
    // One entry for each other member and each post from 1 to 5 except the one held, so a member
    // at post 3 gets entries for 1, 2, 4 and 5. The player's own uid gets none, so naming oneself
    // or a post already held meets the refusal below.
    for (const ORVL::TLeaguePlayersDb& member : league.players) {
        for (int32_t post = 1; member.uid != uid && post <= 5; ++post) {
            if (post == member.position)
                continue;
            ORVL::TLeaguePlayersDb appointed = member;
            appointed.position = post;
            out.push_back(keyedBy(sls::kTagMember, member.uid,
                                  keyedBy(sls::kTagPost, std::to_string(post), bareReply(kCmdAppoint, appointed))));
        }
    }
    out.push_back(sls::refused(kCmdAppoint));
    return out;
}

std::vector<ScenarioEntry> playLeagueMainReplies(const std::string& uid) {
    std::vector<ScenarioEntry> out;
    const ORVL::TLeagueDataDb league = playFoundedLeague(uid);
    // The founded league's stock and what was gathered, so that its buildings can still rise.
    for (const auto& [yard, kind] : {std::pair<int32_t, int32_t>{2, 2}, {4, 3}}) {
        ORVL::TLeagueExcavateParamOut dug;
        dug.resource.result.resourceKind = kind;
        dug.resource.result.contributionGained = kPlayGatherContribution;
        dug.resource.result.amount = kPlayGatherAmount;
        // Yard 2 adds to the basalt and yard 4 to the agarwood. The stock grows by the amount
        // gathered while the member's row grows by the contribution, two separate constants.
        dug.resource.result.leagueTotal = sls::raised(kind == 2 ? league.basalt : league.agarwood, kPlayGatherAmount);
        dug.member = sls::ownMemberRaised(uid, kPlayGatherContribution);
        out.push_back(keyedBy(sls::kTagYard, std::to_string(yard), recordReply(kCmdExcavate, dug)));
    }
    out.push_back(sls::refused(kCmdExcavate));
    out.push_back(bareReply(kCmdEventMsgs, ORVL::fixtures::leagueWorldEvents(kDefaultServerTime)));
    out.push_back(recordReply(kCmdCityInfo, playCityInfoReply(uid)));
    return out;
}

// Takes the dissolve time and the text as arguments, so another scenario can use the same five
// answers with its own values.
std::vector<ScenarioEntry> leagueHallReplies(int32_t dissolveAt, const std::string& text) {
    std::vector<ScenarioEntry> out;
    ORVL::TLeagueCancelParamOut left;
    // League id 0 is the state addPlayLeaguePlayer starts from, so leaving returns the player to
    // having no league.
    left.self.leagueId = 0;
    out.push_back(recordReply(kCmdLeave, left));
    out.push_back(bareReply(kCmdDissolve, dissolveAt));
    out.push_back(bareReply(kCmdModifyAd, text));
    out.push_back(bareReply(kCmdUndoDissolve, int32_t(0)));
    out.push_back(bareReply(kCmdQuickApplySetting, ORVL::TDataNotify()));
    return out;
}

std::vector<ScenarioEntry> playLeagueHallReplies() {
    // Dissolving is set one day after the default server time.
    std::vector<ScenarioEntry> out = leagueHallReplies(kDefaultServerTime + kDay, kPlayLeagueText);
    // Only the text change is wrapped, so that its reply gives back the text sent in tag 3; the
    // other four stay fixed.
    for (ScenarioEntry& e : out)
        if (e.cmd == kCmdModifyAd)
            e = echoing(sls::kTagText, e);
    return out;
}

// Not part of playLeagueReplies. It answers 192 with the founded league, and its 186 gives an
// empty text instead of an echo.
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
