// OperationConfirmPanel: the league's yes-or-no pop-up over its darkened owner,
// built from the shell's dialog scene 11. It sends nothing and keeps no pending
// operation: the owner listens to its clicks (tag 1 confirm, tag 2 cancel),
// records what is to be confirmed before show, and hides it. Main thread only.
#pragma once

#include <string>

#include "CommonPopPanel.h"

namespace tessel {

class SceneBase;
class StringItem;

class OperationConfirmPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 11;
    static constexpr int kTextBase = 0;
    static constexpr int kConfirmTag = 1;
    static constexpr int kCancelTag = 2;

    explicit OperationConfirmPanel(SceneBase* owner);

    void handle(float dt) override;
    bool execute(int event, void* data) override;
    // Sets the text and keeps one copy of the panel on top of the owner's pop-ups,
    // centred under the pop-up mask.
    void show(std::string text);
    void hide() override;

    SceneBase* m_pOwnerScene;
    StringItem* m_pMessageText = nullptr;
};

} // namespace tessel
