// SelectPrivateChatFriendPanel: the friend picker of the chat room's private
// tab, a pop-up over the room's host scene on studio scene 272: the friend list
// in rows of five portraits, then "添加好友". A portrait's tap goes to the chat
// room, which takes that friend as partner and hides the picker; the picker
// passes its own clicks to the room first and closes on its tag-2 sprite.
// Rebuilt from the friend list on every show. Main thread only.
#pragma once

#include "CommonPopPanel.h"

namespace tessel {

class BaseList;
class SceneBase;
class StringItem;
class StudioWindow;

class SelectPrivateChatFriendPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 272;
    // Layout 0: the title and the list's bounds.
    static constexpr int kTitleBase = 0;
    static constexpr int kListBase = 1;
    static constexpr int kCloseTag = 2;

    // scene: whose pop-ups show the picker (the chat room's host); owner: the chat room.
    SelectPrivateChatFriendPanel(SceneBase* scene, StudioWindow* owner);
    ~SelectPrivateChatFriendPanel() override;

    // Rebuilds the list and stacks the picker centred on the scene; nothing without one.
    void show();
    void hide() override;
    void buildList();
    void clearList();

    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;

    SceneBase* m_pScene;
    BaseList* m_pList = nullptr;
    StudioWindow* m_pOwner;
    StringItem* m_pTitle = nullptr;
};

} // namespace tessel
