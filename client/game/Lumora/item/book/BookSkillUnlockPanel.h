// BookSkillUnlockPanel: the confirmation pop-up that opens a locked secret-book
// slot of a general at the fixed price MONEY_UNLOCK_ESCOTER (studio scene 98).
// Confirm sends request 32 for the general it was last shown for and closes;
// the reply goes to the owner screen, which redraws the slots. The formation
// screen makes it once and shows it again for any general. Main thread only.
#pragma once

#include <cstdint>

#include "CommonPopPanel.h"

namespace tessel {

class SceneBase;
class StringItem;

class BookSkillUnlockPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 98;
    static constexpr int kConfirmSprite = 0;
    static constexpr int kCancelSprite = 3;

    explicit BookSkillUnlockPanel(SceneBase* scene);
    ~BookSkillUnlockPanel() override;

    void show(int generalId);
    void hide() override;
    // Whether the panel stands on its owner's pop-ups.
    bool isOpen();

    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* data) override;

    SceneBase* m_pOwnerScene;
    int32_t m_nGeneralId = 0;
    StringItem* m_pPromptText = nullptr;
    StringItem* m_pPriceText = nullptr;

private:
    static void ownerDeleted(void* watch, SceneBase* scene);
    struct OwnerWatch {
        BookSkillUnlockPanel* panel;
    } m_stOwnerWatch{this};
};

} // namespace tessel
