/*
 * Builds one day cell of the overview, picture first and status mark second, and then adjusts both
 * once to the day's begin and end. The mark's number is stored on the mark itself, where the last
 * step reads it back. m_nDayIndex counts from 0 while the table's openDay counts from 1, hence the
 * + 1 in the lookup.
 */
#include "CSevenDayItem.h"

#include "CAction.h"
#include "CommData.h"
#include "ConfTasks.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "SevenDayTaskComm.h"

namespace tessel {

CSevenDayItem::CSevenDayItem(CProject* project, SceneBase* scene, int32_t dayIndex)
    : m_nDayIndex(dayIndex), m_pOwnerScene(scene) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pDayPicture = copyProjectAction(project, kDayObject, dayIndex);
    if (m_pDayPicture == nullptr)
        m_pDayPicture = new CAction(nullptr);
    m_pDayPicture->setPosition(0, 0);
    m_pDayPicture->setFocusable(false);
    append(m_pDayPicture);

    const int32_t status = getTaskStatus();
    // Not reached and no record share mark 0.
    const int mark = status == SEVEN_DAY_TASK_CLAIMABLE ? 1 : status == SEVEN_DAY_TASK_CLAIMED ? 2 : 0;
    m_pStatusMark = copyProjectAction(project, kMarkObject, mark);
    if (m_pStatusMark == nullptr)
        m_pStatusMark = new CAction(nullptr);
    m_pStatusMark->setIntValue(0, mark);
    if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, kMarkBase))
        m_pStatusMark->setPosition(place->getX(), place->getY());
    m_pStatusMark->setFocusable(false);
    append(m_pStatusMark);
    // Runs last because it uses both pictures without a null test; the empty actions above make
    // sure that they exist.
    updateTaskTimer(0);
}

CSevenDayItem::~CSevenDayItem() {
    removeAll();
    delete m_pDayPicture;
    delete m_pStatusMark;
}

bool CSevenDayItem::getTaskInfo(ORVL::TTaskInfo& out) const {
    const CommData* data = panelCommData();
    if (data == nullptr)
        return false;
    for (const ORVL::TTaskInfo& row : sevenDayTaskRows(*data))
        if (row.openDay == m_nDayIndex + 1) {
            out = row;
            return true;
        }
    return false;
}

int32_t CSevenDayItem::getTaskStatus() const {
    const CommData* data = panelCommData();
    if (data == nullptr)
        return SEVEN_DAY_TASK_NO_RECORD;
    // Day 1 has several tasks, so one row is not enough. Claimed, not reached, claimed gives not
    // reached; a claimable row ends the search at once. Rows without a record change nothing, and
    // with no rows at all the answer is claimed.
    if (m_nDayIndex == 0) {
        int32_t result = SEVEN_DAY_TASK_CLAIMED;
        for (const ORVL::TTaskInfo& row : sevenDayTaskRows(*data)) {
            if (row.openDay != 1)
                continue;
            const int32_t status = sevenDayTaskStatus(*data, row.id);
            if (status == SEVEN_DAY_TASK_CLAIMABLE)
                return SEVEN_DAY_TASK_CLAIMABLE;
            if (status == SEVEN_DAY_TASK_NOT_REACHED)
                result = SEVEN_DAY_TASK_NOT_REACHED;
        }
        return result;
    }
    ORVL::TTaskInfo row;
    if (!getTaskInfo(row))
        return SEVEN_DAY_TASK_NO_RECORD;
    return sevenDayTaskStatus(*data, row.id);
}

void CSevenDayItem::updateTaskTimer(float) {
    const CommData* data = panelCommData();
    if (data == nullptr)
        return;
    // Without a row the day and end day stay 0.
    ORVL::TTaskInfo row;
    // getTaskInfo leaves the row untouched when it finds none, so both fields must be set before
    // the call.
    row.openDay = 0;
    row.closeDay = 0;
    getTaskInfo(row);
    // The day has not begun while time is left on the day before it: for openDay 3 the test asks
    // about day 2. This method only greys and hides and never undoes either, so a cell cannot be
    // brought back by calling it again.
    if (sevenDayLeft(*data, row.openDay - 1) >= 1) {
        m_pDayPicture->m_nTintColor = kGrey;
        m_pStatusMark->setVisible(false);
    }
    // Only a mark of 0 is hidden after the end, so a reward still to claim or already taken stays
    // visible. At exactly 0 left the mark stays too.
    if (sevenDayLeft(*data, row.closeDay) < 0 && m_pStatusMark->getIntValue(0) == 0)
        m_pStatusMark->setVisible(false);
}

} // namespace tessel
