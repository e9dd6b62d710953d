// CSymposium32ListWin (studio scene 376): the bracket of the rounds from the
// preliminary to the round of 64, a scrolling list with one fight row per
// match, the player's own match first. A tap on a fought row asks the main
// window for its report with the selected stage. Main thread only.
#pragma once

#include <vector>

#include "CSymposiumListWinBase.h"
#include "SymposiumClock.h"
#include "TournamentMsg.h"

namespace tessel {

class CProject;
class CSymposiumMainWin;
class CSymposiumScene;
class List;

class CSymposium32ListWin : public CSymposiumListWinBase {
public:
    static constexpr int kStudioScene = 376;
    static constexpr int kListBase = 0;

    CSymposium32ListWin(CProject* project, CSymposiumMainWin* mainWin, CSymposiumScene* scene);
    ~CSymposium32ListWin() override;

    // Applied by the next bind or updateList.
    void setFightStatus(SymposiumStatus status) { m_nFightStatus = status; }
    void bindFightersData(const std::vector<ORVL::TMatchPlayerDb>& matches);
    void updateList();
    void clearList();
    void resetWin() { clearList(); }
    void showFightItemAction(Component* row) override;

    SymposiumStatus m_nFightStatus{};
    List* m_pList = nullptr;
    CSymposiumMainWin* m_pMainWin; // not owned
    CSymposiumScene* m_pScene;     // not owned
};

} // namespace tessel
