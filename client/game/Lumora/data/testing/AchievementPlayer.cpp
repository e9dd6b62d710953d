/*
 * Fills a configuration with achievement rows, gifts and guide stories, and a player with matching
 * progress and claims. The rows and the states meet only through group and level ids, so a change
 * to a table in addConf usually needs the same change in the header's constants and in
 * honourStates. addConf replaces all the honour rows it is given, and addPlayer replaces all the
 * honour states. claimReply builds a server answer on its own and changes no player.
 */
#include "AchievementPlayer.h"

#include <utility>

#include "CommData.h"
#include "ConfBuilder.h"
#include "HonorMsg.h"

namespace tessel {

// Before C++17 a static constexpr array needs a definition outside its class as soon as its
// elements are used by reference. From C++17 on these lines only repeat the declarations.
constexpr int32_t AchievementPlayer::kGuideLevels[3];
constexpr int32_t AchievementPlayer::kClaimSecondLevels[3];
constexpr int32_t AchievementPlayer::kDoneLevels[2];
constexpr int32_t AchievementPlayer::kUntouchedLevels[2];
constexpr int32_t AchievementPlayer::kThirdTypeLevels[2];
constexpr int32_t AchievementPlayer::kStoryGroups[3];

namespace achievementplayer {

const int32_t kAchievementScene = 20069;

// The tables below fill this by position, so a new or moved field means changing every row.
struct HonourRow {
    int32_t id;
    const char* name;
    int32_t group;
    int32_t target;
    int32_t stars;
    int32_t points;
    int32_t packet;
    int32_t goScene;
    const char* description;
};

ORVL::THonorCF achievementRow(const HonourRow& r) {
    ORVL::THonorCF row;
    row.id = r.id;
    row.name = r.name;
    // The type is the leading digit of the group id: 10001 / 10000 = 1 and 20001 / 10000 = 2. A
    // group must therefore stand in the table of the type its id starts with.
    row.param2 = r.group / 10000;
    row.chainId = r.group;
    row.target = r.target;
    row.star = r.stars;
    row.points = r.points;
    row.packetId = r.packet;
    row.gotoScene = r.goScene;
    row.description = r.description;
    row.reachTip = std::string(r.name) + "达成";
    return row;
}

} // namespace achievementplayer

void AchievementPlayer::addConf(ORVL::TConfData& conf) {
    using namespace achievementplayer;
    using P = AchievementPlayer;
    // The ids must equal the header's level arrays, in the same order. The points of the levels
    // that honourStates marks claimed, 10 + 5 + 8, must stay equal to kClaimedPoints, 23. Targets
    // rise within a group, so the guide's 12 passes 10 but not 20.
    const HonourRow type1[] = {
        {1, "初出茅庐", kGuide, 10, 1, kGuidePoints, kGuidePacket, kGoScene, "通关十次"},
        {2, "小有名气", kGuide, 20, 2, 20, 0, kLastGoScene, "通关二十次"},
        {3, "名满江湖", kGuide, 30, 3, 30, 0, kOutsideGoScene, "通关三十次"},
        {11, "招兵买马", kClaimSecond, 5, 1, 10, 0, 0, "招募五人"},
        {12, "兵强马壮", kClaimSecond, 10, 2, 0, 0, kLastGoScene, "招募十人"},
        {13, "千军万马", kClaimSecond, 20, 3, 40, 0, 0, "招募二十人"},
        {21, "初识红颜", kDone, 1, 1, 5, 0, 0, "结识一位红颜"},
        {22, "红颜知己", kDone, 2, 2, 8, 0, kDoneGoScene, "结识两位红颜"},
        {31, "富甲一方", kUntouched, 100, 1, 50, kUntouchedPacket, kOutsideGoScene, "积攒百万银两"},
        {32, "富可敌国", kUntouched, 200, 2, 60, 0, 0, "积攒千万银两"},
        {41, "一鸣惊人", kZeroTarget, 0, 1, 5, 0, 0, "登录游戏"},
    };
    // No packet with this id is added below, so the row names a gift that can't be found.
    const HonourRow type2[] = {{51, "百战百胜", kSecondType, 10, 1, 10, kMissingPacket, 0, "获胜十场"}};
    const HonourRow type3[] = {
        {61, "拜入门派", kThirdType, 5, 1, 10, 0, 0, "门派声望五点"},
        {62, "门派栋梁", kThirdType, 50, 2, 20, 0, 0, "门派声望五十点"},
    };
    std::vector<ORVL::THonorCF> rows1, rows2, rows3;
    for (const HonourRow& r : type1)
        rows1.push_back(achievementRow(r));
    for (const HonourRow& r : type2)
        rows2.push_back(achievementRow(r));
    for (const HonourRow& r : type3)
        rows3.push_back(achievementRow(r));

    // conf is moved from here until build() is assigned back at the end; reading it in between
    // would not give the configuration.
    ConfBuilder b(std::move(conf));
    // Clearing first removes honour rows of any type that came with the incoming configuration.
    b.edit([](ORVL::TConfData& c) { c.honorsByType.clear(); })
        .put(&ORVL::TConfData::honorsByType, 1, rows1)
        .put(&ORVL::TConfData::honorsByType, 2, rows2)
        .put(&ORVL::TConfData::honorsByType, 3, rows3);
    // Types 4 to 6 get an empty list, so a lookup finds the type with no rows instead of no entry.
    for (int32_t type = 4; type <= kTypes; ++type)
        b.put(&ORVL::TConfData::honorsByType, type, std::vector<ORVL::THonorCF>());
    b.item(kGiftItem, "江湖令").item(6, "精铁").item(7, "银票").item(19, "成就点");
    b.packet(kGuidePacket, {{kGiftItem, kGiftCount}}).packet(kUntouchedPacket, {{6, 3}, {7, 1}});
    // The gifts' own pictures in the demo art: the token and the iron.
    b.edit([](ORVL::TConfData& c) {
        c.itemInfos[kGiftItem].iconId = "87";
        c.itemInfos[6].iconId = "40";
    });

    const char* const lines[3] = {"少侠，成就达成可以领奖励。", "奖励已经领到了，收好。", "以后多来看看成就吧。"};
    // One story per guide step. For k = 0 the first line goes to group 3401 under key (1, 1).
    // lines and kStoryGroups are read in parallel and must keep the same length.
    for (int k = 0; k < 3; ++k) {
        ORVL::TDialogCF line = confDialog(P::kStoryGroups[k], 1, 1, {lines[k]});
        b.dialog(line).dialog(line, true);
        b.storyGroup(P::kStoryGroups[k], kAchievementScene, {{2, P::kStoryGroups[k]}}, k + 1, 1)
            .triggerStory(kStoryGuideType, k + 1, 1, P::kStoryGroups[k]);
    }
    conf = b.build();
}

// progress may hold several counts for one group, each tagged with the group id as text. levels
// pairs a level id with whether its award is claimed; a level that isn't listed isn't reached.
ORVL::STHonorInfo AchievementPlayer::honour(int32_t group, const std::vector<int32_t>& progress,
                                            const std::vector<std::pair<int32_t, bool>>& levels) {
    ORVL::STHonorInfo info;
    info.typeId = group;
    for (int32_t count : progress) {
        ORVL::STSubIdInfo part;
        part.auxText0 = std::to_string(group);
        part.count = count;
        info.progress.push_back(part);
    }
    for (const auto& level : levels) {
        ORVL::STMyHonor reached;
        reached.honorId = level.first;
        reached.awardTaken = level.second;
        info.levels.push_back(reached);
    }
    return info;
}

std::map<std::string, ORVL::STHonorInfo> AchievementPlayer::honourStates() {
    std::map<std::string, ORVL::STHonorInfo> out;
    // The guide's count is split into 10 and 2, so a reader has to add the parts to get
    // kGuideProgress.
    out[std::to_string(kGuide)] = honour(kGuide, {kGuideProgress - 2, 2}, {{kGuideLevels[0], false}});
    out[std::to_string(kClaimSecond)] =
        honour(kClaimSecond, {kSecondProgress}, {{kClaimSecondLevels[0], true}, {kClaimSecondLevels[1], false}});
    out[std::to_string(kDone)] = honour(kDone, {2}, {{kDoneLevels[0], true}, {kDoneLevels[1], true}});
    out[std::to_string(kUntouched)] = honour(kUntouched, {0}, {});
    out[std::to_string(kSecondType)] = honour(kSecondType, {10}, {{kSecondTypeLevel, false}});
    return out;
}

void AchievementPlayer::addPlayer(CommData& data) {
    data.m_mapHonorInfos = honourStates();
    data.m_stProfile.achievementGuideStep = 0;
    data.m_stProfile.avatarLvl = kAgencyLevel;
}

// Every award is built with the same first argument, 1, and an id and count from items. Empty
// items give a reply without awards.
ORVL::TGetHonorAwardParamOut AchievementPlayer::claimReply(int32_t honourId,
                                                           const std::vector<std::pair<int32_t, int32_t>>& items) {
    ORVL::TGetHonorAwardParamOut out;
    out.honor.honorId = honourId;
    out.honor.awardTaken = true;
    for (const auto& item : items)
        out.awards.push_back(confAward(1, item.first, item.second));
    return out;
}

} // namespace tessel
