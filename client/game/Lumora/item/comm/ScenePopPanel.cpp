/*
 * Refills a scene's pop-up at each showing, before it is centred, so the centring sees the filled
 * panel.
 */
#include "ScenePopPanel.h"

#include "PanelLayout.h"
#include "SceneBase.h"

namespace tessel {

ScenePopPanel::ScenePopPanel(SceneBase* owner) : CommonPopPanel(owner), m_pScene(owner) {}

void ScenePopPanel::show() {
    if (m_pScene == nullptr)
        return;
    loadPanelInfo();
    showCentredOn(*this, *m_pScene);
}

void ScenePopPanel::hide() {
    // An owner with no pop-ups left has nothing to remove.
    if (m_pScene != nullptr && m_pScene->getPopComponentsCount() > 0)
        removeFromPopups(m_pScene);
}

void ScenePopPanel::handle(float dt) {
    StudioWindow::handle(dt);
}

bool ScenePopPanel::execute(int, void*) {
    return false;
}

} // namespace tessel
