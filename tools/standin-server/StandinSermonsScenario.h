// What "play" holds and answers for the vitality sermons: the sermon settings
// (noon at 6, the hour of play's server time at UTC+8, afternoon at 12, two-hour
// windows, 20 vitality a sermon, a make-up at 20), privilege 0 (making up a
// missed sermon) from VIP 2 on play's VIP rows, the three preachers of the
// sermons' ranking (71 keyed by rank type 9 and count 3, so the leaderboard's
// rank type 9 of count 200 keeps its own answer), their main beauties (80, two
// of them with a beauty) and a sermon taken (70). Built into the
// standin-scenario tool and the tests only, as the fixtures are test code.
#pragma once

#include <cstdint>
#include <vector>

#include "BattleReport.h"
#include "NoticeMsg.h"
#include "SocialGameCommDef.h"
#include "StandinScenarioWriter.h"

namespace standin {

// The commands answered by playSermonsReplies, in the order it lists them.
const uint32_t kSermonsCommands[] = {71, 80, 70};

const int32_t kPlaySermonNoon = 6;
const int32_t kPlaySermonAfternoon = 12;
const int32_t kPlaySermonPeriod = 7200;
const int32_t kPlaySermonValue = 20;
const int32_t kPlaySermonCost = 20;
const int32_t kPlaySermonGained = 26;
const int32_t kPlayMakeUpVipLevel = 2;
const int32_t kPlaySermonRankType = 9;
const int32_t kPlaySermonRankCount = 3;
const int32_t kPlayPreacherCount = 3;
// The beauty of preachers 1 and 3; preacher 2 has none.
const int16_t kPlayPreacherBeauty = 1036;

// The sermon keys in the shared and every zone's settings, and privilege 0 from VIP 2.
void addPlaySermonsConf(ORVL::TConfData& conf);
// The preachers in rank order, with their hot data.
std::vector<ORVL::THotDataInfo> playPreachers();
// The preachers' main beauties as reply 80 carries them.
std::vector<ORVL::TPKProfileWrapper> playPreacherBeauties();
std::vector<ScenarioEntry> playSermonsReplies();

} // namespace standin
