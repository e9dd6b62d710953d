// BookSkillView: how one secret book shows on a studio window, the one way the
// book change scene's block, its rows and the book detail panel all draw it:
// the icon (a copy of the book icons' action skill id mod 100) at the icon
// place, the name in the colour of the skill's grade, the level followed by
// "重", and the grade frame at frame grade - 1. The owner makes the labels and
// finds the places; the view writes them and owns the icon, which each show
// replaces. Missing configuration rows leave empty texts and zero numbers.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "CommData.h"

namespace tessel {

class CABase;
class CAction;
class ConfigManager;
class StringItem;
class StudioWindow;

class BookSkillView {
public:
    static constexpr int kIconSprite = 528;

    // What one show read from the configuration.
    struct Rows {
        ORVL::TEscotericaCF book;
        ORVL::TEscotericaLvlCF level;
        ORVL::TSkillCF skill;
    };

    BookSkillView() = default;
    BookSkillView(const BookSkillView&) = delete;
    BookSkillView& operator=(const BookSkillView&) = delete;

    // Shows book on window: the icon of an earlier show is taken off and deleted.
    Rows show(StudioWindow& window, const CommData* data, const ConfigManager* config,
              const ORVL::TEscotericaLvl& book);
    // Takes the icon off window and deletes it.
    void clearIcon(StudioWindow& window);
    // "3重".
    static std::string levelText(int32_t level);

    StringItem* m_pName = nullptr;
    StringItem* m_pLevel = nullptr;
    CABase* m_pIconPlace = nullptr;
    CABase* m_pGradeFrame = nullptr;
    CAction* m_pIcon = nullptr;
};

} // namespace tessel
