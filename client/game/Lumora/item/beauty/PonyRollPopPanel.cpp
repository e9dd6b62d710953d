#include "PonyRollPopPanel.h"

#include "SceneBase.h"

namespace tessel {

PonyRollPopPanel::PonyRollPopPanel(SceneBase* owner) : CommonPopPanel(owner), m_pOwnerScene(owner) {}

PonyRollPopPanel::~PonyRollPopPanel() {
    hide();
}

void PonyRollPopPanel::show(const ORVL::TBeautyCF& beauty) {
    m_stBeauty = beauty;
    ++m_nShowCount;
    if (m_pOwnerScene == nullptr)
        return;
    removeFromPopups(m_pOwnerScene);
    m_pOwnerScene->addPopComponent(this, true);
}

void PonyRollPopPanel::hide() {
    removeFromPopups(m_pOwnerScene);
}

} // namespace tessel
