// LoginAreaListScene: the server list (20003), a private copy of studio scene 4.
// At the top, up to three recent-zone slots for the first three zone ids of the
// account's profile; below, every zone of the login reply in a scrolling list,
// three per row. Tapping a zone (slot or cell alike) makes it the current zone
// and returns to the enter-game screen with the zone id as arg; the back button
// (sprite 0) and the back key return without changing it. Every show rebuilds
// both parts from the player model; the screen sends nothing. Main thread only.
#pragma once

#include "ConfItems.h"
#include "SceneBase.h"

namespace tessel {

class CSprite;
class List;
class LoginAreaItem;

class LoginAreaListScene : public SceneBase {
public:
    static const int kStudioScene = 4;
    static const int kRecentSlots = 3;

    explicit LoginAreaListScene(CProject* project);
    // Deletes the rows of the list.
    ~LoginAreaListScene() override;

    // The three recent-zone slots, the list, and the back button above the list.
    void initItem();
    void showNotify() override;
    // Hides the recent-zone slots; the rows stay until the next show.
    void hideNotify() override;
    // Deletes every row and scrolls back to the top.
    void clearList();
    // Slot 1, 2 or 3; any other slot does nothing.
    void setRecentZoneInfo(int slot, ORVL::TServerCF& zone);
    bool itemAction(Component* source, Component* item) override;
    bool keyPressed(int key) override;
    // Reacts to no event.
    bool execute(int event, void* payload) override;
    void showMap(const TScenePara* para) override;

    LoginAreaItem* m_pRecentItems[kRecentSlots] = {nullptr, nullptr, nullptr};
    List* m_pZoneList = nullptr;
    CSprite* m_pBackSprite = nullptr;

private:
    void showSelectScene(const TScenePara* para);
};

} // namespace tessel
