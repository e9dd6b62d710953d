#include "PetListScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "AllPetItem.h"
#include "AwardIcons.h"
#include "CAction.h"
#include "CCActions.h"
#include "CCAppendAction.h"
#include "CCRemoveAction.h"
#include "CScene.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "GeneralMsg.h"
#include "List.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "PetComposePopPanel.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "SoulMsg.h"
#include "StringItem.h"
#include "SystemManager.h"
#include "app_os.h"

namespace tessel {

namespace {

const int kAptitudeFontSize = 18;
const char* const kNone = "无";
// Timings and moves of the recruit presentation, in seconds and points.
const float kFigureStartScale = 3.0f;
const float kDarkFade = 0.2f;
const float kEffectSeconds = 0.5f;
const float kFigureFade = 0.3f;
const float kFigureDrop = 0.1f;
const int kFigureDropY = 93;
const float kFigureLandScale = 2.0f;
const float kFigureSettle = 0.3f;
const float kFigureSettleScale = 1.2f;
const float kFigureHold = 0.5f;
const float kFigureLeave = 0.2f;
const int kFigureLeaveX = -100;
const float kFigureLeaveScale = 1.0f;
const int kDarkWidth = 800;
const int kDarkHeight = 480;

// A value label: plain, bounded by its element, rich text on, alignment 1.
StringItem* valueLabel(CABase* area) {
    auto* label = new StringItem();
    if (area != nullptr)
        label->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    label->setSupportRichTxt(true);
    label->setAlign(1);
    return label;
}

std::string aptitudeText(int32_t high, int32_t low, int32_t value) {
    return metaTag(kAptitudeFontSize, ConfigManager::getPetGiftColor(high, low, value)) + std::to_string(value);
}

} // namespace

PetListScene::PetListScene(CProject* project) : SceneBase(project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    setHasRollMsgBar(false, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);

    auto base = [&](int id) { return panelLayoutBase(*this, kStudioScene, 0, id); };
    m_pHpKey = newNormalKeyString(base(3), "气血");
    m_pHpValue = valueLabel(base(4));
    m_pOutDefKey = newNormalKeyString(base(5), "外防");
    m_pOutDefValue = valueLabel(base(6));
    m_pAttackKey = newNormalKeyString(base(7), "攻击");
    m_pAttackValue = valueLabel(base(8));
    m_pInDefKey = newNormalKeyString(base(9), "内防");
    m_pInDefValue = valueLabel(base(10));
    m_pBeautyName = newNormalValueString(base(11), kNone);
    m_pBeautyName->setAlign(1);

    m_pRowList = new List();
    if (CABase* area = base(kListBase))
        m_pRowList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    m_pCurPetItem = new AllPetItem(project, ALL_PET_ITEM_SINGLE, false);
    if (CABase* area = base(kHeaderRowBase))
        m_pCurPetItem->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    m_pEmptySlotAni = copyProjectAction(project, kEmptySlotObject, 0);
    if (m_pEmptySlotAni != nullptr) {
        if (CABase* area = base(kEmptySlotBase))
            m_pEmptySlotAni->setPosition(area->getX(), area->getY());
        m_pEmptySlotAni->StartAnim(true);
    }

    for (Component* child : std::vector<Component*>{m_pRowList, m_pCurPetItem, m_pEmptySlotAni, m_pHpKey, m_pHpValue,
                                                    m_pAttackKey, m_pAttackValue, m_pOutDefKey, m_pOutDefValue,
                                                    m_pInDefKey, m_pInDefValue, m_pBeautyName}) {
        if (child == nullptr)
            continue;
        append(child);
        addToRecycleList(child);
    }
    m_pComposePanel = new PetComposePopPanel(this);
    addToRecycleList(m_pComposePanel);
    setComponentVisible(false);
}

PetListScene::~PetListScene() {
    clearAllItem();
    disposeRecruitPieces();
    // Off the pop-ups first: the base still walks them after this destructor.
    if (m_pInfoPanel != nullptr && hasPopComponent(m_pInfoPanel))
        removePopComponent(m_pInfoPanel);
    delete m_pInfoPanel;
}

void PetListScene::handle(float dt) {
    SceneBase::handle(dt);
}

void PetListScene::showNotify() {
    SceneBase::showNotify();
}

void PetListScene::hideNotify() {
    SceneBase::hideNotify();
    clearAllItem();
}

void PetListScene::NotifyActionStart(Component*) {}

void PetListScene::showMap(const TScenePara* para) {
    SceneBase::showMap(para);
    if (para == nullptr) {
        m_bShowComposable = false;
        m_nMinQuality = 0;
        return;
    }
    m_nTeamSlot = para->arg;
    m_nCurPetId = para->arg2;
    m_bHasCurPet = para->arg2 != 0;
    m_bOffTeam = para->mode != 0;
    m_bShowComposable = para->extra != nullptr;
    m_nMinQuality = para->extra != nullptr ? *static_cast<const int32_t*>(para->extra) : 0;
    buildAllItem(0);
}

void PetListScene::clearAllItem() {
    if (m_pRowList == nullptr)
        return;
    deleteAllListItem(*m_pRowList);
}

void PetListScene::setComponentVisible(bool visible) {
    for (Component* c : {static_cast<Component*>(m_pHpKey), static_cast<Component*>(m_pHpValue),
                         static_cast<Component*>(m_pAttackKey), static_cast<Component*>(m_pAttackValue),
                         static_cast<Component*>(m_pOutDefKey), static_cast<Component*>(m_pOutDefValue),
                         static_cast<Component*>(m_pInDefKey), static_cast<Component*>(m_pInDefValue),
                         static_cast<Component*>(m_pBeautyName), static_cast<Component*>(m_pCurPetItem)}) {
        if (c != nullptr)
            c->setVisible(visible);
    }
    if (getScene() != nullptr) {
        if (CABase* frame = getScene()->GetSprite(kHeaderFrameSprite))
            frame->setVisible(visible);
    }
    if (m_pEmptySlotAni != nullptr)
        m_pEmptySlotAni->setVisible(!visible);
}

void PetListScene::buildHeader() {
    ORVL::TGeneralInfo general;
    if (!m_pCommData->getGeneralInfo(m_nCurPetId, general))
        appLog("PetListScene: general %d of the slot is not owned; the header stays empty\n", m_nCurPetId);
    m_pCurPetItem->initData(general);

    const int32_t petId = general.general.petId;
    ORVL::TSpeciesInfoCF species;
    m_pConfigManager->getSpeciesInfoCF(petId, species);
    ORVL::TAbilAttr ranges = species.abilAttr;
    ORVL::TSpeciesClassCF classRow;
    if (m_pConfigManager->getSpeciesClassCF(petId, general.star, general.general.classPlus, false, classRow) == 1)
        ranges = classRow.abilAttr;

    const ORVL::TAbility& a = general.general.ability;
    if (species.attackType == 1) {
        m_pAttackKey->setString("内攻");
        m_pAttackValue->setString(aptitudeText(ranges.intAttackMin, ranges.intAttackMax, a.intAttack).c_str());
    } else {
        m_pAttackKey->setString("外攻");
        m_pAttackValue->setString(aptitudeText(ranges.extAttackMin, ranges.extAttackMax, a.extAttack).c_str());
    }
    m_pOutDefValue->setString(aptitudeText(ranges.extDefenceMin, ranges.extDefenceMax, a.extDefence).c_str());
    m_pHpValue->setString(aptitudeText(ranges.hpMin, ranges.hpMax, a.hp).c_str());
    m_pInDefValue->setString(aptitudeText(ranges.intDefenceMin, ranges.intDefenceMax, a.intDefence).c_str());

    std::string beauty = kNone;
    uint32_t colour = 0xFFFFFFFFu;
    if (!m_bOffTeam) {
        const auto& beauties = m_pCommData->m_stLoginData.teamBeauties;
        auto slot = beauties.find(m_nTeamSlot);
        if (slot != beauties.end()) {
            ORVL::TBeautyCF row;
            if (m_pCommData->getBeautyCF(slot->second.beautyId, row) == 1) {
                beauty = row.name;
                colour = static_cast<uint32_t>(ConfigManager::getColorByLevel(row.quality));
            } else {
                appLog("PetListScene: beauty %d of slot %d has no row; shown as none\n", slot->second.beautyId,
                       m_nTeamSlot);
            }
        }
    }
    m_pBeautyName->setString(beauty.c_str());
    m_pBeautyName->setFrontColor(colour);
}

void PetListScene::buildAllItem(int focusPetId) {
    clearAllItem();
    setComponentVisible(m_bHasCurPet);
    if (m_bHasCurPet)
        buildHeader();

    std::vector<ORVL::TGeneralInfo> entries;
    m_pCommData->getGeneralInfoList(false, m_bShowComposable, m_nMinQuality, entries);
    int focusIndex = -1;
    for (size_t i = 0; i < entries.size(); ++i) {
        auto* row = new AllPetItem(getProject(), ALL_PET_ITEM_LIST, false);
        row->setActionListener(this);
        row->initData(entries[i]);
        m_pRowList->insertListItem(row, static_cast<int>(i));
        if (entries[i].general.petId == focusPetId && focusIndex < 0)
            focusIndex = static_cast<int>(i);
    }
    if (focusIndex >= 0 && !entries.empty()) {
        // In 64 bits: row count times row height is small, but the list may be shorter than a row.
        const int64_t h = m_pRowList->getList().front()->getHeight();
        const int64_t n = static_cast<int64_t>(entries.size());
        const int64_t top = std::min<int64_t>(focusIndex * h, std::max<int64_t>(0, n * h - m_pRowList->getHeight()));
        m_pRowList->setViewPortY(static_cast<int>(top));
    }
}

void PetListScene::showGeneralInfoPanel(int petId, const ORVL::TGeneralInfo& info,
                                        CGeneralInfoPanel::GeneralInfoPanelType type,
                                        std::map<std::string, std::string>& extra,
                                        CGeneralInfoPanel::GeneralInfoPanelBtnType btnType) {
    if (m_pInfoPanel == nullptr)
        m_pInfoPanel = new CGeneralInfoPanel(getProject(), this);
    m_pInfoPanel->bindData(petId, info, type, extra, btnType, false);
    m_pInfoPanel->show();
}

void PetListScene::rowPortrait(AllPetItem& row) {
    std::map<std::string, std::string> extra;
    if (row.m_stInfo.fightPower < 1) {
        showGeneralInfoPanel(row.m_nPetId, row.m_stInfo, CGeneralInfoPanel::GENERAL_INFO_PANEL_SOUL, extra,
                             CGeneralInfoPanel::GENERAL_INFO_BTN_NONE);
        return;
    }
    extra["sNick"] = m_pConfigManager->getSpecName(row.m_nPetId);
    const auto type = CommData::isNaturalPet(row.m_nPetId) ? CGeneralInfoPanel::GENERAL_INFO_PANEL_MAIN
                                                           : CGeneralInfoPanel::GENERAL_INFO_PANEL_NORMAL;
    showGeneralInfoPanel(row.m_nPetId, row.m_stInfo, type, extra, CGeneralInfoPanel::GENERAL_INFO_BTN_GENERATE);
}

void PetListScene::recruitGeneral(int32_t petId) {
    ORVL::TComposePetParamIn in;
    in.generalId = static_cast<int16_t>(petId);
    queueSceneRequest(*this, CMD_PET_COMPOSE, in, true, false);
}

void PetListScene::chooseGeneral(int32_t petId) {
    m_nChosenPetId = petId;
    if (m_bOffTeam) {
        ORVL::TModifyOffTeamParamIn in;
        in.generalId = static_cast<int16_t>(petId);
        in.opType = 1;
        in.teamSlot = static_cast<int16_t>(m_nTeamSlot);
        queueSceneRequest(*this, CMD_MODIFY_OFF_TEAM, in, true, false);
        return;
    }
    ORVL::TModifyGeneralTeamParamIn in;
    in.generalId = static_cast<int16_t>(petId);
    in.opType = 1;
    in.teamSlot = static_cast<int16_t>(m_nTeamSlot);
    if (!queueSceneRequest(*this, CMD_MODIFY_TEAM, in, true, false))
        return;
    // The reply frees the books of the general this one replaces.
    std::vector<int32_t>& leaving = m_pCommData->m_vReplacedGeneralBookIds;
    leaving.clear();
    if (static_cast<int64_t>(m_nTeamSlot) > static_cast<int64_t>(m_pCommData->m_stLoginData.team.size()))
        return;
    ORVL::TGeneralInfo replaced;
    if (m_pCommData->getGeneralInfo(m_pCurPetItem->m_nPetId, replaced))
        leaving = replaced.general.books;
}

bool PetListScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (auto* row = dynamic_cast<AllPetItem*>(item); row != nullptr && sprite != nullptr) {
        switch (sprite->m_nType) {
        case kRowTagPortrait:
            rowPortrait(*row);
            break;
        case kRowTagRecruit:
            recruitGeneral(row->m_nPetId);
            break;
        case kRowTagChoose:
            if (m_nCurPetId >= 0)
                chooseGeneral(row->m_nPetId);
            break;
        default:
            break;
        }
        return false;
    }
    if (item == this && sprite != nullptr && sprite->m_nType == kTagBack) {
        SceneManager::getInstance()->showScene(SCENE_PET_MAIN, nullptr, true);
        return true;
    }
    return false;
}

