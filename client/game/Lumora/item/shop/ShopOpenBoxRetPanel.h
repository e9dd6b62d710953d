// ShopOpenBoxRetPanel: the shop's world message pop-up, from studio scene 478: a
// list of text lines over element 0 and an OK button (sprite 0). The shop hands it
// the lines of the world messages it picked; the list shows them last first and
// opens scrolled to its end, where the first given line is. It sends nothing.
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "CommonPopPanel.h"

namespace tessel {

class BaseList;
class SceneBase;

class ShopOpenBoxRetPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 478;
    static constexpr int kListElement = 0;
    static constexpr int kOkSprite = 0;
    static constexpr int kLineFontHeight = 18;

    explicit ShopOpenBoxRetPanel(SceneBase* owner);
    ~ShopOpenBoxRetPanel() override;

    // Replaces the lines: listed last first, scrolled to the end when taller than
    // the list. An empty vector empties the list.
    void setMsg(const std::vector<std::string>& lines);
    // Stacks the panel once on top of the owner's pop-ups, under the mask, centred;
    // nothing without an owner.
    void show();

    void handle(float dt) override;
    // Sprite 0 closes the panel; every touch is handled.
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void hide() override;

    SceneBase* m_pOwner;
    BaseList* m_pMsgList = nullptr;

private:
    void clearLines();
};

} // namespace tessel
