// JieBiaoScene (20043): the robbery board, drawn from studio scene 215. Rows of
// convoy cells (a head, carts, a chest at the end) are built from the stored
// board, tag 4 of the robbery state, on the slot bases 6 x row + column of
// layout 0, over a rolling road. The header shows the season record, silver,
// yuanbao, the tries left, the free refreshes and the war-drum bonus. A tapped
// cart opens the fight-confirm panel; the fight's reply (65, or 118 with a
// friend's help) shows the battle scene, and a won fight comes back to play the
// server's changes on the cells (JieBiaoSceneFight.cpp), editing the stored
// board in step. The board is fetched (61) on its first showing of a server
// day, after a refresh and when the server answers 316. The arena tutorial's
// robbery scene derives from it. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "FightDefs.h"
#include "JieBiaoOwner.h"
#include "SceneBase.h"

namespace ORVL {
struct TMatrixGridInfo;
}

namespace tessel {

class CAction;
class CCommAwardPanel;
class CJiebiaoAddFightPanel;
class CJiebiaoAddTimePanel;
class CSprite;
class JieBiaoHelp;
class JieBiaoItem;
class JieBiaoPopPanel;
class JieBiaoRuleTipsPanel;
class RefreshConfirmPanel;
class RefreshConfirmPanel2;
class RollImgBg;
class StringItem;

class JieBiaoScene : public SceneBase, public JieBiaoOwner {
public:
    static constexpr int kStudioScene = 215;
    // Layout 0: six slot bases a row from 0, five rows of them (the ids from 30 on
    // name the header's bases); the header's bases; the road's.
    static constexpr int kSlotsPerRow = 6;
    static constexpr int kSlotCount = 30;
    static constexpr int kRecordKeyBase = 31;
    static constexpr int kRecordBase = 32;
    static constexpr int kCoinBase = 35;
    static constexpr int kSilverBase = 36;
    static constexpr int kTriesKeyBase = 37;
    static constexpr int kTriesBase = 38;
    static constexpr int kFreeRefreshBase = 39;
    static constexpr int kRoadBase = 40;
    static constexpr int kYuanbaoIconBase = 43;
    static constexpr int kYuanbaoBase = 44;
    static constexpr int kDrumBonusBase = 45;
    // Layout 1: where the generals button's dot sits.
    static constexpr int kTeamDotBase = 4;
    // Scene sprites: a decoration, the board's mark, the drum and extra-tries
    // buttons, and one hidden.
    static constexpr int kDecorSprite = 3;
    static constexpr int kBoardMarkSprite = 6;
    static constexpr int kDrumSprite = 7;
    static constexpr int kHiddenSprite = 8;
    static constexpr int kAddTimesSprite = 9;
    // Header button tags.
    static constexpr int kTagHub = 0;
    static constexpr int kTagRefresh = 2;
    static constexpr int kTagGenerals = 4;
    static constexpr int kTagPreview = 6;
    // Project objects.
    static constexpr int kRoadObject = 715;
    static constexpr int kCoinIconObject = 542;
    static constexpr int kYuanbaoIconObject = 537;
    static constexpr int kRulesButtonObject = 1310;
    static constexpr int kTeamDotObject = 1757;
    static constexpr int kRulesButtonX = 185;
    static constexpr int kRulesButtonY = 5;
    // The generals screen's mode that selects the own general when it can be raised.
    static constexpr int kGeneralsMode = 107;
    // Result codes the board answers itself.
    static constexpr int kCodeNoTries = 318;
    static constexpr int kCodeStaleBoard = 316;
    // Silver of a chest or a taken cart grows by this much per level of the player.
    static constexpr int32_t kLevelBonus = 30;
    // The fight: a robbery {fight type 1, skipping allowed, the robbery's backgrounds, none chosen}.
    static constexpr const char* kFightWin = "FIGHT_RESULT_WIN";
    static constexpr const char* kFightLoss = "FIGHT_RESULT_LOSS";
    // Posted each time a cell ends its re-lay after a fight.
    static constexpr const char* kGridChangeEnd = "GRID_CHANGE_END";

    explicit JieBiaoScene(CProject* project);
    ~JieBiaoScene() override;

    void handle(float dt) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void showMap(const TScenePara* para) override;
    void NotifyActionStart(Component* c) override;
    // An effect of a change run, or the well-done animation, ended.
    void NotifyActionEnd(Component* c) override;

    // Sends the board query (or, with 62, the refresh) with the player's user id;
    // the reply reaches the scene on show. Needs no scene.
    static void onRequestJuZhen(int32_t cmd, bool showWaiting);

    // The header from the player model.
    void refresh();
    // Deletes every cell and builds the board again from the stored board.
    void createJuZhen();
    void deleteJuZhen();
    // Deletes the effects and the replaced cells of the last change run.
    void clearAction();
    // True when the stored board has no row or only empty rows.
    bool bEmpty();
    // Stops the road on an empty board, else rolls it and shows the board's mark.
    void checkIsEmpty();
    void showAddJieBiaoTimesPanel() override;
    void showAddFightingPanel();
    void showHelpFriend() override;
    // The perfect-robbery preview.
    void showBoxAwardPanel();
    bool gotoRuleTipsItemAction(XAPPNode* clicked, XAPPNode* target);
    bool addJieBiaoTimesItemAction(XAPPNode* clicked, XAPPNode* target);
    bool addFightAbilityItemAction(XAPPNode* clicked, XAPPNode* target);

