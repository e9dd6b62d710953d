/*
 * Shows a store's entries as list rows beside a summary of the selected piece. showNotify starts a
 * build: buildList takes the old rows off, gets new ones from the subclass hooks, then sets the
 * scroll offset. The selection is kept as an index, so it outlives the row objects that every
 * build replaces.
 */
#include "EquipStoreListScene.h"

#include <algorithm>
#include <string>

#include "CommData.h"
#include "CommonUtils.h"
#include "EquipCommInfo.h"
#include "EquipTabBar.h"
#include "List.h"
#include "ListTeardown.h"
#include "ProtocolTransfer.h"
#include "Toast.h"

namespace tessel {

namespace {

const float kChangeToastSeconds = 2.0f;

} // namespace

// No rows are built here: the hooks that supply them are pure virtual in this class, and a call
// from this constructor would not reach the subclass.
EquipStoreListScene::EquipStoreListScene(CProject* project, int studioScene, int listElement, int summaryElement,
                                         int selfTab)
    : SceneBase(project), m_nSelfTab(selfTab) {
    setProject(project);
    loadMapScene(studioScene, true);
    setHasRollMsgBar(true, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);
    equiptabs::initTabs(*this);
    equiptabs::initListAndSummary(*this, studioScene, listElement, summaryElement, m_pList, m_pCommInfo);
}

EquipStoreListScene::~EquipStoreListScene() {
    removeAllPopComponent();
    // Moves the current rows into m_vRemovedRows, so the loop below frees them together with those
    // of the last rebuild.
    clearList();
    for (Component* row : m_vRemovedRows)
        delete row;
    m_vRemovedRows.clear();
}

void EquipStoreListScene::showNotify() {
    SceneBase::showNotify();
    buildList();
    equiptabs::showTabs(*this, m_nSelfTab);
}

void EquipStoreListScene::clearList() {
    if (m_pList == nullptr)
        return;
    std::vector<Component*> rows = takeAllListItem(*m_pList);
    m_vRemovedRows.insert(m_vRemovedRows.end(), rows.begin(), rows.end());
    m_pList->setViewPortY(0);
}

void EquipStoreListScene::buildList() {
    // Read before clearList sets the view port to 0.
    const int offset = m_pList->m_nViewPortY;
    const int32_t marker = equiptabs::localMarker(*m_pCommData, newMarkerKey());
    // Rows removed at the last rebuild are no longer dispatching anything.
    for (Component* row : m_vRemovedRows)
        delete row;
    m_vRemovedRows.clear();
    clearList();

    int64_t total = 0;
    int64_t markerY = 0;
    bool markerFound = false;
    const std::vector<TEquipmentSort>& entries = storeEntries();
    if (entries.empty()) {
        m_stInfo = ORVL::TEquipmentInfo();
        m_pCommInfo->setData(m_stInfo);
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        const ORVL::TEquipmentInfo info = entryInfo(entries[i]);
        const int index = static_cast<int>(i);
        Component* row = newRow(entries[i], info, index);
        m_pList->insertListItem(row, index);
        if (index == m_nSelIndex) {
            m_stInfo = info;
            m_pCommInfo->setData(info);
            setRowFocus(row, true);
        }
        if (!markerFound && info.equipId == marker) {
            markerFound = true;
            markerY = total;
        }
        total += row->getHeight();
    }

    const int64_t height = m_pList->getHeight();
    const int32_t toRow = equiptabs::scrollToRow(total, markerY, height);
    m_pList->updateView();
    // Keeps the old offset unless the list has become too short for it: with offset 700, total
    // 1000 and height 400 the view goes to 600.
    m_pList->setViewPortY(static_cast<int>(std::min<int64_t>(offset, std::max<int64_t>(0, total - height))));
    // A waiting new piece overrides the kept offset.
    if (hasNewPieces())
        m_pList->setViewPortY(toRow);
    // Comes last, because the store's override zeroes the marker read at the start.
    setGetNewEquip();
}

void EquipStoreListScene::selectRow(Component* row, const ORVL::TEquipmentInfo& info, int index) {
    m_stInfo = info;
    m_nSelIndex = index;
    m_pCommInfo->setData(m_stInfo);
    // Visits every row, so the formerly selected one loses its focus.
    for (Component* other : m_pList->getList())
        setRowFocus(other, other == row);
}

void EquipStoreListScene::onChangeReply(const TTransNotify& notify, const char* doneText) {
    if (notify.code != 0) {
        showErrorDialog(notify.code);
        return;
    }
    // The entry at the index may be gone: selection 3 becomes 2, while 0 stays and then means the
    // new first row.
    if (m_nSelIndex > 0)
        --m_nSelIndex;
    buildList();
    Toast::show(doneText, false, kChangeToastSeconds, 0.0f);
}

} // namespace tessel
