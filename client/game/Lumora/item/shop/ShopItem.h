// ShopItem: one cell of the item shop's sale list, on its own copy of studio
// scene 190: the goods icon, name, description and unit price, what is left to
// buy today, the badges, the sale count-down and, while a discount runs, the
// normal price struck through beside the discount mark. It works out the row's
// daily limit, which the shop reads on a buy tap, and shows a package's
// contents when its icon is tapped. It sends nothing; its buy button reaches
// the shop through the cell's action listener. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "ConfShop.h"
#include "StudioWindow.h"

namespace tessel {

class BagDetail;
class CAction;
class CommData;
class Component;
class CSprite;
class SceneBase;
class StringItem;
class XAPPNode;

class ShopItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 190;
    // Layer 0 elements.
    static constexpr int kIconPlace = 0;
    static constexpr int kNamePlace = 1;
    static constexpr int kPricePlace = 3;
    static constexpr int kDescPlace = 4;
    static constexpr int kLimitPlace = 6;
    static constexpr int kCountDownPlace = 9;
    static constexpr int kNormalPricePlace = 10;
    // Layer 1 sprites.
    static constexpr int kBuySprite = 0;
    static constexpr int kFrameSprite = 1;
    static constexpr int kIngotIconSprite = 2;
    static constexpr int kHonourIconSprite = 3;
    static constexpr int kThirdIconSprite = 4;
    static constexpr int kCountDownBackSprite = 5;
    static constexpr int kHonourDiscountSprite = 6;
    static constexpr int kUnusedMarkSprite = 7;
    static constexpr int kIngotDiscountSprite = 8;
    // Project objects.
    static constexpr int kItemIconObject = 532;
    static constexpr int kBadgeObject1 = 1589;
    static constexpr int kBadgeObject2 = 1590;
    static constexpr int kCornerObject = 741;
    static constexpr int kStrikeObject = 1597;
    static constexpr uint32_t kNameColour = 0xFFFF9933u;
    static constexpr uint32_t kVipNoteColour = 0xFFFFED9Bu;
    // The price line drops this far while a discount runs.
    static constexpr int kDiscountDrop = 10;

    ShopItem(CProject* project, SceneBase* owner);
    ~ShopItem() override;

    bool itemAction(Component* source, Component* item) override;

    void setData(const ORVL::TSaleItemCF& row);
    // discountBegin <= server now < discountEnd.
    bool checkOnSale() const;
    void setSaleCntDown();
    void saleEndCallBack(float dt);
    // The lowest VIP level allowing more purchases of the row than the player's: the
    // extra count and that level; false when none does.
    bool getNextVipCanBuyNum(int& count, int& level);
    bool gotoPicSelItemAction(XAPPNode* node, XAPPNode* target);
    void clearResource();

    // The count-down's text for the seconds left until the row's end.
    static std::string countDownText(int64_t left);

    ORVL::TSaleItemCF m_stSaleItem;
    SceneBase* m_pOwner;
    CAction* m_pIcon = nullptr;
    // The daily limit of the row: its count, or the VIP table's for the player's level.
    int32_t m_nLimit = 0;
    BagDetail* m_pBagDetail = nullptr;
    StringItem* m_pNameText = nullptr;
    StringItem* m_pPriceText = nullptr;
    StringItem* m_pDescText = nullptr;
    StringItem* m_pLimitText = nullptr;
    StringItem* m_pCountDownText = nullptr;
    StringItem* m_pNormalPriceText = nullptr;
    StringItem* m_pVipNoteText = nullptr;
    CAction* m_pBadge1 = nullptr;
    CAction* m_pBadge2 = nullptr;
    CAction* m_pCorner = nullptr;
    CSprite* m_pStrikeLine = nullptr;

private:
    CommData* commData() const;
    CSprite* sprite(int number);
    void placePriceLine(bool onSale);
    void showDiscount(bool onSale);
    void showIcon();
};

} // namespace tessel
