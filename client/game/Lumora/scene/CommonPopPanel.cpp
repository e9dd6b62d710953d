#include "CommonPopPanel.h"

namespace tessel {

namespace {
const int kPopKeyBack = 4;
} // namespace

CommonPopPanel::CommonPopPanel() = default;

CommonPopPanel::~CommonPopPanel() = default;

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
    if (owner != nullptr && owner->getPopComponentsCount() > 0) {
        owner->removePopComponent(this);
    }
}

} // namespace tessel
