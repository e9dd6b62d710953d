/*
 * Runs one of five guide families over the formation screen, with m_nGuideType choosing the
 * player, the profile step field and the step handler together. showMap picks the family from the
 * opening mode, and showNotify then builds a fresh player for it. guideNotify hands an action step
 * to its family's handler, which as a rule stores the step first and then opens another scene,
 * sends a request or acts on a panel. The guide goes on through doStory when a story dialogue
 * closes or an awaited reply reaches execute. A new family therefore needs an entry in
 * familyOfMode, newGuideStory, familyStep and guideNotify alike.
 */
#include "TeamManageGuide.h"

#include "BookSkillPanel.h"
#include "CommData.h"
#include "CommandTable.h"
#include "ConfDefs.h"
#include "EquipInfoPanel.h"
#include "FightTeamPanel.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "StoryDialogPanel.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace {

// Mode 6: the equipment family back from the stage screen, at step 6.
const int32_t kModeEquipBack = 6;
const int32_t kEquipBackStep = 6;

const int32_t kEquipmentPosition = 1; // the weapon slot the detail step opens
const int32_t kBookSlot = 3;
// Modes are read by the scene being opened, so 3 here has nothing to do with mode 3 in
// familyOfMode, which selects the upgrade family.
const int32_t kStageMode = 3;
const int32_t kReturnMode = 8;
const int32_t kSoulMakeArg = 24;
const int32_t kSoulMakeMode = 7;
const int32_t kPetOptTab = 3;
const int32_t kSoulComposeArg = 8;
const int32_t kSoulComposeMode = 8;
const int32_t kSoulArgMaster1 = 44;
const int32_t kSoulArgOther = 42;
const int32_t kBookUpgradeMode = 11;
const int32_t kSectBookSecondRound = 7; // from this step the book scene opens on slot 3
const int32_t kGrantItem = 13;
const int32_t kGrantCount = 5;
const int16_t kEditedSlotSoul = 2;

const char kOneKeyDone[] = "一键装备成功！";

// Modes 1 and 6 give the same family; showMap tells them apart afterwards. 0 means that the mode
// names no family, and showMap then leaves the current one in place.
int32_t familyOfMode(int32_t mode) {
    switch (mode) {
    case 1:
    case kModeEquipBack:
        return ORVL::GUIDE_TYPE_EQUIPMENT;
    case 2:
        return ORVL::GUIDE_TYPE_SOUL;
    case 3:
        return ORVL::GUIDE_TYPE_UPGRADE;
    case 4:
        return ORVL::GUIDE_TYPE_BEAUTYCHANGE;
    case 5:
        return ORVL::GUIDE_TYPE_ESCOTERICA;
    default:
        return 0;
    }
}

void show(ESceneIndex index, const TScenePara* para, bool push) {
    SceneManager::getInstance()->showScene(index, para, push);
}

} // namespace

TeamManageGuide::TeamManageGuide(CProject* project) : TutorialScene<PetMainScene>(project) {}

TeamManageGuide::~TeamManageGuide() {
    // The player goes first: the formation's own teardown closes pop-ups.
    delete m_pGuideStory;
    // ~TutorialScene deletes the same pointer after this destructor; the null turns that second
    // delete into a no-op.
    m_pGuideStory = nullptr;
}

// The caller owns the new player. Null, as for the initial type 1, is a valid answer: doStory then
// does nothing.
GuideStoryPlay* TeamManageGuide::newGuideStory() {
    switch (m_nGuideType) {
    case ORVL::GUIDE_TYPE_EQUIPMENT:
        return new EquipmentGuideStoryPlay(this, SCENE_TEAM_MANAGE_GUIDE);
    case ORVL::GUIDE_TYPE_SOUL:
        return new SoulGuideStoryPlay(this, SCENE_TEAM_MANAGE_GUIDE);
    case ORVL::GUIDE_TYPE_UPGRADE:
        return new UpgradeGuideStoryPlay(this, SCENE_TEAM_MANAGE_GUIDE);
    case ORVL::GUIDE_TYPE_BEAUTYCHANGE:
        return new BeautyChangeGuideStoryPlay(this, SCENE_TEAM_MANAGE_GUIDE);
    case ORVL::GUIDE_TYPE_ESCOTERICA:
        return new SectBookGuideStoryPlay(this, SCENE_TEAM_MANAGE_GUIDE);
    default:
        return nullptr;
    }
}

