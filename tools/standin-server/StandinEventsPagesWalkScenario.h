// What the events pages' walk on "play" needs beyond the pages' own answers:
// the server's text for play's league code, which the cost-item list's give
// button shows when the player has no league (the home's league button lands
// on the league list for that code and shows no text).
#pragma once

namespace ORVL {
struct TConfData;
}

namespace standin {

const char* const kPlayNoLeagueText = "少侠尚未加入帮派";

// The text of kPlayLeagueCode in play's configuration.
void addPlayEventsPagesWalkConf(ORVL::TConfData& conf);

} // namespace standin
