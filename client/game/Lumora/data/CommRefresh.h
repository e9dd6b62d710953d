// Staleness of cached server lists. Each refresh kind but two has a stamp in the
// player model holding the server second of its last fetch; a screen asks
// checkNeedRefresh before it requests a list again and records a fetch with
// updateRefreshTime once the reply is stored. Writing 0 into a stamp forces the
// next request. Main thread.
#pragma once

#include <cstdint>

namespace tessel {

class CommData;

// Refresh kinds; 7 is not one, and 2 keeps its stamp in each cached team info.
enum ERefreshKind {
    REFRESH_RANK_TAB1 = 1,
    REFRESH_TEAM_INFO = 2,
    REFRESH_FRIENDS = 3,
    REFRESH_BUY_STATUS = 4,
    REFRESH_WORLD_MSG = 5,
    REFRESH_PERSONAL_MSG = 6,
    REFRESH_CHAT_POLL = 8,
    REFRESH_DAILY_VIT = 9,
    REFRESH_JU_ZHEN = 10,
    REFRESH_PONY_ROLL = 11,
    REFRESH_ACHIEVEMENT = 12,
    REFRESH_RANK_TAB0 = 13,
    REFRESH_RANK_TAB2 = 14,
    REFRESH_PROFILE_EXT = 15,
    REFRESH_BEAUTY = 16,
    REFRESH_SEVEN_DAY_TASK = 17,
    REFRESH_LEAGUE = 18,
    REFRESH_LEAGUE_RANK_A = 19,
    REFRESH_LEAGUE_RANK_B = 20,
    REFRESH_LEAGUE_APPLY = 21,
    REFRESH_RANK_ACTIVE = 22,
    REFRESH_TASKS = 23,
    REFRESH_LIMIT_GIFT = 24,
    REFRESH_RANK_TAB3 = 25,
};

// The model's stamp of a kind; null for kinds 2 and 7 and outside 1 to 25.
int32_t* refreshStamp(CommData& data, int kind);
const int32_t* refreshStamp(const CommData& data, int kind);

// Whether the data of a kind is stale at server now, by the kind's rule: an age of
// 600 s or a new day (UTC+8) for the rank tabs, friends and purchase counts; more
// than 600 s for most lists, 10 s for the chat poll, 1800 s for the limited gifts;
// a new day alone for the daily stamina and the robbery grid. stamp is read for
// kind 2 only (its stamp lives with each cached team). 7 and kinds outside 1 to 25
// are never stale.
bool checkNeedRefresh(const CommData& data, int kind, int32_t stamp);

// Returns server now (CommData::getServerNow) and stores it in the kind's stamp, when
// the kind has one.
int32_t updateRefreshTime(CommData& data, int kind);

} // namespace tessel