void TeamManageGuide::showMap(const TScenePara* para) {
    PetMainScene::showMap(para);
    if (para == nullptr)
        return;
    const int32_t family = familyOfMode(para->mode);
    if (family == 0)
        return;
    // The step must be in the profile before restartGuideStory builds the player that follows it.
    // Otherwise the equipment line would resume from the older step.
    if (para->mode == kModeEquipBack)
        m_pCommData->m_stProfile.equipGuideStep = kEquipBackStep;
    m_nGuideType = family;
}

// The player is rebuilt on each show because showMap may have changed the family, and the old
// player would still follow the previous one's step.
void TeamManageGuide::showNotify() {
    PetMainScene::showNotify();
    restartGuideStory();
}

void TeamManageGuide::hideNotify() {
    PetMainScene::hideNotify();
}

// Only a closing story dialogue moves the guide on; other pop-ups, such as the equipment detail,
// fail the cast and are ignored.
void TeamManageGuide::notifyPopComponentRemoved(Component* c) {
    if (dynamic_cast<StoryDialogPanel*>(c) != nullptr)
        doStory();
}

// Points into the live profile. Each case must name the field that the family's play in
// newGuideStory was built with; otherwise writeStep would store a step its player never reads.
int32_t* TeamManageGuide::familyStep() {
    ORVL::TProfileDb& profile = m_pCommData->m_stProfile;
    switch (m_nGuideType) {
    case ORVL::GUIDE_TYPE_EQUIPMENT:
        return &profile.equipGuideStep;
    case ORVL::GUIDE_TYPE_SOUL:
        return &profile.soulGuideStep;
    case ORVL::GUIDE_TYPE_UPGRADE:
        return &profile.upgradeGuideStep;
    case ORVL::GUIDE_TYPE_BEAUTYCHANGE:
        return &profile.beautyChangeGuideStep;
    case ORVL::GUIDE_TYPE_ESCOTERICA:
        return &profile.bookSkillGuideStep;
    default:
        return nullptr;
    }
}

// Changes the local profile only and sends nothing. With no family running it does nothing.
void TeamManageGuide::writeStep(int32_t step) {
    if (int32_t* field = familyStep())
        *field = step;
}

// Steps without a case are ignored here and in the family handlers. The beauty change family has
// just two action steps, 2 and 8, and both make the same jump.
void TeamManageGuide::guideNotify(int step) {
    switch (m_nGuideType) {
    case ORVL::GUIDE_TYPE_EQUIPMENT:
        equipmentStep(step);
        break;
    case ORVL::GUIDE_TYPE_SOUL:
        soulStep(step);
        break;
    case ORVL::GUIDE_TYPE_UPGRADE:
        upgradeStep(step);
        break;
    case ORVL::GUIDE_TYPE_BEAUTYCHANGE:
        if (step == 2 || step == 8)
            jumpBeautyChange(step);
        break;
    case ORVL::GUIDE_TYPE_ESCOTERICA:
        escotericaStep(step);
        break;
    }
}

void TeamManageGuide::equipmentStep(int step) {
    switch (step) {
    case 2:
        jumpEquipment(step);
        break;
    case 6:
    case 20:
        equipGuideEnd(step);
        break;
    case 8:
        equipAll(step);
        break;
    case 10:
        showEquipInfo(step);
        break;
    case 12:
        jumpEquipStrong(step);
        break;
    }
}

