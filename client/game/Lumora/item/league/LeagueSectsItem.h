// LeagueSectsItem: the row of one team art on the build screen (studio scene
// 414): the league's level of the art over its maximum, the value now and at the
// next level, what the next upgrade needs, and while an upgrade runs a bar with
// its count-down. Its buttons end in the owning screen's doUpgrade
// (LeagueUpgradeHost). Main thread only.
#pragma once

#include <cstdint>

#include "StudioWindow.h"

namespace ORVL {
struct TLeagueItemInfoDb;
}

namespace tessel {

class CSprite;
class StringItem;
class XAPPNode;

class LeagueSectsItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 414;

    // owner: the build screen; its LeagueUpgradeHost receives the buttons.
    explicit LeagueSectsItem(StudioWindow* owner);
    ~LeagueSectsItem() override;

    // Takes the art; the build screen calls it on creation and every refresh.
    void bindData(int artId);
    // The practice room exists and stands at `level` or higher.
    bool getBuildCondition(int level);
    void setConditionStr(const ORVL::TLeagueItemInfoDb& entry, StringItem* line, CSprite* mark);
    bool canUpgrade();
    bool doUpgrade(XAPPNode* sender, XAPPNode* target);
    void updateTimer(float dt);

    StudioWindow* m_pOwner = nullptr;
    int32_t m_nArtId = 0;
    int32_t m_nLevel = 1;
    int32_t m_nMaxLevel = 10;
    int32_t m_nStartTime = 0;
};

} // namespace tessel
