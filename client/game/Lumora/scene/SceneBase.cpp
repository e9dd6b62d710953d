/*
 * Gives every scene its common services: dialogs, lazily made panels, back key, input lock, the
 * shared message bar and sound. A dialog's button arrives in itemAction, which finds the dialog by
 * its slot; the matching action method closes it and passes the stored value to execute as an
 * event. Showing a scene clears its input lock and takes over the one message bar, hiding it gives
 * the bar up. The constructor stops the program if the host lacks a service, so the methods use
 * the three service pointers unchecked.
 */
#include "SceneBase.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "DialogUtil.h"
#include "SceneManager.h"
#include "SdkBridge.h"
#include "StoryDialogPanel.h"
#include "StringItem.h"
#include "StudioDialog.h"
#include "SystemManager.h"
#include "Tips.h"
#include "app_os.h"
#include "app_render.h"
#include "app_sound.h"

namespace tessel {

RollText* SceneBase::sm_pRollMsgBar = nullptr;

namespace {

// The highest index accepted, itself included. 0 and negative values therefore mean that no scene
// is named.
const int kLastSceneIndex = 20110;
const float kMusicVolume = 0.5f;
const float kEffectVolume = 1.0f;
const float kAchievementTipSeconds = 5.0f;
const int kRollBarShowPriority = 9;
// The shared bar's two places: the bottom of the screen and a short bar on the left.
struct TBarPlace {
    int x, y, width, height;
};
const TBarPlace kRollBarBottom{130, 455, 530, 20};
const TBarPlace kRollBarShort{55, 439, 255, 20};

// A missing service is a programming error: say which and stop.
template <class T> T* requireService(T* service, const char* name) {
    if (service == nullptr) {
        appLog("SceneBase: assertion failed: %s\n", name);
        std::abort();
    }
    return service;
}

bool isSceneIndex(int32_t index) {
    return index >= 1 && index <= kLastSceneIndex;
}

} // namespace

// The project argument is not used here. A scene that wants one sets m_pProject itself, which
// showWaitingDialog allows to be null.
SceneBase::SceneBase(CProject*) {
    SceneHost* host = SceneManager::getHost();
    m_pCommData = requireService(host ? host->getCommData() : nullptr, "m_pCommData");
    m_pProtocolTransfer = requireService(host ? host->getProtocolTransfer() : nullptr, "m_pProtocolTransfer");
    m_pConfigManager = requireService(host ? host->getConfigManager() : nullptr, "m_pConfigManager");
}

namespace {
std::vector<std::pair<SceneBase::DeletedHook, void*>>& deletedHooks() {
    // Built on first use, so a hook can be registered while other files' statics are still being
    // set up.
    static std::vector<std::pair<SceneBase::DeletedHook, void*>> hooks;
    return hooks;
}
} // namespace

// An owner has at most one hook: adding again replaces the earlier one and moves it to the end of
// the calling order.
void SceneBase::addDeletedHook(DeletedHook hook, void* owner) {
    removeDeletedHook(owner);
    deletedHooks().emplace_back(hook, owner);
}

void SceneBase::removeDeletedHook(void* owner) {
    auto& hooks = deletedHooks();
    for (size_t i = 0; i < hooks.size(); ++i) {
        if (hooks[i].second == owner) {
            // Stopping at the first match is enough because addDeletedHook keeps owners unique,
            // and the erase has made the loop's index stale.
            hooks.erase(hooks.begin() + static_cast<long>(i));
            return;
        }
    }
}

// The derived part of the scene is already destroyed when the hooks run, so a hook may use the
// pointer to recognise the scene but not as its derived type.
SceneBase::~SceneBase() {
    const auto hooks = deletedHooks(); // a hook may remove itself
    for (const auto& h : hooks) {
        h.first(h.second, this);
    }
    disposeDialog(m_pOkDialog);
    disposeDialog(m_pWaitingDialog);
    disposeDialog(m_pOkCancelDialog);
    delete m_pChargePanel;
    delete m_pEscortUpdatePanel;
    delete m_pCharmUpdatePanel;
    delete m_pFaqPanel;
}

void SceneBase::disposeDialog(StudioDialog*& dialog) {
    // A local copy is kept because dispose can lead to code that puts another dialog into the
    // slot; comparing against it below tells the two cases apart.
    StudioDialog* going = dialog;
    if (going == nullptr) {
        return;
    }
    // The slot still names the dialog while the scene hears of its removal; a
    // dialog shown into the slot from that hook stays.
    going->dispose();
    if (dialog == going) {
        dialog = nullptr;
    }
}

// An index outside the range leaves the earlier target standing: 20078 is taken over, 0 changes
// nothing.
void SceneBase::showMap(const TScenePara* para) {
    if (para != nullptr && isSceneIndex(para->returnScene)) {
        m_nBackTargetScene = para->returnScene;
    }
}

void SceneBase::NotifyActionStart(Component*) {}
void SceneBase::NotifyActionEnd(Component*) {}
void SceneBase::guideNotify(int) {}
bool SceneBase::isStoryTrig(int, int) {
    return true;
}
void SceneBase::storyEndNotify(const ORVL::TStoryGroupCF&) {}

void SceneBase::handle(float dt) {
    StudioWindow::handle(dt);
    // Stamina regenerates while any screen is shown, at most once a minute; the
    // screens read the profile, so both results are left unused.
    int secondsLeft = 0;
    m_pCommData->updateStrenth(60, secondsLeft);
}

// ---- events and dialogs ----------------------------------------------------

bool SceneBase::execute(int event, void* payload) {
    // Runs on every event that reaches this method, whatever its kind, so waiting achievements
    // appear one by one as events come in.
    processGetAchievement();
    if (event == EVENT_DIALOG_BUTTON && payload != nullptr &&
        static_cast<TDialogNotify*>(payload)->value == DLG_EXIT_APP) {
        appExit();
        return true;
    }
    return false;
}

// Takes one id per call, so three new achievements need three events.
void SceneBase::processGetAchievement() {
    std::vector<int32_t>& ids = m_pCommData->m_vNewAchievementIds;
    if (ids.empty()) {
        return;
    }
    const int32_t id = ids.front();
    // Removed before the lookup. An id without a configuration row is thus dropped with a log line
    // and cannot hold up those behind it.
    ids.erase(ids.begin());
    ORVL::THonorCF row;
    if (m_pConfigManager->getHonorCF(id, row) != 1) {
        appLog("SceneBase: achievement %d is not in the configuration\n", id);
        return;
    }
    Tips::show(row.name, row.reachTip, kAchievementTipSeconds, 0.0f);
}

void SceneBase::sendDialogValue(int value) {
    // The notice lives on this stack frame, so whoever handles the event must copy the value and
    // not keep the pointer.
    TDialogNotify notify;
    notify.value = value;
    execute(EVENT_DIALOG_BUTTON, &notify);
}

// The value stays in the scene, while confirmCode travels in the dialog's int slot 0, where
// okDialogAction reads it back. A dialog still open is disposed of first.
void SceneBase::showOkDialog(const char* text, int value, int confirmCode) {
    disposeDialog(m_pOkDialog);
    m_nOkDialogValue = value;
    Component* root = SystemManager::getRoot();
    m_pOkDialog = DialogUtil::showComfirmDialog(text, root, root, kDialogFontSize);
    // The back key presses the first button instead of closing the dialog.
    m_pOkDialog->setCloseOnBackKey(false);
    m_pOkDialog->setBackActionSprite(m_pOkDialog->getBaseInLayout(1, 1));
    m_pOkDialog->setIntValue(0, confirmCode);
}

void SceneBase::showErrorDialog(int code) {
    std::string text;
    getErrMsg(code, text);
    // With this pair, sprite 2 raises the bare confirm event and sprite 1 sends DLG_NOTICE.
    showOkDialog(text.c_str(), DLG_NOTICE, EVENT_DIALOG_CONFIRM);
}

void SceneBase::showEquipFullOkDialog(const char* text, int value, int callerScene) {
    showOkDialog(text, value, EVENT_DIALOG_CONFIRM);
    // Slot 0 already holds the confirm code, so the calling scene goes into slot 1. It has to
    // follow showOkDialog, which makes the dialog.
    m_pOkDialog->setIntValue(1, callerScene);
}

void SceneBase::showOkCancelDialog(const char* text, int okValue, int cancelValue) {
    m_nDialogValue = okValue;
    m_nCancelDialogValue = cancelValue;
    Component* root = SystemManager::getRoot();
    m_pOkCancelDialog = DialogUtil::showOkCancelDialog(text, root, root, kDialogFontSize);
    // With plain closing switched off, the back key goes through a button, so the scene still
    // receives an answer instead of the dialog just vanishing.
    m_pOkCancelDialog->setCloseOnBackKey(false);
    m_pOkCancelDialog->setBackActionSprite(m_pOkCancelDialog->getBaseInLayout(1, 2));
}

void SceneBase::showUpVipDialog(const char* text, int value) {
    m_nDialogValue = value;
    Component* root = SystemManager::getRoot();
    m_pUpVipDialog = DialogUtil::showUpVipDialog(text, root, root, kDialogFontSize);
    m_pUpVipDialog->setCloseOnBackKey(false);
    m_pUpVipDialog->setBackActionSprite(m_pUpVipDialog->getBaseInLayout(1, 2));
}

// At most one indicator exists: a second call replaces the first, text included. While the slot is
// set and a pop-up is open, keyPressed swallows every key.
void SceneBase::showWaitingDialog(const char* text) {
    disposeDialog(m_pWaitingDialog);
    // A scene that loaded no project of its own borrows the main one, so the
    // indicator still shows.
    CProject* project = m_pProject ? m_pProject : SceneManager::getInstance()->getResPrj(SceneManager::kMainProject);
    m_pWaitingDialog = new StudioDialog(project, kWaitingScene);
    m_pWaitingDialog->setPosition((getWidth() - m_pWaitingDialog->getWidth()) / 2,
                                  (getHeight() - m_pWaitingDialog->getHeight()) / 2);
    m_pWaitingDialog->setCloseOnBackKey(false);
    m_pWaitingDialog->setActionListener(this);
    CABase* area = m_pWaitingDialog->getBaseInLayout(0, 0);
    StringItem* label = newBigKeyString(area, text ? text : "");
    // A layout without a text area gives the label no bounds to take over, so it is spread over
    // the whole dialog.
    if (area == nullptr) {
        label->setPosition(0, 0);
        label->setSize(m_pWaitingDialog->getWidth(), m_pWaitingDialog->getHeight());
    }
    label->setAlign(1);
    m_pWaitingDialog->append(label);
    // Owned by the dialog, not the scene: a scene that shows one per request
    // would otherwise keep every label it ever made.
    m_pWaitingDialog->addToRecycleList(label);
    m_pWaitingDialog->show(this);
}

void SceneBase::hideWaitingDialog() {
    disposeDialog(m_pWaitingDialog);
}

// The pop-up is made on the first call and reused until the scene is destroyed, so the owner
// passed later has no effect. The escort, charm and FAQ panels below follow the same pattern.
void SceneBase::showRechargeDialog(IRechargePanel::ChargePanelTitleShowType type, const char* text, SceneBase* owner) {
    if (m_pChargePanel == nullptr) {
        m_pChargePanel = makeRechargePanel(m_pProject, owner);
    }
    m_pChargePanel->show(type, text ? text : "");
}

void SceneBase::showEscortUpdatePanel(SceneBase* owner) {
    if (!m_pCommData->m_bLevelUp) {
        return;
    }
    if (m_pEscortUpdatePanel == nullptr) {
        m_pEscortUpdatePanel = new EscortUpdatePanel(owner);
    }
    m_pEscortUpdatePanel->show();
}

void SceneBase::showCharmUpdatePanel(SceneBase* owner) {
    if (!m_pCommData->m_bCharmLvlUp) {
        return;
    }
    // Cleared before the panel shows, so one rise opens it once even if several scenes call this.
    m_pCommData->m_bCharmLvlUp = false;
    if (m_pCharmUpdatePanel == nullptr) {
        m_pCharmUpdatePanel = makeCharmUpdatePanel(owner);
    }
    m_pCharmUpdatePanel->show();
}

void SceneBase::showFaqPanel(SceneBase* owner, FaqUrlTag tag) {
    if (m_pFaqPanel == nullptr) {
        m_pFaqPanel = makeFaqPanel(owner);
    }
    // Bound on every call, because the one panel is reused for different pages.
    m_pFaqPanel->bindUrl(tag);
    m_pFaqPanel->show();
}

bool SceneBase::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item)) {
        return true;
    }
    // Dialog slots that are not in use are null, so a null item would match the first of them and
    // its action would work on a dialog that does not exist.
    if (item == nullptr) {
        return false;
    }
    if (item == m_pOkDialog) {
        return okDialogAction(source);
    }
    if (item == m_pOkCancelDialog) {
        return okCancelDialogAction(source);
    }
    if (item == m_pUpVipDialog) {
        return upVipDialogAction(source);
    }
    return false;
}

