/*
 * Compares the receiver before and after an inheritance and adds what the giver got back. setPetId
 * stores the id and refresh redraws everything: the before state comes from the results held in
 * CommData, the after state from the general as it is now. One local helper draws the level,
 * aptitude and skill rows, so they share the same layout of four places.
 */
#include "InheritRetItem.h"

#include <string>
#include <vector>

#include "CAction.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "InheritPayBack.h"
#include "PanelLayout.h"
#include "PlayerState.h"

namespace tessel {

namespace {
const int kRetIconObject = 528;
const int kRetLockObject = 349;
const int kRetPortraitVariant = 3;
const int kRetSlots = 4;

// A level is read only when getSkillCF returns 1; a skill without a row, or a missing
// configuration, gives 0.
int32_t retSkillLevel(int32_t skillId) {
    ORVL::TSkillCF row;
    ConfigManager* config = panelConfig();
    return config != nullptr && config->getSkillCF(skillId, row) == 1 ? row.layer : 0;
}
} // namespace

int32_t InheritRetItem::getCostShenjiCnt(int generalId, int grade, int classLevel) {
    // This is the count the preview block uses, so the two agree for the same general, grade and
    // class level.
    return inheritPayBackCounts(generalId, grade, classLevel).pills;
}

void InheritRetItem::setPetId(int petId) {
    m_nPetId = petId;
    refresh();
}

void InheritRetItem::refresh() {
    clearDrawn();
    CommData* data = panelCommData();
    ConfigManager* config = panelConfig();
    if (data == nullptr || config == nullptr)
        return;
    // Entries 2 and 3 are read only when this holds, which keeps both indexes within the vector.
    const bool whole = data->m_vInheritResults.size() == 4;
    const ORVL::TGeneralInfo before = whole ? data->m_vInheritResults[3] : ORVL::TGeneralInfo();
    const ORVL::TGeneralInfo after = inheritGeneral(m_nPetId);
    ORVL::TSpeciesInfoCF species;
    config->getSpeciesInfoCF(m_nPetId, species);

    // A compared row: label, before, after, mark at four places from base.
    auto row = [&](int base, const std::string& caption, int64_t was, int64_t now, const char* unit) {
        // The skill rows pass an empty caption because their first place holds the icon.
        if (!caption.empty())
            label(base, caption, kInheritLabelColour, kInheritFont, false, true);
        if (!whole) {
            label(base + 2, std::to_string(now) + unit, kInheritWhite, kInheritFont, true);
            return;
        }
        label(base + 1, std::to_string(was) + unit, 0, kInheritFont, true);
        label(base + 2, std::to_string(now) + unit, compareColour(was, now), kInheritFont, true);
        mark(base + 3, was, now);
    };
    const ORVL::TAbility& b = before.general.ability;
    const ORVL::TAbility& a = after.general.ability;
    // The receiver's species decides which attack is compared, for the before and the after state
    // alike.
    const bool internal = species.attackType == 1;
    row(0, "等    级:", before.general.level, after.general.level, "");
    row(4, "气血资质：", b.hp, a.hp, "");
    row(8, internal ? "内攻资质：" : "外攻资质：", internal ? b.intAttack : b.extAttack,
        internal ? a.intAttack : a.extAttack, "");
    row(12, "外防资质：", b.extDefence, a.extDefence, "");
    row(16, "内防资质：", b.intDefence, a.intDefence, "");
    if (!whole)
        return;

    // Skills: the before state's learned list, then its second list, by slot.
    std::vector<int32_t> was(before.general.skills.begin(), before.general.skills.end());
    // Slots are matched to this list by position, not by skill id: with three learned skills and
    // one in auxList14, slot 3 reads the latter.
    was.insert(was.end(), before.general.auxList14.begin(), before.general.auxList14.end());
    for (int i = 0; i < kRetSlots; ++i) {
        // Slot 3 begins at 20 + 4 * 3 = 32 and ends at 35, just before the pay-back at 36, so a
        // fifth slot would run into it.
        const int p = skillBase(i);
        int s = 0;
        const bool learned = data->getGeneralOrgSkill(m_nPetId, i, s) != 0;
        // The last two digits of the skill id pick the icon: 307 uses 7.
        picture(kRetIconObject, s % 100, p);
        if (!learned)
            picture(kRetLockObject, 0, p, -5, -5);
        const int32_t wasLevel = static_cast<size_t>(i) < was.size() ? retSkillLevel(was[static_cast<size_t>(i)]) : 1;
        row(p, "", wasLevel, retSkillLevel(s), "重");
    }

    // The pay-back, of the giver as it was.
    const int32_t giverId = data->m_vInheritResults[2].general.petId;
    ORVL::TSpeciesInfoCF giverSpecies;
    config->getSpeciesInfoCF(giverId, giverSpecies);
    // Both counts are taken from CommData here, not worked out from the giver's class as
    // InheritPayBack does for the preview.
    drawInheritPayBack(*this, kPayBackPlace, giverId, kRetPortraitVariant,
                       static_cast<uint32_t>(ConfigManager::getColorByLevel(giverSpecies.quality)),
                       data->m_nInheritPetCount, data->m_nInheritItemCount);
}

} // namespace tessel
