/*
 * Sets up the slider and labels of a purchase panel and converts between the slider's float value
 * and a whole count. A panel makes the slider once, gives it its real upper bound with
 * resetCountSlider, reads it through sliderCount and moves it with setSliderCount after stepCount
 * has changed the count.
 */
#include "CountSlider.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "CSprite.h"
#include "PanelLayout.h"
#include "Progress.h"
#include "StringItem.h"
#include "StudioWindow.h"

namespace tessel {

Slider* makeCountSlider(StudioWindow& window, int sceneId, int trackPlace, int barSprite, int thumbSprite,
                        Slider::OnSliderChangeListener* listener) {
    CABase* track = panelLayoutBase(window, sceneId, 0, trackPlace);
    CSprite* bar = copyProjectSprite(window.getProject(), barSprite);
    auto* slider = new Slider(track, copyProjectSprite(window.getProject(), thumbSprite),
                              bar != nullptr ? new Progress(bar) : nullptr);
    slider->m_fMin = 1.00001f;
    slider->m_fMax = 20.0001f;
    slider->m_fValue = 1.0f;
    slider->doSlideProgress(1.0f);
    slider->setTouchIntercept(false);
    slider->setOnSliderChangeListener(listener);
    window.append(slider);
    window.addToRecycleList(slider);
    return slider;
}

int32_t sliderCount(float value) {
    // Clamping comes before the cast because converting a double outside the int32_t range is
    // undefined behaviour.
    const double whole = std::trunc(static_cast<double>(value));
    return static_cast<int32_t>(std::clamp(whole, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
}

void resetCountSlider(Slider& slider, int32_t most) {
    // With most at 20 the bound is about 20.0001, so the far end of the track still truncates to
    // 20, not 19.
    slider.m_fMax = static_cast<float>(static_cast<double>(most) + 0.0001);
    slider.m_fValue = 1.0f;
    slider.doSlideProgress(1.0f);
}

void setSliderCount(Slider& slider, int32_t count) {
    slider.m_fValue = static_cast<float>(count);
    slider.doSlideProgress(static_cast<float>(count));
}

bool stepCount(int32_t& count, int32_t most, bool more) {
    // With most at 20, a count of 20 refuses one more, 2 steps down to 1, and 1 refuses one less.
    if (more ? count >= most : count < 2)
        return false;
    count += more ? 1 : -1;
    return true;
}

void addPurchaseCaptions(StudioWindow& window, int sceneId) {
    const struct {
        int place;
        const char* text;
    } captions[] = {{1, "今日可购"}, {2, "持有数量"}, {6, "购买数量"}, {14, "持有"}, {8, "消耗"}};
    for (const auto& caption : captions) {
        StringItem* label = panelKeyLabel(window, sceneId, caption.place, caption.text, 0, kFactory);
        label->setFocusable(false);
        window.addToRecycleList(label);
    }
}

StringItem* addPurchaseValue(StudioWindow& window, int sceneId, int place) {
    StringItem* label = panelValueLabel(window, sceneId, place, "0", 0, kFactory);
    label->setAlign(1);
    label->setFocusable(false);
    window.addToRecycleList(label);
    return label;
}

} // namespace tessel
