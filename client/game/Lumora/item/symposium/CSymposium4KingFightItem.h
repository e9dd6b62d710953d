// CSymposium4KingFightItem (studio scene 373, a private copy): the zone
// winner's card: the zone's emblem and, once the zone final is fought, the
// winner's avatar enlarged about its centre; before that a waiting animation.
// Main thread only.
#pragma once

#include "StudioWindow.h"
#include "SymposiumClock.h"

namespace ORVL {
struct TMatchPlayerDb;
} // namespace ORVL

namespace tessel {

class CAction;
class CProject;
class CSprite;

class CSymposium4KingFightItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 373;
    static constexpr int kAvatarBase = 0;
    static constexpr int kZoneSprite = 0;
    static constexpr int kWaitObject = 1277;
    static constexpr float kAvatarScale = 1.3f;

    explicit CSymposium4KingFightItem(CProject* project);
    ~CSymposium4KingFightItem() override;

    // The emblem of zone zoneIndex (0 to 3) and the final's winner's avatar.
    void bindFighterData(const ORVL::TMatchPlayerDb& final, int zoneIndex);
    void setFightStatus(SymposiumStatus status) { m_nFightStatus = status; }
    // Waiting before the fights are over, else the winner.
    void updateItem();

    CSprite* m_pZoneSprite = nullptr;
    CAction* m_pWaitAction = nullptr;
    CAction* m_pAvatar = nullptr;
    SymposiumStatus m_nFightStatus = SYMPOSIUM_STATUS_PREPARING;
};

} // namespace tessel
