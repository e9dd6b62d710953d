// RoleSpeakPanel: the role speech that closes a vitality sermon, over studio
// scene 313: one preacher's leading general, its name in the colour of its
// level and one of two lines of its rank. The more extra vitality the last
// sermon gave, the higher the rank that speaks. The vitality scene makes it
// with the adventure hub as owner, so it lies over the whole hub; a touch
// anywhere or the back key closes it, and closing makes the hub's current
// sub-scene, when it is the vitality scene, toast the vitality and redraw.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "CommonPopPanel.h"

namespace tessel {

class CABase;
class CAction;
class SceneBase;
class StringItem;

class RoleSpeakPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 313;

    explicit RoleSpeakPanel(SceneBase* owner);
    ~RoleSpeakPanel() override;

    void show();
    void hide() override;
    bool touchEventUp(int x, int y) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int, void*) override { return false; }

    // The rank that speaks for the extra vitality: 5 or more rank 1, 3 or 4 rank 2, else 3.
    static int32_t rankOf(int64_t extra);
    // One of the rank's lines, drawn with equal chance; empty for a rank without lines.
    std::string getContent(int32_t rank);
    void loadPanelInfo();
    void clearResource();

    SceneBase* m_pOwner = nullptr;
    StringItem* m_pNameText = nullptr;
    StringItem* m_pLineText = nullptr;
    CABase* m_pFigureAnchor = nullptr;
    CAction* m_pFigure = nullptr;
    std::map<int32_t, std::vector<std::string>> m_mapLines;
};

} // namespace tessel
