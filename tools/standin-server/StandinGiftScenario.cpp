/*
 * Fills play's configuration and profile with login and level gifts, some taken and some
 * claimable, and supplies the answers to claiming them. The configuration is edited through a
 * ConfBuilder and assigned back before the settings are written. The claim answers do not consult
 * the profile, so they grant the same award whichever day or level is claimed.
 */
#include "StandinGiftScenario.h"

#include <map>
#include <string>

#include "ConfBuilder.h"
#include "ConfTasks.h"
#include "GiftMsg.h"

namespace standin {

namespace standingiftscenario {

ORVL::TLoginRewardCF loginRow(int32_t id, int32_t count) {
    ORVL::TLoginRewardCF r;
    r.type = 1;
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

std::vector<ORVL::TAwardCF> awards() {
    ORVL::TAwardCF a;
    a.type = 1;
    a.id = kPlayGiftItem;
    a.count = kPlayGiftAwardCount;
    return {a};
}

} // namespace standingiftscenario

void addPlayGiftConf(ORVL::TConfData& conf) {
    namespace k = standingiftscenario;
    tessel::ConfBuilder b(conf);
    // The reward lines show the items' names and icons (of the common icon sprite).
    b.item(1101, "培元丹").item(1102, "还魂丹").item(1103, "强化石");
    b.edit([](ORVL::TConfData& c) {
        const char* const icons[3] = {"13", "30", "62"};
        for (int32_t i = 0; i < 3; ++i)
            c.itemInfos[1101 + i].iconId = icons[i];
        c.loginRewards.clear();
        c.levelRewards.clear();
        // The first item's count grows with day and table, so day 3 gives three of item 1101 in
        // table 1 and six in table 2.
        for (int32_t table = 1; table <= 2; ++table)
            for (int32_t day = 1; day <= 7; ++day)
                c.loginRewards[table][day] = {k::loginRow(1101, day * table), k::loginRow(1102, 1)};
        for (int32_t level = 5; level <= 50; level += 5)
            c.levelRewards[level] = {k::levelRow(1101, level, 0), k::levelRow(1103, 1, 0)};
        // Has to follow the loop, which also writes level 30 and would otherwise replace this VIP
        // row with an ordinary one.
        c.levelRewards[kPlayVipGiftLevel] = {k::levelRow(1101, 30, 2), k::levelRow(1102, 2, 2)};
    });
    conf = b.build();
    // Pointers are collected only after the assignment above, since replacing the maps could leave
    // earlier ones dangling.
    std::vector<std::map<std::string, std::string>*> sets = {&conf.commConf};
    for (auto& zone : conf.commConfByZone)
        sets.push_back(&zone.second);
    for (auto* settings : sets)
        (*settings)["total_login_reward_keep_days"] = std::to_string(kPlayGiftKeepDays);
}

void addPlayGiftPlayer(ORVL::TProfileDb& profile) {
    // Ten days are one full cycle of seven plus three, hence cycle day 3 and cycle 1. Changing
    // kPlayLoginDays means changing both.
    profile.totalLoginRecord.totalDays = kPlayLoginDays;
    profile.totalLoginRecord.cycleDay = 3;
    profile.totalLoginRecord.cycle = 1;
    profile.totalLoginRewards.clear();
    // State 1 is taken and 2 is claimable; the middle entry must stay in step with
    // kPlayClaimableLoginDay.
    const int32_t states[3] = {1, 2, 1};
    for (int32_t day = 1; day <= 3; ++day) {
        ORVL::TTotalLoginRewardDb e;
        e.day = day;
        e.cycle = 1;
        e.state = states[day - 1];
        profile.totalLoginRewards.push_back(e);
    }
    ORVL::TLevelRewardDb taken;
    taken.level = kPlayTakenGiftLevel;
    taken.state = 1;
    ORVL::TLevelRewardDb claimable;
    claimable.level = kPlayClaimableGiftLevel;
    claimable.state = 2;
    profile.levelRewards = {taken, claimable};
}

std::vector<ScenarioEntry> playGiftReplies() {
    ORVL::TReceiveTotalLoginRewardParamOut login;
    login.awards = standingiftscenario::awards();
    ORVL::TReceiveLevelRewardParamOut level;
    level.awards = standingiftscenario::awards();
    return {recordReply(kGiftCommands[0], login), recordReply(kGiftCommands[1], level)};
}

} // namespace standin
