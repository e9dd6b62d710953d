/*
 * Stacks the pop-up on its owner, taking it off first so that a repeated show() does not leave it
 * there twice.
 */
#include "CPveSelHelp.h"

#include "SceneBase.h"

namespace tessel {

CPveSelHelp::CPveSelHelp(SceneBase* owner) : CommonPopPanel(owner), m_pOwnerScene(owner) {}

void CPveSelHelp::show() {
    if (m_pOwnerScene == nullptr)
        return;
    removeFromPopups(m_pOwnerScene);
    m_pOwnerScene->addPopComponent(this, true);
}

void CPveSelHelp::hide() {
    removeFromPopups(m_pOwnerScene);
}

} // namespace tessel