// Sprites other than 1 and 2 are left unhandled and the dialog stays open.
bool SceneBase::okDialogAction(Component* source) {
    CSprite* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr || (sprite->m_nId != 1 && sprite->m_nId != 2)) {
        return false;
    }
    // Read before the dialog is disposed of, since the code is stored in the dialog itself.
    const int confirmCode = m_pOkDialog->getIntValue(0);
    disposeDialog(m_pOkDialog);
    playClickSound();
    const int value = m_nOkDialogValue;
    // Checked before the sprite, so both buttons lead to the login once the game has been reset.
    if (value == DLG_RELOGIN) {
        SceneHost* host = SceneManager::getHost();
        if (host != nullptr) {
            host->resetGame();
        }
        SceneManager::getInstance()->showScene(SCENE_LOGIN, nullptr, true);
    } else if (sprite->m_nId == 2) {
        // The confirm event carries no value. A dialog opened with any other code sends its stored
        // value from this button as well, so both buttons then act alike.
        if (confirmCode == EVENT_DIALOG_CONFIRM) {
            execute(EVENT_DIALOG_CONFIRM, nullptr);
        } else {
            sendDialogValue(value);
        }
    } else if (value == DLG_EQUIP_FULL) {
        // Reached by sprite 1 only. Sprite 2 took the branch above, so the notice can be closed
        // without going to the store.
        SceneManager::getInstance()->showScene(SCENE_EQUIP_STORE, nullptr, true);
    } else {
        sendDialogValue(value);
    }
    return true;
}

