// SectMap: the wide picture map of the sect screen, dragged and flung sideways.
// It lays one BookAreaItem per sect on the slot its sect id takes in the layout
// of studio scene 255 (a window never drawn, read for its layout 0 only), under
// a copy of project sprite 866 as background. A drag follows the finger at most
// 0.8 point per millisecond of frame time; a fling starts at 0.4 of the release
// velocity (per 100 ms, at least 20 a frame), falls by 5 a frame down to 20 and
// stops after 3 times the velocity; the offset stays between minus the scroll
// range and 0. A release near the anchor soon after the touch-down is a tap on
// the cell under it, which reports to the owner scene. The map owns its cells,
// its layout window and the background. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "BookAreaItem.h"
#include "Component.h"

namespace tessel {

class CABase;
class CProject;
class CSprite;
class SceneBase;
class StudioWindow;

class SectMap : public Component {
public:
    static constexpr int kLayoutScene = 255;
    static constexpr int kBackgroundObject = 866;
    static constexpr int kSlotCount = 8;
    // The sect on each layout id of the map window; any other sect takes slot 0.
    static constexpr int32_t kSlotSects[kSlotCount] = {105, 102, 111, 110, 108, 107, 106, 109};
    static constexpr int kTapPoints = 20;
    static constexpr int64_t kTapMs = 350;
    static constexpr int kFlingVelocity = 40;
    static constexpr int kMinFlingStep = 20;
    static constexpr int kFlingStepFall = 5;
    static constexpr int kVelocityUnits = 100;
    enum { STATE_IDLE = 0, STATE_DRAG = 1, STATE_FLING = 2 };
    enum { DIR_LEFT = 1, DIR_RIGHT = 2 };

    // holder gives the map's rectangle (none: empty); owner hears the cells' taps.
    SectMap(SceneBase* owner, CProject* project, CABase* holder);
    ~SectMap() override;

    // The layout id of the sect's slot.
    static int slotOf(int32_t sectId);
    // One cell per entry on its sect's slot; the scroll offset is kept.
    void setItemList(const std::vector<TSectData>& list);
    int getListSize() const { return static_cast<int>(m_vCells.size()); }
    // Scrolls by dx within the clamp and places background and cells.
    void updateItems(int dx);

    bool touchEventDown(int x, int y) override;
    bool touchEventMoved(int x, int y) override;
    bool touchEventUp(int x, int y) override;
    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;

    SceneBase* m_pOwner;
    CProject* m_pProject;
    StudioWindow* m_pMapWindow = nullptr;
    CSprite* m_pBackground = nullptr;
    int32_t m_nBgWidth = 0;
    std::vector<BookAreaItem*> m_vCells;
    int32_t m_nOffset = 0;
    int32_t m_nAnchorX = 0;
    int64_t m_llDownTime = 0;
    int32_t m_nCurX = 0;
    int32_t m_nState = STATE_IDLE;
    int32_t m_nDirection = 0;
    int32_t m_nVelocity = 0;
    int32_t m_nFlingStep = 0;
    int32_t m_nFlingRemain = 0;

private:
    void clearCells();
    void dragStep();
    void flingStep();
};

} // namespace tessel