// Step 20 only stores itself and continues; leaving for the stage screen is done by
// SoulGuideStoryPlay::isCurGuideOver.
void TeamManageGuide::soulStep(int step) {
    switch (step) {
    case 2:
        jumpSoulMake(step);
        break;
    case 9:
        jumpPetManage(step);
        break;
    case 20:
        writeStep(step);
        doStory();
        break;
    }
}

void TeamManageGuide::upgradeStep(int step) {
    switch (step) {
    case 2:
        jumpPetOpt(step);
        break;
    case 6:
        petOptGuideEnd(step);
        break;
    case 8:
        jumpSoulCompose(step);
        break;
    case 18:
        jumpPetTeam(step);
        break;
    case 32:
        jumpSoulCompose2(step);
        break;
    }
}

void TeamManageGuide::escotericaStep(int step) {
    switch (step) {
    case 2:
    case 8:
        jumpSectBookChange(step);
        break;
    case 6:
        sectBookChangeGuideEnd(step);
        break;
    case 12:
        onRequestAddGnosisDan(step);
        break;
    case 14:
        sectShowBookInfo(step);
        break;
    case 16:
        sectBookChangeGuideEnd2();
        break;
    }
}

// The only jump here that pushes its scene; the others pass false.
void TeamManageGuide::stageScreen(int32_t map, ESceneIndex returnScene, int32_t mode) {
    TScenePara para;
    para.arg = map;
    para.returnScene = returnScene;
    para.mode = mode;
    show(SCENE_POINTS, &para, true);
}

void TeamManageGuide::jumpEquipment(int32_t step) {
    writeStep(step);
    TScenePara para;
    para.arg = 1;
    show(SCENE_EQUIP_SELECT_GUIDE, &para, false);
}

void TeamManageGuide::equipGuideEnd(int32_t step) {
    writeStep(step);
    stageScreen(m_pCommData->m_nStageScreenMapId, SCENE_EQUIP_SELECT_GUIDE, kStageMode);
}

// When the request is queued, the guide waits: execute calls doStory on the reply, whether the
// equip succeeded or not. Calling it here as well would continue the guide twice.
void TeamManageGuide::equipAll(int32_t step) {
    writeStep(step);
    ORVL::TOneKeyEquipmentParamIn in;
    in.teamSlot = static_cast<int16_t>(m_pCommData->m_nPendingTeamPos);
    // A request that cannot go out goes on as a refused one-key equip does.
    if (!tutorial::sendGuided(*this, CMD_EQUIP_ONE_KEY, in))
        doStory();
}

void TeamManageGuide::showEquipInfo(int32_t step) {
    writeStep(step);
    ORVL::TEquipmentInfo info;
    // With no equipment in the slot the panel stays closed, yet the guide goes on, so an empty
    // slot cannot stall it.
    if (getEquipmentInfo(kEquipmentPosition, info))
        m_pEquipInfoPanel->show(info, m_nCurPetId, true);
    doStory();
}

void TeamManageGuide::jumpEquipStrong(int32_t step) {
    writeStep(step);
    TScenePara para;
    para.arg = 1;
    // Points at the panel's own record, not a local copy, so it stays valid after this method
    // returns. The panel is hidden only after showScene has been given it.
    para.extra = &m_pEquipInfoPanel->m_stInfo;
    show(SCENE_EQUIP_UPGRADE_GUIDE, &para, false);
    m_pEquipInfoPanel->hide();
}

void TeamManageGuide::jumpSoulMake(int32_t step) {
    writeStep(step);
    TScenePara para;
    para.arg = kSoulMakeArg;
    para.mode = kSoulMakeMode;
    show(SCENE_SOUL_MANAGE_GUIDE, &para, false);
}

