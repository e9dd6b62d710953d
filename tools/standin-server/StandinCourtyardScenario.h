// The stand-in's answers to the courtyard: one plate opened (42) with its award
// and the awards of warmth levels reached, every plate opened (44) by beauty with
// the level awards or asking for the plates again, as one-shot answers for tests
// (the plate query's is the hall's plateReply, a lost transfer the interaction
// screen's lostTransfer). Also what "play" holds for the courtyard: passion levels
// and their award rows, the warmth level and value, an opened plate beside the
// hall's, and VIP rows in which the player's own level opens every plate; and
// play's code-0 answers to 42, 43 and 44 that cycle through award types, each
// cycle after the hall's answer to its command. Built into the standin-scenario
// tool and the tests only, as the fixtures are test code.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "LoginMsg.h"
#include "SocialGameCommDef.h"
#include "StandinScenarioWriter.h"

namespace standin {

// play's courtyard: passion levels 0 to kPlayPassionLevels - 1, award rows for
// levels 1 to kPlayPassionLevels; the warmth at kPlayWarmthLevel with
// kPlayWarmthValue; kPlayCourtyardOpened's plate opened with kPlayCourtyardSilver
// silver; privilege 2 open from VIP level kPlayOpenAllVip, at most play's own.
const int32_t kPlayPassionLevels = 6;
const int32_t kPlayWarmthLevel = 2;
const int32_t kPlayWarmthValue = 120;
const int16_t kPlayCourtyardOpened = 1004;
const int32_t kPlayCourtyardSilver = 300;
const int32_t kPlayOpenAllVip = 3;
// The award types the cycles go through after the hall's item awards.
const int32_t kPlayCycleTypes[] = {2, 7, 9};

void addPlayCourtyardConf(ORVL::TConfData& conf);
void addPlayCourtyardPlayer(ORVL::TProfileDb& profile, ORVL::TLoginDataOut& login);
// Cycle entries to follow playBeautyHallReplies: 42 for every beauty the hall keys
// and the standing one (silver, experience, equipment of count 3 with level awards),
// 43 (play's plates, the opened ones' awards of the next type each time), 44 (the
// closed plates' awards by type with level awards).
std::vector<ScenarioEntry> playCourtyardReplies(const ORVL::TConfData& conf, const ORVL::TProfileDb& profile,
                                                const ORVL::TLoginDataOut& login);

// One-shot answers for tests. 42 with the awards and the level awards.
ScenarioEntry courtyardOpenReply(const std::vector<ORVL::TAwardCF>& awards,
                                 const std::vector<ORVL::TAwardCF>& levelAwards = {});
// 44 with the awards by beauty, the level awards by level and the refresh flag.
ScenarioEntry courtyardOpenAllReply(const std::map<int16_t, std::vector<ORVL::TAwardCF>>& awards,
                                    const std::map<int32_t, std::vector<ORVL::TAwardCF>>& levelAwards = {},
                                    bool refreshPlates = false);

} // namespace standin
