// The league screens' query of players' or leagues' hot data (69): one request
// under the waiting indicator, its reply heard by whichever scene is shown. A
// request that cannot go out (no queue, a framing failure) logs one line naming
// the asking scene and answers false.
#pragma once

#include <string>
#include <vector>

namespace tessel {

class SceneBase;

bool queueLeagueHotData(SceneBase& scene, const char* who, const std::vector<std::string>& uids);

} // namespace tessel
