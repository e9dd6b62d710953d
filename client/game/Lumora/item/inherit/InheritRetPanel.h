// InheritRetPanel: the pop-up a successful inheritance shows for the receiver,
// on studio scene 519: its portrait, grade and name over one InheritRetItem
// row. Made once by the inheritance scene; shown again it clears what it drew
// before. Modal on the scene's pop-ups; the close sprite (tag 5) and the back
// key close it. Main thread only.
#pragma once

#include <cstdint>

#include "CommonPopPanel.h"

namespace tessel {

class BaseList;
class CAction;
class SceneBase;
class StringItem;

class InheritRetPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 519;
    static constexpr int kCloseTag = 5;
    static constexpr int kPortraitSprite = 3;
    static constexpr int kGradeSprite = 4;

    explicit InheritRetPanel(SceneBase* scene);
    ~InheritRetPanel() override;

    // Nothing without a scene.
    void show(int petId);
    void hide() override;
    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void loadPanelInfo();
    void clear();

    SceneBase* m_pScene;
    int32_t m_nPetId = 0;
    BaseList* m_pResultList = nullptr;
    CAction* m_pPortrait = nullptr;
    StringItem* m_pNameLabel = nullptr;
};

} // namespace tessel