bool SceneBase::okCancelDialogAction(Component* source) {
    CSprite* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr) {
        return false;
    }
    int value = 0;
    if (sprite->m_nId == 1) {
        value = m_nDialogValue;
    } else if (sprite->m_nId == 2 || sprite->m_nId == 3) {
        // Two sprites count as a refusal and send the same value.
        value = m_nCancelDialogValue;
    } else {
        return false;
    }
    // The dialog goes before the value is sent, so the handler can open another into the same slot
    // without losing it here.
    disposeDialog(m_pOkCancelDialog);
    playClickSound();
    sendDialogValue(value);
    return true;
}

bool SceneBase::upVipDialogAction(Component* source) {
    CSprite* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr || (sprite->m_nId != 1 && sprite->m_nId != 2)) {
        return false;
    }
    disposeDialog(m_pUpVipDialog);
    playClickSound();
    // Sprite 2 only closes the dialog and sends nothing.
    if (sprite->m_nId == 1) {
        TScenePara para;
        SceneManager::getInstance()->showScene(SCENE_VIP, &para, true);
    }
    return true;
}

// ---- back key and input lock -----------------------------------------------

bool SceneBase::isBackKeyPressed(int key) {
    // With a pop-up open the key belongs to the pop-up, so this is false even for the back key.
    return key == kKeyBack && getPopComponentsCount() == 0;
}

