// The kind-to-stamp table of the fetch stamps.
#include "CommRefresh.h"

#include "CommData.h"

namespace tessel {

int32_t* refreshStamp(CommData& data, int kind) {
    switch (kind) {
    case REFRESH_RANK_TAB1:
        return &data.m_nStampRankTab1;
    case REFRESH_FRIENDS:
        return &data.m_nStampFriends;
    case REFRESH_BUY_STATUS:
        return &data.m_nStampBuyStatus;
    case REFRESH_WORLD_MSG:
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

int32_t updateRefreshTime(CommData& data, int kind) {
    int32_t now = data.getServerNow();
    if (int32_t* stamp = refreshStamp(data, kind))
        *stamp = now;
    return now;
}

} // namespace tessel
