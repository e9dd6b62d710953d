// The answers that `make run` starts the stand-in server with, made from the
// record fixtures: what a fresh client needs from the logo screen to the home
// screen. The configuration download, a login that opens a session, entering
// the game with the full player state, the home screen's achievement and
// seven-day task queries, default answers to the home's other queries, and the
// profile refresh. Built into the standin-scenario tool and the tests only, as
// the fixtures are test code.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "LoginMsg.h"
#include "SocialGameCommDef.h"
#include "StandinScenarioWriter.h"

namespace standin {

// The server time (seconds) of the configuration and enter-game replies.
const int32_t kDefaultServerTime = 1700000000;

// The login reply: uid 10001, the session token "standin-session", one zone
// (1) that is also the account's last used; both versions are the client's.
ORVL::TLoginParamOut defaultLoginReply();
// The full configuration, set so that the home screen's first show queries
// only achievements and seven-day tasks: the task and mystery-shop screens open
// at a level no player has, and the tournament entry is never shown.
ORVL::TConfData defaultConfData();
// The configuration reply: the configuration above packed as gzip (or as zlib)
// and the server time.
ORVL::TGetVersionByModuleInfoParamOut defaultModuleConfigReply(bool zlib = false);
// The full player state with the main guide past the tutorial (guide id 12), a
// team of two, the limited gifts closed, the server time and the configuration.
ORVL::TEnterGameParamOut defaultEnterGameReply();
ORVL::TQueryUserProfileParamOut defaultProfileReply();

// Standing answers to commands 6, 2, 4, 105, 103, 230, 244, 174, 201 and 111.
std::vector<ScenarioEntry> defaultScenario();

}  // namespace standin
