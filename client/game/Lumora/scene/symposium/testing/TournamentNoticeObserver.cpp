/*
 * Subscribes one object to three scene notices and turns each post into a plain record at the end
 * of one list. The handlers read the payload during the call and keep values, not the pointer. A
 * test empties the list with take and can print the result with describe.
 */
#include "TournamentNoticeObserver.h"

#include "CSymposiumScene.h"
#include "NotificationCenter.h"

namespace tournamenttest {

using tessel::NotificationCenter;

TournamentNoticeObserver::TournamentNoticeObserver() {
    NotificationCenter* centre = NotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, notification_selector(TournamentNoticeObserver::onMatchPlayers),
                        tessel::CSymposiumScene::kNoticeMatchPlayers, nullptr);
    centre->addObserver(this, notification_selector(TournamentNoticeObserver::onPkReports),
                        tessel::CSymposiumScene::kNoticePkReports, nullptr);
    centre->addObserver(this, notification_selector(TournamentNoticeObserver::onPkRecord),
                        tessel::CSymposiumScene::kNoticePkRecord, nullptr);
}

TournamentNoticeObserver::~TournamentNoticeObserver() {
    // Drops all three registrations, so the centre is not left calling an observer that is gone.
    NotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
}

void TournamentNoticeObserver::onMatchPlayers(void* payload) {
    Notice n{tessel::CSymposiumScene::kNoticeMatchPlayers, payload != nullptr, 0, 0};
    if (payload != nullptr) {
        // The payload is untyped, so this cast relies on the name being posted with this struct.
        const auto* notice = static_cast<const tessel::SymposiumMatchNotice*>(payload);
        n.stage = notice->stage;
        n.number = notice->symposiumIndex;
    }
    m_vSeen.push_back(n);
}

void TournamentNoticeObserver::onPkReports(void* payload) {
    Notice n{tessel::CSymposiumScene::kNoticePkReports, payload != nullptr, 0, 0};
    // This payload is a bare stage; number stays 0, as pkReports expects.
    if (payload != nullptr)
        n.stage = *static_cast<const int32_t*>(payload);
    m_vSeen.push_back(n);
}

void TournamentNoticeObserver::onPkRecord(void* payload) {
    m_vSeen.push_back({tessel::CSymposiumScene::kNoticePkRecord, payload != nullptr, 0, 0});
}

std::vector<TournamentNoticeObserver::Notice> TournamentNoticeObserver::take() {
    std::vector<Notice> out;
    // Swapping with an empty vector returns and clears in one step; a second take without new
    // posts is empty.
    out.swap(m_vSeen);
    return out;
}

std::string describe(const std::vector<TournamentNoticeObserver::Notice>& notices) {
    std::string out;
    for (const TournamentNoticeObserver::Notice& n : notices) {
        if (!out.empty())
            out += ", ";
        out += n.name;
        // Only "matchplayers" carries a number, so other names print the stage alone.
        if (n.hasPayload)
            out += "(" + std::to_string(n.stage) + (n.name == "matchplayers" ? ", " + std::to_string(n.number) : "") +
                   ")";
        else
            out += "(null)";
    }
    return out.empty() ? "none" : out;
}

} // namespace tournamenttest
