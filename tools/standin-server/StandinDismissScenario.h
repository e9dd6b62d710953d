// The stand-in's answers to the dismissal of an owned general: the free one
// (15) and the full one (213), each keyed by the general asked for and naming it
// back, which the client then removes from its generals; and the refusals with
// kDismissErrorCode. Built into the standin-scenario tool and the tests only,
// as the fixtures are test code.
#pragma once

#include <cstdint>
#include <vector>

#include "LoginMsg.h"
#include "SocialGameCommDef.h"
#include "StandinScenarioWriter.h"

namespace standin {

// The commands answered here.
const uint32_t kDismissCommands[] = {15, 213};

// The code of the refusals; addDismissConf puts its text in the configuration.
const int kDismissErrorCode = 1216;
extern const char kDismissErrorText[];

void addDismissConf(ORVL::TConfData& conf);
// Code 0 to both commands for every general of the player outside the battle
// team and the substitute slots, keyed by the general (tag 1).
std::vector<ScenarioEntry> dismissReplies(const ORVL::TLoginDataOut& login);
// kDismissErrorCode to both commands, no data; one-shot when once.
std::vector<ScenarioEntry> dismissErrorReplies(bool once);

} // namespace standin
