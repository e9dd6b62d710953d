/*
 * Builds its widgets once in the constructor and refills them on every showNotify. showMap copies
 * the placed beauty out of the scene parameter and has to run before showNotify, which rebuilds
 * the rows and the block from that copy. Taps arrive in itemAction, which shows a skill toast,
 * returns to the formation, opens the detail panel or queues the change command. The formation
 * position is not held here: it is read from m_nPendingTeamPos in the shared player data whenever
 * it is needed.
 */
#include "BeautyChangeScene.h"

#include "BeautyInfoPanel.h"
#include "BeautyItem.h"
#include "BeautyMsg.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "EquipWidgets.h"
#include "List.h"
#include "ListTeardown.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "StringItem.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace {
const int kBeautySceneCentred = 1;
const int kBeautySceneLevelFont = 16;
const int kBeautySceneDecoration = 587;
const float kBeautySceneToastSeconds = 2.0f;
// Decorations of the placed beauty's block, on layout 1.
const int kBeautyBlockDecorations[] = {3, 6, 2, 8, 9};

using BeautySceneLabelMaker = StringItem* (*)(CABase*, std::string);
} // namespace

BeautyChangeScene::BeautyChangeScene(CProject* project) : FormationChangeScene(project, CMD_BEAUTY_CHANGE) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    // The block's frame and rule lines only decorate: a tap on them does nothing.
    for (int id : kBeautyBlockDecorations)
        if (CABase* e = getBaseInLayout(1, id))
            e->setFocusable(false);
    // The list takes its rectangle from element 1 of layout 0. Without that element it is still
    // created and appended, so the rest of the scene can rely on m_pList.
    m_pList = new List();
    if (CABase* area = equipui::element(*this, kStudioScene, 0, 1))
        m_pList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pList);
    addToRecycleList(m_pList);

    // Places a label at element id of layout 0, then both appends it and puts it on the recycle
    // list. The pointers kept from it serve later text and visibility changes; the destructor does
    // not delete them itself.
    auto label = [this](int id, BeautySceneLabelMaker make, const char* text) {
        StringItem* l = make(equipui::element(*this, kStudioScene, 0, id), text);
        append(l);
        addToRecycleList(l);
        return l;
    };
    m_pNameText = label(3, newNormalValueString, "");
    m_pNameText->setAlign(kBeautySceneCentred);
    CABase* levelPlace = equipui::element(*this, kStudioScene, 0, 22);
    // The decoration shares place 22 with the level text and is appended before it. The copy may
    // come back null, which is why later uses of the member test it.
    m_pLevelDecoration = equipui::copyAction(project, kBeautySceneDecoration, 0);
    if (m_pLevelDecoration != nullptr) {
        if (levelPlace != nullptr)
            m_pLevelDecoration->setPosition(levelPlace->getX(), levelPlace->getY());
        m_pLevelDecoration->setFocusable(false);
        append(m_pLevelDecoration);
        addToRecycleList(m_pLevelDecoration);
    }
    m_pLevelText = label(22, newNormalValueString, "");
    m_pLevelText->setAlign(kBeautySceneCentred);
    m_pLevelText->setFontHeight(kBeautySceneLevelFont);
    // Labels and the values beside them: hp, attack, outer and inner defence.
    const struct {
        int label;
        const char* text;
        int value;
    } bonuses[4] = {{4, "气血", 7}, {5, "攻击", 6}, {8, "外防", 11}, {9, "内防", 10}};
    // The index i is also the slot in m_pBonusText and in the view's m_pBonus: 0 is hp in place 7,
    // 1 attack in place 6, 2 outer defence in place 11, 3 inner defence in place 10. Reordering
    // the rows of this table would move values under the wrong captions unless the view's order
    // changes too.
    for (int i = 0; i < 4; ++i) {
        m_vLabels.push_back(label(bonuses[i].label, newNormalKeyString, bonuses[i].text));
        m_pBonusText[i] = label(bonuses[i].value, newNormalValueString, "");
    }
    m_vLabels.push_back(label(12, newNormalKeyString, "配给人"));
    m_pGeneralText = label(13, newNormalValueString, "");
    m_pGeneralText->setAlign(kBeautySceneCentred);
    m_vLabels.push_back(label(16, newNormalKeyString, "通用武功"));
    m_vLabels.push_back(label(19, newNormalKeyString, "尘缘绝技"));
    m_vLabels.push_back(label(17, newNormalKeyString, "尘缘镖师"));
    m_pFateText = label(21, newNormalValueString, "");

    // The view receives pointers to widgets made above, so this block has to follow the label
    // calls. m_pGeneralText is left out because showNotify fills it directly.
    m_stView.m_pPortraitPlace = equipui::element(*this, kStudioScene, 0, 2);
    m_stView.m_pGradeFrame = getBaseInLayout(1, kGradeFrame);
    m_stView.m_pName = m_pNameText;
    m_stView.m_pLevel = m_pLevelText;
    m_stView.m_pLevelDecoration = m_pLevelDecoration;
    m_stView.m_pFateText = m_pFateText;
    for (int i = 0; i < 4; ++i)
        m_stView.m_pBonus[i] = m_pBonusText[i];

    m_pInfoPanel = new BeautyInfoPanel(this);
    addToRecycleList(m_pInfoPanel);
}

