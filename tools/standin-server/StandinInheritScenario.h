// What "play" holds for the inheritance scene and the stand-in's answers to it
// (command 247): the inheritance keys, cost steps and rules text, a giver of
// star 4 outside every team whose level allows inheriting, and two candidates
// of it, one above its level. The answer carries four generals (giver and
// receiver after, then as they were) and the two pay-back counts. Built into
// the standin-scenario tool and the tests only, as the fixtures are test code.
#pragma once

#include <cstdint>
#include <vector>

#include "LoginMsg.h"
#include "SocialGameCommDef.h"
#include "StandinScenarioWriter.h"

namespace standin {

const uint32_t kInheritCommand = 247;
// The giver (star and grade 4, level kPlayInheritGiverLevel, class-up 1) and its
// candidates: kPlayInheritReceiver (grade 3, below its level) and
// kPlayInheritTooHigh (grade 3, above it).
const int16_t kPlayInheritGiver = 1061;
const int16_t kPlayInheritReceiver = 1062;
const int16_t kPlayInheritTooHigh = 1063;
const int16_t kPlayInheritGiverLevel = 35;
// "inherit_passive_soullevel", "inherit_skill_offset", "inherit_channel_offset".
const int32_t kPlayInheritPassiveGrade = 3;
const int32_t kPlayInheritSkillOffset = 1;
const int32_t kPlayInheritChannelOffset = 2000;
// The cost from level 30 up, and the pay-back counts of the answer.
const int32_t kPlayInheritCost = 200;
const int32_t kPlayInheritReturnedSouls = 12;
const int32_t kPlayInheritReturnedPills = 3;
extern const char kPlayInheritRules[];

// Keys (in every zone's set), cost steps, the rules row and the three species.
void addPlayInheritConf(ORVL::TConfData& conf);
// The three generals.
void addPlayInheritPlayer(ORVL::TLoginDataOut& login);
// The answer to an inheritance from giver to receiver of the player: the giver
// back at level 1 without meridians, the receiver at the giver's level with its
// meridians and every aptitude 10 higher, then both as they are; the counts.
ORVL::TInheritOut inheritReply(const ORVL::TLoginDataOut& login, int16_t giver, int16_t receiver, int32_t souls,
                               int32_t pills);
// Code 0 to 247 with inheritReply of play's giver and receiver.
std::vector<ScenarioEntry> playInheritReplies(const ORVL::TLoginDataOut& login);

} // namespace standin
