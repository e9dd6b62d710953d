/*
 * Fills a pop-up with two texts and ties its two sprites to member callbacks. show centres it on
 * the scene, and both callbacks end in hide, which takes it off the scene's pop-ups. The sprites
 * act through these registered callbacks, not through itemAction.
 */
#include "GotoBeautyPanel.h"

#include "CABase.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "SceneIndex.h"
#include "SceneManager.h"
#include "StringItem.h"

namespace tessel {

GotoBeautyPanel::GotoBeautyPanel(SceneBase* scene) : CommonPopPanel(scene), m_pScene(scene) {
    if (scene != nullptr)
        setProject(scene->getProject());
    // A copy of its own: its sprites carry this panel's callbacks.
    loadMapScene(kStudioScene, true);
    panelValueLabel(*this, kStudioScene, 0, "与红颜缠绵可获得花红", 0, kFactory)->setAlign(2);
    panelValueLabel(*this, kStudioScene, 1, "是否前往？", 0, kFactory)->setAlign(1);
    if (CABase* close = panelSceneSprite(*this, kStudioScene, kCloseSprite))
        close->registerItemActionCallback(this, itemaction_selector(GotoBeautyPanel::closeItemAction));
    if (CABase* go = panelSceneSprite(*this, kStudioScene, kGoSprite))
        go->registerItemActionCallback(this, itemaction_selector(GotoBeautyPanel::gotoItemAction));
}

GotoBeautyPanel::~GotoBeautyPanel() {
    // The labels are children: detach them before the base takes the panel off its owner.
    while (getComponentsCount() > 0) {
        // Index 0 stays valid while children remain, whereas a rising index would skip some as the
        // list shrinks.
        Component* label = getComponent(0);
        remove(label);
        delete label;
    }
}

void GotoBeautyPanel::show() {
    if (m_pScene == nullptr)
        return;
    showCentredOn(*this, *m_pScene);
}

void GotoBeautyPanel::hide() {
    if (m_pScene != nullptr && m_pScene->getPopComponentsCount() > 0)
        m_pScene->removePopComponent(this);
}

bool GotoBeautyPanel::closeItemAction(XAPPNode*, XAPPNode*) {
    if (m_pScene != nullptr)
        m_pScene->playClickSound();
    hide();
    return true;
}

bool GotoBeautyPanel::gotoItemAction(XAPPNode*, XAPPNode*) {
    SceneManager::getInstance()->showScene(SCENE_BEAUTY, nullptr, true);
    if (m_pScene != nullptr)
        m_pScene->playClickSound();
    hide();
    return true;
}

void GotoBeautyPanel::handle(float dt) {
    // Calls StudioWindow directly, so a handle of CommonPopPanel would not run for this panel.
    StudioWindow::handle(dt);
}

bool GotoBeautyPanel::itemAction(Component* source, Component* item) {
    // The base result is dropped: an event that gets here counts as handled even when the base did
    // not handle it.
    Component::itemAction(source, item);
    return true;
}

bool GotoBeautyPanel::execute(int, void*) {
    return false;
}

} // namespace tessel
