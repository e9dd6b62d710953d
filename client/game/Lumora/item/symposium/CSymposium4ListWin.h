// CSymposium4ListWin (studio scene 377): one zone's bracket as a fixed
// picture: eight player slots of the first round, the lines of three rounds,
// seven fight buttons and the zone winner's card. Once the zone is fought the
// lines light the winners' paths and a button asks the main window for its
// match's report. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "StudioWindow.h"
#include "SymposiumClock.h"
#include "TournamentMsg.h"

namespace tessel {

class CABase;
class CProject;
class CSprite;
class CSymposium4KingFightItem;
class CSymposiumMainWin;
class CSymposiumScene;
class XAPPNode;

class CSymposium4ListWin : public StudioWindow {
public:
    static constexpr int kStudioScene = 377;
    static constexpr int kSlots = 9;
    static constexpr int kWinnerSlot = 8;
    static constexpr int kButtons = 7;
    static constexpr int kFirstButtonBase = 9;
    static constexpr int kButtonObject = 1297;
    static constexpr int kButtonPriority = 10;
    static constexpr int kRound1Matches = 4;
    static constexpr int kRound2Matches = 2;
    static constexpr int kRound1Lines = 8;
    static constexpr int kRound2Lines = 4;
    static constexpr int kFinalLines = 2;
    static constexpr int kWinnerLineSprite = 14;

    CSymposium4ListWin(CProject* project, CSymposiumMainWin* mainWin, CSymposiumScene* scene);
    ~CSymposium4ListWin() override;

    void setZoneIndex(int zone) { m_nZoneIndex = zone; }
    int getZoneIndex() const { return m_nZoneIndex; }
    void setFightStatus(SymposiumStatus status) { m_nFightStatus = status; }
    void bindFightersData(const std::vector<ORVL::TMatchPlayerDb>& round1,
                          const std::vector<ORVL::TMatchPlayerDb>& round2, const ORVL::TMatchPlayerDb& final);
    // Frames by the status, then the winner card.
    void updateListWin();
    void showOrHideSprites(bool show);
    void clearVector();
    void resetWin();
    // The fight buttons' callback; true in every case.
    bool showFightItemAction(XAPPNode* target, XAPPNode* sender);

    CSymposiumMainWin* m_pMainWin; // not owned
    CSymposiumScene* m_pScene;     // not owned
    SymposiumStatus m_nFightStatus{};
    int32_t m_nZoneIndex = 0;
    std::vector<Component*> m_vItems;
    CABase* m_pSlots[kSlots] = {};
    CABase* m_pButtonBases[kButtons] = {};
    CSprite* m_pButtons[kButtons] = {};
    CSprite* m_pRound1Lines[kRound1Lines] = {};
    CSprite* m_pRound2Lines[kRound2Lines] = {};
    CSprite* m_pFinalLines[kFinalLines] = {};
    CSprite* m_pWinnerLine = nullptr;
    std::vector<ORVL::TMatchPlayerDb> m_vRound1;
    std::vector<ORVL::TMatchPlayerDb> m_vRound2;
    ORVL::TMatchPlayerDb m_stFinal;
    CSymposium4KingFightItem* m_pKingItem = nullptr;

private:
    void init();
    void dropKingItem();
    // Every line and button, for the walks that treat them alike.
    std::vector<CSprite*> lines() const;
};

} // namespace tessel
