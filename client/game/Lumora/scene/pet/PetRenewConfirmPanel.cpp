/*
 * Moves one flag between the player model and the confirm pop-up. Opening copies the flag from the
 * model and draws the check box from it, a tap on the box changes the panel's copy, and confirm
 * writes the copy back and starts the rebuild. Leaving by cancel or close drops a changed tick,
 * because the next opening reads the model again.
 */
#include "PetRenewConfirmPanel.h"

#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "PanelLayout.h"
#include "PetOptScene.h"
#include "StringItem.h"

namespace tessel {

PetRenewConfirmPanel::PetRenewConfirmPanel(PetOptScene* scene) : CommonPopPanel(scene), m_pScene(scene) {
    if (scene != nullptr)
        setProject(scene->getProject());
    loadMapScene(kStudioScene);
    m_pQuestionText = panelValueLabel(*this, kStudioScene, 0, "少侠确认要洗髓吗？", 0, kFactory);
    m_pQuestionText->setAlign(1);
    m_pKeyText = panelKeyLabel(*this, kStudioScene, 1, "本次登录不再提示", 0, kKeyFont);
    // The cast gives null when the studio scene has no such sprite, so the uses of the box test
    // the pointer first.
    m_pCheckBox = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kTagCheckBox));
    if (m_pCheckBox != nullptr)
        m_pCheckBox->m_bPressEffect = false;
}

PetRenewConfirmPanel::~PetRenewConfirmPanel() {
    // The labels are children: detach them before the base takes the panel off its owner.
    while (getComponentsCount() > 0) {
        // Removing a label shortens the list, so index 0 is the next label on each pass and the
        // loop ends at an empty list.
        Component* label = getComponent(0);
        remove(label);
        delete label;
    }
}

void PetRenewConfirmPanel::showCheck() {
    // Frame 1 is the ticked box: "do not ask again", the flag clear.
    if (m_pCheckBox != nullptr)
        m_pCheckBox->SetSubIndex(m_bPetRenewFirst ? 0 : 1);
}

void PetRenewConfirmPanel::loadPanelInfo() {
    if (m_pScene != nullptr && m_pScene->m_pCommData != nullptr)
        m_bPetRenewFirst = m_pScene->m_pCommData->m_bPetRenewFirst;
    showCheck();
}

void PetRenewConfirmPanel::show() {
    if (m_pScene == nullptr)
        return;
    loadPanelInfo();
    showCentredOn(*this, *m_pScene);
}

void PetRenewConfirmPanel::hide() {
    if (m_pScene != nullptr && m_pScene->getPopComponentsCount() > 0)
        m_pScene->removePopComponent(this);
}

void PetRenewConfirmPanel::handle(float dt) {
    StudioWindow::handle(dt);
}

bool PetRenewConfirmPanel::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CABase*>(source);
    if (sprite == nullptr)
        return false;
    switch (sprite->m_nType) {
    case kTagConfirm:
        if (m_pScene != nullptr) {
            m_pScene->playClickSound();
            // The flag is stored first, so the model already holds the new choice while
            // doPetRenewProcess runs.
            m_pScene->m_pCommData->m_bPetRenewFirst = m_bPetRenewFirst;
            m_pScene->doPetRenewProcess();
        }
        hide();
        return true;
    case kTagCancel:
    case kTagClose:
        if (m_pScene != nullptr)
            m_pScene->playClickSound();
        hide();
        return true;
    case kTagCheckBox:
        m_bPetRenewFirst = !m_bPetRenewFirst;
        showCheck();
        return true;
    default:
        return false;
    }
}

bool PetRenewConfirmPanel::execute(int, void*) {
    return false;
}

} // namespace tessel
