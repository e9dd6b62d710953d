#include "EquipInfoPanel.h"

#include <string>

namespace tessel {

EquipInfoPanel::EquipInfoPanel(SceneBase* owner) : LeastPopPanel(owner, "EquipInfoPanel") {}

void EquipInfoPanel::show(const ORVL::TEquipmentInfo& info, int generalIndex, int canReplace) {
    m_stShownInfo = info;
    m_nShownGeneralIndex = generalIndex;
    m_nShownCanReplace = canReplace;
    ++m_nShowCount;
    record("show(" + std::to_string(info.equipId) + ", " + std::to_string(generalIndex) + ", " +
           std::to_string(canReplace) + ")");
    open();
}

} // namespace tessel
