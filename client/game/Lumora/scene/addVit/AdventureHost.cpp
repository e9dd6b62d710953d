/*
 * Finds the hub behind a sub-scene's parent by dynamic_cast, so null and unrelated parents both
 * log and yield null.
 */
#include "AdventureHost.h"

#include "SceneBase.h"
#include "app_os.h"

namespace tessel {

AdventureHost* adventureHostOf(SceneBase* parent, const char* operation) {
    auto* host = dynamic_cast<AdventureHost*>(parent);
    if (host == nullptr)
        appLog("AdventureHost: %s asked of a scene that is no adventure hub; nothing done\n", operation);
    return host;
}

} // namespace tessel
