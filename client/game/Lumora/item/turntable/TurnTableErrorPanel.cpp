/*
 * Shows one message with an OK button. show writes the text before putting the panel on the
 * scene's pop-ups; itemAction lets CommonPopPanel handle the action first and closes the panel
 * itself only when the base did not.
 */
#include "TurnTableErrorPanel.h"

#include "CSprite.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"
#include "TurntableParts.h"

namespace tessel {

namespace turntableerrorpanel {
const int kLeft = 0;
} // namespace turntableerrorpanel

TurnTableErrorPanel::TurnTableErrorPanel(SceneBase* scene) : CommonPopPanel(scene), m_pScene(scene) {
    if (scene != nullptr)
        setProject(scene->getProject());
    loadMapScene(kStudioScene);
    m_pTextLabel =
        turntableparts::keyLabel(*this, kStudioScene, kTextElement, "", kFactory, turntableerrorpanel::kLeft);
}

TurnTableErrorPanel::~TurnTableErrorPanel() = default;

void TurnTableErrorPanel::show(const std::string& text) {
    if (m_pScene == nullptr)
        return;
    m_pTextLabel->setString(text.c_str());
    showCentredOn(*this, *m_pScene);
}

void TurnTableErrorPanel::hide() {
    if (m_pScene != nullptr && m_pScene->getPopComponentsCount() > 0)
        m_pScene->removePopComponent(this);
}

void TurnTableErrorPanel::handle(float dt) {
    CommonPopPanel::handle(dt);
}

bool TurnTableErrorPanel::itemAction(Component* source, Component* item) {
    // An action the base has handled ends here, with no click sound or hide from this panel.
    if (CommonPopPanel::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite != nullptr && sprite->m_nType == kOkSprite) {
        if (m_pScene != nullptr)
            m_pScene->playClickSound();
        hide();
    }
    // True even for a source that is not the OK sprite, so no action is passed on as unhandled.
    return true;
}

bool TurnTableErrorPanel::execute(int, void*) {
    return false;
}

} // namespace tessel
