// The answers that `make run` starts the stand-in server with, made from the
// record fixtures: a login that opens a session, entering the game with the
// full player state and configuration, and the profile refresh. Built into the
// standin-scenario tool and its test only, as the fixtures are test code.
#pragma once

#include <vector>

#include "LoginMsg.h"
#include "StandinScenarioWriter.h"

namespace standin {

// The login reply: uid 10001, a session token, one zone that is also the last used.
ORVL::TLoginParamOut defaultLoginReply();
ORVL::TEnterGameParamOut defaultEnterGameReply();
ORVL::TQueryUserProfileParamOut defaultProfileReply();

// Standing answers to commands 2, 4 and 111, in that order.
std::vector<ScenarioEntry> defaultScenario();

}  // namespace standin
