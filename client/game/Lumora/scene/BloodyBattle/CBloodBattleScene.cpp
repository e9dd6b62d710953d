/*
 * Runs the blood battle as a small state machine: m_nState picks which of two main panels is
 * visible, the difficulty choice or the fight panel. Showing the scene subscribes to the two fight
 * results and re-enters the stored state; hiding it unsubscribes. A win returns to the difficulty
 * choice and adds the blessing pop-up, while a loss keeps the fight panel in its ended form.
 * Panels are made on first request, kept for reuse and deleted with the scene.
 */
#include "CBloodBattleScene.h"

#include "CBloodBattleRankPanel.h"
#include "CBloodBattleShowPanel.h"
#include "CBloodBlessPanel.h"
#include "CBloodDifSelPanel.h"
#include "CSprite.h"
#include "NotificationCenter.h"
#include "PanelLayout.h"
#include "SceneManager.h"

namespace tessel {

namespace bloodbattlescene {
const int kFramePriority = 8;
const int kClosePriority = 9;
} // namespace bloodbattlescene

CBloodBattleScene::CBloodBattleScene(CProject* project) : SceneBase(project) {
    setProject(project);
    loadMapScene(kStudioScene);
    init();
}

CBloodBattleScene::~CBloodBattleScene() {
    // Covers a scene destroyed while still shown, when hideNotify has not run: the centre would
    // otherwise keep a pointer to a dead observer.
    NotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    // The panels are plain children or pop-ups: off the scene before they go.
    removeAll();
    // A panel never opened is still null, which delete accepts. The frame and close sprites are
    // left to the recycle list.
    delete m_pDifSelPanel;
    delete m_pShowPanel;
    delete m_pRankPanel;
    delete m_pBlessPanel;
}

void CBloodBattleScene::init() {
    if (CABase* rank = panelSceneSprite(*this, kStudioScene, kRankSprite))
        rank->registerItemActionCallback(this, itemaction_selector(CBloodBattleScene::gotoSeeRankItemAction));
    m_pFrame = copyProjectSprite(getProject(), kFrameSprite);
    if (m_pFrame != nullptr) {
        m_pFrame->setPosition(0, 0);
        m_pFrame->setShowPriority(bloodbattlescene::kFramePriority);
        m_pFrame->setFocusable(false);
        append(m_pFrame);
        addToRecycleList(m_pFrame);
    }
    m_pClose = copyProjectSprite(getProject(), kCloseSprite);
    if (m_pClose != nullptr) {
        m_pClose->setPosition(kCloseX, kCloseY);
        m_pClose->setShowPriority(bloodbattlescene::kClosePriority);
        m_pClose->registerItemActionCallback(this, itemaction_selector(CBloodBattleScene::gotoCloseItemAction));
        append(m_pClose);
        addToRecycleList(m_pClose);
    }
}

void CBloodBattleScene::handle(float dt) {
    SceneBase::handle(dt);
}

void CBloodBattleScene::showMap(const TScenePara*) {}

void CBloodBattleScene::showNotify() {
    SceneBase::showNotify();
    NotificationCenter* centre = NotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, notification_selector(CBloodBattleScene::winBloodBattle), "FIGHT_RESULT_WIN", nullptr);
    centre->addObserver(this, notification_selector(CBloodBattleScene::loseBloodBattle), "FIGHT_RESULT_LOSS", nullptr);
    // The state outlives hiding, so the matching panel comes back: after a loss m_nState is 2, and
    // the next showing opens the fight panel with fightEnded true.
    setBloodBattleState(m_nState);
}

void CBloodBattleScene::hideNotify() {
    SceneBase::hideNotify();
    NotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
}

bool CBloodBattleScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    // A reply carries nothing for this scene: taken without effect.
    return event == EVENT_NET_REPLY && payload != nullptr;
}

// The value is stored before it is examined; one outside the three states leaves the visible
// panels as they are.
void CBloodBattleScene::setBloodBattleState(BLOODBATTLESTATE state) {
    m_nState = state;
    switch (state) {
    case BLOODBATTLE_STATE_DIF_SEL:
        showBloodBattleDifSelPanel();
        break;
    case BLOODBATTLE_STATE_FIGHT_BEGIN:
        showBloodBattleShowPanel(false);
        break;
    case BLOODBATTLE_STATE_FIGHT_END:
        showBloodBattleShowPanel(true);
        break;
    default:
        break;
    }
}

// Only the difficulty choice is stored as state, so showing the scene again later does not reopen
// the blessing pop-up.
void CBloodBattleScene::winBloodBattle(void*) {
    m_nState = BLOODBATTLE_STATE_DIF_SEL;
    showBloodBattleDifSelPanel();
    showBloodBlessPanel();
}

void CBloodBattleScene::loseBloodBattle(void*) {
    m_nState = BLOODBATTLE_STATE_FIGHT_END;
    showBloodBattleShowPanel(true);
}

void CBloodBattleScene::showBloodBattleDifSelPanel() {
    if (m_pShowPanel != nullptr)
        m_pShowPanel->hide();
    if (m_pDifSelPanel == nullptr) {
        m_pDifSelPanel = new CBloodDifSelPanel(getProject(), this);
        m_pDifSelPanel->setPosition(kPanelX, kPanelY);
    }
    m_pDifSelPanel->show();
}

void CBloodBattleScene::showBloodBattleShowPanel(bool fightEnded) {
    if (m_pDifSelPanel != nullptr)
        m_pDifSelPanel->hide();
    if (m_pShowPanel == nullptr) {
        m_pShowPanel = new CBloodBattleShowPanel(getProject(), this);
        m_pShowPanel->setPosition(kPanelX, kPanelY);
    }
    // One panel object serves both before and after a fight, so every call resets it and sets the
    // phase again before showing it.
    m_pShowPanel->resetPanel();
    m_pShowPanel->setFightBeginOrEnd(fightEnded);
    m_pShowPanel->show();
}

void CBloodBattleScene::showBloodBlessPanel() {
    if (m_pBlessPanel == nullptr)
        m_pBlessPanel = new CBloodBlessPanel(getProject(), this);
    // Binds on every opening, not just the first, because the pop-up is kept between wins.
    m_pBlessPanel->bindData();
    m_pBlessPanel->show();
}

bool CBloodBattleScene::gotoSeeRankItemAction(XAPPNode*, XAPPNode*) {
    if (m_pRankPanel == nullptr)
        m_pRankPanel = new CBloodBattleRankPanel(getProject(), this);
    m_pRankPanel->show();
    return true;
}

bool CBloodBattleScene::gotoCloseItemAction(XAPPNode*, XAPPNode*) {
    SceneManager::getInstance()->backScene(nullptr);
    return true;
}

} // namespace tessel
