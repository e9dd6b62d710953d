// The stand-in's answers to what the equipment change and strengthening scenes
// send: wearing a piece (24), taking one off (25) and strengthening (26), each
// with code 0 or with a refusal code, and the texts of those codes. Built into
// the standin-scenario tool and the tests only, as the fixtures are test code.
#pragma once

#include <cstdint>
#include <vector>

#include "ConfBuilder.h"
#include "StandinScenarioWriter.h"

namespace standin {

// The commands answered here, in the order equipSceneReplies lists them.
const uint32_t kEquipSceneCommands[] = {24, 25, 26};

// Refusals the server gives these commands: a piece that cannot be worn, too
// little silver and the strengthening cap (the last two the client also checks
// itself before sending, with the same texts).
const int kEquipWearRefusedCode = 1301;
const int kEquipNoSilverCode = 120;
const int kEquipLevelCapCode = 148;
extern const char kEquipWearRefusedText[];
extern const char kEquipNoSilverText[];
extern const char kEquipLevelCapText[];

// The texts of the three refusal codes.
void addEquipSceneConf(ORVL::TConfData& conf);
// Code 0 to each of kEquipSceneCommands with an empty notify: the client's
// reply handlers apply the change it asked for.
std::vector<ScenarioEntry> equipSceneReplies();
// code to each of kEquipSceneCommands with an empty record; one-shot when once.
std::vector<ScenarioEntry> equipSceneErrorReplies(int code, bool once);

} // namespace standin
