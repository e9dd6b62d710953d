// "play": the scenario `make run` starts the stand-in server with. It answers
// as the default scenario does (configuration, entering the game, the home's
// queries) and adds what the login road needs: login and registration replies
// with a session, seven named zones and two recent ones, and versions that ask
// for no update. Every listed zone is a good server id, since the player may
// pick any. Past the login road it holds a player for whom every button of the
// home leads somewhere, and it answers every command the home sends. Built
// into the standin-scenario tool and the tests only, as the fixtures are test
// code.
#pragma once

#include <cstdint>
#include <vector>

#include "LoginMsg.h"
#include "SocialGameCommDef.h"
#include "StandinScenarioWriter.h"

namespace standin {

// The login (and registration) reply of "play": uid 10001, the session token
// "standin-session", zones 1 to 7 with states 1, 2, 3 in turn, recent zones 1
// and 3, newest and oldest version 2201.
ORVL::TLoginParamOut playLoginReply();

// The default configuration with PvE maps 1 to 16 of ten stages in section 1
// (maps 5 and 7 named), every open level the home reads at 40 or below in the
// shared and every zone's settings, a mystery-shop interval of an hour and the
// tournament entry shown for 86400 seconds after its start.
ORVL::TConfData playConfData();
// The configuration download of "play": the configuration above, gzip-packed.
ORVL::TGetVersionByModuleInfoParamOut playModuleConfigReply();
// The player of "play": guide id 12, level 40, maps 1 to 16 passed (the current
// map is 16), beauty 1001 won and neither guide beauty (1041, 1008) met, a team
// of three led by the own hero with a beauty at slot 1, arena guide step 14,
// 3 stamina overflowed offline, hero stage 5, never charged, and the seven-day
// tasks begun the day before the server time with one claimable.
ORVL::TEnterGameParamOut playEnterGameReply();

// The league query's code in "play": 1001, no league, so the league button
// lands on the league list.
const int kPlayLeagueCode = 1001;

// The default scenario's answers with those of the configuration (6), the
// login (2) and entering (4) replaced and registration (3) added; then an
// answer with code 0 and a default record to every other command the home and
// the player-model senders it calls can send (chat, mail, friends, rank event,
// offline award, VIP card money, add item, guide id), and the league query's
// 1001.
std::vector<ScenarioEntry> playScenario();
ScenarioRules playScenarioRules();

}  // namespace standin
