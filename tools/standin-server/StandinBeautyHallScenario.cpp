/*
 * Sets up the beauty hall's conf and player data and derives the answers to its five commands from
 * them. addPlayBeautyHallConf and addPlayBeautyHallPlayer have to run before
 * playBeautyHallReplies, which reads the tile order, plates, milestones, packets and stunts they
 * leave behind. Item counts in play's notifies are totals worked out from the login's items, which
 * stay unchanged. The builders at the end make one-shot answers from whatever the caller passes,
 * without looking at conf or player.
 */
#include "StandinBeautyHallScenario.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "BeautyGameMsg.h"
#include "BeautyMsg.h"
#include "CampaignBuilder.h"
#include "ConfBuilder.h"
#include "NoticeMsg.h"

namespace standin {

namespace {

const uint32_t kCmdOpenPlate = 42;
const uint32_t kCmdPlate = 43;
const uint32_t kCmdOpenPlateAll = 44;
const uint32_t kCmdCountAward = 251;
const uint32_t kCmdStunt = 252;
// A notify maps a kind and a field to the new value as text. For items the field is the item id;
// the active stunt is field 74 of kind 25.
const int32_t kNotifyItems = 2;
const int32_t kNotifyLoginExtra = 25;
const int32_t kLoginExtraStunt = 74;
const int32_t kItemAward = 1;
const int16_t kStateKnown = 1;
const int16_t kStateMet = 2;
const int16_t kStateWon = 3;
// The two names are close: state 1 is a plate that can still be opened, state 2 one that already
// has been.
const int16_t kPlateOpen = 1;
const int16_t kPlateOpened = 2;

// The grade becomes the row's quality, and the rank fills both its list rank and its chart text.
struct HallBeauty {
    int16_t id;
    const char* name;
    int16_t grade;
    int32_t rank;
};
// The configured beauties besides 1003 and 1004, which the campaign and the
// bag name; in the server's order first.
const HallBeauty kConfigured[] = {
    {1010, "小龙女", 5, 9}, {1002, "阿朱", 4, 8}, {1007, "木婉清", 2, 3}, {1001, "香香", 3, 7},
    {1005, "钟灵", 3, 5},   {1011, "赵敏", 5, 9}, {1006, "程英", 2, 4},   {1009, "黄蓉", 4, 6},
};
// The owned ones and their states (1004 is the bag's, won and outside the order).
const std::pair<int16_t, int16_t> kOwned[] = {{1002, kStateMet}, {kPlayHallKnown, kStateKnown}, {1001, kStateWon},
                                              {1005, kStateMet}, {1006, kStateMet},   {1009, kStateMet}};
// The beauties not owned that fill the order to twenty tiles, configured as the others.
const HallBeauty kFillers[] = {
    {1012, "王语嫣", 5, 9}, {1013, "任盈盈", 4, 8}, {1014, "岳灵珊", 3, 6}, {1015, "仪琳", 2, 4},
    {1016, "周芷若", 4, 7}, {1017, "殷离", 1, 2},   {1018, "双儿", 2, 3},   {1019, "建宁", 3, 5},
    {1020, "曾柔", 1, 1},   {1021, "苗若兰", 3, 5}, {1022, "霍青桐", 4, 7},
};
// The 1 stands for beauty 1003, which is in neither table but which playHallOrder adds: 8 + 1 + 11
// = 20. A row added to either table without raising kPlayHallTiles stops the build.
static_assert(std::size(kConfigured) + 1 + std::size(kFillers) == kPlayHallTiles, "the order holds every tile");

// base, growth and cap become the row's baseValue, externalValue and maxValue, the values named by
// the placeholders in its texts.
struct HallStunt {
    int32_t id;
    const char* name;
    int32_t needed;
    int32_t base;
    int32_t growth;
    int32_t cap;
};
const HallStunt kStunts[] = {{1, "倾国", 1, 5, 1, 10},
                             {kPlayHallActiveStunt, "倾城", 2, 8, 2, 20},
                             {kPlayHallLockedStunt, "绝代", 4, 500, 150, 0}};

// Pursued beauties needed for milestones 1 to 3, so milestone m is at index m - 1.
const int32_t kMilestoneNeeds[] = {3, 6, 9};

ORVL::TAwardCF itemAward(int32_t itemId, int32_t count) {
    return tessel::confAward(kItemAward, itemId, count);
}

// The award a plate gives: award items, more for a later beauty.
ORVL::TAwardCF plateAward(int16_t beautyId) {
    // The count is the id's distance from 1000: beauty 1005 gives 5. An id of 1000 or less would
    // give no positive count.
    return itemAward(tessel::CampaignBuilder::kAwardItem, beautyId - 1000);
}

// The item counts after the awards.
ORVL::TDataNotify itemsAfter(const ORVL::TLoginDataOut& login, const std::vector<ORVL::TAwardCF>& awards) {
    // Gathers new totals rather than gains. With 4 of an item held, awards of 2 and 1 of it yield
    // a single entry of 7.
    std::map<int32_t, int64_t> counts;
    for (const ORVL::TAwardCF& a : awards) {
        // Awards of other types have no item count to report.
        if (a.type != kItemAward)
            continue;
        auto held = login.items.find(a.id);
        // The held count is taken in only at an item's first award; doing it again would wipe out
        // the sum so far.
        if (counts.count(a.id) == 0)
            counts[a.id] = held == login.items.end() ? 0 : held->second;
        counts[a.id] += a.count;
    }
    ORVL::TDataNotify notify;
    for (const auto& [id, count] : counts)
        notify.changes[kNotifyItems][id] = std::to_string(count);
    return notify;
}

// A beauty without a plate counts as not opened, so she still gets an answer to the open command.
bool plateOpened(const ORVL::TProfileDb& profile, int16_t beautyId) {
    for (const ORVL::TBeautyPlate& plate : profile.plate.plates)
        if (plate.beautyId == beautyId && plate.state == kPlateOpened)
            return true;
    return false;
}

} // namespace

// Bag beauty 1004 is left out on purpose of the order, which holds the eight configured ones, 1003
// and then the eleven fillers.
std::vector<int16_t> playHallOrder() {
    std::vector<int16_t> order;
    for (const HallBeauty& b : kConfigured)
        order.push_back(b.id);
    order.push_back(1003);
    for (const HallBeauty& b : kFillers)
        order.push_back(b.id);
    return order;
}

void addPlayBeautyHallConf(ORVL::TConfData& conf) {
    // Taken as a copy before the loop, which rewrites 1001's own row too. Without a row for 1001
    // the template is an empty one.
    const ORVL::TBeautyCF base = conf.beauties.count(1001) ? conf.beauties.at(1001) : ORVL::TBeautyCF();
    std::vector<HallBeauty> all(std::begin(kConfigured), std::end(kConfigured));
    all.insert(all.end(), std::begin(kFillers), std::end(kFillers));
    for (const HallBeauty& b : all) {
        ORVL::TBeautyCF& row = conf.beauties[b.id];
        // An id of 0 means the lookup has just created the row, so it starts from the template. A
        // row that was already there keeps every field not set below.
        if (row.id == 0)
            row = base;
        row.id = b.id;
        row.name = b.name;
        row.quality = b.grade;
        row.listRank = b.rank;
        row.chartText = "第" + std::to_string(b.rank) + "名";
        row.favourNeeded = kPlayHallFavour;
    }
    // The campaign's beauty, in the order too, reads the same favour maximum.
    auto met = conf.beauties.find(1003);
    // Takes effect only if the row for 1003 is already in conf, so the campaign's conf has to be
    // added earlier. A positive maximum is left alone.
    if (met != conf.beauties.end() && met->second.favourNeeded <= 0)
        met->second.favourNeeded = kPlayHallFavour;
    // The rows are appended, so without the clear a second call would double them.
    conf.beautyBattlefields.clear();
    for (const HallStunt& s : kStunts) {
        ORVL::TBeautyBattlefield row;
        row.id = s.id;
        row.name = s.name;
        row.beautiesNeeded = s.needed;
        row.effectText = "攻击提升${base_value}+${x}（多${y}位）";
        row.upgradeText = "上限${max_value}，每位${external_value}";
        // The icon number counts from 0: stunt 1 uses "0".
        row.icon = std::to_string(s.id - 1);
        row.maxValue = s.cap;
        row.externalValue = s.growth;
        row.baseValue = s.base;
        conf.beautyBattlefields.push_back(row);
    }
    conf.beautyCountAwards.clear();
    for (int32_t m = 1; m <= 3; ++m) {
        const int32_t packet = kPlayHallPacket + m;
        // Maps the milestone to its need and the need to its packet. Milestone 2 becomes 6
        // beauties and packet 6102, which holds two award items and one shovel.
        conf.beautyCountAwards[m][kMilestoneNeeds[m - 1]] = packet;
        conf.packetInfos[packet] = tessel::confPacket(
            packet, {{tessel::CampaignBuilder::kAwardItem, m}, {tessel::CampaignBuilder::kShovel, 1}});
    }
    // The charm level's row, replacing one of that level.
    conf.meiliLvls.erase(std::remove_if(conf.meiliLvls.begin(), conf.meiliLvls.end(),
                                        [](const ORVL::TMeiLiLvlCF& r) { return r.level == kPlayHallCharmLevel; }),
                         conf.meiliLvls.end());
    ORVL::TMeiLiLvlCF charm;
    charm.level = kPlayHallCharmLevel;
    charm.charmNeeded = kPlayHallCharmNeeded;
    conf.meiliLvls.push_back(charm);
}

void addPlayBeautyHallPlayer(ORVL::TProfileDb& profile, ORVL::TLoginDataOut& login) {
    for (const auto& [id, state] : kOwned) {
        // Creates the beauty if the login lacks her; otherwise only her id and state are
        // overwritten.
        ORVL::TBeautyInfo& info = login.beauties[id];
        info.beauty.beautyId = id;
        info.beauty.state = state;
    }
    login.beautyOrder = playHallOrder();
    login.beautyStunt = kPlayHallActiveStunt;
    // Full favour in state 2 also makes 1002 ready for the intimacy answer. The other two get 400
    // and 200 of 800, so they can still take flowers.
    profile.beautyFavors[kPlayHallMetFull] = kPlayHallFavour;
    profile.beautyFavors[1005] = kPlayHallFavour / 2;
    profile.beautyFavors[1006] = kPlayHallFavour / 4;
    profile.plate.plates.clear();
    ORVL::TBeautyPlate opened;
    opened.beautyId = 1001;
    opened.state = kPlateOpened;
    opened.awardType = kItemAward;
    opened.awardId = tessel::CampaignBuilder::kAwardItem;
    opened.awardCount = 1;
    profile.plate.plates.push_back(opened);
    for (int16_t id : kPlayHallUnopened) {
        ORVL::TBeautyPlate plate;
        plate.beautyId = id;
        plate.state = kPlateOpen;
        profile.plate.plates.push_back(plate);
    }
    // Five of the beauties above are in state 2 or 3, and 1004 makes six. That meets milestone 2's
    // need of 6 but not milestone 3's need of 9.
    profile.beautyCntAwardsTaken = {1};
    profile.charmLvl = kPlayHallCharmLevel;
    profile.charmExp = kPlayHallCharm;
}

std::vector<ScenarioEntry> playBeautyHallReplies(const ORVL::TConfData& conf, const ORVL::TProfileDb& profile,
                                                 const ORVL::TLoginDataOut& login) {
    std::vector<ScenarioEntry> out;
    // Walks the server's order rather than the plates, so tiles without a plate, such as 1010, get
    // an answer too. 1001 is skipped because her plate is already opened.
    for (int16_t id : login.beautyOrder) {
        if (conf.beauties.count(id) == 0 || plateOpened(profile, id))
            continue;
        ORVL::TOpenBeautyPlateParamOut open;
        open.awards = {plateAward(id)};
        open.notify = itemsAfter(login, open.awards);
        out.push_back(keyedBy(1, std::to_string(id), recordReply(kCmdOpenPlate, open)));
    }
    // This one is not tied to a beauty and gives a single award item.
    ORVL::TOpenBeautyPlateParamOut anyOpen;
    anyOpen.awards = {itemAward(tessel::CampaignBuilder::kAwardItem, 1)};
    anyOpen.notify = itemsAfter(login, anyOpen.awards);
    out.push_back(recordReply(kCmdOpenPlate, anyOpen));

    ORVL::TGetBeautyPlateParamOut plates;
    plates.plates = profile.plate.plates;
    out.push_back(recordReply(kCmdPlate, plates));

    ORVL::TOpenAllPlateParamOut all;
    // The hall does not read the flag; the courtyard, whose cycle this answer begins, shows the awards.
    all.refreshPlates = false;
    // Collected across all plates so that the notify carries one total per item. The unopened
    // plates of 1002, 1005 and 1006 give 2 + 5 + 6 = 13 award items on top of those held.
    std::vector<ORVL::TAwardCF> gained;
    for (const ORVL::TBeautyPlate& plate : profile.plate.plates) {
        if (plate.state != kPlateOpen)
            continue;
        all.awardsByBeauty[plate.beautyId] = {plateAward(plate.beautyId)};
        gained.push_back(plateAward(plate.beautyId));
    }
    all.notify = itemsAfter(login, gained);
    out.push_back(recordReply(kCmdOpenPlateAll, all));

    for (const auto& [milestone, needs] : conf.beautyCountAwards) {
        // An empty map has no first element to read the packet id from.
        if (needs.empty())
            continue;
        ORVL::TBeautyMeetGiftOut gift;
        auto packet = conf.packetInfos.find(needs.begin()->second);
        // If the packet is not configured, the milestone is still answered, with no awards and an
        // empty notify.
        if (packet != conf.packetInfos.end())
            for (const ORVL::TPacketItemCF& item : packet->second.items)
                gift.awards.push_back(itemAward(item.item.itemId, item.count));
        gift.notify = itemsAfter(login, gift.awards);
        out.push_back(keyedBy(1, std::to_string(milestone), recordReply(kCmdCountAward, gift)));
    }

    for (const ORVL::TBeautyBattlefield& stunt : conf.beautyBattlefields) {
        ScenarioEntry e = beautyStuntReply(stunt.id);
        // The builder makes a one-shot entry; play clears the flag so that the stunts can be
        // switched back and forth.
        e.once = false;
        out.push_back(keyedBy(1, std::to_string(stunt.id), e));
    }
    return out;
}

// The notify stays empty here and in the other award builders below, so these answers report no
// new item counts.
ScenarioEntry openPlateReply(const std::vector<ORVL::TAwardCF>& awards) {
    ORVL::TOpenBeautyPlateParamOut out;
    out.awards = awards;
    return recordReply(kCmdOpenPlate, out, 0, true);
}

ScenarioEntry plateReply(const std::vector<ORVL::TBeautyPlate>& plates) {
    ORVL::TGetBeautyPlateParamOut out;
    out.plates = plates;
    return recordReply(kCmdPlate, out, 0, true);
}

ScenarioEntry openAllPlatesReply(const std::map<int16_t, std::vector<ORVL::TAwardCF>>& awards) {
    ORVL::TOpenAllPlateParamOut out;
    out.awardsByBeauty = awards;
    return recordReply(kCmdOpenPlateAll, out, 0, true);
}

ScenarioEntry beautyCountAwardReply(const std::vector<ORVL::TAwardCF>& awards) {
    ORVL::TBeautyMeetGiftOut out;
    out.awards = awards;
    return recordReply(kCmdCountAward, out, 0, true);
}

// The active stunt changes through the notify alone: for stunt 3 it sets field 74 of kind 25 to
// "3".
ScenarioEntry beautyStuntReply(int32_t stuntId) {
    ORVL::TDataNotify notify;
    notify.changes[kNotifyLoginExtra][kLoginExtraStunt] = std::to_string(stuntId);
    return bareReply(kCmdStunt, notify, 0, true);
}

ScenarioEntry beautyHallRefusal(uint32_t cmd, int code) {
    // Each with its record's empty form, which the client decodes on the error path too.
    switch (cmd) {
    case kCmdOpenPlate:
        return recordReply(cmd, ORVL::TOpenBeautyPlateParamOut(), code, true);
    case kCmdPlate:
        return recordReply(cmd, ORVL::TGetBeautyPlateParamOut(), code, true);
    case kCmdOpenPlateAll:
        return recordReply(cmd, ORVL::TOpenAllPlateParamOut(), code, true);
    case kCmdCountAward:
        return recordReply(cmd, ORVL::TBeautyMeetGiftOut(), code, true);
    // Takes 252, whose answer is a bare notify, and any command not listed above.
    default:
        return bareReply(cmd, ORVL::TDataNotify(), code, true);
    }
}

} // namespace standin
