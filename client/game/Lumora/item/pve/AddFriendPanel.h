// AddFriendPanel: the stage road's greeting pop-up. It shows up to nine of the
// random players the road asked for (CommData::m_vRandomFriends), three to a
// row, and sends one friend request (command 59) to all of them at once; there
// is no choosing among them. The rows are built anew by every show from the
// player model and deleted by every hide. The road builds the panel once and
// answers the request's reply. Main thread only.
#pragma once

#include "CommonPopPanel.h"

namespace tessel {

class BaseList;
class SceneBase;
class StringItem;

class AddFriendPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 288;
    static constexpr int kListBase = 0;
    static constexpr int kTitleBase = 1;
    static constexpr int kCloseSprite = 2;
    static constexpr int kSendSprite = 3;
    static constexpr int kDecorSprite = 4;
    static constexpr int kMaxPlayers = 9;
    static constexpr int kPlayersPerRow = 3;

    explicit AddFriendPanel(SceneBase* scene);
    ~AddFriendPanel() override;

    // Rows from the random players, then on top of the owner's pop-ups, centred.
    void show();
    // Deletes the rows, scrolls the list back to the top and leaves the pop-ups.
    void hide() override;
    void loadPanelInfo();
    bool itemAction(Component* source, Component* item) override;
    // Nothing: the road answers the request's reply.
    bool execute(int event, void* data) override;

    SceneBase* m_pOwnerScene;
    BaseList* m_pList = nullptr;
    StringItem* m_pTitle = nullptr;

private:
    void clearRows();
    void sendRequest();
};

} // namespace tessel
