#include "ShellPanels.h"

#include "SceneBase.h"

namespace tessel {

CChargePanel::CChargePanel(CProject* project, SceneBase* owner)
    : CommonPopPanel(owner), m_pProject(project), m_pOwner(owner) {}

CharmUpdatePanel::CharmUpdatePanel(SceneBase* owner) : CommonPopPanel(owner), m_pOwner(owner) {}

FaqPanel::FaqPanel(SceneBase* owner) : CommonPopPanel(owner), m_pOwner(owner) {}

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
