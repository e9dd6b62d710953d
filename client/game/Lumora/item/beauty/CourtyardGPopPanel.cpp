/*
 * Shows a fixed notice that either of its two sprites closes with a click sound. Taps are handled
 * here alone, without passing through the base class.
 */
#include "CourtyardGPopPanel.h"

#include "CSprite.h"
#include "CommonUtils.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

CourtyardGPopPanel::CourtyardGPopPanel(SceneBase* owner) : CommonPopPanel(owner), m_pOwner(owner) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene, true);
    m_pText = newBigKeyString(panelLayoutBase(*this, kStudioScene, 0, 0), "银两不足");
    m_pText->setAlign(1);
    append(m_pText);
    addToRecycleList(m_pText);
}

CourtyardGPopPanel::~CourtyardGPopPanel() {
    removeAll();
}

// Does nothing without an owner or when the owner has no pop-ups left.
void CourtyardGPopPanel::hide() {
    if (m_pOwner != nullptr && m_pOwner->getPopComponentsCount() > 0)
        removeFromPopups(m_pOwner);
}

bool CourtyardGPopPanel::itemAction(Component* source, Component*) {
    // A null source or one that is not a sprite gives null here, so the tap closes nothing but is
    // still reported as taken below.
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite != nullptr && (sprite->m_nType == kOkSprite || sprite->m_nType == kCloseSprite)) {
        if (m_pOwner != nullptr)
            m_pOwner->playClickSound();
        hide();
    }
    return true;
}

} // namespace tessel
