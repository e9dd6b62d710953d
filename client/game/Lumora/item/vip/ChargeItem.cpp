#include "ChargeItem.h"

#include <string>

#include "CABase.h"
#include "CSprite.h"
#include "CommonUtils.h"
#include "ImageText.h"
#include "NumberEffects.h"
#include "PanelLayout.h"
#include "StringItem.h"

namespace tessel {

namespace charge_item {

int sceneOf(eChargeItemType type) {
    if (type == CHARGE_ITEM_OFFER)
        return ChargeItem::kOfferScene;
    if (type == CHARGE_ITEM_FREE_AMOUNT)
        return ChargeItem::kFreeAmountScene;
    return ChargeItem::kOtherScene;
}

} // namespace charge_item

ChargeItem::ChargeItem(StudioWindow* scene, int index, bool doubled, eChargeItemType type)
    : m_pScene(scene), m_nIndex(index), m_nChargeType(type) {
    m_stChargeData.param0 = 0;
    m_stChargeData.goldAmount = 0;
    m_stChargeData.bonus = 0;
    m_stChargeData.firstBonus = 0;
    m_stChargeData.picture = 0;
    m_stChargeData.doubleMark = 0;
    if (scene != nullptr)
        setProject(scene->getProject());
    // A copy of its own: the list holds many cells at a time.
    loadMapScene(charge_item::sceneOf(type), true);
    if (type == CHARGE_ITEM_OFFER)
        init(doubled);
    setActionListener(scene);
    m_bClickable = true;
}

ChargeItem::~ChargeItem() {
    for (StringItem* owned : {static_cast<StringItem*>(m_pAmountText), static_cast<StringItem*>(m_pGiftNum),
                              static_cast<StringItem*>(m_pPriceNum)}) {
        if (owned == nullptr)
            continue;
        remove(owned);
        delete owned;
    }
}

void ChargeItem::init(bool doubled) {
    if (CABase* frame = panelSceneSprite(*this, kOfferScene, kIconSprite))
        frame->setFocusable(false);

    m_pAmountText = newNormalValueString(panelLayoutBase(*this, kOfferScene, 0, kAmountPlace), "");
    m_pAmountText->setFrontColor(kAmountColour);
    append(m_pAmountText);

    m_pOnceText = newNormalValueString(panelLayoutBase(*this, kOfferScene, 0, kOncePlace), "");
    m_pOnceText->setFrontColor(kOnceColour);
    m_pOnceText->setFontHeight(kOnceFontHeight);
    m_pOnceText->setString("仅限一次");
    m_pOnceText->setAlign(1);
    m_pOnceText->setVisible(doubled);
    append(m_pOnceText);
    addToRecycleList(m_pOnceText);

    if (CABase* mark = panelSceneSprite(*this, kOfferScene, kMarkSprite))
        mark->setVisible(doubled);
    if (CABase* badge = panelSceneSprite(*this, kOfferScene, kGiftBadgeSprite)) {
        badge->setFocusable(false);
        badge->SetSubIndex(doubled ? kGiftBadgeDoubled : kGiftBadgePlain);
    }

    // Both rows start on the cell's index until the offer is set.
    m_pGiftNum = newDigits(kGiftDigitsObject, kGiftPlace, doubled ? 0 : kPlainGiftDrop, std::to_string(m_nIndex));
    m_pPriceNum = newDigits(kPriceDigitsObject, kPricePlace, 0, std::to_string(m_nIndex));
}

ImageText1* ChargeItem::newDigits(int spriteObject, int place, int drop, const std::string& text) {
    auto* glyphs = dynamic_cast<CSprite*>(panelProjectSprite(getProject(), spriteObject));
    auto* digits = new ImageText1(new std::string("0123456789"), glyphs, new int[10]{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 10);
    if (CABase* area = panelLayoutBase(*this, kOfferScene, 0, place)) {
        digits->setPosition(area->getX(), area->getY());
        const int top = area->getY() + drop;
        digits->SetDrawRect(orect(area->getX(), top, area->getX() + area->getWidth(), top + area->getHeight()));
    }
    digits->setString(text.c_str());
    digits->setAlign(ImageText::ALIGN_CENTER);
    digits->setFocusable(false);
    append(digits);
    return digits;
}

void ChargeItem::setChargeData(const ORVL::TChargeCF& row, bool neverCharged) {
    m_stChargeData = row;
    if (m_pAmountText != nullptr)
        m_pAmountText->setString(std::to_string(row.goldAmount).c_str());
    if (m_pGiftNum != nullptr)
        m_pGiftNum->setString(std::to_string(neverCharged ? row.firstBonus : row.bonus).c_str());
    if (m_pPriceNum != nullptr)
        m_pPriceNum->setString(std::to_string(row.goldAmount / 10).c_str());
    if (m_nChargeType != CHARGE_ITEM_OFFER)
        return;
    if (CABase* icon = panelSceneSprite(*this, kOfferScene, kIconSprite))
        icon->SetSubIndex(row.picture);
}

bool ChargeItem::itemAction(Component* item, Component* source) {
    if (Component::itemAction(item, source))
        return true;
    return dynamic_cast<ChargeItem*>(source) != nullptr && getScene() != nullptr &&
           dynamic_cast<CSprite*>(item) != nullptr;
}

} // namespace tessel
