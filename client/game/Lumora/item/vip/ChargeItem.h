// ChargeItem: one cell of the charge tab's offer list. An offer cell (type 1,
// studio scene 293) shows the yuanBao amount, the extra yuanBao in image digits
// (the first-charge number while the amount was never charged, else the repeat
// number), the price (amount / 10) in image digits and the offer's icon; while
// the offer is doubled it also shows the "仅限一次" label and the first-charge
// marks. The free-amount cell (type 2, scene 491) is its picture alone. A cell is
// clickable with the VIP scene as listener, which orders the charge; it sends
// nothing itself. Main thread only.
#pragma once

#include <cstdint>

#include "ConfActivities.h"
#include "StudioWindow.h"

namespace tessel {

class CProject;
class ImageText1;
class StringItem;

enum eChargeItemType {
    CHARGE_ITEM_OFFER = 1,
    CHARGE_ITEM_FREE_AMOUNT = 2,
};

class ChargeItem : public StudioWindow {
public:
    static constexpr int kOfferScene = 293;
    static constexpr int kFreeAmountScene = 491;
    static constexpr int kOtherScene = 490;
    // Layer 0 elements of the offer scene.
    static constexpr int kAmountPlace = 0, kGiftPlace = 1, kPricePlace = 2, kOncePlace = 3;
    // Layer 1 sprites: the icon (its frame is the offer's picture), the first-charge
    // mark, and the gift badge (frame 0 doubled, 1 otherwise).
    static constexpr int kIconSprite = 1, kMarkSprite = 3, kGiftBadgeSprite = 4;
    static constexpr int kGiftBadgeDoubled = 0, kGiftBadgePlain = 1;
    // Digit sprites (project objects): the gift number's and the price's.
    static constexpr int kGiftDigitsObject = 1051, kPriceDigitsObject = 1053;
    // An offer that is not doubled shows its gift digits this much lower.
    static constexpr int kPlainGiftDrop = 8;
    static constexpr uint32_t kAmountColour = 0xFFFF9933u;
    static constexpr uint32_t kOnceColour = 0xFF00FF00u;
    static constexpr int kOnceFontHeight = 16;

    // scene is the VIP scene: the project's owner and the cell's listener.
    ChargeItem(StudioWindow* scene, int index, bool doubled, eChargeItemType type);
    // Deletes the amount text and both digit rows.
    ~ChargeItem() override;

    // Stores row and shows it; neverCharged picks the first-charge gift number.
    void setChargeData(const ORVL::TChargeCF& row, bool neverCharged);
    const ORVL::TChargeCF& getChargeData() const { return m_stChargeData; }
    eChargeItemType getChargeType() const { return m_nChargeType; }

    bool itemAction(Component* item, Component* source) override;

    StudioWindow* m_pScene; // not owned
    int32_t m_nIndex;
    eChargeItemType m_nChargeType;
    ORVL::TChargeCF m_stChargeData;
    StringItem* m_pAmountText = nullptr;
    ImageText1* m_pGiftNum = nullptr;
    ImageText1* m_pPriceNum = nullptr;
    StringItem* m_pOnceText = nullptr;

private:
    void init(bool doubled);
    // Image digits over frames 0 to 9 of the project sprite, drawn centred in the
    // element's rectangle moved down by drop; not focusable, appended.
    ImageText1* newDigits(int spriteObject, int place, int drop, const std::string& text);
};

} // namespace tessel
