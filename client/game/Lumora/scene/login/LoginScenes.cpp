#include "LoginScenes.h"

#include "SceneRegistry.h"

// Login, registration and SDK login.
#include "LoginScene.h"
#include "RegisterScene.h"

namespace tessel {

void registerLoginScenes() {
    // The logo.

    // Login, registration and SDK login.
    SceneRegistry::registerScene(SCENE_LOGIN, &__createLoginScene);
    SceneRegistry::registerScene(SCENE_REGISTER, [](CProject* project) { return new RegisterScene(project); });

    // The server list, entering the game and role creation.
}

} // namespace tessel
