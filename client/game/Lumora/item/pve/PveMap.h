// PveMap: the scrolling picture of one campaign map inside the stage road. It
// holds the map background, the road points (owned by the road scene, placed
// here on the bases of layer 0 of the map's studio scene), a marker at the
// current stage and at most one story picture. Every element keeps its
// unscrolled y in an integer value of its own (background and marker 1, road
// point 2, story picture 0) and is drawn at that y plus the offset. The finger
// drags and flings the offset between its bounds; automatic moves glide to the
// progress stage (state 3) or to the top or the first stage (state 4), when
// touches are ignored. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "Component.h"

namespace tessel {

class CABase;
class CAction;
class CProject;
class CSprite;
class PointPanel;
class StudioWindow;

class PveMap : public Component {
public:
    enum EState : int32_t {
        STATE_IDLE = 0,
        STATE_DRAG = 1, // a move event waits for the next frame
        STATE_FLING = 2,
        STATE_TO_PROGRESS = 3,
        STATE_TO_END = 4, // to the top or to stage 1; ends with a notification
    };
    static constexpr int kBackgroundSprite = 475;
    static constexpr int kMarkerSprite = 746;
    static constexpr int kTapSlop = 19;       // pixels
    static constexpr int kTapTime = 350;      // ms
    static constexpr int kFlingVelocity = 40; // pixels per 100 ms, not above: no fling
    static constexpr int kAutoStep = 10;      // pixels a frame

    PveMap(StudioWindow* owner, CProject* project, CABase* frameBase);
    ~PveMap() override;

    void resetScene(int sceneId, int backgroundFrame, int lastLvlId);
    void setEnemys(const std::vector<PointPanel*>& points, int curLvlId);
    // The point of that stage; the last one when none matches; null for no points.
    PointPanel* getEnemy(int stageId);
    PointPanel* getNextEnemy(int stageId);
    // The offset that centres p's base in the view, within [minimum, 0]; 0 for null
    // or a point whose base the map scene lacks.
    int getYPosByUnit(PointPanel* p);
    void updateView(int delta);
    void showNextLvlShadow();
    void nextLevels();
    // Moves to the owner's progress stage; the argument is not read.
    void startMoveto(int lvlId);
    void moveToTop();
    void moveToBottom();
    void showStoryPic(int type, int x, int y);
    void hideStoryPic();
    // Starts a fling for a release velocity (pixels per 100 ms), as a release does.
    void startFling(int velocity);

    void handle(float dt) override;
    void removeAll() override;
    bool touchEventDown(int x, int y) override;
    bool touchEventMoved(int x, int y) override;
    bool touchEventUp(int x, int y) override;
    bool itemAction(Component* src, Component* item) override;

    // The base of layer 0 of the map scene that a point stands on; null when missing.
    CABase* baseOf(PointPanel* p);

    StudioWindow* m_pOwner;
    StudioWindow* m_pMapWindow;
    CProject* m_pProject;
    CAction* m_pBackground = nullptr;
    int32_t m_nViewHeight = 0;
    int32_t m_nMapHeight = 0;
    int32_t m_nMaxOffset = 0, m_nMinOffset = 0;
    int32_t m_nSceneId = -1;
    int32_t m_nTargetOffset = 0;
    int32_t m_nCurLvlId = 0;
    int32_t m_nLastLvlId = 0;
    CAction* m_pMarker = nullptr;
    int32_t m_nStoryPicType = -1;
    std::vector<PointPanel*> m_vPoints;
    int32_t m_nTouchStartY = 0;
    int64_t m_llTouchDownTime = 0;
    int32_t m_nTouchLastY = 0;
    int32_t m_nState = STATE_IDLE;
    int32_t m_nDragDir = 0;
    int32_t m_nOffset = 0;
    int32_t m_nVelocity = 0;
    int32_t m_nFlingStep = 0, m_nFlingRemain = 0;
    CABase* m_pFrameBase;
    CSprite* m_pStoryPic = nullptr;

private:
    void moveing();
    void slip();
    void drag();
    int ownerProgress();
    void placeMarkerAt(PointPanel* p);
};

} // namespace tessel
