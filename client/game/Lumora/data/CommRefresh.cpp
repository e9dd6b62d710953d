// The kind-to-stamp table of the fetch stamps and the staleness rules.
#include "CommRefresh.h"

#include "CommData.h"
#include "CommUtil.h"

namespace tessel {

// A kind without a case gives null: checkNeedRefresh then never asks for a fetch and
// updateRefreshTime stores nothing, so a new kind with a stored stamp must be added here. The
// pointer leads into data and is valid only as long as data is.
int32_t* refreshStamp(CommData& data, int kind) {
    switch (kind) {
    case REFRESH_RANK_TAB1:
        return &data.m_nStampRankTab1;
    case REFRESH_FRIENDS:
        return &data.m_nStampFriends;
    case REFRESH_BUY_STATUS:
        return &data.m_nStampBuyStatus;
    case REFRESH_WORLD_MSG:
        // This stamp sits inside the message record, so assigning the whole record replaces the
        // stamp too.
        return &data.m_stWorldMsgInfo.m_nRefreshTime;
    case REFRESH_PERSONAL_MSG:
        return &data.m_nStampPersonalMsg;
    case REFRESH_CHAT_POLL:
        return &data.m_nStampChatPoll;
    case REFRESH_DAILY_VIT:
        return &data.m_nStampDailyVit;
    case REFRESH_JU_ZHEN:
        return &data.m_nStampJuZhen;
    case REFRESH_PONY_ROLL:
        return &data.m_nStampPonyRoll;
    case REFRESH_ACHIEVEMENT:
        return &data.m_nStampAchievement;
    case REFRESH_RANK_TAB0:
        return &data.m_nStampRankTab0;
    case REFRESH_RANK_TAB2:
        return &data.m_nStampRankTab2;
    case REFRESH_PROFILE_EXT:
        return &data.m_nStampProfileExt;
    case REFRESH_BEAUTY:
        return &data.m_nStampBeauty;
    case REFRESH_SEVEN_DAY_TASK:
        return &data.m_nStampSevenDayTask;
    case REFRESH_LEAGUE:
        return &data.m_nStampLeague;
    case REFRESH_LEAGUE_RANK_A:
        return &data.m_nStampLeagueRankA;
    case REFRESH_LEAGUE_RANK_B:
        return &data.m_nStampLeagueRankB;
    case REFRESH_LEAGUE_APPLY:
        return &data.m_nStampLeagueApply;
    case REFRESH_RANK_ACTIVE:
        return &data.m_nStampRankActive;
    case REFRESH_TASKS:
        return &data.m_nStampTasks;
    case REFRESH_LIMIT_GIFT:
        return &data.m_nStampLimitGift;
    case REFRESH_RANK_TAB3:
        return &data.m_nStampRankTab3;
    default:
        return nullptr;
    }
}

const int32_t* refreshStamp(const CommData& data, int kind) {
    // The cast selects the overload above, which only takes an address; the result is const again,
    // so nothing is written through it.
    return refreshStamp(const_cast<CommData&>(data), kind);
}

// Only asks and never stamps: the answer stays true until updateRefreshTime or another write moves
// the stamp. The stamp argument counts for REFRESH_TEAM_INFO alone.
bool checkNeedRefresh(const CommData& data, int kind, int32_t stamp) {
    const int32_t now = data.getServerNow();
    // Tested before the table, which has no field for this kind and would turn the answer into
    // false.
    if (kind == REFRESH_TEAM_INFO)
        return static_cast<int64_t>(now) - stamp > 600;
    const int32_t* own = refreshStamp(data, kind);
    if (own == nullptr)
        return false;
    stamp = *own;
    // In 64 bits: a stamp of 0 or one from a skewed clock must not wrap the age.
    const int64_t age = static_cast<int64_t>(now) - stamp;
    switch (kind) {
    case REFRESH_RANK_TAB1:
    case REFRESH_FRIENDS:
    case REFRESH_BUY_STATUS:
    case REFRESH_RANK_TAB0:
    case REFRESH_RANK_TAB2:
    case REFRESH_RANK_TAB3:
        // Data fetched at 23:58 and asked for at 00:01 is only 180 seconds old but from another
        // day, so it is fetched again.
        return !(age < 600 && sameDayAtZone8(now, stamp));
    case REFRESH_WORLD_MSG:
    case REFRESH_PERSONAL_MSG:
    case REFRESH_SEVEN_DAY_TASK:
    case REFRESH_TASKS:
        // A stamp of 0 asks for a fetch whatever the clock reads.
        return stamp == 0 || age > 600;
    case REFRESH_CHAT_POLL:
        // Short because genrequestChatMsg polls under this kind in the chat room; elsewhere it
        // uses the 600-second world message kind.
        return age > 10;
    case REFRESH_DAILY_VIT:
    case REFRESH_JU_ZHEN:
        // Age plays no part: one fetch lasts until the day changes.
        return !sameDayAtZone8(now, stamp);
    case REFRESH_ACHIEVEMENT:
        return age > 5 || !sameDayAtZone8(now, stamp);
    case REFRESH_LIMIT_GIFT:
        return age > 1800;
    default: // 11, 15, 16 and 18 to 22
        return age > 600;
    }
}

int32_t updateRefreshTime(CommData& data, int kind) {
    int32_t now = data.getServerNow();
    if (int32_t* stamp = refreshStamp(data, kind))
        *stamp = now;
    // Returned even when no field was written, so a caller that keeps its own stamp can store it.
    return now;
}

} // namespace tessel
