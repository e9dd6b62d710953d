// The stand-in's answers to the hero's role level-up (command 86) and the star
// class-up of an ordinary general (command 219): code 0 carrying the general as
// the client should hold it afterwards, or an error code with the record's empty
// form. Built into the standin-scenario tool and the tests only, as the fixtures
// are test code.
#pragma once

#include <cstdint>

#include "PlayerState.h"
#include "SocialGameCommDef.h"
#include "StandinScenarioWriter.h"

namespace standin {

const uint32_t kRoleLvUpCommand = 86;
const uint32_t kClassUpCommand = 219;

// Code 0 with the general after the step; one-shot when once.
ScenarioEntry roleLvUpReply(const ORVL::TGeneralInfo& raised, bool once = false);
ScenarioEntry classUpReply(const ORVL::TGeneralInfo& raised, bool once = false);
// The code with no general; one-shot when once.
ScenarioEntry roleLvUpErrorReply(int code, bool once = false);
ScenarioEntry classUpErrorReply(int code, bool once = false);

} // namespace standin
