/*
 * Opens one help topic in a web view laid over a studio scene. bindUrl stores the address, show
 * places the panel and builds the view, and hide deletes it. bindUrl has to come before show,
 * because the address is read only when the view is made.
 */
#include "FaqPanel.h"

#include <typeinfo>

#include "CABase.h"
#include "CSprite.h"
#include "FaqSettings.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "WebViewItem.h"

namespace tessel {

FaqPanel::FaqPanel(SceneBase* scene) : CommonPopPanel(scene), m_pScene(scene) {
    if (m_pScene != nullptr) {
        setProject(m_pScene->getProject());
    }
    loadMapScene(kStudioScene);
}

FaqPanel::~FaqPanel() {
    dropWebView();
}

void FaqPanel::bindUrl(const FaqUrlTag& tag) {
    m_eTag = tag;
    m_sUrl = FaqSettings::helpPageUrl(static_cast<int32_t>(tag));
}

void FaqPanel::show() {
    if (m_pScene == nullptr) {
        return;
    }
    // Placement comes before loadPanelInfo, which adds the panel's own position to the area's.
    showCentredOn(*this, *m_pScene);
    loadPanelInfo();
}

void FaqPanel::loadPanelInfo() {
    // A second show without a hide keeps one view.
    dropWebView();
    CABase* area = panelLayoutBase(*this, kStudioScene, 0, kWebArea);
    // A panel at 100, 50 with its area at 20, 30 puts the view at 120, 80. Without an area the
    // view is 0 by 0 at the panel's corner.
    const int x = getX() + (area != nullptr ? area->getX() : 0);
    const int y = getY() + (area != nullptr ? area->getY() : 0);
    const int w = area != nullptr ? area->getWidth() : 0;
    const int h = area != nullptr ? area->getHeight() : 0;
    m_pWebView = new WebViewItem(x, y, w, h, m_sUrl, kBackground, false);
    append(m_pWebView);
}

void FaqPanel::dropWebView() {
    if (m_pWebView == nullptr) {
        return;
    }
    remove(m_pWebView);
    delete m_pWebView;
    m_pWebView = nullptr;
}

void FaqPanel::hide() {
    dropWebView();
    removeFromPopups(m_pScene);
}

bool FaqPanel::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item)) {
        return true;
    }
    auto* sprite = dynamic_cast<CSprite*>(source);
    // The exact type is compared, so an object of a class derived from CSprite does not close the
    // panel.
    if (sprite != nullptr && typeid(*sprite) == typeid(CSprite) && sprite->m_nType == kCloseSprite) {
        if (m_pScene != nullptr) {
            m_pScene->playClickSound();
        }
        hide();
    }
    return true;
}

bool FaqPanel::execute(int, void*) {
    return false;
}

void FaqPanel::handle(float dt) {
    StudioWindow::handle(dt);
}

} // namespace tessel
