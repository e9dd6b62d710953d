// The stand-in's answers to the token exchange's pawn (203) and what "play"
// holds for it. Built into the standin-scenario tool and the tests only, as the
// fixtures are test code.
#pragma once

#include <cstdint>
#include <vector>

#include "LoginMsg.h"
#include "ProfileDb.h"
#include "SocialGameCommDef.h"
#include "StandinScenarioWriter.h"

namespace standin {

const uint32_t kExchangeCommand = 203;

// A pawn of tokenId answered with code 0: its count down by its species' threshold
// (tag 21, never below 0) and the gems up by the species' gems (tag 22, at most
// INT32_MAX), from the holdings given; a token without a species row changes nothing.
// The reply carries serverTime, which the client takes as the server's clock.
ORVL::TBuyMysticShopGemParamOut exchangeReply(const ORVL::TProfileDb& profile, const ORVL::TLoginDataOut& login,
                                              const ORVL::TConfData& conf, int32_t tokenId, int32_t serverTime);
// Code 0 to 203: keyed by the token (tag 1), the answer above for each token held
// at or above its threshold of a species of quality 3 to 5; an empty record for
// any other; each at the scenario clock's now while it runs.
std::vector<ScenarioEntry> exchangeReplies(const ORVL::TProfileDb& profile, const ORVL::TLoginDataOut& login,
                                           const ORVL::TConfData& conf, int32_t serverTime);

// What "play" holds for the exchange: thresholds of 10, 20 and 30 and gems of 5,
// 40 and 100 on every species of quality 3, 4 and 5, three species of its own (one
// of each quality) held kPlayExchangeHeld, the first above its threshold, the
// others below; kPlayExchangeGems gems; "compose_openlvl" kPlayComposeOpenLevel.
const int16_t kPlayExchangeTokens[3] = {31, 46, 51};
const int32_t kPlayExchangeHeld[3] = {14, 12, 9};
const int32_t kPlayExchangeGems = 120;
const char kPlayComposeOpenLevel[] = "30";
void addPlayExchangeConf(ORVL::TConfData& conf);
void addPlayExchangePlayer(ORVL::TProfileDb& profile, ORVL::TLoginDataOut& login);
std::vector<ScenarioEntry> playExchangeReplies(const ORVL::TProfileDb& profile, const ORVL::TLoginDataOut& login,
                                               const ORVL::TConfData& conf, int32_t serverTime);

} // namespace standin
