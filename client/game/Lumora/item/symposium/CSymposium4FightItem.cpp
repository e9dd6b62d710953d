/*
 * Shows one side of a match in a bracket slot. The labels are created once in the constructor and
 * reused, while bindFighterData replaces the avatar on each call, so a slot can be bound
 * repeatedly.
 */
#include "CSymposium4FightItem.h"

#include "CAction.h"
#include "StringItem.h"
#include "SymposiumRowParts.h"

namespace tessel {

CSymposium4FightItem::CSymposium4FightItem(CProject* project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pNameText = symposium_rows::addValueText(*this, kStudioScene, kNameBase);
    m_pSectText = symposium_rows::addValueText(*this, kStudioScene, kSectBase);
    m_pSectText->setFrontColor(symposium_rows::kOrange);
}

CSymposium4FightItem::~CSymposium4FightItem() {
    symposium_rows::dropAvatar(*this, m_pAvatar);
    for (StringItem* label : {m_pNameText, m_pSectText}) {
        remove(label);
        delete label;
    }
}

void CSymposium4FightItem::bindFighterData(const ORVL::TMatchPlayerDb& match, bool isPlayer1) {
    m_stMatch = match;
    m_bIsPlayer1 = isPlayer1;
    symposium_rows::dropAvatar(*this, m_pAvatar);
    // Refers to the player inside the stored copy, so m_stMatch must be assigned before this line.
    const ORVL::TWulinPlayer& p = isPlayer1 ? m_stMatch.player1 : m_stMatch.player2;
    m_pAvatar = symposium_rows::addAvatar(*this, kStudioScene, kAvatarBase, p);
    symposium_rows::showName(m_pNameText, p);
    m_pSectText->setString(symposium_rows::sectName(p.sectsId).c_str());
}

} // namespace tessel