// A target taken over in showMap wins over the history. Without a valid one the scene goes back to
// where the player came from.
void SceneBase::defaultBackAction() {
    if (isSceneIndex(m_nBackTargetScene)) {
        SceneManager::getInstance()->showScene(static_cast<ESceneIndex>(m_nBackTargetScene), nullptr, true);
    } else {
        SceneManager::getInstance()->backScene(nullptr);
    }
}

bool SceneBase::keyPressed(int key) {
    if (m_nInputLockCount >= 1) {
        // A locked key is reported as handled, so nothing else acts on it. Touches below are
        // treated the same way.
        return true;
    }
    const bool hasPopups = getPopComponentsCount() > 0;
    if (hasPopups || key != kKeyBack) {
        // A request in progress or a story as the first pop-up must not be cut short, so keys stop
        // here. Other pop-ups get them from Component.
        if (hasPopups &&
            (m_pWaitingDialog != nullptr || dynamic_cast<StoryDialogPanel*>(getPopComponent(0)) != nullptr)) {
            return true;
        }
        return Component::keyPressed(key);
    }
    switch (m_nBackMode) {
    case BACK_MODE_HOME:
        SceneManager::getInstance()->showScene(SCENE_HOME, nullptr, true);
        break;
    case BACK_MODE_PREVIOUS:
        defaultBackAction();
        break;
    case BACK_MODE_QUIT:
        // The publisher SDK's quit request; the default bridge does nothing with it.
        sdkQuitAppJNI();
        break;
    default:
        break;
    }
    // Also reached for a mode not listed above, in which case the back key does nothing and is
    // still used up.
    return true;
}

bool SceneBase::touchEventDown(int x, int y) {
    if (m_nInputLockCount > 0) {
        return true;
    }
    return StudioWindow::touchEventDown(x, y);
}

