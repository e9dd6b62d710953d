/*
 * Routes taps for both refresh pop-ups: the subclass's tapOf turns the tapped sprite's type into a
 * Tap, and itemAction then sends the subclass's request or plays the click sound before it hides
 * the panel.
 */
#include "JieBiaoRefreshPanel.h"

#include "CSprite.h"
#include "SceneBase.h"

namespace tessel {

JieBiaoRefreshPanel::JieBiaoRefreshPanel(SceneBase* owner, int studioScene, bool copy) : ScenePopPanel(owner) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(studioScene, copy);
}

JieBiaoRefreshPanel::~JieBiaoRefreshPanel() {
    removeAll();
}

bool JieBiaoRefreshPanel::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr || item != this)
        return true;
    switch (tapOf(sprite->m_nType)) {
    case Tap::Refresh:
        requestRefresh();
        break;
    case Tap::Close:
        if (m_pScene != nullptr)
            m_pScene->playClickSound();
        break;
    // Returns before hide() below, so a tap on a sprite without a role leaves the panel open.
    case Tap::None:
        return true;
    }
    hide();
    return true;
}

} // namespace tessel
