// The flirt with a friend's beauty, on the interaction player: three friends
// (the visited friend of the interaction player first), whose beauties are the
// visited friend's of the interaction player (1001 and 1003 conquered, 1002 met,
// 1006 only known) and a conquered 1099 without a configuration row; the
// player's flirt points 3 of 10, demeanor 40 and a defeat long past; the flirt
// states per friend and beauty; the guard reports; and the stories of the
// beauty guide with trigger keys 15 to 19, one line each. Tests only.
#pragma once

#include <cstdint>
#include <string>

#include "NoticeMsg.h"

namespace ORVL {
struct TConfData;
struct TPKReport;
} // namespace ORVL

namespace tessel {

class CommData;

struct FriendFlirtFixtures {
    static constexpr const char* kFriendUins[3] = {"30001", "30002", "30003"};
    static constexpr int16_t kConquered = 1001;
    static constexpr int16_t kConqueredSecond = 1003;
    static constexpr int16_t kMet = 1002;
    static constexpr int16_t kKnownOnly = 1006;
    static constexpr int16_t kUnconfigured = 1099;
    static constexpr int32_t kPoints = 3;
    static constexpr int32_t kPointsMax = 10;
    static constexpr int32_t kDemeanor = 40;
    // Story group ids: kStoryGroupBase + trigger key; dialog lines the same.
    static constexpr int32_t kStoryGroupBase = 9100;

    // Friend i (0 to 2): uid, nickname "好友<i>" (the first the interaction player's), level 12 + i.
    static ORVL::THotDataInfo friendInfo(int i);
    static void fill(CommData& data);
    // The flirt state (0 none, 1 started, 2 done today) with the friend's beauty.
    static void setPlay(CommData& data, const std::string& uin, int16_t beautyId, int32_t state);
    static void addStories(ORVL::TConfData& conf);
    // A one-round guard fight the hero wins or loses; aux7 (a fight pending) set.
    static ORVL::TPKReport guardReport(const CommData& data, bool won);
};

} // namespace tessel
