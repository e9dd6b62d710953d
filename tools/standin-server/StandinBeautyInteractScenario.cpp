/*
 * Prepares the conf and player data for courting a beauty and answers the flower, intimacy and
 * fight commands from it. playBeautyInteractReplies goes through the login's beauties and works
 * out every answer in advance from their states, favour, flowers and energy, so the beauties and
 * addPlayBeautyInteractPlayer's values must be in place before it runs. The later builders make
 * one-shot answers, refusals and lost transfers from their arguments alone.
 */
#include "StandinBeautyInteractScenario.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <string>

#include "BeautyMsg.h"
#include "ConfBuilder.h"
#include "MessageFixtures.h"
#include "NoticeMsg.h"
#include "ShopMsg.h"
#include "StandinBeautyHallScenario.h"

namespace standin {

namespace {

const int16_t kInteractStateKnown = 1;
const int16_t kInteractStateMet = 2;
const int16_t kInteractStateWon = 3;
const int32_t kInteractHero = 10001;
// The profile's energy in a notify: kind 1, field 35.
const int32_t kNotifyProfile = 1;
const int32_t kProfileEnergy = 35;
const int32_t kIntimacyEnergy = 3;
// Paired by index with kPlayCourting, whose length drives the loop below, so this list must be at
// least as long.
const int16_t kInteractTypes[] = {1, 2, 3};

int32_t favourOf(const ORVL::TProfileDb& profile, int16_t id) {
    auto it = profile.beautyFavors.find(id);
    return it == profile.beautyFavors.end() ? 0 : it->second;
}

int32_t itemCount(const ORVL::TLoginDataOut& login, int32_t id) {
    auto it = login.items.find(id);
    return it == login.items.end() ? 0 : it->second;
}

ORVL::TItemChangeLog itemChange(int32_t itemId, int32_t newCount) {
    ORVL::TItemChangeLog log;
    log.itemId = itemId;
    log.newCount = newCount;
    return log;
}

} // namespace

void addPlayBeautyInteractConf(ORVL::TConfData& conf) {
    for (size_t i = 0; i < std::size(kPlayCourting); ++i)
        conf.beauties[kPlayCourting[i]].personality = kInteractTypes[i];
    ORVL::TItemInfoCF flower = tessel::confItem(kPlayFlowerItem, "红花");
    flower.yuanBaoPrice = kPlayFlowerPrice;
    conf.itemInfos[kPlayFlowerItem] = flower;
    // Holds pointers into conf, so the writes below reach the common settings and each zone's own
    // set rather than copies.
    std::vector<std::map<std::string, std::string>*> sets = {&conf.commConf};
    for (auto& zone : conf.commConfByZone)
        sets.push_back(&zone.second);
    for (auto* settings : sets)
        (*settings)["beauty_giveflower_getlover"] = std::to_string(kPlayFlowerGain);
}

void addPlayBeautyInteractPlayer(ORVL::TProfileDb& profile, ORVL::TLoginDataOut& login) {
    // Besides what the player sees, this count decides how many flower answers are built, one for
    // each number that can be given.
    login.items[kPlayFlowerItem] = kPlayFlowers;
    profile.energy = kPlayEnergy;
}

// The hero's level comes from the login, or is 1 if he is not there. The one hit of -400 equals
// the 400 given to the beauty's card.
ORVL::TPKReport playBeautyFightReport(const ORVL::TLoginDataOut& login, int16_t beautyId) {
    auto hero = login.generals.find(kInteractHero);
    const int32_t level = hero != login.generals.end() ? hero->second.general.level : 1;
    return ORVL::fixtures::PkReportBuilder()
        .result(1)
        .fightType(4)
        .selfCard(kInteractHero, 1200, level)
        .oppCard(beautyId, 400)
        .round(1, 1)
        .hit(true, -400, false)
        .build();
}

std::vector<ScenarioEntry> playBeautyInteractReplies(const ORVL::TConfData& conf, const ORVL::TProfileDb& profile,
                                                     const ORVL::TLoginDataOut& login) {
    std::vector<ScenarioEntry> out;
    const int32_t flowers = itemCount(login, kPlayFlowerItem);
    for (const auto& [id, info] : login.beauties) {
        auto row = conf.beauties.find(static_cast<int16_t>(id));
        // A known or pursued beauty's tab offers flowers and her courting (the fight among them).
        const bool courted = info.beauty.state == kInteractStateKnown || info.beauty.state == kInteractStateMet;
        // Won beauties and those without a conf row get no answers here.
        if (!courted || row == conf.beauties.end())
            continue;
        const int32_t need = row->second.favourNeeded;
        const int32_t favour = favourOf(profile, static_cast<int16_t>(id));
        // One entry for each gift size, as the client's count is part of the key. Nothing is built
        // once the favour is full or when no flowers are held.
        for (int32_t count = 1; favour < need && count <= flowers; ++count) {
            ORVL::TUpgradeFavorParamOut gift;
            // The favour stops at her maximum however many flowers are given. The item change
            // holds what remains: a gift of 2 out of 5 would report 3.
            gift.favor = std::min(need, favour + count * kPlayFlowerGain);
            gift.itemChanges = {itemChange(kPlayFlowerItem, flowers - count)};
            out.push_back(
                keyedBy(1, std::to_string(id), keyedBy(2, std::to_string(count), recordReply(kCmdFlower, gift))));
        }
        // Only a met beauty with full favour qualifies, such as 1002 with 800 of 800. A maximum of
        // 0 would count as full at once.
        if (info.beauty.state == kInteractStateMet && favour >= need) {
            ORVL::TMakeLoveWithBeautyParamOut love;
            // Starts from her login data and changes only the state, so the answer shows her as
            // won while the login stays as it was.
            love.beauty = info;
            love.beauty.beauty.state = kInteractStateWon;
            auto hero = login.generals.find(kInteractHero);
            if (hero != login.generals.end())
                love.general = hero->second;
            // The notify carries the energy left, not the cost, and never goes below 0: 2 energy
            // would become "0".
            love.notify.changes[kNotifyProfile][kProfileEnergy] =
                std::to_string(std::max(0, profile.energy - kIntimacyEnergy));
            out.push_back(keyedBy(1, std::to_string(id), recordReply(kCmdMakeLove, love)));
        }
        // Built whatever her favour is, so known and met beauties can both be fought.
        ORVL::TPkBeautyParamOut fight;
        fight.pkReport = playBeautyFightReport(login, static_cast<int16_t>(id));
        out.push_back(keyedBy(1, std::to_string(id), recordReply(kCmdBeautyPk, fight)));
    }
    return out;
}

// The pairs are item id and the count left, not the number used up.
ScenarioEntry flowerReply(int32_t favor, const std::vector<std::pair<int32_t, int32_t>>& itemsAfter) {
    ORVL::TUpgradeFavorParamOut out;
    out.favor = favor;
    for (const auto& [id, count] : itemsAfter)
        out.itemChanges.push_back(itemChange(id, count));
    return recordReply(kCmdFlower, out, 0, true);
}

// The notify stays empty, so unlike play's answer this one reports no energy change.
ScenarioEntry makeLoveReply(const ORVL::TBeautyInfo& beauty, const ORVL::TGeneralInfo& hero) {
    ORVL::TMakeLoveWithBeautyParamOut out;
    out.beauty = beauty;
    out.general = hero;
    return recordReply(kCmdMakeLove, out, 0, true);
}

ScenarioEntry beautyFightReply(const ORVL::TPKReport& report) {
    ORVL::TPkBeautyParamOut out;
    out.pkReport = report;
    return recordReply(kCmdBeautyPk, out, 0, true);
}

ScenarioEntry resumeEnergyReply(int32_t restored) {
    ORVL::TUseResumeEnergyItemParamOut out;
    out.restored = restored;
    return recordReply(kCmdResumeEnergy, out, 0, true);
}

ScenarioEntry beautyInteractRefusal(uint32_t cmd, int code) {
    switch (cmd) {
    case kCmdFlower:
        return recordReply(cmd, ORVL::TUpgradeFavorParamOut(), code, true);
    case kCmdMakeLove:
        return recordReply(cmd, ORVL::TMakeLoveWithBeautyParamOut(), code, true);
    case kCmdBeautyPk:
        return recordReply(cmd, ORVL::TPkBeautyParamOut(), code, true);
    // Takes the energy refill and any command not listed above.
    default:
        return recordReply(cmd, ORVL::TUseResumeEnergyItemParamOut(), code, true);
    }
}

// Sets only the fault and no record. Being one-shot, it is spent on one request, so a test can
// follow it with a normal answer to the retry.
ScenarioEntry lostTransfer(uint32_t cmd, Fault fault) {
    ScenarioEntry e;
    e.cmd = cmd;
    e.reply.fault = fault;
    e.once = true;
    return e;
}

} // namespace standin
