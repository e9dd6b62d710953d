#include "LoginScenes.h"

#include "LoginAreaListScene.h"
#include "LoginScene.h"
#include "LoginSelectScene.h"
#include "LogoScene.h"
#include "RegisterScene.h"
#include "SceneRegistry.h"

namespace tessel {

void registerLoginScenes() {
    // The logo.
    SceneRegistry::registerScene(SCENE_LOGO, [](CProject* project) { return new LogoScene(project); });

    // Login, registration and SDK login.
    SceneRegistry::registerScene(SCENE_LOGIN, &__createLoginScene);
    SceneRegistry::registerScene(SCENE_REGISTER, [](CProject* project) { return new RegisterScene(project); });

    // The server list, entering the game and role creation.
    SceneRegistry::registerScene(SCENE_LOGIN_SELECT, [](CProject* p) { return new LoginSelectScene(p); });
    SceneRegistry::registerScene(SCENE_LOGIN_AREA_LIST, [](CProject* p) { return new LoginAreaListScene(p); });
}

} // namespace tessel
