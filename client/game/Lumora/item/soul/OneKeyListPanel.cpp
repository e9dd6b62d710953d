#include "OneKeyListPanel.h"

#include <vector>

#include "BaseList.h"
#include "CABase.h"
#include "PanelLayout.h"
#include "SceneBase.h"

namespace tessel {

OneKeyListPanel::OneKeyListPanel(SceneBase* scene, int studioScene, int listBase)
    : CommonPopPanel(scene), m_pScene(scene) {
    if (scene != nullptr)
        setProject(scene->getProject());
    loadMapScene(studioScene);
    m_pList = new BaseList();
    if (CABase* area = panelLayoutBase(*this, studioScene, 0, listBase))
        m_pList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pList);
}

OneKeyListPanel::~OneKeyListPanel() {
    remove(m_pList);
    delete m_pList;
}

void OneKeyListPanel::clearList() {
    std::vector<Component*> rows = m_pList->getList();
    m_pList->removeAllListItem();
    for (Component* row : rows)
        delete row;
    m_pList->setViewPortY(0);
    m_pList->updateView();
}

void OneKeyListPanel::show() {
    if (m_pScene == nullptr)
        return;
    loadPanelInfo();
    showCentredOn(*this, *m_pScene);
}

void OneKeyListPanel::hide() {
    if (m_pScene != nullptr && m_pScene->getPopComponentsCount() > 0)
        removeFromPopups(m_pScene);
}

void OneKeyListPanel::handle(float dt) {
    StudioWindow::handle(dt);
}

bool OneKeyListPanel::execute(int, void*) {
    return false;
}

} // namespace tessel