void TeamManageGuide::jumpPetManage(int32_t step) {
    writeStep(step);
    // Set before the jump. This is also the field equipAll sends as its team slot, so the value 2
    // stays in force until something else writes it.
    m_pCommData->m_nPendingTeamPos = kEditedSlotSoul;
    show(SCENE_PET_MANAGE_GUIDE, nullptr, false);
}

void TeamManageGuide::jumpPetOpt(int32_t step) {
    writeStep(step);
    playClickSound();
    TScenePara para;
    para.arg = kPetOptTab;
    para.arg2 = m_nCurPetId;
    show(SCENE_PET_OPT_GUIDE, &para, false);
}

// Always map 1, with this scene as the return scene, unlike the equipment and sect book ends,
// which use the stored map id.
void TeamManageGuide::petOptGuideEnd(int32_t step) {
    writeStep(step);
    stageScreen(1, SCENE_TEAM_MANAGE_GUIDE, kReturnMode);
}

void TeamManageGuide::jumpSoulCompose(int32_t step) {
    writeStep(step);
    TScenePara para;
    para.arg = kSoulComposeArg;
    para.arg2 = 1;
    para.mode = kSoulComposeMode;
    show(SCENE_SOUL_MANAGE_GUIDE, &para, false);
}

void TeamManageGuide::jumpPetTeam(int32_t step) {
    writeStep(step);
    playClickSound();
    // With three generals in the team, m_nSelIndex becomes 3, the first index past the last
    // general, while arg is 4, the same place counted from one. execute later passes m_nSelIndex
    // to focusPet.
    const int32_t generals = static_cast<int32_t>(m_pCommData->m_stLoginData.team.size());
    m_nSelIndex = generals;
    TScenePara para;
    para.arg = generals + 1;
    para.arg2 = m_nCurPetId;
    show(SCENE_PET_MANAGE_GUIDE, &para, false);
}

void TeamManageGuide::jumpSoulCompose2(int32_t step) {
    writeStep(step);
    TScenePara para;
    // masterId 1 gives 44; any other id gives 42.
    para.arg = m_pCommData->m_stProfile.masterId == 1 ? kSoulArgMaster1 : kSoulArgOther;
    para.arg2 = 1;
    para.returnScene = SCENE_TEAM_MANAGE_GUIDE;
    para.mode = kReturnMode;
    show(SCENE_SOUL, &para, false);
}

void TeamManageGuide::jumpBeautyChange(int32_t step) {
    writeStep(step);
    TScenePara para;
    para.arg = m_nCurPetId;
    show(SCENE_BEAUTY_CHANGE_GUIDE, &para, false);
}

void TeamManageGuide::jumpSectBookChange(int32_t step) {
    writeStep(step);
    TScenePara para;
    para.arg = m_nCurPetId;
    // Step 2 is below 7 and passes 1; step 8 passes slot 3, the slot sectShowBookInfo opens at
    // step 14.
    para.arg2 = step < kSectBookSecondRound ? 1 : kBookSlot;
    show(SCENE_BOOK_SKILL_GUIDE, &para, false);
}

void TeamManageGuide::sectBookChangeGuideEnd(int32_t step) {
    writeStep(step);
    stageScreen(m_pCommData->m_nStageScreenMapId, SCENE_BOOK_SKILL_GUIDE, kStageMode);
}

// The guide does not go on here: execute continues it once the grant is confirmed. A failure to
// send or a refused grant shows the network error dialog without a retry.
void TeamManageGuide::onRequestAddGnosisDan(int32_t step) {
    writeStep(step);
    ORVL::TAddItemByClientParamIn in;
    in.itemId = kGrantItem;
    in.count = kGrantCount;
    if (!tutorial::sendGuided(*this, CMD_ADD_ITEM, in))
        tutorial::showNetworkErrorDialog();
}

void TeamManageGuide::sectShowBookInfo(int32_t step) {
    writeStep(step);
    doBookSkillAction(kBookSlot, true);
    doStory();
}

