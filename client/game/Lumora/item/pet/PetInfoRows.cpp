/*
 * Keeps a row that stores the general it is given, logs each setData call as text and paints only
 * its class name.
 */
#include "PetInfoRows.h"

#include <algorithm>

#include "LeastForms.h"

namespace tessel {

LeastInfoRow::LeastInfoRow(CProject* project, int studioScene, const char* className)
    : m_sClassName(className != nullptr ? className : ""), m_pText(new LeastTextLines()) {
    setProject(project);
    // Shared with the project: the row changes none of the scene's sprites.
    loadMapScene(studioScene);
}

LeastInfoRow::~LeastInfoRow() = default;

void LeastInfoRow::setData(const ORVL::TGeneralInfo& info) {
    m_stInfo = info;
    m_vCalls.push_back("setData(" + std::to_string(info.general.petId) + ")");
}

// The whole text must match: after two setData calls for petId 7, asking for "setData(7)" gives 2.
int32_t LeastInfoRow::countOf(const std::string& call) const {
    return static_cast<int32_t>(std::count(m_vCalls.begin(), m_vCalls.end(), call));
}

void LeastInfoRow::paint() {
    if (!isVisible())
        return;
    StudioWindow::paint();
    m_pText->draw({m_sClassName}, 8, 8);
}

} // namespace tessel
