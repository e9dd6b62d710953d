// The meet list's operations of PonyRollScene: which rows, in which order, and
// how far the list is scrolled on show.
#include "PonyRollScene.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "CSprite.h"
#include "CommData.h"
#include "ListTeardown.h"
#include "MeetList.h"
#include "PanelLayout.h"
#include "PonyRollListItem.h"
#include "ScrollList.h"

namespace tessel {

namespace {

const char* const kListNewBeautyKey = "beauty";

// A component that is not a PonyRollListItem gives id 0, the same value getMapBeautyId uses for no
// beauty.
int16_t meetRowBeautyId(Component* row) {
    auto* item = dynamic_cast<PonyRollListItem*>(row);
    if (item == nullptr)
        return 0;
    ORVL::TBeautyCF cf;
    item->getBeautyCf(cf);
    return cf.id;
}

// Reads the rank from the data bound to the row, while meetConfiguredRank goes back to the
// configuration table. fillMeetList filters by this one and sorts by the other.
int32_t meetRowOwnRank(Component* row) {
    auto* item = dynamic_cast<PonyRollListItem*>(row);
    if (item == nullptr)
        return 0;
    ORVL::TBeautyCF cf;
    item->getBeautyCf(cf);
    return cf.listRank;
}

// Tag 20 of the configured row, 0 when the beauty is not configured.
uint32_t meetConfiguredRank(Component* row) {
    const CommData* data = panelCommData();
    if (data == nullptr)
        return 0;
    auto it = data->m_stConfData.beauties.find(meetRowBeautyId(row));
    // The cast wraps a negative rank, so -1 becomes 4294967295 and sorts first; fillMeetList sorts
    // before it drops rows whose own rank is below 1.
    return it == data->m_stConfData.beauties.end() ? 0u : static_cast<uint32_t>(it->second.listRank);
}

// Clamps while still in 64 bits, so an out-of-range offset becomes the nearest int32_t bound
// instead of wrapping.
int32_t meetClampToInt32(int64_t v) {
    return static_cast<int32_t>(std::max<int64_t>(std::numeric_limits<int32_t>::min(),
                                                  std::min<int64_t>(std::numeric_limits<int32_t>::max(), v)));
}

} // namespace

// Descending order. The comparison has to stay strict for std::sort, and rows of equal rank may
// come out in either order.
bool bigThen(Component* a, Component* b) {
    return meetConfiguredRank(a) > meetConfiguredRank(b);
}

// Without client data the vector is left as the caller passed it.
void PonyRollScene::getOnShowAllBeauty(std::vector<ORVL::TBeautyCF>& out) {
    if (const CommData* data = panelCommData())
        meetListBeauties(*data, out);
}

int32_t PonyRollScene::getMapBeautyId(int32_t mapId) {
    const CommData* data = panelCommData();
    return data != nullptr ? meetMapBeautyId(*data, mapId) : 0;
}

// Appends to the rows passed in, whereas getOptBeauty clears them first. That is why onShowAll
// collects the two groups in separate vectors before joining them.
void PonyRollScene::getBeautyOwn(std::vector<Component*>& rows) {
    for (int16_t id : meetKnownIds(*m_pCommData)) {
        auto* row = new PonyRollListItem(this);
        // at() throws for an id that is not configured, so meetKnownIds has to yield configured
        // ids.
        row->bindData(&m_pCommData->m_stConfData.beauties.at(id));
        // m_vItems also holds the rows that fillMeetList later leaves out of the list.
        m_vItems.push_back(row);
        rows.push_back(row);
    }
}

void PonyRollScene::getOptBeauty(std::vector<Component*>& rows) {
    rows.clear();
    for (int16_t id : meetUpcomingIds(*m_pCommData)) {
        auto* row = new PonyRollListItem(this);
        row->bindData(&m_pCommData->m_stConfData.beauties.at(id));
        m_vItems.push_back(row);
        rows.push_back(row);
    }
}

void PonyRollScene::rowsShown(const std::vector<Component*>& rows) {
    if (!m_bOnScreen)
        return;
    for (Component* row : rows)
        row->showNotify();
}

namespace {

// Sorted by rank, rows below rank 1 left out, placed in a zigzag into the list.
void fillMeetList(ScrollList* list, std::vector<Component*> rows) {
    std::sort(rows.begin(), rows.end(), bigThen);
    // Filtering comes before numbering, so the indexes stay without gaps: ranks 5, 0, 9, 2 become
    // 9, 5, 2 at 0, 1, 2, with the middle one offset.
    rows.erase(std::remove_if(rows.begin(), rows.end(), [](Component* r) { return meetRowOwnRank(r) < 1; }), rows.end());
    for (size_t i = 0; i < rows.size(); ++i) {
        if (auto* item = dynamic_cast<PonyRollListItem*>(rows[i]))
            item->setHaveOffset(i % 2 == 1);
        list->insertListItem(rows[i], static_cast<int>(i));
    }
}

} // namespace

void PonyRollScene::onShowAll() {
    // Emptied before the fill, because fillMeetList inserts from index 0.
    takeAllListItem(*m_pList);
    std::vector<Component*> rows;
    getBeautyOwn(rows);
    std::vector<Component*> upcoming;
    getOptBeauty(upcoming);
    rows.insert(rows.end(), upcoming.begin(), upcoming.end());
    rowsShown(rows);
    fillMeetList(m_pList, rows);
    // A saved position is used once and then reset; values below 1 mean there is none. It is
    // applied after the fill, when the rows are in the list.
    if (m_nRestoreViewX >= 1) {
        m_pList->setViewPortX(m_nRestoreViewX);
        m_nRestoreViewX = 0;
    }
    if (m_pTabAll != nullptr)
        m_pTabAll->SetSubIndex(kTabFrameShown);
    if (m_pTabNotOwn != nullptr)
        m_pTabNotOwn->SetSubIndex(kTabFrameOther);
}

// Leaves m_nRestoreViewX alone, so a saved position waits for the next onShowAll.
void PonyRollScene::onShowNotOwn() {
    std::vector<Component*> rows;
    getOptBeauty(rows);
    rowsShown(rows);
    takeAllListItem(*m_pList);
    fillMeetList(m_pList, rows);
    if (m_pTabAll != nullptr)
        m_pTabAll->SetSubIndex(kTabFrameOther);
    if (m_pTabNotOwn != nullptr)
        m_pTabNotOwn->SetSubIndex(kTabFrameShown);
}

// With ten rows of width 100 in a list 300 wide, a row at 400 gives 400 - 150 = 250. A row at 900
// has 100 left, less than half the width, and gives the end position 1000 - 300 = 700. A row at 0
// gives -150.
int32_t PonyRollScene::rowOffset(Component* row) {
    const int64_t w = row->getWidth();
    const int64_t x = row->getX();
    const int64_t total = static_cast<int64_t>(m_pList->getList().size()) * w;
    const int64_t width = m_pList->getWidth();
    if (total <= width)
        return 0;
    if (total - x < width / 2)
        return meetClampToInt32(total - width);
    // Truncated toward zero, as the float's conversion does.
    return meetClampToInt32(static_cast<int64_t>(std::trunc(static_cast<double>(x) - 1.5 * static_cast<double>(w))));
}

// Tries a row marked as new, then the requested beauty, then the beauty of the current map. A
// pending request wins over a mark when its row is in the list.
int32_t PonyRollScene::getNewOneDistance() {
    m_pList->setViewPortX(0);
    const std::vector<Component*>& rows = m_pList->getList();
    auto rowOf = [&](int32_t beautyId) -> Component* {
        for (Component* row : rows)
            if (meetRowBeautyId(row) == beautyId)
                return row;
        return nullptr;
    };
    int32_t d = 0;
    auto marks = m_pCommData->m_mapLocalConfig.find(kListNewBeautyKey);
    if (marks != m_pCommData->m_mapLocalConfig.end()) {
        for (Component* row : rows) {
            if (marks->second.count(meetRowBeautyId(row)) == 0)
                continue;
            d = rowOffset(row);
            break;
        }
        // With a request pending, the mark's offset is kept in d as the fallback for a requested
        // beauty that has no row.
        if (d != 0 && !m_bScrollToBeauty)
            return d;
    }
    if (m_bScrollToBeauty) {
        if (Component* row = rowOf(m_nScrollBeautyId)) {
            // Cleared only once the row is found, so a request for a beauty not listed stays
            // pending.
            m_bScrollToBeauty = false;
            d = rowOffset(row);
        }
    }
    // 0 means both no target and a list that fits without scrolling.
    if (d != 0)
        return d;
    const auto& progress = m_pCommData->m_stProfile.pveStat.maps;
    // The last key in the map's order counts as the current map, 0 when there is no progress yet.
    const int32_t current = progress.empty() ? 0 : progress.rbegin()->first;
    const int32_t beauty = meetMapBeautyId(*m_pCommData, current);
    if (beauty != 0) {
        if (Component* row = rowOf(beauty))
            return rowOffset(row);
    }
    return 0;
}

} // namespace tessel
