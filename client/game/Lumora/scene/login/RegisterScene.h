// RegisterScene: a new own account (scene 20004), built on studio scene 7: the
// account, password and confirmation boxes on layout bases 0 to 2 of layer 0,
// their hint labels on bases 3 to 5 (the mismatch hint hidden until the two
// passwords differ), the register button (sprite tagged 0) and the way back to
// the login (tag 1). It checks the three texts, sends command 3 and, when the
// server accepts, remembers the account (remember-password on, auto-login off)
// and goes on to the enter-game screen (20002). Main thread only.
#pragma once

#include <string>

#include "CCEditBox.h"
#include "SceneBase.h"

namespace tessel {

class StringItem;

class RegisterScene : public SceneBase, public CCEditBoxDelegate {
public:
    static const int kStudioScene = 7;
    enum ETag { TAG_REGISTER = 0, TAG_BACK = 1 };

    explicit RegisterScene(CProject* project);
    ~RegisterScene() override;

    void showMap(const TScenePara* para) override;
    // The studio window's show only, then all three boxes emptied.
    void showNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void paint() override;

    void registerAction();
    // Command 3 with the GBK account and the 16-byte digest.
    void sendRegisterRequest(const std::string& account, const std::string& digest);
    void saveUser();

    void editBoxEditingDidBegin(CCEditBox* box) override;
    void editBoxEditingDidEnd(CCEditBox* box) override;
    void editBoxTextChanged(CCEditBox* box, const std::string& text) override;
    void editBoxReturn(CCEditBox* box) override;

    CCEditBox* m_pAccountBox = nullptr;    // recycled
    CCEditBox* m_pPasswordBox = nullptr;   // recycled
    CCEditBox* m_pConfirmBox = nullptr;    // recycled
    StringItem* m_pAccountHint = nullptr;  // recycled
    StringItem* m_pPasswordHint = nullptr; // recycled
    StringItem* m_pMismatchHint = nullptr; // recycled
};

} // namespace tessel
