/*
 * Has the guide put on a piece and return to team management. The wearing step goes from
 * guideNotify to setEquip, which notes the step and the pending piece and sends the request;
 * execute then returns on success or goes to setEquipError, which repeats setEquip. Jumping back
 * after a reply uses the step stored by setEquip, so that store must come before the request.
 */
#include "EquipSelectGuide.h"

#include "CommData.h"
#include "CommandTable.h"
#include "EquipItem.h"
#include "EquipmentMsg.h"
#include "List.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "StoryDialogPanel.h"
#include "app_os.h"

namespace tessel {

namespace {
const int32_t kSelectStepWear = 4;
const int32_t kSelectStepBack = 6;
} // namespace

EquipSelectGuide::EquipSelectGuide(CProject* project) : TutorialScene<EquipChangeScene>(project) {}

EquipSelectGuide::~EquipSelectGuide() = default;

GuideStoryPlay* EquipSelectGuide::newGuideStory() {
    return new EquipmentGuideStoryPlay(this, SCENE_EQUIP_SELECT_GUIDE);
}

void EquipSelectGuide::showNotify() {
    EquipChangeScene::showNotify();
    restartGuideStory();
}

// The change screen's hide handling does not run while the guide is shown.
void EquipSelectGuide::hideNotify() {}

void EquipSelectGuide::notifyPopComponentRemoved(Component* c) {
    EquipChangeScene::notifyPopComponentRemoved(c);
    if (dynamic_cast<StoryDialogPanel*>(c) != nullptr)
        doStory();
}

void EquipSelectGuide::guideNotify(int step) {
    if (step == kSelectStepWear)
        setEquip(step);
    else if (step == kSelectStepBack)
        jumpTeamManageBack(step);
}

void EquipSelectGuide::setEquip(int32_t step) {
    CommData& data = *m_pCommData;
    data.m_stProfile.equipGuideStep = step;
    const std::vector<Component*>& rows = m_pList->getList();
    // Null for an empty list and for a front row that is no EquipItem; both take the branch
    // without a request.
    auto* first = rows.empty() ? nullptr : dynamic_cast<EquipItem*>(rows.front());
    if (first == nullptr) {
        // Nothing to wear: the guide goes on as a worn piece would let it, rather
        // than wait for a reply that cannot come.
        appLog("EquipSelectGuide: no stored equipment of part %d; step %d returns without command 24\n", m_nPart,
               step);
        jumpTeamManageBack(data.m_stProfile.equipGuideStep);
        return;
    }
    first->setFocusStatus(true);
    const ORVL::TEquipmentInfo& piece = first->m_stInfo;
    // The pending piece is filled in before sending, so it is in place whenever the reply arrives.
    data.m_stPendingEquip.equipId = piece.equipId;
    data.m_stPendingEquip.level = piece.level;
    ORVL::TSetEquipmentParamIn in;
    in.teamSlot = static_cast<int16_t>(data.m_nPendingTeamPos);
    in.equipId = piece.equipId;
    in.level = piece.level;
    // A request that cannot be sent goes the same way as a failed reply. setEquipError may then
    // call setEquip again from inside this call, and the retry count is what ends that recursion.
    if (!tutorial::sendGuided(*this, CMD_EQUIP_CHANGE, in))
        setEquipError();
}

void EquipSelectGuide::jumpTeamManageBack(int32_t step) {
    m_pCommData->m_stProfile.equipGuideStep = step;
    TScenePara para;
    SceneManager::getInstance()->showScene(SCENE_TEAM_MANAGE_GUIDE, &para, false);
}

void EquipSelectGuide::setEquipError() {
    tutorial::retryOrGiveUp(m_nRetryCount, [this] {
        // The whole step is repeated, so the list is read again; the stored step stands in when
        // there is no player.
        setEquip(m_pGuideStory != nullptr ? m_pGuideStory->m_nGuideId : m_pCommData->m_stProfile.equipGuideStep);
    });
}

bool EquipSelectGuide::execute(int event, void* payload) {
    if (tutorial::isExitDialog(event, payload)) {
        SceneManager::getInstance()->logout();
        return true;
    }
    TTransNotify* reply = tutorial::takeReply(event, payload);
    if (reply == nullptr)
        return false;
    if (reply->cmd == CMD_EQUIP_CHANGE && reply->code == 0)
        jumpTeamManageBack(m_pCommData->m_stProfile.equipGuideStep);
    else if (reply->cmd == CMD_EQUIP_CHANGE || reply->cmd == CMD_TRANSFER_FAILED)
        setEquipError();
    return true;
}

} // namespace tessel