bool SceneBase::touchEventUp(int x, int y) {
    if (m_nInputLockCount > 0) {
        return true;
    }
    return StudioWindow::touchEventUp(x, y);
}

void SceneBase::showNotify() {
    StudioWindow::showNotify();
    // A lock left over from the scene's last showing would otherwise leave it deaf to keys and
    // touches.
    m_nInputLockCount = 0;
    appendMsgBar();
}

void SceneBase::hideNotify() {
    StudioWindow::hideNotify();
    // The bar is shared, so it has to leave this scene's children before another scene appends it.
    // A scene that never asked for the bar has nothing to remove.
    if (m_bHasRollMsgBar && sm_pRollMsgBar != nullptr) {
        remove(sm_pRollMsgBar);
    }
}

// ---- roll message bar ------------------------------------------------------

void SceneBase::initRollMsgBar() {
    // One bar serves all scenes, so repeated calls keep the existing one. It has to be made before
    // setHasRollMsgBar for the type to reach it.
    if (sm_pRollMsgBar != nullptr) {
        return;
    }
    sm_pRollMsgBar = new RollText(ROLL_VERTICAL);
    sm_pRollMsgBar->setShowPriority(kRollBarShowPriority);
    sm_pRollMsgBar->initBound(kRollBarBottom.x, kRollBarBottom.y, kRollBarBottom.width, kRollBarBottom.height);
    sm_pRollMsgBar->setFocusable(false);
}

void SceneBase::detachRollMsgBar(Component& screen) {
    if (sm_pRollMsgBar != nullptr)
        screen.remove(sm_pRollMsgBar);
}

// A screen that still holds the bar must detach it first, or it keeps a pointer to a deleted
// child. The null lets initRollMsgBar make a new one.
void SceneBase::destroyRollMsgBar() {
    delete sm_pRollMsgBar;
    sm_pRollMsgBar = nullptr;
}

void SceneBase::setHasRollMsgBar(bool has, ROLLTEXTBARPOS pos, RollTYPE type) {
    // The wishes are stored even when there is no bar yet, so appendMsgBar can honour them at a
    // later showing. The type goes to the bar at once, the place only there.
    m_bHasRollMsgBar = has;
    m_nRollMsgBarPos = pos;
    m_nRollMsgBarType = type;
    if (sm_pRollMsgBar == nullptr) {
        appLog("SceneBase: the roll message bar was not made before a screen asked for it\n");
        return;
    }
    sm_pRollMsgBar->setType(type);
}

void SceneBase::appendMsgBar() {
    if (!m_bHasRollMsgBar || sm_pRollMsgBar == nullptr) {
        return;
    }
    // showNotify can run again while the bar is still a child, and it must not be appended twice.
    if (getComponentIndexOf(sm_pRollMsgBar) < 0) {
        append(sm_pRollMsgBar);
    }
    const TBarPlace& at = m_nRollMsgBarPos == ROLL_BAR_POS_BOTTOM ? kRollBarBottom : kRollBarShort;
    // Set at each showing because the previous scene may have used the other place. Going from 530
    // to 255 wide makes RollText lay the current text out again and restart it.
    sm_pRollMsgBar->initBound(at.x, at.y, at.width, at.height);
    // The bar was appended last, so the children are sorted again to bring its show priority into
    // effect.
    sortSubComponent();
}

// ---- sound -----------------------------------------------------------------

void SceneBase::makeSound(std::string name, bool isMusic) {
    SystemManager* root = SystemManager::getSystemInstance();
    // The parts are joined without separators, so the root and the sound path must end in their
    // own slash. With no system instance the middle part is left out.
    std::string path = appGetResRoot();
    if (root != nullptr) {
        path += root->getSoundResPath();
    }
    path += name;
    if (isMusic) {
        soundPlay(path.c_str(), true, kMusicVolume, true, true);
    } else {
        soundPlay(path.c_str(), false, kEffectVolume, false, true);
    }
}

void SceneBase::playMusic(std::string name) {
    // Stops before the setting is looked at, so the previous track ends even when music is
    // switched off.
    soundStop();
    if (m_pCommData->m_stSetting.musicOn) {
        makeSound(name, true);
    }
}

void SceneBase::playSound(std::string name) {
    // Effects have a setting of their own and stop nothing, so a click leaves the music running.
    if (m_pCommData->m_stSetting.soundOn) {
        makeSound(name, false);
    }
}

void SceneBase::playClickSound() {
    playSound("click.ogg");
}

} // namespace tessel
