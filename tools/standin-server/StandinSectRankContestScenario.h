// What "play" holds and answers for the sect rank contest's ladder: sect
// kPlaySectRankSect's four pay tables (the half-hourly pay, the charm of a win,
// the daily and the best-rank awards, the last two paying kPlaySectRankPacket),
// the challenge token (item 29) with its yuanbao price and three contest message
// templates of category 3; the ladder of twenty with the player at 8 (130), a
// won short challenge with a charm award that lifts the player to 5 with
// challenges left (126), the daily, prestige and best-rank awards (131, 134,
// 135), the record again (138) and three contest messages for the read of
// category 3 (94, keyed). Built into the standin-scenario tool and the tests
// only, as the fixtures are test code.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "SectRankMsg.h"
#include "SocialGameCommDef.h"
#include "StandinDefaultScenario.h"
#include "StandinScenarioWriter.h"

namespace standin {

// The commands answered by playSectRankContestReplies, in the order it lists them (94 keyed).
const uint32_t kSectRankContestCommands[] = {130, 126, 131, 134, 135, 138};

const int32_t kPlaySectRankSect = 104;
const int32_t kPlaySectRankPacket = 10401;
const int32_t kPlaySectRankToken = 29;
const int32_t kPlaySectRankTokenPrice = 20;
// The token's icon among the common item icons.
const int32_t kPlaySectRankTokenIcon = 87;
const int32_t kPlaySectRankTemplates[] = {79, 97, 83};
const int32_t kPlaySectRankLadder = 20;
const int32_t kPlaySectRankOwn = 8;
const int32_t kPlaySectRankAfterWin = 5;
const int32_t kPlaySectRankCharm = 3;
const int32_t kPlaySectRankPrestige = 50;
const int32_t kPlaySectRankChallenges = 4;
// The contest messages' category (tag 1 of the read request).
const int32_t kPlaySectRankMsgCategory = 3;

void addPlaySectRankContestConf(ORVL::TConfData& conf);
// The ladder of kPlaySectRankLadder members of the sect, the player (uid) at ownRank.
std::vector<ORVL::TArenaUserData> playSectRankLadder(const std::string& uid, int32_t ownRank);
std::vector<ScenarioEntry> playSectRankContestReplies();

} // namespace standin
