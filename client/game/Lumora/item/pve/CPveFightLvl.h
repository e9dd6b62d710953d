// CPveFightLvl: one difficulty grade of the stage fight entry panel, a small
// widget holding one picture (a copy of a project sprite) whose frame tells
// the grade's state: passed, open or locked, selected or not. The panel binds
// it to a stage and asks whether it may be fought. Main thread only.
#pragma once

#include <cstdint>

#include "Component.h"

namespace tessel {

class CProject;
class CSprite;

class CPveFightLvl : public Component {
public:
    // Picture frames.
    enum Frame : int32_t {
        FRAME_PASSED = 0,
        FRAME_PASSED_SELECTED = 1,
        FRAME_OPEN = 2,
        FRAME_OPEN_SELECTED = 3,
        FRAME_LOCKED = 4,
    };

    explicit CPveFightLvl(CProject* project);
    ~CPveFightLvl() override;

    // The grade (1 to 3) and a fresh copy of the project's sprite as its picture.
    void setFightLvl(int grade, int spriteObjectId);
    // The grade's state from the player's stars on the stage; unselects.
    void bindData(int mapId, int stageId);
    // Locked and not passed: the look of a grade that cannot be fought.
    void lock();
    bool isCanFight() const { return m_bCanFight; }
    int getFightLvl() const { return m_nFightLvl; }
    void setSelected(bool selected);

    int32_t m_nFightLvl = -1;
    bool m_bCanFight = false;
    bool m_bPassed = false;
    bool m_bSelected = false;
    CSprite* m_pSprite = nullptr;
    CProject* m_pProject;
};

} // namespace tessel
