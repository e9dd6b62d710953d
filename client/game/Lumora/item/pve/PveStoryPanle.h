// PveStoryPanle: the stage story pop-up, a picture panel of the studio project
// (scene 552 + index) shown centred over the dimmed road while a tutorial story
// runs. It swallows every click. Main thread only.
#pragma once

#include <cstdint>

#include "CommonPopPanel.h"

namespace tessel {

class CProject;
class SceneBase;

class PveStoryPanle : public CommonPopPanel {
public:
    static constexpr int kFirstScene = 552;
    static constexpr uint32_t kMaskColour = 0xA0000000u;

    PveStoryPanle(SceneBase* scene, int index);

    using StudioWindow::execute;
    void show(int index);
    void hide() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* data) override;

    SceneBase* m_pOwnerScene;
    int32_t m_nIndex;
    CProject* m_pPrj;
};

} // namespace tessel
