// CRoleHead: one role head of the role-creation head panel: the head picture
// (a child, frame 0 normal and 1 selected), and two pieces that live on the
// head panel: the selection animation, attached only while it plays once, and
// the selection frame, attached from the start and shown once the animation
// has ended. The head owns all three. Main thread only.
#pragma once

#include "CActionLayer.h"
#include "Component.h"

namespace tessel {

class CAction;
class CSprite;
class StudioWindow;

class CRoleHead : public Component, public ActionStateChangeListener {
public:
    static const int kFrameShowPriority = 9;

    // Takes the three pictures; window is the head panel.
    CRoleHead(StudioWindow* window, CSprite* head, CAction* selectAnim, CSprite* selectFrame);
    ~CRoleHead() override;

    void setRoleIndex(int index) { m_nRoleIndex = index; }
    int getRoleIndex() const { return m_nRoleIndex; }
    bool isRoleSelected() const { return m_bSelected; }
    // Nothing when unchanged. Selected: frame 1 and the animation plays once at
    // the head, then the selection frame shows. Deselected: frame 0, no
    // animation, no frame, the head's actions stopped.
    void setRoleSelected(bool selected);

    void NotifyActionStart(Component* action) override;
    // The selection animation ended: it leaves the panel and the frame shows.
    void NotifyActionEnd(Component* action) override;

    StudioWindow* m_pWindow;
    int m_nRoleIndex = -1;
    bool m_bSelected = false;
    CSprite* m_pHeadSprite;
    CAction* m_pSelectAnim;
    CSprite* m_pSelectFrame;
};

} // namespace tessel
