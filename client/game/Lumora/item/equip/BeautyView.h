// BeautyView: how one beauty shows as the support of a receiving general G, the
// one way the beauty change scene's block, its rows and the beauty detail panel
// all draw it: the portrait (action beauty id - 1000 of the portraits) at its
// place, the name in the grade's colour with the grade frame at grade - 1, "Lv."
// and the own hero's level drawn above the portrait, and the fate marker 25
// points above the portrait place when G is destined for the beauty or is the
// own hero. Where the owner gives the labels it also writes the fate text (the
// destined generals' names, each followed by a space, gold on a match) and the
// four bonuses, full on a match and halved without. The owner makes the labels
// and places; the view owns the portrait and the marker, which each show
// replaces. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "CommData.h"
#include "CommUtil.h"

namespace tessel {

class CABase;
class CAction;
class Component;
class ConfigManager;
class StringItem;
class StudioWindow;

class BeautyView {
public:
    static constexpr int kPortraitSprite = 493;
    static constexpr int kSkillIconSprite = 529;
    static constexpr int kFateMarkSprite = 1002;
    static constexpr int kFirstPortrait = 1000;
    static constexpr int kFirstSkill = 5000;
    static constexpr int kMarkAbovePlace = 25;
    static constexpr uint32_t kFateColour = 0xFFFFCC00u;
    static constexpr uint32_t kWhite = 0xFFFFFFFFu;

    BeautyView() = default;
    BeautyView(const BeautyView&) = delete;
    BeautyView& operator=(const BeautyView&) = delete;

    // Shows beauty for general on window; the portrait and marker of an earlier
    // show are taken off and deleted. Returns the beauty's row (empty when missing).
    ORVL::TBeautyCF show(StudioWindow& window, const CommData* data, const ConfigManager* config,
                         const ORVL::TBeautyInfo& beauty, int32_t general);
    // Takes the portrait and the marker off window and deletes them.
    void clear(StudioWindow& window);

    // G is destined for the beauty, or is the own hero.
    static bool matches(const ORVL::TBeautyCF& row, int32_t general);
    // The destined generals' names, each followed by one space.
    static std::string fateText(const ConfigManager* config, const ORVL::TBeautyCF& row);
    // The four bonuses at the hero's level: attack from tag 3 when tag 0 is below 1.
    static STPetAttr bonuses(const ORVL::TBeautyInfo& beauty, int32_t heroLevel, bool match);
    // "+" and the number.
    static std::string bonusText(int32_t value);
    // A clickable copy of the skill's icon (skill id - 5000) at place, reporting
    // to listener and carrying value as its int value 0; appended to window.
    // Null, with a log line, when the art lacks it.
    static CAction* addSkillIcon(StudioWindow& window, int32_t skillId, CABase* place, int value, Component* listener);

    CABase* m_pPortraitPlace = nullptr;
    CABase* m_pGradeFrame = nullptr;
    StringItem* m_pName = nullptr;
    StringItem* m_pLevel = nullptr;
    // The level's decoration, the owner's: raised with the level above the portrait.
    Component* m_pLevelDecoration = nullptr;
    // Optional: the fate text and the four values (hp, attack, outer, inner defence).
    StringItem* m_pFateText = nullptr;
    StringItem* m_pBonus[4] = {nullptr, nullptr, nullptr, nullptr};

    CAction* m_pPortrait = nullptr;
    CAction* m_pFateMark = nullptr;
    bool m_bMatch = false;
};

} // namespace tessel
