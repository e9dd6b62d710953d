// LeagueEndQuery: when a league screen asks for the own league (192) about an
// upgrade past its end that the server still reports running. The first look
// asks at once, then every 100 seconds of the screen's one-second timer, five
// times in all, until the screen restarts it (a speed-up click, a new showing).
// The building panel, the team-art rows and the league main scene each hold
// one. Main thread only.
#pragma once

#include <cstdint>

namespace tessel {

class LeagueEndQuery {
public:
    static constexpr int32_t kQueries = 5;
    static constexpr int32_t kEverySeconds = 100;

    // One look at an upgrade past its end; true when the screen asks now. tick:
    // the look comes from the one-second timer; a redraw between ticks (a reply's)
    // asks only where a tick would, so an answer still reporting the upgrade is
    // not asked again at once.
    bool due(bool tick);
    void restart() { m_nLeft = kQueries * kEverySeconds; }
    int32_t left() const { return m_nLeft; }

private:
    int32_t m_nLeft = kQueries * kEverySeconds;
};

} // namespace tessel
