/*
 * Builds the rules pop-up over its layout, puts it on the owning scene and takes it off again. The
 * constructor places the text box on the layout's text element and fills it from the configuration
 * once, so later shows reuse that text. A tap on the close sprite arrives in itemAction, which
 * plays the click sound and ends in hide.
 */
#include "InheritIntroductionPanel.h"

#include "CABase.h"
#include "CScene.h"
#include "CommData.h"
#include "ConfDefs.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "TextItem.h"

namespace tessel {

InheritIntroductionPanel::InheritIntroductionPanel(SceneBase* scene) : CommonPopPanel(scene), m_pScene(scene) {
    if (scene != nullptr)
        setProject(scene->getProject());
    loadMapScene(kStudioScene);
    m_pTextItem = new TextItem();
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kTextElement)) {
        m_pTextItem->setPosition(area->getX(), area->getY());
        m_pTextItem->setSize(area->getWidth(), area->getHeight());
    }
    append(m_pTextItem);
    if (CommData* data = panelCommData()) {
        const auto& texts = data->m_stConfData.scrollMsgsById;
        auto row = texts.find(ORVL::INHERIT_ID);
        if (row != texts.end())
            m_pTextItem->setString(row->second.content.c_str(), true);
    }
}

InheritIntroductionPanel::~InheritIntroductionPanel() {
    // The text box goes before the base takes the panel off its owner.
    remove(m_pTextItem);
    delete m_pTextItem;
}

void InheritIntroductionPanel::show() {
    if (m_pScene == nullptr)
        return;
    showCentredOn(*this, *m_pScene);
}

void InheritIntroductionPanel::hide() {
    // Skipped when the scene holds no pop-ups at all, as on a hide without an earlier show.
    if (m_pScene != nullptr && m_pScene->getPopComponentsCount() > 0)
        m_pScene->removePopComponent(this);
}

void InheritIntroductionPanel::handle(float dt) {
    StudioWindow::handle(dt);
}

bool InheritIntroductionPanel::itemAction(Component* source, Component*) {
    auto* sprite = dynamic_cast<CABase*>(source);
    if (sprite != nullptr && getScene() != nullptr && getScene()->GetSprite(kCloseTag) == sprite) {
        if (m_pScene != nullptr)
            m_pScene->playClickSound();
        hide();
    }
    // A tap counts as handled whether or not it hit the close sprite.
    return true;
}

bool InheritIntroductionPanel::execute(int, void*) {
    return false;
}

} // namespace tessel
