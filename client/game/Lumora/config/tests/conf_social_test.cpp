// Beauties, sects and prestige, ranked awards, tasks and gifts.
#include "ConfAwards.h"
#include "ConfBuilder.h"
#include "ConfSocial.h"

#include <gtest/gtest.h>

using namespace ORVL;
using namespace tessel;
using namespace tessel::conf;

TEST(Beauties, StuntGrowthAndValueText) {
    TBeautyBattlefield s;
    s.beautiesNeeded = 3;
    s.externalValue = 10;
    s.baseValue = 150;
    s.maxValue = 0;
    EXPECT_EQ(0, stuntGrowth(s, 2));
    // Growth starts above the needed count: 3 gives nothing, 103 gives (103 - 3) * 10 = 1000, and
    // 2 must not turn negative.
    EXPECT_EQ(0, stuntGrowth(s, 3));
    EXPECT_EQ(1000, stuntGrowth(s, 103)); // no cap
    s.maxValue = 200;
    // The cap applies to base plus growth, so only 200 - 150 = 50 of the 1000 remains. A cap equal
    // to the base leaves no room at all.
    EXPECT_EQ(50, stuntGrowth(s, 103));
    s.maxValue = 150;
    EXPECT_EQ(0, stuntGrowth(s, 9));
    // Ids 1 and 2 print the value as it is; 3 and 4 read it as hundredths and drop trailing zeros,
    // so 150 becomes 1.5 and 200 becomes 2.
    struct Case {
        int32_t id;
        int64_t value;
        const char* text;
    } cases[] = {{2, 150, "150"},  {1, 105, "105"}, {3, 150, "1.5"}, {3, 125, "1.25"},
                 {3, 105, "1.05"}, {3, 200, "2"},   {4, 7, "0.07"},  {4, -150, "-1.5"}};
    for (const Case& c : cases)
        EXPECT_EQ(c.text, stuntValueText(c.id, c.value)) << c.id << "/" << c.value;
}

TEST(Beauties, BarsAwardsAndQuiz) {
    TConfData conf = fullConfData(3); // charm levels 1..3, passion levels 0..2 needing 100, 200, 300
    EXPECT_EQ(200, charmNeeded(conf, 2));
    EXPECT_EQ(0, charmNeeded(conf, 9));
    EXPECT_EQ(100, passionNeeded(conf, 0));
    EXPECT_EQ(200, passionNeeded(conf, 1));
    EXPECT_EQ(300, passionNeeded(conf, 2));  // at the last row's position
    EXPECT_EQ(300, passionNeeded(conf, 40)); // beyond it
    // Too high a level uses the last row, but a negative level or an empty table gives 0.
    EXPECT_EQ(0, passionNeeded(conf, -1));
    EXPECT_EQ(0, passionNeeded(TConfData(), 0));
    std::vector<TAwardCF> awards = passionLevelAwards(conf, 1); // two lines of one item
    // An assert, not an expectation: the lines below index the first award and must not run on an
    // empty list.
    ASSERT_EQ(1u, awards.size());
    EXPECT_EQ(4, awards[0].count);
    EXPECT_EQ(10000, awards[0].param4);
    EXPECT_TRUE(passionLevelAwards(conf, 9).empty());
    EXPECT_EQ(3, openStuntCount(conf, 3));
    EXPECT_EQ(0, openStuntCount(conf, 2));
    TAnswerPoolCF q;
    // Counts of 0, 1 and 5 all turn into 4, while the 3 below is kept.
    for (int16_t n : {0, 1, 4, 5}) {
        q.choiceCount = n;
        EXPECT_EQ(4, answerChoiceCount(q));
    }
    q.choiceCount = 3;
    EXPECT_EQ(3, answerChoiceCount(q));
    q.rightChoice = 0;
    EXPECT_EQ(4, answerRightChoice(q));
    q.rightChoice = 3;
    EXPECT_EQ(3, answerRightChoice(q));
}

TEST(Beauties, BoundGenerals) {
    TConfData conf = ConfBuilder().beauty(1005, "林诗音", 3).build();
    conf.beauties[1005].fateGenerals = {7};
    EXPECT_TRUE(isMyBeauty(conf, 7, 1005));
    EXPECT_FALSE(isMyBeauty(conf, 8, 1005));
    EXPECT_TRUE(isMyBeauty(conf, 10001, 1005));  // the main general always counts
    // Beauty 1006 has no row, so no general is bound to her.
    EXPECT_FALSE(isMyBeauty(conf, 7, 1006));
}

