#include "LoginScenes.h"

#include "SceneRegistry.h"

namespace tessel {

void registerLoginScenes() {
    // The logo.

    // Login, registration and SDK login.

    // The server list, entering the game and role creation.
}

} // namespace tessel
