// Lookups and derived values over the beauty, sect, prestige, secret book,
// ranked-award and task rows. Reads only; absent keys give the stated result
// and insert nothing (a sect without an entry reads as an empty list).
#pragma once

#include "SocialGameCommDef.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tessel {
namespace conf {

// ---- Beauties
// Growth of a stunt for n intimate beauties: 0 below beautiesNeeded, else
// externalValue x (n - needed), capped so base + growth stays at maxValue
// when maxValue is not 0.
int64_t stuntGrowth(const ORVL::TBeautyBattlefield& stunt, int32_t intimate);
// A stunt value as shown: whole for stunts 1 and 2, else hundredths with up
// to two decimals and trailing zeros dropped (150 -> "1.5").
std::string stuntValueText(int32_t stuntId, int64_t value);
// Number of stunts open for n intimate beauties.
int32_t openStuntCount(const ORVL::TConfData& conf, int32_t intimate);
// Charm points that fill the bar at a charm level (first matching row), 0 when none.
int32_t charmNeeded(const ORVL::TConfData& conf, int32_t charmLevel);
// Passion points that fill the courtyard bar at a passion level.
int32_t passionNeeded(const ORVL::TConfData& conf, int32_t passionLevel);
// Awards for reaching a passion level, rows of one type and id summed.
std::vector<ORVL::TAwardCF> passionLevelAwards(const ORVL::TConfData& conf, int32_t levelReached);
// True when a general counts as bound to a beauty: the player's main general
// (an id above 9999) always, others when listed in her fateGenerals.
bool isMyBeauty(const ORVL::TConfData& conf, int32_t generalId, int32_t beautyId);
// Quiz: choices shown (2, 3 or 4) and the right choice (1..4).
int32_t answerChoiceCount(const ORVL::TAnswerPoolCF& q);
int32_t answerRightChoice(const ORVL::TAnswerPoolCF& q);

// ---- Sects, prestige and secret books
const ORVL::TSectsCF* findSect(const ORVL::TConfData& conf, int32_t sectId); // first row with that id
std::string sectName(const ORVL::TConfData& conf, int32_t sectId);           // "神秘门派" when absent
bool isContestSect(const ORVL::TSectsCF& sect);                              // joinable in the rank contest
bool isBetSect(const ORVL::TSectsCF& sect);                                  // offered in the tournament's group bets
// Prestige ranks of a sect (empty when the sect has none).
const std::vector<ORVL::TPrestigeLvlCF>& prestigeRanks(const ORVL::TConfData& conf, int32_t sectId);
// Index of the current rank (last row with prestigeNeed <= p), -1 below the first.
int32_t currentPrestigeRank(const std::vector<ORVL::TPrestigeLvlCF>& ranks, int64_t prestige);
// Index of the next rank (first row with prestigeNeed > p), -1 when full.
int32_t nextPrestigeRank(const std::vector<ORVL::TPrestigeLvlCF>& ranks, int64_t prestige);
// True when the prestige is not below the threshold of any rank of the sect.
bool prestigeFull(const ORVL::TConfData& conf, int32_t sectId, int64_t prestige);
// Bonus of a base attribute at a rate in ten-thousandths, rounded.
int64_t prestigeBonus(int64_t base, int32_t rate);
enum class BookState { None, Learned, Open, Locked };
// State of a book on the sect screen; rankIndex receives the deciding row's index.
BookState bookState(const ORVL::TConfData& conf, int32_t sectId, int32_t bookId, int64_t prestige, bool learned,
                    int32_t& rankIndex);
// The first level row of a book with that level: true and copied, else false.
bool getEscotericaLvlCF(const ORVL::TConfData& conf, int32_t bookId, int32_t level, ORVL::TEscotericaLvlCF& out);
std::string escotericaLvlDesc(const ORVL::TConfData& conf, int32_t bookId, int32_t level); // "无" when absent
// A book level is usable by a general whose attack kind matches, or by all when 0.
bool bookUsableBy(const ORVL::TEscotericaLvlCF& lvl, int32_t attackType);
// The arena band holding a record (scoreMin <= record <= scoreMax), or null.
const ORVL::TRankBattleAwardCF* findRankBattleBand(const std::vector<ORVL::TRankBattleAwardCF>& bands, int32_t record);

// ---- Ranked-fight awards (rows cover rankFrom <= rank < rankEnd)
const ORVL::TPvpMeiliAward* findPvpMeiliAward(const ORVL::TConfData& conf, int32_t sectId, int32_t rank);
const ORVL::TPvpWeekAward* findPvpWeekAward(const ORVL::TConfData& conf, int32_t sectId, int32_t rank);
const ORVL::TPvpCDAward* findPvpCDAward(const ORVL::TConfData& conf, int32_t sectId, int32_t rank);
// "排名" and rankFrom, or rankFrom "~" rankEnd - 1 for a wider range.
std::string rankRangeText(int32_t rankFrom, int32_t rankEnd);
// Charm shown for a listed rank: in full when better than the player's own
// rank, else 80 per cent (truncated); 0 when no row holds the rank.
int32_t listedRankCharm(const ORVL::TConfData& conf, int32_t sectId, int32_t listedRank, int32_t ownRank);
// "武林盟主", "天下第二", or "前" N "强".
std::string wulinStandingTitle(int32_t standing);

// ---- Tasks, achievements and gifts
int getHonorCF(const ORVL::TConfData& conf, int32_t id, ORVL::THonorCF& out);                 // 1 / 0
int getTaskBasicInfoCF(const ORVL::TConfData& conf, int32_t id, ORVL::TTaskBasicInfoCF& out); // 0 / -1
// Seven-day tasks of a zone: the first-day task with a day order (1..3), the
// task a day screen shows (last row of that day; days past 7 show day 7) and
// the task of a day button (first row of that day). Null when none.
const ORVL::TTaskInfo* firstDayTask(const ORVL::TConfData& conf, int32_t zoneId, int32_t dayOrder);
const ORVL::TTaskInfo* dayScreenTask(const ORVL::TConfData& conf, int32_t zoneId, int32_t day);
const ORVL::TTaskInfo* dayButtonTask(const ORVL::TConfData& conf, int32_t zoneId, int32_t day);
// Opening and closing second of a seven-day task, from local midnight of the start day.
int64_t dayTaskOpenTime(const ORVL::TTaskInfo& task, int64_t startMidnight);
int64_t dayTaskCloseTime(const ORVL::TTaskInfo& task, int64_t startMidnight);
// Day of the repeating login cycle after the first pass: ((total - first pass
// length) mod cycle length) + 1; 0 while in the first pass or without a cycle.
int32_t loginCycleDay(const ORVL::TConfData& conf, int32_t totalLoginDays);
// Highest level gift listed: 25 below agency level 20, else agency level + 5.
int32_t levelGiftShownUpTo(int32_t agencyLevel);
// True for a scene index a go-to button may open (20000..20110).
bool isSceneIndex(int32_t value);

} // namespace conf
} // namespace tessel
