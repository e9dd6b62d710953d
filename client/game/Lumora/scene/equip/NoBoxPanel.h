// NoBoxPanel: the bag's pop-up for a box that could not be opened, from studio
// scene 455: the server's text, the go-to-shop button (sprite 0) and two close
// buttons (2, 3). The bag is the action listener and decides what they do.
// Main thread only.
#pragma once

#include <string>

#include "CommonPopPanel.h"

namespace tessel {

class SceneBase;
class StringItem;

class NoBoxPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 455;
    static constexpr int kShopSprite = 0;
    static constexpr int kCloseSprite = 2;
    static constexpr int kCancelSprite = 3;

    explicit NoBoxPanel(SceneBase* scene);
    ~NoBoxPanel() override;

    // Sets the text and stands once on top of the scene's pop-ups, centred under the mask.
    void show(const std::string& text);
    void hide() override;
    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;

    SceneBase* m_pScene;
    StringItem* m_pText = nullptr;
};

} // namespace tessel
