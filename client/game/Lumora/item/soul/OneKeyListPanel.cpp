/*
 * Sets up the shared list on its layout element and tears it down; the rows must be gone before
 * the destructor runs, since it deletes the list alone.
 */
#include "OneKeyListPanel.h"

#include <vector>

#include "BaseList.h"
#include "CABase.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "SceneBase.h"

namespace tessel {

OneKeyListPanel::OneKeyListPanel(SceneBase* scene, int studioScene, int listBase) : ScenePopPanel(scene) {
    if (scene != nullptr)
        setProject(scene->getProject());
    loadMapScene(studioScene);
    m_pList = new BaseList();
    if (CABase* area = panelLayoutBase(*this, studioScene, 0, listBase))
        m_pList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pList);
}

OneKeyListPanel::~OneKeyListPanel() {
    // The list is detached first, so the panel never holds a pointer to a deleted child.
    remove(m_pList);
    delete m_pList;
}

void OneKeyListPanel::clearList() {
    deleteAllListItem(*m_pList);
    m_pList->setViewPortY(0);
    m_pList->updateView();
}

} // namespace tessel
