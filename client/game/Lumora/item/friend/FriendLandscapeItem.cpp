/*
 * Builds a list row on FriendCell and lets the row's type pick one of two buttons: accept for a
 * requester, add for any other value.
 */
#include "FriendLandscapeItem.h"

#include "CSprite.h"

namespace tessel {

FriendLandscapeItem::FriendLandscapeItem(CProject* project, int type)
    : FriendCell(project, kStudioScene, kBadgeTag, ""), m_nType(type) {
    setTypeStatus();
}

void FriendLandscapeItem::setTypeStatus() {
    const bool requester = m_nType == kTypeRequester;
    if (CSprite* accept = layoutSprite(kAcceptTag))
        accept->setVisible(requester);
    if (CSprite* add = layoutSprite(kAddTag))
        add->setVisible(!requester);
}

} // namespace tessel
