// The stand-in's answers to the aptitude rebuild (command 18): code 0 with the
// general rebuilt (new aptitudes, the rest as the player holds it), or an error
// code with the record's empty form. Built into the standin-scenario tool and
// the tests only, as the fixtures are test code.
#pragma once

#include <cstdint>

#include "PlayerState.h"
#include "SocialGameCommDef.h"
#include "StandinScenarioWriter.h"

namespace standin {

const uint32_t kRenewCommand = 18;
// The code of the refused rebuild; addRenewConf puts its text in the configuration.
const int kRenewErrorCode = 1218;
extern const char kRenewErrorText[];

// The general with its five aptitudes replaced (external attack, external
// defence, HP, internal attack, internal defence).
ORVL::TGeneralInfo rebuiltGeneral(const ORVL::TGeneralInfo& held, const int32_t (&aptitudes)[5]);
// Code 0 carrying the rebuilt general; one-shot when once.
ScenarioEntry renewReply(const ORVL::TGeneralInfo& rebuilt, bool once = false);
// kRenewErrorCode (or code) with no general; one-shot when once.
ScenarioEntry renewErrorReply(bool once = false, int code = kRenewErrorCode);
// The error text of kRenewErrorCode.
void addRenewConf(ORVL::TConfData& conf);

} // namespace standin
