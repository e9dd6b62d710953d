// RefreshConfirmPanel: the robbery board's free-refresh pop-up on studio scene
// 248: the tries left on this board and the warning that a refresh starts a new
// round of robbery. Its refresh button asks the server for a new board (command
// 62, with the waiting indicator; the reply goes to the scene on screen, the
// board, which rebuilds itself); its other two buttons close it. The board makes
// it once and shows it while free refreshes are left. Main thread only.
#pragma once

#include "JieBiaoRefreshPanel.h"

namespace tessel {

class SceneBase;
class StringItem;

class RefreshConfirmPanel : public JieBiaoRefreshPanel {
public:
    static constexpr int kStudioScene = 248;
    static constexpr int kTriesBase = 0;
    static constexpr int kWarnBase = 1;
    // Sprite tags: refresh, and the two that only close.
    static constexpr int kCloseTag = 1;
    static constexpr int kRefreshTag = 2;
    static constexpr int kCancelTag = 3;

    explicit RefreshConfirmPanel(SceneBase* owner);

    void loadPanelInfo() override;
    // Command 62 through the scene host's queue, with the waiting indicator.
    static void onRequestJuZhen();

    StringItem* m_pTriesLine = nullptr;
    StringItem* m_pWarnLine = nullptr;

protected:
    Tap tapOf(int spriteType) const override;
    void requestRefresh() override { onRequestJuZhen(); }
};

} // namespace tessel
