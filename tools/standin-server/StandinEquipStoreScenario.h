// The stand-in's answers to the equipment store and the fragment scene: a
// piece sold (27) and equipment composed from fragments (29), each with code 0
// or with kEquipStoreErrorCode. Also what "play" holds for the equipment
// screens: a store of pieces over every part and quality, fragments of three
// kinds with their compose rules, silver, the VIP privileges of unlocking a
// book slot, filling up fragments and strengthening past the cap at the
// player's VIP level, a general with a locked book slot, and code-0 answers to
// wearing (24), strengthening (26) and the energy refill (89). Built into the
// standin-scenario tool and the tests only, as the fixtures are test code.
#pragma once

#include <cstdint>
#include <vector>

#include "ConfBuilder.h"
#include "LoginMsg.h"
#include "StandinScenarioWriter.h"

namespace standin {

// The commands answered by equipStoreReplies, in the order it lists them.
const uint32_t kEquipStoreCommands[] = {27, 29};

// The code of the failing answers; "play"'s configuration holds its text.
const int kEquipStoreErrorCode = 1311;
extern const char kEquipStoreErrorText[];

// "play"'s stored pieces beside the formation's weapon and ring: with those, every
// part (1 to 5) and every quality (1 to 5) is in store. No weapon, so the
// formation's better weapon stays the only one of its part.
struct PlayEquipPiece {
    int32_t id;
    const char* name;
    int32_t quality;
    int32_t part;
    int32_t basePrice;
    int32_t level; // the stored piece's level
};
extern const PlayEquipPiece kPlayEquipPieces[10];

// Fragments of three kinds: kPlayComposableChip held kPlayChipNeed times (enough),
// kPlayFillableChip kPlayFillableHeld times with a fill-up rule for the missing
// count, kPlayShortChip kPlayShortHeld times without a rule for its missing count.
// Each chip's id is the id of the piece it composes into.
const int32_t kPlayComposableChip = 31441;
const int32_t kPlayFillableChip = 31341;
const int32_t kPlayShortChip = 31551;
const int32_t kPlayChipNeed = 10;
const int32_t kPlayFillableHeld = 7;
const int32_t kPlayShortHeld = 2;
const int32_t kPlayFillPrice = 60;
// Silver held (item 10000): a few strengthening levels of a low piece.
const int32_t kPlaySilver = 2400;
// The VIP row of the player's level adds this many strengthening levels.
const int32_t kPlayStrengthenBonus = 5;
// The general whose second book slot is locked (no slot opened beyond the first).
const int16_t kPlayLockedBookGeneral = 1003;

// The rows of the pieces above, their compose rules (keyed 30000 + id: the base
// rule at missing count 0, fill-up rules at missing counts 1 to 3), the VIP
// columns of privileges 3, 4 and 13 on the row of the player's VIP level, and the
// text of kEquipStoreErrorCode.
void addPlayEquipConf(ORVL::TConfData& conf);
// The pieces above in store beside the formation's, the fragments, the silver and
// the locked book slot.
void addPlayEquipPlayer(ORVL::TLoginDataOut& login);

// Code 0 to 27 and 29 for the player given: a sale of each stored piece, keyed by
// its id and level (tags 1 and 3), takes one such piece out of the store; a
// compose of each fragment kind, keyed by its id (tag 1) and the fill-up flag (tag
// 2), puts one piece of level 0 into the store and takes the fragments the rule
// needs (all of them when filling up). A request matching no key gets an empty
// notify with code 0.
std::vector<ScenarioEntry> equipStoreReplies(const ORVL::TLoginDataOut& login, const ORVL::TConfData& conf);
// kEquipStoreErrorCode to 27 and 29, no data; one-shot when once.
std::vector<ScenarioEntry> equipStoreErrorReplies(bool once);
// "play"'s code-0 answers to wearing (24), strengthening (26) and the energy
// refill (89), each with an empty record.
std::vector<ScenarioEntry> playEquipReplies();

} // namespace standin