// The rows and the block's icons are made after construction and are not put on the recycle list
// here, so they are removed by hand. This body runs before the base destructors, while the scene
// can still give up its children.
BeautyChangeScene::~BeautyChangeScene() {
    clearList();
    dropBlockActions();
}

// Runs in the destructor and at each showNotify before new icons are made. Afterwards the icon
// pointers must be null or live, because setSelectBeautyInfoStatus uses each one that is not null.
void BeautyChangeScene::dropBlockActions() {
    m_stView.clear(*this);
    equipui::drop(*this, m_pSkillIcon);
    equipui::drop(*this, m_pFateSkillIcon);
}

void BeautyChangeScene::handle(float dt) {
    SceneBase::handle(dt);
}

void BeautyChangeScene::hideNotify() {
    SceneBase::hideNotify();
}

// Only the placed beauty is read: the position is the formation's selected one.
void BeautyChangeScene::showMap(const TScenePara* para) {
    // Reset first, so a call without a parameter or without extra leaves beautyId 0, which
    // showNotify takes as nothing placed. The cast is unchecked: the sender must put a TBeautyInfo
    // in extra.
    m_stWornBeauty = ORVL::TBeautyInfo();
    if (para != nullptr && para->extra != nullptr)
        m_stWornBeauty = *static_cast<const ORVL::TBeautyInfo*>(para->extra);
}

int32_t BeautyChangeScene::receivingGeneral() const {
    const int32_t position = m_pCommData->m_nPendingTeamPos;
    const size_t team = m_pCommData->m_stLoginData.team.size();
    // Positions count from 1. With a team of 5, positions 1 to 5 pass while 0 and 6 give 0; the
    // cast to size_t is reached only once the value is known to be at least 1.
    if (position < 1 || static_cast<size_t>(position) > team) {
        appLog("BeautyChangeScene: position %d lies beyond the battle team of %zu; no general receives\n", position,
               team);
        return 0;
    }
    return equipui::teamGeneral(*m_pCommData, position);
}

void BeautyChangeScene::showNotify() {
    SceneBase::showNotify();
    buildList();
    dropBlockActions();
    m_stWornRow = ORVL::TBeautyCF();
    const bool placed = m_stWornBeauty.beauty.beautyId != 0;
    // Visibility is switched before the view and the icons are filled, so the portrait and skill
    // icons made further down are not touched by this call. With nothing placed, it hides the
    // block and the method ends.
    setSelectBeautyInfoStatus(placed);
    if (!placed)
        return;
    const int32_t general = receivingGeneral();
    // The returned row is kept because both icons below and the toast in itemAction take their
    // skill ids from it.
    m_stWornRow = m_stView.show(*this, m_pCommData, m_pConfigManager, m_stWornBeauty, general);
    // A general without a species row names nobody, rather than the one shown before.
    m_pGeneralText->setString("");
    ORVL::TSpeciesInfoCF species;
    // The species row only answers whether the general exists; its fields are not read. Name and
    // colour come from separate lookups by the same id.
    if (general != 0 && m_pConfigManager->getSpeciesInfoCF(general, species) == 1) {
        m_pGeneralText->setString(m_pConfigManager->getSpecName(general).c_str());
        m_pGeneralText->setFrontColor(static_cast<uint32_t>(m_pConfigManager->getPetNameColor(general, 0)));
    }
    // The place number also travels with the icon, and itemAction reads it back to tell the common
    // skill from the fate skill.
    m_pSkillIcon = BeautyView::addSkillIcon(*this, m_stWornRow.skillId,
                                            equipui::element(*this, kStudioScene, 0, kSkillPlace), kSkillPlace, this);
    m_pFateSkillIcon =
        BeautyView::addSkillIcon(*this, m_stWornRow.secondSkillId,
                                 equipui::element(*this, kStudioScene, 0, kFateSkillPlace), kFateSkillPlace, this);
}

