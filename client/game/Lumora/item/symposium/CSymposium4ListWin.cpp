/*
 * Runs one zone's knockout picture, from four first-round matches through two second-round matches
 * to the final. init looks up the fixed line sprites and layout bases and creates the buttons;
 * bindFightersData then copies the matches, fills the player slots and winner card, and calls
 * updateListWin to set frames from the status. The status and zone index are read during the bind,
 * so they should be set first; a later status change needs another updateListWin. A button carries
 * its index, from which showFightItemAction finds the stored match and the stage for the report
 * request.
 */
#include "CSymposium4ListWin.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "CABase.h"
#include "CSprite.h"
#include "CSymposium4FightItem.h"
#include "CSymposium4KingFightItem.h"
#include "CSymposiumMainWin.h"
#include "CSymposiumScene.h"
#include "PanelLayout.h"
#include "SymposiumReportRequest.h"
#include "SymposiumRowParts.h"

namespace tessel {

namespace symposium_4_list_win {

// Lights the line of the match's winner: frame 1 on the winner's, 0 on the loser's.
void lightPair(CSprite* first, CSprite* second, const ORVL::TMatchPlayerDb& match) {
    // The two sprites are the lines of player 1 and player 2 in that order; swapping the arguments
    // would light the loser's path. Either may be null if the scene lacks it.
    const bool won1 = symposium_rows::player1Won(match);
    if (first != nullptr)
        first->SetSubIndex(won1 ? 1 : 0);
    if (second != nullptr)
        second->SetSubIndex(won1 ? 0 : 1);
}

// The zone final has no players before it is drawn.
bool isEmptyMatch(const ORVL::TMatchPlayerDb& match) {
    // Both uids must be empty, so a final with one known player does not count as empty.
    return match.player1.uid.empty() && match.player2.uid.empty();
}

} // namespace symposium_4_list_win

CSymposium4ListWin::CSymposium4ListWin(CProject* project, CSymposiumMainWin* mainWin, CSymposiumScene* scene)
    : m_pMainWin(mainWin), m_pScene(scene) {
    setProject(project);
    loadMapScene(kStudioScene);
    init();
}

CSymposium4ListWin::~CSymposium4ListWin() {
    // Slots, card and buttons were created by this window and are detached before deletion. The
    // line sprites were looked up in the scene and are not deleted here.
    clearVector();
    dropKingItem();
    for (CSprite*& button : m_pButtons) {
        if (button == nullptr)
            continue;
        remove(button);
        delete button;
        button = nullptr;
    }
}

void CSymposium4ListWin::init() {
    // Bases 0 to 7 hold the first-round players, two per match, and base 8 the winner card; the
    // buttons follow on bases 9 to 15.
    for (int s = 0; s < kSlots; ++s)
        m_pSlots[s] = panelLayoutBase(*this, kStudioScene, 0, s);
    for (int b = 0; b < kButtons; ++b) {
        m_pButtonBases[b] = panelLayoutBase(*this, kStudioScene, 0, kFirstButtonBase + b);
        CSprite* button = copyProjectSprite(getProject(), kButtonObject);
        if (button == nullptr)
            continue;
        if (m_pButtonBases[b] != nullptr)
            button->setPosition(m_pButtonBases[b]->getX(), m_pButtonBases[b]->getY());
        button->m_bPressEffect = false;
        button->setShowPriority(kButtonPriority);
        button->setVisible(true);
        // Stores the button's index, which showFightItemAction reads back to choose the match.
        // Changing the creation order would change which report a button opens.
        button->setIntValue(0, b);
        button->registerItemActionCallback(this, itemaction_selector(CSymposium4ListWin::showFightItemAction));
        append(button);
        m_pButtons[b] = button;
    }
    auto lineSprite = [this](int type) {
        auto* line = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, type));
        if (line != nullptr)
            line->setFocusable(false);
        return line;
    };
    // The line sprites are numbered in one run: 0 to 7 for the first round, 8 to 11 for the
    // second, 12 and 13 for the final, and 14 for the winner's line.
    for (int i = 0; i < kRound1Lines; ++i)
        m_pRound1Lines[i] = lineSprite(i);
    for (int i = 0; i < kRound2Lines; ++i)
        m_pRound2Lines[i] = lineSprite(kRound1Lines + i);
    for (int i = 0; i < kFinalLines; ++i)
        m_pFinalLines[i] = lineSprite(kRound1Lines + kRound2Lines + i);
    m_pWinnerLine = lineSprite(kWinnerLineSprite);
}

// Gathers the 15 line pointers without the buttons. Entries stay null where a sprite was not
// found, so callers check each one.
std::vector<CSprite*> CSymposium4ListWin::lines() const {
    std::vector<CSprite*> out(std::begin(m_pRound1Lines), std::end(m_pRound1Lines));
    out.insert(out.end(), std::begin(m_pRound2Lines), std::end(m_pRound2Lines));
    out.insert(out.end(), std::begin(m_pFinalLines), std::end(m_pFinalLines));
    out.push_back(m_pWinnerLine);
    return out;
}

void CSymposium4ListWin::dropKingItem() {
    if (m_pKingItem == nullptr)
        return;
    remove(m_pKingItem);
    delete m_pKingItem;
    m_pKingItem = nullptr;
}

