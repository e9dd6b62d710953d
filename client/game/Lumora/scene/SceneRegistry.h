// SceneRegistry: the table from scene index to the factory that builds its
// screen. Every index that names a screen starts out with the placeholder
// scene; a feature registers its real scene class over it. The scene manager
// asks it for a new scene object whenever it needs one. Main thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "SceneIndex.h"

namespace tessel {

class CProject;
class StudioWindow;

// Builds a new scene from the resource project; the caller owns the result.
typedef std::function<StudioWindow*(CProject* project)> SceneFactory;

class SceneRegistry {
public:
    // Replaces the factory of index; an empty factory puts the placeholder back.
    // False, with a log line, when index names no screen.
    static bool registerScene(int32_t index, SceneFactory factory);
    // True when a feature registered its own scene for index.
    static bool hasSceneClass(int32_t index);
    // A new scene for index, or null when index names no screen.
    static StudioWindow* createScene(int32_t index, CProject* project);
};

} // namespace tessel
