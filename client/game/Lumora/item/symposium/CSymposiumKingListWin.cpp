/*
 * Turns the matches of one pairing into three round rows and a winner's card. bindFightersData()
 * rebuilds the rows each time but makes the card only once and reuses it until resetWin() or the
 * destructor drops it. setFightStatus() merely stores the status; updateItems() hands it to the
 * rows and the card and refreshes them. A tap on a row travels through showFightItemAction() to
 * the main window.
 */
#include "CSymposiumKingListWin.h"

#include <vector>

#include "CABase.h"
#include "CSprite.h"
#include "CSymposium32FightItem.h"
#include "CSymposiumKingFightItem.h"
#include "CSymposiumMainWin.h"
#include "CSymposiumScene.h"
#include "List.h"
#include "PanelLayout.h"
#include "SymposiumReportRequest.h"
#include "SymposiumRowParts.h"

namespace tessel {

CSymposiumKingListWin::CSymposiumKingListWin(CProject* project, CSymposiumMainWin* mainWin, CSymposiumScene* scene)
    : m_pMainWin(mainWin), m_pScene(scene) {
    setProject(project);
    loadMapScene(kStudioScene);
    init();
}

void CSymposiumKingListWin::init() {
    m_pList = new List();
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kListBase))
        m_pList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pList);
    m_pBracket = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kBracketSprite));
    if (m_pBracket != nullptr) {
        m_pBracket->setFocusable(false);
        m_pBracket->setVisible(false);
    }
}

CSymposiumKingListWin::~CSymposiumKingListWin() {
    // The rows go first, while the list that holds them still exists.
    clearList();
    dropKingItem();
    remove(m_pList);
    delete m_pList;
}

void CSymposiumKingListWin::dropKingItem() {
    if (m_pKingItem == nullptr)
        return;
    remove(m_pKingItem);
    delete m_pKingItem;
    // Cleared so that the next bind makes a new card and a repeated drop does nothing.
    m_pKingItem = nullptr;
}

void CSymposiumKingListWin::bindFightersData(const std::vector<ORVL::TMatchPlayerDb>& matches, SymposiumStage stage) {
    // The code below reads matches[0] without a further check, so an empty vector must not get
    // past here.
    if (matches.empty()) {
        resetWin();
        return;
    }
    clearList();
    // Only a full set is read round by round. With two matches, all three rows show matches[0],
    // and matches[2] is never touched.
    const bool three = matches.size() == static_cast<size_t>(kRounds);
    for (int r = 1; r <= kRounds; ++r) {
        auto* row = new CSymposium32FightItem(getProject(), this, true);
        row->setFightStatus(m_nFightStatus);
        row->setFighterData(three ? matches[r - 1] : matches[0]);
        // Rounds count from 1 and list positions from 0. The round number stored here is what
        // showFightItemAction() later puts into the report request.
        row->setFightingIndex(r);
        row->setHasMe(false);
        m_pList->insertListItem(row, r - 1);
    }
    if (m_pKingItem == nullptr) {
        m_pKingItem = new CSymposiumKingFightItem(getProject());
        if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kWinnerBase))
            m_pKingItem->setPosition(area->getX(), area->getY());
        append(m_pKingItem);
    }
    m_pKingItem->setIsFinal(stage == SYMPOSIUM_STAGE_1);
    // Best of three by majority; any other count goes by the first match.
    bool player1IsWinner = symposium_rows::player1Won(matches[0]);
    if (three) {
        int won1 = 0;
        for (const ORVL::TMatchPlayerDb& m : matches)
            won1 += symposium_rows::player1Won(m) ? 1 : 0;
        // Two wins give 2 > 1 and player 1 takes the pairing; one win gives 1 > 2 and player 2
        // does. The tally goes by slot, so it relies on each fighter keeping the same slot in all
        // three matches.
        player1IsWinner = won1 > kRounds - won1;
    }
    m_pKingItem->bindFighterData(matches[0], player1IsWinner);
    if (m_pBracket != nullptr)
        m_pBracket->setVisible(true);
    // Comes last because the card's new avatar gets its visibility only from this refresh.
    updateItems();
}

void CSymposiumKingListWin::updateItems() {
    for (Component* c : m_pList->getList())
        if (auto* row = dynamic_cast<CSymposium32FightItem*>(c)) {
            row->setFightStatus(m_nFightStatus);
            row->updateItem();
        }
    if (m_pKingItem != nullptr) {
        m_pKingItem->setFightStatus(m_nFightStatus);
        m_pKingItem->updateItem();
    }
}

void CSymposiumKingListWin::clearList() {
    if (m_pList != nullptr)
        symposium_rows::clearRows(*m_pList);
}

void CSymposiumKingListWin::resetWin() {
    clearList();
    dropKingItem();
    if (m_pBracket != nullptr)
        m_pBracket->setVisible(false);
}

// A component that is not a round row, or a missing main window or scene, ends the tap without a
// request. The stage comes from the main window's list item, not from m_nFightStage.
void CSymposiumKingListWin::showFightItemAction(Component* c) {
    auto* row = dynamic_cast<CSymposium32FightItem*>(c);
    if (m_pMainWin == nullptr || m_pScene == nullptr || row == nullptr)
        return;
    m_pMainWin->requestSymposiumPkReport(
        symposiumReportRequest(*m_pScene, row->getMatchPlayer(), row->getFightingIndex()),
        m_pMainWin->getSymposiumListItemStage());
}

} // namespace tessel
