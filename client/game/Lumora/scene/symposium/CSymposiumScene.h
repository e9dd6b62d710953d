// CSymposiumScene (20081): the periodic tournament. It keeps the clock (which
// tournament is current, when it starts, its phase, all from the server time and
// seven configuration keys), switches between the registration window before a
// start and the main window after it, lets the player view the current or the
// previous tournament, sends every tournament request, hears every tournament
// reply, and caches match lists and fight reports per stage in memory and in
// files under the data root. Everything happens at construction, in handle and
// in the callbacks of its sprites. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "SceneBase.h"
#include "SymposiumClock.h"
#include "WulinStores.h"

namespace tessel {

class CCommAwardPanel;
class CSprite;
class CSymposiumAwardPanel;
class CSymposiumMainWin;
class CSymposiumRegPanel;
class CSymposiumRegWin;
class GroupGuessPanel;
class GuessDetailPanel;
class MyCompetition;
class SetPetTeamPanel;
class Top4GuessPanel;
class TopGuessPanel;
class XAPPNode;

// Payload of "matchplayers": the stage and the tournament number the data
// belongs to. It lives on the poster's stack for the synchronous post only.
struct SymposiumMatchNotice {
    int32_t stage = 0;
    int32_t symposiumIndex = 0;
};

class CSymposiumScene : public SceneBase {
public:
    static constexpr int kStudioScene = 368;
    // Scene sprites: the title picture (takes no touches) and the rules button.
    static constexpr int kTitleSprite = 1;
    static constexpr int kRulesSprite = 2;
    // Project sprites of the top bar.
    static constexpr int kBarObject = 251;
    static constexpr int kBackObject = 369;
    static constexpr int kThisTurnObject = 1223;
    static constexpr int kLastTurnObject = 1224;
    // Where both windows sit, under the top bar.
    static constexpr int kWindowX = 0;
    static constexpr int kWindowY = 47;
    // The rules text of the configuration's scroll messages.
    static constexpr int kRulesTextId = 1;

    static constexpr const char* kNoticeMatchPlayers = "matchplayers";
    static constexpr const char* kNoticePkReports = "symposiumpkreports";
    static constexpr const char* kNoticePkRecord = "symposiumpkrecord";

    explicit CSymposiumScene(CProject* project);
    ~CSymposiumScene() override;

    void handle(float dt) override;
    // Event 12001 only; always 0.
    bool execute(int event, void* payload) override;

    // ---- clock (the two statics live in SymposiumClock.cpp, for the home too)
    // The number of the current tournament at the server time.
    static int32_t getWulinId();
    // The start of tournament id, in server seconds.
    static int32_t getBeginTime(int32_t id);

    CURRSYMPOSIUMSTATE getCurrWuLinState() const { return m_nWuLinState; }
    int32_t getCurSymposiumIndex() const { return m_nCurSymposiumIndex; }
    int32_t getOptSymposiumIndex() const { return m_nOptSymposiumIndex; }
    bool isViewingCurrent() const { return m_nOptSymposiumIndex == m_nCurSymposiumIndex; }

    // Number and phase from scratch, then the matching window.
    void checkInitShow();
    // The registration window counting down to beginTime (server seconds).
    void showRegWin(int32_t beginTime);
    void showSymposiumMainWin();

    // ---- sprite callbacks (each answers true)
    bool returnItemAction(XAPPNode* source, XAPPNode* item);
    bool thisTurnItemAction(XAPPNode* source, XAPPNode* item);
    bool lastTurnItemAction(XAPPNode* source, XAPPNode* item);
    bool showSymposiumRegPanel(XAPPNode* source, XAPPNode* item);

    // ---- requests (CSymposiumSceneRequests.cpp)
    // The match list of a stage of the viewed tournament.
    void requestSymposiumPlayers(SymposiumStage stage);
    // Bet candidates of stage 1, 5 or 8 of the current tournament; once received,
    // posted again at once instead of asked for.
    void requestGuessSymposiumPlayers(SymposiumStage stage);
    void setPkRequest(const ORVL::TGetWulinPkReport550ParamIn& request);
    const ORVL::TGetWulinPkReport550ParamIn& getWuLinPkReportParam() const { return m_stPkRequest; }
    // The fight report m_stPkRequest names.
    void reqeustSymposiumPkReports(SymposiumStage stage);
    // The player's own record (168).
    void requestMyCompletion(bool showWaiting);

