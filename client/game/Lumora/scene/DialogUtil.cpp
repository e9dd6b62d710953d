/*
 * Builds a dialog from a numbered studio scene, lays the text in, centres it on the parent and
 * shows it. The public makers differ in scene number, back sprite and defaults: the ok dialog
 * passes parent and listener through unchanged, while the other two replace null with the root.
 * The dialog is returned even when there was no parent to show it on.
 */
#include "DialogUtil.h"

#include "CABase.h"
#include "SceneManager.h"
#include "StudioDialog.h"
#include "SystemManager.h"
#include "app_os.h"

namespace tessel {

StudioDialog* DialogUtil::make(int scene, const char* text, Component* parent, Component* listener, int fontSize,
                               bool backSprite) {
    StudioDialog* dialog = new StudioDialog(SceneManager::getInstance()->getResPrj(SceneManager::kMainProject), scene);
    // Zero keeps the font size the dialog already has.
    if (fontSize != 0) {
        dialog->setFontSize(fontSize);
    }
    // The text goes into the area of the sprite at layout 0, index 0; a scene
    // without it gets the whole dialog, so the text is never lost.
    CABase* area = dialog->getBaseInLayout(0, 0);
    orect rect(0, 0, dialog->getWidth(), dialog->getHeight());
    if (area != nullptr) {
        // orect takes edges rather than a size: an area at (20, 30) of 200 by 100 becomes (20, 30,
        // 220, 130).
        rect = orect(area->getX(), area->getY(), area->getX() + area->getWidth(), area->getY() + area->getHeight());
    } else {
        appLog("DialogUtil: studio scene %d has no text area, the text fills the dialog\n", scene);
    }
    dialog->setTextDialog(text ? text : "", rect, 0);
    if (parent != nullptr) {
        // On an 800 wide parent a 500 wide dialog lands at x 150, and a 900 wide one at -50.
        dialog->setPosition((parent->getWidth() - dialog->getWidth()) / 2,
                            (parent->getHeight() - dialog->getHeight()) / 2);
    }
    if (backSprite) {
        dialog->setBackActionSprite(dialog->getBaseInLayout(1, 2));
    }
    dialog->setActionListener(listener);
    if (parent != nullptr) {
        dialog->show(parent);
    }
    return dialog;
}

StudioDialog* DialogUtil::showComfirmDialog(const char* text, Component* parent, Component* listener, int fontSize) {
    return make(kOkScene, text, parent, listener, fontSize, false);
}

StudioDialog* DialogUtil::showOkCancelDialog(const char* text, Component* parent, Component* listener, int fontSize) {
    Component* root = SystemManager::getRoot();
    return make(kOkCancelScene, text, parent ? parent : root, listener ? listener : root, fontSize, true);
}

StudioDialog* DialogUtil::showUpVipDialog(const char* text, Component* parent, Component* listener, int fontSize) {
    Component* root = SystemManager::getRoot();
    return make(kUpVipScene, text, parent ? parent : root, listener ? listener : root, fontSize, false);
}

} // namespace tessel
