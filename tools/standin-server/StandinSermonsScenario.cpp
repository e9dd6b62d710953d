/*
 * Configures the sermon keys and prebuilds the answers for the preacher ranking, the preachers'
 * beauties and a sermon attended. The ranking and the beauties both start from playPreachers, so
 * they speak of the same generals, and the sermon answer builds on the claims in the play
 * scenario's enter-game reply.
 */
#include "StandinSermonsScenario.h"

#include <string>

#include "BattleReport.h"
#include "GiftMsg.h"
#include "NoticeMsg.h"
#include "SectRankMsg.h"
#include "SermonFixtures.h"
#include "SocialGameCommDef.h"
#include "StandinPlayScenario.h"

namespace standin {

void addPlaySermonsConf(ORVL::TConfData& conf) {
    // The five values are passed by position and as strings, so their order must stay as it is.
    ORVL::fixtures::setSermonKeys(conf, {std::to_string(kPlaySermonNoon), std::to_string(kPlaySermonAfternoon),
                                         std::to_string(kPlaySermonPeriod), std::to_string(kPlaySermonValue),
                                         std::to_string(kPlaySermonCost)});
    ORVL::fixtures::grantMakeUpFrom(conf, kPlayMakeUpVipLevel);
}

std::vector<ORVL::THotDataInfo> playPreachers() {
    // Generals with pictures in the demo art, figure styles (levels) 4, 3 and 2.
    return ORVL::fixtures::preachers(kPlayPreacherCount);
}

std::vector<ORVL::TPKProfileWrapper> playPreacherBeauties() {
    return ORVL::fixtures::preacherBeauties(playPreachers(), {kPlayPreacherBeauty, 0, kPlayPreacherBeauty});
}

std::vector<ScenarioEntry> playSermonsReplies() {
    std::vector<ScenarioEntry> out;
    ORVL::TGetRankListParamOut ranking;
    ranking.entries = playPreachers();
    out.push_back(keyedBy(1, std::to_string(kPlaySermonRankType),
                          keyedBy(2, std::to_string(kPlaySermonRankCount), recordReply(71, ranking))));
    out.push_back(bareReply(80, playPreacherBeauties()));
    ORVL::TGetDailyVitParamOut sermon;
    sermon.vitGained = kPlaySermonGained;
    // Starts from the claims the player enters the game with and adds the noon one, so earlier
    // claims stay in the answered list.
    sermon.takenFeasts = playEnterGameReply().profile.profileDb.dailyVitClaims;
    sermon.takenFeasts.push_back(kPlaySermonNoon);
    out.push_back(recordReply(70, sermon));
    return out;
}

} // namespace standin
