/*
 * Builds and refreshes one match row. The constructor loads a private scene copy and init creates
 * the labels and hidden result marks; setFighterData then fills in the players, while the inline
 * setters merely store the status, own-match flag and round number. Those stored values reach the
 * screen in updateItem, so it has to run after them. A tap on the fight button passes through
 * showFightItemAction to the owner window, with this row as the argument.
 */
#include "CSymposium32FightItem.h"

#include <string>

#include "CAction.h"
#include "CABase.h"
#include "CSprite.h"
#include "CSymposiumListWinBase.h"
#include "PanelLayout.h"
#include "StringItem.h"
#include "SymposiumRowParts.h"

namespace tessel {

CSymposium32FightItem::CSymposium32FightItem(CProject* project, CSymposiumListWinBase* owner, bool kingRound)
    : m_bKingRound(kingRound), m_pOwner(owner) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    init();
}

CSymposium32FightItem::~CSymposium32FightItem() {
    symposium_rows::dropAvatar(*this, m_pAvatar1);
    symposium_rows::dropAvatar(*this, m_pAvatar2);
    // These labels and marks were created by the row, so it detaches and deletes them itself; the
    // button, own-match mark and background were looked up in the loaded scene and are left out.
    // The null check matters because m_pRoundText exists for king rounds alone and a result mark
    // is null when its sprite could not be copied.
    for (Component* c : {static_cast<Component*>(m_pName1), static_cast<Component*>(m_pSect1),
                         static_cast<Component*>(m_pName2), static_cast<Component*>(m_pSect2),
                         static_cast<Component*>(m_pRoundText), static_cast<Component*>(m_pResult1),
                         static_cast<Component*>(m_pResult2)}) {
        if (c == nullptr)
            continue;
        remove(c);
        delete c;
    }
}

void CSymposium32FightItem::init() {
    m_pFightButton = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kFightButtonSprite));
    if (m_pFightButton != nullptr) {
        m_pFightButton->m_bPressEffect = false;
        m_pFightButton->registerItemActionCallback(this,
                                                   itemaction_selector(CSymposium32FightItem::showFightItemAction));
    }
    m_pMeMark = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kMeMarkSprite));
    if (m_pMeMark != nullptr) {
        m_pMeMark->setVisible(false);
        m_pMeMark->setFocusable(false);
    }
    m_pBackground = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kBackgroundSprite));
    if (m_pBackground != nullptr)
        m_pBackground->setFocusable(false);

    using symposium_rows::addValueText;
    m_pName1 = addValueText(*this, kStudioScene, kName1Base);
    m_pSect1 = addValueText(*this, kStudioScene, kSect1Base);
    m_pName2 = addValueText(*this, kStudioScene, kName2Base);
    m_pSect2 = addValueText(*this, kStudioScene, kSect2Base);
    m_pSect1->setFrontColor(symposium_rows::kOrange);
    m_pSect2->setFrontColor(symposium_rows::kOrange);
    m_pResult1 = addResultMark(kResult1Base);
    m_pResult2 = addResultMark(kResult2Base);
    if (m_bKingRound) {
        m_pRoundText = addValueText(*this, kStudioScene, kRoundBase);
        // Smaller about its middle, so the round's players stand either side of it.
        if (m_pBackground != nullptr) {
            m_pBackground->setScaleCenter(m_pBackground->getWidth() / 2, m_pBackground->getHeight() / 2);
            m_pBackground->setScale(kRoundBackgroundScale);
        }
    }
}

CSprite* CSymposium32FightItem::addResultMark(int base) {
    CSprite* mark = copyProjectSprite(getProject(), kResultObject);
    if (mark == nullptr)
        return nullptr;
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, base))
        mark->setPosition(area->getX(), area->getY());
    mark->setFocusable(false);
    // Hidden until updateItem sees a finished match, so an unfought row shows no result.
    mark->setVisible(false);
    append(mark);
    return mark;
}

void CSymposium32FightItem::setFighterData(const ORVL::TMatchPlayerDb& match) {
    // The row keeps its own copy: updateItem later reads the winner from it, and getMatchPlayer
    // hands it to the owner for the report.
    m_stMatch = match;
    // A row can be bound again, so the previous avatars go before new ones are added in their
    // places.
    symposium_rows::dropAvatar(*this, m_pAvatar1);
    symposium_rows::dropAvatar(*this, m_pAvatar2);
    m_pAvatar1 = symposium_rows::addAvatar(*this, kStudioScene, kAvatar1Base, m_stMatch.player1);
    symposium_rows::showName(m_pName1, m_stMatch.player1);
    m_pAvatar2 = symposium_rows::addAvatar(*this, kStudioScene, kAvatar2Base, m_stMatch.player2);
    symposium_rows::showName(m_pName2, m_stMatch.player2);
    m_pSect1->setString(symposium_rows::sectName(m_stMatch.player1.sectsId).c_str());
    m_pSect2->setString(symposium_rows::sectName(m_stMatch.player2.sectsId).c_str());
}

void CSymposium32FightItem::updateItem() {
    if (m_pMeMark != nullptr)
        m_pMeMark->setVisible(m_bHasMe);
    if (m_pRoundText != nullptr)
        m_pRoundText->setString(("第" + std::to_string(m_nFightingIndex) + "局").c_str());
    const bool finished = m_nFightStatus == SYMPOSIUM_STATUS_FINISHED;
    if (m_pBackground != nullptr)
        m_pBackground->SetSubIndex(finished ? 0 : 1);
    // Button frames: 0 while preparing, 2 when finished and 1 for any status in between, such as
    // the countdown.
    if (m_pFightButton != nullptr)
        m_pFightButton->SetSubIndex(finished ? 2 : (m_nFightStatus == SYMPOSIUM_STATUS_PREPARING ? 0 : 1));
    const bool won1 = symposium_rows::player1Won(m_stMatch);
    for (CSprite* mark : {m_pResult1, m_pResult2}) {
        if (mark == nullptr)
            continue;
        mark->setVisible(finished);
        // True when this mark belongs to the winning side. If player 2 won, won1 is false: the
        // first mark gives true == false, so frame 1 for the loser, and the second gives false ==
        // false, so frame 0 for the winner.
        const bool winner = (mark == m_pResult1) == won1;
        mark->SetSubIndex(winner ? 0 : 1);
    }
}

bool CSymposium32FightItem::showFightItemAction(XAPPNode*, XAPPNode*) {
    // Before the match is finished there is no report to ask for, so the tap is consumed without
    // reaching the owner.
    if (m_pOwner != nullptr && m_nFightStatus == SYMPOSIUM_STATUS_FINISHED)
        m_pOwner->showFightItemAction(this);
    return true;
}

} // namespace tessel
