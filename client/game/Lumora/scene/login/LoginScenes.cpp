#include "LoginScenes.h"

#include "LogoScene.h"
#include "SceneRegistry.h"

namespace tessel {

void registerLoginScenes() {
    // The logo.
    SceneRegistry::registerScene(SCENE_LOGO, [](CProject* project) { return new LogoScene(project); });

    // Login, registration and SDK login.

    // The server list, entering the game and role creation.
}

} // namespace tessel
