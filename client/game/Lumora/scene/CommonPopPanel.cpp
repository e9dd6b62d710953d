/*
 * Links a modal panel to the component that shows it: scene deletion clears the link, panel
 * deletion leaves the pop-up stack, and the input handlers report everything as handled.
 */
#include "CommonPopPanel.h"

#include "SceneBase.h"

namespace tessel {

namespace {
const int kPopKeyBack = 4;
} // namespace

CommonPopPanel::CommonPopPanel(Component* owner) : m_pPopOwner(owner) {
    // Only scenes report their deletion through this hook, so other owners are not watched.
    if (dynamic_cast<SceneBase*>(owner) != nullptr) {
        SceneBase::addDeletedHook(&CommonPopPanel::ownerDeleted, this);
    }
}

CommonPopPanel::~CommonPopPanel() {
    SceneBase::removeDeletedHook(this);
    removeFromPopups(m_pPopOwner);
}

void CommonPopPanel::ownerDeleted(void* panel, SceneBase* scene) {
    auto* self = static_cast<CommonPopPanel*>(panel);
    // Deletion of a different scene leaves the owner in place.
    if (self->m_pPopOwner == scene) {
        self->m_pPopOwner = nullptr;
    }
}

bool CommonPopPanel::keyPressed(int key) {
    if (key == kPopKeyBack) {
        hide();
    }
    return true;
}

bool CommonPopPanel::touchEventUp(int x, int y) {
    StudioWindow::touchEventUp(x, y);
    return true;
}

void CommonPopPanel::removeFromPopups(Component* owner) {
    if (owner != nullptr && owner->hasPopComponent(this)) {
        owner->removePopComponent(this);
    }
}

} // namespace tessel
