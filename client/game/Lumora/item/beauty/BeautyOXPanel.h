// The intimacy tab of the interaction screen (studio scene 251): the
// permanent bonus recruiting the beauty gives the leading general (at most two
// attributes) and the recruiting conditions by her state: the favour gauge
// with the flower button and the courting game of her type while favour is
// short, the swipe instruction with its energy cost and the reward in 花红
// once favour is full, or the finished state. Its four buttons report to the
// owning screen (their tag is the project object they copy: 97 drink, 98
// quiz, 99 fight, 101 flowers), which starts what they stand for. In friend
// mode it shows a visited friend's beauty read-only. Reads the model and the
// configuration only. Main thread only.
#pragma once

#include <cstdint>

#include "StudioWindow.h"

namespace ORVL {
struct TBeautyCF;
} // namespace ORVL

namespace tessel {

class CABase;
class CSprite;
class EnergyBar;
class StringItem;

class BeautyOXPanel : public StudioWindow {
public:
    static constexpr int kStudioScene = 251;
    // Layer 0 elements.
    static constexpr int kBonusTitleBase = 0;
    static constexpr int kConditionTitleBase = 1;
    static constexpr int kSwipeBase = 2;
    static constexpr int kEnergyCostBase = 3;
    static constexpr int kRewardBase = 4;
    static constexpr int kFavourFullBase = 6;
    static constexpr int kGaugeBase = 7;
    static constexpr int kQuickFavourBase = 8;
    static constexpr int kCourtingButtonBase = 9;
    static constexpr int kBonusLabel1Base = 10;
    static constexpr int kBonusValue1Base = 11;
    static constexpr int kBonusLabel0Base = 12;
    static constexpr int kBonusValue0Base = 13;
    static constexpr int kFlowerButtonBase = 14;
    // Layer 1: the favour icon.
    static constexpr int kFavourIconSprite = 0;
    // Project objects: the buttons (also their tags) and the gauge's back and fill.
    static constexpr int kDrinkObject = 97;
    static constexpr int kQuizObject = 98;
    static constexpr int kFightObject = 99;
    static constexpr int kFlowerObject = 101;
    static constexpr int kGaugeBackObject = 411;
    static constexpr int kGaugeFillObject = 407;
    static constexpr int kFavourLabelGap = 5;

    BeautyOXPanel(Component* parent, CProject* project, bool own);
    ~BeautyOXPanel() override;

    // Shows the beauty; the second argument is not read. A beauty missing from
    // the relevant map, without a row, or (friend) neither pursued nor won
    // leaves the state elements hidden and the bonus rows as they were.
    void refresh(int32_t beautyId, int32_t unused);
    // Hides every element that depends on the state; the bonus rows stay.
    void clearResource();
    // The gauge's value as last set; 0 without a gauge.
    int32_t getFavorValue();
    // The buttons report to the parent; the panel takes no click itself.
    bool itemAction(Component* source, Component* item) override;

    Component* m_pParent = nullptr;
    StringItem* m_pBonusLabels[2] = {nullptr, nullptr};
    StringItem* m_pBonusValues[2] = {nullptr, nullptr};
    StringItem* m_pFavourFullHint = nullptr;
    StringItem* m_pQuickFavourHint = nullptr;
    StringItem* m_pSwipeHint = nullptr;
    StringItem* m_pEnergyCostText = nullptr;
    StringItem* m_pSpareText = nullptr;
    StringItem* m_pRewardText = nullptr;
    StringItem* m_pDoneText = nullptr;
    StringItem* m_pDoneHint = nullptr;
    CSprite* m_pFlowerButton = nullptr;
    CSprite* m_pDrinkButton = nullptr;
    CSprite* m_pQuizButton = nullptr;
    CSprite* m_pFightButton = nullptr;
    CABase* m_pFavourIcon = nullptr;
    StringItem* m_pFavourLabel = nullptr;
    EnergyBar* m_pFavourBar = nullptr;
    int32_t m_nBeautyId = 0;
    bool m_bOwn = true;

private:
    void initScene();
    CSprite* addButton(int object, int element);
    // refresh's steps: the recruiting bonus, the favour gauge, and the courting controls of
    // her type while favour is short.
    void showBonus(const ORVL::TBeautyCF& row);
    void showFavourGauge(int32_t need, int32_t shown);
    void showCourting(const ORVL::TBeautyCF& row, int32_t need, int32_t shown);
};

} // namespace tessel
