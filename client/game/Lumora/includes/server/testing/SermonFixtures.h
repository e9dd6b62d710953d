// Test fixtures of the vitality sermons: the sermon keys of the game
// configuration, VIP rows that grant making up a missed sermon from a given
// level, preachers (the top of ranking kind 9) with their hot data, and the
// main-beauty entries of reply 80 for some of them. For tests only; link
// records_testing.
#pragma once

#include "BattleReport.h"
#include "NoticeMsg.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ORVL {

struct TConfData;

namespace fixtures {

struct SermonKeys {
    std::string noon, afternoon, period, value, cost; // decimal texts; empty reads as 0
};

// The five keys in the shared settings and in every zone's.
void setSermonKeys(TConfData& conf, const SermonKeys& keys);
// Privilege 0 (canMakeUpPreach) on every VIP row of level from or above, off below.
void grantMakeUpFrom(TConfData& conf, int32_t level);

// The uid of preacher rank (1-based): "30000" + rank.
std::string preacherUid(int32_t rank);
// Preachers 1 to count in rank order: nick "传道" and the rank, the head picture and
// style given per rank (cycled), a level.
std::vector<THotDataInfo> preachers(int32_t count, const std::vector<std::string>& headPics = {"31", "32", "33"},
                                    const std::vector<std::string>& styles = {"4", "3", "2"});
// Reply 80's entries for the preachers: the general of its head picture owned by
// the preacher, with beauty beautyIds[i] for preacher i (0: no beauty, the flag off).
std::vector<TPKProfileWrapper> preacherBeauties(const std::vector<THotDataInfo>& preachers,
                                                const std::vector<int16_t>& beautyIds);

} // namespace fixtures
} // namespace ORVL
