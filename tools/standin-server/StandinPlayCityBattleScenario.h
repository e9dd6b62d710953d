// "play-citybattle": "play-league" with its clock on the city battle's day, so a
// person in a window, or a walk, lives the battle's phases as the clock runs:
// the login lands in the sign-in (Friday 13 March 2026 18:00 at UTC+8, on the
// time line of StandinCityBattleScenario.h), the layout opens at 20:00 and the
// four bouts follow from 21:00. Every reply that sets the client's clock (the
// configuration download, entering the game and the mystery shop's) carries
// that time (in its file, the clock's now from that time on), and the player's
// daily reset and mystery-shop renewal, and the
// league's joining, upgrade and dissolution times (176, 192, 282) move with it;
// everything else is answered as "play-league" answers it. Built into the
// tests and the scenario tool only.
#pragma once

#include <cstdint>
#include <vector>

#include "StandinCityBattleScenario.h"
#include "StandinDefaultScenario.h"
#include "StandinScenarioWriter.h"

namespace standin {

// The login's server time: fifty minutes after the roster's members signed in.
const int32_t kPlayCityBattleLogin = kPlayCitySignMoment + 50 * 60;
// How far play's clock moves.
const int32_t kPlayCityBattleShift = kPlayCityBattleLogin - kDefaultServerTime;

std::vector<ScenarioEntry> playCityBattleScenario();
// play's rules with the server clock (its charge ledger's) running from the login's time,
// so the replies dated by the clock carry the battle day's.
ScenarioRules playCityBattleScenarioRules();

} // namespace standin
