/*
 * Keeps the species sorted into quality buckets and shows one bucket at a time as rows of token
 * cells. The buckets are filled in the constructor; showSoul reads the player's data afresh,
 * deletes the old rows and builds new ones. The selection and lookup methods go through cells,
 * which walks the rows present at that moment, so they affect the shown quality alone and have to
 * be called again after showSoul.
 */
#include "SoulContainer.h"

#include <algorithm>

#include "CommData.h"
#include "List.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "SoulPanel.h"
#include "SoulSubContainer.h"

namespace tessel {

SoulContainer::SoulContainer(CProject* project, SceneBase* scene) : m_pScene(scene) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pList = new List();
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kListBase))
        m_pList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pList);
    addToRecycleList(m_pList);

    // The scene's data comes first, and panelCommData serves a container made without a scene.
    // With no data the buckets stay empty and showSoul shows no rows.
    CommData* data = scene != nullptr ? scene->m_pCommData : panelCommData();
    if (data == nullptr)
        return;
    // The species table is ordered by id, so every bucket is too.
    for (const auto& [id, species] : data->m_stConfData.speciesInfos) {
        if (CommData::isNaturalPet(id))
            continue;
        m_mapSpeciesByQuality[species.quality].push_back(id);
    }
}

// The rows are deleted while the list is still there to name them; the list itself was given to
// the recycle list.
SoulContainer::~SoulContainer() {
    clear();
    removeAll();
}

void SoulContainer::clear() {
    if (m_pList == nullptr)
        return;
    deleteAllListItem(*m_pList);
}

// The old rows go before any check, so a quality without a bucket leaves an empty grid, not the
// previous one.
void SoulContainer::showSoul(int quality) {
    clear();
    m_nShownQuality = quality;
    CommData* data = m_pScene != nullptr ? m_pScene->m_pCommData : panelCommData();
    auto bucket = m_mapSpeciesByQuality.find(quality);
    if (data == nullptr || bucket == m_mapSpeciesByQuality.end())
        return;
    const auto& souls = data->m_stLoginData.petSouls;
    const auto& known = data->m_stLoginData.listedGenerals;
    SoulSubContainer* row = nullptr;
    for (size_t i = 0; i < bucket->second.size(); ++i) {
        const int32_t id = bucket->second[i];
        auto held = souls.find(id);
        // A species without an entry counts as 0, and a negative count is raised to 0, because the
        // cast to unsigned below would turn -1 into 4294967295.
        const int32_t count = held != souls.end() ? std::max(held->second, 0) : 0;
        const bool isKnown = std::find(known.begin(), known.end(), id) != known.end();
        // A new row starts at each multiple of three, and i / 3 is its list index: cells 0, 3 and
        // 6 open rows 0, 1 and 2. Index 0 always opens one, so row is set before loadRes.
        if (i % SoulSubContainer::kCellsPerRow == 0) {
            row = new SoulSubContainer(getProject(), m_pScene);
            m_pList->insertListItem(row, static_cast<int>(i / SoulSubContainer::kCellsPerRow));
        }
        row->loadRes(static_cast<unsigned>(std::max(id, 0)), static_cast<unsigned>(count), isKnown);
    }
}

// Builds a new vector of borrowed pointers at each call. It should not be kept across showSoul or
// clear, which delete the rows.
std::vector<SoulPanel*> SoulContainer::cells() {
    std::vector<SoulPanel*> out;
    if (m_pList == nullptr)
        return out;
    for (Component* c : m_pList->getList())
        if (auto* row = dynamic_cast<SoulSubContainer*>(c))
            out.insert(out.end(), row->m_vCells.begin(), row->m_vCells.end());
    return out;
}

void SoulContainer::setAllSelect(bool selected) {
    for (SoulPanel* cell : cells())
        cell->setSelect(selected);
}

void SoulContainer::setAllSelectAction(bool making) {
    for (SoulPanel* cell : cells())
        cell->setSelectAction(making);
}

SoulPanel* SoulContainer::getSoulById(unsigned speciesId) {
    for (SoulPanel* cell : cells())
        if (static_cast<unsigned>(cell->m_nSpeciesId) == speciesId)
            return cell;
    return nullptr;
}

void SoulContainer::setViewPosY(int y) {
    if (m_pList != nullptr) {
        m_pList->setViewPortY(y);
        m_pList->updateView();
    }
}

} // namespace tessel