    // ---- after a fight (JieBiaoSceneFight.cpp)
    // Observers of the battle's result: each stops observing both.
    void returnFromFightWin(void* object);
    void returnFromFightLoss(void* object);
    // One-shot scheduled steps of the change run; each unschedules itself first.
    void moveEnemy(float dt);
    void playAnim(float dt);
    void starReset(float dt);
    void genNormalAward(float dt);
    void genSmallAward(float dt);
    void genBigAward(float dt);
    void showWellDoneAction(float dt);
    void wait1s(float dt);
    // Gold chests fall onto their cells.
    void moveAward();
    // Every cell moves to its slot again; the last call's ends count.
    void reSetJuZhen();
    // Rows left with their head and chest (or less) drive off; the award toasts.
    void checkLine();
    void reSetJuZhenEnd();
    void endMove(Component* chest, void* cell);
    void onStartMoveBaoChe(Component* sprite, void* cell);
    void onEndBoxDropNullLine(Component* sprite, void* cell);
    void showNormalValue(int value);
    void showSmallValue(int value);
    void showBigValue(int value);
    // A burst of coins from (x, y) to the header.
    void playDropCoinAction(int x, int y);
    void showFullJieBiaoAwardPanel();

    // The cell at (row, column) of the screen's rows, or null.
    JieBiaoItem* cellAt(size_t row, size_t column);
    // Slot base 6 x row + column, null (with a log line) when the scene lacks it.
    CABase* slotBase(size_t row, size_t column);
    // The bounds of the cell's slot base (empty when the scene lacks it).
    void placeOnSlot(Component* cell, size_t row, size_t column);

    std::vector<std::vector<JieBiaoItem*>> m_vItemRows; // owned, parallel to the stored board
    JieBiaoItem* m_pSelectedItem = nullptr;
    // Charm the next cart toast reports when the fight report has none (the tutorial sets it).
    int32_t m_nPendingCharm = 0;
    JieBiaoPopPanel* m_pPopPanel = nullptr;
    JieBiaoHelp* m_pHelpPanel = nullptr;
    RefreshConfirmPanel* m_pRefreshPanel = nullptr;
    RefreshConfirmPanel2* m_pRefreshPanel2 = nullptr;
    JieBiaoRuleTipsPanel* m_pRulePanel = nullptr;
    CJiebiaoAddTimePanel* m_pAddTimePanel = nullptr;   // owned
    CJiebiaoAddFightPanel* m_pAddFightPanel = nullptr; // owned
    CCommAwardPanel* m_pBoxAwardPanel = nullptr;       // owned
    CCommAwardPanel* m_pFullAwardPanel = nullptr;      // owned
    RollImgBg* m_pRollBg = nullptr;                    // owned
    StringItem* m_pRecordText = nullptr;
    StringItem* m_pSilverText = nullptr;
    StringItem* m_pYuanbaoText = nullptr;
    StringItem* m_pTriesText = nullptr;
    StringItem* m_pFreeRefreshText = nullptr;
    StringItem* m_pDrumBonusText = nullptr; // owned
    CSprite* m_pCoinIcon = nullptr;
    CSprite* m_pBoardMark = nullptr;
    CSprite* m_pRulesButton = nullptr;
    CAction* m_pTeamDot = nullptr;
    std::vector<JieBiaoItem*> m_vDepartingItems; // owned
    std::vector<JieBiaoItem*> m_vRemovedItems;   // owned
    std::vector<JieBiaoItem*> m_vDropTargets;
    std::vector<Component*> m_vEffects;       // owned
    std::vector<Component*> m_vReplacedItems; // owned
    bool m_bBombPlaying = false;
    bool m_bFightPending = false;
    int32_t m_nNormalAward = 0;
    int32_t m_nSmallAward = 0;
    int32_t m_nBigAward = 0;
    CAction* m_pWellDoneAction = nullptr;
    CAction* m_pWellDoneLoop = nullptr;
    // What the battle scene reads from the scene parameters' extra.
    tag_FightPara m_stFightPara;

private:
    // The constructor's steps: the header's labels and icons, then the buttons' callbacks.
    void buildHeader(CProject* project);
    void buildButtons(CProject* project);
    // The stored board's cell (row, column), or null.
    ORVL::TMatrixGridInfo* storedAt(size_t row, size_t column);
    // A configuration value as an integer (0 when absent).
    int32_t confValue(const char* key);
    // One change of the last fight (JieBiaoSceneFight.cpp).
    void applyChange(int32_t kind, int32_t column, int32_t row, int32_t value);
    // The award of kind 2, id 10000 and count "perfect_pvp", alone on the panel.
    void showPerfectAward(CCommAwardPanel* panel);
    // One coin from (x, y): a jump by dx, a short wait, the flight to the header; false
    // without its picture.
    bool dropCoin(int x, int y, int dx);
    // Starts a finite effect of project object, action index, at (x, y), marked.
    CAction* startEffect(int object, int action, int x, int y, int marker);
};

} // namespace tessel
