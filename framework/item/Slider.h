// Slider: a track, a draggable thumb and a Progress making a value slider
// between a minimum and a maximum. A drag that starts on the thumb reports its
// start, every change and its end to a listener. Touches are never consumed,
// so they also reach what lies under the slider. Main thread only.
#pragma once

#include <cstdint>

#include "Component.h"

namespace tessel {

class CABase;
class Progress;

class Slider : public Component {
public:
    class OnSliderChangeListener {
    public:
        virtual ~OnSliderChangeListener() = default;
        virtual void onProgressChanged(Slider& slider, float value) = 0;
        virtual void onStartTrackingTouch(Slider& slider, float value) = 0;
        virtual void onStopTrackingTouch(Slider& slider) = 0;
    };

    // Takes the track's rectangle; owns the thumb and the progress (made children), not the track.
    Slider(CABase* track, CABase* thumb, Progress* progress);
    ~Slider() override;

    bool touchEventDown(int x, int y) override;
    bool touchEventMoved(int x, int y) override;
    bool touchEventUp(int x, int y) override;

    void setOnSliderChangeListener(OnSliderChangeListener* listener) { m_pListener = listener; }
    // The value at x (clamped to min .. max) becomes the value; the bar follows.
    void doSlide(int x, int y = 0);
    // Places the thumb and the bar for value; the value itself is unchanged.
    void doSlideProgress(float value);
    void removeScriptHandlerOnSliderChange();

    float m_fMax;
    float m_fMin;
    float m_fValue;
    OnSliderChangeListener* m_pListener; // not owned
    Progress* m_pProgress;
    CABase* m_pThumb;
    int32_t m_nScriptHandler; // 0 = none
    bool m_bSliding;

private:
    int thumbWidth();
    // The thumb's travel: the slider width less the thumb.
    int range();
};

} // namespace tessel
