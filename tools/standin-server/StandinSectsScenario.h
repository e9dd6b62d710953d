// What "play" holds for the sects and secret books, and its code-0 answers to
// their requests: the sect table of sects 101 to 111 (all but kPlayClosedSect
// open to the contest and the tournament's bets) with names, gift items
// (kPlayGiftPrestige prestige a gift, a price and an item value) and four
// prestige rows each unlocking the sect's four books; every book with three
// levels, each level's skill and its cultivation row; the insight pill
// (item 13) with its sale row; sect events 301 (two options) and 302 (three)
// described in every sect. The player holds kPlayPillCount pills and
// kPlayGiftCount gift items of sect 101, prestige kPlaySectPrestige with sect
// 101 (past three rows, so the third row's book, kPlayLearnableBook, waits to be
// learnt), a newly gained record with sect kPlayNewSect (kPlayNewSectPrestige,
// below its first row), and the events 301 and 302 pending. Built into the
// standin-scenario tool and the tests only, as the fixtures are test code.
#pragma once

#include <cstdint>
#include <vector>

#include "LoginMsg.h"
#include "SocialGameCommDef.h"
#include "StandinScenarioWriter.h"

namespace standin {

const int32_t kPlayFirstSect = 101;
const int32_t kPlayLastSect = 111;
// Every sect but this one is open to the contest and the tournament's sect bet (tag 5 at 1).
const int32_t kPlayClosedSect = 111;
const int32_t kPlayBookSect = 101;
const int32_t kPlayNewSect = 109;
const int32_t kPlaySectPrestige = 800;
const int32_t kPlayNewSectPrestige = 30;
// Sect s's gift item is kPlayGiftItemBase + s - 100; each gift gives kPlayGiftPrestige.
const int32_t kPlayGiftItemBase = 70;
const int32_t kPlayGiftPrestige = 10;
const int32_t kPlayGiftPrice = 20;
const int32_t kPlayGiftValue = 10;
const int32_t kPlayGiftCount = 5;
// Sect 101's books in row order: the two the formation's generals use, the
// fixture's book 1, then a fourth.
const int32_t kPlayBookSectBooks[4] = {201, 202, 1, 203};
const int32_t kPlayLearnableBook = 1;
const int32_t kPlayBookLevels = 3;
const int32_t kPlayPillItem = 13;
const int32_t kPlayPillSale = 2013;
const int32_t kPlayPillPrice = 10;
const int32_t kPlayPillCount = 5;
const int32_t kPlayFirstEvent = 301;
const int32_t kPlaySecondEvent = 302;

// Sect s's four prestige thresholds.
std::vector<int32_t> playSectThresholds(int32_t sectId);
// Sect s's four books in row order.
std::vector<int32_t> playSectBooks(int32_t sectId);
// The skill of a book's level.
int16_t playBookSkill(int32_t sectId, int32_t bookIndex, int32_t level);

void addPlaySectsConf(ORVL::TConfData& conf, const std::vector<int32_t>& zones);
void addPlaySectsPlayer(ORVL::TProfileDb& profile, ORVL::TLoginDataOut& login);
// 20 keyed by sect and count (tags 1 and 3): the prestige held plus the gifts';
// 21 plain; 22 keyed by book (tag 2): the next level, a success; 87 keyed by
// general and skill (tags 1 and 2) for every skill of the team's generals: the
// skill one level up, and by general alone: a failure raising the insight;
// 136 keyed by event, option type and sect (tags 1 to 3): the option's award
// and the events left.
std::vector<ScenarioEntry> playSectsReplies(const ORVL::TConfData& conf, const ORVL::TLoginDataOut& login);

} // namespace standin
