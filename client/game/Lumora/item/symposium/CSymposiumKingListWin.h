// CSymposiumKingListWin (studio scene 378): one best-of-three pairing of the
// semi-finals or of the final: three round rows and the pairing winner's card,
// with the bracket picture shown only while bound. A tap on a fought round asks
// the main window for that round's report. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "CSymposiumListWinBase.h"
#include "SymposiumClock.h"
#include "TournamentMsg.h"

namespace tessel {

class CProject;
class CSprite;
class CSymposiumKingFightItem;
class CSymposiumMainWin;
class CSymposiumScene;
class List;

class CSymposiumKingListWin : public CSymposiumListWinBase {
public:
    static constexpr int kStudioScene = 378;
    static constexpr int kListBase = 0;
    static constexpr int kWinnerBase = 1;
    static constexpr int kBracketSprite = 0;
    static constexpr int kRounds = 3;

    CSymposiumKingListWin(CProject* project, CSymposiumMainWin* mainWin, CSymposiumScene* scene);
    ~CSymposiumKingListWin() override;

    void setFightStatus(SymposiumStatus status) { m_nFightStatus = status; }
    void setFightStage(SymposiumStage stage) { m_nFightStage = stage; }
    SymposiumStage getFightStage() const { return m_nFightStage; }
    void setSymposiumIndex(int32_t half) { m_nSymposiumIndex = half; }
    int32_t getSymposiumIndex() const { return m_nSymposiumIndex; }
    // Three matches are the three rounds; any other count shows the first match
    // in every round. No match at all empties the window, as resetWin does.
    void bindFightersData(const std::vector<ORVL::TMatchPlayerDb>& matches, SymposiumStage stage);
    void updateItems();
    void clearList();
    void resetWin();
    void showFightItemAction(Component* row) override;

    CSymposiumMainWin* m_pMainWin; // not owned
    CSymposiumScene* m_pScene;     // not owned
    List* m_pList = nullptr;
    CSymposiumKingFightItem* m_pKingItem = nullptr;
    CSprite* m_pBracket = nullptr;
    SymposiumStatus m_nFightStatus{};
    SymposiumStage m_nFightStage = SYMPOSIUM_STAGE_PRE;
    int32_t m_nSymposiumIndex = 0;

private:
    void init();
    void dropKingItem();
};

} // namespace tessel
