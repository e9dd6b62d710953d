#include "StandinCityBattleScenario.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <map>
#include <set>
#include <utility>

#include "CityBattleFixtures.h"
#include "CityBattleMsg.h"
#include "LeagueFixtures.h"
#include "MessageFixtures.h"
#include "NoticeMsg.h"
#include "PlayerFixtures.h"
#include "SocialGameCommDef.h"
#include "StandinDefaultScenario.h"
#include "StandinLeagueScenario.h"

namespace standin {

const char kPlayCityOwnLeague[] = "88";
const char kPlayCityWestLeague[] = "66";
const char kPlayCitySouthLeague[] = "77";
const char kPlayCityWestName[] = "白虎堂";
const char kPlayCitySouthName[] = "朱雀门";
const char* const kPlayCityWestFighters[4] = {"66001", "66002", "66003", "66004"};
const char kPlayLayoutRefusedText[] = "布阵有变，请重新调整后保存";
const char kPlayDeclareRefusedText[] = "该城池无法宣战";
const char kPlayShopRefusedText[] = "今日已无法购买该商品";

namespace standin_city_battle_scenario {

const uint32_t kCmdLeagueInfo = 257;
const uint32_t kCmdDestroy = 258;
const uint32_t kCmdRepair = 259;
const uint32_t kCmdJoin = 260;
const uint32_t kCmdSign = 261;
const uint32_t kCmdLayout = 262;
const uint32_t kCmdLeaguePairsJoint = 278;
const uint32_t kCmdProductBuy = 279;
// The first of each field's three commands (league pairings, duels, report).
const uint32_t kFieldCommands[] = {263, 266, 269, 272, 275};
const int32_t kFields = 5;
const int32_t kOuterField = 1;
// Battle states of a member's entry.
const int32_t kWaiting = 1;
const int32_t kPlaced = 2;
const int32_t kHotNick = 2;
const int32_t kHotPortrait = 3;
const int32_t kHotPower = 4;
const int32_t kHotVariant = 14;
// The declaration's city; the purchase's city, product and count.
const int kDeclareCityTag = 2;
const int kBuyCityTag = 2;
const int kBuyProductTag = 3;
const int kBuyCountTag = 4;
const int32_t kPostRewardCategory = 6;
const int32_t kPacketRewardKind = 1;
const int32_t kPostRewardIcon = 46;
// The layout request's city, field and user ids.
const int kLayoutCityTag = 2;
const int kLayoutFieldTag = 3;
const int kLayoutUidsTag = 4;
const int32_t kNotifyItems = 2;
const int32_t kYuanBaoItem = 10001;
const int32_t kArenaReportFightType = 1;
// The weekly reward kinds of the city panel and their rows' kinds.
const int32_t kHeldRewardKind = 8;
const int32_t kOtherRewardKind = 5;
const int32_t kFundsRow = 0;
const int32_t kPacketRow = 1;

ORVL::TCityBattleRewardCF weeklyRow(int32_t rowKind, int32_t rewardId, int32_t amount) {
    ORVL::TCityBattleRewardCF row;
    row.rewardKind = rowKind;
    row.rewardId = rewardId;
    row.amount = amount;
    return row;
}

struct Product {
    int32_t cityId;
    int32_t itemId;
    int32_t price;
    int32_t formerPrice;
    int32_t dailyLimit;
};
const Product kProducts[] = {{7, kPlayCityProductItem, kPlayCityProductPrice, 80, 5},
                             {7, 2102, 120, 200, 3},
                             {7, 2103, 30, 45, 10},
                             {8, 2101, 55, 80, 5},
                             {8, 2104, 200, 260, 1},
                             {10, 2102, 110, 200, 3},
                             {11, 2103, 35, 45, 8}};
const std::pair<int32_t, const char*> kProductItems[] = {
    {2101, "金疮药"}, {2102, "大还丹"}, {2103, "止血散"}, {2104, "九花玉露丸"}};

const std::pair<const char*, const char*> kKeys[] = {
    {"city_battle_xz_max", "3"},
    {"city_battle_sign_tribute", "30"},
    {"city_battle_repair_yuanbao", "20"},
    {"city_battle_destroy_yuanbao", "30"},
    {"city_battle_trans_percent", "5000"},
    {"city_battle_free_repair_num", "3"},
    {"city_battle_free_destroy_num", "1"},
    {"city_battle_yuanbao", "800"},
    // Friday from 17:00: sign-in for three hours, an hour of layout, bouts of five minutes.
    {"city_battle_begin_time_weekday", "5"},
    {"city_battle_begin_time_hour", "17"},
    {"city_battle_begin_time_minute", "0"},
    {"city_battle_sign_duration", "10800"},
    {"city_battle_final_layout_duration", "3600"},
    {"city_battle_result_duration", "300"},
};

ORVL::TCityBattleInfo ownLeague() {
    return ORVL::fixtures::cityBattleLeague(kPlayCityOwnLeague, kPlayFoundedName, ORVL::fixtures::kLeagueWorldLevel,
                                            1200);
}
ORVL::TCityBattleInfo westLeague() {
    return ORVL::fixtures::cityBattleLeague(kPlayCityWestLeague, kPlayCityWestName, 4, 1500);
}
ORVL::TCityBattleInfo southLeague() {
    return ORVL::fixtures::cityBattleLeague(kPlayCitySouthLeague, kPlayCitySouthName, 2, 900);
}

// The members' hot data as play answers it (69), the player's nickname their role name.
std::map<std::string, ORVL::THotDataInfo> memberHotData(const std::string& uid) {
    std::map<std::string, ORVL::THotDataInfo> out;
    for (const ORVL::THotDataInfo& h : ORVL::fixtures::leagueWorldHotData(kDefaultServerTime, uid, 6))
        out[h.uid] = h;
    out[uid].uid = uid;
    out[uid].values[kHotNick] = ORVL::fixtures::fullProfileDb().roleName;
    return out;
}

std::string hotValue(const std::map<std::string, ORVL::THotDataInfo>& hot, const std::string& uid, int32_t key) {
    const auto player = hot.find(uid);
    if (player == hot.end())
        return "";
    const auto value = player->second.values.find(key);
    return value == player->second.values.end() ? "" : value->second;
}

int32_t hotNumber(const std::map<std::string, ORVL::THotDataInfo>& hot, const std::string& uid, int32_t key) {
    return static_cast<int32_t>(std::strtol(hotValue(hot, uid, key).c_str(), nullptr, 10));
}

// The members' names as play's hot data gives them.
std::map<std::string, std::string> memberNames(const std::string& uid) {
    std::map<std::string, std::string> out;
    const std::map<std::string, ORVL::THotDataInfo> hot = memberHotData(uid);
    for (const auto& entry : hot)
        out[entry.first] = hotValue(hot, entry.first, kHotNick);
    return out;
}

bool holds(const std::vector<std::string>& uids, const std::string& uid) {
    return std::find(uids.begin(), uids.end(), uid) != uids.end();
}

void drop(std::vector<std::string>& uids, const std::string& uid) {
    uids.erase(std::remove(uids.begin(), uids.end(), uid), uids.end());
}

std::string joined(const std::vector<std::string>& uids) {
    std::string out;
    for (size_t i = 0; i < uids.size(); ++i)
        out += (i == 0 ? "" : ",") + uids[i];
    return out;
}

// The record once a city's field is laid out with uids, as a server keeps it: a
// member stands on one field at a time (the city's outer battle, once fought,
// stays on record); a member freed from an inner field who fought the city's
// outer battle returns to it, any other freed member waits again.
ORVL::TCityBattleLeagueInfo laidOut(ORVL::TCityBattleLeagueInfo record, int32_t cityId, int32_t field,
                                    const std::vector<std::string>& uids) {
    ORVL::TCityBattleSceneInfo* city = nullptr;
    for (std::vector<ORVL::TCityBattleSceneInfo>* list : {&record.warCities, &record.ownedCities})
        for (ORVL::TCityBattleSceneInfo& c : *list)
            if (c.cityId == cityId)
                city = &c;
    if (city == nullptr)
        return record;
    ORVL::TCitySceneInfo& area = city->areas[field];
    area.areaId = field;
    const std::vector<std::string> before = area.memberUids;
    for (const std::string& uid : uids)
        for (std::vector<ORVL::TCityBattleSceneInfo>* list : {&record.warCities, &record.ownedCities})
            for (ORVL::TCityBattleSceneInfo& c : *list)
                for (auto& [id, other] : c.areas)
                    if (!(c.cityId == cityId && (id == field || (id == kOuterField && field != kOuterField))))
                        drop(other.memberUids, uid);
    area.memberUids = uids;
    const auto outer = city->areas.find(kOuterField);
    for (const std::string& uid : before) {
        auto member = record.leaguers.find(uid);
        if (holds(uids, uid) || member == record.leaguers.end())
            continue;
        const bool fought = field != kOuterField && outer != city->areas.end() && holds(outer->second.memberUids, uid);
        member->second.joinStatus = fought ? kPlaced : kWaiting;
        member->second.cityId = fought ? cityId : 0;
        member->second.areaId = fought ? kOuterField : 0;
    }
    for (const std::string& uid : uids) {
        auto member = record.leaguers.find(uid);
        if (member == record.leaguers.end())
            continue;
        member->second.joinStatus = kPlaced;
        member->second.cityId = cityId;
        member->second.areaId = field;
    }
    return record;
}

// 262 keyed by city, field and the user ids sent: for every field the league may
// lay out (a declared city's five, a held city's inner four) its layout as it
// stands, with one of its members freed, with one signed-in member added, and
// each signed-in member alone.
std::vector<ScenarioEntry> layoutReplies(const ORVL::TCityBattleLeagueInfo& record) {
    std::vector<ScenarioEntry> out;
    std::vector<std::string> signedIn;
    for (const auto& [uid, member] : record.leaguers)
        if (member.joinStatus != 0)
            signedIn.push_back(uid);
    auto fields = [&](const ORVL::TCityBattleSceneInfo& city, int32_t first) {
        for (int32_t field = first; field <= kFields; ++field) {
            const auto area = city.areas.find(field);
            const std::vector<std::string> base =
                area == city.areas.end() ? std::vector<std::string>() : area->second.memberUids;
            std::vector<std::vector<std::string>> layouts = {base};
            for (size_t i = 0; i < base.size(); ++i) {
                std::vector<std::string> freed = base;
                freed.erase(freed.begin() + static_cast<std::ptrdiff_t>(i));
                layouts.push_back(freed);
            }
            for (const std::string& uid : signedIn) {
                if (holds(base, uid))
                    continue;
                std::vector<std::string> added = base;
                added.push_back(uid);
                layouts.push_back(added);
            }
            for (const std::string& uid : signedIn)
                layouts.push_back({uid});
            std::set<std::string> keys;
            for (const std::vector<std::string>& uids : layouts) {
                if (!keys.insert(joined(uids)).second)
                    continue;
                ScenarioEntry e = bareReply(kCmdLayout, laidOut(record, city.cityId, field, uids));
                out.push_back(keyedBy(kLayoutCityTag, std::to_string(city.cityId),
                                      keyedBy(kLayoutFieldTag, std::to_string(field),
                                              keyedBy(kLayoutUidsTag, joined(uids), std::move(e)))));
            }
        }
    };
    for (const ORVL::TCityBattleSceneInfo& city : record.warCities)
        fields(city, kOuterField);
    for (const ORVL::TCityBattleSceneInfo& city : record.ownedCities)
        fields(city, kOuterField + 1);
    return out;
}

// The city as the map shows it; the defence shifted by a destroy or a repair.
ORVL::TCityInfo city(int32_t id, int32_t defenceShift = 0) {
    const std::string own = kPlayCityOwnLeague, west = kPlayCityWestLeague, south = kPlayCitySouthLeague;
    // Owners: the own league 7, 8 and 10, the west league 5, 11, 12 and the royal
    // city 13, the south league 6; 1 to 4 and 9 nobody.
    const std::string owners[] = {"", "", "", "", west, south, own, own, "", own, west, west, west};
    const std::vector<std::string> challengers[] = {{},     {}, {own, south}, {},           {},      {west}, {south},
                                                    {west}, {}, {},           {own, south}, {south}, {south}};
    // The league that fights on past the outer battle.
    const std::string fightsOn[] = {"", "", own, "", "", west, "", "", "", "", own, south, ""};
    ORVL::TCityInfo c = ORVL::fixtures::cityInfo(id, owners[id - 1], 400 * id + defenceShift, challengers[id - 1]);
    c.mapLabel = ORVL::fixtures::cityBattleCityName(id);
    c.auxText8 = fightsOn[id - 1];
    return c;
}

// The value of a city battle key of kKeys, "" when it has none.
const char* setting(const std::string& key) {
    for (const auto& [name, value] : kKeys)
        if (key == name)
            return value;
    return "";
}

// 279 keyed by city, product and count: every count of an own city's product that
// today's limit leaves (less what the player bought today) and the yuanbao pays.
std::vector<ScenarioEntry> purchaseReplies(const ORVL::TProfileDb& profile, const ORVL::TLoginDataOut& login) {
    std::vector<ScenarioEntry> out;
    for (const Product& p : kProducts) {
        if (city(p.cityId).ownerLeagueId != kPlayCityOwnLeague)
            continue;
        int64_t before = 0;
        const auto cityBuys = profile.cityProductBuys.find(p.cityId);
        if (cityBuys != profile.cityProductBuys.end() && cityBuys->second.count(p.itemId) != 0)
            before = cityBuys->second.at(p.itemId);
        const auto held = login.items.find(p.itemId);
        const int64_t items = held == login.items.end() ? 0 : held->second;
        for (int64_t count = 1; before + count <= p.dailyLimit && count * p.price <= login.yuanBao; ++count) {
            ORVL::TBuyCityProduceParamOut bought;
            bought.purchase.balanceFlag = 0;
            bought.purchase.saleItemId = p.itemId;
            bought.purchase.buyStatus.boughtCount = static_cast<int32_t>(before + count);
            bought.notify.changes[kNotifyItems][p.itemId] = std::to_string(items + count);
            bought.notify.changes[kNotifyItems][kYuanBaoItem] = std::to_string(login.yuanBao - count * p.price);
            out.push_back(
                keyedBy(kBuyCityTag, std::to_string(p.cityId),
                        keyedBy(kBuyProductTag, std::to_string(p.itemId),
                                keyedBy(kBuyCountTag, std::to_string(count), recordReply(kCmdProductBuy, bought)))));
        }
    }
    out.push_back(recordReply(kCmdProductBuy, ORVL::TBuyCityProduceParamOut(), kPlayShopRefusedCode));
    return out;
}

ORVL::TPKReport fightReport(const ORVL::TProfileDb& profile, const ORVL::TLoginDataOut& login) {
    ORVL::fixtures::PkReportBuilder report;
    report.result(1).fightType(kArenaReportFightType);
    ORVL::TPkUserProfile own;
    own.generalId = login.team.empty() ? 1 : login.team.front().generalId;
    own.hp = 3000;
    own.level = profile.avatarLvl;
    own.nature = 1;
    own.generalName = own.generalId > 9999 ? profile.roleName : "";
    report.card(true, own);
    // The west league's fighter fights with general 8.
    report.oppCard(8, 100, 40);
    report.round(1, 1).hit(true, -100, false);
    return report.build();
}

} // namespace standin_city_battle_scenario

namespace scb = standin_city_battle_scenario;

void addPlayCityBattleConf(ORVL::TConfData& conf) {
    // The tables replace the sample rows of the default configuration, so that
    // each city and position has one row.
    conf.cities.clear();
    conf.cityBattleScenes.clear();
    conf.cityProduces.clear();
    conf.cityRelationshipRewards.clear();
    conf.cityBattleRewards.clear();
    ORVL::fixtures::addCityBattleTables(conf);
    // The city panel's weekly rewards: for the holder (kind 8) funds and the
    // reward packet, for the others (kind 5) funds.
    for (int32_t id = 1; id <= ORVL::fixtures::kCityBattleCityCount; ++id) {
        conf.cityBattleRewards[id][scb::kHeldRewardKind] = {scb::weeklyRow(scb::kFundsRow, 0, 500 + 10 * id),
                                                            scb::weeklyRow(scb::kPacketRow, kPlayCityRewardPacket, 1)};
        conf.cityBattleRewards[id][scb::kOtherRewardKind] = {scb::weeklyRow(scb::kFundsRow, 0, 100 + 10 * id)};
    }
    ORVL::TPacketInfoCF packet;
    packet.item.itemId = kPlayCityRewardPacket;
    packet.item.name = "城池礼包";
    for (const auto& [itemId, count] : {std::pair<int32_t, int32_t>{kPlayCityProductItem, 2}, {2102, 1}}) {
        ORVL::TPacketItemCF item;
        item.item.itemId = itemId;
        item.item.name = itemId == kPlayCityProductItem ? "金疮药" : "大还丹";
        item.count = count;
        packet.items.push_back(item);
    }
    conf.packetInfos[kPlayCityRewardPacket] = packet;
    // The cities the fixtures leave without post rewards get them, so every city's panel shows its own.
    for (int32_t id = 1; id <= ORVL::fixtures::kCityBattleCityCount; ++id) {
        std::vector<ORVL::TCityBattleRewardCF>& posts = conf.cityBattleRewards[id][scb::kPostRewardCategory];
        if (!posts.empty())
            continue;
        for (const auto& [post, amount] : kPlayCityPostRewards) {
            ORVL::TCityBattleRewardCF row = scb::weeklyRow(scb::kPacketRewardKind, scb::kPostRewardIcon, amount * id);
            row.post = post;
            posts.push_back(row);
        }
    }
    conf.errorMessages[kPlayLayoutRefusedCode] = kPlayLayoutRefusedText;
    conf.errorMessages[kPlayDeclareRefusedCode] = kPlayDeclareRefusedText;
    conf.errorMessages[kPlayShopRefusedCode] = kPlayShopRefusedText;
    for (const scb::Product& p : scb::kProducts) {
        ORVL::TCityProduceCF row;
        row.cityId = p.cityId;
        row.itemId = p.itemId;
        row.price = p.price;
        row.formerPrice = p.formerPrice;
        row.dailyLimit = p.dailyLimit;
        conf.cityProduces.push_back(row);
    }
    for (const auto& [id, name] : scb::kProductItems) {
        if (conf.itemInfos.count(id))
            continue;
        ORVL::TItemInfoCF item;
        item.itemId = id;
        item.name = name;
        item.iconId = std::to_string(3 + id % 2);
        conf.itemInfos[id] = item;
    }
    // A zone's own settings replace the shared ones, so every set carries the keys.
    std::vector<std::map<std::string, std::string>*> sets = {&conf.commConf};
    for (auto& zone : conf.commConfByZone)
        sets.push_back(&zone.second);
    for (auto* settings : sets)
        for (const auto& [key, value] : scb::kKeys)
            (*settings)[key] = value;
}

ORVL::TCityBattleLeagueInfo playCityBattleLeague(const std::string& uid, bool signedIn) {
    using ORVL::fixtures::cityArea;
    // Names, powers and portraits as the members' hot data gives them, so the
    // screens reading either show a member alike.
    const std::map<std::string, ORVL::THotDataInfo> hot = scb::memberHotData(uid);
    const std::vector<std::string> members = ORVL::fixtures::leagueWorldMemberUids(uid, 6);
    ORVL::fixtures::CityBattleLeagueBuilder b;
    b.league(scb::ownLeague());
    // The first three other members laid out (city 11's outer field and field 2,
    // city 7's field 4), the last one not signed in, the others signed in.
    const std::pair<int32_t, int32_t> places[] = {{11, 1}, {11, 2}, {7, 4}};
    std::vector<std::string> laid;
    for (size_t i = 0; i < members.size(); ++i) {
        const std::string& m = members[i];
        const std::string name = scb::hotValue(hot, m, scb::kHotNick);
        const int32_t power = scb::hotNumber(hot, m, scb::kHotPower);
        if (m == uid) {
            b.leaguer(m, signedIn ? 1 : 0, name, power);
        } else if (laid.size() < 3) {
            b.leaguer(m, 2, name, power, places[laid.size()].first, places[laid.size()].second);
            laid.push_back(m);
        } else {
            b.leaguer(m, i + 1 == members.size() ? 0 : 1, name, power);
        }
    }
    laid.resize(3);
    // Results by field: 1 won, 2 lost, 0 not decided.
    // City 11 first: the strategy scene opens on the first declared city, the one with laid-out members.
    b.warCity(11, {cityArea(1, 1, {laid[0]}), cityArea(2, 2, {laid[1]}), cityArea(3, 0)});
    b.warCity(3, {cityArea(1, 0)});
    b.ownedCity(7, {cityArea(2, 1), cityArea(3, 2), cityArea(4, 0, {laid[2]})});
    b.ownedCity(8);
    b.ownedCity(10, {cityArea(5, 1)});
    ORVL::TCityBattleLeagueInfo record = b.build();
    for (auto& [m, member] : record.leaguers) {
        member.figureGeneralId = scb::hotValue(hot, m, scb::kHotPortrait);
        member.figureVariant = scb::hotNumber(hot, m, scb::kHotVariant);
        if (member.joinStatus != 0)
            member.aux12 = kPlayCitySignMoment;
    }
    return record;
}

ORVL::TCitysInfoOut playCityInfoReply(const std::string& uid) {
    ORVL::fixtures::CitysInfoBuilder map;
    for (int32_t id = 1; id <= ORVL::fixtures::kCityBattleCityCount; ++id)
        map.city(scb::city(id));
    map.league(scb::ownLeague()).league(scb::westLeague()).league(scb::southLeague());
    map.leagueBattle(playCityBattleLeague(uid, false));
    return map.build();
}

std::vector<ORVL::TLeaugeMatchPair> playCityLeaguePairs(int32_t field) {
    using ORVL::fixtures::leaguePair;
    if (field == 1)
        return {leaguePair(scb::ownLeague(), 3, scb::westLeague(), 1, 1),
                leaguePair(scb::southLeague(), 0, scb::westLeague(), 2, 2)};
    // Past the outer battle the own league meets the holder; the bout's result by field.
    return {leaguePair(scb::ownLeague(), field == 5 ? 5 : 2, scb::westLeague(), field == 3 ? 2 : 0, field % 3)};
}

std::vector<ORVL::TLeaugeUserMatchPair> playCityUserPairs(const std::string& uid, const ORVL::TProfileDb& profile,
                                                          const ORVL::TLoginDataOut& login) {
    using ORVL::fixtures::userPair;
    const std::map<std::string, std::string> names = scb::memberNames(uid);
    const std::vector<std::string> members = ORVL::fixtures::leagueWorldMemberUids(uid, 6);
    std::string other;
    for (const std::string& m : members)
        if (m != uid && other.empty())
            other = m;
    const char* const westNames[] = {"白虎甲", "白虎乙", "白虎丙", "白虎丁"};
    // Portraits: the player's first general, the other member's second one, the
    // west league's fighters the team's generals in turn (generals the configuration knows).
    const int32_t ownGeneral = login.team.empty() ? 1 : login.team.front().generalId;
    const int32_t otherGeneral = login.team.size() > 1 ? login.team[1].generalId : ownGeneral;
    std::vector<ORVL::TLeaugeUserMatchPair> out;
    for (int i = 0; i < 4; ++i) {
        const bool own = i < 3;
        const std::string& a = own ? uid : other;
        ORVL::TLeaugeUserMatchPair p =
            userPair(a, names.count(a) ? names.at(a) : "", kPlayCityWestFighters[i], westNames[i], 1);
        p.userA.aux4 = own ? ownGeneral : otherGeneral;
        p.userA.level = own ? profile.avatarLvl : 35;
        p.userB.aux4 = login.team.empty() ? 1 : login.team[static_cast<size_t>(i) % login.team.size()].generalId;
        p.userB.level = 30 + 5 * i;
        out.push_back(p);
    }
    return out;
}

ORVL::TPKReport playCityFightReport(const ORVL::TProfileDb& profile, const ORVL::TLoginDataOut& login) {
    return scb::fightReport(profile, login);
}

std::vector<ScenarioEntry> playCityBattleReplies(const std::string& uid, const ORVL::TProfileDb& profile,
                                                 const ORVL::TLoginDataOut& login) {
    std::vector<ScenarioEntry> out;
    const ORVL::TCityBattleLeagueInfo signedIn = playCityBattleLeague(uid, true);
    out.push_back(bareReply(scb::kCmdLeagueInfo, signedIn));

    ORVL::TDestroyCityOut destroyed;
    destroyed.city = scb::city(kPlayDestroyedCity, -100);
    destroyed.contributionGained = kPlayCityContribution;
    destroyed.actionCount = 1;
    out.push_back(recordReply(scb::kCmdDestroy, destroyed));
    ORVL::TRepairCityOut repaired;
    repaired.city = scb::city(kPlayRepairedCity, 100);
    repaired.contributionGained = kPlayCityContribution;
    repaired.actionCount = 1;
    out.push_back(recordReply(scb::kCmdRepair, repaired));

    // A third declaration on any city the league neither holds nor has declared on:
    // the own league's record with the city added (the player's sign-in kept), the
    // city's challengers with the own league, the league's funds after the cost.
    const int64_t cost = std::strtol(scb::setting("city_battle_yuanbao"), nullptr, 10);
    const int64_t funds = playFoundedLeague(uid).funds;
    for (int32_t id = 1; id <= ORVL::fixtures::kCityBattleCityCount; ++id) {
        const ORVL::TCityInfo target = scb::city(id);
        if (target.ownerLeagueId == kPlayCityOwnLeague || scb::holds(target.challengerLeagueIds, kPlayCityOwnLeague))
            continue;
        ORVL::TEnterCityBattleOut joined;
        joined.leagueBattleInfo = signedIn;
        ORVL::TCityBattleSceneInfo declared;
        declared.cityId = id;
        joined.leagueBattleInfo.warCities.push_back(declared);
        joined.city = target;
        joined.city.challengerLeagueIds.push_back(kPlayCityOwnLeague);
        joined.leagueFunds = static_cast<int32_t>(std::clamp<int64_t>(funds - cost, 0, INT32_MAX));
        out.push_back(keyedBy(scb::kDeclareCityTag, std::to_string(id), recordReply(scb::kCmdJoin, joined)));
    }
    out.push_back(recordReply(scb::kCmdJoin, ORVL::TEnterCityBattleOut(), kPlayDeclareRefusedCode));
    out.push_back(bareReply(scb::kCmdSign, signedIn));

    // The layout as sent, for the layouts a player makes from the record's in a
    // step; any other is refused with kPlayLayoutRefusedCode.
    for (ScenarioEntry& e : scb::layoutReplies(signedIn))
        out.push_back(std::move(e));
    out.push_back(bareReply(scb::kCmdLayout, signedIn, kPlayLayoutRefusedCode));

    const ORVL::TPKReport report = scb::fightReport(profile, login);
    for (int32_t field = 1; field <= scb::kFields; ++field) {
        const uint32_t first = scb::kFieldCommands[field - 1];
        out.push_back(bareReply(first, playCityLeaguePairs(field)));
        out.push_back(bareReply(first + 1, playCityUserPairs(uid, profile, login)));
        out.push_back(bareReply(first + 2, report));
    }
    std::map<int32_t, std::vector<ORVL::TLeaugeMatchPair>> joint;
    for (int32_t field = 2; field <= scb::kFields; ++field)
        joint[field] = playCityLeaguePairs(field);
    out.push_back(bareReply(scb::kCmdLeaguePairsJoint, joint));

    for (ScenarioEntry& e : scb::purchaseReplies(profile, login))
        out.push_back(std::move(e));
    return out;
}

} // namespace standin
