// What the seven-day screens read, added on top of any player: the zone's day
// tasks (three on day 1 in orders 1 to 3 ending on day 7, one for each of days 2
// to 7, a second row for day 7), sub-tasks of three condition kinds, award rows
// of three, four, five and ten awards with names of 2 to 10 bytes, beauties
// 1003, 1017 and 1011, the story groups of guide type 9 under (10, 1) and
// (11, 1), (11, 2), and the player's task entries: day 1 claimable, not reached
// and claimed, day 2 claimed, day 3 claimable, day 4 not reached with its kind-4
// condition met, no entries for days 5 to 7. Tests and the stand-in only.
#pragma once

#include <cstdint>
#include <vector>

#include "TaskMsg.h"

namespace ORVL {
struct TAwardCF;
struct TConfData;
} // namespace ORVL

namespace tessel {

class CommData;

struct SevenDayPlayer {
    // Day 1 in orders 1 to 3; days 2 to 7 (kDayTask[d - 2] for day d); the later row of day 7.
    static constexpr int32_t kFirstDay[3] = {7101, 7102, 7103};
    static constexpr int32_t kDayTask[6] = {7202, 7203, 7204, 7205, 7206, 7207};
    static constexpr int32_t kSecondDay7 = 7217;
    // Sub-tasks and their condition kinds.
    static constexpr int32_t kSubLogin = 7501; // kind 1
    static constexpr int32_t kSubLevel = 7502; // kind 2
    static constexpr int32_t kSubFight = 7503; // kind 4
    static constexpr int32_t kFightKind = 4;
    // Items of the awards: names of 2, 4, 6, 8 and 10 bytes.
    static constexpr int32_t kItemTwo = 7601;   // "金" (one character)
    static constexpr int32_t kItemFour = 7602;  // "银两"
    static constexpr int32_t kItemSix = 7603;   // "玫瑰花"
    static constexpr int32_t kItemEight = 7604; // "九花玉露"
    static constexpr int32_t kItemTen = 7605;   // "天山雪莲花"
    static constexpr int32_t kBigCount = 123456;
    static constexpr int32_t kBeauties[3] = {1003, 1017, 1011};
    // Story groups: (10, 1) on the overview, (11, 1) and (11, 2) on the first day.
    static constexpr int32_t kOverviewStory = 7801;
    static constexpr int32_t kFirstDayStory = 7802;
    static constexpr int32_t kFirstDayStory2 = 7803;

    // The rows of the zone's tables, the items, beauties and stories.
    static void addConf(ORVL::TConfData& conf, int32_t zoneId);
    // The entries, the programme started at start.
    static ORVL::TUserTaskDb tasks(int32_t start);
    static void addPlayer(CommData& data, int32_t start);
    // The reply to 104: the entries with the task moved to claimed, and the awards.
    static ORVL::TGetTaskAwardParamOut claimReply(const ORVL::TUserTaskDb& held, int32_t taskId,
                                                  const std::vector<ORVL::TAwardCF>& awards);
};

} // namespace tessel