TEST(Sects, NamesAndFlags) {
    TConfData conf =
        ConfBuilder().sect(100, "保留", 1).sect(101, "少林", 1).sect(102, "武当", 2).sect(103, "峨眉", 0).build();
    EXPECT_EQ("武当", sectName(conf, 102));
    EXPECT_EQ("神秘门派", sectName(conf, 9));
    // Both arrays are matched to the sects by index and must follow the order in which the builder
    // adds them. Sect 100 is in neither group although its last argument equals that of 101.
    const bool contest[] = {false, true, false, false};
    const bool bet[] = {false, true, true, false};
    for (size_t i = 0; i < conf.sects.size(); ++i) {
        EXPECT_EQ(contest[i], isContestSect(conf.sects[i])) << conf.sects[i].id;
        EXPECT_EQ(bet[i], isBetSect(conf.sects[i])) << conf.sects[i].id;
    }
}

TEST(Sects, PrestigeRanksAndBooks) {
    TConfData conf = fullConfData(); // sect 101: ranks at 100 (book 1) and 500 (book 1)
    // Gives the second rank its own book, so a book leads to exactly one rank in the checks below.
    conf.prestigeLvlsBySect[101][1].bookId = 2;
    const auto& ranks = prestigeRanks(conf, 101);
    // Ranks are indexes and a threshold counts as reached at its exact value. Below 100 there is
    // no current rank, so it is -1 and the next is 0; from 500 on there is no next rank.
    struct Case {
        int64_t prestige;
        int32_t current, next;
    } cases[] = {{0, -1, 0}, {99, -1, 0}, {100, 0, 1}, {499, 0, 1}, {500, 1, -1}, {9999, 1, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.current, currentPrestigeRank(ranks, c.prestige)) << c.prestige;
        EXPECT_EQ(c.next, nextPrestigeRank(ranks, c.prestige)) << c.prestige;
    }
    EXPECT_TRUE(prestigeRanks(conf, 999).empty());
    EXPECT_EQ(0u, conf.prestigeLvlsBySect.count(999));
    EXPECT_FALSE(prestigeFull(conf, 101, 499));
    EXPECT_TRUE(prestigeFull(conf, 101, 500));
    int32_t idx = -7;
    // A learned book stays learned even at prestige 0; the threshold matters only for books not
    // learned yet.
    EXPECT_EQ(BookState::Learned, bookState(conf, 101, 2, 0, true, idx));
    EXPECT_EQ(BookState::Locked, bookState(conf, 101, 2, 499, false, idx));
    // The index of the rank that grants the book, here the one at 500, is handed back while the
    // book is still locked.
    EXPECT_EQ(1, idx);
    EXPECT_EQ(BookState::Open, bookState(conf, 101, 2, 500, false, idx));
    EXPECT_EQ(BookState::None, bookState(conf, 101, 3, 500, false, idx));
    // The rate is in ten-thousandths: 1500 * 1000 / 10000 = 150.
    EXPECT_EQ(150, prestigeBonus(1500, 1000));
    EXPECT_EQ(2, prestigeBonus(15, 1000)); // 1.5 rounds up
    EXPECT_EQ("第一层", escotericaLvlDesc(conf, 1, 1));
    EXPECT_EQ("无", escotericaLvlDesc(conf, 1, 2));
    TEscotericaLvlCF lvl;
    lvl.attackKind = 0;
    // Kind 0 suits a general of another kind too, while kind 1 has to match exactly.
    EXPECT_TRUE(bookUsableBy(lvl, 2));
    lvl.attackKind = 1;
    EXPECT_TRUE(bookUsableBy(lvl, 1));
    EXPECT_FALSE(bookUsableBy(lvl, 2));
}

TEST(Sects, ArenaBandsIncludeBothEnds) {
    TRankBattleAwardCF band;
    band.scoreMin = 1000;
    band.scoreMax = 1200;
    std::vector<TRankBattleAwardCF> bands = {band};
    EXPECT_NE(nullptr, findRankBattleBand(bands, 1000));
    EXPECT_NE(nullptr, findRankBattleBand(bands, 1200));
    EXPECT_EQ(nullptr, findRankBattleBand(bands, 999));
    EXPECT_EQ(nullptr, findRankBattleBand(bands, 1201));
}

