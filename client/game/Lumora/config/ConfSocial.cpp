/*
 * Computes and looks up values for beauties, sects, prestige, books, PvP awards, honors, tasks and
 * login rewards from TConfData, without state of its own. List lookups go through listOf, so an
 * absent key reads as an empty list and needs no separate check. The three PvP award finders share
 * findRankRow, and the prestige functions work on the list from prestigeRanks, whose positions
 * they return as ranks. Returned pointers and references refer into the caller's tables or a
 * static empty list.
 */
#include "ConfSocial.h"

#include "ConfAwards.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tessel {
namespace conf {

using namespace ORVL;

namespace {

// The list under key, or an empty one: reading never inserts.
template <typename M> const typename M::mapped_type& listOf(const M& table, int32_t key) {
    // Each table type gets its own static empty list, which outlives the call and so can be
    // returned by reference.
    static const typename M::mapped_type kEmpty;
    auto it = table.find(key);
    return it == table.end() ? kEmpty : it->second;
}

template <typename Row> const Row* findRankRow(const std::vector<Row>& rows, int32_t rank) {
    // The upper bound is exclusive: a row with rankFrom 4 and rankEnd 11 covers ranks 4 to 10. The
    // first matching row wins if ranges overlap.
    for (const Row& r : rows)
        if (r.rankFrom <= rank && rank < r.rankEnd)
            return &r;
    return nullptr;
}

} // namespace

int64_t stuntGrowth(const TBeautyBattlefield& stunt, int32_t intimate) {
    if (intimate < stunt.beautiesNeeded)
        return 0;
    int64_t growth =
        static_cast<int64_t>(stunt.externalValue) * (static_cast<int64_t>(intimate) - stunt.beautiesNeeded);
    // The cap applies to base plus growth, and maxValue 0 means no cap. With base 100, external
    // value 5, threshold 10, maximum 150 and intimacy 30, growth is 5 * 20 = 100; the total of 200
    // passes the maximum, so growth is cut to 50.
    if (stunt.maxValue != 0 && stunt.baseValue + growth > stunt.maxValue)
        growth = static_cast<int64_t>(stunt.maxValue) - stunt.baseValue;
    return growth;
}

std::string stuntValueText(int32_t stuntId, int64_t value) {
    if (stuntId == 1 || stuntId == 2)
        return std::to_string(value);
    // Stunts other than 1 and 2 hold hundredths. The sign is written separately because -50 / 100
    // is 0 and would lose it: -50 becomes "-0.5". Trailing zeros are dropped, so 1000 gives "10",
    // 1050 gives "10.5" and 1005 gives "10.05".
    std::string s = (value < 0 ? "-" : "") + std::to_string(std::llabs(value) / 100);
    int64_t frac = std::llabs(value) % 100;
    if (frac == 0)
        return s;
    if (frac % 10 == 0)
        return s + "." + std::to_string(frac / 10);
    return s + "." + (frac < 10 ? "0" : "") + std::to_string(frac);
}

int32_t openStuntCount(const TConfData& conf, int32_t intimate) {
    int32_t n = 0;
    // Uses the same threshold as stuntGrowth, so a stunt counts as open at exactly beautiesNeeded,
    // where its growth is still 0.
    for (const TBeautyBattlefield& s : conf.beautyBattlefields)
        if (s.beautiesNeeded <= intimate)
            ++n;
    return n;
}

int32_t charmNeeded(const TConfData& conf, int32_t charmLevel) {
    for (const TMeiLiLvlCF& r : conf.meiliLvls)
        if (r.level == charmLevel)
            return r.charmNeeded;
    return 0;
}

int32_t passionNeeded(const TConfData& conf, int32_t passionLevel) {
    const auto& rows = conf.beautyArrays;
    if (rows.empty())
        return 0;
    // Levels at or past the last position use the last row: with 10 rows, that is level 9 and up.
    // The empty check above must stay first, since back() needs a row.
    if (passionLevel >= static_cast<int64_t>(rows.size()) - 1)
        return rows.back().expNeeded;
    for (const TBeautyArrayCF& r : rows)
        if (r.level == passionLevel)
            return r.expNeeded;
    return 0;
}

std::vector<TAwardCF> passionLevelAwards(const TConfData& conf, int32_t levelReached) {
    std::vector<TAwardCF> out;
    for (const TArrayLvlAwardCF& r : listOf(conf.arrayLvlAwards, levelReached)) {
        bool merged = false;
        // Entries with the same type and id are added into one, in order of first appearance:
        // counts 5 and 3 of one item become a single award of 8.
        for (TAwardCF& a : out)
            if (a.type == r.type && a.id == r.id) {
                a.count += r.count;
                merged = true;
                break;
            }
        if (!merged)
            out.push_back(makeAward(r.type, r.id, r.count));
    }
    return out;
}

bool isMyBeauty(const TConfData& conf, int32_t generalId, int32_t beautyId) {
    // General ids above 9999 match every beauty without a lookup, even one that has no row.
    if (generalId > 9999)
        return true;
    auto it = conf.beauties.find(static_cast<taf::Short>(beautyId));
    if (it == conf.beauties.end())
        return false;
    const auto& ids = it->second.fateGenerals;
    return std::find(ids.begin(), ids.end(), generalId) != ids.end();
}

// Any stored value other than 2 or 3 counts as four choices.
int32_t answerChoiceCount(const TAnswerPoolCF& q) {
    return q.choiceCount == 2 || q.choiceCount == 3 ? q.choiceCount : 4;
}

int32_t answerRightChoice(const TAnswerPoolCF& q) {
    return q.rightChoice >= 1 && q.rightChoice <= 3 ? q.rightChoice : 4;
}

const TSectsCF* findSect(const TConfData& conf, int32_t sectId) {
    for (const TSectsCF& s : conf.sects)
        if (s.id == sectId)
            return &s;
    return nullptr;
}

std::string sectName(const TConfData& conf, int32_t sectId) {
    const TSectsCF* s = findSect(conf, sectId);
    return s ? s->name : "神秘门派";
}

// The two sect tests differ in both parts. Sect 7 with contestFlag 1 passes isBetSect but not this
// one, while a sect passing this one also passes isBetSect.
bool isContestSect(const TSectsCF& sect) {
    return sect.contestFlag == 1 && sect.id > 100;
}

bool isBetSect(const TSectsCF& sect) {
    return sect.contestFlag != 0 && sect.id != 100;
}

const std::vector<TPrestigeLvlCF>& prestigeRanks(const TConfData& conf, int32_t sectId) {
    return listOf(conf.prestigeLvlsBySect, sectId);
}

// Keeps the last position whose need is met, so the list should rise in prestigeNeed. With needs
// 0, 100 and 300, a prestige of 150 gives index 1 here and index 2 from nextPrestigeRank; -1 means
// no rank is reached yet.
int32_t currentPrestigeRank(const std::vector<TPrestigeLvlCF>& ranks, int64_t prestige) {
    int32_t idx = -1;
    for (size_t i = 0; i < ranks.size(); ++i)
        if (ranks[i].prestigeNeed <= prestige)
            idx = static_cast<int32_t>(i);
    return idx;
}

int32_t nextPrestigeRank(const std::vector<TPrestigeLvlCF>& ranks, int64_t prestige) {
    for (size_t i = 0; i < ranks.size(); ++i)
        if (ranks[i].prestigeNeed > prestige)
            return static_cast<int32_t>(i);
    return -1;
}

// A sect without ranks also counts as full, because nextPrestigeRank finds nothing above the
// prestige in an empty list.
bool prestigeFull(const TConfData& conf, int32_t sectId, int64_t prestige) {
    return nextPrestigeRank(prestigeRanks(conf, sectId), prestige) < 0;
}

int64_t prestigeBonus(int64_t base, int32_t rate) {
    // The rate is in ten-thousandths, and llround rounds halves away from zero: 333 at rate 150 is
    // 4.995, which gives 5.
    return std::llround(static_cast<double>(base) * rate / 10000.0);
}

// rankIndex is set just for Open and Locked; for Learned and None it keeps the caller's value, so
// check the state before using it.
BookState bookState(const TConfData& conf, int32_t sectId, int32_t bookId, int64_t prestige, bool learned,
                    int32_t& rankIndex) {
    if (learned)
        return BookState::Learned;
    const auto& ranks = prestigeRanks(conf, sectId);
    for (size_t i = 0; i < ranks.size(); ++i)
        if (ranks[i].bookId == bookId) {
            rankIndex = static_cast<int32_t>(i);
            return ranks[i].prestigeNeed <= prestige ? BookState::Open : BookState::Locked;
        }
    return BookState::None;
}

bool getEscotericaLvlCF(const TConfData& conf, int32_t bookId, int32_t level, TEscotericaLvlCF& out) {
    for (const TEscotericaLvlCF& r : listOf(conf.escotericaLvlsByBook, bookId))
        if (r.level == level) {
            out = r;
            return true;
        }
    return false;
}

std::string escotericaLvlDesc(const TConfData& conf, int32_t bookId, int32_t level) {
    TEscotericaLvlCF lvl;
    return getEscotericaLvlCF(conf, bookId, level, lvl) ? lvl.desc : "无";
}

bool bookUsableBy(const TEscotericaLvlCF& lvl, int32_t attackType) {
    return lvl.attackKind == 0 || lvl.attackKind == attackType;
}

// Both ends of a score band are inclusive, unlike the rank rows read by findRankRow.
const TRankBattleAwardCF* findRankBattleBand(const std::vector<TRankBattleAwardCF>& bands, int32_t record) {
    for (const TRankBattleAwardCF& b : bands)
        if (b.scoreMin <= record && record <= b.scoreMax)
            return &b;
    return nullptr;
}

const TPvpMeiliAward* findPvpMeiliAward(const TConfData& conf, int32_t sectId, int32_t rank) {
    return findRankRow(listOf(conf.pvpMeiliAwards, sectId), rank);
}

const TPvpWeekAward* findPvpWeekAward(const TConfData& conf, int32_t sectId, int32_t rank) {
    return findRankRow(listOf(conf.pvpWeekAwards, sectId), rank);
}

const TPvpCDAward* findPvpCDAward(const TConfData& conf, int32_t sectId, int32_t rank) {
    return findRankRow(listOf(conf.pvpCDAwards, sectId), rank);
}

std::string rankRangeText(int32_t rankFrom, int32_t rankEnd) {
    std::string s = "排名" + std::to_string(rankFrom);
    // rankEnd is exclusive, so 4 and 11 give "排名4~10", while 4 and 5 cover one rank and give
    // "排名4".
    if (static_cast<int64_t>(rankEnd) != static_cast<int64_t>(rankFrom) + 1)
        s += "~" + std::to_string(static_cast<int64_t>(rankEnd) - 1);
    return s;
}

int32_t listedRankCharm(const TConfData& conf, int32_t sectId, int32_t listedRank, int32_t ownRank) {
    const TPvpMeiliAward* row = findPvpMeiliAward(conf, sectId, listedRank);
    if (!row)
        return 0;
    if (listedRank < ownRank)
        return row->charm;
    // A listed rank equal to or behind the player's own gives 80 percent, rounded down: 99 charm
    // becomes 79. The 64-bit product avoids overflow before the division.
    return static_cast<int32_t>(static_cast<int64_t>(row->charm) * 80 / 100);
}

std::string wulinStandingTitle(int32_t standing) {
    if (standing == 1)
        return "武林盟主";
    if (standing == 2)
        return "天下第二";
    return "前" + std::to_string(standing) + "强";
}

// Ids are searched across the lists of every type. Found is 1 and missing is 0 here, while
// getTaskBasicInfoCF reports 0 for found and -1 for missing.
int getHonorCF(const TConfData& conf, int32_t id, THonorCF& out) {
    for (const auto& type : conf.honorsByType)
        for (const THonorCF& h : type.second)
            if (h.id == id) {
                out = h;
                return 1;
            }
    return 0;
}

int getTaskBasicInfoCF(const TConfData& conf, int32_t id, TTaskBasicInfoCF& out) {
    auto it = conf.taskBasicInfos.find(id);
    if (it == conf.taskBasicInfos.end())
        return -1;
    out = it->second;
    return 0;
}

const TTaskInfo* firstDayTask(const TConfData& conf, int32_t zoneId, int32_t dayOrder) {
    for (const TTaskInfo& t : listOf(conf.dayTasks, zoneId))
        if (t.openDay == 1 && t.dayOrder == dayOrder)
            return &t;
    return nullptr;
}

// Days past 7 show day 7, and the last matching task in table order wins. dayButtonTask takes the
// first match and does not limit the day.
const TTaskInfo* dayScreenTask(const TConfData& conf, int32_t zoneId, int32_t day) {
    if (day > 7)
        day = 7;
    const TTaskInfo* last = nullptr;
    for (const TTaskInfo& t : listOf(conf.dayTasks, zoneId))
        if (t.openDay == day)
            last = &t;
    return last;
}

const TTaskInfo* dayButtonTask(const TConfData& conf, int32_t zoneId, int32_t day) {
    for (const TTaskInfo& t : listOf(conf.dayTasks, zoneId))
        if (t.openDay == day)
            return &t;
    return nullptr;
}

// Day 1 opens at startMidnight itself, and day 3 opens 172800 seconds later.
int64_t dayTaskOpenTime(const TTaskInfo& task, int64_t startMidnight) {
    return startMidnight + (static_cast<int64_t>(task.openDay) - 1) * 86400;
}

int64_t dayTaskCloseTime(const TTaskInfo& task, int64_t startMidnight) {
    // closeDay is not reduced by 1, so the time is the midnight that ends that day: a task opening
    // and closing on day 1 lasts a full 86400 seconds.
    return startMidnight + static_cast<int64_t>(task.closeDay) * 86400;
}

int32_t loginCycleDay(const TConfData& conf, int32_t totalLoginDays) {
    const auto& passes = conf.loginRewards;
    auto first = passes.find(1);
    // Entry 1 holds the first pass and entry 2 the repeating cycle; a missing entry counts as
    // length 0.
    auto cycle = passes.find(2);
    int64_t firstLen = first == passes.end() ? 0 : static_cast<int64_t>(first->second.size());
    int64_t cycleLen = cycle == passes.end() ? 0 : static_cast<int64_t>(cycle->second.size());
    int64_t past = static_cast<int64_t>(totalLoginDays) - firstLen;
    // An empty cycle has no day to land on; treat it as "no cycle" rather than divide by zero.
    if (cycleLen == 0 || past < 0)
        return 0;
    // The remainder plus 1 stays within 1 and the cycle length. With a first pass of 7 and a cycle
    // of 30, 37 login days leave 30 past it, and 30 % 30 + 1 wraps to day 1.
    return static_cast<int32_t>(past % cycleLen + 1);
}

int32_t levelGiftShownUpTo(int32_t agencyLevel) {
    // The two branches meet at level 20: levels up to 20 give 25, and level 21 gives 26.
    return agencyLevel < 20 ? 25 : agencyLevel + 5;
}

bool isSceneIndex(int32_t value) {
    return value >= 20000 && value <= 20110;
}

} // namespace conf
} // namespace tessel
