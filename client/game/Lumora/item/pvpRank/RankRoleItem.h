// RankRoleItem (studio scene 319, a private copy): a fighter card of the sect
// rank contest. In own mode it shows the player's main hero and the summed
// fight power of the battle team; in opponent mode the member's general,
// mirrored, its name and its fight power. Portrait and name are made at the
// first bind. Main thread only.
#pragma once

#include "SectRankMsg.h"
#include "StudioWindow.h"

namespace tessel {

class CAction;
class SceneBase;
class StringItem;

class RankRoleItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 319;
    static constexpr int kPortraitBase = 0;
    static constexpr int kPowerKeyBase = 3;
    static constexpr int kPowerBase = 4;
    static constexpr int kOwnNameBase = 5;
    static constexpr int kOpponentNameBase = 6;

    explicit RankRoleItem(SceneBase* owner);
    ~RankRoleItem() override;

    void bindData(const ORVL::TArenaUserData& user, bool own);

    SceneBase* m_pOwner; // not owned
    CAction* m_pPortrait = nullptr;
    StringItem* m_pPowerLabel = nullptr;
    StringItem* m_pNameLabel = nullptr;
    ORVL::TArenaUserData m_stUser;
    bool m_bOwn = false;
};

} // namespace tessel
