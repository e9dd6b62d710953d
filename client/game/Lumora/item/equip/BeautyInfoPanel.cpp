/*
 * Builds the beauty pop-up's fixed widgets once and refills them on each show. The constructor
 * places labels and the level decoration, then lends their pointers to a BeautyView. show() stores
 * its arguments in members, and loadPanelInfo() redraws from those members, keeping the
 * configuration row the view returns. Touches come back through itemAction(), which reads that
 * stored beauty and row to toast a skill, open the change scene or queue the take-off request. The
 * view owns the portrait and fate marker, while this class frees the labels, the decoration and
 * the two skill icons.
 */
#include "BeautyInfoPanel.h"

#include "BeautyMsg.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "EquipWidgets.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "StringItem.h"
#include "Toast.h"

namespace tessel {

namespace {
const int kBeautyPanelDecoration = 588;
const int kBeautyPanelLevelFont = 14;
const int kBeautyPanelCentred = 1;
const float kBeautyPanelToastSeconds = 2.0f;

using BeautyPanelLabelMaker = StringItem* (*)(CABase*, std::string);

// The maker function picks the text style, and the studio element with the given id supplies the
// place. The label is added to the panel here but stays the panel's to delete.
StringItem* beautyPanelLabel(BeautyInfoPanel& panel, int id, BeautyPanelLabelMaker make, const char* text) {
    return equipui::add(panel, make(equipui::element(panel, BeautyInfoPanel::kStudioScene, 0, id), text));
}
} // namespace

BeautyInfoPanel::BeautyInfoPanel(SceneBase* scene) : OwnedInfoPanel(scene, kStudioScene) {
    if (CABase* frame = getBaseInLayout(1, kGradeFrame))
        frame->setFocusable(false);
    m_pNameText = beautyPanelLabel(*this, 1, newBigValueString, "");
    // Labels and the values beside them: hp, attack, outer and inner defence.
    const struct {
        int label;
        const char* text;
        int value;
    } bonuses[4] = {{2, "气血", 3}, {6, "攻击", 7}, {4, "外防", 5}, {8, "内防", 9}};
    // The row order must match the values array in BeautyView::show(), because m_pBonusText is
    // handed over by index. The element ids don't run in step with it: i = 1 is attack, with its
    // caption at element 6 and its number at element 7.
    for (int i = 0; i < 4; ++i) {
        m_vLabels.push_back(beautyPanelLabel(*this, bonuses[i].label, newNormalKeyString, bonuses[i].text));
        m_pBonusText[i] = beautyPanelLabel(*this, bonuses[i].value, newNormalValueString, "");
    }
    m_pFateText = beautyPanelLabel(*this, 12, newNormalValueString, "");
    m_vLabels.push_back(beautyPanelLabel(*this, 13, newNormalKeyString, "通用武功"));
    m_vLabels.push_back(beautyPanelLabel(*this, 14, newNormalKeyString, "尘缘绝技"));
    m_vLabels.push_back(beautyPanelLabel(*this, 15, newNormalKeyString, "尘缘"));
    // One element places both the decoration and the level number, so they sit on the same spot.
    // The decoration is appended first and the number after it.
    CABase* levelPlace = equipui::element(*this, kStudioScene, 0, 16);
    m_pLevelDecoration = equipui::copyAction(getProject(), kBeautyPanelDecoration, 0);
    if (m_pLevelDecoration != nullptr) {
        if (levelPlace != nullptr)
            m_pLevelDecoration->setPosition(levelPlace->getX(), levelPlace->getY());
        m_pLevelDecoration->setFocusable(false);
        append(m_pLevelDecoration);
    }
    m_pLevelText = equipui::add(*this, newNormalValueString(levelPlace, ""));
    m_pLevelText->setAlign(kBeautyPanelCentred);
    m_pLevelText->setFontHeight(kBeautyPanelLevelFont);

    // The view only borrows these pointers, so this wiring has to follow the creation of the
    // labels, and the view must not be used once they are deleted.
    m_stView.m_pPortraitPlace = equipui::element(*this, kStudioScene, 0, 0);
    m_stView.m_pGradeFrame = getBaseInLayout(1, kGradeFrame);
    m_stView.m_pName = m_pNameText;
    m_stView.m_pLevel = m_pLevelText;
    m_stView.m_pLevelDecoration = m_pLevelDecoration;
    m_stView.m_pFateText = m_pFateText;
    for (int i = 0; i < 4; ++i)
        m_stView.m_pBonus[i] = m_pBonusText[i];
}

// Each label is taken off the panel before it is deleted, so the panel isn't left holding a dead
// pointer. The list comes to 14 labels: 7 captions from m_vLabels, then name, level and fate text,
// then 4 bonus values. The level decoration is dropped separately because the view's clear()
// leaves it alone.
BeautyInfoPanel::~BeautyInfoPanel() {
    hide();
    clearResource();
    equipui::drop(*this, m_pLevelDecoration);
    std::vector<StringItem*> all = m_vLabels;
    all.insert(all.end(), {m_pNameText, m_pLevelText, m_pFateText});
    all.insert(all.end(), std::begin(m_pBonusText), std::end(m_pBonusText));
    for (StringItem* l : all) {
        remove(l);
        delete l;
    }
}

void BeautyInfoPanel::clearResource() {
    m_stView.clear(*this);
    equipui::drop(*this, m_pSkillIcon);
    equipui::drop(*this, m_pFateSkillIcon);
}

// The beauty is copied, since later touches and the change scene use it after this call has
// returned. The members must be set before loadPanelInfo(), which takes no arguments. With no
// scene the call does nothing and the old content stays.
void BeautyInfoPanel::show(const ORVL::TBeautyInfo& beauty, int generalId, bool showButtons) {
    if (m_pScene == nullptr)
        return;
    m_stBeauty = beauty;
    m_nGeneralId = generalId;
    m_bShowButtons = showButtons;
    loadPanelInfo();
    showCentredOn(*this, *m_pScene);
}

// Clearing comes first because the icon pointers are overwritten below, and the view's own show()
// would remove only its portrait and marker.
void BeautyInfoPanel::loadPanelInfo() {
    clearResource();
    // Visibility is set both ways on each load, since the panel is reused: a show without buttons
    // must undo an earlier one with them.
    for (int id : {kReplaceSprite, kTakeOffSprite})
        if (CABase* button = getBaseInLayout(1, id))
            button->setVisible(m_bShowButtons);
    // The row has to be stored before the icons are made, as both skill ids come from it.
    // itemAction() reads the same row later.
    m_stRow = m_stView.show(*this, m_pScene->m_pCommData, m_pScene->m_pConfigManager, m_stBeauty, m_nGeneralId);
    m_pSkillIcon = BeautyView::addSkillIcon(*this, m_stRow.skillId,
                                            equipui::element(*this, kStudioScene, 0, kSkillPlace), kSkillPlace, this);
    m_pFateSkillIcon = BeautyView::addSkillIcon(
        *this, m_stRow.secondSkillId, equipui::element(*this, kStudioScene, 0, kFateSkillPlace), kFateSkillPlace, this);
}

// Without a config manager the skill record keeps its default contents, and the toast still
// appears.
void BeautyInfoPanel::toastSkill(int32_t skillId) {
    ORVL::TSkillCF skill;
    if (m_pScene->m_pConfigManager != nullptr)
        m_pScene->m_pConfigManager->getSkillCF(skillId, skill);
    Toast::show(skill.name + ":" + skill.desc, false, kBeautyPanelToastSeconds, 0.0f);
}

// The slot is the formation position pending in the shared data at the moment of the tap, not one
// remembered by show(). The beauty id comes from the panel's own copy.
void BeautyInfoPanel::takeOff() {
    ORVL::TSetBeautyParamIn in;
    in.teamSlot = static_cast<int16_t>(m_pScene->m_pCommData->m_nPendingTeamPos);
    in.beautyId = m_stBeauty.beauty.beautyId;
    queueSceneRequest(*m_pScene, CMD_BEAUTY_DOWN, in, true, false);
}

// Returns true on every path, including touches that match nothing here. Skill icons are
// recognised by a null item, while the panel's sprites must arrive with the panel itself as the
// item.
bool BeautyInfoPanel::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    if (m_pScene == nullptr)
        return true;
    SceneBase* owner = m_pScene;
    if (item == nullptr && source != nullptr && (source == m_pSkillIcon || source == m_pFateSkillIcon)) {
        // The icon carries its place number as int value 0, set by addSkillIcon(): 10 selects the
        // common skill and 11 the fate skill.
        toastSkill(source->getIntValue(0) == kSkillPlace ? m_stRow.skillId : m_stRow.secondSkillId);
        return true;
    }
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr || item != this)
        return true;
    switch (sprite->m_nType) {
    case kCloseSprite:
        owner->playClickSound();
        hide();
        break;
    case kReplaceSprite: {
        owner->playClickSound();
        // With nobody to swap in, this branch leaves before hide(), so the panel stays open under
        // the toast.
        if (owner->m_pCommData == nullptr || owner->m_pCommData->getCanEquipBeautyCnt() < 1) {
            Toast::show("没有更多的红颜可上阵了", false, kBeautyPanelToastSeconds, 0.0f);
            break;
        }
        TScenePara para;
        // The scene gets a pointer to this panel's member, not a copy, so the contents change with
        // the next show() and the pointer is good only while the panel lives.
        para.extra = &m_stBeauty;
        SceneManager::getInstance()->showScene(SCENE_BEAUTY_CHANGE, &para, false);
        hide();
        break;
    }
    case kTakeOffSprite:
        owner->playClickSound();
        takeOff();
        hide();
        break;
    default:
        break;
    }
    return true;
}

} // namespace tessel
