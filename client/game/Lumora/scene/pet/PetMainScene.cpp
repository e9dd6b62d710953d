// Construction, entry and the display of one team position. A project that
// lacks a layout base, scene sprite or project object the screen uses (the
// project file is outside input) costs that element only: the look-up logs one
// line naming the scene and the id, and the element is skipped wherever it
// would be placed, shown or read.
#include "PetMainScene.h"

#include <algorithm>
#include <string>

#include "AwardIcons.h"
#include "BeautyInfoPanel.h"
#include "BookSkillPanel.h"
#include "BookSkillUnlockPanel.h"
#include "CAction.h"
#include "CProject.h"
#include "CSprite.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "EquipInfoPanel.h"
#include "FightTeamPanel.h"
#include "List.h"
#include "ListTeardown.h"
#include "NumberEffects.h"
#include "PanelLayout.h"
#include "PetAttrInfo.h"
#include "PetInfoRows.h"
#include "OffLineTeamPanel.h"
#include "AllSkillPanel.h"
#include "PlainText.h"
#include "SceneManager.h"
#include "SetPetTeamPanel.h"
#include "StoryDialogPanel.h"
#include "StoryPlay.h"
#include "StringItem.h"
#include "UpgradeResultPanel.h"
#include "app_os.h"

namespace tessel {

namespace {

const char kEmptyHint[] = "点击人物选择上阵镖师";
const char kPowerKey[] = "战力";
const char kLevelPrefix[] = "Lv.";
const char kLockedHintHead[] = "镖局等级";
const char kLockedHintTail[] = "级剧情开启";
const char kDismissOffer[] = "遣散刚换下的镖师可获得突飞令(提升镖师经验)";

const int kTeamSize = 5;
const int kEquipKinds = 5;
const int kSkillSlots = 6;
const int kHeroBookSlots = 6;
const int kOtherBookSlots = 2;
const int kOtherSpeciesSkills = 4;
const int kAlignCentre = 1;
const int kLabelFont = 16;
const int kHintFont = 18;
const int kEmptyFigurePortrait = 3;
const int kSoulStoryTrigger = 6;
const int kSoulStoryArg = 8;

void toFront(Component& parent, Component* c) {
    if (c == nullptr)
        return;
    parent.remove(c);
    parent.append(c);
}

void showIf(Component* c, bool visible) {
    if (c != nullptr)
        c->setVisible(visible);
}

void noPressLook(CABase* sprite) {
    if (auto* s = dynamic_cast<CSprite*>(sprite))
        s->m_bPressEffect = false;
}

void setFrame(CABase* sprite, int frame) {
    if (sprite != nullptr)
        sprite->SetSubIndex(frame);
}

} // namespace

PetMainScene::PetMainScene(CProject* project) : SceneBase(project) {
    // 1. The scene, its back mode and the roll message bar.
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_nBackMode = BACK_MODE_PREVIOUS;
    setHasRollMsgBar(true, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);
    initFigureArea();
    initEquipSlots();
    initSkillRects();
    initLabels();
    // 8. The sprites that tell a hired general from the own hero.
    m_pNormalPetSprite = layerObject(1, 26);
    m_pFrameSprite = layerObject(1, 25);
    initPanels();
    // 11. The triggered stories of this scene.
    m_pStoryPlay = new EquipStrongTrigStoryPlay(this, SCENE_PET_MAIN);
    initMarks();
    initEventBanner();
}

void PetMainScene::initFigureArea() {
    // 2. The type icon and the figure area. The marks beside the figure (24 to
    // 26) take no tap either, so they are no buttons.
    for (int id : {8, 9, 24, 25, 26})
        if (CABase* sprite = layerObject(1, id))
            sprite->setFocusable(false);
    m_pTypeIcon = layerObject(1, 8);
    m_pHeroArea = layerObject(0, 1);
    const int ax = m_pHeroArea != nullptr ? m_pHeroArea->getX() : 0;
    const int ay = m_pHeroArea != nullptr ? m_pHeroArea->getY() : 0;
    const int aw = m_pHeroArea != nullptr ? m_pHeroArea->getWidth() : 0;
    const int ah = m_pHeroArea != nullptr ? m_pHeroArea->getHeight() : 0;

    // 3. The grade sprite on the figure area.
    m_pGradeSprite = copyProjectSprite(getProject(), kGradeSprite);
    if (m_pGradeSprite != nullptr) {
        m_pGradeSprite->setFocusable(false);
        m_pGradeSprite->setPosition(ax + aw - 60, ay + 30);
        append(m_pGradeSprite);
        addToRecycleList(m_pGradeSprite);
    }

    // 4. The empty-position hint under the figure area.
    m_pHintLabel = newNormalKeyString(m_pHeroArea, kEmptyHint);
    m_pHintLabel->setFontHeight(kHintFont);
    m_pHintLabel->initBound(ax - 50, ay + ah + 18, aw + 100, ah);
    m_pHintLabel->setAlign(kAlignCentre);
    m_pHintLabel->setString(kEmptyHint);
    m_pHintLabel->setVisible(false);
    append(m_pHintLabel);
    addToRecycleList(m_pHintLabel);
}

void PetMainScene::initEquipSlots() {
    // 5. Equipment slots, each with its level bar and label; the sixth is the beauty.
    for (int id = 13; id <= 18; ++id)
        m_vEquipSlots.push_back(layerObject(0, id));
    for (int k = 0; k < kEquipKinds; ++k) {
        CABase* slot = m_vEquipSlots[static_cast<size_t>(k)];
        const int x = slot != nullptr ? slot->getX() : 0;
        const int y = slot != nullptr ? slot->getY() : 0;
        const int w = slot != nullptr ? slot->getWidth() : 0;
        const int h = slot != nullptr ? slot->getHeight() : 0;
        CAction* bar = copyProjectAction(getProject(), kLevelBar, 0);
        if (bar == nullptr)
            bar = new CAction(nullptr);
        bar->setPosition(x + 2, y + h - 9);
        bar->setFocusable(false);
        append(bar);
        addToRecycleList(bar);
        m_vEquipLevelBars.push_back(bar);
        StringItem* label = newNormalValueString(slot, "");
        label->initBound(x, y + h - 7, w, 18);
        label->setAlign(kAlignCentre);
        label->setFontHeight(kLabelFont);
        label->setString("");
        append(label);
        addToRecycleList(label);
        m_vEquipLevelLabels.push_back(label);
    }
}

void PetMainScene::initSkillRects() {
    // 6. The six skill slots' rectangles; the last three keep no pressed look.
    for (int id = 11; id <= 16; ++id) {
        CABase* sprite = layerObject(1, id);
        m_vSkillRects.push_back(sprite != nullptr
                                    ? orect(sprite->getX(), sprite->getY(), sprite->getX() + sprite->getWidth(),
                                            sprite->getY() + sprite->getHeight())
                                    : orect());
        if (id >= 14)
            noPressLook(sprite);
    }
}

void PetMainScene::initLabels() {
    // 7. Power, level, name and the two status lines.
    m_pPowerKeyLabel = newNormalKeyString(layerObject(0, 4), kPowerKey);
    m_pPowerLabel = newNormalValueString(layerObject(0, 5), "");
    m_pPowerLabel->setAlign(kAlignCentre);
    CABase* levelBase = layerObject(0, 6);
    m_pLevelLabel = newNormalValueString(levelBase, "");
    m_pLevelLabel->setAlign(kAlignCentre);
    m_pLevelLabel->setPosition(m_pLevelLabel->getX() - 10, m_pLevelLabel->getY());
    m_pLevelBadge = copyProjectAction(getProject(), kLevelBadge, 0);
    if (m_pLevelBadge != nullptr && levelBase != nullptr) {
        m_pLevelBadge->setPosition(levelBase->getX() + (levelBase->getWidth() - m_pLevelBadge->getWidth()) / 2 + 5,
                                   levelBase->getY() - 12);
    }
    if (m_pLevelBadge != nullptr) {
        m_pLevelBadge->setFocusable(false);
        append(m_pLevelBadge);
        addToRecycleList(m_pLevelBadge);
    }
    m_pNameLabel = newNormalValueString(layerObject(0, 2), "");
    m_pStatusLabel = newNormalKeyString(layerObject(0, 19), "");
    m_pStatusLabel->setSupportRichTxt(true);
    m_pSourceLabel = newNormalValueString(layerObject(0, 20), "");
    m_pSourceLabel->setSupportRichTxt(true);
    for (StringItem* label :
         {m_pPowerKeyLabel, m_pPowerLabel, m_pLevelLabel, m_pNameLabel, m_pStatusLabel, m_pSourceLabel}) {
        append(label);
        addToRecycleList(label);
    }
}

void PetMainScene::initPanels() {
    // 9. The owned panels.
    m_pFightTeamPanel = new FightTeamPanel(this);
    if (CABase* base = layerObject(0, 0))
        m_pFightTeamPanel->setPosition(base->getX(), base->getY());
    append(m_pFightTeamPanel);
    addToRecycleList(m_pFightTeamPanel);
    m_nCurPetId = 0;
    m_nSelIndex = 0;
    m_nViewMode = 0;
    m_bFriendRequestSent = false;
    m_pAllSkillPanel = new AllSkillPanel(this);
    m_pBookSkillPanel = new BookSkillPanel(this, true);
    m_pSetPetTeamPanel = new SetPetTeamPanel(this);
    m_pEquipInfoPanel = new EquipInfoPanel(this);
    m_pBookSkillUnlockPanel = new BookSkillUnlockPanel(this);
    m_pBeautyInfoPanel = new BeautyInfoPanel(this);
    m_pOffLineTeamPanel = new OffLineTeamPanel(this);
    if (CABase* base = layerObject(0, 22))
        m_pOffLineTeamPanel->setPosition(base->getX(), base->getY());
    for (XAPPobject* panel :
         {static_cast<XAPPobject*>(m_pAllSkillPanel), static_cast<XAPPobject*>(m_pBookSkillPanel),
          static_cast<XAPPobject*>(m_pSetPetTeamPanel), static_cast<XAPPobject*>(m_pEquipInfoPanel),
          static_cast<XAPPobject*>(m_pBookSkillUnlockPanel), static_cast<XAPPobject*>(m_pBeautyInfoPanel),
          static_cast<XAPPobject*>(m_pOffLineTeamPanel)})
        addToRecycleList(panel);
    m_sNick.clear();

    // 10. The information list.
    m_pInfoList = new List();
    if (CABase* base = layerObject(0, 21))
        m_pInfoList->initBound(base->getX(), base->getY(), base->getWidth(), base->getHeight());
    append(m_pInfoList);
    addToRecycleList(m_pInfoList);
}

void PetMainScene::initMarks() {
    // 12. The strengthening mark, the add mark and the hint arrow.
    m_pStrongWayMark = copyProjectAction(getProject(), kStrongWayMark, 0);
    if (m_pStrongWayMark == nullptr)
        m_pStrongWayMark = new CAction(nullptr);
    if (CABase* first = m_vEquipSlots[0])
        m_pStrongWayMark->setPosition(first->getX(), first->getY());
    m_pStrongWayMark->setFocusable(false);
    m_pStrongWayMark->setVisible(false);
    m_pAddMark = copyProjectAction(getProject(), kAddMark, 0);
    if (m_pAddMark == nullptr)
        m_pAddMark = new CAction(nullptr);
    // Over the figure area.
    m_pAddMark->setPosition(m_pHeroArea != nullptr ? m_pHeroArea->getX() : 0,
                            (m_pHeroArea != nullptr ? m_pHeroArea->getY() : 0) + 50);
    m_pAddMark->setFocusable(false);
    m_pAddMark->setVisible(false);
    m_pGuideArrow = copyProjectAction(getProject(), kGuideArrow, 0);
    if (m_pGuideArrow == nullptr)
        m_pGuideArrow = new CAction(nullptr);
    m_pGuideArrow->setPosition(0, 0);
    m_pGuideArrow->setFocusable(false);
    m_pGuideArrow->setVisible(false);
    for (CAction* mark : {m_pStrongWayMark, m_pAddMark, m_pGuideArrow}) {
        mark->StartAnim(true);
        append(mark);
        addToRecycleList(mark);
    }
}

void PetMainScene::initEventBanner() {
    // 13. The event banner and the number effect.
    m_pEventLabel = newNormalValueString(layerObject(0, 27), "");
    m_pEventLabel->setSupportRichTxt(true);
    append(m_pEventLabel);
    addToRecycleList(m_pEventLabel);
    m_pEventButton = layerObject(1, 32);
    if (m_pEventButton != nullptr)
        m_pEventButton->registerItemActionCallback(this, itemaction_selector(PetMainScene::gotoAcitve));
    m_pNumEffect = new NumEffect(this);
    addToRecycleList(m_pNumEffect);
}

PetMainScene::~PetMainScene() {
    // The story player goes first: a dialog taken off the pop-ups below must not
    // run the story on.
    delete m_pStoryPlay;
    m_pStoryPlay = nullptr;
    removeAllPopComponent();
    delete m_pNoGeneralPanel;
    m_pNoGeneralPanel = nullptr;
    // Children are deleted without being removed: at shutdown the shared roll bar
    // may already be gone while still listed, and the list is not touched again.
    delete m_pPetFigure;
    m_pPetFigure = nullptr;
    for (std::vector<CAction*>* owned : {&m_vPictures, &m_vSkillPictures, &m_vGuideActions}) {
        for (CAction* c : *owned)
            delete c;
        owned->clear();
    }
    clearPetList();
    clearTmpList();
    delete m_pGeneralInfoPanel;
    m_pGeneralInfoPanel = nullptr;
}

CABase* PetMainScene::layerObject(int layer, int id) {
    return layer == 0 ? panelLayoutBase(*this, kStudioScene, 0, id) : panelSceneSprite(*this, kStudioScene, id);
}

void PetMainScene::handle(float dt) {
    SceneBase::handle(dt);
}

bool PetMainScene::isStoryTrig(int, int) {
    return true;
}

void PetMainScene::notifyPopComponentRemoved(Component* c) {
    SceneBase::notifyPopComponentRemoved(c);
    if (c != nullptr && dynamic_cast<StoryDialogPanel*>(c) != nullptr && m_pStoryPlay != nullptr)
        m_pStoryPlay->doStory(m_nStoryGroup, m_nStoryStep);
}

void PetMainScene::storyEndNotify(const ORVL::TStoryGroupCF& group) {
    if (group.triggerType != kSoulStoryTrigger || group.triggerCode != 1)
        return;
    TScenePara para;
    para.arg = kSoulStoryArg;
    para.returnScene = SCENE_PET_MAIN;
    SceneManager::getInstance()->showScene(SCENE_SOUL, &para, true);
}

void PetMainScene::resetTeamAllInfo() {
    TTeamAllInfo& team = m_pCommData->m_stTeamAllInfo;
    team.m_vTeamGenerals.clear();
    team.m_mapBeauties.clear();
    team.m_vEquipGrid.clear();
    team.m_mapGenerals.clear();
}

// The return scene a caller passes says where it came from (the roster's 20013
// asks for the dismiss offer); it is not kept as the back key's target, which
// goes back along the history.
void PetMainScene::showMap(const TScenePara* para) {
    m_bShowAddMark = true;
    resetTeamAllInfo();
    CommData& data = *m_pCommData;
    if (para != nullptr) {
        switch (para->mode) {
        case 100:
            m_nSelIndex = 0;
            m_nViewMode = 0;
            data.m_bShowingOwnTeam = true;
            return;
        case 101:
            m_nSelIndex = para->arg;
            m_nViewMode = 0;
            m_nStrongWayTeamIndex = para->arg;
            m_nStrongWayEquipSlot = para->arg2;
            break;
        case 102:
        case 106:
            if (para->mode == 102) {
                data.m_stGuideJump.clear();
                data.m_stGuideJump.returnScene = SCENE_POINTS;
                m_nSelIndex = data.getLastNormalPetIndex();
            } else {
                m_bShowAddMark = false;
                showIf(m_pAddMark, false);
                m_nSelIndex = 2;
            }
            m_nViewMode = 0;
            data.m_bShowingOwnTeam = true;
            m_nStoryGroup = para->arg;
            m_nStoryStep = para->arg2;
            if (m_pStoryPlay != nullptr)
                m_pStoryPlay->doStory(para->arg, para->arg2);
            ++m_nStoryStep;
            return;
        case 107:
            m_nViewMode = 0;
            data.m_bShowingOwnTeam = true;
            if (data.checkRoleCanUp()) {
                const auto& team = data.m_stLoginData.team;
                for (size_t i = 0; i < team.size(); ++i) {
                    if (CommData::isNaturalPet(team[i].generalId)) {
                        m_nSelIndex = static_cast<int32_t>(i);
                        break;
                    }
                }
            }
            return;
        default:
            if (para->returnScene == SCENE_PET_LIST)
                m_nSwapPetId = m_nCurPetId;
            m_nSelIndex = para->arg;
            m_nViewMode = para->arg2;
            if (para->extra != nullptr)
                data.m_stTeamAllInfo = *static_cast<const TTeamAllInfo*>(para->extra);
            break;
        }
    } else if (m_nViewMode != 0) {
        m_nViewMode = 0;
        m_nSelIndex = 0;
    }
    data.m_bShowingOwnTeam = m_nViewMode == 0;
    if (m_nStrongWayEquipSlot > 0) {
        TFailGuideParam way;
        if (data.isExistStrongWay(way)) {
            m_nStrongWayEquipSlot = way.m_nPart;
            m_nStrongWayTeamIndex = way.m_nTeamPos;
            m_nSelIndex = way.m_nTeamPos;
        } else {
            m_nStrongWayEquipSlot = 0;
            m_nStrongWayTeamIndex = 0;
        }
    }
}

void PetMainScene::showNotify() {
    SceneBase::showNotify();
    if (m_nSwapPetId > 0)
        showOkCancelDialog(kDismissOffer, kDlgDismissOk, kDlgDismissCancel);
    refresh(m_nSelIndex);
    m_pFightTeamPanel->refresh(m_nSelIndex);
    if (getPopComponent() != nullptr && getPopComponent() == static_cast<Component*>(m_pAllSkillPanel))
        showAllSkillPanel();
    if (m_nViewMode == 0) {
        if (m_pCommData->m_nPendingPowerGain > 0)
            m_pNumEffect->show(m_pCommData->m_nPendingPowerGain);
        m_pCommData->m_nPendingPowerGain = 0;
    }
}

void PetMainScene::hideNotify() {
    SceneBase::hideNotify();
    m_pNumEffect->hide();
}

bool PetMainScene::keyPressed(int key) {
    if (key == kKeyBack) {
        m_nStrongWayTeamIndex = 0;
        m_nStrongWayEquipSlot = 0;
    }
    return SceneBase::keyPressed(key);
}

bool PetMainScene::currentGeneral(ORVL::TGeneralInfo& out) const {
    const auto& generals = m_pCommData->m_stTeamAllInfo.m_vTeamGenerals;
    if (m_nSelIndex < 0 || static_cast<size_t>(m_nSelIndex) >= generals.size())
        return false;
    out = generals[static_cast<size_t>(m_nSelIndex)];
    return true;
}

void PetMainScene::refresh(int index) {
    CommData& data = *m_pCommData;
    // 1. A new position drops the strengthening hint.
    if (index != m_nSelIndex) {
        m_nStrongWayTeamIndex = 0;
        m_nStrongWayEquipSlot = 0;
    }
    m_nSelIndex = index;
    data.m_nPendingTeamPos = index + 1;
    // 2.
    showIf(m_pStrongWayMark, false);
    showIf(m_pGuideArrow, false);
    showIf(m_pEventButton, false);
    m_pEventLabel->setString("");
    // 3. The own team is read from the login data each time.
    if (m_nViewMode == 0)
        readOwnTeam(index);
    // 4.
    clearResource();
    clearGuideAction();
    m_pNumEffect->hide();
    const int n = static_cast<int>(data.m_stTeamAllInfo.m_vTeamGenerals.size());
    setSceneComponentVisible(index < n);
    m_pOffLineTeamPanel->hide();
    if (index >= n)
        showEmptyPosition(index);
    else
        showGeneral(index);
    // 16. The back button.
    if (CABase* back = layerObject(1, 2)) {
        back->Component::m_bClickable = true;
        back->setActionListener(this);
        toFront(*this, back);
    }
}

void PetMainScene::readOwnTeam(int index) {
    CommData& data = *m_pCommData;
    TTeamAllInfo& team = data.m_stTeamAllInfo;
    resetTeamAllInfo();
    const ORVL::TLoginDataOut& login = data.m_stLoginData;
    for (const auto& member : login.team) {
        ORVL::TGeneralInfo info;
        data.getGeneralInfo(member.generalId, info);
        team.m_vTeamGenerals.push_back(info);
    }
    for (const auto& entry : login.offTeam) {
        ORVL::TGeneralInfo info;
        data.getGeneralInfo(entry.second.generalId, info);
        team.m_mapGenerals[entry.first] = info;
    }
    auto placed = login.teamBeauties.find(index + 1);
    if (placed != login.teamBeauties.end()) {
        auto beauty = login.beauties.find(placed->second.beautyId);
        if (beauty != login.beauties.end())
            team.m_mapBeauties[index + 1] = beauty->second;
    }
    team.m_vEquipGrid = data.m_vEquipGrid;
}

void PetMainScene::placeFigure() {
    if (m_pPetFigure == nullptr)
        return;
    m_pPetFigure->setPosition(m_pHeroArea != nullptr ? m_pHeroArea->getX() : 0,
                              m_pHeroArea != nullptr ? m_pHeroArea->getY() : 0);
    m_pPetFigure->setIntValue(0, 1);
    m_pPetFigure->Component::m_bClickable = true;
    m_pPetFigure->setActionListener(this);
    m_pPetFigure->StartAnim(true);
    append(m_pPetFigure);
}

void PetMainScene::showEmptyPosition(int index) {
    // 5. An empty position: the empty figure while it can take a general, else
    // the substitute team.
    m_nCurPetId = 0;
    clearPetList();
    ConfigManager& config = *m_pConfigManager;
    if (m_nViewMode == 0 && index <= config.getCurrTeamConfMax() && index <= 4) {
        m_pPetFigure = getPetAction(config, 0, 0, true, kEmptyFigurePortrait);
        placeFigure();
        if (m_pAddMark->isVisible())
            toFront(*this, m_pAddMark);
    } else {
        m_pOffLineTeamPanel->show();
    }
}

void PetMainScene::showGeneral(int index) {
    ConfigManager& config = *m_pConfigManager;
    // 6.
    const ORVL::TGeneralInfo general = m_pCommData->m_stTeamAllInfo.m_vTeamGenerals[static_cast<size_t>(index)];
    const int32_t petId = general.general.petId;
    m_nCurPetId = petId;
    const bool ownHero = CommData::isNaturalPet(petId);
    ORVL::TSpeciesInfoCF species;
    const bool hasSpecies = config.getSpeciesInfoCF(petId, species) != 0;
    // 7. Another player's own hero goes by the player's nick.
    if (hasSpecies) {
        if (ownHero && m_nViewMode != 0) {
            m_pNameLabel->setFrontColor(
                static_cast<uint32_t>(ConfigManager::getColorByLevel(general.general.appearance)));
            m_pNameLabel->setString(plainText(m_sNick).c_str());
        } else {
            m_pNameLabel->setFrontColor(static_cast<uint32_t>(config.getPetNameColor(petId, general.star)));
            m_pNameLabel->setString(config.getSpecName(petId).c_str());
        }
    }
    // 8.
    m_pPowerLabel->setString(std::to_string(general.fightPower).c_str());
    if (hasSpecies)
        setFrame(m_pTypeIcon, species.speciesType - 1);
    // 9. The figure and the grade.
    m_pPetFigure = getPetAction(config, petId, 0, true, general.general.appearance);
    placeFigure();
    if (m_pGradeSprite != nullptr) {
        if (hasSpecies)
            m_pGradeSprite->SetSubIndex(species.emblem);
        toFront(*this, m_pGradeSprite);
    }
    showEquipment(index, petId);
    showBeauty(index, petId);
    // 12.
    setSkillPosition(true);
    showSkillsAndBooks(general, hasSpecies ? &species : nullptr);
    // 15.
    m_pLevelLabel->setString((kLevelPrefix + std::to_string(general.general.level)).c_str());
    toFront(*this, m_pLevelBadge);
    toFront(*this, m_pLevelLabel);
    processNaturePet(petId);
    refreshPetInfoList(general, 0);
    if (m_nViewMode == 0)
        refreshActive();
    processGuideAction();
}

void PetMainScene::showEquipment(int index, int32_t petId) {
    ConfigManager& config = *m_pConfigManager;
    const TTeamAllInfo& team = m_pCommData->m_stTeamAllInfo;
    // 10. Equipment kinds 1 to 5.
    const std::map<int32_t, TEquipmentSort>* worn = static_cast<size_t>(index) < team.m_vEquipGrid.size()
                                                        ? &team.m_vEquipGrid[static_cast<size_t>(index)]
                                                        : nullptr;
    for (int k = 1; k <= kEquipKinds; ++k) {
        const size_t s = static_cast<size_t>(k - 1);
        CABase* slot = m_vEquipSlots[s];
        const bool hinted = m_nStrongWayEquipSlot == k && m_nStrongWayTeamIndex == index;
        const TEquipmentSort* piece = nullptr;
        if (worn != nullptr) {
            auto found = worn->find(k);
            if (found != worn->end())
                piece = &found->second;
        }
        const bool has = piece != nullptr;
        if (hinted && slot != nullptr) {
            m_pStrongWayMark->setPosition(slot->getX(), slot->getY());
            m_pStrongWayMark->setVisible(true);
            toFront(*this, m_pStrongWayMark);
        }
        if (!has || slot == nullptr) {
            remove(m_vEquipLevelBars[s]);
            remove(m_vEquipLevelLabels[s]);
            continue;
        }
        CAction* picture = copyProjectAction(getProject(), kEquipPicture, config.getEquipPicId(piece->id));
        if (picture != nullptr) {
            picture->setPosition(slot->getX(), slot->getY());
            picture->setFocusable(false);
            append(picture);
            m_vPictures.push_back(picture);
        }
        if (config.isMyEquip(petId, piece->id)) {
            if (CAction* mark = copyProjectAction(getProject(), kOwnEquipMark, 0)) {
                mark->setPosition(slot->getX(), slot->getY());
                mark->setFocusable(false);
                append(mark);
                m_vPictures.push_back(mark);
            }
        }
        if (hinted)
            toFront(*this, m_pStrongWayMark);
        toFront(*this, m_vEquipLevelBars[s]);
        toFront(*this, m_vEquipLevelLabels[s]);
        m_vEquipLevelLabels[s]->setString((kLevelPrefix + std::to_string(piece->level)).c_str());
    }
}

void PetMainScene::showBeauty(int index, int32_t petId) {
    // 11. The beauty of this position.
    const TTeamAllInfo& team = m_pCommData->m_stTeamAllInfo;
    auto beauty = team.m_mapBeauties.find(index + 1);
    CABase* beautySlot = m_vEquipSlots[kEquipKinds];
    if (beauty == team.m_mapBeauties.end() || beautySlot == nullptr)
        return;
    const int32_t beautyId = beauty->second.beauty.beautyId;
    if (CAction* picture = copyProjectAction(getProject(), kBeautyPicture, beautyId - 1000)) {
        picture->setPosition(beautySlot->getX() - 1, beautySlot->getY() + 3);
        picture->setFocusable(false);
        append(picture);
        m_vPictures.push_back(picture);
    }
    if (m_pConfigManager->isMyBeauty(petId, beautyId)) {
        if (CAction* mark = copyProjectAction(getProject(), kOwnBeautyMark, 0)) {
            mark->setPosition(beautySlot->getX() - 1, beautySlot->getY() - 22);
            mark->setFocusable(false);
            append(mark);
            m_vPictures.push_back(mark);
        }
    }
}

void PetMainScene::showSkillsAndBooks(const ORVL::TGeneralInfo& general, const ORVL::TSpeciesInfoCF* species) {
    CommData& data = *m_pCommData;
    ConfigManager& config = *m_pConfigManager;
    // 13 and 14. Skills and books.
    auto bookPicture = [&](int32_t bookId, int rect) {
        ORVL::TEscotericaLvl level;
        level.bookId = bookId;
        level.level = 1;
        if (m_nViewMode == 0)
            data.getEscotericaLvl(bookId, level);
        ORVL::TEscotericaLvlCF bookCf;
        int action = 0;
        if (data.getEscotericaLvlCF(bookId, level.level, bookCf) != 0) {
            ORVL::TSkillCF skill;
            config.getSkillCF(bookCf.skillId, skill);
            action = bookCf.skillId % 100;
        }
        addSkillPicture(action, rect, false);
    };
    const std::vector<int32_t>& books = general.general.books;
    const int slotState = general.general.bookSlots;
    if (CommData::isNaturalPet(general.general.petId)) {
        int frames[3] = {1, 1, 1};
        switch (slotState) {
        case 1:
            frames[0] = frames[1] = frames[2] = 0;
            break;
        case 3:
            frames[0] = 0;
            break;
        case 4:
            frames[0] = frames[1] = 0;
            break;
        default:
            break;
        }
        for (int i = 0; i < 3; ++i)
            setFrame(layerObject(1, 14 + i), frames[i]);
        for (size_t i = 0; i < books.size() && i < static_cast<size_t>(kHeroBookSlots); ++i)
            bookPicture(books[i], static_cast<int>(i));
        return;
    }
    m_vLearnedSkills = general.general.skills;
    if (species != nullptr) {
        for (size_t i = 0; i < species->skillRates.size() && i < static_cast<size_t>(kOtherSpeciesSkills); ++i) {
            const int32_t skillId = species->skillRates[i].skillId;
            int32_t shown = skillId;
            bool learned = false;
            for (int16_t id : m_vLearnedSkills) {
                if (id % 100 == skillId % 100) {
                    shown = id;
                    learned = true;
                    break;
                }
            }
            addSkillPicture(shown % 100, static_cast<int>(i), !learned);
        }
    }
    setFrame(layerObject(1, 14), 0);
    setFrame(layerObject(1, 15), 0);
    setFrame(layerObject(1, 16), slotState == 1 ? 0 : 1);
    for (size_t j = 0; j < books.size() && j < static_cast<size_t>(kOtherBookSlots); ++j)
        bookPicture(books[j], 4 + static_cast<int>(j));
}

void PetMainScene::addSkillPicture(int action, int rect, bool overlay) {
    if (rect < 0 || static_cast<size_t>(rect) >= m_vSkillRects.size())
        return;
    const orect& r = m_vSkillRects[static_cast<size_t>(rect)];
    if (CAction* picture = copyProjectAction(getProject(), kSkillPicture, action)) {
        picture->setPosition(r.left + 5, r.top + 5);
        picture->setFocusable(false);
        append(picture);
        m_vSkillPictures.push_back(picture);
    }
    if (overlay) {
        if (CAction* cover = copyProjectAction(getProject(), kLockedSkillOverlay, 0)) {
            cover->setPosition(r.left, r.top);
            cover->setFocusable(false);
            append(cover);
            m_vSkillPictures.push_back(cover);
        }
    }
}

void PetMainScene::setSkillPosition(bool) {
    for (int i = 0; i < kSkillSlots; ++i)
        if (CABase* sprite = layerObject(1, 11 + i))
            sprite->setPosition(m_vSkillRects[static_cast<size_t>(i)].left, m_vSkillRects[static_cast<size_t>(i)].top);
}

void PetMainScene::setSceneComponentVisible(bool visible) {
    ConfigManager& config = *m_pConfigManager;
    showOwnStatus();
    showIf(m_pAddMark, false);
    if (m_nViewMode != 0) {
        m_pHintLabel->setVisible(false);
    } else {
        for (int id : {28, 29, 30})
            showIf(layerObject(1, id), visible);
        m_pHintLabel->setVisible(!visible);
        if (!visible) {
            const int placed = static_cast<int>(m_pCommData->m_stTeamAllInfo.m_vTeamGenerals.size());
            const int opened = config.getCurrTeamConfMax();
            if (placed < kTeamSize && m_nSelIndex == opened) {
                const std::string text =
                    kLockedHintHead + std::to_string(config.getTeamPosOpenLvl(m_nSelIndex + 1)) + kLockedHintTail;
                m_pHintLabel->setString(text.c_str());
            } else if (m_nSelIndex > opened) {
                m_pHintLabel->setVisible(false);
            } else {
                m_pHintLabel->setString(kEmptyHint);
                if (m_nSelIndex > 1 && m_bShowAddMark)
                    m_pAddMark->setVisible(true);
            }
        }
    }
    for (int id : {17, 18, 19, 20, 21, 10, 9, 11, 12, 13, 14, 15, 16, 24, 31})
        showIf(layerObject(1, id), visible);
    for (Component* c : {static_cast<Component*>(m_pNameLabel), static_cast<Component*>(m_pPowerKeyLabel),
                         static_cast<Component*>(m_pPowerLabel), static_cast<Component*>(m_pTypeIcon),
                         static_cast<Component*>(m_pLevelLabel), static_cast<Component*>(m_pLevelBadge),
                         static_cast<Component*>(m_pGradeSprite), static_cast<Component*>(m_pSourceLabel),
                         static_cast<Component*>(m_pNormalPetSprite), static_cast<Component*>(m_pFrameSprite)})
        showIf(c, visible);
}

void PetMainScene::processNaturePet(int petId) {
    CABase* listArea = layerObject(0, 21);
    CABase* change = layerObject(1, 28);
    CABase* cultivate = layerObject(1, 29);
    CABase* heroMark = layerObject(1, 31);
    const int x21 = listArea != nullptr ? listArea->getX() : 0;
    const int w21 = listArea != nullptr ? listArea->getWidth() : 0;
    const int w29 = cultivate != nullptr ? cultivate->getWidth() : 0;
    if (heroMark != nullptr) {
        noPressLook(heroMark);
        heroMark->setFocusable(false);
    }
    if (CommData::isNaturalPet(petId)) {
        setFrame(heroMark, 0);
        showIf(m_pNormalPetSprite, false);
        showIf(change, false);
        if (cultivate != nullptr)
            cultivate->setPosition(x21 + (w21 - w29) / 2, cultivate->getY());
        return;
    }
    setFrame(heroMark, 1);
    showIf(m_pNormalPetSprite, true);
    if (m_nViewMode != 0)
        return;
    showIf(change, true);
    const int e = (w21 - 2 * w29) / 3;
    if (change != nullptr)
        change->setPosition(x21 + e, change->getY());
    if (cultivate != nullptr)
        cultivate->setPosition(x21 + w29 + 2 * e, cultivate->getY());
}

void PetMainScene::clearResource() {
    if (m_pPetFigure != nullptr) {
        remove(m_pPetFigure);
        delete m_pPetFigure;
        m_pPetFigure = nullptr;
    }
    for (std::vector<CAction*>* pictures : {&m_vPictures, &m_vSkillPictures}) {
        for (CAction* picture : *pictures) {
            remove(picture);
            delete picture;
        }
        pictures->clear();
    }
    for (CAction* bar : m_vEquipLevelBars)
        remove(bar);
    for (StringItem* label : m_vEquipLevelLabels)
        remove(label);
}

void PetMainScene::clearTmpList() {
    for (Component* row : m_vRemovedRows)
        delete row;
    m_vRemovedRows.clear();
}

void PetMainScene::clearPetList() {
    clearTmpList();
    if (m_pInfoList == nullptr)
        return;
    std::vector<Component*> rows = takeAllListItem(*m_pInfoList);
    // Deleted at the next rebuild: one of them may be handling the click that got here.
    m_vRemovedRows.insert(m_vRemovedRows.end(), rows.begin(), rows.end());
}

void PetMainScene::refreshPetInfoList(const ORVL::TGeneralInfo& general, int scrollTo) {
    const int offset = m_pInfoList->m_nViewPortY;
    clearPetList();
    CProject* project = getProject();
    const bool ownHero = CommData::isNaturalPet(general.general.petId);
    std::vector<Component*> rows;
    auto header = [&](int objectId, int action) -> Component* {
        CAction* head = copyProjectAction(project, objectId, action);
        if (head == nullptr)
            return nullptr;
        head->setIntValue(0, objectId);
        head->Component::m_bClickable = true;
        head->setActionListener(this);
        return head;
    };
    auto row = [&](auto* r) -> Component* {
        r->setData(general);
        r->setActionListener(this);
        return r;
    };
    rows.push_back(row(new PetGroupInfo(project)));
    auto* attributes = new PetAttrInfo(project);
    attributes->setData(general);
    rows.push_back(attributes);
    rows.push_back(m_bLvExpOpen ? row(new PetLvExpInfo(project)) : header(kLvExpHeader, 1));
    rows.push_back(m_bGeniusOpen ? row(new PetGeniusInfo(project))
                                 : header(ownHero ? kHeroGeniusHeader : kGeniusHeader, 1));
    rows.push_back(m_bChnlOpen ? row(new PetChnlInfo(project)) : header(kChnlHeader, 1));
    if (!ownHero) {
        if (m_bClassUpOpen && general.star >= 4)
            rows.push_back(row(new PetClassUp(project)));
        else
            rows.push_back(header(kClassUpHeader, general.star < 4 ? 2 : 1));
    }
    int index = 0;
    for (Component* r : rows)
        if (r != nullptr)
            m_pInfoList->insertListItem(r, index++);

    // Expanding a section brings it to the top as far as the list allows; a plain
    // refresh keeps the offset unless the list became shorter.
    int sum = 0;
    int before = 0;
    index = 0;
    for (Component* r : m_pInfoList->getList()) {
        if (index < scrollTo - 1)
            before += r->getHeight();
        sum += r->getHeight();
        ++index;
    }
    const int max = std::max(0, sum - m_pInfoList->getHeight());
    int next = scrollTo != 0 ? std::min(max, before) : offset;
    if (max < next)
        next = max;
    m_pInfoList->setViewPortY(next);
}

void PetMainScene::showSetTeamPanel() {
    m_pSetPetTeamPanel->show(TEAM_ITEM_MAIN);
}

} // namespace tessel
