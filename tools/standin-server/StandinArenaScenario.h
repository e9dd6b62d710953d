// The stand-in's answers to the robbery board, and what "play" holds for it:
// the arena board of the fixtures (five rows with heads, carts of the three
// kinds, road blocks and chests) with its owners' hot data, the chests' and the
// perfect robbery's keys (the pop-ups' keys and VIP columns are
// StandinRobberyPanelsScenario.h's), the player's robbery record; the board
// query (61), the refresh (62) and the refresh bought with the token (63)
// answering that board; a fight (65) answering a short won report whose
// changes take the gold cart of row 3 and so send that row off. One-shot
// answers and refusals for tests. Built into the standin-scenario tool and the
// tests only, as the fixtures are test code.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ArenaMsg.h"
#include "LoginMsg.h"
#include "SocialGameCommDef.h"
#include "StandinScenarioWriter.h"

namespace standin {

// "play"'s robbery: tries on the board and in the record, one free refresh left.
const int32_t kPlayArenaTries = 3;
const int32_t kPlayArenaRecord = 1250;
// The fight's change: the gold cart of row kPlayArenaRow (its head, the cart and
// both chests), column 1, worth kPlayArenaSilver.
const int32_t kPlayArenaRow = 3;
const int32_t kPlayArenaSilver = 300;

void addPlayArenaConf(ORVL::TConfData& conf);
void addPlayArenaPlayer(ORVL::TProfileDb& profile);
// The board of "play": the fixtures' arena board and its state.
ORVL::TRankBattleInfo playArenaBoard();
// 61, 62 and 63 with the board, 65 with playArenaFightReply(login).
std::vector<ScenarioEntry> playArenaReplies(const ORVL::TProfileDb& profile, const ORVL::TLoginDataOut& login);
// The won fight: the team's first general beats one opposing general in one
// round; the one change above.
ORVL::TPkGridPlayerParamOut playArenaFightReply(const ORVL::TProfileDb& profile, const ORVL::TLoginDataOut& login);

// One-shot answers for tests. A board reply (61 or 62) with the board and the hot data.
ScenarioEntry juZhenReply(uint32_t cmd, const ORVL::TRankBattleInfo& board,
                          const std::map<std::string, ORVL::THotDataInfo>& owners = {});
// A fight reply (65 or 118) with the report and the changes.
ScenarioEntry juZhenFightReply(uint32_t cmd, const ORVL::TPKReport& report,
                               const std::vector<ORVL::TGridChangeInfo>& changes);
// A refusal of any of the board's commands with the code and an empty record.
ScenarioEntry arenaRefusal(uint32_t cmd, int code);

} // namespace standin
