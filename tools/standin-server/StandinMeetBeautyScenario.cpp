/*
 * Sets up beauties and maps for the meet list, and builds the answers to pursuing a beauty and to
 * querying them. The cost of a pursuit is read from the configuration and the count held from the
 * login data, so addPlayMeetBeautyConf and addPlayMeetBeautyPlayer have to run before
 * playMeetBeautyReplies.
 */
#include "StandinMeetBeautyScenario.h"

#include <string>

#include "BeautyMsg.h"
#include "ConfBuilder.h"
#include "NoticeMsg.h"
#include "StandinBeautyHallScenario.h"

namespace standin {

namespace {

const uint32_t kCmdCompose = 34;
const uint32_t kCmdQueryBeauties = 72;
const int32_t kNotifyItems = 2;
const int16_t kStateKnown = 1;
const int16_t kStateMet = 2;

ORVL::TBeautyInfo metBeauty(int16_t beautyId) {
    ORVL::TBeautyInfo info;
    info.beauty.beautyId = beautyId;
    info.beauty.state = kStateMet;
    return info;
}

} // namespace

void addPlayMeetBeautyConf(ORVL::TConfData& conf) {
    // A copy, not a reference, so it can fill the new row below; without beauty 1001 it is a
    // default row.
    const ORVL::TBeautyCF base = conf.beauties.count(1001) ? conf.beauties.at(1001) : ORVL::TBeautyCF();
    ORVL::TBeautyCF& newcomer = conf.beauties[kPlayMeetUpcoming[2]];
    // Id 0 marks a row that the lookup above has just created. A row that was configured before
    // keeps its other fields, and only those set below change.
    if (newcomer.id == 0)
        newcomer = base;
    newcomer.id = kPlayMeetUpcoming[2];
    newcomer.name = "穆念慈";
    newcomer.quality = 3;
    newcomer.listRank = 6;

    ORVL::TBeautyCF& affordable = conf.beauties[kPlayMeetAffordable];
    affordable.charmLvlNeeded = kPlayMeetCharmNeeded;
    affordable.meetItemId = kPlayMeetItem;
    affordable.meetItemCount = kPlayMeetCost;
    conf.itemInfos[kPlayMeetItem] = tessel::confItem(kPlayMeetItem, "胭脂");

    // Heads without a configured row are passed over rather than created.
    for (int16_t id : kPlayMeetRiseHeads) {
        auto row = conf.beauties.find(id);
        if (row != conf.beauties.end())
            row->second.charmLvlNeeded = static_cast<int16_t>(kPlayHallCharmLevel);
    }
    for (size_t i = 0; i < 3; ++i) {
        // Stages count from 1 and the vector from 0, so stage 6 is levels[5]. A map with fewer
        // than six stages is left as it is.
        auto map = conf.pveMaps.find(kPlayMeetMaps[i]);
        if (map != conf.pveMaps.end() && map->second.levels.size() >= static_cast<size_t>(kPlayMeetStage))
            map->second.levels[kPlayMeetStage - 1].beautyId = kPlayMeetUpcoming[i];
    }
}

void addPlayMeetBeautyPlayer(ORVL::TLoginDataOut& login) {
    login.items[kPlayMeetItem] = kPlayMeetItemHeld;
}

std::vector<ScenarioEntry> playMeetBeautyReplies(const ORVL::TConfData& conf, const ORVL::TLoginDataOut& login) {
    std::vector<ScenarioEntry> out;
    for (const auto& [id, info] : login.beauties) {
        auto row = conf.beauties.find(static_cast<int16_t>(id));
        if (info.beauty.state != kStateKnown || row == conf.beauties.end())
            continue;
        ORVL::TComposeBeautyParamOut met;
        met.beauty = metBeauty(static_cast<int16_t>(id));
        auto held = login.items.find(row->second.meetItemId);
        // The notify carries the count left, not the change: 3 held less a cost of 2 gives "1". An
        // item the player lacks counts as 0, and the result is floored at 0.
        const int64_t left = (held == login.items.end() ? 0 : held->second) - row->second.meetItemCount;
        met.notify.changes[kNotifyItems][row->second.meetItemId] = std::to_string(left < 0 ? 0 : left);
        out.push_back(keyedBy(1, std::to_string(id), recordReply(kCmdCompose, met)));
    }
    return out;
}

ScenarioEntry composeBeautyReply(int16_t beautyId) {
    ORVL::TComposeBeautyParamOut met;
    met.beauty = metBeauty(beautyId);
    return recordReply(kCmdCompose, met, 0, true);
}

ScenarioEntry composeBeautyRefusal(int code) {
    return recordReply(kCmdCompose, ORVL::TComposeBeautyParamOut(), code, true);
}

ScenarioEntry queryMyBeautyReply(const std::map<int32_t, ORVL::TBeautyInfo>& beauties) {
    return bareReply(kCmdQueryBeauties, beauties, 0, true);
}

} // namespace standin
