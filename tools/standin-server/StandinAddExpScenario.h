// The stand-in's answers to the experience books of the cultivation screen
// (command 19): code 0 with the general as the books leave it, or an error
// code whose text the configuration holds. Built into the standin-scenario
// tool and the tests only, as the fixtures are test code.
#pragma once

#include <cstdint>

#include "ConfBuilder.h"
#include "LoginMsg.h"
#include "StandinScenarioWriter.h"

namespace standin {

const uint32_t kCmdAddExp = 19;
// The code of the failing answer; addAddExpConf puts its text in the configuration.
const int kAddExpErrorCode = 1901;
extern const char kAddExpErrorText[];
const int32_t kExpPerBook = 10000;

// The error text of kAddExpErrorCode.
void addAddExpConf(ORVL::TConfData& conf);
// The general after count books: its experience grows by count x kExpPerBook
// (held to the 32-bit range); levels are left as they are.
ORVL::TGeneralInfo generalWithBooks(ORVL::TGeneralInfo general, int32_t count);
// Code 0 carrying the general.
ScenarioEntry addExpReply(const ORVL::TGeneralInfo& general, bool once = false);
// The code (kAddExpErrorCode by default) with the reply's empty record.
ScenarioEntry addExpErrorReply(bool once, int code = kAddExpErrorCode);

} // namespace standin
