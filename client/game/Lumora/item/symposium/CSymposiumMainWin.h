// CSymposiumMainWin (studio scene 379): the screen of a running or finished
// tournament inside the tournament scene: the stage list (three section titles
// and twelve stage rows), the fight status banner of the selected stage, the
// bracket area filled by one of three bracket windows, and the change-team,
// my-competition, my-guess and awards buttons with the guess tip. It sends no
// request itself: it asks the scene for match lists, reports and the own record
// and hears the scene's three notifications. A report it finds is played in the
// fight scene, pushed over the tournament. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "FightDefs.h"
#include "StudioWindow.h"
#include "SymposiumClock.h"
#include "TournamentMsg.h"

namespace tessel {

class CAction;
class CProject;
class CSprite;
class CSymposium32ListWin;
class CSymposium4ListWin;
class CSymposiumFightStatusBanner;
class CSymposiumKingListWin;
class CSymposiumListItem;
class CSymposiumScene;
class List;
class XAPPNode;

class CSymposiumMainWin : public StudioWindow {
public:
    static constexpr int kStudioScene = 379;
    static constexpr int kBannerBase = 0;
    static constexpr int kBracketBase = 1;
    static constexpr int kListBase = 2;
    static constexpr int kChangeTeamSprite = 0;
    static constexpr int kMyCompetitionSprite = 1;
    static constexpr int kMyGuessSprite = 2;
    static constexpr int kAwardsSprite = 3;
    static constexpr int kTipObject = 1757;
    static constexpr int kTipDropY = 5;
    static constexpr int kRows = 15;
    // Button frames: active and greyed (a greyed button still answers with a toast).
    static constexpr int kActiveFrame = 0;
    static constexpr int kGreyFrame = 2;

    CSymposiumMainWin(CProject* project, CSymposiumScene* scene);
    ~CSymposiumMainWin() override;

    void initMainWin();
    // Row statuses by the phase (all finished for the previous tournament), own
    // marks, buttons, then the remembered or the phase's selection. The scene
    // calls it on every show.
    void updateMainWin();
    // The stage of the last clicked row: the stage of a bracket window's reports.
    SymposiumStage getSymposiumListItemStage() const { return m_nSelectedStage; }
    // A bracket window's fought match: its cached report plays, else the scene fetches it.
    void requestSymposiumPkReport(const ORVL::TGetWulinPkReport550ParamIn& request, SymposiumStage stage);
    // Nothing while hidden; else once per server second the phase check and the guess tip.
    void handle(float dt) override;

    // ---- callbacks (each answers true)
    bool symposiumListItemAction(XAPPNode* sender, XAPPNode* item);
    bool symposiumChangeFightersItemAction(XAPPNode* sender, XAPPNode* item);
    bool symposiumMyCompleteItemAction(XAPPNode* sender, XAPPNode* item);
    bool symposiumMyGuessItemAction(XAPPNode* sender, XAPPNode* item);
    bool symposiumAwardsItemAction(XAPPNode* sender, XAPPNode* item);
    // Notifications: payloads are the poster's, read during the call only.
    void getMatchPlayerSuccess(void* payload);
    void getPkReportSuccess(void* payload);
    void getMyCompletionSuccess(void* payload);

    void setFocusListItem();
    void updateBanner();
    void updateMeOnListItem();
    void updateBtnState();
    void updateTipState();
    bool isViewingCurrent() const;
    // The row of (stage, index), or null: stages up to 64 are rows 1 to 5, the
    // zones rows 7 to 10, the halves rows 12 and 13, the final row 14.
    CSymposiumListItem* getListItemByStage(int32_t stage, int32_t index) const;

    List* m_pList = nullptr;
    std::vector<CSymposiumListItem*> m_vRows; // the list's rows in order, owned
    CSymposiumFightStatusBanner* m_pFightStatusBanner = nullptr;
    CSymposium32ListWin* m_p32ListWin = nullptr;
    CSymposium4ListWin* m_p4ListWin = nullptr;
    CSymposiumKingListWin* m_pKingListWin = nullptr;
    CSymposiumScene* m_pScene; // not owned
    SymposiumStage m_nSelectedStage = SYMPOSIUM_STAGE_PRE;
    CSprite* m_pChangeTeamBtn = nullptr;
    CSprite* m_pMyCompetitionBtn = nullptr;
    CSprite* m_pMyGuessBtn = nullptr;
    CAction* m_pGuessTip = nullptr;
    int32_t m_nLastSecond = 0;
    int32_t m_nPrevFocusStage = -1;
    int32_t m_nPrevFocusIndex = 0;
    int32_t m_nCurFocusStage = -1;
    int32_t m_nCurFocusIndex = 0;
    int32_t m_nWuLinState = -1;
    CSymposiumListItem* m_pFocusItem = nullptr;
    // What the fight scene reads while it plays a report.
    tag_FightPara m_stFightPara{FIGHT_TYPE_REPLAY, 0, BATTLE_FROM_REPLAY, -1};

private:
    void addSymposium32ItemToList();
    void addSymposium4ItemToList();
    void addSymposiumKingItemToList();
    // Rows first to end - 1 of the stage list's table, appended in order.
    void addRows(size_t first, size_t end);
    void addRow(int32_t kind, SymposiumStage stage, int32_t index, const char* text, const char* text2);
    void showSymposium32ListWin(SymposiumStage stage, SymposiumStatus status);
    void showSymposium4ListWin(int32_t zone, SymposiumStatus status);
    void showSymposiumKingListWin(SymposiumStage stage, int32_t half, SymposiumStatus status);
    // Makes the window at the bracket base on first use, shows it, hides the others.
    template <class W> W* bracketWindow(W*& window);
    // The viewed tournament's cache of the stage; false when it holds none.
    bool viewedPlayers(SymposiumStage stage, ORVL::TSymposiumPlayers& out);
    bool viewedReports(SymposiumStage stage, ORVL::TSymposiumPkReport& out);
    // Zone z of the cached stages 32, 16 and 8 into the zone window, else empties
    // it; false when one of the three is not cached.
    bool bindZone(int32_t zone, bool fromCurrent);
    // The stage-4 group of the pairing window's half: its three matches when the group holds six.
    static std::vector<ORVL::TMatchPlayerDb> halfOf(const std::vector<ORVL::TMatchPlayerDb>& group, int32_t half);
    void playReport(const ORVL::TPKReport& report);
    // Plays the request's match from the stage's cache; false when the cache holds no report of it.
    bool playViewedReport(const ORVL::TGetWulinPkReport550ParamIn& request, SymposiumStage stage);
    // The viewed record's best bracket and fights; false when the record covers
    // neither tournament it names.
    bool viewedRecord(int32_t& rank, const std::map<int32_t, ORVL::TWulinPkRecord>*& fights) const;
    void markRow(int32_t row);
    static void setButton(CSprite* button, bool active);
};

} // namespace tessel