TEST(RankedAwards, RangesTextsAndCharm) {
    TConfData conf = fullConfData(); // sect 101: charm 99 for ranks 1..10, pay for ranks 1..3
    EXPECT_NE(nullptr, findPvpMeiliAward(conf, 101, 1));
    EXPECT_NE(nullptr, findPvpMeiliAward(conf, 101, 10));
    EXPECT_EQ(nullptr, findPvpMeiliAward(conf, 101, 11));
    EXPECT_EQ(nullptr, findPvpMeiliAward(conf, 102, 1));
    EXPECT_EQ(30, findPvpCDAward(conf, 101, 3)->honor);
    EXPECT_EQ(nullptr, findPvpCDAward(conf, 101, 4));
    EXPECT_NE(nullptr, findPvpWeekAward(conf, 101, 1));
    // The failed search for sect 102 must not add it to the table.
    EXPECT_EQ(0u, conf.pvpMeiliAwards.count(102));
    // The second number is the first rank outside the range, so 3 and 4 name rank 3 alone, and 4
    // and 11 name 4 to 10.
    EXPECT_EQ("排名3", rankRangeText(3, 4));
    EXPECT_EQ("排名4~10", rankRangeText(4, 11));
    EXPECT_EQ(99, listedRankCharm(conf, 101, 7, 8));
    // Charm is 20 lower, 99 - 20 = 79, once the last argument is no greater than the rank before
    // it; 8 against 7 keeps the full 99.
    EXPECT_EQ(79, listedRankCharm(conf, 101, 7, 7));
    EXPECT_EQ(79, listedRankCharm(conf, 101, 7, 2));
    EXPECT_EQ(0, listedRankCharm(conf, 101, 20, 30));
    EXPECT_EQ("武林盟主", wulinStandingTitle(1));
    EXPECT_EQ("天下第二", wulinStandingTitle(2));
    EXPECT_EQ("前8强", wulinStandingTitle(8));
}

TEST(Tasks, HonourAndTaskLookups) {
    TConfData conf = fullConfData(2);
    THonorCF honor;
    // The return values run opposite ways: 1 is a hit and 0 a miss for honours, while for tasks 0
    // is a hit and -1 a miss.
    EXPECT_EQ(1, getHonorCF(conf, 20001, honor));
    EXPECT_EQ(20001, honor.chainId);
    EXPECT_EQ(0, getHonorCF(conf, 5, honor));
    TTaskBasicInfoCF task;
    EXPECT_EQ(0, getTaskBasicInfoCF(conf, 2, task));
    EXPECT_EQ(-1, getTaskBasicInfoCF(conf, 9, task));
}

TEST(Tasks, SevenDayTasksAndWindows) {
    TConfData conf;
    auto task = [](int32_t id, int32_t openDay, int32_t order) {
        TTaskInfo t;
        t.id = id;
        t.openDay = openDay;
        t.closeDay = 7;
        t.dayOrder = order;
        return t;
    };
    // Ids and day orders differ on purpose, so a search by order cannot pass by matching ids.
    // Tasks 4 and 5 open on the same day with equal order, which separates the screen lookup from
    // the button lookup.
    conf.dayTasks[3] = {task(1, 1, 2), task(2, 1, 1), task(3, 1, 3), task(4, 2, 0), task(5, 2, 0), task(7, 7, 0)};
    EXPECT_EQ(2, firstDayTask(conf, 3, 1)->id);
    EXPECT_EQ(3, firstDayTask(conf, 3, 3)->id);
    EXPECT_EQ(nullptr, firstDayTask(conf, 3, 4));
    // Of two tasks opening on day 2, the screen takes the later one and the button the earlier
    // one.
    EXPECT_EQ(5, dayScreenTask(conf, 3, 2)->id);
    EXPECT_EQ(4, dayButtonTask(conf, 3, 2)->id);
    // Day 9 is past the last day and still finds the task of day 7.
    EXPECT_EQ(7, dayScreenTask(conf, 3, 9)->id);
    EXPECT_EQ(nullptr, dayScreenTask(conf, 4, 2));
    // Days count from 1, so day 2 opens one day after the start. The close day is included in
    // full: day 7 closes after 7 whole days.
    EXPECT_EQ(1000 + 86400, dayTaskOpenTime(task(0, 2, 0), 1000));
    EXPECT_EQ(1000 + 7 * 86400, dayTaskCloseTime(task(0, 2, 0), 1000));
}

TEST(Gifts, LoginCycleAndLevelGiftRange) {
    TConfData conf = fullConfData(3); // first pass of 3 days, a cycle of 3 days
    EXPECT_EQ(0, loginCycleDay(conf, 2));
    // The cycle starts once the first pass of 3 days is over: (3 - 3) % 3 + 1 = 1, and day 6 is
    // back at 1. During the first pass the answer is 0.
    EXPECT_EQ(1, loginCycleDay(conf, 3));
    EXPECT_EQ(2, loginCycleDay(conf, 4));
    EXPECT_EQ(1, loginCycleDay(conf, 6));
    conf.loginRewards.erase(2);
    EXPECT_EQ(0, loginCycleDay(conf, 10)); // no cycle: nothing to divide by
    // The results fit the next full ten plus 5: 19 goes up to 20 and shows 25, while 20 is already
    // full and shows 25 too.
    EXPECT_EQ(25, levelGiftShownUpTo(19));
    EXPECT_EQ(25, levelGiftShownUpTo(20));
    EXPECT_EQ(35, levelGiftShownUpTo(30));
    EXPECT_FALSE(isSceneIndex(19999));
    EXPECT_TRUE(isSceneIndex(20000));
    // Both ends of the range, 20000 and 20110, belong to it.
    EXPECT_TRUE(isSceneIndex(20110));
    EXPECT_FALSE(isSceneIndex(20111));
}
