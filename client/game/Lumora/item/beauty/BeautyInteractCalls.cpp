/*
 * Forwards two requests from the interaction screen's widgets to the scene through its interface,
 * which a run-time cast looks for in the owner.
 */
#include "BeautyInteractCalls.h"

#include "StudioWindow.h"
#include "app_os.h"

namespace tessel {

void interactBeautyChat(StudioWindow* owner) {
    if (auto* scene = dynamic_cast<BeautyInteractOwner*>(owner)) {
        scene->BeautyChat();
        return;
    }
    appLog("beauty interaction: the owner is not the interaction scene; no speech bubble\n");
}

void interactShowAddEneryPanel(StudioWindow* owner) {
    // The cast yields null for a null owner too, so that case is only logged.
    if (auto* scene = dynamic_cast<BeautyInteractOwner*>(owner)) {
        scene->showAddEneryPanel();
        return;
    }
    appLog("beauty interaction: the owner is not the interaction scene; no energy panel\n");
}

} // namespace tessel
