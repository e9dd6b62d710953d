/*
 * Adds login and level gifts in two independent halves: addConf() rewrites the reward tables, the
 * keep-days setting and the guide stories of a configuration, and addPlayer() writes the matching
 * login and claim records into a profile. Both clear the reward lists they fill, so earlier gifts
 * don't mix in, while other data stays.
 */
#include "GiftPlayer.h"

#include <string>
#include <utility>
#include <vector>

#include "CommData.h"
#include "ConfBuilder.h"
#include "ConfTasks.h"
#include "GiftMsg.h"
#include "ProfileDb.h"
#include "SocialGameCommDef.h"

namespace tessel {

constexpr int32_t GiftPlayer::kPacketItems[2];
constexpr int32_t GiftPlayer::kPacketCounts[2];
constexpr int32_t GiftPlayer::kStoryKeys[4];
constexpr int32_t GiftPlayer::kStoryGroups[4];

namespace giftplayer {

ORVL::TLoginRewardCF loginRow(int32_t type, int32_t id, int32_t count) {
    ORVL::TLoginRewardCF r;
    r.type = type;
    r.id = id;
    r.count = count;
    return r;
}

ORVL::TLevelRewardCF levelRow(int32_t id, int32_t count, int32_t vip) {
    ORVL::TLevelRewardCF r;
    r.type = 1;
    r.id = id;
    r.count = count;
    r.vipLevel = vip;
    return r;
}

} // namespace giftplayer

// The configuration is moved into the builder and comes back with the last assignment, so conf
// isn't to be read in between.
void GiftPlayer::addConf(ORVL::TConfData& conf) {
    namespace k = giftplayer;
    ConfBuilder b(std::move(conf));
    b.item(kPacketItems[0], "金币袋").item(kPacketItems[1], "精铁").item(kRowItem, "银票").item(kPlainItem, "洗髓丹");
    b.item(kPacket, "新手礼包").item(kGeneral, "张三丰").item(kEquip, "青钢剑");
    b.packet(kPacket, {{kPacketItems[0], kPacketCounts[0]}, {kPacketItems[1], kPacketCounts[1]}});
    b.edit([](ORVL::TConfData& c) {
        c.loginRewards.clear();
        c.levelRewards.clear();
        for (int32_t table = 1; table <= 2; ++table)
            for (int32_t day = 1; day <= kTableDays; ++day)
                c.loginRewards[table][day] = {k::loginRow(1, kRowItem, table * 100 + day)};
        // Must follow the loop, which would otherwise overwrite these four rows with a plain one.
        c.loginRewards[2][kFourRowsDay] = {k::loginRow(1, kPacket, 1), k::loginRow(1, kPlainItem, 2),
                                           k::loginRow(1, kGeneral, 1), k::loginRow(1, kEquip, 1)};
        // Ten levels from 5 to 50, each paying its own number: level 35 pays 35. The special
        // levels 15 and 20 are replaced afterwards.
        for (int32_t level = kFirstLevel; level <= kLastLevel; level += kLevelStep)
            c.levelRewards[level] = {k::levelRow(kRowItem, level, 0)};
        c.levelRewards[kFourRowsLevel] = {k::levelRow(kRowItem, 1, 0), k::levelRow(kPacketItems[0], 2, 0),
                                          k::levelRow(kPacketItems[1], 3, 2), k::levelRow(kPlainItem, 4, 0)};
        c.levelRewards[kVipLevel] = {k::levelRow(kRowItem, 20, kVipNeeded)};
        // Collects the shared settings and each zone's own, so the keep-days value is the same
        // whichever set is read. The pointers stay valid because no zone is added meanwhile.
        std::vector<std::map<std::string, std::string>*> sets = {&c.commConf};
        for (auto& zone : c.commConfByZone)
            sets.push_back(&zone.second);
        for (auto* settings : sets)
            (*settings)["total_login_reward_keep_days"] = std::to_string(kKeepDays);
    });
    const char* const lines[4] = {"少侠，登录礼包可以领取了。", "再去看看等级礼包吧。", "等级礼包也可以领取。",
                                  "回家去吧。"};
    // The first two stories belong to the login scene and the last two to the level scene: i = 2
    // gives key 27, group 9027 and scene 20094.
    for (int i = 0; i < 4; ++i) {
        const ORVL::TDialogCF line = confDialog(kStoryGroups[i], 1, 1, {lines[i]});
        const int32_t scene = i < 2 ? kLoginScene : kLevelScene;
        b.dialog(line).dialog(line, true);
        b.storyGroup(kStoryGroups[i], scene, {{2, kStoryGroups[i]}}, kStoryKeys[i], 1)
            .triggerStory(9, kStoryKeys[i], 1, kStoryGroups[i]);
    }
    conf = b.build();
}

void GiftPlayer::addPlayer(CommData& data) {
    ORVL::TProfileDb& p = data.m_stProfile;
    p.avatarLvl = kPlayerLevel;
    // The three numbers must fit together: ten days are one full table of seven (cycle 1) plus
    // three (day 3).
    p.totalLoginRecord.totalDays = kLoginDays;
    p.totalLoginRecord.cycleDay = 3;
    p.totalLoginRecord.cycle = 1;
    p.totalLoginRewards.clear();
    // Indexed by day - 1, with 1 for taken and 2 for claimable. The entries carry the same cycle
    // as the record above.
    const int32_t states[3] = {1, 2, 2};
    for (int32_t day = 1; day <= 3; ++day) {
        ORVL::TTotalLoginRewardDb e;
        e.day = day;
        e.cycle = 1;
        e.state = states[day - 1];
        p.totalLoginRewards.push_back(e);
    }
    p.levelRewards.clear();
    // Levels 15 to 40 are within the player's level but get no record, so a reader meets reached
    // levels without an entry.
    ORVL::TLevelRewardDb taken;
    taken.level = kTakenLevel;
    taken.state = 1;
    ORVL::TLevelRewardDb claimable;
    claimable.level = kClaimableLevel;
    claimable.state = 2;
    p.levelRewards = {taken, claimable};
}

} // namespace tessel
