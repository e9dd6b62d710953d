// TurnTableErrorPanel: the one-text message pop-up the level turntable shows
// its draw errors in (studio scene 15). Its OK button (sprite 0) goes to the
// action listener when the panel has one; without one the panel plays the
// click sound and hides itself. Main thread only.
#pragma once

#include <string>

#include "CommonPopPanel.h"

namespace tessel {

class SceneBase;
class StringItem;

class TurnTableErrorPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 15;
    static constexpr int kTextElement = 0;
    static constexpr int kOkSprite = 0;

    explicit TurnTableErrorPanel(SceneBase* scene);
    ~TurnTableErrorPanel() override;

    // Nothing without a scene.
    void show(const std::string& text);
    void hide() override;
    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;

    SceneBase* m_pScene;
    StringItem* m_pTextLabel = nullptr;
};

} // namespace tessel
