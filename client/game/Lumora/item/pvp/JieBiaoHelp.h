// JieBiaoHelp: the robbery board's friend-help pop-up on studio scene 219: the
// player's silver and the friends, strongest first, each with the pay a
// helping friend earns. Asking a friend who has not helped yet sends the fight
// with that friend's help (command 118, with the waiting indicator; the reply
// goes to the scene on screen, the board, which starts the fight); a friend
// who already helped only gets a toast. The board makes it once and shows it
// with its cells and the chosen one; the rows are rebuilt at every showing.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CommonPopPanel.h"

namespace tessel {

class BaseList;
class JieBiaoItem;
class SceneBase;
class StringItem;

class JieBiaoHelp : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 219;
    static constexpr int kSilverBase = 1;
    static constexpr int kListBase = 2;
    // The panel's close sprite, and the ask button of a row.
    static constexpr int kCloseTag = 3;
    static constexpr int kAskTag = 3;

    explicit JieBiaoHelp(SceneBase* owner);
    ~JieBiaoHelp() override;

    // Keeps the board's cells (compared, never read) and the chosen cell's owner,
    // builds the rows and stacks the panel centred on the owner; nothing without one.
    void show(const std::vector<std::vector<JieBiaoItem*>>& grid, JieBiaoItem* target);
    void hide() override;
    // Deletes the rows and scrolls the list to the top.
    void clear();
    void loadPanelInfo();
    // 1 when a non-empty entry of the friends who already helped is uid, else 0.
    static int getHelpStatus(const std::string& uid);
    // The fight with that friend's help, or the used-up dialog without tries.
    void onRequestPk(const std::string& friendUid);

    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int message, void* data) override;

    SceneBase* m_pScene;
    BaseList* m_pList = nullptr;
    StringItem* m_pSilverLabel = nullptr;
    std::vector<std::vector<JieBiaoItem*>> m_vGrid;
    JieBiaoItem* m_pTarget = nullptr;
    std::string m_sTargetUid; // the chosen cell's owner when shown
};

} // namespace tessel
