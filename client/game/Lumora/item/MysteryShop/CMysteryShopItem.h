// CMysteryShopItem: one offer of the mystery shop's goods list on its own copy of
// studio scene 436: the goods' icon in the square frame (the portrait frame for
// generals and beauties), the name in the goods' colour with a corner tag for
// generals and equipment fragments, the offer's own count, the price with its
// currency icon or "免费", and the buy button or, when the player's VIP level is
// below the offer's, the VIP badge. The VIP rule is applied once at
// construction; the shop makes its cells anew at every list refresh. The cell
// sends nothing: its taps call the owning mystery shop. Main thread only.
#pragma once

#include <cstdint>

#include "ConfItems.h"
#include "ShopMsg.h"
#include "StudioWindow.h"

namespace tessel {

class CAction;
class CSprite;
class SceneBase;
class StringItem;

class CMysteryShopItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 436;
    // Layout 0.
    static constexpr int kCountBase = 1;
    static constexpr int kNameBase = 2;
    static constexpr int kCurrencyBase = 3;
    static constexpr int kPriceBase = 4;
    // Sprites of the scene.
    static constexpr int kBackSprite = 0;
    static constexpr int kSquareFrameSprite = 1;
    static constexpr int kPortraitFrameSprite = 2;
    static constexpr int kCornerSprite = 4;
    static constexpr int kBuySprite = 6;
    static constexpr int kVipSprite = 7;
    // Frames: the background of an offer with a VIP requirement, the bought button,
    // the corner tags.
    static constexpr int kBackVipFrame = 1;
    static constexpr int kBuyFrame = 0;
    static constexpr int kBoughtFrame = 2;
    static constexpr int kCornerChipFrame = 0;
    static constexpr int kCornerGeneralFrame = 1;
    // Project objects of the currency icons.
    static constexpr int kIngotObject = 537;
    static constexpr int kGemObject = 1468;
    // Where the icon sits inside its frame.
    static constexpr int kSquareIconX = 5;
    static constexpr int kSquareIconY = 5;
    static constexpr int kPortraitIconX = 8;
    static constexpr int kPortraitIconY = 6;
    static constexpr int32_t kIngotCurrency = 1;
    static constexpr uint32_t kPlainNameColour = 0xFFFF9933;

    CMysteryShopItem(CProject* project, SceneBase* scene, int vipLevel);
    ~CMysteryShopItem() override;

    void init();
    void bindData(const ORVL::TMysticShopItemDB& offer);
    void setItemIndex(int index) { m_nItemIndex = index; }
    int getItemIndex() const { return m_nItemIndex; }
    const ORVL::TMysticShopItemDB& getItemData() const { return m_stItemData; }
    const ORVL::TAwardCF& getAwardData() const { return m_stAwardData; }

    bool itemAction(Component* source, Component* item) override;
    void buyItemAction();
    void showDetailItemAction();
    void vipTipItemAction();

    CSprite* sprite(int number);

    SceneBase* m_pOwnerScene = nullptr; // the mystery shop
    int32_t m_nVipLevel = 0;
    int m_nItemIndex = -1;
    ORVL::TMysticShopItemDB m_stItemData;
    ORVL::TAwardCF m_stAwardData;
    StringItem* m_pNameText = nullptr;  // owned
    StringItem* m_pCountText = nullptr; // owned
    StringItem* m_pPriceText = nullptr; // owned
    CAction* m_pIngotIcon = nullptr;    // owned
    CAction* m_pGemIcon = nullptr;      // owned
    CAction* m_pAwardIcon = nullptr;    // owned, appended over its frame
    CSprite* m_pIconFrame = nullptr;    // the frame the icon sits in, or null

private:
    StringItem* newNormalValueLabel(int base);
    void dropAwardIcon();
    void applyNameColour();
    void placeIcon();
};

} // namespace tessel
