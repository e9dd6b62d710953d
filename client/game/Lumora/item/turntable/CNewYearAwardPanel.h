// CNewYearAwardPanel: the new-year turntable's stage pop-up (studio scene 351):
// the levels on nine stage positions with a marker on the current one; levels
// marked for the level-change animation take no position. Main thread only.
#pragma once

#include "CommonPopPanel.h"

namespace tessel {

class CABase;
class CSprite;
class XAPPNode;

class CNewYearAwardPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 351;
    static constexpr int kStageCount = 9;
    static constexpr int kMarkerObject = 1198;
    static constexpr int kCloseSprite = 0;

    explicit CNewYearAwardPanel(StudioWindow* parent);
    ~CNewYearAwardPanel() override;

    void show();
    void hide() override;
    void refresh();
    bool itemAction(Component* source, Component* item) override;
    bool closePanelItemAction(XAPPNode* node, XAPPNode* item);

    StudioWindow* m_pParentScene;
    CSprite* m_pStageMarker = nullptr;
    CABase* m_vStageAnchors[kStageCount] = {};
};

} // namespace tessel
