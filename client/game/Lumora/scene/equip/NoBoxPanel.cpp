/*
 * Builds the pop-up from its studio layout plus one text label, and moves it on and off the owning
 * scene's pop-ups.
 */
#include "NoBoxPanel.h"

#include "CSprite.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

NoBoxPanel::NoBoxPanel(SceneBase* scene) : CommonPopPanel(scene), m_pScene(scene) {
    if (scene != nullptr)
        setProject(scene->getProject());
    loadMapScene(kStudioScene, true);
    m_pText = panelKeyLabel(*this, kStudioScene, 0, "", 0, kFactory);
    m_pText->setAlign(1);
}

NoBoxPanel::~NoBoxPanel() {
    // Empties the component list before the label this panel owns is deleted.
    removeAll();
    delete m_pText;
}

void NoBoxPanel::show(const std::string& text) {
    // Without a scene the label keeps its old text.
    if (m_pScene == nullptr)
        return;
    m_pText->setString(text.c_str());
    showCentredOn(*this, *m_pScene);
}

void NoBoxPanel::hide() {
    if (m_pScene != nullptr && m_pScene->getPopComponentsCount() > 0)
        removeFromPopups(m_pScene);
}

void NoBoxPanel::handle(float dt) {
    StudioWindow::handle(dt);
}

bool NoBoxPanel::itemAction(Component* source, Component* item) {
    // The inherited handler goes first, and true from it ends the tap here; otherwise sprite 2
    // closes the panel, while 0 and 3 return false.
    if (Component::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr || sprite->m_nType != kCloseSprite)
        return false;
    if (m_pScene != nullptr)
        m_pScene->playClickSound();
    hide();
    return true;
}

bool NoBoxPanel::execute(int, void*) {
    return false;
}

} // namespace tessel
