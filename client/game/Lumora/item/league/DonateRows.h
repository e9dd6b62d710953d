// The two slider rows of the donation panel: DonateGold (studio scene 425) picks
// a count of gold vouchers, held or bought with yuanbao, within the allowance of
// a member without VIP; DonateResource (scene 426) a count of stone or wood
// packs, from 1 to the packs held. A count is the whole part of the slider's
// value. Their sprites report to their action listener, the panel. Main thread only.
#pragma once

#include "Slider.h"
#include "StudioWindow.h"

namespace tessel {

class CAction;
class StringItem;

class DonateGold : public StudioWindow, public Slider::OnSliderChangeListener {
public:
    static constexpr int kStudioScene = 425;
    static constexpr int kTrackBase = 13;
    static constexpr int kPlusTag = 1;
    static constexpr int kMinusTag = 2;
    static constexpr int kCostPictureTag = 4;
    static constexpr int kDonateTag = 5;
    static constexpr int kNoVoucherTag = 9;
    static constexpr int kVoucherItem = 39;

    explicit DonateGold(StudioWindow* window);
    ~DonateGold() override;

    void onProgressChanged(Slider& slider, float value) override;
    void onStartTrackingTouch(Slider& slider, float value) override;
    void onStopTrackingTouch(Slider& slider) override;
    void onClickNext();
    void onClickForawrd();
    int32_t count() const;

    StudioWindow* m_pWindow;
    Slider* m_pSlider = nullptr;
    StringItem* m_pFundsText = nullptr;
    StringItem* m_pCountText = nullptr;
    StringItem* m_pGainText = nullptr;
    StringItem* m_pFundsGainText = nullptr;
    StringItem* m_pCostText = nullptr;
    StringItem* m_pHeldText = nullptr;

private:
    void slideTo(float value);
};

class DonateResource : public StudioWindow, public Slider::OnSliderChangeListener {
public:
    static constexpr int kStudioScene = 426;
    static constexpr int kTrackBase = 10;
    static constexpr int kIconBase = 11;
    static constexpr int kPictureTag = 0;
    static constexpr int kPlusTag = 3;
    static constexpr int kMinusTag = 4;
    static constexpr int kDonateTag = 6;
    static constexpr int kStone = 0;
    static constexpr int kWood = 1;

    explicit DonateResource(StudioWindow* window);
    ~DonateResource() override;

    void bindData(int type);
    void onProgressChanged(Slider& slider, float value) override;
    void onStartTrackingTouch(Slider& slider, float value) override;
    void onStopTrackingTouch(Slider& slider) override;
    void onClickNext();
    void onClickForawrd();
    // The item given: 40 stone packs, 41 wood packs.
    int32_t item() const;
    int32_t count() const;

    StudioWindow* m_pWindow;
    Slider* m_pSlider = nullptr;
    CAction* m_pIcon = nullptr;
    int m_nType = kStone;
    int32_t m_nCount = 1;
    StringItem* m_pTexts[14] = {};
};

// A row's slider on the track base of its studio scene: the thumb of object 422,
// the bar of object 415, its touch area widened by the row's slop, first range
// 1.00001 to 20.0001; appended to the row, which owns it.
Slider* newDonateSlider(StudioWindow& row, int sceneId, int trackBase, Slider::OnSliderChangeListener* listener);

} // namespace tessel
