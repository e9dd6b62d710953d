/*
 * Leads the player through the first intimacy on the interaction screen and on to the hero's
 * cultivation. The story drives it through guideNotify, which records most steps in the profile,
 * while closed story dialogs and the end of the intimacy animation push the story forward. For the
 * scripted beauty the win is written locally; for others the request goes to the server and
 * execute handles the reply. Both ways meet in NotifyXOActionEnd.
 */
#include "BeautyGuide.h"

#include "CommData.h"
#include "CommandTable.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "StoryDialogPanel.h"
#include "StudioDialog.h"

namespace tessel {

namespace {
const int kGuideStepTeamTab = 14;
const int kGuideStepTeamTabLate = 115;
const int kGuideStepIntimacyDone = 13;
const int kGuideStepHeroCultivation = 15;
const int kGuideStepRecorded = 116;
// These two steps leave the recorded profile step as it was.
const int kGuideStepIdleA = 4;
const int kGuideStepIdleB = 106;
// The dialog values that open the hero's cultivation.
const int kGuideDlgHeroUp = 11039;
const int kGuideDlgHeroUpToo = 11040;
// The cultivation screen's tab and the mode it is opened with here.
const int kGuideCultivationTab = 3;
const int kGuideCultivationMode = 100;
const int16_t kGuideStateWon = 3;
} // namespace

BeautyGuide::BeautyGuide(CProject* project) : TutorialScene<InteractScene>(project) {}

BeautyGuide::~BeautyGuide() {
    // The player goes first: the scene's own teardown closes pop-ups.
    delete m_pGuideStory;
    m_pGuideStory = nullptr;
}

GuideStoryPlay* BeautyGuide::newGuideStory() {
    return new BeautyGuideStoryPlay(this, SCENE_BEAUTY_GUIDE);
}

void BeautyGuide::showMap(const TScenePara* para) {
    InteractScene::showMap(para);
}

void BeautyGuide::showNotify() {
    InteractScene::showNotify();
    restartGuideStory();
    setBeautyTab(BEAUTY_TAB_INTIMACY);
    // Set on each show, once the tab is selected; the panel may not exist yet.
    if (m_pSlipPanel != nullptr)
        m_pSlipPanel->m_bGuideMode = true;
}

void BeautyGuide::hideNotify() {
    InteractScene::hideNotify();
}

void BeautyGuide::notifyPopComponentRemoved(Component* c) {
    if (dynamic_cast<StoryDialogPanel*>(c) == nullptr)
        return;
    // The tab changes before doStory, so the next step's dialog opens over the team tab. Only a
    // story dialog closed at step 14 or 115 switches it.
    if (m_pGuideStory != nullptr &&
        (m_pGuideStory->m_nGuideId == kGuideStepTeamTab || m_pGuideStory->m_nGuideId == kGuideStepTeamTabLate))
        setBeautyTab(BEAUTY_TAB_TEAM);
    doStory();
}

void BeautyGuide::showHeroCultivation() {
    TScenePara para;
    para.arg = kGuideCultivationTab;
    // The cultivation screen is opened for the natural pet that CommData reports.
    para.arg2 = m_pCommData->getNaturalPetId();
    para.mode = kGuideCultivationMode;
    SceneManager::getInstance()->showScene(SCENE_PET_OPT, &para, false);
}

void BeautyGuide::guideNotify(int step) {
    ORVL::TProfileDb& profile = m_pCommData->m_stProfile;
    switch (step) {
    case kGuideStepIdleA:
    case kGuideStepIdleB:
        break;
    case kGuideStepHeroCultivation:
        // The cultivation screen's guide records the step.
        showHeroCultivation();
        break;
    case kGuideStepRecorded:
        // Written again after the story call: the next step's story must not move it on.
        profile.beautyHouseGuideStep = step;
        doStory();
        profile.beautyHouseGuideStep = step;
        break;
    default:
        profile.beautyHouseGuideStep = step;
        break;
    }
}

void BeautyGuide::sendMakeLoveWithBeautyRequest(short beautyId) {
    if (beautyId != kScriptedBeauty) {
        InteractScene::sendMakeLoveWithBeautyRequest(beautyId);
        return;
    }
    // The first intimacy is the guide's own: she is won at once and nothing is sent.
    ORVL::TBeautyInfo won;
    won.beauty.beautyId = kScriptedBeauty;
    won.beauty.state = kGuideStateWon;
    won.beauty.aux2 = 1;
    // The record is filed under m_nPendingBeautyId while its own id is kScriptedBeauty, so the two
    // must name the same beauty when this runs.
    m_pCommData->m_stLoginData.beauties[static_cast<int16_t>(m_pCommData->m_nPendingBeautyId)] = won;
    // The animation's end calls NotifyXOActionEnd, exactly as after a successful server reply, so
    // the story continues the same way.
    showXOAc(callfunc_selector(BeautyGuide::NotifyXOActionEnd));
    m_pSlipPanel->refresh(m_nBeautyId, SlipPanel::MODE_INTIMATE);
}

void BeautyGuide::NotifyXOActionEnd() {
    // The player and the profile are both set to 13 before doStory, so the story resumes from the
    // finished intimacy whatever step it stood at.
    if (m_pGuideStory != nullptr)
        m_pGuideStory->m_nGuideId = kGuideStepIntimacyDone;
    m_pCommData->m_stProfile.beautyHouseGuideStep = kGuideStepIntimacyDone;
    InteractScene::NotifyXOActionEnd();
    doStory();
}

void BeautyGuide::beautyOXError() {
    // The retry goes through sendMakeLoveWithBeautyRequest again, so the scripted beauty would
    // still be won locally without a request.
    tutorial::retryOrGiveUp(m_nRetryCount, [this] { sendMakeLoveWithBeautyRequest(static_cast<short>(m_nBeautyId)); });
}

bool BeautyGuide::execute(int event, void* payload) {
    if (event == EVENT_DIALOG_BUTTON && payload != nullptr) {
        const int value = static_cast<TDialogNotify*>(payload)->value;
        if (value == kGuideDlgHeroUp || value == kGuideDlgHeroUpToo)
            showHeroCultivation();
        else if (value == DLG_EXIT_APP)
            SceneManager::getInstance()->logout();
        // Dialog buttons end here whatever their value, so the payload is never read as a reply
        // too. False is returned even after acting.
        return false;
    }
    TTransNotify* reply = tutorial::takeReply(event, payload);
    if (reply == nullptr)
        return false;
    // A lost transfer is retried, while a reply with a nonzero code goes straight to the error
    // dialog below.
    if (reply->cmd == CMD_TRANSFER_FAILED) {
        beautyOXError();
    } else if (reply->cmd == CMD_MAKE_LOVE_WITH_BEAUTY) {
        if (reply->code == 0) {
            showXOAc(callfunc_selector(BeautyGuide::NotifyXOActionEnd));
            m_pSlipPanel->refresh(m_nBeautyId, SlipPanel::MODE_INTIMATE);
        } else {
            tutorial::showNetworkErrorDialog();
        }
    }
    return false;
}

} // namespace tessel
