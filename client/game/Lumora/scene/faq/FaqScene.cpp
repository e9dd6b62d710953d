/*
 * Ties the web view's life to the scene's visibility: showing builds one over the layout's web
 * area, hiding or destroying the scene drops it. All three go through dropWebView, which nulls the
 * pointer, so a repeated call does nothing.
 */
#include "FaqScene.h"

#include <typeinfo>

#include "CABase.h"
#include "CSprite.h"
#include "FaqSettings.h"
#include "PanelLayout.h"
#include "SceneManager.h"
#include "WebViewItem.h"

namespace tessel {

FaqScene::FaqScene(CProject* project) : SceneBase(project) {
    setProject(project);
    loadMapScene(kStudioScene);
}

FaqScene::~FaqScene() {
    dropWebView();
}

void FaqScene::showNotify() {
    SceneBase::showNotify();
    // Showing twice without a hide between would otherwise leave the earlier view attached and
    // leaked.
    dropWebView();
    CABase* area = panelLayoutBase(*this, kStudioScene, 0, kWebArea);
    m_pWebView = new WebViewItem(area != nullptr ? area->getX() : 0, area != nullptr ? area->getY() : 0,
                                 area != nullptr ? area->getWidth() : 0, area != nullptr ? area->getHeight() : 0,
                                 FaqSettings::startPageUrl(), kBackground, false);
    append(m_pWebView);
}

void FaqScene::hideNotify() {
    SceneBase::hideNotify();
    dropWebView();
}

void FaqScene::dropWebView() {
    if (m_pWebView == nullptr) {
        return;
    }
    // Detached before deletion, so the scene holds no freed child.
    remove(m_pWebView);
    delete m_pWebView;
    m_pWebView = nullptr;
}

bool FaqScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item)) {
        return true;
    }
    auto* sprite = dynamic_cast<CSprite*>(source);
    // The exact type check keeps CSprite subclasses from going back.
    if (sprite != nullptr && typeid(*sprite) == typeid(CSprite) && sprite->m_nType == kBackSprite) {
        SceneManager::getInstance()->backScene(nullptr);
        return true;
    }
    return false;
}

} // namespace tessel
