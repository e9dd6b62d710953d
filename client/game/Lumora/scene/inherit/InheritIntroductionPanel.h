// InheritIntroductionPanel: the inheritance rules pop-up, on studio scene 360:
// the text of row 3 of the introduction texts in a text box (none when the row
// is absent), and the close sprite (tag 1). Made once by the inheritance scene;
// modal on its pop-ups; the back key closes it too. Main thread only.
#pragma once

#include "CommonPopPanel.h"

namespace tessel {

class SceneBase;
class TextItem;

class InheritIntroductionPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 360;
    static constexpr int kCloseTag = 1;
    static constexpr int kTextElement = 0;

    explicit InheritIntroductionPanel(SceneBase* scene);
    ~InheritIntroductionPanel() override;

    // Nothing without a scene.
    void show();
    void hide() override;
    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;

    SceneBase* m_pScene;
    TextItem* m_pTextItem = nullptr;
};

} // namespace tessel
