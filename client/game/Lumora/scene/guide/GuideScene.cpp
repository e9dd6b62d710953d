/*
 * Runs the new-player scene as a chain of waits, where a guide step starts something and a later
 * callback resumes the story. guideNotify receives a step; the video, the flash or a server
 * request then carries it, and videoPlayCallbackFunc, NotifyActionEnd, itemAction or execute picks
 * it up at the other end. The fields m_nVideoStage, m_pFlashAction and m_pTapAction hold what
 * those later calls need to recognise their own event. Pop-ups that close also resume the story
 * through notifyPopComponentRemoved.
 */
#include "GuideScene.h"

#include <typeinfo>

#include "CAction.h"
#include "CCActions.h"
#include "CNewSelectRoleScene.h"
#include "CProject.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "CommandTable.h"
#include "LoginMsg.h"
#include "BeautyMsg.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "StudioFormat.h"
#include "SystemManager.h"
#include "app_os.h"
#include "app_sound.h"

namespace tessel {

namespace {

const uint32_t kBlack = 0xFF000000u;
const int32_t kStepBackdrop = 7;
const int32_t kStepFirstBase = 3;
const char kVideoFile[] = "video.mp4";
const char kMusic[] = "background.ogg";
const char kVoiceOver[] = "shengmipangbai.ogg";

// The scene waiting for the video's end: a callback for a scene deleted since
// (a logout during the video) finds another value here and is dropped.
GuideScene* s_pVideoWaiter = nullptr;

// Returns a new action on every path, so callers use the result without a null check and own it.
// When the project, object or action index is missing, the action stays as constructed and a line
// is logged.
CAction* copyAction(CProject* project, int objectId, int index) {
    auto* action = new CAction(project);
    CABase* object = project != nullptr ? project->GetObject(objectId, TYPE_SPRITE) : nullptr;
    CABase* source = object != nullptr ? object->GetAction(index) : nullptr;
    if (source != nullptr)
        action->CopyFrom(source);
    else
        appLog("GuideScene: project object %d has no action %d\n", objectId, index);
    return action;
}

} // namespace

// The context is compared with the waiting scene before it is cast or used, so a pointer to a
// deleted scene is never dereferenced. The stage is not passed by the player; it comes from
// m_nVideoStage, stored when the video began.
void videoPlayCallbackFunc(void* context, eVideoPlayCode code) {
    const int value = static_cast<int>(code);
    if (context == nullptr || context != s_pVideoWaiter)
        return;
    if (value != 0 && value != 2 && value != 6)
        return;
    auto* scene = static_cast<GuideScene*>(context);
    scene->playMusic(kMusic);
    scene->fatePetSelect(scene->m_nVideoStage);
}

GuideScene::GuideScene(CProject* project) : TutorialScene<SceneBase>(nullptr) {
    setProject(project);
    setBackColor(kBlack);
    loadMapScene(kStudioScene);
    setHasRollMsgBar(false, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);

    // The backdrop is created once here and stays hidden; showNotify alone decides when it is
    // seen. It takes no focus, so it cannot draw input away from the components above it.
    m_pBackdropAction = copyAction(project, kBackdropObject, 0);
    m_pBackdropAction->setBackColor(kBlack);
    m_pBackdropAction->setPosition(0, 0);
    m_pBackdropAction->setVisible(false);
    m_pBackdropAction->setFocusable(false);
    append(m_pBackdropAction);

    m_pRoleScene = new CNewSelectRoleScene(this, project);

    if (CABase* base = firstBase())
        base->setVisible(false);
}

GuideScene::~GuideScene() {
    // Clearing the waiter first makes a late video callback fail its comparison. Another scene may
    // have become the waiter since, so the pointer is cleared only when it still names this one.
    if (s_pVideoWaiter == this)
        s_pVideoWaiter = nullptr;
    // The player is deleted and nulled before the pop-ups are removed, since a closing pop-up
    // continues the story and must not reach a deleted player.
    delete m_pGuideStory;
    m_pGuideStory = nullptr;
    removeAllPopComponent();
    remove(m_pBackdropAction);
    delete m_pBackdropAction;
    delete m_pRoleScene;
}

CABase* GuideScene::firstBase() {
    CABase* base = getBaseInLayout(0, 0);
    if (base == nullptr)
        appLog("GuideScene: studio scene %d has no layout base 0\n", kStudioScene);
    return base;
}

GuideStoryPlay* GuideScene::newGuideStory() {
    return new MainGuideStoryPlay(this, SCENE_GUIDE, true);
}

void GuideScene::showMap(const TScenePara*) {}

void GuideScene::NotifyActionStart(Component*) {}

// restartGuideStory must come before the step is read, because m_pGuideStory is used here without
// a null check. The backdrop is hidden first, so showing the scene again at another step does not
// keep it. Step 2 shows neither layer here, step 3 shows the layout base, and step 7 shows both.
void GuideScene::showNotify() {
    SceneBase::showNotify();
    restartGuideStory();
    m_pBackdropAction->setVisible(false);
    const int32_t step = m_pGuideStory->m_nGuideId;
    if (step == kStepBackdrop)
        m_pBackdropAction->setVisible(true);
    if (step >= kStepFirstBase) {
        if (CABase* base = firstBase())
            base->setVisible(true);
    }
}

void GuideScene::hideNotify() {
    SceneBase::hideNotify();
}

void GuideScene::notifyPopComponentRemoved(Component*) {
    doStory();
}

// Steps 2 and 4 have nothing to wait for, so they record the step and continue at once. Steps 3, 6
// and 8 do not call doStory here: the video's end, the tap after the flash and the server's reply
// move the guide on. A step without a case does nothing.
void GuideScene::guideNotify(int step) {
    ORVL::TProfileDb& profile = m_pCommData->m_stProfile;
    switch (step) {
    case 2:
    case 4:
        profile.guideId = step;
        doStory();
        break;
    case 3:
        playStageVideo(3);
        break;
    case 6:
        startFlash();
        profile.guideId = 6;
        break;
    case 8:
        // The home tutorial takes over at step 9.
        profile.guideId = 9;
        setGuideId(9);
        break;
    default:
        break;
    }
}

void GuideScene::playStageVideo(int32_t stage) {
    if (CABase* base = firstBase())
        base->setVisible(false);
    // The stage and the waiter are both set before appVideoPlay, so the callback finds them ready
    // however soon it comes.
    m_nVideoStage = stage;
    appSetKeepScreenOn(true);
    soundStop();
    std::string path = appGetResRoot();
    if (SystemManager* root = SystemManager::getSystemInstance())
        path += root->getVideoPath();
    path += kVideoFile;
    s_pVideoWaiter = this;
    appVideoPlay(path.c_str(), videoPlayCallbackFunc, this, false, 4.0f);
}

// Undoes the hiding done by playStageVideo and opens the role panel for the stage that was stored
// with the video.
void GuideScene::fatePetSelect(int32_t stage) {
    if (CABase* base = firstBase())
        base->setVisible(true);
    m_pRoleScene->show(stage);
    if (CABase* base = firstBase())
        base->setVisible(true);
}

void GuideScene::startFlash() {
    m_pFlashAction = copyAction(getProject(), kFlashObject, 0);
    m_pFlashAction->resetAction();
    m_pFlashAction->setPosition(0, 0);
    // The listener brings the flash's end to NotifyActionEnd, which swaps in the tap mark. The
    // voice-over runs on its own timer of 4.0 s, so it does not depend on the length of the flash.
    m_pFlashAction->setActionChangeListener(this);
    m_pFlashAction->StartAnim(false);
    append(m_pFlashAction);
    addToRecycleList(m_pFlashAction);
    runAction(CCSequence::create(CCDelayTime::create(kVoiceDelaySeconds),
                                 CCCallFunc::create(this, callfunc_selector(GuideScene::onPlaySound)), nullptr));
}

void GuideScene::onPlaySound() {
    effectSoundStop();
    playSound(kVoiceOver);
}

void GuideScene::NotifyActionEnd(Component* c) {
    // The exact type is required: a null component or an object of a class derived from CAction is
    // ignored and leaves the lock and the story alone.
    if (c == nullptr || typeid(*c) != typeid(CAction))
        return;
    c->setVisible(false);
    // The lock is lowered only above zero, so an animation that ends without having taken it
    // cannot drive the count negative.
    if (m_nInputLockCount > 0)
        --m_nInputLockCount;
    // The end of the flash only puts up the tap mark, and the early return keeps the story waiting
    // for the tap. Any other plain CAction that ends continues the story directly.
    if (c == m_pFlashAction) {
        m_pTapAction = copyAction(getProject(), kFlashObject, 1);
        m_pTapAction->resetAction();
        m_pTapAction->setPosition(0, 0);
        m_pTapAction->StartAnim(true);
        m_pTapAction->setActionListener(this);
        // The qualified name selects the flag declared in Component, even if a derived class has a
        // member of the same name.
        m_pTapAction->Component::m_bClickable = true;
        append(m_pTapAction);
        addToRecycleList(m_pTapAction);
        return;
    }
    doStory();
}

// The base class gets the event first. The null check on source matters before step 6, when
// m_pTapAction is still null and a null source would otherwise match it. The role panel receives
// events only while it is visible, and the event counts as handled in every case.
bool GuideScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    if (source != nullptr && source == m_pTapAction) {
        m_pTapAction->setVisible(false);
        doStory();
    } else if (m_pRoleScene != nullptr && m_pRoleScene->isVisible()) {
        m_pRoleScene->itemAction(source, item);
    }
    return true;
}

