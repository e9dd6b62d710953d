#include "ShellPanels.h"

#include "SceneBase.h"

namespace tessel {

void CChargePanel::show(ChargePanelTitleShowType type, const std::string& text) {
    ++m_nShowCount;
    m_eLastType = type;
    m_sLastText = text;
}

void CChargePanel::hide() {
    removeFromPopups(m_pOwner);
}

void CharmUpdatePanel::hide() {
    removeFromPopups(m_pOwner);
}

void FaqPanel::hide() {
    removeFromPopups(m_pOwner);
}

} // namespace tessel
