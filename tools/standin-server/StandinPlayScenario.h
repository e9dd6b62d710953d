// "play": the scenario `make run` starts the stand-in server with. It answers
// as the default scenario does (configuration, entering the game, the home's
// queries) and adds what the login road needs: login and registration replies
// with a session, seven named zones and two recent ones, and versions that ask
// for no update. Every listed zone is a good server id, since the player may
// pick any. Built into the standin-scenario tool and the tests only, as the
// fixtures are test code.
#pragma once

#include <vector>

#include "LoginMsg.h"
#include "StandinScenarioWriter.h"

namespace standin {

// The login (and registration) reply of "play": uid 10001, the session token
// "standin-session", zones 1 to 7 with states 1, 2, 3 in turn, recent zones 1
// and 3, newest and oldest version 2201.
ORVL::TLoginParamOut playLoginReply();

// The default scenario's answers with those of command 2 replaced and command 3 added.
std::vector<ScenarioEntry> playScenario();
ScenarioRules playScenarioRules();

}  // namespace standin
