// AdventureHost: what the adventure hub's daily sub-scenes (vitality sermons,
// sign-in) ask of the hub that made them: its tab marks and the sub-scene it
// shows. The hub lives in a library above these sub-scenes, so they reach it
// through this interface, found by adventureHostOf, a checked cast of their
// parent scene; under any other parent the callers do nothing and one line is
// logged. Main thread only.
#pragma once

namespace tessel {

class SceneBase;

class AdventureHost {
public:
    virtual ~AdventureHost() = default;

    // Recomputes the hub's tab marks from the sub-scenes' checks.
    virtual void refershTabFlag() = 0;
    // The sub-scene being shown, or null.
    virtual SceneBase* getCurSubScene() = 0;
};

// The hub of a sub-scene, or null (and one log line naming the operation) when
// parent is null or not an adventure hub.
AdventureHost* adventureHostOf(SceneBase* parent, const char* operation);

} // namespace tessel
