/*
 * Keeps one table from index to factory: registration writes it, and createScene consults it after
 * the index has passed getSceneIndexInfo, so a named index without an entry still yields a
 * placeholder.
 */
#include "SceneRegistry.h"

#include <map>

#include "PlaceholderScene.h"
#include "app_os.h"

namespace tessel {

namespace {

// Indices whose feature registered its own scene; every other named index gets the placeholder.
std::map<int32_t, SceneFactory>& registeredFactories() {
    // Built on the first call, so a registration made during another source file's static
    // initialisation already finds a constructed map.
    static std::map<int32_t, SceneFactory> factories;
    return factories;
}

} // namespace

bool SceneRegistry::registerScene(int32_t index, SceneFactory factory) {
    if (!getSceneIndexInfo(index)) {
        appLog("scene registry: index %d names no screen; registration refused", index);
        return false;
    }
    if (factory) {
        registeredFactories()[index] = std::move(factory);
    } else {
        registeredFactories().erase(index);
    }
    return true;
}

bool SceneRegistry::hasSceneClass(int32_t index) {
    return registeredFactories().count(index) != 0;
}

StudioWindow* SceneRegistry::createScene(int32_t index, CProject* project) {
    const TSceneIndexInfo* info = getSceneIndexInfo(index);
    if (!info) {
        return nullptr;
    }
    auto it = registeredFactories().find(index);
    // A null from a registered factory is passed on; the placeholder does not step in.
    if (it != registeredFactories().end()) {
        return it->second(project);
    }
    return new PlaceholderScene(project, info->index, info->className);
}

} // namespace tessel
