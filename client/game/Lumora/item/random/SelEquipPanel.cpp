/*
 * Runs the two linked lists of the forge picker. The constructor makes both lists and groups the
 * player's generals by quality; show() fills the left list from that grouping, and selSoul fills
 * the right one for the chosen general. Rows live from one fill to the next clear, so the selected
 * cell pointer is dropped together with them. The hint sprite is shown while the right list has
 * nothing to offer.
 */
#include "SelEquipPanel.h"

#include "BaseList.h"
#include "CSprite.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "ForgeCost.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "SelEquipItem.h"
#include "SoulItem.h"
#include "SoulSubItem.h"

namespace tessel {

namespace sel_equip_panel {
const int kGeneralListBase = 3;
const int kEquipListBase = 4;
const int kTopQuality = 5;

// Rows of a list are neither its children nor owned by it: each is deleted here.
void deleteRows(BaseList* list) {
    if (list == nullptr)
        return;
    // The rows are deleted while the list can still name them; resetList then readies the list for
    // new ones.
    deleteAllListItem(*list);
    list->resetList();
}

BaseList* newPanelList(StudioWindow& panel, int base) {
    auto* list = new BaseList();
    list->initBound(panelLayoutBase(panel, SelEquipPanel::kStudioScene, 0, base));
    panel.append(list);
    panel.addToRecycleList(list);
    return list;
}
} // namespace sel_equip_panel

SelEquipPanel::SelEquipPanel(SceneBase* host) : CommonPopPanel(host), m_pHostScene(host) {
    setProject(host != nullptr ? host->getProject() : nullptr);
    loadMapScene(kStudioScene);
    m_pGeneralList = sel_equip_panel::newPanelList(*this, sel_equip_panel::kGeneralListBase);
    m_pEquipList = sel_equip_panel::newPanelList(*this, sel_equip_panel::kEquipListBase);
    m_pHint = panelLayoutBase(*this, kStudioScene, 1, kHintSprite);
    iniData();
}

SelEquipPanel::~SelEquipPanel() {
    // Must run before removeAll: the lists do not own their rows, so once the lists are gone
    // nothing could reach the rows to delete them.
    clear();
    // The recycle list deletes both lists after the children list is gone.
    removeAll();
}

void SelEquipPanel::iniData() {
    CommData* data = panelCommData();
    ConfigManager* config = panelConfig();
    if (data == nullptr || config == nullptr)
        return;
    for (const auto& entry : data->m_stLoginData.generals) {
        const int32_t speciesId = entry.first;
        if (CommData::isNaturalPet(speciesId))
            continue;
        ORVL::TSpeciesInfoCF species;
        config->getSpeciesInfoCF(speciesId, species);
        // Generals of one quality keep the order in which the login data holds them.
        m_mapSpeciesByQuality[static_cast<uint32_t>(species.quality)].push_back(speciesId);
    }
}

void SelEquipPanel::handle(float dt) {
    StudioWindow::handle(dt);
}

bool SelEquipPanel::execute(int, void*) {
    return false;
}

void SelEquipPanel::show() {
    if (m_pHostScene == nullptr)
        return;
    // Empties what an earlier show() left, so calling show() twice does not double the rows.
    clear();
    initSoulList();
    showHint(0);
    showCentredOn(*this, *m_pHostScene);
}

void SelEquipPanel::hide() {
    if (m_pHostScene == nullptr)
        return;
    clear();
    removeFromPopups(m_pHostScene);
}

void SelEquipPanel::showHint(int frame) {
    if (m_pHint == nullptr)
        return;
    m_pHint->setVisible(true);
    m_pHint->SetSubIndex(frame);
}

void SelEquipPanel::initSoulList() {
    int k = 0;
    SoulSubItem* row = nullptr;
    // Only qualities 5 down to 1 are listed; a group under another key is passed over.
    for (int quality = sel_equip_panel::kTopQuality; quality >= 1; --quality) {
        auto group = m_mapSpeciesByQuality.find(static_cast<uint32_t>(quality));
        if (group == m_mapSpeciesByQuality.end())
            continue;
        for (int32_t speciesId : group->second) {
            // k runs on across qualities, so groups share rows. With two generals of quality 5 and
            // three of quality 4, cells 0 to 2 fill row 0 with both qualities, and k = 3 opens row
            // 1. The first general always opens a row, so row is set before loadRes uses it.
            if (k % SoulSubItem::kCellsPerRow == 0) {
                row = new SoulSubItem(m_pHostScene);
                m_pGeneralList->insertListItem(row, k / SoulSubItem::kCellsPerRow);
            }
            row->loadRes(static_cast<uint32_t>(speciesId), 0, true);
            ++k;
        }
    }
}

void SelEquipPanel::selSoul(SoulItem* cell) {
    if (cell == nullptr)
        return;
    // The old highlight goes off before the new one goes on, so choosing the same cell again
    // leaves it lit.
    if (m_pSelectedSoulItem != nullptr)
        m_pSelectedSoulItem->setHighlighted(false);
    m_pSelectedSoulItem = cell;
    cell->setHighlighted(true);
    initEquipList(cell->m_nGeneralId);
    if (!m_pEquipList->getList().empty()) {
        if (m_pHint != nullptr)
            m_pHint->setVisible(false);
    } else {
        // Frame 0 is the hint before a general is chosen, frame 1 the one for a general without a
        // listed piece.
        showHint(1);
    }
}

void SelEquipPanel::initEquipList(int32_t generalId) {
    clearEquipList();
    CommData* data = panelCommData();
    ConfigManager* config = panelConfig();
    if (data == nullptr)
        return;
    for (int32_t equipId : data->getMyEquipId(generalId)) {
        const ForgeCost cost = forgeCostOf(config, equipId);
        // Drops pieces of quality 3 and below, and those without an equipment row. Without a
        // configuration no cost is found, so the list stays empty.
        if (!cost.found || cost.quality <= 3)
            continue;
        auto* row = new SelEquipItem(m_pHostScene);
        // The current size as index puts the row at the end.
        m_pEquipList->insertListItem(row, static_cast<int>(m_pEquipList->getList().size()));
        row->loadData(static_cast<uint32_t>(equipId));
    }
}

bool SelEquipPanel::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (item == this && sprite != nullptr && sprite->m_nType == kCloseSprite) {
        if (m_pHostScene != nullptr)
            m_pHostScene->playClickSound();
        hide();
    }
    return true;
}

void SelEquipPanel::clear() {
    sel_equip_panel::deleteRows(m_pGeneralList);
    clearEquipList();
    // The selected cell was deleted with its row, so selSoul must not find the old pointer and try
    // to switch off its highlight.
    m_pSelectedSoulItem = nullptr;
}

void SelEquipPanel::clearEquipList() {
    sel_equip_panel::deleteRows(m_pEquipList);
}

} // namespace tessel
