// FightPoint: one battle field of a city on the strategy screen (studio scene
// 583): the field's name, the stars a win gives and a state picture for the
// phase of the week's battle; during the field's own bout it counts down the
// seconds left and, at one second or less, asks its strategy screen once for
// the league's record again. The screen stands its markers in the order of
// getFightPoints (LFComm.h). Main thread only.
#pragma once

#include <cstdint>

#include "LFComm.h"
#include "StudioWindow.h"

namespace tessel {

class CSprite;
class StringItem;

class FightPoint : public StudioWindow {
public:
    static constexpr int kStudioScene = 583;
    // Layout 0: the count-down and the stars.
    static constexpr int kTimeBase = 0;
    static constexpr int kStarBase = 2;
    // Layout 1: the state picture and the field's name.
    static constexpr int kStateTag = 1;
    static constexpr int kNameTag = 3;
    static constexpr int kTimeFont = 14;
    static constexpr int kStarFont = 16;
    static constexpr uint32_t kStarColour = 0xFF00FF00u;

    // The state picture's frames.
    static constexpr int kFrameIdle = 0;
    static constexpr int kFrameWon = 1;
    static constexpr int kFrameResult2 = 2;
    static constexpr int kFrameWaiting = 3;
    static constexpr int kFrameFighting = 4;
    static constexpr int kFrameResult0 = 6;
    static constexpr int kFrameEmpty = 7;
    static constexpr int kFrameLaidOut = 8;

    // owner is the strategy screen that asks for the league's record.
    FightPoint(CProject* project, eFightType type, Component* owner);
    ~FightPoint() override;

    // index (1 to 5) is the marker's place and not used.
    void refresh(int index, bool held, int cityId);
    void setRet(int result);
    void updateTime(float dt);

    Component* m_pOwner;
    eFightType m_nFightType;
    StringItem* m_pTimeText = nullptr;
    int32_t m_nCityId = 0;
    bool m_bHeld = false;
    CSprite* m_pStateSprite = nullptr;
    StringItem* m_pStarText = nullptr;
    CSprite* m_pNameSprite = nullptr;
};

} // namespace tessel
