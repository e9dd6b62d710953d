// What the chat's walk on "play" needs beyond the chat's own answers: a world
// notice that scrolls, so the chat room's system tab lists a text (the bag's
// box message of 96 is of a kind that never scrolls). Its template is added to
// play's configuration, and play's 96 answers the bag's message and the notice.
#pragma once

#include <cstdint>

#include "StandinScenarioWriter.h"

namespace ORVL {
struct TConfData;
}

namespace standin {

const int32_t kPlayChatNoticeTemplate = 9660;
const int32_t kPlayChatNoticeKind = 1;
// The notice as the system tab shows it, filled from its "${city}" parameter.
const char* const kPlayChatNoticeCity = "洛阳";
const char* const kPlayChatNotice = "洛阳镖局大会明日开幕";

// The notice's template in the shared and every zone's tables.
void addPlayChatWalkConf(ORVL::TConfData& conf);
// 96: the bag's box message, then the notice; play gives it in place of the bag's own answer.
ScenarioEntry playChatWalkWorldMsgReply();

} // namespace standin
