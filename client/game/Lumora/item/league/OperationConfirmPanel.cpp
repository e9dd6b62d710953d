/*
 * Puts a message on the owner scene as a pop-up and takes it down again; without an owner scene,
 * show and hide do nothing.
 */
#include "OperationConfirmPanel.h"

#include "CommonUtils.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

OperationConfirmPanel::OperationConfirmPanel(SceneBase* owner) : CommonPopPanel(owner), m_pOwnerScene(owner) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene, true);
    m_pMessageText = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kTextBase), "");
    append(m_pMessageText);
    addToRecycleList(m_pMessageText);
}

void OperationConfirmPanel::handle(float dt) {
    StudioWindow::handle(dt);
}

bool OperationConfirmPanel::execute(int, void*) {
    return false;
}

void OperationConfirmPanel::show(std::string text) {
    if (m_pOwnerScene == nullptr)
        return;
    // The text is replaced on each call, so one panel can serve different questions.
    m_pMessageText->setString(text.c_str());
    showCentredOn(*this, *m_pOwnerScene);
}

void OperationConfirmPanel::hide() {
    if (m_pOwnerScene == nullptr)
        return;
    // Clears the message even when the scene has no pop-ups left to remove.
    m_pMessageText->setString("");
    if (m_pOwnerScene->getPopComponentsCount() > 0)
        m_pOwnerScene->removePopComponent(this);
}

} // namespace tessel
