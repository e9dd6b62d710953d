/*
 * Turns a vector of matches into rows of a scrolling list. bindFightersData discards the old rows,
 * creates one per match and ends in updateList, which hands the window's current status to the
 * rows and redraws them. A tap comes back from a row through showFightItemAction, which builds the
 * report request from that row's match and passes it to the main window.
 */
#include "CSymposium32ListWin.h"

#include <vector>

#include "CABase.h"
#include "CSymposium32FightItem.h"
#include "CSymposiumMainWin.h"
#include "CSymposiumScene.h"
#include "List.h"
#include "PanelLayout.h"
#include "SymposiumReportRequest.h"
#include "SymposiumRowParts.h"

namespace tessel {

CSymposium32ListWin::CSymposium32ListWin(CProject* project, CSymposiumMainWin* mainWin, CSymposiumScene* scene)
    : m_pMainWin(mainWin), m_pScene(scene) {
    setProject(project);
    loadMapScene(kStudioScene);
    m_pList = new List();
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kListBase))
        m_pList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pList);
}

CSymposium32ListWin::~CSymposium32ListWin() {
    // The rows are cleared while the list that holds them still exists.
    clearList();
    remove(m_pList);
    delete m_pList;
}

void CSymposium32ListWin::bindFightersData(const std::vector<ORVL::TMatchPlayerDb>& matches) {
    clearList();
    const std::string own = m_pScene != nullptr ? symposiumOwnUid(*m_pScene) : std::string();
    for (size_t i = 0; i < matches.size(); ++i) {
        auto* row = new CSymposium32FightItem(getProject(), this, false);
        row->setFightStatus(m_nFightStatus);
        row->setFighterData(matches[i]);
        // Without a scene own is empty; the check keeps a match with a blank uid from being taken
        // for the player's own.
        const bool mine = !own.empty() && (matches[i].player1.uid == own || matches[i].player2.uid == own);
        // For matches A, B, own, D the list grows as A, then A B, then own A B, and D is added at
        // index 3.
        row->setHasMe(mine);
        // The own match heads the list; the others keep the server's order.
        m_pList->insertListItem(row, mine ? 0 : static_cast<int>(m_pList->getList().size()));
    }
    updateList();
}

void CSymposium32ListWin::updateList() {
    for (Component* c : m_pList->getList())
        if (auto* row = dynamic_cast<CSymposium32FightItem*>(c)) {
            row->setFightStatus(m_nFightStatus);
            row->updateItem();
        }
}

void CSymposium32ListWin::clearList() {
    if (m_pList != nullptr)
        symposium_rows::clearRows(*m_pList);
}

void CSymposium32ListWin::showFightItemAction(Component* c) {
    auto* row = dynamic_cast<CSymposium32FightItem*>(c);
    // The cast gives null for any component that is not a fight row, and such a call is dropped.
    if (m_pMainWin == nullptr || m_pScene == nullptr || row == nullptr)
        return;
    m_pMainWin->requestSymposiumPkReport(symposiumReportRequest(*m_pScene, row->getMatchPlayer(), 0),
                                         m_pMainWin->getSymposiumListItemStage());
}

} // namespace tessel
