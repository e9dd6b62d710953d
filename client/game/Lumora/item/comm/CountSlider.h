// The count slider of the purchase panels (the shop's and the city shop's
// confirmation, both over studio scene 192). Main thread only.
#pragma once

#include <cstdint>

#include "Slider.h"

namespace tessel {

class StudioWindow;

// The purchase panels' count slider over layout element trackPlace of the window's
// scene: the bar and thumb copied from the project's sprites, no touch
// interception, counts from 1 to 20 at value 1 until the panel sets its largest,
// reporting to listener; appended to the window and on its recycle list.
Slider* makeCountSlider(StudioWindow& window, int sceneId, int trackPlace, int barSprite, int thumbSprite,
                        Slider::OnSliderChangeListener* listener);
// A slider value truncated towards zero, within 32 bits.
int32_t sliderCount(float value);

} // namespace tessel
