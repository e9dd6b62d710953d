/*
 * Records a skill panel's show call as one line of text, then opens the panel.
 */
#include "PetLeastPanels.h"

#include <string>

namespace tessel {

namespace {

// Values 3 and 5 give "[3, 5]" and an empty list gives "[]".
std::string listText(const std::vector<int16_t>& values) {
    std::string text = "[";
    for (size_t i = 0; i < values.size(); ++i)
        text += (i == 0 ? "" : ", ") + std::to_string(values[i]);
    return text + "]";
}

} // namespace

void AllSkillPanel::show(int petId, const std::vector<int16_t>& skills, const std::vector<int16_t>& learned,
                         bool editable) {
    record("show(" + std::to_string(petId) + ", " + listText(skills) + ", " + listText(learned) + ", " +
           (editable ? "true" : "false") + ")");
    open();
}

} // namespace tessel
