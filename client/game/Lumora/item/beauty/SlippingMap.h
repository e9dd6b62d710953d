// SlippingMap: the horizontally dragged strip of house tiles. It lays the tiles
// page by page on the 16 slots of studio scene 182 (a page as wide as that scene),
// under one page picture per page, follows the finger at most 0.8 pixel per
// millisecond of frame time, flings with a step that falls by 5 a frame, and
// clamps the offset to the content at both ends; it never snaps. A release near
// the last drag position soon after the touch-down is a tap on the tile under it.
// The tiles belong to the owner, which also hears their taps; the strip owns its
// layout window and page pictures. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "Component.h"
#include "ogeometry.h"

namespace tessel {

class CABase;
class CProject;
class CSprite;
class HouseItem;
class StudioWindow;

class SlippingMap : public Component {
public:
    static constexpr int kLayoutScene = 182;
    static constexpr int kPagePicture = 711;
    static constexpr int kSlotsPerPage = 16;
    static constexpr int kSmallSlotHeight = 110;
    static constexpr int kTapPixels = 20;
    static constexpr int64_t kTapMs = 350;
    static constexpr int kFlingVelocity = 40;
    static constexpr int kMinFlingStep = 20;
    static constexpr int kFlingStepFall = 5;
    static constexpr int kVelocityUnits = 100;
    // The x a hidden tile is scrolled to by showBeauty.
    static constexpr int kShowX = 400;

    // The finger's x velocity over kVelocityUnits ms at the touch-up; false when the
    // game has no velocity tracker. Tests replace it.
    typedef bool (*VelocitySource)(int32_t& velocity);
    static void setVelocitySource(VelocitySource source);
    static bool trackerVelocity(int32_t& velocity);

    // bounds gives the strip's rectangle (none: empty).
    SlippingMap(StudioWindow* owner, CProject* project, CABase* bounds);
    ~SlippingMap() override;

    // Sizes the content for columns of an eighth of the strip's width and lays one
    // page picture per page.
    void resetScene(int ignored, int columns);
    // Places the tiles by their int value 1 (index) and builds them.
    void setItemList(const std::vector<HouseItem*>& tiles);
    // Scrolls by delta within the clamp.
    void updateItems(int delta);
    // Shows the tiles of beautyId, or hides them, reporting the tile's place in point
    // and scrolling one right of x 400 to x 400.
    void showBeauty(int beautyId, opoint& point, bool show);
    // Detaches the tiles (not deleted) and deletes the page pictures.
    void removeAll() override;

    bool touchEventDown(int x, int y) override;
    bool touchEventMoved(int x, int y) override;
    bool touchEventUp(int x, int y) override;
    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;

    StudioWindow* m_pLayoutWindow = nullptr;
    CProject* m_pProject;
    CABase* m_pBounds;
    std::vector<CSprite*> m_vPages;
    std::vector<Component*> m_vItems;
    int32_t m_nContentWidth = 0;
    int32_t m_nPageWidth = 0;
    int32_t m_nOffset = 0;
    int32_t m_nLastX = 0;
    int32_t m_nCurX = 0;
    int64_t m_llTouchDownTime = 0;
    int32_t m_nState = 0;     // 0 idle, 1 dragging, 2 flinging
    int32_t m_nDirection = 0; // 1 finger moving left, 2 right
    int32_t m_nVelocity = 0;
    int32_t m_nFlingStep = 0;
    int32_t m_nFlingRest = 0;

private:
    void drag();
    void slip();

    static VelocitySource s_velocitySource;
};

} // namespace tessel
