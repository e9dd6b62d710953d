/*
 * Loads a private copy of the row's studio scene and gives derived rows sprite helpers that do
 * nothing when the sprite is missing.
 */
#include "PetInfoRow.h"

#include "CABase.h"
#include "CSprite.h"
#include "PanelLayout.h"

namespace tessel {

PetInfoRow::PetInfoRow(CProject* project, int studioScene) : m_nStudioScene(studioScene) {
    setProject(project);
    loadMapScene(studioScene, true);
}

PetInfoRow::~PetInfoRow() {
    // Each child is removed before it is deleted, so the list never holds a dead pointer.
    while (getComponentsCount() > 0) {
        Component* child = getComponent(0);
        remove(child);
        delete child;
    }
}

CABase* PetInfoRow::rowSprite(int id) {
    return panelLayoutBase(*this, m_nStudioScene, 1, id);
}

void PetInfoRow::showSprite(int id, bool shown) {
    if (CABase* sprite = rowSprite(id))
        sprite->setVisible(shown);
}

void PetInfoRow::noPressEffect(int id) {
    if (auto* sprite = dynamic_cast<CSprite*>(rowSprite(id)))
        sprite->m_bPressEffect = false;
}

} // namespace tessel
