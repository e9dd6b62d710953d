// The stand-in's answers to the bag: using an item (122) and fetching the world
// messages (96), with code 0 or a refusal. Also what "play" holds for the bag:
// the refills, the first box pair with shop rows for both its items, a package
// with its contents, a plain item with a use button, a message template of the
// box-result kind, and code-0 answers to 122 (one item award) and 96 (one world
// message of that template). Built into the standin-scenario tool and the
// tests only, as the fixtures are test code.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "LoginMsg.h"
#include "SocialGameCommDef.h"
#include "SocialMsg.h"
#include "StandinScenarioWriter.h"

namespace standin {

// The commands "play" answers for the bag, in the order playBagReplies lists them.
const uint32_t kBagCommands[] = {122, 96};

// "play"'s bag: kPlayBagPill (use kind 5) held kPlayBagPillHeld times, the box
// pair kPlayBoxItem and kPlayBoxKey held kPlayBoxHeld times each, package
// kPlayBagPackage (its contents kPlayBagPill and the key), the refills 1 and 2
// held kPlayRefillHeld times. The use answer awards kPlayBagAwardCount of
// kPlayBagPill; the message answer fills template kPlayBoxTemplate (kind 397)
// with kPlayBoxMsgPlayer.
const int32_t kPlayBagPill = 61;
const int32_t kPlayBagPillHeld = 5;
const int32_t kPlayBoxItem = 42;
const int32_t kPlayBoxKey = 1658;
const int32_t kPlayBoxHeld = 3;
const int32_t kPlayBagPackage = 1001;
const int32_t kPlayRefillHeld = 2;
const int32_t kPlayBagAwardCount = 2;
const int32_t kPlayBoxTemplate = 9397;
const int32_t kPlayBoxTemplateKind = 397;
extern const char kPlayBoxMsgPlayer[];

// Item rows, the package, the shop rows (currency 1) of the box pair and the template.
void addPlayBagConf(ORVL::TConfData& conf);
// The counts above.
void addPlayBagPlayer(ORVL::TLoginDataOut& login);
// "play"'s code-0 answers to 122 and 96.
std::vector<ScenarioEntry> playBagReplies();

// Beside the bag, for the outfitting of a general: beauty kPlayFreeBeauty won
// (state 3), on no team place and outside the beauty order, so the beauty
// change scene has a row and the home's beauty button is left as it was. Its
// row copies the first beauty's under its own id and name.
const int16_t kPlayFreeBeauty = 1004;
void addPlayFreeBeautyConf(ORVL::TConfData& conf);
void addPlayFreeBeauty(ORVL::TLoginDataOut& login);

// A code-0 answer to 122 for the item at tag 1: the gain, the awards, and the
// item counts it leaves (the items notify).
ScenarioEntry useItemReply(int32_t itemId, int32_t restored, const std::vector<ORVL::TAwardCF>& awards,
                           const std::map<int32_t, int32_t>& countsAfter);
// The same for any item, with no counts; one-shot when once.
ScenarioEntry anyUseItemReply(int32_t restored, const std::vector<ORVL::TAwardCF>& awards, bool once = false);
// A refusal of 122 with code, no data; one-shot when once.
ScenarioEntry useItemRefusal(int code, bool once);
// A code-0 answer to 96 with the messages.
ScenarioEntry worldMsgReply(const std::vector<ORVL::TWorldMsg>& msgs);

} // namespace standin
