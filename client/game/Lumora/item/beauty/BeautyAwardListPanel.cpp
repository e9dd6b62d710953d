/*
 * Loads the studio scene of an award pop-up and lays an empty row list over one of its layout
 * elements. Derived panels fill the list, and the close sprite's tap ends in hide.
 */
#include "BeautyAwardListPanel.h"

#include <vector>

#include "BaseList.h"
#include "CABase.h"
#include "CSprite.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "SceneBase.h"

namespace tessel {

BeautyAwardListPanel::BeautyAwardListPanel(SceneBase* scene, int studioScene, int listElement, int closeSprite)
    : ScenePopPanel(scene), m_nCloseSprite(closeSprite) {
    if (scene != nullptr)
        setProject(scene->getProject());
    loadMapScene(studioScene);
    m_pList = new BaseList();
    if (CABase* area = panelLayoutBase(*this, studioScene, 0, listElement))
        m_pList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pList);
}

BeautyAwardListPanel::~BeautyAwardListPanel() {
    // Rows are deleted while the list that holds them still exists; removeAll then empties the
    // child list before the list itself is deleted.
    clear();
    removeAll();
    delete m_pList;
}

void BeautyAwardListPanel::clear() {
    deleteAllListItem(*m_pList);
}

bool BeautyAwardListPanel::itemAction(Component* source, Component* item) {
    Component::itemAction(source, item);
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite != nullptr && item == this && sprite->m_nType == m_nCloseSprite) {
        if (m_pScene != nullptr)
            m_pScene->playClickSound();
        hide();
    }
    return true;
}

} // namespace tessel
