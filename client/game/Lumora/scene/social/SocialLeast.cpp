#include "SocialLeast.h"

#include "CSprite.h"

namespace tessel {

namespace {
const int kChoiceValues[3] = {5, 4, 3};
const int kButtonMargin = 10;
} // namespace

OffLineExpPanel::OffLineExpPanel(SceneBase* owner) : LeastPopPanel(owner, "OffLineExpPanel") {
    for (int i = 0; i < 3; ++i) {
        if (CSprite* button = addStudioButton(kStudioScene, i, owner, kButtonMargin)) {
            button->setIntValue(0, kChoiceValues[i]);
            m_vButtons.push_back(button);
        }
    }
}

OffLineExpPanel::~OffLineExpPanel() {
    removeAll();
    for (CSprite* button : m_vButtons)
        delete button;
}

} // namespace tessel
