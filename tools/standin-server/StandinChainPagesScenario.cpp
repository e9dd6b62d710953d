/*
 * Writes one step for each listed chain type into the configuration, and a reached, unclaimed
 * record for it into the player's profile. Both loops run over kPlayChainPageTypes and derive the
 * step id from the type, so a step and its record meet under the same id.
 */
#include "StandinChainPagesScenario.h"

#include <string>

#include "ConfBuilder.h"
#include "ProfileDb.h"
#include "StandinDefaultScenario.h"

namespace standin {

namespace chain_pages_scenario {

const int32_t kZones[] = {1, 2, 3, 4, 5, 6, 7};

const char* packetName(int32_t type) {
    switch (type) {
    case 1:
        return "练拳礼包";
    case 2:
        return "魅力礼包";
    case 3:
        return "玫瑰礼包";
    case 6:
        return "收集礼包";
    default:
        return "情缘礼包";
    }
}

} // namespace chain_pages_scenario

void addPlayChainPagesConf(ORVL::TConfData& conf) {
    tessel::ConfBuilder b(conf);
    ORVL::TFateCF fate;
    fate.id = kPlayChainPageFate;
    fate.name = "江湖情缘";
    fate.memberIds = {1002, 1003};
    b.put(&ORVL::TConfData::fates, kPlayChainPageFate, fate);
    // Of the gift screens' items 1101 to 1103, one content more per step.
    int contents = 1;
    for (int32_t type : kPlayChainPageTypes) {
        const int32_t packet = kPlayChainPagePacketBase + type;
        std::vector<std::pair<int32_t, int32_t>> items;
        // Type 1 gets {1101, 5}, type 2 also {1102, 10}, and types 3, 6 and 7 get all three,
        // ending in {1103, 15}; the cap keeps the ids within 1101 to 1103.
        for (int i = 0; i < contents && i < 3; ++i)
            items.push_back({1101 + i, 5 * (i + 1)});
        ++contents;
        b.packet(packet, items).item(packet, chain_pages_scenario::packetName(type));
        ORVL::TChainActiveCF step;
        step.activeId = kPlayChainPageStepBase + type;
        step.chainType = type;
        step.targetCount = kPlayChainPageTarget;
        step.packetId = packet;
        step.timeMode = 1;
        step.openTime = step.startTime = kDefaultServerTime - kPlayChainPageBefore;
        step.countdownTime = step.closeTime = kDefaultServerTime + kPlayChainPageAfter;
        if (type == 7)
            step.param4[0] = kPlayChainPageFate;
        b.edit([&](ORVL::TConfData& c) {
            for (int32_t zone : chain_pages_scenario::kZones)
                c.chainActives[zone][step.activeId] = step;
        });
    }
    conf = b.build();
}

void addPlayChainPagesPlayer(ORVL::TProfileDb& profile) {
    for (int32_t type : kPlayChainPageTypes) {
        // Creates the record when the profile has none; an existing one keeps its other fields.
        ORVL::TChainActiveDb& record = profile.chainActives[kPlayChainPageStepBase + type];
        record.state = 2;
        record.claimed = false;
        // Equal to the step's targetCount, in keeping with the reached state.
        record.progress = kPlayChainPageTarget;
    }
}

} // namespace standin
