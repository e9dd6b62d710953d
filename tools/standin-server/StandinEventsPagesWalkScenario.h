// What the events pages' walk on "play" needs beyond the pages' own answers:
// the server's text for play's league code, which the cost-item list's give
// button shows when the player has no league (the home's league button lands
// on the league list for that code and shows no text); and a claim (280) of
// each boxing, charm, rose and collection chain step that, with the events
// hub's award, marks that step claimed, so a claimed page reads as claimed.
#pragma once

#include <vector>

#include "StandinScenarioWriter.h"

namespace ORVL {
struct TConfData;
}

namespace standin {

const char* const kPlayNoLeagueText = "少侠尚未加入帮派";

// The text of kPlayLeagueCode in play's configuration.
void addPlayEventsPagesWalkConf(ORVL::TConfData& conf);
// 280 keyed by the step (tag 1), one for each of the chain pages' steps.
std::vector<ScenarioEntry> playEventsPagesWalkReplies();

} // namespace standin
