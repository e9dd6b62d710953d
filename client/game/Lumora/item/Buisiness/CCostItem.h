// CCostItem: one gift tier of the charge and consume gifts page on studio scene
// 484: the player's progress against the tier's need, the tier's packet as item
// tiles, and the claim button, whose frame tells whether the gift can be taken.
// A press goes to the owning page when it is a CCostActiveScene, which sends
// the claim. The tiles open their details on the hub. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ConfActivities.h"
#include "StudioWindow.h"

namespace tessel {

class CItemNoNameComponent;
class CProject;
class CSprite;
class SceneBase;
class StringItem;
class XAPPNode;

class CCostItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 484;
    // Layout 0: the first tile's base and the progress text's.
    static constexpr int kFirstTileBase = 2, kProgressBase = 4;
    static constexpr int kClaimSprite = 0;
    static constexpr int kTileGap = 20;
    static constexpr int kClaimActive = 0, kClaimTaken = 2, kClaimNotYet = 3;
    static constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00;

    CCostItem(CProject* project, SceneBase* popupScene, SceneBase* ownerScene);
    // Deletes the label and the tiles, and the details all item tiles share.
    ~CCostItem() override;

    void bindData(const ORVL::TChargeAndConsumeGiftCF& gift, const ORVL::TChargeAndConsumeActiveCF& event);
    const ORVL::TChargeAndConsumeGiftCF* getBindData() const { return &m_stGift; }
    void clearItems();
    bool claimItemAction(XAPPNode* clicked, XAPPNode* target);

    // The markup tag of font size 18 in the colour, written unsigned.
    static std::string colourTag(uint32_t colour);

    ORVL::TChargeAndConsumeGiftCF m_stGift;
    StringItem* m_pProgressLabel = nullptr;
    std::vector<CItemNoNameComponent*> m_vItemIcons;
    CSprite* m_pClaimButton = nullptr;
    int32_t m_nProgress = 0;
    SceneBase* m_pPopupScene = nullptr;
    SceneBase* m_pOwnerScene = nullptr;
};

} // namespace tessel
