#include "PetComposePopPanel.h"

#include <string>

namespace tessel {

void PetComposePopPanel::SetPanelInfo(const ORVL::TGeneralInfo& info) {
    m_stInfo = info;
    record("SetPanelInfo(" + std::to_string(info.general.petId) + ")");
}

} // namespace tessel
