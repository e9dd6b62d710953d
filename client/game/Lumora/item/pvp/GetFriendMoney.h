// GetFriendMoney: the arena hub's friend-assist pay pop-up on studio scene 18:
// the silver earned yesterday by helping friends. Collecting is the hub's
// request: the hub is the panel's action listener and gets every tap (tag 1
// collects, tag 3 closes). Without a listener the panel answers tag 3 itself
// with the click sound and closes. The hub makes it once and shows it while a
// pay is waiting. Main thread only.
#pragma once

#include "CommonPopPanel.h"

namespace tessel {

class SceneBase;
class StringItem;

class GetFriendMoney : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 18;
    static constexpr int kNoteBase = 0;
    static constexpr int kPayBase = 1;
    static constexpr int kNoteFontHeight = 16;
    // Sprite tags: collect (the listener's), close.
    static constexpr int kCollectTag = 1;
    static constexpr int kCloseTag = 3;

    explicit GetFriendMoney(SceneBase* owner);
    ~GetFriendMoney() override;

    // Writes the pay and stacks the panel centred on the owner; nothing without one.
    void show();
    void hide() override;
    void loadPanelInfo();

    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int message, void* data) override;

    SceneBase* m_pScene;
    StringItem* m_pPayLabel = nullptr;
};

} // namespace tessel
