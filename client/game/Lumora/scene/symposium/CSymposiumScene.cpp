/*
 * Runs the tournament screen: it builds the top bar, reads the clock and decides whether the
 * registration window or the main window is visible. A clock reading passes through applyReading,
 * which sets the current number, the viewed number and the phase together; the phase then picks
 * the window. handle repeats this at most once per server second, and only while the current
 * tournament is viewed. The two tabs change the viewed number, which the main window and the
 * requests work from. Windows and panels are created on first use and kept until the destructor.
 */
#include "CSymposiumScene.h"

#include <cstdint>
#include <utility>

#include "CCommAwardPanel.h"
#include "CProject.h"
#include "CScene.h"
#include "CSprite.h"
#include "CSymposiumAwardPanel.h"
#include "CSymposiumMainWin.h"
#include "CSymposiumRegPanel.h"
#include "CSymposiumRegWin.h"
#include "CommData.h"
#include "DataTypes.h"
#include "PanelLayout.h"
#include "SceneManager.h"
#include "SymposiumClock.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace symposium_scene {

const char* const kNoLastTurn = "无上一届信息";
const float kToastSeconds = 2.0f;
// The back button returns along the history with this first argument.
const int32_t kBackArg = 4;
// Priorities of the top bar: the decoration under its three buttons.
const int kBarPriority = 8;
const int kButtonPriority = 9;
// Sub-frames of a tab: 1 selected, 0 not.
const int kTabSelected = 1;
const int kTabIdle = 0;

struct TopBarSprite {
    int object;
    int x;
    int y;
    int priority;
};
const TopBarSprite kBar = {CSymposiumScene::kBarObject, 0, 0, kBarPriority};
const TopBarSprite kBack = {CSymposiumScene::kBackObject, 732, 6, kButtonPriority};
const TopBarSprite kThisTurn = {CSymposiumScene::kThisTurnObject, 498, 2, kButtonPriority};
const TopBarSprite kLastTurn = {CSymposiumScene::kLastTurnObject, 598, 2, kButtonPriority};

// Only the two waiting phases count down to a start; in the other phases the main window is shown.
bool showsRegWin(CURRSYMPOSIUMSTATE phase) {
    return phase == CURR_SYMPOSIUM_STATE_WAIT_START || phase == CURR_SYMPOSIUM_STATE_WAIT_NEXT;
}

// A tab: selected it shows sub-frame 1 and takes no touches.
void selectTab(CSprite* tab, bool selected) {
    // A tab is null when the project lacks its sprite, and the bar then works without it.
    if (tab == nullptr)
        return;
    tab->SetSubIndex(selected ? kTabSelected : kTabIdle);
    tab->setFocusable(!selected);
}

} // namespace symposium_scene

CSymposiumScene::CSymposiumScene(CProject* project) : SceneBase(nullptr) {
    // The project has to be set before initTopBar, which copies its sprites from getProject(), and
    // the map scene loaded before its sprites are looked up.
    setProject(project);
    loadMapScene(kStudioScene);
    initTopBar();
    if (CABase* rules = panelSceneSprite(*this, kStudioScene, kRulesSprite))
        rules->registerItemActionCallback(this, itemaction_selector(CSymposiumScene::showSymposiumRegPanel));
    if (CABase* title = panelSceneSprite(*this, kStudioScene, kTitleSprite))
        title->setFocusable(false);
    // Drops cached folders up to two tournaments back: with 5 current, folders 0 to 3 go while 4
    // and 5 stay for the two tabs.
    clearDirectory();
    checkInitShow();
}

CSymposiumScene::~CSymposiumScene() {
    removeAllPopComponent();
    // Take the owned children out first, so the child list names none of them.
    Component* const owned[] = {m_pRegWin, m_pMainWin, m_pReturnBtn, m_pThisTurnBtn, m_pLastTurnBtn};
    for (Component* child : owned)
        if (child != nullptr)
            remove(child);
    // Any of these may still be null, which delete accepts. Panels handed to the recycle list are
    // not deleted here; a new panel needs one of the two, not both.
    delete m_pRegWin;
    delete m_pMainWin;
    delete m_pReturnBtn;
    delete m_pThisTurnBtn;
    delete m_pLastTurnBtn;
    delete m_pCommAwardPanel;
    delete m_pAwardPanel;
    delete m_pRegPanel;
}

