// Least forms of the social panels the home opens: the scrolling notices and
// the offline compensation with its three choice buttons. Not yet built: stand-in boxes that draw
// their class name and record every call (LeastPopPanel); the offline panel's
// buttons report their clicks to the owner, so its choices work, and its box
// grows to hold them. Main thread only.
#pragma once

#include <vector>

#include "LeastForms.h"

namespace tessel {

class CSprite;

// Not yet built: the scrolling notices.
class ScrollMsgPanel : public LeastPopPanel {
public:
    explicit ScrollMsgPanel(SceneBase* owner) : LeastPopPanel(owner, "ScrollMsgPanel") {}
};

// Not yet built: the offline compensation. Its buttons are copies of sprites 0
// to 2 of studio scene 5000 of the owner's project, carrying integer property 0
// = 5 (free), 4 (half price) and 3 (VIP); the owner gets their clicks.
class OffLineExpPanel : public LeastPopPanel {
public:
    static const int kStudioScene = 5000;
    explicit OffLineExpPanel(SceneBase* owner);
    ~OffLineExpPanel() override;
    std::vector<CSprite*> m_vButtons;
};

} // namespace tessel
