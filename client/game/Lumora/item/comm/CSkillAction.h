// CSkillAction: the tappable skill icon of the general cards: its own copy of
// the skill's icon action at (0, 0) and its own copy of the frame sprite at
// (-5, -5), drawn over the action; the frame shows while the skill is closed.
// The card registers its tap callback and deletes the icon. Main thread only.
#pragma once

#include "Component.h"

namespace tessel {

class CAction;
class CSprite;

class CSkillAction : public Component {
public:
    CSkillAction() = default;
    ~CSkillAction() override;

    // Replaces both copies; a null source leaves that copy out.
    void setSprites(CAction* action, CSprite* frame);
    // The frame shows for a closed skill and hides for an open one.
    void setIsOpen(bool open);
    void setValue(int value) { m_nValue = value; }
    int getValue() const { return m_nValue; }
    void setIndex(int index) { m_nIndex = index; }
    int getIndex() const { return m_nIndex; }

    CAction* m_pAction = nullptr;
    CSprite* m_pFrame = nullptr;
    int32_t m_nValue = 0;
    int32_t m_nIndex = 0;
};

} // namespace tessel
