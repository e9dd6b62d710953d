/*
 * Fills a row with member cells: bindData makes a cell, places it on the layout element whose
 * index is the number of cells already held, and clearResource, also run by the destructor,
 * deletes them.
 */
#include "JoinMemLine.h"

#include "CABase.h"
#include "JoinMemItem.h"
#include "LeagueDb.h"
#include "NoticeMsg.h"
#include "PanelLayout.h"

namespace tessel {

JoinMemLine::JoinMemLine(CProject* project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
}

JoinMemLine::~JoinMemLine() {
    clearResource();
}

void JoinMemLine::bindData(const ORVL::THotDataInfo& hot, const ORVL::TLeaguePlayersDb& member) {
    auto* cell = new JoinMemItem(getProject());
    cell->bindData(hot, member);
    // A project without the place leaves the cell where it was made.
    if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, static_cast<int>(m_vCells.size()))) {
        cell->setPosition(place->getX(), place->getY());
        cell->setSize(place->getWidth(), place->getHeight());
    }
    append(cell);
    m_vCells.push_back(cell);
}

void JoinMemLine::clearResource() {
    for (JoinMemItem* cell : m_vCells) {
        // The cell leaves the child list first, so the window never holds a pointer to a deleted
        // cell.
        remove(cell);
        delete cell;
    }
    m_vCells.clear();
}

} // namespace tessel
