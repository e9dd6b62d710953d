/*
 * Draws the level row and four aptitude rows, setting the present value against the one after the
 * inheritance. refresh reads the giver and the shown general into Side records, which join a
 * general with its species row and its range row; the Aptitude tags then pick values and range
 * ends out of them. In the giver's own column one record serves as both. For the receiver,
 * carryOver moves the giver's aptitudes into the receiver's ranges.
 */
#include "InheritAttribute.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ConfigManager.h"
#include "PanelLayout.h"
#include "PlayerState.h"

namespace tessel {

namespace {

// An aptitude of TAbility and its range in TAbilAttr by tag: (value tag, high tag).
struct Aptitude {
    int valueTag;
    int highTag; // the low end is the next tag
};
// Ranges are read high end first: for kHp, tag 6 (hpMin) serves as the high end and tag 7 (hpMax)
// as the low end. A new aptitude needs a highTag whose next tag is its low end.
const Aptitude kHp{2, 6}, kIntAttack{3, 8}, kExtAttack{0, 0}, kExtDefence{1, 2}, kIntDefence{4, 10};

int32_t valueOf(const ORVL::TAbility& a, int tag) {
    switch (tag) {
    case 0:
        return a.extAttack;
    case 1:
        return a.extDefence;
    case 2:
        return a.hp;
    case 3:
        return a.intAttack;
    default:
        return a.intDefence;
    }
}

int32_t rangeTag(const ORVL::TAbilAttr& r, int tag) {
    const int32_t all[12] = {r.extAttackMin, r.extAttackMax, r.extDefenceMin, r.extDefenceMax,
                             r.param4,       r.param5,       r.hpMin,         r.hpMax,
                             r.intAttackMin, r.intAttackMax, r.intDefenceMin, r.intDefenceMax};
    return tag >= 0 && tag < 12 ? all[tag] : 0;
}

// One general as a column reads it.
struct Side {
    ORVL::TGeneralInfo general;
    ORVL::TSpeciesInfoCF species;
    ORVL::TSpeciesClassCF row;
    int32_t value(const Aptitude& a) const { return valueOf(general.general.ability, a.valueTag); }
    int32_t high(const Aptitude& a) const { return rangeTag(row.abilAttr, a.highTag); }
    int32_t low(const Aptitude& a) const { return rangeTag(row.abilAttr, a.highTag + 1); }
    // An attackType other than 1 counts as external. refresh makes the same test for the caption,
    // so the two must change together.
    const Aptitude& attack() const { return species.attackType == 1 ? kIntAttack : kExtAttack; }
};

Side readSide(int32_t id) {
    Side s;
    s.general = inheritGeneral(id);
    if (ConfigManager* config = panelConfig()) {
        config->getSpeciesInfoCF(id, s.species);
        // The range row depends on the grade and class level, so the general has to be read before
        // it.
        config->getSpeciesClassCF(id, inheritGrade(s.general), inheritClassLevel(s.general), false, s.row);
    }
    return s;
}

} // namespace

int32_t InheritAttribute::carryOver(int32_t u, int32_t s, int32_t r, int32_t v, int32_t w) {
    // The differences are taken in 64 bits, as two int32_t values can lie further apart than
    // int32_t holds. A span below 1 returns before the division.
    const int64_t span = static_cast<int64_t>(s) - r;
    if (span < 1)
        return 0;
    // Example: 80 in the range 50 to 100, carried into 100 to 200, gives 100 + 30 * 100 / 50 + 0.5
    // = 160.5, cut to 160.
    const double value = static_cast<double>(w) +
                         static_cast<double>(static_cast<int64_t>(u) - r) *
                             static_cast<double>(static_cast<int64_t>(v) - w) / static_cast<double>(span) +
                         0.5;
    // The clamp comes before the cast, since casting a double outside the int32_t range is
    // undefined.
    return static_cast<int32_t>(std::clamp(std::trunc(value), -2147483648.0, 2147483647.0));
}

void InheritAttribute::refresh() {
    clearDrawn();
    const Side giver = readSide(m_nMainPetId);
    const Side shown = m_bMain ? giver : readSide(m_nPassivePetId);

    auto row = [&](int base, const std::string& caption, int64_t present, uint32_t presentColour, int64_t after,
                   uint32_t afterColour) {
        label(base, caption, kInheritLabelColour, kInheritFont, false);
        label(base + 1, std::to_string(present), presentColour, kInheritFont, true);
        arrow(base + 2);
        label(base + 3, std::to_string(after), afterColour, kInheritFont, true);
        mark(base + 4, present, after);
    };

    const int32_t level = shown.general.general.level;
    const int32_t newLevel = m_bMain ? 1 : giver.general.general.level;
    row(kLevelRow, "等      级：", level, 0, newLevel, compareColour(level, newLevel));

    struct Row {
        int base;
        const char* caption;
        const Aptitude* own;   // the shown general's aptitude
        const Aptitude* given; // the giver's aptitude it takes
    };
    const bool internal = shown.species.attackType == 1;
    // Only the attack row can take a different aptitude from the giver: with an internal giver and
    // an external receiver, the giver's intAttack is measured in its own range and carried into
    // the receiver's extAttack range.
    const Row rows[] = {
        {kHpRow, "气血资质：", &kHp, &kHp},
        {kAttackRow, internal ? "内攻资质：" : "外攻资质：", &shown.attack(), &giver.attack()},
        {kExtDefenceRow, "外防资质：", &kExtDefence, &kExtDefence},
        {kIntDefenceRow, "内防资质：", &kIntDefence, &kIntDefence},
    };
    for (const Row& r : rows) {
        const int32_t high = shown.high(*r.own), low = shown.low(*r.own);
        const int32_t present = shown.value(*r.own);
        const uint32_t presentColour = static_cast<uint32_t>(ConfigManager::getPetGiftColor(high, low, present));
        if (m_bMain) {
            row(r.base, r.caption, present, presentColour, low, kInheritWhite);
        } else {
            const int32_t after =
                carryOver(giver.value(*r.given), giver.high(*r.given), giver.low(*r.given), high, low);
            row(r.base, r.caption, present, presentColour, after,
                static_cast<uint32_t>(ConfigManager::getPetGiftColor(high, low, after)));
        }
    }
}

} // namespace tessel
