// What the three seven-day screens share: the task statuses, the day clock
// counted from the local midnight of the programme's start, the task rows of the
// zone, the player's entries and the count-down text. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "XAPPNode.h"

namespace ORVL {
struct TGetTaskAwardParamOut;
struct TTaskDb;
struct TTaskInfo;
} // namespace ORVL

namespace tessel {

class CommData;
class CSprite;
class SceneBase;
class ScrollList;
struct TTransNotify;

enum ESevenDayTaskStatus : int32_t {
    SEVEN_DAY_TASK_NO_RECORD = -1,
    SEVEN_DAY_TASK_NOT_REACHED = 0,
    SEVEN_DAY_TASK_CLAIMABLE = 1,
    SEVEN_DAY_TASK_CLAIMED = 2,
};

// Seconds from now to the local midnight that begins day n after the start's
// calendar day (the programme's start moment held in the player's task state).
// Day d begins at sevenDayLeft(data, d - 1); a task with end day e ends at
// sevenDayLeft(data, e). Computed in 64 bits.
int64_t sevenDayLeft(const CommData& data, int32_t days);

// The zone's task rows, empty without any.
const std::vector<ORVL::TTaskInfo>& sevenDayTaskRows(const CommData& data);
// The player's entry for the task, null without one.
const ORVL::TTaskDb* sevenDayTaskEntry(const CommData& data, int32_t taskId);
// Its status, SEVEN_DAY_TASK_NO_RECORD without an entry.
int32_t sevenDayTaskStatus(const CommData& data, int32_t taskId);

// How the count-down writes its last minute: as "0分", as "1分", or as the
// ended text.
enum class LastMinute { Zero, One, Ended };
// The count-down of s seconds (s >= 1) after prefix: days, hours and minutes from
// a day on, hours and minutes from an hour on, else minutes (its last minute by
// the rule). Ended texts for the Ended rule.
std::string sevenDayCountDown(const std::string& prefix, int64_t s, LastMinute rule, const std::string& ended);

// The day screens' claim reply (104): a refusal shows the server's text in the
// notice dialog; a reply that does not decode logs a line naming the screen. True
// only with the decoded record in out.
bool sevenDayClaimReply(SceneBase& scene, const TTransNotify& notify, ORVL::TGetTaskAwardParamOut& out,
                        const char* who);

// The screen's list over element listBase of layer 0 of its studio scene, appended
// to the screen; the screen deletes it after removing its children.
ScrollList* sevenDayList(SceneBase& scene, int studioScene, int listBase);
// Deletes every cell of the list.
void clearSevenDayList(ScrollList& list);
// The sprite tag of layer 1 taken over by the screen, clickable, its tap calling
// onTap on the screen; null without the sprite.
CSprite* sevenDayReturnButton(SceneBase& scene, int studioScene, int tag, SEL_ItemActionCallback onTap);

} // namespace tessel
