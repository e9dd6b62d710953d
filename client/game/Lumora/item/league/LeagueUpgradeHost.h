// LeagueUpgradeHost: what the build screen's building panel and team-art rows
// call on the screen that owns them. Every upgrade and speed-up button ends in
// doUpgrade, which checks the player's post and sends the request; a count-down
// that runs out asks the screen to fetch the league again. Main thread only.
#pragma once

namespace tessel {

class LeagueUpgradeHost {
public:
    virtual ~LeagueUpgradeHost() = default;

    // canDo false: the caller has already told the player why; nothing happens.
    // itemId is the team art's id for a row, 1 (ignored) for the building panel.
    virtual void doUpgrade(bool canDo, bool speedUp, int cost, int itemId) = 0;
    // Sends the query of the own league (192) with the waiting indicator.
    virtual void onRequestQureyMyLeague() = 0;
};

} // namespace tessel
