#include "LoginScenes.h"

#include "LoginAreaListScene.h"
#include "LoginSelectScene.h"
#include "SceneRegistry.h"

namespace tessel {

void registerLoginScenes() {
    // The logo.

    // Login, registration and SDK login.

    // The server list, entering the game and role creation.
    SceneRegistry::registerScene(SCENE_LOGIN_SELECT, [](CProject* p) { return new LoginSelectScene(p); });
    SceneRegistry::registerScene(SCENE_LOGIN_AREA_LIST, [](CProject* p) { return new LoginAreaListScene(p); });
}

} // namespace tessel