CSprite* CSymposiumScene::addTopBarSprite(int object, int x, int y, int priority) {
    CSprite* sprite = copyProjectSprite(getProject(), object);
    // Nothing is appended when the copy fails, so callers check for null before they register a
    // callback.
    if (sprite == nullptr)
        return nullptr;
    sprite->setPosition(x, y);
    sprite->setShowPriority(priority);
    append(sprite);
    return sprite;
}

void CSymposiumScene::initTopBar() {
    using namespace symposium_scene;
    if (CSprite* bar = addTopBarSprite(kBar.object, kBar.x, kBar.y, kBar.priority)) {
        bar->setFocusable(false);
        // The bar has no member pointer, so it goes to the recycle list, while the three buttons
        // are deleted by the destructor.
        addToRecycleList(bar);
    }
    m_pReturnBtn = addTopBarSprite(kBack.object, kBack.x, kBack.y, kBack.priority);
    if (m_pReturnBtn != nullptr)
        m_pReturnBtn->registerItemActionCallback(this, itemaction_selector(CSymposiumScene::returnItemAction));
    m_pThisTurnBtn = addTopBarSprite(kThisTurn.object, kThisTurn.x, kThisTurn.y, kThisTurn.priority);
    if (m_pThisTurnBtn != nullptr) {
        m_pThisTurnBtn->m_bPressEffect = false;
        m_pThisTurnBtn->registerItemActionCallback(this, itemaction_selector(CSymposiumScene::thisTurnItemAction));
    }
    m_pLastTurnBtn = addTopBarSprite(kLastTurn.object, kLastTurn.x, kLastTurn.y, kLastTurn.priority);
    if (m_pLastTurnBtn != nullptr) {
        m_pLastTurnBtn->m_bPressEffect = false;
        m_pLastTurnBtn->registerItemActionCallback(this, itemaction_selector(CSymposiumScene::lastTurnItemAction));
    }
    selectTab(m_pThisTurnBtn, true);
    selectTab(m_pLastTurnBtn, false);
    // Sorted once, after the sprites have been appended with their priorities set.
    sortSubComponent();
}

// ---- clock

void CSymposiumScene::setCurrentNumber(int32_t number) {
    // An unchanged number must leave everything alone, since handle comes through here every
    // second and would otherwise empty the stores.
    if (number == m_nCurSymposiumIndex)
        return;
    // The stores and the candidate flags belong to the tournament they were
    // filled for: the current one becomes the other store when it is the one
    // before, and nothing is kept otherwise.
    if (static_cast<int64_t>(number) == static_cast<int64_t>(m_nCurSymposiumIndex) + 1) {
        m_stLastPlayers = std::move(m_stCurPlayers);
        m_stLastPkReports = std::move(m_stCurPkReports);
    } else {
        m_stLastPlayers = ORVL::TWulinPlayersAll();
        m_stLastPkReports = ORVL::TWulinPkReportsAll();
    }
    // Also needed after the move above, which leaves the source stores in an unspecified state.
    m_stCurPlayers = ORVL::TWulinPlayersAll();
    m_stCurPkReports = ORVL::TWulinPkReportsAll();
    m_bGotGuessPre = m_bGotGuess32 = m_bGotGuess4 = false;
    m_nCurSymposiumIndex = number;
}

// This also resets the viewed number, so calling it while the previous tournament is viewed would
// switch the view without touching the tabs.
void CSymposiumScene::applyReading(int32_t number, CURRSYMPOSIUMSTATE phase) {
    setCurrentNumber(number);
    m_nOptSymposiumIndex = number;
    m_nWuLinState = phase;
}

void CSymposiumScene::checkInitShow() {
    // Starts from the number computed from the server time, whereas handle steps on from the
    // number it already holds.
    const SymposiumClockReading reading =
        symposiumClockStep(symposiumServerNow(), getWulinId(), readSymposiumClockConf());
    applyReading(reading.number, reading.phase);
    if (symposium_scene::showsRegWin(reading.phase))
        showRegWin(getBeginTime(reading.number));
    else
        showSymposiumMainWin();
}

