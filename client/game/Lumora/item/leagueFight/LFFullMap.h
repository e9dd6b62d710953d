// LFFullMap: the city-battle map, studio scene 571, a picture larger than the
// screen that the player drags with a finger (both axes, past a dead zone of 10
// points, one step a frame) and flings (horizontally, from the release velocity
// per 100 ms); the map never shows past its edges. It holds one marker per city
// of the model's list, placed on the scene's layout 0 element of the city's
// place in the list, and a link picture between neighbouring cities held by one
// league (object 1875 for the player's league, 1874 for any other). A release
// close to the touch-down point and soon after it is a tap for the marker under
// it. Coordinates of the touch handling are the map's parent's. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "CityBattleDb.h"
#include "StudioWindow.h"
#include "ogeometry.h"

namespace tessel {

class CAction;
class LFMapItem;
class LFMapScene;
class SceneBase;

class LFFullMap : public StudioWindow {
public:
    static constexpr int kStudioScene = 571;
    static constexpr int kOwnLinkObject = 1875;
    static constexpr int kOtherLinkObject = 1874;
    static constexpr int kDragDeadZone = 10;
    static constexpr int kTapPixels = 20;
    static constexpr int64_t kTapMs = 350;
    static constexpr int kVelocityUnits = 100;
    static constexpr int kFlingVelocity = 40;
    static constexpr int kMinSlipStep = 20;
    static constexpr int kSlipStepFall = 5;

    enum DragState { DRAG_IDLE = 0, DRAG_STEP_DUE = 1, DRAG_SLIPPING = 2 };

    LFFullMap(SceneBase* mapScene, const orect& view);
    ~LFFullMap() override;

    // Links and markers made anew from the model's city list.
    void initMap();
    // Every marker and link off the map and deleted.
    void clearResource();
    // One link picture when both cities are held by one league.
    void doGroupCity(const ORVL::TCityInfo& city, const ORVL::TCityInfo& neighbour, int linkIndex);
    // Moves the map by the offset, clamped to the view.
    void updatePostion(int dx, int dy);
    void drag();
    void slip();

    void handle(float dt) override;
    bool touchEventDown(int x, int y) override;
    bool touchEventMoved(int x, int y) override;
    bool touchEventUp(int x, int y) override;

    LFMapScene* m_pMapScene;
    std::vector<LFMapItem*> m_vMapItems;
    std::vector<CAction*> m_vLinks;
    int32_t m_nTouchX = 0;
    int32_t m_nTouchY = 0;
    int64_t m_llTouchDownTime = 0;
    int32_t m_nCurX = 0;
    int32_t m_nCurY = 0;
    int32_t m_nDragState = DRAG_IDLE;
    int32_t m_nDragDirX = 0; // 1 leftwards, 2 rightwards; kept once set
    int32_t m_nDragDirY = 0; // 3 downwards, 4 upwards; kept once set
    int32_t m_nVelocityX = 0;
    int32_t m_nSlipStep = 0;
    int32_t m_nSlipRemain = 0;
    orect m_rcView;
    int32_t m_nMapWidth = 0;
    int32_t m_nMapHeight = 0;

private:
    SceneBase* m_pOwnerScene;
};

} // namespace tessel
