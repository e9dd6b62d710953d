// The stand-in's answers to what the formation screen and its pop-ups send:
// the fight order (17) and the tournament order (172), one-key equip (215),
// equipment, book and beauty taken off (25, 31, 41), a book slot opened (32),
// the substitute team (208) and the friend request (59); each with code 0 or
// with kFormationErrorCode. Also what "play" holds for that screen: equipment on
// the team, a better piece and an idle book in store, a substitute general, and
// the configuration rows they need. Built into the standin-scenario tool and
// the tests only, as the fixtures are test code.
#pragma once

#include <cstdint>
#include <vector>

#include "ConfBuilder.h"
#include "LoginMsg.h"
#include "StandinScenarioWriter.h"

namespace standin {

// The commands answered here, in the order formationReplies lists them.
const uint32_t kFormationCommands[] = {17, 172, 215, 25, 31, 32, 41, 208, 59};

// The code of the failing answers; "play"'s configuration holds its text.
const int kFormationErrorCode = 1207;
extern const char kFormationErrorText[];

// "play"'s formation: the substitute general on slot 1, the better stored weapon,
// the idle book (and the book worn by general 1002), all in sect kFormationSect.
const int16_t kPlaySubstitute = 1007;
const int32_t kPlayBetterWeapon = 30101;
const int32_t kPlayWornWeapon = 30102;
const int32_t kPlayWornBook = 201;
const int32_t kPlayIdleBook = 202;
const int32_t kFormationSect = 101;

// The configuration rows of the formation's generals, equipment and books: a
// species for each of 10001, 1002, 1003 and 1007 (sect kFormationSect, type 1
// to 3, grade 2, five skills), the seven pieces below, books 201 and 202 with a
// level row each, and the text of kFormationErrorCode.
void addPlayFormationConf(ORVL::TConfData& conf);
// The player's formation: worn equipment on positions 1 and 2 (the weapon
// kPlayWornWeapon at level 3 on the hero; armour and boots on position 2),
// stored pieces (kPlayBetterWeapon at level 5, of a higher quality than the worn
// weapon, and a ring), the idle book beside the book 1002 wears, general 1007
// on substitute slot 1, and the tournament team a copy of the battle team.
void addPlayFormationPlayer(ORVL::TLoginDataOut& login);

// The order answers of cmd (17 or 172) for a team: for each order of its
// members, keyed by the request's order list (tag 1, "2,1,0": for each new
// position the old one), the team's generals in that order with their new
// positions; the answers of 17 set the session's mark kPlayTeamOrderMark to that
// order. A request of another length gets none of these.
std::vector<ScenarioEntry> teamOrderReplies(uint32_t cmd, const ORVL::TLoginDataOut& login,
                                            const std::vector<ORVL::TTeamGeneralDb>& team);
// The plain order answer of cmd (17 or 172): the battle team (for 172 the
// tournament team) in the order it stands.
ScenarioEntry teamInOrderReply(uint32_t cmd, const ORVL::TLoginDataOut& login);
// One-key equip: the worn grid as the player holds it; with a gain above 0 the
// first team general's power rises by it (the notify's general details), which
// the client counts as its pending power gain.
ScenarioEntry oneKeyEquipReply(const ORVL::TLoginDataOut& login, int32_t gain, bool once = false);
// The session mark the fight order's answers set: the order last answered.
extern const char kPlayTeamOrderMark[];
// Code 0 to every command of kFormationCommands: the order answers of 17 and
// 172 and a plain answer of each in the team's current order, one-key equip
// without a gain (after an order answered, the grid's positions in that order,
// each general's pieces with it), empty notifies for 25, 31, 32 and 41, the current team and
// substitutes for 208, an empty friend list for 59.
std::vector<ScenarioEntry> formationReplies(const ORVL::TLoginDataOut& login);
// kFormationErrorCode to every command of kFormationCommands, no data; one-shot
// when once.
std::vector<ScenarioEntry> formationErrorReplies(bool once);

} // namespace standin