// A request that cannot be sent shows the dialog at once, without a resend; the scene changes only
// when the good reply reaches execute.
void GuideScene::setGuideId(int32_t step) {
    ORVL::TSetGuideIdParamIn in;
    in.guideId = step;
    if (!tutorial::sendGuided(*this, CMD_SET_GUIDE_ID, in))
        tutorial::showNetworkErrorDialog();
}

void GuideScene::setVisualAndFatePet(int32_t generalId) {
    ORVL::TSetVisualAndFateParamIn in;
    in.generalId = generalId;
    in.fateId = m_pCommData->m_stProfile.fateId;
    in.visualId = m_pCommData->m_stProfile.visualId;
    if (!tutorial::sendGuided(*this, CMD_SET_VISUAL_AND_FATE, in))
        setVisualAndFatePetError();
}

void GuideScene::setVisualAndFatePetError() {
    tutorial::retryOrGiveUp(m_nRetryCount,
                            [this] { setVisualAndFatePet(m_pGuideStory != nullptr ? m_pGuideStory->m_nGuideId : 0); });
}

// Serves both a refusal and a failed transfer. The panel gets the same reply after the error
// dialog, so it can react to the failure itself.
void GuideScene::createRoleFailed(TTransNotify* reply) {
    showErrorDialog(reply->code);
    m_pRoleScene->execute(EVENT_NET_REPLY, reply);
}

