/*
 * Creates a row's cells once, hidden, and later fills them by position, so that each zone handed
 * to bindData goes to the cell with the same index and reveals it.
 */
#include "LoginAreaContainer.h"

#include "CABase.h"
#include "LoginAreaItem.h"

namespace tessel {

LoginAreaContainer::LoginAreaContainer(StudioWindow* owner) : m_pOwner(owner) {
    setProject(owner != nullptr ? owner->getProject() : nullptr);
    loadMapScene(kStudioScene, true);
    initItem();
}

LoginAreaContainer::~LoginAreaContainer() = default;

void LoginAreaContainer::initItem() {
    for (int i = 0; i < kCellsPerRow; ++i) {
        auto* item = new LoginAreaItem(m_pOwner);
        item->setVisible(false);
        if (CABase* base = getBaseInLayout(0, i)) {
            item->initBound(base);
        }
        append(item);
        addToRecycleList(item);
        m_vItems.push_back(item);
    }
}

void LoginAreaContainer::bindData(const std::vector<ORVL::TServerCF>& servers) {
    // On a new row given two zones, the loop stops after cell 1 and cell 2 keeps the hidden state
    // from initItem.
    for (size_t i = 0; i < m_vItems.size() && i < servers.size(); ++i) {
        m_vItems[i]->bindData(servers[i]);
        m_vItems[i]->setVisible(true);
    }
}

} // namespace tessel
