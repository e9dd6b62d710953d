// StudyEscoDialog: the pop-up that announces a secret book just studied (studio
// scene 16): the fixed line "你学会了新的秘籍" and the book's name in the colour
// of the grade its level-1 skill has. The sect detail makes it once with itself
// as owner and action listener, so its buttons (sprites 0, 1 and 3) reach the
// owner; without a listener sprites 1 and 3 close it. Main thread only.
#pragma once

#include "CommonPopPanel.h"

namespace ORVL {
struct TEscotericaCF;
}

namespace tessel {

class SceneBase;
class StringItem;

class StudyEscoDialog : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 16;
    // Layout-0 bases: the fixed line and the book's name.
    static constexpr int kTitleBase = 0;
    static constexpr int kNameBase = 1;
    // Sprites: 0 leads to the generals' team, 1 and 3 close.
    static constexpr int kTagTeam = 0;
    static constexpr int kTagClose = 1;
    static constexpr int kTagClose2 = 3;

    explicit StudyEscoDialog(SceneBase* owner);
    ~StudyEscoDialog() override;

    // Fills the name and stacks the dialog on the owner, centred under the mask;
    // nothing without an owner.
    void show(const ORVL::TEscotericaCF& book);
    void hide() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void handle(float dt) override;

    SceneBase* m_pOwner;
    StringItem* m_pTitleText = nullptr;
    StringItem* m_pNameText = nullptr;
};

} // namespace tessel
