/*
 * Performs the level-up step of the upgrade tutorial on the cultivation screen. doPetOpt saves the
 * general's present look and sends the request, and execute starts the ceremony from that look.
 * When the effect ends, NotifyActionEnd starts a locked pause, and NotifyLvlUp releases the lock
 * and returns to the team tutorial.
 */
#include "PetOptGuide.h"

#include "CAction.h"
#include "CCActions.h"
#include "CommData.h"
#include "CommandTable.h"
#include "GeneralMsg.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "StoryDialogPanel.h"

namespace tessel {

namespace {
const int32_t kOptStepLevelUp = 4;
const int32_t kOptStepBack = 6;
} // namespace

PetOptGuide::PetOptGuide(CProject* project) : TutorialScene<PetOptScene>(project) {}

PetOptGuide::~PetOptGuide() = default;

GuideStoryPlay* PetOptGuide::newGuideStory() {
    return new UpgradeGuideStoryPlay(this, SCENE_PET_OPT_GUIDE);
}

void PetOptGuide::showNotify() {
    PetOptScene::showNotify();
    restartGuideStory();
}

// The cultivation screen's hide handling does not run while the guide is shown.
void PetOptGuide::hideNotify() {}

// The cultivation screen handles its own pop-ups first; the story then moves on only for a story
// dialog, since the cast is null for anything else.
void PetOptGuide::notifyPopComponentRemoved(Component* c) {
    PetOptScene::notifyPopComponentRemoved(c);
    if (dynamic_cast<StoryDialogPanel*>(c) != nullptr)
        doStory();
}

void PetOptGuide::guideNotify(int step) {
    if (step == kOptStepLevelUp)
        doPetOpt(step);
    else if (step == kOptStepBack)
        jumpTeamManageBack(step);
}

void PetOptGuide::doPetOpt(int32_t step) {
    CommData& data = *m_pCommData;
    data.m_stProfile.upgradeGuideStep = step;
    // The ceremony starts from the look the general has before the reply changes it.
    ORVL::TGeneralInfo info;
    if (data.getGeneralInfo(m_nPetId, info))
        m_nOldLook = info.general.appearance;
    // The request goes out after the old look is saved, because m_nOldLook is what the ceremony
    // later receives as its starting look.
    ORVL::TUpgradeGeneralClassParamIn in;
    in.generalId = static_cast<int16_t>(m_nPetId);
    if (!tutorial::sendGuided(*this, CMD_ROLE_LV_UP, in))
        doPetOptError();
}

void PetOptGuide::jumpTeamManageBack(int32_t step) {
    m_pCommData->m_stProfile.upgradeGuideStep = step;
    TScenePara para;
    SceneManager::getInstance()->showScene(SCENE_TEAM_MANAGE_GUIDE, &para, false);
}

void PetOptGuide::doPetOptError() {
    // The resend runs doPetOpt again in full, so the step and the old look are stored anew before
    // the request goes out.
    tutorial::retryOrGiveUp(m_nRetryCount, [this] {
        doPetOpt(m_pGuideStory != nullptr ? m_pGuideStory->m_nGuideId : m_pCommData->m_stProfile.upgradeGuideStep);
    });
}

bool PetOptGuide::execute(int event, void* payload) {
    if (tutorial::isExitDialog(event, payload)) {
        SceneManager::getInstance()->logout();
        return true;
    }
    TTransNotify* reply = tutorial::takeReply(event, payload);
    if (reply == nullptr)
        return false;
    if (reply->cmd == CMD_ROLE_LV_UP && reply->code == 0) {
        ORVL::TGeneralInfo info;
        // The star is read after the good reply. If the general cannot be found, the ceremony
        // still plays, with star 1.
        if (!m_pCommData->getGeneralInfo(m_nPetId, info))
            info.star = 1;
        playRoleUpAni(m_nPetId, m_nOldLook, info.star);
    } else if (reply->cmd == CMD_ROLE_LV_UP || reply->cmd == CMD_TRANSFER_FAILED) {
        doPetOptError();
    }
    return true;
}

void PetOptGuide::NotifyActionEnd(Component* c) {
    // The ceremony ends with the cultivation effect; other animations do not return.
    const bool ceremonyEnded = c != nullptr && c == m_pEffect;
    // The effect was compared before this call, so the result does not depend on what the base
    // class does with m_pEffect. The tab check then keeps effects that end on other tabs from
    // closing the scene.
    PetOptScene::NotifyActionEnd(c);
    if (!ceremonyEnded || m_nCurPanel != PET_OPT_ROLE_LV_UP)
        return;
    // This adds one to the input lock for the length of the pause, and NotifyLvlUp takes that one
    // off again. The two must stay paired, or input would remain locked after the 1.0 s.
    ++m_nInputLockCount;
    runAction(CCSequence::create(CCDelayTime::create(kHoldSeconds),
                                 CCCallFunc::create(this, callfunc_selector(PetOptGuide::NotifyLvlUp)), nullptr));
}

void PetOptGuide::NotifyLvlUp() {
    if (m_nInputLockCount > 0)
        --m_nInputLockCount;
    // The step passed on is the one doPetOpt stored, so a level-up begun by guideNotify returns
    // with 4, while the direct way back stores 6.
    jumpTeamManageBack(m_pCommData->m_stProfile.upgradeGuideStep);
}

} // namespace tessel