// Takes no step and writes none, so the profile keeps the step stored before step 16.
void TeamManageGuide::sectBookChangeGuideEnd2() {
    m_pBookSkillPanel->hide();
    const ORVL::TEscotericaLvl* found = nullptr;
    // Both loops bind by reference, so found points into the login data and not at a loop copy.
    // The search does not stop at a match; if an id appeared twice, the last one would win.
    for (const auto& [sect, prestige] : m_pCommData->m_stLoginData.prestiges)
        for (const ORVL::TEscotericaLvl& book : prestige.books)
            if (book.bookId == m_pCommData->m_nPendingEscotericaId)
                found = &book;
    TScenePara para;
    para.arg2 = 1;
    para.mode = kBookUpgradeMode;
    if (found != nullptr) {
        // Copied into a member because extra carries only a pointer, and a local record would be
        // gone when this method returns. If no book matches, extra keeps its default and the scene
        // opens all the same.
        m_stBookRecord = *found;
        para.extra = &m_stBookRecord;
    }
    show(SCENE_BOOK_UPGRADE, &para, false);
}

void TeamManageGuide::setGuideIdWithType(int32_t step, int32_t type) {
    ORVL::TSetGuideIdWithTypeParamIn in;
    in.guideId = step;
    in.guideType = type;
    // A request that cannot even be queued goes straight to the dialog and uses up no retry.
    if (!queueSceneRequest(*this, CMD_SET_GUIDE_ID_WITH_TYPE, in, false, false))
        tutorial::showNetworkErrorDialog();
}

void TeamManageGuide::setGuideIdWithTypeError() {
    // Without a family there is no step to store: resending 78 would write
    // another guide line's step on the server.
    if (m_pGuideStory == nullptr) {
        appLog("TeamManageGuide: a failed request with no guide family running\n");
        tutorial::showNetworkErrorDialog();
        return;
    }
    // Resends the step the player stands at, not the profile field, which writeStep can change
    // separately.
    const int32_t step = m_pGuideStory->m_nGuideId;
    // The lambda captures by reference; that holds because retryOrGiveUp calls it before returning
    // and does not keep it.
    tutorial::retryOrGiveUp(m_nRetryCount, [&] { setGuideIdWithType(step, m_nGuideType); });
}

// The exit dialog is tested first because takeReply returns null for anything but a network reply.
// Every reply is consumed, including commands with no case below, and other events return false.
bool TeamManageGuide::execute(int event, void* payload) {
    if (tutorial::isExitDialog(event, payload)) {
        SceneManager::getInstance()->logout();
        return true;
    }
    TTransNotify* reply = tutorial::takeReply(event, payload);
    if (reply == nullptr)
        return false;
    const bool ok = reply->code == 0;
    switch (reply->cmd) {
    case CMD_MODIFY_TEAM:
        if (!ok)
            tutorial::showNetworkErrorDialog();
        break;
    case CMD_SET_GUIDE_ID_WITH_TYPE:
        if (ok)
            doStory();
        else
            setGuideIdWithTypeError();
        break;
    case CMD_TRANSFER_FAILED:
        setGuideIdWithTypeError();
        break;
    case CMD_ADD_ITEM:
        if (ok) {
            // Set only when the server has confirmed the grant, and before doStory, so the
            // continuing guide already sees the gift as sent.
            m_pCommData->m_stProfile.sendGift.teamGiftSent = true;
            doStory();
        } else {
            tutorial::showNetworkErrorDialog();
        }
        break;
    // A refused equip shows no error: only the toast and the focus depend on success, and the
    // guide goes on either way.
    case CMD_EQUIP_ONE_KEY:
        if (ok) {
            Toast::show(kOneKeyDone, false, 2.0f, 0);
            m_pFightTeamPanel->focusPet(m_nSelIndex);
        }
        doStory();
        break;
    }
    return true;
}

} // namespace tessel
