/*
 * Places cards on a page in the order they arrive. initItem collects the slot elements once at
 * construction, and bindData uses the number of cards already held as the index of the next slot.
 */
#include "CourtyardListItem.h"

#include "CABase.h"
#include "CourtyardItem.h"
#include "PanelLayout.h"
#include "app_os.h"

namespace tessel {

CourtyardListItem::CourtyardListItem(CProject* project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    initItem();
}

CourtyardListItem::~CourtyardListItem() {
    for (CourtyardItem* card : m_vItems) {
        remove(card);
        delete card;
    }
    m_vItems.clear();
}

void CourtyardListItem::initItem() {
    m_vSlots.clear();
    // Missing elements are kept as null so that the index in the vector stays equal to the element
    // id.
    for (int id = 0; id < kSlots; ++id)
        m_vSlots.push_back(panelLayoutBase(*this, kStudioScene, 0, id));
}

void CourtyardListItem::bindData(CourtyardItem* card) {
    if (card == nullptr)
        return;
    // Taken before the card is added: with three cards held, the next one gets slot 3.
    const size_t slot = m_vItems.size();
    append(card);
    if (slot < m_vSlots.size() && m_vSlots[slot] != nullptr)
        card->setPosition(m_vSlots[slot]->getX(), m_vSlots[slot]->getY());
    else if (slot >= m_vSlots.size())
        appLog("CourtyardListItem: a page holds %d cards; card %zu stays where it is\n", kSlots, slot + 1);
    m_vItems.push_back(card);
}

} // namespace tessel
