// The stand-in's answers to what the stage road's greeting pop-up needs: the
// random players (64) and the friend request to them (59), each with code 0 or
// with kGreetErrorCode; and the random players the tests greet, with and
// without nickname, level and head picture. Built into the standin-scenario
// tool and the tests only, as the fixtures are test code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "NoticeMsg.h"
#include "SocialGameCommDef.h"
#include "StandinScenarioWriter.h"

namespace standin {

// The commands answered here.
const uint32_t kGreetCommands[] = {59, 64};

// The code of the failing answers; addGreetConf puts its text in the configuration.
const int kGreetErrorCode = 1331;
extern const char kGreetErrorText[];
void addGreetConf(ORVL::TConfData& conf);

// One random player: uin, and the values that are not empty (nickname, agency
// level, head picture id, each as text).
ORVL::THotDataInfo greetPlayer(const std::string& uin, const std::string& nick, const std::string& level,
                               const std::string& head);
// n random players: uins "90001", "90002", ..., nicknames "路人甲1", ..., levels
// 10, 11, ... and head pictures 10000 to 10004 in turn.
std::vector<ORVL::THotDataInfo> greetPlayers(size_t n);

// Code 0: 64 answers the players, 59 an empty friend list; one-shot when once.
std::vector<ScenarioEntry> greetReplies(const std::vector<ORVL::THotDataInfo>& players, bool once);
// kGreetErrorCode to 59 and 64, no data; one-shot when once.
std::vector<ScenarioEntry> greetErrorReplies(bool once);

} // namespace standin
