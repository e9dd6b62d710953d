/*
 * Builds the rows common to both tabs, then leaves their content to the derived loadPanelInfo,
 * which show calls before putting the tab on the scene. The figures are made anew on a refresh
 * through dropFigures and placeFigure, while the labels last as long as the tab.
 */
#include "PetOptCompareTab.h"

#include <algorithm>
#include <cstdint>

#include "CABase.h"
#include "CAction.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

PetOptCompareTab::PetOptCompareTab(SceneBase* scene, int studioScene) : m_pScene(scene), m_nStudioScene(studioScene) {
    if (scene != nullptr)
        setProject(scene->getProject());
    loadMapScene(studioScene);
    panelKeyLabel(*this, studioScene, 19, "星    级", 0, kFactory);
    panelKeyLabel(*this, studioScene, 7, "气血资质", 0, kFactory);
    m_pAttackKey = panelKeyLabel(*this, studioScene, 8, "外攻资质", 0, kFactory);
    panelKeyLabel(*this, studioScene, 9, "外防资质", 0, kFactory);
    panelKeyLabel(*this, studioScene, 10, "内防资质", 0, kFactory);
    for (int k = 0; k < 4; ++k) {
        // Current values take elements 11 to 14 and next values 15 to 18, in the same order.
        m_pCurAptTexts[k] = panelValueLabel(*this, studioScene, 11 + k, "", 0, kFactory);
        m_pNextAptTexts[k] = panelValueLabel(*this, studioScene, 15 + k, "", 0, kFactory);
    }
}

PetOptCompareTab::~PetOptCompareTab() {
    hide();
    // Before the child loop: the figures are children too, and freeing them here also clears their
    // pointers.
    dropFigures();
    while (getComponentsCount() > 0) {
        Component* child = getComponent(0);
        remove(child);
        delete child;
    }
}

void PetOptCompareTab::dropFigures() {
    // Goes through the members' addresses so that both end as null, which makes a second call
    // harmless.
    for (CAction** figure : {&m_pCurFigure, &m_pNextFigure}) {
        if (*figure == nullptr)
            continue;
        remove(*figure);
        delete *figure;
        *figure = nullptr;
    }
}

CAction* PetOptCompareTab::placeFigure(int index, int element) {
    // The configuration's star count names the figure, 1 the first; in 64 bits, as
    // the row may hold any number (below 1: no figure, with GetAction's log line).
    const int64_t action = std::max<int64_t>(static_cast<int64_t>(index) - 1, -1);
    // Star 1 gives action 0 and star 5 action 4; 0 or less gives -1.
    CAction* figure = copyProjectAction(getProject(), kFigureObject, static_cast<int>(action));
    if (figure == nullptr)
        return nullptr;
    if (CABase* place = panelLayoutBase(*this, m_nStudioScene, 0, element))
        figure->setPosition(place->getX(), place->getY());
    figure->setFocusable(false);
    append(figure);
    return figure;
}

void PetOptCompareTab::show(int petId) {
    if (m_pScene == nullptr)
        return;
    m_nPetId = petId;
    // Virtual, so the derived tab fills the rows; it reads the id set just above.
    loadPanelInfo();
    if (m_pScene->getComponentIndexOf(this) < 0)
        m_pScene->append(this);
}

void PetOptCompareTab::hide() {
    if (m_pScene != nullptr && m_pScene->getComponentIndexOf(this) >= 0)
        m_pScene->remove(this);
}

} // namespace tessel
