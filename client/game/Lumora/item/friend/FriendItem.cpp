#include "FriendItem.h"

#include "CSprite.h"
#include "CommonUtils.h"
#include "PanelLayout.h"
#include "StringItem.h"

namespace tessel {

FriendItem::FriendItem(CProject* project, int mode)
    : FriendCell(project, kStudioScene, kBadgeTag, "我的好友名"), m_nMode(mode) {
    const bool play = mode == kModePlayWithFriends;
    for (int tag : {kModeFrameTagA, kModeFrameTagB}) {
        if (CSprite* sprite = layoutSprite(tag)) {
            sprite->setFocusable(false);
            sprite->m_bPressEffect = false;
            sprite->SetSubIndex(play ? 1 : 0);
        }
    }
    if (CSprite* remove = layoutSprite(kRemoveTag))
        remove->setVisible(!play);
    if (CSprite* beauties = layoutSprite(kBeautiesTag))
        beauties->setVisible(play);

    // A child rather than a scene sprite, so that it can be raised above the figure.
    m_pViewArea = takeSceneSprite(*this, kStudioScene, kViewTag);
    if (m_pViewArea != nullptr) {
        m_pViewArea->Component::m_bClickable = true;
        m_pViewArea->setActionListener(this);
    }
    m_pViewText = newNormalValueString(m_pViewArea, "点击查看");
    append(m_pViewText);
    m_pViewText->setAlign(1);
    m_pViewText->setFocusable(false);
    addToRecycleList(m_pViewText);
}

// The caption's area is a child rather than a layout sprite: its click comes
// without an owner and goes on as the card's own.
bool FriendItem::itemAction(Component* source, Component* owner) {
    if (source != nullptr && source == m_pViewArea)
        owner = this;
    return FriendCell::itemAction(source, owner);
}

void FriendItem::raiseOverFigure() {
    for (Component* top : {static_cast<Component*>(m_pViewArea), static_cast<Component*>(m_pViewText)}) {
        if (top == nullptr)
            continue;
        remove(top);
        append(top);
    }
}

} // namespace tessel
