// CPvpMasterAwardPanel (studio scene 492, shared): the sect rank contest's
// award pop-up with three tabs: best-rank awards, daily rank awards and the
// half-hourly pay table (selected first). Red dots mark the tabs with an award
// to claim; a tip line explains the selected tab; the player's own rank shows
// beside. Each tab's panel is made on its first selection. Main thread only.
#pragma once

#include <cstdint>

#include "CommonPopPanel.h"

namespace tessel {

class CAction;
class CSprite;
class DayAwardPanel;
class SceneBase;
class SpecifyAwardPanel;
class StringItem;
class TopAwardPanel;

class CPvpMasterAwardPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 492;
    static constexpr int kTopTabSprite = 1;
    static constexpr int kDayTabSprite = 2;
    static constexpr int kSpecifyTabSprite = 3;
    static constexpr int kCloseSprite = 6;
    static constexpr int kTabAreaBase = 1;
    static constexpr int kRankKeyBase = 2;
    static constexpr int kRankValueBase = 3;
    static constexpr int kSpecifyBase = 4; // layout 1
    static constexpr int kDotObject = 1757;
    static constexpr int kTipY = 104;

    explicit CPvpMasterAwardPanel(SceneBase* scene);
    ~CPvpMasterAwardPanel() override;

    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    void hide() override;
    void init();
    void show(int32_t sectId);
    void loadPanelInfo();
    void setFlags();
    bool isCanGetWeekAward() const;
    bool isCanGetTopAward() const;

    SceneBase* m_pScene; // not owned
    int32_t m_nSectId = 0;
    DayAwardPanel* m_pDayAwardPanel = nullptr;
    TopAwardPanel* m_pTopAwardPanel = nullptr;
    SpecifyAwardPanel* m_pSpecifyAwardPanel = nullptr;
    CSprite* m_pTopTab = nullptr;
    CSprite* m_pDayTab = nullptr;
    CSprite* m_pSpecifyTab = nullptr;
    CSprite* m_pCurTab = nullptr;
    CAction* m_pWeekDot = nullptr;
    CAction* m_pTopDot = nullptr;
    StringItem* m_pTipText = nullptr;
    StringItem* m_pMyRankKey = nullptr;
    StringItem* m_pMyRankValue = nullptr;
};

} // namespace tessel