    // ---- panels
    void showChangeContingentPanel();
    void showMyGamesPanel();
    void showMyGuessPanel();
    void showSymposiumAwardPanel();
    void showGetSymposiumAwardPanel();

    // ---- local cache (CSymposiumSceneCache.cpp)
    void addWuLinPlayers(SymposiumStage stage);
    void addWuLinPkReports(SymposiumStage stage);
    static void addWuLinPkReports(std::map<std::string, ORVL::TPKReport>& reports, const std::string& key,
                                  const ORVL::TPKReport& report);
    // Keeps the three values apart: each id as its byte length, ":" and the id,
    // then the round, so no two different matches share a key.
    static std::string SYMPOSIUMPKREPORTKEY(const std::string& player1, const std::string& player2, int32_t round);
    std::string SYMPOSIUMDATAPATH(const std::string& kind, int32_t number, const std::string& stagePart) const;
    bool writeWuLinPlayers(SymposiumStage stage, int32_t number);
    bool writeWuLinPkReports(SymposiumStage stage, int32_t number);
    bool readWuLinPlayers(SymposiumStage stage, int32_t number, ORVL::TSymposiumPlayers& out);
    bool readWuLinPkReports(SymposiumStage stage, int32_t number, ORVL::TSymposiumPkReport& out);
    bool getCurrWuLinPlayers(SymposiumStage stage, ORVL::TSymposiumPlayers& out);
    bool getLastWuLinPlayers(SymposiumStage stage, ORVL::TSymposiumPlayers& out);
    bool getCurrWuLinPkReports(SymposiumStage stage, ORVL::TSymposiumPkReport& out);
    bool getLastWuLinPkReports(SymposiumStage stage, ORVL::TSymposiumPkReport& out);
    template <class R> static bool WriteJceDataToFile(const std::string& path, const R& record);
    template <class R> static bool CreateJceDataFromFile(const std::string& path, R& scratch, R& out);
    // Deletes the zone's tournament folders older than the previous tournament.
    void clearDirectory();

    SetPetTeamPanel* m_pSetTeamPanel = nullptr;
    GroupGuessPanel* m_pGroupGuessPanel = nullptr;
    Top4GuessPanel* m_pTop4GuessPanel = nullptr;
    TopGuessPanel* m_pTopGuessPanel = nullptr;
    GuessDetailPanel* m_pGuessDetailPanel = nullptr;
    MyCompetition* m_pMyCompetition = nullptr;
    CSprite* m_pReturnBtn = nullptr;
    CSprite* m_pThisTurnBtn = nullptr;
    CSprite* m_pLastTurnBtn = nullptr;
    CSymposiumRegWin* m_pRegWin = nullptr;
    CSymposiumMainWin* m_pMainWin = nullptr;
    CSymposiumAwardPanel* m_pAwardPanel = nullptr;
    CCommAwardPanel* m_pCommAwardPanel = nullptr;
    CSymposiumRegPanel* m_pRegPanel = nullptr;
    ORVL::TWulinPlayersAll m_stCurPlayers;
    ORVL::TWulinPkReportsAll m_stCurPkReports;
    ORVL::TWulinPlayersAll m_stLastPlayers;
    ORVL::TWulinPkReportsAll m_stLastPkReports;
    ORVL::TGetWulinPkReport550ParamIn m_stPkRequest;
    int32_t m_nCurSymposiumIndex = 2;
    int32_t m_nOptSymposiumIndex = 2;
    CURRSYMPOSIUMSTATE m_nWuLinState{};
    int32_t m_nLastSecond = 0;
    bool m_bGotGuessPre = false;
    bool m_bGotGuess32 = false;
    bool m_bGotGuess4 = false;

private:
    void initTopBar();
    // A copy of the project sprite, placed and appended; null when the project lacks it.
    CSprite* addTopBarSprite(int object, int x, int y, int priority);
    // Makes number the current tournament; a change moves or drops the stores (below).
    void setCurrentNumber(int32_t number);
    void applyReading(int32_t number, CURRSYMPOSIUMSTATE phase);
    // Posts "matchplayers" with the stage and number, from this frame.
    void postMatchPlayers(int32_t stage, int32_t number);
    void exectGetMatchPlayerResponse(int32_t cmd);
    void exectGetPkReportsResponse(int32_t cmd);
    void reloadGuessDetailPanel();
    std::string zoneFolder() const;
};

} // namespace tessel
