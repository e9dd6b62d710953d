// The honour rows and states the achievements screen reads, added on top of any
// player. Configuration (addConf, through ConfBuilder): six honour types, the
// first three with rows and the others empty; type 1 holds the guide's group
// kGuide (three levels, go scenes inside and outside the range), kClaimSecond
// (three levels, the first claimed and the second reached), kDone (two levels,
// both reached and claimed), kUntouched (two levels, nothing reached) and
// kZeroTarget (one level of target 0); type 2 one group of one level, type 3
// one group of two; the gift packets and items their rows name; the guide's
// three story groups under keys (1, 1), (2, 1) and (3, 1). The player (addPlayer)
// holds the states those groups are named after, the guide's level reached and
// unclaimed, the guide step 0 and an agency level below the go button's.
// Tests and the stand-in's scenarios only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ORVL {
struct STHonorInfo;
struct TConfData;
struct TGetHonorAwardParamOut;
} // namespace ORVL

namespace tessel {

class CommData;

struct AchievementPlayer {
    static constexpr int32_t kTypes = 6;
    // Type 1's groups and their levels (honour ids), in configuration order.
    static constexpr int32_t kGuide = 10001;
    static constexpr int32_t kGuideLevels[3] = {1, 2, 3};
    static constexpr int32_t kClaimSecond = 10002;
    static constexpr int32_t kClaimSecondLevels[3] = {11, 12, 13};
    static constexpr int32_t kDone = 10003;
    static constexpr int32_t kDoneLevels[2] = {21, 22};
    static constexpr int32_t kUntouched = 10004;
    static constexpr int32_t kUntouchedLevels[2] = {31, 32};
    static constexpr int32_t kZeroTarget = 10005;
    static constexpr int32_t kZeroTargetLevel = 41;
    // Type 2's group (its level reached, unclaimed, its packet missing) and type 3's.
    static constexpr int32_t kSecondType = 20001;
    static constexpr int32_t kSecondTypeLevel = 51;
    static constexpr int32_t kThirdType = 30001;
    static constexpr int32_t kThirdTypeLevels[2] = {61, 62};
    // Points: the guide's first level kGuidePoints, kClaimSecond's second 0; the
    // claimed levels sum to kClaimedPoints.
    static constexpr int32_t kGuidePoints = 15;
    static constexpr int32_t kClaimedPoints = 23;
    // Progress counts: the guide's kGuideProgress (past its first target 10),
    // kClaimSecond's kSecondProgress (past its second target 10).
    static constexpr int32_t kGuideProgress = 12;
    static constexpr int32_t kSecondProgress = 11;
    // The guide's first level's packet and its first content; kUntouched's first level's.
    static constexpr int32_t kGuidePacket = 9101;
    static constexpr int32_t kGiftItem = 5;
    static constexpr int32_t kGiftCount = 2;
    static constexpr int32_t kUntouchedPacket = 9102;
    static constexpr int32_t kMissingPacket = 9199;
    // Go scenes: the guide's first level kGoScene, kClaimSecond's second the range's
    // end, kDone's second kDoneGoScene, kUntouched's first outside the range.
    static constexpr int32_t kGoScene = 20032;
    static constexpr int32_t kLastGoScene = 20111;
    static constexpr int32_t kDoneGoScene = 20050;
    static constexpr int32_t kOutsideGoScene = 19999;
    // The guide's story groups and their lines, under keys (k, 1) for k = 1, 2, 3.
    static constexpr int32_t kStoryGuideType = 3;
    static constexpr int32_t kStoryGroups[3] = {3401, 3402, 3403};
    static constexpr int32_t kAgencyLevel = 4;

    static void addConf(ORVL::TConfData& conf);
    // The states of every group but kZeroTarget and kThirdType; the guide step 0.
    static void addPlayer(CommData& data);
    static std::map<std::string, ORVL::STHonorInfo> honourStates();
    // A group's state: the progress parts and the reached levels with their claims.
    static ORVL::STHonorInfo honour(int32_t group, const std::vector<int32_t>& progress,
                                    const std::vector<std::pair<int32_t, bool>>& levels);
    // The reply to 106 for a level: the level claimed, the awards.
    static ORVL::TGetHonorAwardParamOut claimReply(int32_t honourId,
                                                   const std::vector<std::pair<int32_t, int32_t>>& items);
};

} // namespace tessel
