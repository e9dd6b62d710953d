// LimitSaleItem: one row of the limited-time sale, on its own copy of studio
// scene 558: the goods icon, name, normal price struck through and current
// price, what is left under the row's limit, a VIP hint and the buy button. The
// row decides on a buy tap (sale over, sold out) and hands a buyable row to the
// page that owns it; a package's icon opens its contents. It sends nothing.
// Main thread only.
#pragma once

#include <cstdint>

#include "ConfShop.h"
#include "StudioWindow.h"

namespace tessel {

class BagDetail;
class CAction;
class CommData;
class CSprite;
class SceneBase;
class StringItem;
class XAPPNode;

// What a row asks of the page that lists it.
class LimitSaleOwner {
public:
    virtual ~LimitSaleOwner() = default;
    // The events hub the page's pop-ups belong to.
    virtual SceneBase* saleHub() const = 0;
    virtual void showShopConfirmPanel(const ORVL::TSaleItemCF& row) = 0;
};

class LimitSaleItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 558;
    // Layer 0 elements.
    static constexpr int kIconPlace = 0;
    static constexpr int kNamePlace = 1;
    static constexpr int kOldPriceKeyPlace = 2;
    static constexpr int kOldPricePlace = 3;
    static constexpr int kPriceKeyPlace = 4;
    static constexpr int kPricePlace = 5;
    static constexpr int kLimitPlace = 7;
    static constexpr int kVipHintPlace = 8;
    // Layer 1 sprites.
    static constexpr int kBuySprite = 2;
    static constexpr int kLimitSprite = 4;
    // Project objects.
    static constexpr int kItemIconObject = 532;
    static constexpr int kStrikeObject = 1597;
    static constexpr uint32_t kNameColour = 0xFFFF9933u;
    // Buy button frames.
    static constexpr int kBuyFrame = 0;
    static constexpr int kSoldOutFrame = 2;
    static constexpr int kEndedFrame = 3;
    // The strike line stands this far below the normal price's element.
    static constexpr int kStrikeDrop = 8;

    LimitSaleItem(CProject* project, SceneBase* scene);
    ~LimitSaleItem() override;

    void bindData(const ORVL::TSaleItemCF& row);
    bool onClickBuyItemAction(XAPPNode* node, XAPPNode* target);
    bool gotoPicSelItemAction(XAPPNode* node, XAPPNode* target);
    // The lowest VIP level whose limit for the row is above the player's level's:
    // the extra count and that level; false when none is.
    bool getNextVipCanBuyNum(int& count, int& vipLevel);

    // The strike line's scale for a normal price: longer prices get a longer line.
    static float strikeScale(int32_t price);

    SceneBase* m_pScene;
    LimitSaleOwner* m_pOwner;
    ORVL::TSaleItemCF m_stSaleItem;
    BagDetail* m_pBagDetail = nullptr;
    CAction* m_pIcon = nullptr;
    StringItem* m_pNameLabel = nullptr;
    StringItem* m_pOldPriceLabel = nullptr;
    StringItem* m_pPriceLabel = nullptr;
    StringItem* m_pLimitLabel = nullptr;
    StringItem* m_pVipHintLabel = nullptr;
    CSprite* m_pLimitSprite = nullptr;
    CSprite* m_pBuyButton = nullptr;
    CAction* m_pStrikeLine = nullptr;
    bool m_bSoldOut = false;

private:
    CommData* commData() const;
    void showIcon();
    void showLimit();
    void placeStrikeLine();
};

} // namespace tessel
