// The count slider and the texts of the purchase panels (the shop's and the city
// shop's confirmation, both over studio scene 192). Main thread only.
#pragma once

#include <cstdint>

#include "Slider.h"

namespace tessel {

class StringItem;
class StudioWindow;

// The purchase panels' count slider over layout element trackPlace of the window's
// scene: the bar and thumb copied from the project's sprites, no touch
// interception, counts from 1 to 20 at value 1 until the panel sets its largest,
// reporting to listener; appended to the window and on its recycle list.
Slider* makeCountSlider(StudioWindow& window, int sceneId, int trackPlace, int barSprite, int thumbSprite,
                        Slider::OnSliderChangeListener* listener);
// A slider value truncated towards zero, within 32 bits.
int32_t sliderCount(float value);
// Back at 1, counting up to most. The bound is summed in double: a float would lose
// the 0.0001 above small counts; with the minimum at 1.00001 every value truncates
// to 1 .. most.
void resetCountSlider(Slider& slider, int32_t most);
// The thumb at count.
void setSliderCount(Slider& slider, int32_t count);
// One more (up to most) or one less (down to 1); false, count untouched, at the end.
bool stepCount(int32_t& count, int32_t most, bool more);

// The purchase panels' captions (today's limit, held, count, balance, cost) on
// their places of layout 0, and a centred value text on one place; both taking
// no focus, appended to the window and on its recycle list.
void addPurchaseCaptions(StudioWindow& window, int sceneId);
StringItem* addPurchaseValue(StudioWindow& window, int sceneId, int place);

} // namespace tessel
