// Test support of the tournament: an observer of the scene's three
// notifications that copies each payload during the post (the payloads live on
// the poster's stack for the post only) and keeps the copies in order. Main
// thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "XAPPobject.h"

namespace tournamenttest {

class TournamentNoticeObserver : public tessel::XAPPobject {
public:
    // One post: its name and what its payload held (stage and number for
    // "matchplayers", the stage for "symposiumpkreports"; null marks none).
    struct Notice {
        std::string name;
        bool hasPayload = false;
        int32_t stage = 0;
        int32_t number = 0;
        bool operator==(const Notice& o) const {
            return name == o.name && hasPayload == o.hasPayload && stage == o.stage && number == o.number;
        }
    };

    // Observes the three names from now on.
    TournamentNoticeObserver();
    ~TournamentNoticeObserver() override;

    void onMatchPlayers(void* payload);
    void onPkReports(void* payload);
    void onPkRecord(void* payload);

    // The posts seen since the last take, then forgets them.
    std::vector<Notice> take();
    static Notice matchPlayers(int32_t stage, int32_t number) { return {"matchplayers", true, stage, number}; }
    static Notice pkReports(int32_t stage) { return {"symposiumpkreports", true, stage, 0}; }
    static Notice pkRecord() { return {"symposiumpkrecord", false, 0, 0}; }

private:
    std::vector<Notice> m_vSeen;
};

// "matchplayers(5, 4)" and so on, for failure messages.
std::string describe(const std::vector<TournamentNoticeObserver::Notice>& notices);

} // namespace tournamenttest
