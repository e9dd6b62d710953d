/*
 * Guides the player through placing a beauty by adding scripted steps to the beauty change screen.
 * Story steps reach guideNotify, which sends a request or goes straight back to the team tutorial.
 * Each request first stores its step in the profile, and execute reads that step when the reply
 * arrives to choose how to return. Failures of any kind end in the network error dialog.
 */
#include "BeautyChangeGuide.h"

#include "BeautyMsg.h"
#include "CommData.h"
#include "CommandTable.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "StoryDialogPanel.h"

namespace tessel {

namespace {
const int32_t kChangeStepModify = 4;
const int32_t kChangeStepFirstBack = 5;
const int32_t kChangeStepSet = 10;
const int32_t kChangeStepLastBack = 11;
// Below this step the first beauty is placed.
const int32_t kChangeSecondBeautyFrom = 6;
const int32_t kChangeTeamManageMode = 4;
} // namespace

BeautyChangeGuide::BeautyChangeGuide(CProject* project) : TutorialScene<BeautyChangeScene>(project) {}

BeautyChangeGuide::~BeautyChangeGuide() = default;

GuideStoryPlay* BeautyChangeGuide::newGuideStory() {
    return new BeautyChangeGuideStoryPlay(this, SCENE_BEAUTY_CHANGE_GUIDE);
}

void BeautyChangeGuide::showMap(const TScenePara* para) {
    BeautyChangeScene::showMap(para);
}

void BeautyChangeGuide::showNotify() {
    BeautyChangeScene::showNotify();
    restartGuideStory();
}

void BeautyChangeGuide::hideNotify() {
    BeautyChangeScene::hideNotify();
}

void BeautyChangeGuide::notifyPopComponentRemoved(Component* c) {
    BeautyChangeScene::notifyPopComponentRemoved(c);
    // The base handles the closed pop-up first; only a closed story dialog then advances the
    // story.
    if (dynamic_cast<StoryDialogPanel*>(c) != nullptr)
        doStory();
}

void BeautyChangeGuide::guideNotify(int step) {
    if (step == kChangeStepModify)
        doModifyBeauty(step);
    else if (step == kChangeStepSet)
        doSetBeauty(step);
    else if (step == kChangeStepFirstBack || step == kChangeStepLastBack)
        jumpTeamManageBack(step);
}

void BeautyChangeGuide::doModifyBeauty(int32_t step) {
    // Stored before sending because execute passes this value to jumpTeamManageBack on success.
    // Step 4 is not past 5, so the return carries arg 0.
    m_pCommData->m_stProfile.beautyChangeGuideStep = step;
    m_pCommData->m_nPendingBeautyId = kFirstBeauty;
    ORVL::TModifyBeautyGuideldParamIn in;
    in.beautyId = kFirstBeauty;
    in.guideId = kBeautyGuideEnd;
    if (!tutorial::sendGuided(*this, CMD_MODIFY_BEAUTY_GUIDE_END, in))
        setBeautyError();
}

void BeautyChangeGuide::doSetBeauty(int32_t step) {
    CommData& data = *m_pCommData;
    data.m_stProfile.beautyChangeGuideStep = step;
    // guideNotify calls this with step 10 only, which selects kSecondBeauty; a step below 6 would
    // select kFirstBeauty.
    data.m_nPendingBeautyId = step < kChangeSecondBeautyFrom ? kFirstBeauty : kSecondBeauty;
    ORVL::TSetBeautyParamIn in;
    // The slot is not set here: m_nPendingTeamPos must already hold the one being edited when this
    // screen opens.
    in.teamSlot = static_cast<int16_t>(data.m_nPendingTeamPos);
    in.beautyId = static_cast<int16_t>(data.m_nPendingBeautyId);
    if (!tutorial::sendGuided(*this, CMD_BEAUTY_CHANGE, in))
        setBeautyError();
}

void BeautyChangeGuide::jumpTeamManageBack(int32_t step) {
    m_pCommData->m_stProfile.beautyChangeGuideStep = step;
    TScenePara para;
    // Steps 4 and 5 give 0, steps 10 and 11 give 1.
    para.arg = step > kChangeStepFirstBack ? 1 : 0;
    para.mode = kChangeTeamManageMode;
    SceneManager::getInstance()->showScene(SCENE_TEAM_MANAGE_GUIDE, &para, false);
}

void BeautyChangeGuide::setBeautyError() {
    tutorial::showNetworkErrorDialog();
}

bool BeautyChangeGuide::execute(int event, void* payload) {
    if (tutorial::isExitDialog(event, payload)) {
        SceneManager::getInstance()->logout();
        return true;
    }
    TTransNotify* reply = tutorial::takeReply(event, payload);
    if (reply == nullptr)
        return false;
    // Both guided commands share one outcome, since the stored step already tells them apart.
    // Other replies are taken and ignored, except a failed transfer, which shows the error.
    const bool guided = reply->cmd == CMD_MODIFY_BEAUTY_GUIDE_END || reply->cmd == CMD_BEAUTY_CHANGE;
    if (guided && reply->code == 0)
        jumpTeamManageBack(m_pCommData->m_stProfile.beautyChangeGuideStep);
    else if (guided || reply->cmd == CMD_TRANSFER_FAILED)
        setBeautyError();
    return true;
}

} // namespace tessel
