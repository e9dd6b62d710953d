// LoginScene: the own-account login (scene 20001 when no publisher SDK runs),
// built on studio scene 1: an account box and a password box on layout bases 0
// and 1 of layer 0; the auto-login and remember-password tick boxes (sprites
// tagged 1 and 2, layout bases 1 and 2 of layer 1), the registration link (tag
// 3) and the login button (tag 4). It fills the boxes from the remembered
// account, logs in by itself when it follows the logo with auto-login on, sends
// command 2, remembers the account on an accepted reply, checks the client
// version and moves on to the enter-game screen (20002): from the logo no
// sooner than 2 s after it was shown. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "CCEditBox.h"
#include "SceneBase.h"

namespace tessel {

class CSprite;
class StringItem;

class LoginScene : public SceneBase, public CCEditBoxDelegate {
public:
    static const int kStudioScene = 1;
    static const int kMinShowMs = 2000; // from the logo: the screen stays at least this long
    enum ETag { TAG_AUTO_LOGIN = 1, TAG_REMEMBER = 2, TAG_REGISTER = 3, TAG_LOGIN = 4 };

    explicit LoginScene(CProject* project);
    ~LoginScene() override;

    // Remembers whether the screen follows the logo (para's calling scene 20000).
    void showMap(const TScenePara* para) override;
    void showNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void handle(float dt) override;
    void paint() override;

    virtual void loginAction();
    void editBoxEditingDidBegin(CCEditBox* box) override;
    void editBoxEditingDidEnd(CCEditBox* box) override;
    void editBoxTextChanged(CCEditBox* box, const std::string& text) override;
    void editBoxReturn(CCEditBox* box) override;

    // Command 2 with the GBK account and the 16-byte digest.
    void sendLoginRequest(const std::string& account, const std::string& digest);
    // True when an update dialog was shown.
    bool checkVersionUpdate();
    void saveUser();
    static bool isAllEnglishNum(const std::string& text);

    CCEditBox* m_pAccountBox = nullptr;  // recycled
    CCEditBox* m_pPasswordBox = nullptr; // recycled
    bool m_bRemember = false;
    bool m_bAutoLogin = false;
    bool m_bPasswordFromMemory = false; // the password box shows the remembered password
    bool m_bFromLogo = false;
    int64_t m_lShowTime = 0; // ms
    bool m_bEnterPending = false;
    StringItem* m_pVersionText = nullptr; // recycled

private:
    CSprite* tickBox(int tag);
    void setTick(int tag, bool on);
    // The account text the box showed last, to tell a real change from a confirm.
    std::string m_sAccountText;
};

// The login scene of 20001: CSdkLoginScene when the root's SDK platform id is
// set, else LoginScene; the caller owns it.
StudioWindow* __createLoginScene(CProject* project);

} // namespace tessel