void BeautyChangeScene::setSelectBeautyInfoStatus(bool visible) {
    for (Component* c :
         std::initializer_list<Component*>{m_stView.m_pPortrait, m_stView.m_pFateMark, m_pSkillIcon, m_pFateSkillIcon,
                                           m_pLevelDecoration, m_pNameText, m_pLevelText, m_pFateText, m_pGeneralText,
                                           m_pBonusText[0], m_pBonusText[1], m_pBonusText[2], m_pBonusText[3]})
        if (c != nullptr)
            c->setVisible(visible);
    for (StringItem* l : m_vLabels)
        l->setVisible(visible);
    for (int id : kBeautyBlockDecorations)
        if (CABase* e = getBaseInLayout(1, id))
            e->setVisible(visible);
}

void BeautyChangeScene::clearList() {
    if (m_pList == nullptr)
        return;
    deleteAllListItem(*m_pList);
}

void BeautyChangeScene::buildList() {
    clearList();
    const auto& owned = m_pCommData->m_stLoginData.beauties;
    int index = 0;
    // An id without a record is skipped and uses up no index, so rows stay contiguous: for ids 3,
    // 5 and 9 with 5 missing, 3 becomes row 0 and 9 becomes row 1.
    for (int16_t id : m_pCommData->getCanEquipBeatyList()) {
        auto beauty = owned.find(id);
        if (beauty == owned.end())
            continue;
        auto* row = new BeautyItem(getProject());
        row->setData(beauty->second, 0);
        // Makes the row report its taps to this scene, where itemAction receives the row as item.
        row->setActionListener(this);
        m_pList->insertListItem(row, index);
        ++index;
    }
}

void BeautyChangeScene::sendPlaceRequest(const ORVL::TBeautyInfo& beauty) {
    // The id is stored before the request is queued, so it is already in place when the answer is
    // handled.
    m_pCommData->m_nPendingBeautyId = beauty.beauty.beautyId;
    ORVL::TSetBeautyParamIn in;
    in.teamSlot = static_cast<int16_t>(m_pCommData->m_nPendingTeamPos);
    in.beautyId = beauty.beauty.beautyId;
    queueSceneRequest(*this, CMD_BEAUTY_CHANGE, in, true, false);
}

bool BeautyChangeScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    // Skill icons report with a null item, so they are handled ahead of the tests on item below,
    // which would turn them away.
    if (item == nullptr && source != nullptr && (source == m_pSkillIcon || source == m_pFateSkillIcon)) {
        const int32_t skillId = source->getIntValue(0) == kSkillPlace ? m_stWornRow.skillId : m_stWornRow.secondSkillId;
        ORVL::TSkillCF skill;
        m_pConfigManager->getSkillCF(skillId, skill);
        Toast::show(skill.name + ":" + skill.desc, false, kBeautySceneToastSeconds, 0.0f);
        return false;
    }
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr)
        return false;
    // The scene itself as item means one of its own sprites was tapped. Each such tap counts as
    // handled, but only the back sprite leads anywhere.
    if (item == this) {
        if (sprite->m_nType == kTagBack) {
            playClickSound();
            SceneManager::getInstance()->showScene(SCENE_PET_MAIN, nullptr, true);
        }
        return true;
    }
    auto* row = dynamic_cast<BeautyItem*>(item);
    if (row == nullptr)
        return false;
    // A copy, so the data stays valid even if the row is deleted while the request or the panel is
    // using it.
    const ORVL::TBeautyInfo beauty = row->m_stInfo;
    if (sprite->m_nType == BeautyItem::kPlaceSprite)
        sendPlaceRequest(beauty);
    else if (sprite->m_nType == BeautyItem::kCardSprite)
        m_pInfoPanel->show(beauty, 0, false);
    return true;
}

} // namespace tessel
