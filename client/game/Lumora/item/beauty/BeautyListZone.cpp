/*
 * Fills one scrolling list with five rows about a beauty, each of which loads its own content
 * through setData. The list is made once and its rows are replaced on every call.
 */
#include "BeautyListZone.h"

#include <vector>

#include "BeautyZoneRows.h"
#include "CABase.h"
#include "List.h"
#include "ListTeardown.h"
#include "PanelLayout.h"

namespace tessel {

BeautyListZone::BeautyListZone(CProject* project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pList = new List();
    // Without the layout element the list keeps its default bounds.
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, 0))
        m_pList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pList);
    addToRecycleList(m_pList);
}

BeautyListZone::~BeautyListZone() {
    // The rows are deleted while the list still exists; removeAll comes after.
    clearList();
    removeAll();
}

void BeautyListZone::setData(int32_t beautyId, int32_t level, bool flag) {
    clearList();
    CProject* project = getProject();
    auto* base = new BeautyBaseInfo(project);
    // The flag is inverted here: false shows the mark.
    base->setData(beautyId, level, !flag);
    auto* fates = new BeautyPet(project);
    fates->setData(beautyId);
    auto* skills = new BeautySkill(project);
    skills->setData(beautyId);
    auto* attrs = new BeautyAttrAdd(project);
    attrs->setData(beautyId, level);
    auto* bonus = new BeautyPetAdd(project);
    bonus->setData(beautyId);
    // Inserting at the current size appends, so the rows take indexes 0 to 4 in this order.
    for (Component* row : std::vector<Component*>{base, fates, skills, attrs, bonus})
        m_pList->insertListItem(row, static_cast<int>(m_pList->getList().size()));
}

void BeautyListZone::clearList() {
    deleteAllListItem(*m_pList);
    m_pList->setViewPortY(0);
}

} // namespace tessel
