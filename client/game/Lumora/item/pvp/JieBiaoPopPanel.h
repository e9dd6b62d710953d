// JieBiaoPopPanel: the robbery board's fight-confirm pop-up on studio scene
// 218: the tapped cart's kind, its owner's portrait, name and agency level,
// and the player's daily count out of three. Its buttons fight the cart
// (command 65 with the cart's place on the board), ask a friend's help (the
// board's friend-help panel) or close. Without tries left it leads to buying
// an extra try while more may be bought this board, else to a dialog. The
// board makes one and reuses it; the arena tutorial makes its own with panel
// kind 11. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "ArenaMsg.h"
#include "CommonPopPanel.h"

namespace tessel {

class CAction;
class CSprite;
class JieBiaoItem;
class SceneBase;
class StringItem;

class JieBiaoPopPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 218;
    static constexpr int kKindSprite = 0;
    static constexpr int kPortraitBase = 0;
    static constexpr int kNameBase = 1;
    static constexpr int kLevelKeyBase = 2;
    static constexpr int kLevelBase = 3;
    static constexpr int kCountBase = 5;
    // Button tags.
    static constexpr int kHelpTag = 1;
    static constexpr int kCloseTag = 2;
    static constexpr int kFightTag = 3;
    // The board's own panel; the tutorial's confirm panel is kind 11.
    static constexpr int kBoardKind = 0;
    static constexpr int kGuideKind = 11;

    explicit JieBiaoPopPanel(SceneBase* owner, int32_t kind = kBoardKind);
    ~JieBiaoPopPanel() override;

    // Keeps copies of the rows and the record and the cell, fills the panel and
    // stacks it centred on the owner; nothing without an owner.
    void show(std::vector<std::vector<JieBiaoItem*>> rows, JieBiaoItem* cell, ORVL::TMatrixGridInfo info);
    void loadPanelInfo();
    // The fight button: command 65, or the way to more tries.
    void onRequestPk();
    void hide() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int message, void* data) override;

    SceneBase* m_pScene;
    int32_t m_nPanelKind;
    ORVL::TMatrixGridInfo m_stGridInfo;
    std::vector<std::vector<JieBiaoItem*>> m_vItemRows; // compared, never dereferenced
    JieBiaoItem* m_pItem = nullptr;
    CSprite* m_pKindSprite = nullptr;
    CAction* m_pPortrait = nullptr; // owned
    StringItem* m_pNameText = nullptr;
    StringItem* m_pLevelText = nullptr;
    StringItem* m_pCountText = nullptr;
};

} // namespace tessel