void PetListScene::showServerError(int code) {
    showErrorDialog(code);
}

bool PetListScene::replyAction(const TTransNotify& notify) {
    switch (notify.cmd) {
    case CMD_PET_COMPOSE:
        if (notify.code != 0) {
            showServerError(notify.code);
            return true;
        }
        playRoleUpAni(m_pCommData->m_stComposePetResult.general.general.petId);
        ++m_nInputLockCount;
        return true;
    case CMD_PET_DISMISS:
        if (notify.code != 0) {
            showServerError(notify.code);
            return true;
        }
        buildAllItem(0);
        showOkDialog(kDismissedText, DLG_NOTICE, EVENT_DIALOG_CONFIRM);
        return true;
    case CMD_MODIFY_TEAM:
    case CMD_MODIFY_OFF_TEAM: {
        if (notify.code != 0) {
            showServerError(notify.code);
            return true;
        }
        m_bHasCurPet = true;
        TScenePara para;
        if (m_bOffTeam) {
            para.arg = m_pConfigManager->getCurrTeamConfMax() + 1;
        } else {
            const auto& team = m_pCommData->m_stLoginData.team;
            for (size_t i = 0; i < team.size(); ++i) {
                if (team[i].generalId == m_nChosenPetId) {
                    para.arg = static_cast<int32_t>(i);
                    break;
                }
            }
        }
        ORVL::TGeneralInfo previous, chosen;
        m_pCommData->getGeneralInfo(m_nCurPetId, previous);
        m_pCommData->getGeneralInfo(m_nChosenPetId, chosen);
        para.returnScene = previous.general.level > chosen.general.level ? SCENE_PET_LIST : 0;
        m_nChosenPetId = -1;
        SceneManager::getInstance()->showScene(SCENE_PET_MAIN, &para, true);
        return true;
    }
    default:
        return false;
    }
}

