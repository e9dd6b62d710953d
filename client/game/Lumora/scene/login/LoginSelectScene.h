// LoginSelectScene: the enter-game screen (20002), studio scene 3. It shows the
// current zone of the logged-in account and the client version, and offers
// three actions by sprite tag: back to the login screen with a fresh player
// model (0), the server list (1 and 3) and entering the game (2), which sends
// command 4 to the current zone (refused with a toast when no zone is listed,
// so nothing is sent). A good reply (0, or 2 for a player without a
// role) hands over to the scene manager's enterGame; another code shows the
// server's error text and the screen stays. Everything it shows comes from the
// login reply kept in the player model. Main thread only.
#pragma once

#include <cstdint>

#include "SceneBase.h"

namespace tessel {

class StringItem;

class LoginSelectScene : public SceneBase {
public:
    static const int kStudioScene = 3;

    explicit LoginSelectScene(CProject* project);
    ~LoginSelectScene() override;

    // The zone label over layout base 0.
    void initItem();
    // Re-reads the current zone: one that is not listed gives way to the first listed zone.
    void showNotify() override;
    // The zone picked on the server list arrives through the player model.
    void showMap(const TScenePara* para) override;
    bool itemAction(Component* source, Component* item) override;
    bool keyPressed(int key) override;
    bool execute(int event, void* payload) override;
    // Command 4: the user id in decimal and the module versions, with the waiting dialog.
    void requestEnterGame();

    int32_t m_nShownZoneId = 0;
    StringItem* m_pZoneLabel = nullptr;
    StringItem* m_pVersionLabel = nullptr;

private:
    // A fresh player model and every scene dropped, then the login screen, pushed.
    void backToLogin();
};

} // namespace tessel
