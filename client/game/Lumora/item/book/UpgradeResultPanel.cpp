/*
 * Fills and pops up a small two-line result window for an owner scene. The book and skill forms of
 * show() store their argument and a mode flag, loadPanelInfo() turns these into rich text through
 * configuration rows, and pop() puts the window up; the form with two texts skips the lookup and
 * sends the buttons' taps to the owner instead. All of them share the owner pointer, which a
 * deletion hook clears, so show() tests it before pop() dereferences it.
 */
#include "UpgradeResultPanel.h"

#include "CScene.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfSects.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

namespace {
// Both lines centred.
const int kResultLineAlign = 1;
const int kResultButtons[] = {UpgradeResultPanel::kConfirmSprite, UpgradeResultPanel::kCloseSprite};
} // namespace

UpgradeResultPanel::UpgradeResultPanel(SceneBase* owner) : CommonPopPanel(owner), m_pOwner(owner) {
    if (owner != nullptr) {
        setProject(owner->getProject());
        // The hook keeps the address of a member of this panel, so the destructor must take it off
        // again.
        SceneBase::addDeletedHook(&UpgradeResultPanel::ownerDeleted, &m_stOwnerWatch);
    }
    loadMapScene(kStudioScene);
    m_pResultText = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kResultElement), "");
    m_pNameText = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kNameElement), "");
    for (StringItem* line : {m_pNameText, m_pResultText}) {
        line->setAlign(kResultLineAlign);
        line->setSupportRichTxt(true);
        append(line);
        addToRecycleList(line);
    }
}

UpgradeResultPanel::~UpgradeResultPanel() {
    // Without this a scene deleted later would call ownerDeleted() with a watch that no longer
    // exists.
    SceneBase::removeDeletedHook(&m_stOwnerWatch);
}

void UpgradeResultPanel::ownerDeleted(void* watch, SceneBase* scene) {
    UpgradeResultPanel* self = static_cast<OwnerWatch*>(watch)->panel;
    if (self->m_pOwner == scene)
        self->m_pOwner = nullptr;
}

std::string UpgradeResultPanel::resultLine(int32_t level) {
    // A tag holds until the next one, so white is set again after the number: level 7 gives a
    // green 7 between white words.
    return metaTag(kFontSize, kWhite) + "        成功升级到" + metaTag(kFontSize, kGreen) + std::to_string(level) +
           metaTag(kFontSize, kWhite) + " 重";
}

void UpgradeResultPanel::show(const ORVL::TEscotericaLvl& book) {
    if (m_pOwner == nullptr)
        return;
    // Argument and mode go in before loadPanelInfo(), which reads both.
    m_stBook = book;
    m_bSkillMode = false;
    loadPanelInfo();
    pop();
}

void UpgradeResultPanel::show(int32_t skillId) {
    if (m_pOwner == nullptr)
        return;
    m_nSkillId = skillId;
    m_bSkillMode = true;
    loadPanelInfo();
    pop();
}

void UpgradeResultPanel::show(const char* text1, const char* text2) {
    if (m_pOwner == nullptr)
        return;
    for (int tag : kResultButtons) {
        auto* button = dynamic_cast<CSprite*>(getScene() != nullptr ? getScene()->GetSprite(tag) : nullptr);
        if (button == nullptr)
            continue;
        button->setActionListener(m_pOwner);
        button->m_bClickable = true;
        // The qualified name reaches Component's own flag even where CSprite declares one of the
        // same name.
        button->Component::m_bClickable = true;
    }
    m_pNameText->setString((metaTag(kFontSize, kWhite) + (text1 != nullptr ? text1 : "")).c_str());
    // No tag is put in front here, so text2 brings its own size and colour.
    m_pResultText->setString(text2 != nullptr ? text2 : "");
    pop();
}

void UpgradeResultPanel::loadPanelInfo() {
    // Without data or configuration the lines keep what they showed before.
    CommData* data = m_pOwner != nullptr ? m_pOwner->m_pCommData : nullptr;
    ConfigManager* config = m_pOwner != nullptr ? m_pOwner->m_pConfigManager : nullptr;
    if (data == nullptr || config == nullptr)
        return;
    // Missing rows leave the name empty; a book still names the level it holds.
    std::string name;
    int32_t skillId = m_nSkillId;
    int32_t level = 0;
    if (m_bSkillMode) {
        ORVL::TSkillCF probe;
        if (config->getSkillCF(m_nSkillId, probe) == 1)
            level = probe.layer;
    } else {
        ORVL::TEscotericaCF bookRow;
        if (data->getEscotericaCF(m_stBook.bookId, bookRow) == 1)
            name = bookRow.name;
        ORVL::TEscotericaLvlCF levelRow;
        // A book reaches its skill through the row for its id and level. With no such row the id
        // is 0, and unless a skill 0 exists the grade stays 0.
        skillId = data->getEscotericaLvlCF(m_stBook.bookId, m_stBook.level, levelRow) == 1 ? levelRow.skillId : 0;
        level = m_stBook.level;
    }
    ORVL::TSkillCF skill;
    int32_t grade = 0;
    if (config->getSkillCF(skillId, skill) == 1) {
        grade = skill.quality;
        if (m_bSkillMode)
            name = skill.name;
    }
    // The grade colour is written signed (0xFFFF9933 reads -26317).
    m_pNameText->setString((metaTag(kFontSize, ConfigManager::getColorByLevel(grade)) + name).c_str());
    m_pResultText->setString(resultLine(level).c_str());
}

void UpgradeResultPanel::pop() {
    showCentredOn(*this, *m_pOwner);
}

void UpgradeResultPanel::hide() {
    if (m_pOwner != nullptr && m_pOwner->getPopComponentsCount() > 0)
        removeFromPopups(m_pOwner);
}

bool UpgradeResultPanel::itemAction(Component* sprite, Component* source) {
    if (Component::itemAction(sprite, source))
        return true;
    auto* button = dynamic_cast<CSprite*>(sprite);
    // The pointer comparison keeps out a sprite from elsewhere that merely carries the same tag.
    const bool ours = button != nullptr && getScene() != nullptr && getScene()->GetSprite(button->m_nType) == button;
    if (ours && (button->m_nType == kConfirmSprite || button->m_nType == kCloseSprite)) {
        if (m_pOwner != nullptr)
            m_pOwner->playClickSound();
        hide();
    }
    return true;
}

bool UpgradeResultPanel::execute(int, void*) {
    return false;
}

void UpgradeResultPanel::handle(float dt) {
    StudioWindow::handle(dt);
}

} // namespace tessel
