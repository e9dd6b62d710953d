#include "SoulSubItem.h"

#include "PanelLayout.h"
#include "SceneBase.h"
#include "SoulItem.h"
#include "app_os.h"

namespace tessel {

SoulSubItem::SoulSubItem(SceneBase* host) : m_pHostScene(host) {
    setProject(host != nullptr ? host->getProject() : nullptr);
    // A copy of its own: the list holds several rows of the same scene.
    loadMapScene(kStudioScene, true);
}

SoulSubItem::~SoulSubItem() {
    // The recycle list deletes the cells after the children list is gone.
    removeAll();
}

void SoulSubItem::loadRes(uint32_t generalId, uint32_t unused, bool unusedFlag) {
    const int slot = static_cast<int>(m_vCells.size());
    if (slot >= kCellsPerRow) {
        appLog("SoulSubItem: a row holds %d cells; general %u is not added\n", kCellsPerRow, generalId);
        return;
    }
    auto* cell = new SoulItem(m_pHostScene);
    cell->Component::m_bClickable = true;
    cell->setActionListener(m_pHostScene);
    append(cell);
    addToRecycleList(cell);
    cell->initBound(panelLayoutBase(*this, kStudioScene, 0, slot));
    m_vCells.push_back(cell);
    cell->loadData(generalId, unused, unusedFlag);
}

} // namespace tessel
