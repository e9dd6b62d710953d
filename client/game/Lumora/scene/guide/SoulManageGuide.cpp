/*
 * Plays one of two token guides over the token screen, chosen by the mode that showMap stores and
 * showNotify then reads. The active player hands its action steps to guideNotify, which routes
 * them to soulStep or upgradeStep. Steps that need no server change the screen and call doStory at
 * once. Steps that send a request stop there, and the reply in execute starts an animation or
 * changes scene. The guide then resumes from the closing pop-up or, in upgrade mode, from the end
 * of the animation.
 */
#include "SoulManageGuide.h"

#include "CAction.h"
#include "CommData.h"
#include "CommandTable.h"
#include "ConfDefs.h"
#include "LoginMsg.h"
#include "NoticeMsg.h"
#include "PetComposePopPanel.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "SoulComposePopPanel.h"
#include "SoulContainer.h"
#include "SoulMsg.h"
#include "SoulPanel.h"
#include "StoryDialogPanel.h"

namespace tessel {

namespace {
const int32_t kSoulTargetArg = 24;
const int32_t kSoulTokenRaise = 5;
const int32_t kSoulHomeArg = 20;
const int32_t kSoulHomeMode = 9;
// The scripted compose result the token screen shows after the grant.
const int32_t kSoulComposeCount = 1;
const int32_t kSoulComposeGeneral = 12;
const int32_t kSoulComposeAux = 0;
const int32_t kSoulComposeKind = 1;
const int32_t kSoulComposePopMode = 1;
} // namespace

SoulManageGuide::SoulManageGuide(CProject* project) : TutorialScene<SoulScene>(project) {}

SoulManageGuide::~SoulManageGuide() {
    deleteStories();
}

void SoulManageGuide::deleteStories() {
    delete m_pSoulStory;
    m_pSoulStory = nullptr;
    delete m_pUpgradeStory;
    m_pUpgradeStory = nullptr;
}

void SoulManageGuide::showMap(const TScenePara* para) {
    SoulScene::showMap(para);
    // Null parameters reset the mode to 0 rather than keep the one from an earlier show, so
    // neither family starts by accident.
    m_nGuideType = para != nullptr ? para->mode : 0;
}

void SoulManageGuide::showNotify() {
    SoulScene::showNotify();
    // A repeated show replaces both players, so the new one reads its step from the profile again,
    // and a changed mode cannot leave players of both families alive.
    deleteStories();
    if (m_nGuideType == kModeSoul)
        m_pSoulStory = new SoulGuideStoryPlay(this, SCENE_SOUL_MANAGE_GUIDE);
    else if (m_nGuideType == kModeUpgrade)
        m_pUpgradeStory = new UpgradeGuideStoryPlay(this, SCENE_SOUL_MANAGE_GUIDE);
    doStory();
}

void SoulManageGuide::doStory() {
    if (m_pSoulStory != nullptr)
        m_pSoulStory->doStory();
    if (m_pUpgradeStory != nullptr)
        m_pUpgradeStory->doStory();
}

// The token screen's hide handling does not run while the guide is shown.
void SoulManageGuide::hideNotify() {}

void SoulManageGuide::notifyPopComponentRemoved(Component* c) {
    if (dynamic_cast<StoryDialogPanel*>(c) != nullptr || dynamic_cast<SoulComposePopPanel*>(c) != nullptr)
        doStory();
}

// Upgrade mode depends on this after callPet: a successful reply only starts the recruit
// animation, and the story resumes when that ends.
void SoulManageGuide::NotifyActionEnd(Component* c) {
    SoulScene::NotifyActionEnd(c);
    if (m_nGuideType == kModeUpgrade)
        doStory();
}

// Accepts whatever trigger a group names, so the player turns a group down only when its scene id
// differs from the scene index.
bool SoulManageGuide::isStoryTrig(int, int) {
    return true;
}

void SoulManageGuide::guideNotify(int step) {
    if (m_nGuideType == kModeSoul)
        soulStep(step);
    else if (m_nGuideType == kModeUpgrade)
        upgradeStep(step);
}

void SoulManageGuide::soulStep(int step) {
    ORVL::TProfileDb& profile = m_pCommData->m_stProfile;
    switch (step) {
    case 4: {
        // The recipes scene takes the guide on; the step is not written here.
        TScenePara para;
        para.arg = kSoulTargetArg;
        SceneManager::getInstance()->showScene(SCENE_TARGET, &para, false);
        break;
    }
    case 6:
        profile.soulGuideStep = step;
        // The raise is relative to the current count, so a count of 3 is passed on as 8. No
        // request is sent for it, and without a selected token the story still goes on.
        if (m_pSelectedSoul != nullptr)
            m_pSelectedSoul->setSoulCount(m_pSelectedSoul->m_nCount + kSoulTokenRaise);
        doStory();
        break;
    case 8:
    case 10:
    case 12:
    case 14:
    case 16:
        profile.soulGuideStep = step;
        selPetSoul(m_pSelectedSoul);
        doStory();
        break;
    // doStory is not called here. The grant's reply runs playGrantCompose, and closing the compose
    // pop-up continues the story; going on at once would run ahead of the server.
    case 18: {
        ORVL::TAddItemByClientParamIn in;
        in.itemId = kGrantItem;
        in.count = kGrantCount;
        profile.soulGuideStep = step;
        if (!tutorial::sendGuided(*this, CMD_ADD_ITEM, in))
            callPetError();
        break;
    }
    case kSoulEndStep:
        // The count is cleared here and not in setSoulMakeGuideEnd, because each retry enters that
        // method again and would otherwise wipe the count that limits the retries.
        m_nRetryCount = 0;
        setSoulMakeGuideEnd(step);
        break;
    default:
        break;
    }
}

void SoulManageGuide::upgradeStep(int step) {
    switch (step) {
    case 10:
        setSoulDetail(step);
        break;
    case 12:
        callPet(step);
        break;
    case 14:
        m_pCommData->m_stProfile.upgradeGuideStep = step;
        // The panel may be absent, so the guide does not rely on its closing and is continued
        // explicitly below.
        if (m_pPetComposePopPanel != nullptr)
            m_pPetComposePopPanel->hide();
        doStory();
        break;
    case 16:
        jumpTeamManagerBack8(step);
        break;
    default:
        break;
    }
}

void SoulManageGuide::setSoulDetail(int32_t step) {
    m_pCommData->m_stProfile.upgradeGuideStep = step;
    selPetSoul(m_pSoulContainer->getSoulById(kGuideToken));
    doStory();
}

// The step is stored before the request goes out, and the story waits: success plays the recruit
// animation under the input lock, while a failed send or reply opens the error dialog.
void SoulManageGuide::callPet(int32_t step) {
    m_pCommData->m_stProfile.upgradeGuideStep = step;
    ORVL::TComposePetParamIn in;
    in.generalId = static_cast<int16_t>(kGuideToken);
    if (!tutorial::sendGuided(*this, CMD_PET_COMPOSE, in))
        callPetError();
}

void SoulManageGuide::jumpTeamManagerBack8(int32_t step) {
    m_pCommData->m_stProfile.upgradeGuideStep = step;
    TScenePara para;
    para.arg = 1;
    SceneManager::getInstance()->showScene(SCENE_TEAM_MANAGE_GUIDE, &para, false);
}

// Storing the step first also serves the retry, which reads soulGuideStep back from the profile to
// send the same request again.
void SoulManageGuide::setSoulMakeGuideEnd(int32_t step) {
    m_pCommData->m_stProfile.soulGuideStep = step;
    ORVL::TSetGuideIdWithTypeParamIn in;
    in.guideId = step;
    in.guideType = ORVL::GUIDE_TYPE_SOUL;
    if (!tutorial::sendGuided(*this, CMD_SET_GUIDE_ID_WITH_TYPE, in))
        setSoulMakeGuideEndError();
}

void SoulManageGuide::setSoulMakeGuideEndError() {
    tutorial::retryOrGiveUp(m_nRetryCount, [this] { setSoulMakeGuideEnd(m_pCommData->m_stProfile.soulGuideStep); });
}

void SoulManageGuide::callPetError() {
    tutorial::showNetworkErrorDialog();
}

void SoulManageGuide::playGrantCompose() {
    m_pCommData->m_stProfile.sendGift.soulGiftSent = true;
    m_nComposeKind = kSoulComposePopMode;
    // The result is filled in locally from constants, not taken from the grant's reply. It has to
    // be complete before the effect starts or effectEnded runs.
    ORVL::TSoulComposeOut& result = m_pCommData->m_stComposeSoulResult.result;
    result.count = kSoulComposeCount;
    result.generalId = kSoulComposeGeneral;
    result.aux2 = kSoulComposeAux;
    result.resultKind = kSoulComposeKind;
    // The lock is raised before the branch, so the compose ends with the same lock count whether
    // the effect plays or is missing.
    ++m_nInputLockCount;
    if (m_pMakeEffect == nullptr) {
        // Without the effect the compose result opens at once.
        effectEnded(kEndCompose);
        return;
    }
    m_pMakeEffect->StartAnim(true);
    m_pMakeEffect->setVisible(true);
    // Marks the effect with the same end code that the path without an effect passes to
    // effectEnded directly.
    m_pMakeEffect->setIntValue(0, kEndCompose);
}

bool SoulManageGuide::execute(int event, void* payload) {
    if (tutorial::isExitDialog(event, payload)) {
        SceneManager::getInstance()->logout();
        return true;
    }
    TTransNotify* reply = tutorial::takeReply(event, payload);
    if (reply == nullptr)
        return false;
    switch (reply->cmd) {
    case CMD_PET_COMPOSE:
        if (reply->code != 0) {
            callPetError();
            break;
        }
        playRoleUpAni(m_pCommData->m_stComposePetResult.general.general.petId);
        ++m_nInputLockCount;
        break;
    case CMD_SET_GUIDE_ID_WITH_TYPE:
        if (reply->code != 0) {
            setSoulMakeGuideEndError();
            break;
        }
        {
            // The braces limit para to this case; without them the later case labels would jump
            // past its initialization, which C++ does not allow.
            TScenePara para;
            para.arg = kSoulHomeArg;
            para.mode = kSoulHomeMode;
            SceneManager::getInstance()->showScene(SCENE_HOME, &para, true);
        }
        break;
    case CMD_ADD_ITEM:
        if (reply->code != 0)
            callPetError();
        else
            playGrantCompose();
        break;
    case CMD_TRANSFER_FAILED:
        callPetError();
        break;
    default:
        break;
    }
    // Once a reply has been taken it counts as handled, even when its command matches no case
    // above.
    return true;
}

} // namespace tessel
