/*
 * Draws the winner's card from two groups of parts in the same window: the waiting text and
 * animation, and the avatar, name and sect. bindFighterData() fills the second group but does not
 * touch visibility. updateItem() decides which group is seen, so it has to run after the bind and
 * after setIsFinal() or setFightStatus().
 */
#include "CSymposiumKingFightItem.h"

#include "CAction.h"
#include "CABase.h"
#include "CSprite.h"
#include "PanelLayout.h"
#include "StringItem.h"
#include "SymposiumRowParts.h"
#include "TournamentMsg.h"

namespace tessel {

CSymposiumKingFightItem::CSymposiumKingFightItem(CProject* project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pSectText = symposium_rows::addValueText(*this, kStudioScene, kSectBase);
    m_pSectText->setFrontColor(symposium_rows::kOrange);
    m_pNameText = symposium_rows::addValueText(*this, kStudioScene, kNameBase);
    m_pWaitText = symposium_rows::addValueText(*this, kStudioScene, kWaitBase);
    m_pWaitText->setString("等待结束");
    m_pFrameSprite = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kFrameSprite));
    if (m_pFrameSprite != nullptr)
        m_pFrameSprite->setFocusable(false);
    // Sits on the avatar's own base; the two can share the place because updateItem() never shows
    // both.
    m_pWaitAction = symposium_rows::addWaitAction(*this, kStudioScene, kAvatarBase, kWaitObject);
}

// The frame sprite belongs to the loaded scene and is therefore not deleted here.
CSymposiumKingFightItem::~CSymposiumKingFightItem() {
    symposium_rows::dropAvatar(*this, m_pAvatar);
    symposium_rows::dropAvatar(*this, m_pWaitAction);
    for (StringItem* label : {m_pSectText, m_pNameText, m_pWaitText}) {
        remove(label);
        delete label;
    }
}

void CSymposiumKingFightItem::bindFighterData(const ORVL::TMatchPlayerDb& match, bool player1IsWinner) {
    // The old avatar has to go before its pointer is overwritten, or a second bind would leave it
    // on the card.
    symposium_rows::dropAvatar(*this, m_pAvatar);
    const ORVL::TWulinPlayer& w = player1IsWinner ? match.player1 : match.player2;
    m_pAvatar = symposium_rows::addAvatar(*this, kStudioScene, kAvatarBase, w);
    if (m_pAvatar != nullptr) {
        // Scaling about the middle spreads the growth evenly: at 1.3 an avatar 100 wide gains 15
        // on each side.
        m_pAvatar->setScaleCenter(m_pAvatar->getWidth() / 2, m_pAvatar->getHeight() / 2);
        m_pAvatar->setScale(kAvatarScale);
    }
    symposium_rows::showName(m_pNameText, w);
    m_pSectText->setString(symposium_rows::sectName(w.sectsId).c_str());
}

void CSymposiumKingFightItem::updateItem() {
    if (m_pFrameSprite != nullptr)
        m_pFrameSprite->SetSubIndex(m_bIsFinal ? 1 : 0);
    // Any status other than these two shows the winner, so the card should be bound by then.
    const bool waiting =
        m_nFightStatus == SYMPOSIUM_STATUS_PREPARING || m_nFightStatus == SYMPOSIUM_STATUS_COUNTDOWN;
    for (Component* c : {static_cast<Component*>(m_pWaitAction), static_cast<Component*>(m_pWaitText)})
        if (c != nullptr)
            c->setVisible(waiting);
    for (Component* c : {static_cast<Component*>(m_pAvatar), static_cast<Component*>(m_pNameText),
                         static_cast<Component*>(m_pSectText)})
        if (c != nullptr)
            c->setVisible(!waiting);
}

} // namespace tessel
