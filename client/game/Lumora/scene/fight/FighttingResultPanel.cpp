/*
 * Ends a fight in two stages, both steered by the stored fight type and result, which must
 * therefore be set before show(). show() builds the matching page and stacks the panel on the
 * father scene; the page's sprites then call back into the goto methods. The OK path either opens
 * the turntable and waits for its close notification or goes straight on, and both routes meet in
 * returnFromTurntab(), which leaves the battle first and announces the outcome afterwards.
 */
#include "FighttingResultPanel.h"

#include "CCActions.h"
#include "CFightAwardPanels.h"
#include "CFightBloodAwardPanel.h"
#include "CFightFailedPanels.h"
#include "CXFightScene.h"
#include "CommData.h"
#include "DataTypes.h"
#include "NotificationCenter.h"
#include "SceneBase.h"
#include "SceneManager.h"

namespace tessel {

namespace {

const char* const kTurntableClose = "TURNTABLE_CLOSE";
const int32_t kBeautyGuideStep = 112;
const int32_t kBeautyGuideArg = 1041;

// Builds the page, then its showPanel() (the PvE and blood battle award pages build there).
template <class Page> StudioWindow* makePage(CProject* project, FighttingResultPanel* panel) {
    auto* page = new Page(project, panel);
    page->showPanel();
    return page;
}

} // namespace

FighttingResultPanel::FighttingResultPanel(SceneBase* fatherScene)
    : CommonPopPanel(fatherScene), m_pFatherScene(fatherScene) {
    // The pages are built later with this project, so it has to be set before the first show().
    if (m_pFatherScene != nullptr) {
        setProject(m_pFatherScene->getProject());
    }
    NotificationCenter::sharedNotificationCenter()->addObserver(
        this, notification_selector(FighttingResultPanel::returnFromTurntab), kTurntableClose, nullptr);
}

// Observers and pending actions aimed at this panel go first, since the delayed call queued by a
// won PvE fight would otherwise reach a deleted object. The inner page is owned here and goes
// last.
FighttingResultPanel::~FighttingResultPanel() {
    NotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    CCActionManager::sharedManager()->removeAllActionsFromTarget(this);
    dropInnerPanel();
}

// The page is detached before it is deleted, so the panel does not keep a freed child. The null
// makes a second call do nothing.
void FighttingResultPanel::dropInnerPanel() {
    if (m_pInnerPanel != nullptr) {
        remove(m_pInnerPanel);
        delete m_pInnerPanel;
        m_pInnerPanel = nullptr;
    }
}

StudioWindow* FighttingResultPanel::makeInnerPanel() {
    auto jingle = [this](const char* name) {
        if (m_pFatherScene != nullptr) {
            m_pFatherScene->playSound(name);
        }
    };
    CProject* project = getProject();
    // The battle scene sends only 0 and 1; any other result of these types counts as a loss.
    const bool won = m_eResultType == RESULT_TYPE_WIN;
    switch (m_eFightType) {
    case FIGHT_TYPE_PVE:
    case FIGHT_TYPE_ELITE:
        jingle(won ? "pkvic.ogg" : "pklose.ogg");
        return won ? makePage<CFightPveAwardPanel>(project, this) : makePage<CFightPveFailedPanel>(project, this);
    case FIGHT_TYPE_PVP:
        jingle(won ? "pkvic.ogg" : "pklose.ogg");
        return won ? makePage<CFightPvpAwardPanel>(project, this) : makePage<CFightPvpFailedPanel>(project, this);
    // The result is not read here: both outcomes lead to the same page. A beauty's voice takes the
    // place of the jingle, and is left out without player data.
    case FIGHT_TYPE_BEAUTY:
        if (m_pFatherScene != nullptr && m_pFatherScene->m_pCommData != nullptr) {
            m_pFatherScene->m_pCommData->playBeautySound(6, m_pFatherScene->m_pCommData->m_nPendingBeautyId);
        }
        return makePage<CFightLoveAwardPanel>(project, this);
    case FIGHT_TYPE_FRIEND:
        jingle(won ? "pkvic.ogg" : "pklose.ogg");
        return won ? makePage<CFightPveAwardPanel>(project, this) : makePage<CFightPvpFailedPanel>(project, this);
    case FIGHT_TYPE_RANK:
        jingle(won ? "pkvic.ogg" : "pklose.ogg");
        return won ? makePage<CFightEquipPvpAwardPanel>(project, this) : makePage<CFightPvpFailedPanel>(project, this);
    // This case tests for a loss rather than a win, so RESULT_TYPE_LOVE would get the award page
    // here but a failure page in the PvE case.
    case FIGHT_TYPE_BLOOD:
        if (m_eResultType == RESULT_TYPE_LOSE) {
            jingle("pklose.ogg");
            return makePage<CFightPvpFailedPanel>(project, this);
        }
        jingle("pkvic.ogg");
        return makePage<CFightBloodAwardPanel>(project, this);
    // Replay, show and beauty guide fights land here and get the victory jingle whatever their
    // result.
    default:
        jingle("pkvic.ogg");
        return makePage<CFightLoveAwardPanel>(project, this);
    }
}

// Can be called again: the old page is dropped and a new one is built from the current type and
// result. Without a father scene the page is still built, but nothing is stacked.
void FighttingResultPanel::show() {
    dropInnerPanel();
    m_pInnerPanel = makeInnerPanel();
    m_pInnerPanel->setPosition(0, 0);
    append(m_pInnerPanel);
    setPosition(0, 0);
    if (m_pFatherScene == nullptr) {
        return;
    }
    // A panel that is already stacked is taken off first, so that a repeated show() does not enter
    // it twice.
    if (m_pFatherScene->hasPopComponent(this)) {
        m_pFatherScene->removePopComponent(this);
    }
    m_pFatherScene->addPopComponent(this, true);
    startShowEscoreUpdatePanelTimeTask();
    // These two types do not overlap with the PvE and elite types of the escort task above, so a
    // win brings up one update panel at most.
    if (m_eResultType == RESULT_TYPE_WIN && (m_eFightType == FIGHT_TYPE_PVP || m_eFightType == FIGHT_TYPE_RANK)) {
        m_pFatherScene->showCharmUpdatePanel(m_pFatherScene);
    }
}

// The page is only detached here. m_pInnerPanel still points to it, and it is freed by the next
// show() or by the destructor.
void FighttingResultPanel::hide() {
    if (m_pInnerPanel != nullptr) {
        remove(m_pInnerPanel);
    }
    removeFromPopups(m_pFatherScene);
}

void FighttingResultPanel::startShowEscoreUpdatePanelTimeTask() {
    if (m_eResultType != RESULT_TYPE_WIN || (m_eFightType != FIGHT_TYPE_PVE && m_eFightType != FIGHT_TYPE_ELITE)) {
        return;
    }
    // The short delay lets show() finish before the escort panel comes up. The action's target is
    // this panel, which is why the destructor has to cancel it.
    runAction(CCSequence::create(
        CCDelayTime::create(0.01f),
        CCCallFunc::create(this, callfunc_selector(FighttingResultPanel::showEscortUpdatePanel)), nullptr));
}

void FighttingResultPanel::showEscortUpdatePanel() {
    if (m_pFatherScene != nullptr) {
        m_pFatherScene->showEscortUpdatePanel(m_pFatherScene);
    }
}

bool FighttingResultPanel::gotoFightAgainAction(XAPPNode*, XAPPNode*) {
    if (m_pFatherScene != nullptr) {
        m_pFatherScene->playClickSound();
    }
    if (auto* fight = dynamic_cast<CXFightScene*>(m_pFatherScene)) {
        fight->fightAgain();
    }
    return true;
}

bool FighttingResultPanel::gotoFightOkAction(XAPPNode*, XAPPNode*) {
    CommData* data = m_pFatherScene != nullptr ? m_pFatherScene->m_pCommData : nullptr;
    bool turntable = false;
    // The turntable needs both a level-up and a pool for the exact level reached: with pools for
    // 10 and 20, reaching 11 opens none.
    if (data != nullptr && data->m_bLevelUp && data->m_stConfData.upLvlLotteryPools.count(data->getAvatarLvl()) != 0) {
        TScenePara para;
        para.arg = 1;
        SceneManager::getInstance()->showScene(SCENE_TURNTABLE, &para, false);
        turntable = true;
    }
    if (m_pFatherScene != nullptr) {
        m_pFatherScene->playMusic("background.ogg");
    }
    // With the turntable open the return must wait for its close notification; returning here as
    // well would run the way out twice.
    if (!turntable) {
        returnFromTurntab(nullptr);
    }
    return true;
}

void FighttingResultPanel::returnFromTurntab(void*) {
    if (m_pFatherScene != nullptr) {
        m_pFatherScene->playClickSound();
    }
    // The scene goes through the root's deferred deletion: this panel lives to the end of the call.
    if (auto* fight = dynamic_cast<CXFightScene*>(m_pFatherScene)) {
        fight->fightReturn();
    }
    NotificationCenter* centre = NotificationCenter::sharedNotificationCenter();
    // The tutorial fight has its own ending: the guide step is stored before the guide scene
    // opens, and neither outcome notification is posted.
    if (m_eFightType == FIGHT_TYPE_BEAUTY_GUIDE) {
        if (m_pFatherScene != nullptr && m_pFatherScene->m_pCommData != nullptr) {
            m_pFatherScene->m_pCommData->m_stProfile.beautyHouseGuideStep = kBeautyGuideStep;
        }
        TScenePara para;
        para.arg = kBeautyGuideArg;
        SceneManager::getInstance()->showScene(SCENE_BEAUTY_GUIDE, &para, false);
        centre->postNotification("FIGHTSHOWPKOVER");
        return;
    }
    // Whatever is not a win is announced as a loss, RESULT_TYPE_LOVE included.
    centre->postNotification(m_eResultType != RESULT_TYPE_WIN ? "FIGHT_RESULT_LOSS" : "FIGHT_RESULT_WIN");
}

void FighttingResultPanel::deadGuideBefore() {
    hide();
    if (m_pFatherScene != nullptr) {
        m_pFatherScene->playClickSound();
    }
    NotificationCenter* centre = NotificationCenter::sharedNotificationCenter();
    // The outcome observers are removed by name before the jump, so an outcome posted later no
    // longer reaches the handlers registered until now.
    centre->removeObserverByName("FIGHT_RESULT_WIN");
    centre->removeObserverByName("FIGHT_RESULT_LOSS");
    if (m_pFatherScene != nullptr) {
        m_pFatherScene->playMusic("background.ogg");
    }
}

void FighttingResultPanel::deadGuideEnd() {
    if (auto* fight = dynamic_cast<CXFightScene*>(m_pFatherScene)) {
        fight->fightDeadGuide();
    }
}

bool FighttingResultPanel::keyPressed(int) {
    return true;
}

bool FighttingResultPanel::touchEventUp(int x, int y) {
    return StudioWindow::touchEventUp(x, y);
}

} // namespace tessel
