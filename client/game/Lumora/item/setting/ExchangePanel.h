// ExchangePanel: the home's redeem-code pop-up (studio scene 317): a box for a
// gift code of plausible length, sent unchanged with command 123; the server
// decides what it is worth and the home takes the reply. Main thread only.
#pragma once

#include <string>

#include "CCEditBox.h"
#include "CommonPopPanel.h"

namespace tessel {

class SceneBase;

class ExchangePanel : public CommonPopPanel, public CCEditBoxDelegate {
public:
    static constexpr int kStudioScene = 317;
    static constexpr int kKeyArea = 0;  // layout 0
    static constexpr int kEditArea = 1; // layout 0
    static constexpr int kEditDrop = 8;
    static constexpr int kEditFont = 16;
    static constexpr int kMaxCharacters = 12;
    static constexpr int kMinBytes = 3;
    static constexpr int kMaxBytes = 18;
    static constexpr int kTagClose = 2;
    static constexpr int kTagConfirm = 3;
    static constexpr int kTagCancel = 4;

    explicit ExchangePanel(SceneBase* scene);
    ~ExchangePanel() override;

    void show();
    void hide() override;
    bool itemAction(Component* source, Component* item) override;
    // Queues 123 with the typed text under the waiting indicator; false when it could not go out.
    bool onRequestCdKey();
    bool execute(int event, void* payload) override;
    void handle(float dt) override;

    void editBoxEditingDidBegin(CCEditBox* box) override;
    void editBoxEditingDidEnd(CCEditBox* box) override;
    void editBoxTextChanged(CCEditBox* box, const std::string& text) override;
    void editBoxReturn(CCEditBox* box) override;

    SceneBase* m_pScene; // not owned
    CCEditBox* m_pEditBox = nullptr;

private:
    std::string typedText();
};

} // namespace tessel