void CSymposiumScene::handle(float dt) {
    SceneBase::handle(dt);
    // While the previous tournament is viewed the clock stands still.
    if (!isViewingCurrent())
        return;
    const int64_t now = symposiumServerNow();
    const int32_t second = symposiumClampToInt32(now);
    // Frames within the same second stop here, so the configuration is read and the clock stepped
    // once per second.
    if (second == m_nLastSecond)
        return;
    m_nLastSecond = second;
    // Kept because applyReading overwrites the member, and the comparison below needs the old
    // number.
    const int32_t before = m_nCurSymposiumIndex;
    const SymposiumClockReading reading = symposiumClockStep(now, before, readSymposiumClockConf());
    applyReading(reading.number, reading.phase);
    if (reading.number != before) {
        if (symposium_scene::showsRegWin(reading.phase))
            showRegWin(getBeginTime(reading.number));
        else
            showSymposiumMainWin();
    } else if (symposium_scene::showsRegWin(reading.phase)) {
        // With the number unchanged, a window is switched only if the wrong one is visible. This
        // keeps the main window from being updated every second.
        if (m_pMainWin != nullptr && m_pMainWin->isVisible())
            showRegWin(getBeginTime(reading.number));
    } else if (m_pRegWin != nullptr && m_pRegWin->isVisible()) {
        showSymposiumMainWin();
    }
}

// ---- windows

void CSymposiumScene::showRegWin(int32_t beginTime) {
    if (m_pRegWin == nullptr) {
        m_pRegWin = new CSymposiumRegWin(getProject(), this);
        m_pRegWin->setPosition(kWindowX, kWindowY);
        append(m_pRegWin);
    }
    // Set on every call, as the window is reused and the start time differs from one tournament to
    // the next.
    m_pRegWin->setNextBeinTime(beginTime);
    m_pRegWin->setVisible(true);
    if (m_pMainWin != nullptr)
        m_pMainWin->setVisible(false);
}

void CSymposiumScene::showSymposiumMainWin() {
    if (m_pMainWin == nullptr) {
        m_pMainWin = new CSymposiumMainWin(getProject(), this);
        m_pMainWin->setPosition(kWindowX, kWindowY);
        append(m_pMainWin);
        // The player's own record is asked for once, when the window is created, and without the
        // waiting display.
        requestMyCompletion(false);
    }
    // Updated on each call because the viewed tournament may have changed since the window was
    // last shown.
    m_pMainWin->updateMainWin();
    m_pMainWin->setVisible(true);
    if (m_pRegWin != nullptr)
        m_pRegWin->setVisible(false);
}

// ---- top bar

bool CSymposiumScene::returnItemAction(XAPPNode*, XAPPNode*) {
    TScenePara para;
    para.arg = symposium_scene::kBackArg;
    SceneManager::getInstance()->backScene(&para);
    return true;
}

bool CSymposiumScene::thisTurnItemAction(XAPPNode*, XAPPNode*) {
    // Restored before checkInitShow, which has to catch up on the time handle skipped while the
    // previous tournament was viewed.
    m_nOptSymposiumIndex = m_nCurSymposiumIndex;
    symposium_scene::selectTab(m_pThisTurnBtn, true);
    symposium_scene::selectTab(m_pLastTurnBtn, false);
    checkInitShow();
    return true;
}

bool CSymposiumScene::lastTurnItemAction(XAPPNode*, XAPPNode*) {
    // With 1 current there is no earlier tournament, so the tabs stay as they are; with 2 current,
    // number 1 is viewed.
    if (m_nCurSymposiumIndex < 2) {
        Toast::show(symposium_scene::kNoLastTurn, false, symposium_scene::kToastSeconds, 0.0f);
        return true;
    }
    m_nOptSymposiumIndex = m_nCurSymposiumIndex - 1;
    symposium_scene::selectTab(m_pThisTurnBtn, false);
    symposium_scene::selectTab(m_pLastTurnBtn, true);
    // Shown whatever the current phase is, even while the current tournament is waiting to start.
    // The viewed number is set first, so the update already sees it.
    showSymposiumMainWin();
    return true;
}

bool CSymposiumScene::showSymposiumRegPanel(XAPPNode*, XAPPNode*) {
    if (m_pRegPanel == nullptr)
        m_pRegPanel = new CSymposiumRegPanel(getProject(), this, REG_TITLE_SYMPOSIUM, kRulesTextId);
    m_pRegPanel->show();
    return true;
}

} // namespace tessel
