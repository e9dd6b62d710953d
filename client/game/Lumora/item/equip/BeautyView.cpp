/*
 * Turns a beauty record and a receiving general into widgets on a window that the caller owns.
 * show() looks up the configuration row, draws the portrait, name and level, decides the match,
 * and only then adds the marker and writes the texts that depend on it. Label pointers left null
 * are skipped, which lets rows and panels share the code. The static helpers hold the rules for
 * matching, bonuses and text and touch no view state.
 */
#include "BeautyView.h"

#include "CAction.h"
#include "CommUtil.h"
#include "ConfigManager.h"
#include "EquipWidgets.h"
#include "StringItem.h"
#include "StudioWindow.h"
#include "app_os.h"

namespace tessel {

namespace {
CAction* placeBeautyPiece(StudioWindow& window, CAction* action, int x, int y) {
    if (action == nullptr)
        return nullptr;
    action->setPosition(x, y);
    action->setFocusable(false);
    window.append(action);
    return action;
}
} // namespace

// The own hero matches any beauty, whatever the list says. Zero is rejected before the loop, so a
// zero entry in fateGenerals can't count as a match.
bool BeautyView::matches(const ORVL::TBeautyCF& row, int32_t general) {
    if (CommData::isNaturalPet(general))
        return true;
    if (general == 0)
        return false;
    for (int32_t id : row.fateGenerals)
        if (id == general)
            return true;
    return false;
}

std::string BeautyView::fateText(const ConfigManager* config, const ORVL::TBeautyCF& row) {
    std::string out;
    // Without a config manager each id still adds its space, so three generals give three spaces.
    for (int32_t id : row.fateGenerals)
        out += (config != nullptr ? config->getSpecName(id) : std::string()) + " ";
    return out;
}

STPetAttr BeautyView::bonuses(const ORVL::TBeautyInfo& beauty, int32_t heroLevel, bool match) {
    const ORVL::TAbility& a = beauty.ability;
    STPetAttr in;
    in.hp = a.hp;
    // The two attacks are never added together: external 0 with internal 80 gives 80, but external
    // 1 with internal 80 gives 1.
    in.attack = a.extAttack < 1 ? a.intAttack : a.extAttack;
    in.outerDefence = a.extDefence;
    in.innerDefence = a.intDefence;
    STPetAttr out;
    ability2Attr(heroLevel, in, out, match);
    return out;
}

std::string BeautyView::bonusText(int32_t value) {
    return "+" + std::to_string(value);
}

CAction* BeautyView::addSkillIcon(StudioWindow& window, int32_t skillId, CABase* place, int value,
                                  Component* listener) {
    // The action index is the distance from the first skill id, so skill 5003 uses action 3.
    CAction* icon = equipui::copyAction(window.getProject(), kSkillIconSprite, skillId - kFirstSkill);
    if (icon == nullptr)
        return nullptr;
    if (place != nullptr)
        icon->setPosition(place->getX(), place->getY());
    icon->Component::m_bClickable = true;
    icon->setActionListener(listener);
    // BeautyInfoPanel::itemAction() reads this value back to tell which of its icons was tapped.
    icon->setIntValue(0, value);
    window.append(icon);
    return icon;
}

// This runs at the start of each show(), including the first, and the marker isn't reassigned when
// there is no match. It therefore relies on drop() accepting null and leaving the pointer null.
void BeautyView::clear(StudioWindow& window) {
    equipui::drop(window, m_pPortrait);
    equipui::drop(window, m_pFateMark);
}

ORVL::TBeautyCF BeautyView::show(StudioWindow& window, const CommData* data, const ConfigManager* config,
                                 const ORVL::TBeautyInfo& beauty, int32_t general) {
    clear(window);
    ORVL::TBeautyCF row;
    const int32_t id = beauty.beauty.beautyId;
    // A failed lookup is only logged. Drawing goes on with the row as it stands, and the portrait
    // still appears because it depends on the beauty id alone: id 1007 uses action 7.
    if (data != nullptr && data->getBeautyCF(id, row) != 1)
        appLog("BeautyView: beauty %d has no row\n", id);

    const int px = m_pPortraitPlace != nullptr ? m_pPortraitPlace->getX() : 0;
    const int py = m_pPortraitPlace != nullptr ? m_pPortraitPlace->getY() : 0;
    m_pPortrait = placeBeautyPiece(
        window, equipui::copyAction(window.getProject(), kPortraitSprite, id - kFirstPortrait), px, py);
    if (m_pName != nullptr) {
        m_pName->setString(row.name.c_str());
        m_pName->setFrontColor(static_cast<uint32_t>(ConfigManager::getColorByLevel(row.quality)));
    }
    if (m_pGradeFrame != nullptr)
        m_pGradeFrame->SetSubIndex(gradeFrame(row.quality));

    const int32_t heroLevel = data != nullptr ? data->getNaturalPetLv() : 0;
    if (m_pLevel != nullptr)
        m_pLevel->setString(equipui::levelText(heroLevel).c_str());
    // The portrait was appended just now and would cover the older level pieces. The decoration is
    // raised first and the number second, so the number ends on top.
    equipui::raise(window, m_pLevelDecoration);
    equipui::raise(window, m_pLevel);

    m_bMatch = matches(row, general);
    // The marker is added after the raising. With the portrait place at y = 200 it goes to y =
    // 175.
    if (m_bMatch)
        m_pFateMark = placeBeautyPiece(window, equipui::copyAction(window.getProject(), kFateMarkSprite, 0), px,
                                       py - kMarkAbovePlace);

    if (m_pFateText != nullptr) {
        m_pFateText->setString(fateText(config, row).c_str());
        m_pFateText->setFrontColor(m_bMatch ? kFateColour : kWhite);
    }
    const STPetAttr bonus = bonuses(beauty, heroLevel, m_bMatch);
    // This order fixes what each m_pBonus slot means, so owners must fill the slots the same way.
    const int32_t values[4] = {bonus.hp, bonus.attack, bonus.outerDefence, bonus.innerDefence};
    for (int i = 0; i < 4; ++i)
        if (m_pBonus[i] != nullptr)
            m_pBonus[i]->setString(bonusText(values[i]).c_str());
    return row;
}

} // namespace tessel