void CSymposium4ListWin::bindFightersData(const std::vector<ORVL::TMatchPlayerDb>& round1,
                                          const std::vector<ORVL::TMatchPlayerDb>& round2,
                                          const ORVL::TMatchPlayerDb& final) {
    clearVector();
    m_vRound1 = round1;
    m_vRound2 = round2;
    m_stFinal = final;
    // At most four matches are placed, which keeps the slot index below within 0 to 7 and off the
    // winner's slot. With fewer matches the remaining slots stay empty.
    const size_t placed = std::min<size_t>(m_vRound1.size(), kRound1Matches);
    for (size_t i = 0; i < placed; ++i)
        for (bool first : {true, false}) {
            auto* slot = new CSymposium4FightItem(getProject());
            // Match i takes slots 2i and 2i + 1: for match 1, player 1 goes to slot 2 and player 2
            // to slot 3.
            if (CABase* area = m_pSlots[2 * i + (first ? 0 : 1)])
                slot->setPosition(area->getX(), area->getY());
            slot->bindFighterData(m_vRound1[i], first);
            append(slot);
            m_vItems.push_back(slot);
        }
    // The card survives from one bind to the next and is created again only after resetWin has
    // dropped it.
    if (m_pKingItem == nullptr) {
        m_pKingItem = new CSymposium4KingFightItem(getProject());
        if (CABase* area = m_pSlots[kWinnerSlot])
            m_pKingItem->setPosition(area->getX(), area->getY());
        append(m_pKingItem);
    }
    m_pKingItem->bindFighterData(m_stFinal, m_nZoneIndex);
    // Brings back the buttons and lines that an earlier resetWin may have hidden.
    showOrHideSprites(true);
    updateListWin();
}

void CSymposium4ListWin::updateListWin() {
    using symposium_4_list_win::lightPair;
    // Countdown puts buttons and lines on frame 0, and finished lights the winners' paths. Any
    // other status leaves these frames as they are, while the winner card below is updated in
    // every case.
    if (m_nFightStatus == SYMPOSIUM_STATUS_COUNTDOWN) {
        for (CSprite* button : m_pButtons)
            if (button != nullptr)
                button->SetSubIndex(0);
        for (CSprite* line : lines())
            if (line != nullptr)
                line->SetSubIndex(0);
    } else if (m_nFightStatus == SYMPOSIUM_STATUS_FINISHED) {
        for (CSprite* button : m_pButtons)
            if (button != nullptr)
                button->SetSubIndex(1);
        for (size_t i = 0; i < std::min<size_t>(m_vRound1.size(), kRound1Matches); ++i)
            lightPair(m_pRound1Lines[2 * i], m_pRound1Lines[2 * i + 1], m_vRound1[i]);
        // Only the two matches whose players the first round placed have lines;
        // further entries from the server would reach the final's and beyond.
        for (size_t i = 0; i < std::min<size_t>(m_vRound2.size(), kRound2Matches); ++i)
            lightPair(m_pRound2Lines[2 * i], m_pRound2Lines[2 * i + 1], m_vRound2[i]);
        lightPair(m_pFinalLines[0], m_pFinalLines[1], m_stFinal);
        if (m_pWinnerLine != nullptr)
            m_pWinnerLine->SetSubIndex(1);
    }
    if (m_pKingItem != nullptr) {
        m_pKingItem->setFightStatus(m_nFightStatus);
        m_pKingItem->updateItem();
    }
}

void CSymposium4ListWin::showOrHideSprites(bool show) {
    for (CSprite* button : m_pButtons)
        if (button != nullptr)
            button->setVisible(show);
    for (CSprite* line : lines())
        if (line != nullptr)
            line->setVisible(show);
}

void CSymposium4ListWin::clearVector() {
    for (Component* slot : m_vItems) {
        remove(slot);
        delete slot;
    }
    m_vItems.clear();
}

// Clears what is displayed and keeps the window usable: the buttons and lines are hidden rather
// than deleted, and the next bind shows them again.
void CSymposium4ListWin::resetWin() {
    clearVector();
    dropKingItem();
    showOrHideSprites(false);
}

bool CSymposium4ListWin::showFightItemAction(XAPPNode* clicked, XAPPNode*) {
    auto* button = dynamic_cast<CSprite*>(clicked);
    if (m_pMainWin == nullptr || m_pScene == nullptr || button == nullptr ||
        m_nFightStatus != SYMPOSIUM_STATUS_FINISHED)
        return true;
    // Indices 0 to 3 are first-round matches, 4 and 5 second-round ones, and 6 the final. Button
    // 5, for example, gives 5 - 4 = 1, the second entry of m_vRound2, with stage 16.
    const int b = button->getIntValue(0);
    const ORVL::TMatchPlayerDb* match = nullptr;
    SymposiumStage stage = SYMPOSIUM_STAGE_32;
    if (b >= 0 && b < kRound1Matches) {
        // The server may have sent fewer matches than there are buttons; match then stays null and
        // the tap requests nothing.
        if (static_cast<size_t>(b) < m_vRound1.size())
            match = &m_vRound1[b];
    } else if (b >= kRound1Matches && b < kRound1Matches + kRound2Matches) {
        stage = SYMPOSIUM_STAGE_16;
        if (static_cast<size_t>(b - kRound1Matches) < m_vRound2.size())
            match = &m_vRound2[b - kRound1Matches];
    } else if (b == kButtons - 1) {
        stage = SYMPOSIUM_STAGE_8;
        if (!symposium_4_list_win::isEmptyMatch(m_stFinal))
            match = &m_stFinal;
    }
    if (match != nullptr)
        m_pMainWin->requestSymposiumPkReport(symposiumReportRequest(*m_pScene, *match, 0), stage);
    return true;
}

} // namespace tessel
