// FriendFindPanel: the random players' pop-up of studio scene 198 in which the
// player types another player's id (at most 8 characters, numeric keyboard).
// Its look-up button sets the owner's search id and asks the player's summary
// (69) with the waiting indicator; the owner shows the found row when the reply
// arrives. Made once by the owner and shown again on each find. Main thread only.
#pragma once

#include <string>

#include "CCEditBox.h"
#include "CommonPopPanel.h"

namespace tessel {

class FriendRandomScene;

class FriendFindPanel : public CommonPopPanel, public CCEditBoxDelegate {
public:
    static constexpr int kStudioScene = 198;
    // Layout 0: the caption and the box's place.
    static constexpr int kCaptionBase = 0;
    static constexpr int kIdBase = 1;
    // Layout 1.
    static constexpr int kFindTag = 0;
    static constexpr int kCloseTag = 3;
    // Player ids are unsigned 32-bit numbers: up to ten digits.
    static constexpr int kIdMaxLength = 10;

    explicit FriendFindPanel(FriendRandomScene* owner);
    ~FriendFindPanel() override;

    void handle(float dt) override;
    bool itemAction(Component* source, Component* owner) override;
    bool execute(int event, void* data) override;
    void hide() override;
    void show();

    void editBoxEditingDidBegin(CCEditBox* box) override;
    void editBoxEditingDidEnd(CCEditBox* box) override;
    void editBoxTextChanged(CCEditBox* box, const std::string& text) override;
    void editBoxReturn(CCEditBox* box) override;

    FriendRandomScene* m_pScene;
    CCEditBox* m_pIdEdit = nullptr;

private:
    void lookUp();
};

} // namespace tessel
