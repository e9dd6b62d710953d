/*
 * Switches a zone's card between a waiting animation and the winner's avatar, which share one
 * layout base. bindFighterData creates the avatar and updateItem decides which of the two is
 * visible from the stored status, so updateItem must follow a bind or a status change.
 */
#include "CSymposium4KingFightItem.h"

#include "CAction.h"
#include "CABase.h"
#include "CSprite.h"
#include "PanelLayout.h"
#include "SymposiumRowParts.h"
#include "TournamentMsg.h"

namespace tessel {

CSymposium4KingFightItem::CSymposium4KingFightItem(CProject* project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pZoneSprite = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kZoneSprite));
    if (m_pZoneSprite != nullptr)
        m_pZoneSprite->setFocusable(false);
    m_pWaitAction = symposium_rows::addWaitAction(*this, kStudioScene, kAvatarBase, kWaitObject);
}

CSymposium4KingFightItem::~CSymposium4KingFightItem() {
    symposium_rows::dropAvatar(*this, m_pAvatar);
    symposium_rows::dropAvatar(*this, m_pWaitAction);
}

void CSymposium4KingFightItem::bindFighterData(const ORVL::TMatchPlayerDb& final, int zoneIndex) {
    if (m_pZoneSprite != nullptr)
        m_pZoneSprite->SetSubIndex(zoneIndex);
    symposium_rows::dropAvatar(*this, m_pAvatar);
    // A winner is picked even when the final is unfought; player 2 is then taken whenever
    // player1Won is false. updateItem hides that avatar during preparation and countdown.
    const ORVL::TWulinPlayer& winner = symposium_rows::player1Won(final) ? final.player1 : final.player2;
    m_pAvatar = symposium_rows::addAvatar(*this, kStudioScene, kAvatarBase, winner);
    if (m_pAvatar != nullptr) {
        // Each bind creates a new avatar, so the pivot and scale are set again here. An avatar 100
        // wide pivots at 50 and is drawn 130 wide.
        m_pAvatar->setScaleCenter(m_pAvatar->getWidth() / 2, m_pAvatar->getHeight() / 2);
        m_pAvatar->setScale(kAvatarScale);
    }
}

void CSymposium4KingFightItem::updateItem() {
    const bool waiting =
        m_nFightStatus == SYMPOSIUM_STATUS_PREPARING || m_nFightStatus == SYMPOSIUM_STATUS_COUNTDOWN;
    if (m_pWaitAction != nullptr)
        m_pWaitAction->setVisible(waiting);
    if (m_pAvatar != nullptr)
        m_pAvatar->setVisible(!waiting);
}

} // namespace tessel
