// ChickenItem: one feast on its own copy of studio scene 429: the buyer's name,
// the portions eaten, the feast icon that eats from it (191 through the owning
// feast scene), the can-eat hint (object 1004) and the eaten mark (object 1479);
// a feast of id 0 shows the no-limit look instead. Main thread only.
#pragma once

#include "LeagueDb.h"
#include "StudioWindow.h"

namespace tessel {

class CSprite;
class StringItem;
class XAPPNode;

class ChickenItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 429;
    // Layout 0: the host's and the portions' places.
    static constexpr int kHostBase = 3;
    static constexpr int kPortionsBase = 4;
    // Layout 1.
    static constexpr int kEmptyLookTag = 0;
    static constexpr int kIconTag = 1;
    // Project objects: the can-eat hint and the eaten mark.
    static constexpr int kHintObject = 1004;
    static constexpr int kEatenObject = 1479;
    static constexpr int kHintOffset = 15;
    static constexpr int kInvitationRise = 10;
    static constexpr int kPortionsGap = 8;

    // owner: the feast scene; its onRequestAddvit sends what the icon asks.
    explicit ChickenItem(StudioWindow* owner);
    ~ChickenItem() override;

    void initItem();
    void bindData(const ORVL::TLeagueAddVitDb& feast);
    // True when the player ate from the feast; otherwise shows the can-eat hint
    // while the player may eat more today and portions are left.
    bool checkHasEat(const ORVL::TLeagueAddVitDb& feast);
    bool onAddVit(XAPPNode* sender, XAPPNode* target);

    StudioWindow* m_pOwner = nullptr;
    ORVL::TLeagueAddVitDb m_stFeast;
    StringItem* m_pHostText = nullptr;
    StringItem* m_pNoLimitText = nullptr;
    StringItem* m_pInvitationText = nullptr;
    StringItem* m_pPortionsText = nullptr;
    CSprite* m_pIcon = nullptr;
    CSprite* m_pHint = nullptr;
    CSprite* m_pEatenMark = nullptr;
    CSprite* m_pEmptyLook = nullptr;
};

} // namespace tessel
