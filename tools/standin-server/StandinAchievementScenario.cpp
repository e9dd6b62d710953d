/*
 * Builds a small achievements world for the play scenario: honour rows for the configuration, the
 * player's state in each group, and the replies that report and claim them. The parts are tied
 * together only by shared ids, targets and progress numbers. Nothing here computes a reached level
 * from the progress, so rows and states have to be changed together.
 */
#include "StandinAchievementScenario.h"

#include <utility>

#include "ConfBuilder.h"

namespace standin {

namespace {

const uint32_t kCmdAllAchievements = 105;
const uint32_t kCmdAchievementAward = 106;
const int32_t kPointsItem = 19;

ORVL::THonorCF playHonour(int32_t id, const char* name, int32_t group, int32_t target, int32_t stars, int32_t points,
                          const char* description) {
    ORVL::THonorCF row;
    row.id = id;
    row.name = name;
    // The type is the leading part of the group number: 10002 / 10000 = 1 and 20001 / 10000 = 2,
    // the same keys the rows are filed under in honorsByType.
    row.param2 = group / 10000;
    row.chainId = group;
    row.target = target;
    row.star = stars;
    row.points = points;
    row.description = description;
    row.reachTip = std::string(name) + "达成";
    return row;
}

// The levels list holds reached levels only, each with whether its award was taken; an unreached
// level is simply absent.
ORVL::STHonorInfo playHonourState(int32_t group, int32_t progress, std::vector<std::pair<int32_t, bool>> levels) {
    ORVL::STHonorInfo info;
    info.typeId = group;
    ORVL::STSubIdInfo part;
    part.auxText0 = std::to_string(group);
    part.count = progress;
    info.progress.push_back(part);
    for (const auto& level : levels) {
        ORVL::STMyHonor reached;
        reached.honorId = level.first;
        reached.awardTaken = level.second;
        info.levels.push_back(reached);
    }
    return info;
}

} // namespace

void addPlayAchievementConf(ORVL::TConfData& conf) {
    conf.honorsByType.clear();
    conf.honorsByType[1] = {
        playHonour(1, "初出茅庐", kPlayGuideHonourGroup, 10, 1, 15, "通关十次"),
        playHonour(2, "小有名气", kPlayGuideHonourGroup, 20, 2, 20, "通关二十次"),
        playHonour(kPlayClaimableHonour, "招兵买马", kPlayClaimableGroup, 5, 1, kPlayHonourPoints, "招募五人"),
        playHonour(12, "兵强马壮", kPlayClaimableGroup, 10, 2, 20, "招募十人"),
    };
    conf.honorsByType[2] = {playHonour(51, "百战百胜", kPlayClaimedGroup, 10, 1, 10, "获胜十场")};
    // A row that already exists for the points item is kept as it is.
    if (conf.itemInfos.count(kPointsItem) == 0)
        conf.itemInfos[kPointsItem] = tessel::confItem(kPointsItem, "成就点");
}

std::map<std::string, ORVL::STHonorInfo> playHonourStates() {
    std::map<std::string, ORVL::STHonorInfo> out;
    // Progress 3 is below the first target of 10, so no level is listed.
    out[std::to_string(kPlayGuideHonourGroup)] = playHonourState(kPlayGuideHonourGroup, 3, {});
    // Progress 6 passes the target of 5 but not 10: only the first level is reached, and false
    // leaves its award to claim.
    out[std::to_string(kPlayClaimableGroup)] = playHonourState(kPlayClaimableGroup, 6, {{kPlayClaimableHonour, false}});
    out[std::to_string(kPlayClaimedGroup)] = playHonourState(kPlayClaimedGroup, 10, {{51, true}});
    return out;
}

ScenarioEntry playAllAchievementsReply() {
    ORVL::STHonorCache cache;
    cache.honors = playHonourStates();
    return bareReply(kCmdAllAchievements, cache);
}

std::vector<ScenarioEntry> playAchievementReplies() {
    ORVL::TGetHonorAwardParamOut claim;
    claim.honor.honorId = kPlayClaimableHonour;
    // Turns the flag that playHonourStates reports as false for this level.
    claim.honor.awardTaken = true;
    claim.awards = {tessel::confAward(1, kPlayHonourAwardItem, kPlayHonourAwardCount)};
    return {recordReply(kCmdAchievementAward, claim)};
}

} // namespace standin
