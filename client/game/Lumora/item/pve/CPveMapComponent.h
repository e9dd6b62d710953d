// CPveMapComponent: the elite stage circle. The stages (CPveLevelItem) stand on
// a circle of radius 420 centred at (397, 540), below the visible area, 18
// degrees apart; item i stands at m_fAngle + 18 i degrees, clockwise from the
// top. Dragging turns it, a quick swipe flings it, and createVictoryAction turns
// it by itself to the next stage in five 0.1 s steps. Behind the items four
// quarter-circle pictures of object 686 form a ring that turns with them, and
// twenty clouds (object 707) drift around it. Every turn posts
// "PVE_MAP_SLIDRE" with the stage at the top (a float that lives only for the
// post: receivers copy it, since two elite scenes may both be listening).
// Main thread only: touches, the fling in handle() and the timers of the shared
// scheduler.
#pragma once

#include <cstdint>
#include <vector>

#include "StudioWindow.h"
#include "ogeometry.h"

namespace tessel {

class CAction;
class CCloudItem;
class CPveLevelItem;
class EliteStageOwner;

class CPveMapComponent : public StudioWindow {
public:
    static constexpr int kStudioScene = 188;
    static constexpr int kRingSprite = 686;
    static constexpr int kCloudSprite = 707;
    static constexpr int kCloudCount = 20;
    static constexpr float kRadius = 420.0f;
    static constexpr float kItemDegrees = 18.0f;
    static constexpr int kStagesPastReached = 12;
    static constexpr float kVictorySeconds = 0.1f;
    static constexpr int kRingQuarters = 4;
    // Ring quarter j draws action m_CircleIndexVec[j] of object 686; the ring uses
    // j mod 8, which equals the table, so no chain length reads past it.
    static const int32_t m_CircleIndexVec[45];

    CPveMapComponent(EliteStageOwner* owner, CProject* project);
    // Destroys the items, the clouds and the ring quarters.
    ~CPveMapComponent() override;

    // Takes the items (owned from now on) of the given size; stage index comes to
    // the top and is selected; reached bounds how far the circle turns.
    void setItems(std::vector<CPveLevelItem*> items, const osize& size, int index, int reached);
    // Turns the circle by delta degrees within its bounds.
    void updateView(float delta);
    // Turns so that stage n (fractional) stands at the top, then starts the clouds.
    void setFocusPveItem(float n);
    // Null outside 0 ... count - 1.
    CPveLevelItem* getPveItem(int index);
    // Makes item the one selected; null does nothing.
    void updateItemSel(CPveLevelItem* item);
    // Starts the turn to the next stage; nothing while one runs.
    void createVictoryAction();
    void createAutoMoveAction(float dt);
    void vitoryMoveEnd();
    // Top-left of an item whose angle is theta degrees.
    opoint getItemPos(float theta);

    void handle(float dt) override;
    void paint() override;
    bool touchEventDown(int x, int y) override;
    bool touchEventMoved(int x, int y) override;
    bool touchEventUp(int x, int y) override;

    void cloudStartMove();
    void cloudStopMove();
    void updateCloudAngle(float degrees);

    EliteStageOwner* m_pOwnerScene;
    std::vector<CPveLevelItem*> m_vItems;
    std::vector<CCloudItem*> m_vClouds;
    float m_fAngle = 0.0f;
    int32_t m_nSelIndex = 0;
    osize m_stItemSize;
    opoint m_stCenter;
    int32_t m_nCircleIndex = -1;
    opoint m_stTouchPoint;
    int32_t m_nItemCount = 0;
    bool m_bAutoMove = false;
    float m_fFlingRemain = 0.0f;
    int32_t m_nReachedIndex = 0;
    bool m_bVictoryMoving = false;
    int32_t m_nDownX = 0;
    int64_t m_llDownTime = 0;
    float m_fVictoryStep = 0.0f;
    float m_fVictoryRemain = 0.0f;
    CAction* m_pRings[kRingQuarters] = {};
    int32_t m_nRingFirst = -1;
    int32_t m_nRingLast = -1;
    bool m_bCloudMoving = false;
    CPveLevelItem* m_pSelItem = nullptr;
    float m_fMaxAngle = 0.0f;

private:
    void init();
    void createFourthCircle(int quarter);
    void destroyRings();
    void showOrHideItemByCircleIndex(int oldQuarter, int quarter);
    void updateCircle();
    void updateItems();
};

} // namespace tessel
