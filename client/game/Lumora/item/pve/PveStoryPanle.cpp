/*
 * Loads the picture scene for an index and puts it centred over the owner scene; without that
 * scene neither show nor hide does anything.
 */
#include "PveStoryPanle.h"

#include "CABase.h"
#include "PanelLayout.h"
#include "SceneBase.h"

namespace tessel {

PveStoryPanle::PveStoryPanle(SceneBase* scene, int index)
    : CommonPopPanel(scene), m_pOwnerScene(scene), m_nIndex(index),
      m_pPrj(scene != nullptr ? scene->getProject() : nullptr) {
    setProject(m_pPrj);
}

void PveStoryPanle::show(int index) {
    if (m_pOwnerScene == nullptr)
        return;
    m_nIndex = index;
    loadMapScene(kFirstScene + index, true);
    // Runs after the load because it looks up a base of the new scene. Index 0 alone is scaled, to
    // 80 percent.
    if (index == 0) {
        if (CABase* picture = getBaseInLayout(1, 0))
            picture->setScale(0.8f);
    }
    showCentredOn(*this, *m_pOwnerScene);
}

void PveStoryPanle::hide() {
    if (m_pOwnerScene != nullptr && m_pOwnerScene->getPopComponentsCount() > 0)
        m_pOwnerScene->removePopComponent(this);
}

bool PveStoryPanle::itemAction(Component*, Component*) {
    return true;
}

bool PveStoryPanle::execute(int, void*) {
    return false;
}

} // namespace tessel
