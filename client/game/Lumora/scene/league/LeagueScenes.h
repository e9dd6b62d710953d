// The league feature's scenes in the scene registry.
#pragma once

namespace tessel {

void registerLeagueScenes();

} // namespace tessel
