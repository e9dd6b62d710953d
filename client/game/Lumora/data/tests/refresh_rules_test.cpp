// The staleness rules of the cached server lists under the test clock: ages
// against server now, the daily reset at 16:00 UTC (midnight at UTC+8), the
// stamps of 0 that force a request, and the values that are not kinds.
#include <gtest/gtest.h>

#include "CommData.h"
#include "CommRefresh.h"
#include "fake_clock.h"

namespace tessel {
namespace {

using lumora_test::FakeClock;

// 2024-03-05 16:00:00 UTC, midnight of 6 March at UTC+8.
const int32_t kMidnight8 = 1709654400;

class RefreshRules : public ::testing::Test {
protected:
    void at(int64_t seconds) { FakeClock::set(static_cast<uint64_t>(seconds) * 1000); }
    // The kind's stamp stored `age` seconds before now.
    bool staleAfter(int kind, int32_t now, int32_t age) {
        at(now - age);
        updateRefreshTime(data, kind);
        at(now);
        return checkNeedRefresh(data, kind, 0);
    }

    FakeClock clock{static_cast<uint64_t>(kMidnight8) * 1000};
    CommData data;
};

TEST_F(RefreshRules, EachKindByItsAgeAndDay) {
    const int32_t noon = kMidnight8 - 4 * 3600; // 12:00 UTC, far from the reset
    const struct {
        int kind;
        int32_t now, age;
        bool stale;
    } cases[] = {
        {3, kMidnight8, 10, true}, // stored at 15:59:50 UTC, a new day ten seconds later
        {3, kMidnight8 - 1, 9, false},
        {11, noon, 600, false},
        {11, noon, 601, true},
        {1, noon, 600, true},
        {1, noon, 599, false},
        {13, noon, 599, false},
        {14, noon, 600, true},
        {25, noon, 600, true},
        {4, noon, 1, false},
        {8, noon, 10, false},
        {8, noon, 11, true},
        {24, noon, 1800, false},
        {24, noon, 1801, true},
        {12, noon, 5, false},
        {12, noon, 6, true},
        {12, kMidnight8, 3, true},
        {9, kMidnight8 - 1, 86399, false},
        {9, kMidnight8, 1, true},
        {10, kMidnight8 + 86399, 86399, false},
        {15, noon, 600, false},
        {16, noon, 601, true},
        {18, noon, 601, true},
        {22, noon, 600, false},
        {5, noon, 600, false},
        {6, noon, 601, true},
        {17, noon, 1, false},
        {23, noon, 601, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(staleAfter(c.kind, c.now, c.age), c.stale) << "kind " << c.kind << " age " << c.age;
}

TEST_F(RefreshRules, ChatPollingStaysFreshForTenSeconds) {
    at(kMidnight8 - 3600);
    updateRefreshTime(data, REFRESH_CHAT_POLL);
    for (int s = 0; s <= 10; ++s) {
        at(kMidnight8 - 3600 + s);
        EXPECT_FALSE(checkNeedRefresh(data, REFRESH_CHAT_POLL, 0)) << s;
    }
    at(kMidnight8 - 3600 + 11);
    EXPECT_TRUE(checkNeedRefresh(data, REFRESH_CHAT_POLL, 0));
}

TEST_F(RefreshRules, TeamInfoReadsTheStampItIsGiven) {
    at(kMidnight8);
    EXPECT_TRUE(checkNeedRefresh(data, REFRESH_TEAM_INFO, kMidnight8 - 601));
    EXPECT_FALSE(checkNeedRefresh(data, REFRESH_TEAM_INFO, kMidnight8 - 600));
    EXPECT_TRUE(checkNeedRefresh(data, REFRESH_TEAM_INFO, 0));
}

TEST_F(RefreshRules, ZeroStampsForceARequestAndNonKindsNeverDo) {
    at(kMidnight8);
    for (int kind : {5, 6, 17, 23}) {
        updateRefreshTime(data, kind);
        EXPECT_FALSE(checkNeedRefresh(data, kind, 0)) << kind;
        *refreshStamp(data, kind) = 0;
        EXPECT_TRUE(checkNeedRefresh(data, kind, 0)) << kind;
    }
    EXPECT_EQ(*refreshStamp(data, REFRESH_WORLD_MSG), data.m_stWorldMsgInfo.m_nRefreshTime);
    // Even where the age alone would be fresh (a clock 100 s after the epoch), a 0 is
    // stale for these kinds and not for the plain age rules.
    at(100);
    for (int kind : {5, 6, 17, 23})
        EXPECT_TRUE(checkNeedRefresh(data, kind, 0)) << kind;
    for (int kind : {11, 15, 24})
        EXPECT_FALSE(checkNeedRefresh(data, kind, 0)) << kind;
    at(kMidnight8);

    // Every stamp is 0 again; the values that are not kinds store nothing.
    for (int kind : {0, 7, 26, -1}) {
        EXPECT_FALSE(checkNeedRefresh(data, kind, 0)) << kind;
        EXPECT_EQ(updateRefreshTime(data, kind), kMidnight8) << kind;
    }
    for (int kind = 1; kind <= 25; ++kind) {
        if (const int32_t* stamp = refreshStamp(data, kind)) {
            EXPECT_EQ(*stamp, 0) << kind;
        }
    }
}

TEST_F(RefreshRules, AFreshModelAfterLogoutHasEveryStampedKindStale) {
    at(kMidnight8 + 1000);
    for (int kind = 1; kind <= 25; ++kind)
        updateRefreshTime(data, kind);
    CommData fresh; // the model the root makes on logout
    int stamped = 0;
    for (int kind = 1; kind <= 25; ++kind) {
        if (refreshStamp(fresh, kind) == nullptr)
            continue;
        ++stamped;
        EXPECT_FALSE(checkNeedRefresh(data, kind, 0)) << kind;
        EXPECT_TRUE(checkNeedRefresh(fresh, kind, 0)) << kind;
    }
    EXPECT_EQ(stamped, 23);
}

} // namespace
} // namespace tessel
