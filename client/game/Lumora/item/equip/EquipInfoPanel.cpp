#include "EquipInfoPanel.h"

#include "SceneBase.h"

namespace tessel {

EquipInfoPanel::EquipInfoPanel(SceneBase* owner) : CommonPopPanel(owner), m_pOwnerScene(owner) {}

EquipInfoPanel::~EquipInfoPanel() {
    hide();
}

void EquipInfoPanel::show(const ORVL::TEquipmentInfo& info, int generalIndex, int canReplace) {
    m_stShownInfo = info;
    m_nShownGeneralIndex = generalIndex;
    m_nShownCanReplace = canReplace;
    ++m_nShowCount;
    if (m_pOwnerScene == nullptr)
        return;
    removeFromPopups(m_pOwnerScene);
    m_pOwnerScene->addPopComponent(this, true);
}

void EquipInfoPanel::hide() {
    removeFromPopups(m_pOwnerScene);
}

} // namespace tessel
