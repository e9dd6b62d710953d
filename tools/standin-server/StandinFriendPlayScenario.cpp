/*
 * Supplies the demeanor limit, the player's flirt state and two standing answers about friends'
 * beauties. Both answers start from the flirt state in the enter-game reply, so they repeat what
 * the player received on entering, and each changes only its own copy.
 */
#include "StandinFriendPlayScenario.h"

#include <string>

#include "MessageFixtures.h"
#include "StandinChatScenario.h"
#include "StandinPlayScenario.h"

namespace standin {

namespace {
// Flirt state 2: flirted with today.
const int32_t kFriendPlayFlirtedToday = 2;

ORVL::TBeautyInfo friendPlayBeauty(int16_t id, int16_t state) {
    ORVL::TBeautyInfo info;
    info.beauty.beautyId = id;
    info.beauty.state = state;
    return info;
}
} // namespace

void setDemeanorMax(ORVL::TConfData& conf, const std::string& value) {
    conf.commConf["max_value_demeanor"] = value;
    // Only zones that already have settings are updated; none is added. A zone's value thus cannot
    // differ from the shared one.
    for (auto& zone : conf.commConfByZone)
        zone.second["max_value_demeanor"] = value;
}

void addPlayFriendPlayConf(ORVL::TConfData& conf) {
    setDemeanorMax(conf, std::to_string(kPlayDemeanorMax));
}

void addPlayFriendPlayPlayer(ORVL::TProfileDb& profile, int32_t serverTime) {
    ORVL::TDissoluteDb& d = profile.dissolute;
    d.playCount = kPlayFlirtPoints;
    d.playMax = kPlayFlirtPointsMax;
    d.demeanor = kPlayDemeanor;
    // Counted back from the given server time, so the loss is one day old whatever that time is:
    // 1000000 gives 913600.
    d.lossTime = serverTime - kPlayLossAgo;
}

std::map<int32_t, ORVL::TBeautyInfo> playFriendBeauties() {
    std::map<int32_t, ORVL::TBeautyInfo> out;
    out[kPlayFriendConquered] = friendPlayBeauty(kPlayFriendConquered, 3);
    out[kPlayFriendMet] = friendPlayBeauty(kPlayFriendMet, 2);
    out[kPlayFriendFlirted] = friendPlayBeauty(kPlayFriendFlirted, 3);
    return out;
}

std::vector<ScenarioEntry> playFriendPlayReplies() {
    std::vector<ScenarioEntry> out;
    const ORVL::TEnterGameParamOut& game = playEnterGameReply();
    ORVL::TQueryBeautyInfoWithDissoluteParamOut beauties;
    beauties.beauties = playFriendBeauties();
    beauties.dissolute = game.profile.profileDb.dissolute;
    for (const ORVL::THotDataInfo& f : playFriends())
        beauties.dissolute.beautyPlays[f.uid][kPlayFriendFlirted].playState = kFriendPlayFlirtedToday;
    out.push_back(recordReply(75, beauties));

    ORVL::TGetRewardDemeanorParamOut reward;
    reward.awards.push_back(ORVL::fixtures::award(1, 0, 5000));
    reward.dissolute = game.profile.profileDb.dissolute;
    // The reward uses up the whole demeanor, so the state sent back starts again from 0.
    reward.dissolute.demeanor = 0;
    out.push_back(recordReply(236, reward));
    return out;
}

} // namespace standin
