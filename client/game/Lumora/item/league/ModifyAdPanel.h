// ModifyAdPanel: the pop-up of studio scene 420 in which the leader or a deputy
// edits the league's announcement (kind 0) or declaration (kind 1). It sends 186
// only for a changed text, the kind stored first for the reply's handler; the
// scene shown takes the reply. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "CCEditBox.h"
#include "CommonPopPanel.h"

namespace tessel {

class SceneBase;
class StringItem;

class ModifyAdPanel : public CommonPopPanel, public CCEditBoxDelegate {
public:
    static constexpr int kStudioScene = 420;
    // Layout 0: the box, the hint.
    static constexpr int kBoxBase = 0;
    static constexpr int kLimitBase = 1;
    // Layout 1: close, the title (its frame is the kind), submit.
    static constexpr int kCloseTag = 1;
    static constexpr int kTitleTag = 3;
    static constexpr int kSubmitTag = 4;
    static constexpr int kKindAnnouncement = 0;
    static constexpr int kKindDeclaration = 1;

    explicit ModifyAdPanel(SceneBase* owner);

    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* data) override;
    void hide() override;
    // Before show: the kind, its title frame, hint and the box's maximum.
    void setType(int kind);
    void show();
    // The box takes the stored text of the kind, which is what a submit compares with.
    void loadPanelInfo();

    void editBoxEditingDidBegin(CCEditBox* box) override;
    void editBoxEditingDidEnd(CCEditBox* box) override;
    void editBoxTextChanged(CCEditBox* box, const std::string& text) override;
    void editBoxReturn(CCEditBox* box) override;

    SceneBase* m_pOwnerScene;
    CCEditBox* m_pEditBox = nullptr;
    int32_t m_nType = 0;
    std::string m_sOldText;
    StringItem* m_pLimitText = nullptr;

private:
    void submit();
};

} // namespace tessel
