// What "play" holds and answers for the sect selection of the rank contest: the
// player without a sect (TRankDb sect 0), best rank kPlayChoiceBestRank once in
// sect kPlayChoiceSect, and prestige records with sects 104 and 105 besides the
// sects' own (known sects may be joined from their tiles). Code-0 answers: 125
// joins kPlayChoiceSect with a ladder of 20 and the player last (rank 20); 128 the
// last twenty members of the full sect kPlayChoiceFullSect; 129 the first 150
// members of kPlayChoiceSect; 127 the accepted quit, due an hour after the server
// time; 133 the withdrawn quit, the player still in kPlayChoiceSect. Built into
// the standin-scenario tool and the tests only, as the fixtures are test code.
#pragma once

#include <cstdint>
#include <vector>

#include "LoginMsg.h"
#include "ProfileDb.h"
#include "SectRankMsg.h"
#include "StandinScenarioWriter.h"

namespace standin {

// The commands answered by playSectChoiceReplies, in the order it lists them.
const uint32_t kSectChoiceCommands[] = {125, 127, 128, 129, 133};

const int32_t kPlayChoiceSect = 104;
const int32_t kPlayChoiceOtherSect = 105;
const int32_t kPlayChoiceFullSect = 105;
const int32_t kPlayChoiceBestRank = 3;
const int32_t kPlayChoicePrestige = 20;
const int32_t kPlayChoiceLadder = 20;
const int32_t kPlayChoiceLastCount = 20;
const int32_t kPlayChoiceTopCount = 150;
const int32_t kPlayChoiceQuitDelay = 3600;

void addPlaySectChoicePlayer(ORVL::TProfileDb& profile, ORVL::TLoginDataOut& login);
// A member of the sect at that rank (the player himself at uid).
ORVL::TArenaUserData playSectMember(int32_t sectId, int32_t rank);
std::vector<ScenarioEntry> playSectChoiceReplies(uint32_t playerUid, int32_t serverTime);

} // namespace standin
