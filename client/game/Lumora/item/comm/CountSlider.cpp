#include "CountSlider.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "CSprite.h"
#include "PanelLayout.h"
#include "Progress.h"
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
    const double whole = std::trunc(static_cast<double>(value));
    return static_cast<int32_t>(std::clamp(whole, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
}

} // namespace tessel
