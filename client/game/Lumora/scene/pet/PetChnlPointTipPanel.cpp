/*
 * Builds a pop-up from one studio scene: two labels, a copied button and the layout's close
 * sprite. The constructor fills it once, after which show centres it on the owner scene and hide
 * takes it off again. Taps arrive in itemAction, where both sprites end in hide and the button may
 * switch to the world map first.
 */
#include "PetChnlPointTipPanel.h"

#include "CSprite.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "SceneManager.h"
#include "StringItem.h"

namespace tessel {

PetChnlPointTipPanel::PetChnlPointTipPanel(SceneBase* scene) : CommonPopPanel(scene), m_pOwnerScene(scene) {
    // The project is set before the layout loads and before the button is copied through
    // getProject below.
    if (scene != nullptr)
        setProject(scene->getProject());
    loadMapScene(kStudioScene);
    StringItem* where = panelValueLabel(*this, kStudioScene, kWhereBase, "江湖中战胜敌人掉落", 0, kFactory);
    where->setPosition(where->getX(), where->getY() + kWhereDown);
    where->setAlign(1);
    panelValueLabel(*this, kStudioScene, kTitleBase, "如何获得修炼丹", 0, kFactory)->setAlign(1);
    m_pGoButton = copyProjectSprite(getProject(), kGoObject);
    if (m_pGoButton != nullptr) {
        m_pGoButton->m_nId = kGoObject;
        m_pGoButton->setPosition(kGoX, kGoY);
        m_pGoButton->Component::m_bClickable = true;
        // Integer value 0 is the button's action code; itemAction opens the world map only while
        // it is 1.
        m_pGoButton->setIntValue(0, 1);
        m_pGoButton->setActionListener(this);
        append(m_pGoButton);
    }
}

PetChnlPointTipPanel::~PetChnlPointTipPanel() {
    // The labels and the button are children: detach them before the base takes the panel off.
    while (getComponentsCount() > 0) {
        Component* child = getComponent(0);
        remove(child);
        delete child;
    }
}

void PetChnlPointTipPanel::show() {
    if (m_pOwnerScene == nullptr)
        return;
    showCentredOn(*this, *m_pOwnerScene);
}

void PetChnlPointTipPanel::hide() {
    // With no pop-ups on the owner there is nothing to take off, so a repeated hide does nothing.
    if (m_pOwnerScene != nullptr && m_pOwnerScene->getPopComponentsCount() > 0)
        m_pOwnerScene->removePopComponent(this);
}

void PetChnlPointTipPanel::handle(float dt) {
    StudioWindow::handle(dt);
}

bool PetChnlPointTipPanel::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr)
        return false;
    if (sprite == m_pGoButton) {
        // A value other than 1 skips the scene change, but the panel still closes.
        if (sprite->getIntValue(0) == 1)
            SceneManager::getInstance()->showScene(SCENE_WORLD_MAP, nullptr, true);
        hide();
        return true;
    }
    if (sprite->m_nType == kCloseSprite) {
        if (m_pOwnerScene != nullptr)
            m_pOwnerScene->playClickSound();
        hide();
        return true;
    }
    return false;
}

bool PetChnlPointTipPanel::execute(int, void*) {
    return false;
}

} // namespace tessel
