// RankRoleListItem (studio scenes 320, 321 and 322 for rank 1, 2 and the rest,
// private copies): one member of a sect's ladder. Another member's row shows
// its name and what its rank pays every half hour; the player's own row counts
// down to the next half-hourly pay and, in the two seconds before it, asks the
// server for the contest record again (138, no waiting indicator). Ranks 1 and
// 2 show a medal, others their number, red when below the player's. The ladder
// comparison sortByRank orders members by ascending rank. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "SectRankMsg.h"
#include "StudioWindow.h"

namespace tessel {

class CABase;
class CSprite;
class SceneBase;
class StringItem;

// a before b when a's rank is smaller.
bool sortByRank(const ORVL::TArenaUserData& a, const ORVL::TArenaUserData& b);

class RankRoleListItem : public StudioWindow {
public:
    static constexpr int kFirstScene = 320;
    static constexpr int kSecondScene = 321;
    static constexpr int kOtherScene = 322;
    static constexpr int kRankBase = 2;
    static constexpr int kValueBase = 3;
    static constexpr int kBadgeSprite = 0;
    static constexpr int kSelectSprite = 1;
    static constexpr uint32_t kBelowColour = 0xFFD73434u;
    static constexpr uint32_t kPayColour = 0xFF00FF00u;

    RankRoleListItem(SceneBase* owner, const ORVL::TArenaUserData& user);
    ~RankRoleListItem() override;

    void bindData();
    // The own row's count-down tick: the text, and 138 at the pay time.
    void CDCallBack(float dt);
    bool isMyself() const;
    // Pay of the player's sect's last row covering this rank; 0 without one.
    int32_t getHonor() const;
    int32_t getPrestige() const;
    void setSelect(bool selected);

    SceneBase* m_pOwner; // not owned
    ORVL::TArenaUserData m_stUser;
    int32_t m_nRank = 0;
    bool m_bSelected = false;
    int m_nScene = kOtherScene;
    StringItem* m_pRankLabel = nullptr;
    StringItem* m_pValueLabel = nullptr;
    std::string m_sValueText; // what the value label was last given, its markup kept
    CSprite* m_pBadge = nullptr;
    CSprite* m_pSelectFrame = nullptr;
    CABase* m_pBases[5] = {};
    bool m_bBound = false;
    bool m_bCounting = false;
};

} // namespace tessel
