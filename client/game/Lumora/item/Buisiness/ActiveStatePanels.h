// The exchange page's own-state panels: the player's event score and total
// ingots, and on the score-rank page the own event rank too, as the model holds
// them when refreshed. Main thread only.
#pragma once

#include <vector>

#include "StudioWindow.h"

namespace tessel {

class CProject;
class StringItem;

class CMyActiveStatePanel : public StudioWindow {
public:
    ~CMyActiveStatePanel() override;
    virtual void refresh() = 0;

protected:
    // A value label over the base of layout 0, owned by the panel.
    StringItem* newLabel(int base);

private:
    std::vector<StringItem*> m_vLabels;
};

class CMyRankStatePanel : public CMyActiveStatePanel {
public:
    static constexpr int kStudioScene = 514;
    static constexpr int kScoreBase = 8, kYuanBaoBase = 9, kRankBase = 10;

    CMyRankStatePanel(CProject* project, StudioWindow* owner);
    void refresh() override;

    StringItem* m_pScoreLabel = nullptr;
    StringItem* m_pYuanBaoLabel = nullptr;
    StringItem* m_pRankLabel = nullptr;
};

class CMyScoreStatePanel : public CMyActiveStatePanel {
public:
    static constexpr int kStudioScene = 513;
    static constexpr int kScoreBase = 7, kYuanBaoBase = 8;

    CMyScoreStatePanel(CProject* project, StudioWindow* owner);
    void refresh() override;

    StringItem* m_pScoreLabel = nullptr;
    StringItem* m_pYuanBaoLabel = nullptr;
};

} // namespace tessel