// The exit dialog is tested before replies. False is returned only when takeReply yields nothing;
// a reply that was taken counts as handled even if its command has no case.
bool GuideScene::execute(int event, void* payload) {
    if (tutorial::isExitDialog(event, payload)) {
        SceneManager::getInstance()->logout();
        return true;
    }
    TTransNotify* reply = tutorial::takeReply(event, payload);
    if (reply == nullptr)
        return false;
    switch (reply->cmd) {
    case CMD_CREATE_ROLE:
        if (reply->code == 0) {
            m_pRoleScene->setVisible(false);
            m_pRoleScene->hide();
        } else {
            createRoleFailed(reply);
        }
        break;
    case CMD_SET_GUIDE_ID:
        if (reply->code == 0)
            SceneManager::getInstance()->showScene(SCENE_MAIN_GUIDE, nullptr, false);
        else
            tutorial::showNetworkErrorDialog();
        break;
    case CMD_SET_VISUAL_AND_FATE:
        if (reply->code == 0) {
            // A success clears the count, so a later request starts with its full number of
            // resends.
            m_nRetryCount = 0;
            doStory();
        } else {
            setVisualAndFatePetError();
        }
        break;
    case CMD_TRANSFER_FAILED: {
        // A failed transfer arrives under its own command, so the request that failed is read from
        // the task. Without a task the command counts as 0.
        const int32_t failed = reply->task != nullptr ? reply->task->cmd : 0;
        if (failed == CMD_CREATE_ROLE)
            createRoleFailed(reply);
        else if (failed == CMD_SET_VISUAL_AND_FATE)
            setVisualAndFatePetError();
        else if (failed == CMD_SET_GUIDE_ID)
            tutorial::showNetworkErrorDialog();
        break;
    }
    default:
        break;
    }
    return true;
}

} // namespace tessel
