/*
 * Keeps a pop-up panel and its owner screen from outliving each other's pointers: the constructor
 * registers the address of m_pScene as a deletion hook, ownerDeleted nulls that slot, and the
 * destructor unregisters it before the memory goes.
 */
#include "OwnedInfoPanel.h"

#include "SceneBase.h"

namespace tessel {

OwnedInfoPanel::OwnedInfoPanel(SceneBase* scene, int studioScene) : CommonPopPanel(scene), m_pScene(scene) {
    if (scene != nullptr) {
        // The project has to be set first, since loadMapScene loads out of it.
        setProject(scene->getProject());
        loadMapScene(studioScene, true);
        // The pop-up base watches under this; the owner slot is a hook of its own.
        SceneBase::addDeletedHook(&OwnedInfoPanel::ownerDeleted, &m_pScene);
    }
}

OwnedInfoPanel::~OwnedInfoPanel() {
    SceneBase::removeDeletedHook(&m_pScene);
}

void OwnedInfoPanel::ownerDeleted(void* watch, SceneBase* scene) {
    SceneBase*& owner = *static_cast<SceneBase**>(watch);
    if (owner == scene)
        owner = nullptr;
}

void OwnedInfoPanel::hide() {
    removeFromPopups(m_pScene);
}

bool OwnedInfoPanel::isOpen() {
    return m_pScene != nullptr && m_pScene->hasPopComponent(this);
}

void OwnedInfoPanel::handle(float dt) {
    StudioWindow::handle(dt);
}

bool OwnedInfoPanel::execute(int, void*) {
    return false;
}

} // namespace tessel
