// The pages a tabbed screen shows one at a time inside one area of its studio
// layout (the events hub, the wanderings): made the first time a tab asks for
// them, then kept and only hidden. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

namespace tessel {

class SceneBase;

// Shows pages' page under key and hides every other one. A key asked for the first
// time gets make's page (a null one is kept as null), placed over element
// areaBase of layer 0 of host's studio scene, hidden and appended to host. The page
// already on show is not shown anew; a page that comes on show gets showNotify.
void showSubScenePage(SceneBase& host, int studioScene, int areaBase, std::map<int32_t, SceneBase*>& pages,
                      SceneBase*& current, int32_t key, const std::function<SceneBase*()>& make);

} // namespace tessel
