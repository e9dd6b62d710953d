/*
 * Performs the roster part of the upgrade tutorial. A story step reaches guideNotify, addPetTeam
 * sends the team change, and execute either returns to the team tutorial or resends. The stored
 * upgrade step and the pending team position in CommData are written before each request or scene
 * change.
 */
#include "PetManageGuide.h"

#include "CommData.h"
#include "CommandTable.h"
#include "GeneralMsg.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "StoryDialogPanel.h"

namespace tessel {

namespace {
const int32_t kRosterStepAdd = 20;
const int32_t kRosterStepBack = 22;
const int32_t kRosterPutIntoTeam = 1;
const int32_t kRosterBackSlot = 1;
} // namespace

PetManageGuide::PetManageGuide(CProject* project) : TutorialScene<PetListScene>(project) {}

PetManageGuide::~PetManageGuide() = default;

GuideStoryPlay* PetManageGuide::newGuideStory() {
    return new UpgradeGuideStoryPlay(this, SCENE_PET_MANAGE_GUIDE);
}

void PetManageGuide::showNotify() {
    PetListScene::showNotify();
    restartGuideStory();
}

// The roster's hide handling does not run while the guide is shown.
void PetManageGuide::hideNotify() {}

// dynamic_cast gives null for a null component and for any other kind of pop-up, so only a closing
// story dialog advances the guide.
void PetManageGuide::notifyPopComponentRemoved(Component* c) {
    if (dynamic_cast<StoryDialogPanel*>(c) != nullptr)
        doStory();
}

void PetManageGuide::guideNotify(int step) {
    if (step == kRosterStepAdd)
        addPetTeam(step);
    else if (step == kRosterStepBack)
        jumpTeamManageBack(step);
}

void PetManageGuide::addPetTeam(int32_t step) {
    CommData& data = *m_pCommData;
    data.m_stProfile.upgradeGuideStep = step;
    data.m_nPendingTeamPos = kGuideSlot;
    // The reply frees the books of the general the new one replaces, as the roster's own change does.
    std::vector<int32_t>& leaving = data.m_vReplacedGeneralBookIds;
    // Cleared first, so that an empty slot or an unknown general leaves no books from an earlier
    // change.
    leaving.clear();
    const auto& team = data.m_stLoginData.team;
    ORVL::TGeneralInfo replaced;
    // Slots count from 1 and the vector from 0: slot 2 needs a team of at least 2 entries and
    // reads team[1]. With one entry the test stops before the access and the list stays empty.
    if (static_cast<size_t>(kGuideSlot) <= team.size() &&
        data.getGeneralInfo(team[static_cast<size_t>(kGuideSlot) - 1].generalId, replaced))
        leaving = replaced.general.books;
    ORVL::TModifyGeneralTeamParamIn in;
    in.generalId = static_cast<int16_t>(kGuideGeneral);
    in.opType = kRosterPutIntoTeam;
    in.teamSlot = static_cast<int16_t>(data.m_nPendingTeamPos);
    if (!tutorial::sendGuided(*this, CMD_MODIFY_TEAM, in))
        addPetTeamError();
}

void PetManageGuide::jumpTeamManageBack(int32_t step) {
    m_pCommData->m_stProfile.upgradeGuideStep = step;
    m_pCommData->m_nPendingTeamPos = kRosterBackSlot;
    TScenePara para;
    para.arg = 1;
    SceneManager::getInstance()->showScene(SCENE_TEAM_MANAGE_GUIDE, &para, false);
}

void PetManageGuide::addPetTeamError() {
    // The resend takes its step from the story player, or from the profile when there is none;
    // addPetTeam stored that value before sending.
    tutorial::retryOrGiveUp(m_nRetryCount, [this] {
        addPetTeam(m_pGuideStory != nullptr ? m_pGuideStory->m_nGuideId : m_pCommData->m_stProfile.upgradeGuideStep);
    });
}

bool PetManageGuide::execute(int event, void* payload) {
    if (tutorial::isExitDialog(event, payload)) {
        SceneManager::getInstance()->logout();
        return true;
    }
    TTransNotify* reply = tutorial::takeReply(event, payload);
    if (reply == nullptr)
        return false;
    // A good reply goes straight back with step 22, without waiting for the story to reach that
    // step. A refusal and a failed transfer share the resend path.
    if (reply->cmd == CMD_MODIFY_TEAM && reply->code == 0)
        jumpTeamManageBack(kRosterStepBack);
    else if (reply->cmd == CMD_MODIFY_TEAM || reply->cmd == CMD_TRANSFER_FAILED)
        addPetTeamError();
    return true;
}

} // namespace tessel
