// CPetSliderComponent: the home's two-place carousel of large team figures.
// Item i stands at angle m_nAngle + 180 i on an ellipse; the one nearest the
// front is drawn largest and untinted, the one at the back small and greyed.
// A horizontal drag turns it one degree per two pixels, a fling keeps it
// turning ten degrees a frame, and it always settles on a multiple of 180; a
// tap on the front figure is reported to the target. It owns its figures.
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "Component.h"

namespace tessel {

class CPetHeroItem;

// Where an item at an angle stands, and how it looks.
struct TSliderItemParam {
    int32_t x = 0;
    int32_t y = 0;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float alpha = 1.0f;
    uint32_t tint = 0xFFFFFFFFu;
};

typedef void (XAPPobject::*SEL_SliderCallback)(Component*);
#define slider_selector(_SELECTOR) static_cast<::tessel::SEL_SliderCallback>(&_SELECTOR)

class CPetSliderComponent : public Component {
public:
    static const int kFigureWidth = 240;
    static const int kFigureHeight = 320;

    CPetSliderComponent();
    ~CPetSliderComponent() override;

    // Takes the figures over (the old ones are deleted) and places them.
    void setItemList(const std::vector<CPetHeroItem*>& items);
    void removeItemList();
    void setTargetCallback(XAPPobject* target, SEL_SliderCallback callback);
    // Turns by d degrees, keeps the angle within -360 to 360 and places the items.
    void updateView(int d);
    // The parameters of an item at angle a on this slider's size.
    TSliderItemParam calculateControlParam(int a) const;

    bool touchEventDown(int x, int y) override;
    bool touchEventMoved(int x, int y) override;
    bool touchEventUp(int x, int y) override;
    void handle(float dt) override;

    const std::vector<CPetHeroItem*>& getItems() const { return m_vItems; }
    CPetHeroItem* getFrontItem() const;

    std::vector<CPetHeroItem*> m_vItems;
    int32_t m_nAngle = 0;
    int32_t m_nBackIndex = 0;
    int32_t m_nLastTouchX = 0;
    int32_t m_nMoveDir = 1;
    int32_t m_nTouchDownX = 0;
    int64_t m_llTouchDownTime = 0;
    bool m_bAutoMove = false;
    int32_t m_nAutoMoveRemain = 0;
    bool m_bAutoBack = false;
    int32_t m_nAutoBackRemain = 0;
    XAPPobject* m_pCallbackTarget = nullptr;
    SEL_SliderCallback m_pfnCallback = nullptr;

    // The horizontal velocity of a touch release (pixels per 100 ms); false when the
    // root has no velocity tracker. Replaceable so a test can fling at a chosen speed.
    typedef bool (*VelocitySource)(int32_t& velocity);
    static void setVelocitySource(VelocitySource source);

private:
    void initAutoBack();
    void resetShowPriority();
    static bool trackerVelocity(int32_t& velocity);
    static VelocitySource s_velocitySource;
};

} // namespace tessel
