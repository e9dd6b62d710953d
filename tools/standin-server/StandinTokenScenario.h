// What "play" holds for the token scene beside the roster's tokens: the tokens of
// one species of quality 1 for a making of five, so the making mode's first tab
// holds a cell that fills every slot. Built into the standin-scenario tool and
// the tests only, as the fixtures are test code.
#pragma once

#include <cstdint>

#include "LoginMsg.h"
#include "SocialGameCommDef.h"

namespace standin {

// kPlayMakingToken (quality 1) held kPlayMakingTokens times; nobody owns the general.
const int16_t kPlayMakingToken = 1071;
const int32_t kPlayMakingTokens = 5;

void addPlayTokenConf(ORVL::TConfData& conf);
void addPlayTokenPlayer(ORVL::TLoginDataOut& login);

} // namespace standin
