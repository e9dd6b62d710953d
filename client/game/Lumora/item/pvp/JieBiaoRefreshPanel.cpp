#include "JieBiaoRefreshPanel.h"

#include "CSprite.h"
#include "PanelLayout.h"
#include "SceneBase.h"

namespace tessel {

JieBiaoRefreshPanel::JieBiaoRefreshPanel(SceneBase* owner, int studioScene, bool copy)
    : CommonPopPanel(owner), m_pScene(owner) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(studioScene, copy);
}

JieBiaoRefreshPanel::~JieBiaoRefreshPanel() {
    removeAll();
}

void JieBiaoRefreshPanel::show() {
    if (m_pScene == nullptr)
        return;
    loadPanelInfo();
    showCentredOn(*this, *m_pScene);
}

void JieBiaoRefreshPanel::hide() {
    if (m_pScene != nullptr && m_pScene->getPopComponentsCount() > 0)
        removeFromPopups(m_pScene);
}

void JieBiaoRefreshPanel::handle(float dt) {
    StudioWindow::handle(dt);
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
    case Tap::None:
        return true;
    }
    hide();
    return true;
}

bool JieBiaoRefreshPanel::execute(int, void*) {
    return false;
}

} // namespace tessel
