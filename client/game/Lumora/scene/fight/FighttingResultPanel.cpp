#include "FighttingResultPanel.h"

#include "CXFightScene.h"

namespace tessel {

FighttingResultPanel::FighttingResultPanel(CXFightScene* scene) : m_pScene(scene) {}

FighttingResultPanel::~FighttingResultPanel() = default;

void FighttingResultPanel::show() {
    if (m_pScene != nullptr && !m_pScene->hasPopComponent(this)) {
        m_pScene->addPopComponent(this, true);
    }
}

void FighttingResultPanel::hide() {
    removeFromPopups(m_pScene);
}

} // namespace tessel
