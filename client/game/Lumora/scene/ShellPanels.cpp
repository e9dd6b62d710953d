#include "ShellPanels.h"

namespace tessel {

void CChargePanel::show(ChargePanelTitleShowType type, const std::string& text) {
    ++m_nShowCount;
    m_eLastType = type;
    m_sLastText = text;
}

} // namespace tessel
