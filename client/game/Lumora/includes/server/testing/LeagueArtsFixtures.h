// The league world's team arts: the configuration of arts 1 to 11 (league levels
// with their study ceilings, upgrade times, costs and speed-up prices; the study
// levels with their bonuses and contribution costs), the league's art levels with
// one upgrade running, and the player's studied levels. Added on top of the
// league world of LeagueFixtures.h, for the client tests and the stand-in.
#pragma once

#include <cstdint>

namespace ORVL {

struct TConfData;
struct TLeagueDataDb;
struct TLeagueSelfDataDb;

namespace fixtures {

// TConfData.cheats: arts 1 to 9 with league levels 1 to 5, level L's study
// ceiling 2L - 1 and upgrade kArtsUpgradeSeconds * L; level 1 costs 1000 funds,
// level 2 1000 funds, 500 basalt and 400 agarwood, level 3 3000 funds and 10 of
// the unknown type 4, level 4 100000 funds, level 5 (the top) nothing; the speed-up
// price 10 funds a minute except at level 3 (none). Art 10 has only levels 1 and 2.
// TConfData.cheatsPractices: arts 1 to 10 and 11 (art 11 is in no cheats table),
// study levels 1 to 10, bonus 50 per level, cost 100 contribution per level.
const int32_t kArtsUpgradeSeconds = 3600;
const int32_t kArtsLevels = 5;
const int32_t kArtsStudyLevels = 10;
const int32_t kArtsOnlyStudied = 11;
const int32_t kArtsShortArt = 10;
void addLeagueArtsConf(TConfData& conf);

// The league's arts: 1 at level 2, 2 at level 1, 3 at level 3 upgrading since
// now - kArtsUpgradeAge, 10 at level 3 (beyond its rows); the others have no record.
const int32_t kArtsUpgrading = 3;
const int32_t kArtsUpgradeAge = 600;
void addLeagueArtsPractices(TLeagueDataDb& league, int32_t now);

// The player's studied levels: 1 at 2, 2 at 1, 3 at 4.
void addLeagueArtsStudied(TLeagueSelfDataDb& self);

} // namespace fixtures
} // namespace ORVL
