// What "play" holds for the home's first-visit panels: the notices board's rows
// (two current ones, of show kinds 1 and 3, going to the VIP scene and to the
// help scene; one expired; one of kind 2, never listed) in the shared list and
// every zone's, and the seconds the player was away for the offline panel.
// Built into the standin-scenario tool and the tests only.
#pragma once

#include <cstdint>

#include "ProfileDb.h"
#include "SocialGameCommDef.h"

namespace standin {

// Rows, in the order they follow the landed announcement.
const int32_t kPlayNoticeVip = 9801;
const int32_t kPlayNoticeHelp = 9802;
const int32_t kPlayNoticeExpired = 9803;
const int32_t kPlayNoticeHidden = 9804;
const int32_t kPlayNoticeVipScene = 20072;
const int32_t kPlayNoticeHelpScene = 20076;
const int32_t kPlayNoticeBefore = 86400;
const int32_t kPlayNoticeAfter = 30 * 86400;
extern const char* const kPlayNoticeVipTitle;
extern const char* const kPlayNoticeHelpTitle;
extern const char* const kPlayNoticeVipText;
extern const char* const kPlayNoticeHelpText;
// 1 hour 2 minutes 5 seconds: the panel reads 1:02.
const int32_t kPlayOfflineSeconds = 3725;

void addPlayNoticesConf(ORVL::TConfData& conf);
void addPlayNoticesPlayer(ORVL::TProfileDb& profile);

} // namespace standin