bool PetListScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    if (event == EVENT_NET_REPLY && payload != nullptr)
        replyAction(*static_cast<const TTransNotify*>(payload));
    return false;
}

void PetListScene::playRoleUpAni(int petId) {
    disposeRecruitPieces();
    playSound(kRecruitSound);

    m_pRecruitFigure = getPetAction(*m_pConfigManager, petId, 0, true, 3);
    if (m_pRecruitFigure != nullptr) {
        m_pRecruitFigure->setScaleCenter(m_pRecruitFigure->getWidth() / 2, m_pRecruitFigure->getHeight() / 2);
        m_pRecruitFigure->setScale(kFigureStartScale);
    } else {
        appLog("PetListScene: general %d has no figure; the presentation runs without it\n", petId);
    }
    m_pRecruitEffect = copyProjectAction(getProject(), kRecruitEffectObject, 0);
    if (m_pRecruitEffect != nullptr) {
        m_pRecruitEffect->resetAction();
        m_pRecruitEffect->m_nPlayTimes = 1;
        m_pRecruitEffect->m_nPlayedTimes = 0;
        m_pRecruitEffect->StartAnim(false);
    }
    m_pRecruitDark = new Component();
    m_pRecruitDark->setSize(kDarkWidth, kDarkHeight);
    m_pRecruitDark->setBackColor(kDarkColour);

    // Each branch lasts as long whether or not its piece is there, so the lock always falls.
    CCFiniteTimeAction* dark =
        CCSequence::create(CCAppendAction::create(this, m_pRecruitDark, opoint(0, 0), false),
                           CCTargetedAction::create(m_pRecruitDark, CCFadeIn::create(kDarkFade)), nullptr);
    CCFiniteTimeAction* effect =
        m_pRecruitEffect != nullptr
            ? CCSequence::create(CCAppendAction::create(this, m_pRecruitEffect, opoint(0, 0), false),
                                 CCDelayTime::create(kEffectSeconds),
                                 CCRemoveAction::create(this, m_pRecruitEffect, false, false), nullptr)
            : static_cast<CCFiniteTimeAction*>(CCDelayTime::create(kEffectSeconds));
    const float figureSeconds = kFigureDrop + kFigureSettle + kFigureHold + kFigureLeave;
    CCFiniteTimeAction* figure = CCDelayTime::create(figureSeconds);
    if (m_pRecruitFigure != nullptr) {
        CAction* f = m_pRecruitFigure;
        CCFiniteTimeAction* arrive = CCSequence::create(
            CCSpawn::create(CCTargetedAction::create(f, CCMoveBy::create(kFigureDrop, opoint(0, kFigureDropY))),
                            CCTargetedAction::create(f, CCScaleTo::create(kFigureDrop, kFigureLandScale)), nullptr),
            CCTargetedAction::create(f, CCScaleTo::create(kFigureSettle, kFigureSettleScale)),
            CCDelayTime::create(kFigureHold), nullptr);
        figure = CCSequence::create(
            CCAppendAction::create(this, f, opoint(kFigureX, kFigureY), false),
            CCSpawn::create(CCTargetedAction::create(f, CCFadeIn::create(kFigureFade)), arrive, nullptr),
            CCSpawn::create(CCTargetedAction::create(f, CCMoveBy::create(kFigureLeave, opoint(kFigureLeaveX, 0))),
                            CCTargetedAction::create(f, CCScaleTo::create(kFigureLeave, kFigureLeaveScale)), nullptr),
            CCRemoveAction::create(this, f, false, false), nullptr);
    }
    runAction(CCSequence::create(CCSpawn::create(dark, effect, figure, nullptr),
                                 CCRemoveAction::create(this, m_pRecruitDark, false, false),
                                 CCCallFunc::create(this, callfunc_selector(PetListScene::playRoleUpAniEnd)), nullptr));
}

void PetListScene::disposeRecruitPieces() {
    // Deferred: the presentation's last step calls this from inside the action loop.
    auto dispose = [this](auto*& piece) {
        if (piece == nullptr)
            return;
        remove(piece);
        SystemManager::deleteGC(piece);
        piece = nullptr;
    };
    dispose(m_pRecruitFigure);
    dispose(m_pRecruitEffect);
    dispose(m_pRecruitDark);
}

void PetListScene::playRoleUpAniEnd() {
    disposeRecruitPieces();
    NotifyActionEnd(nullptr);
}

void PetListScene::NotifyActionEnd(Component*) {
    const ORVL::TGeneralInfo& recruited = m_pCommData->m_stComposePetResult.general;
    m_pComposePanel->SetPanelInfo(recruited);
    m_pComposePanel->show();
    buildAllItem(recruited.general.petId);
    if (m_nInputLockCount > 0)
        --m_nInputLockCount;
}

} // namespace tessel
