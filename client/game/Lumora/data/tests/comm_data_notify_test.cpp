// Applying a reply's change notify to the small world: kind order and erasing,
// the profile codes, decimal reads, the equipment kinds with their per-notify
// bound, general details and the power gain, the general query of kind 4, the
// message of kind 9, the list kinds and the JCE-valued kinds with their failure.
#include "CommData.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <tuple>

#include "FileLoger.h"
#include "SmallWorld.h"
#include "alloc_meter.h"
#include "app_file.h"
#include "app_os.h"
#include "fake_clock.h"

namespace tessel {
namespace {

using Changes = std::map<int32_t, std::map<int32_t, std::string>>;
using W = SmallWorld;

// Global because the sender is set as a plain function pointer, which can't carry a reference to
// the test. SetUp empties it, so each test sees its own queries.
std::vector<std::vector<int32_t>> g_queries;

void recordQuery(CommData&, const std::vector<int32_t>& generalIds) {
    g_queries.push_back(generalIds);
}

// Turns the pieces into tuples of id, level and quality, which compare and print without operators
// on the game's own type.
std::vector<std::tuple<int32_t, int32_t, int32_t>> notifyRows(const std::vector<TEquipmentSort>& list) {
    std::vector<std::tuple<int32_t, int32_t, int32_t>> out;
    for (const auto& e : list)
        out.emplace_back(e.id, e.level, e.quality);
    return out;
}
using Rows = std::vector<std::tuple<int32_t, int32_t, int32_t>>;

class NotifyTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/lumora_notify_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        m_root = tmpl;
        // The logger has to go before the data root changes. One left over from an earlier test
        // could go on writing under the old root.
        FileLoger::deleteInstance();
        appSetAppDataRoot(m_root);
        SmallWorld::fill(d);
        g_queries.clear();
    }
    void TearDown() override {
        // The sender is static and outlives the test's CommData. Left in place, it would record
        // for the next test, and the test that expects no client would fail.
        CommData::setGeneralQuerySender(nullptr);
        FileLoger::deleteInstance();
        appDeleteFile(m_root.c_str());
    }
    // Replaces the whole set of changes, so kinds left over from an earlier notify are gone. The
    // notify's other fields, such as aux1, are kept.
    void apply(const Changes& changes) {
        d.m_stDataNotify.changes = changes;
        d.updateLocalDataBuffer();
    }
    // Lines of the game log that contain `part`.
    int logLines(const std::string& part) {
        // Drops the logger first, so that its lines are in the file before it is read. A test may
        // log and count again afterwards.
        FileLoger::deleteInstance();
        std::ifstream in(m_root + "/log.txt");
        std::string line;
        int n = 0;
        while (std::getline(in, line))
            n += line.find(part) != std::string::npos ? 1 : 0;
        return n;
    }
    // Comparing encoded bytes covers the whole encoded profile at once, including fields a test
    // does not name.
    std::string profileBytes() const { return taf::jceBytes(d.m_stProfile); }

    lumora_test::FakeClock clock{1700000000000ULL};
    std::string m_root;
    CommData d;
};

TEST_F(NotifyTest, ItemsApplyBeforeCurrenciesAndHandledKindsAreErased) {
    d.m_stDataNotify.aux1 = 4;
    // The order written here does not count, as the map sorts the kinds. The item in kind 2 sets
    // 50 and code 41 in kind 17 sets 60, so the final 60 means that kind 17 ran after kind 2.
    apply({{17, {{41, "60"}}}, {2, {{10001, "50"}}}, {5, {{1, "x"}}}, {11, {{2, "y"}}}});
    EXPECT_EQ(d.m_stLoginData.yuanBao, 60);
    EXPECT_EQ(d.m_stLoginData.items[10001], 50);
    EXPECT_EQ(d.m_stYuanBaoStatus.yuanBao, 50);
    // Kinds 5 and 11 are not handled and stay in the notify, while the applied ones have left it.
    EXPECT_EQ(d.m_stDataNotify.changes, (Changes{{5, {{1, "x"}}}, {11, {{2, "y"}}}}));
    EXPECT_EQ(d.m_stDataNotify.aux1, 4);
}

TEST_F(NotifyTest, DecimalValuesAreClampedAndZeroWithoutANumber) {
    // 4294967297 is 2^32 + 1, which would become 1 if it were simply cut to 32 bits. The other
    // rows cover a number with text after it, text without a number, and the lower bound.
    apply({{2, {{1, "4294967297"}, {2, "-5x"}, {3, ""}, {4, "abc"}, {5, "-4294967297"}}}});
    const auto& items = d.m_stLoginData.items;
    EXPECT_EQ(items.at(1), INT_MAX);
    EXPECT_EQ(items.at(2), -5);
    EXPECT_EQ(items.at(3), 0);
    EXPECT_EQ(items.at(4), 0);
    EXPECT_EQ(items.at(5), INT_MIN);
}

TEST_F(NotifyTest, LevelAndCharmCodesKeepTheOldValueAndMarkARise) {
    ASSERT_EQ(d.m_stProfile.avatarLvl, 11);
    apply({{1, {{3, "12"}}}});
    EXPECT_TRUE(d.m_bLevelUp);
    EXPECT_EQ(d.m_nOldAvatarLvl, 11);
    EXPECT_EQ(d.m_stProfile.avatarLvl, 12);

    // Set directly, to send the level the player already has. That must clear the flag left by the
    // rise before.
    d.m_stProfile.avatarLvl = 11;
    apply({{1, {{3, "11"}}}});
    EXPECT_FALSE(d.m_bLevelUp);
    EXPECT_EQ(d.m_nOldAvatarLvl, 11);

    d.m_stProfile.charmLvl = 4;
    apply({{1, {{32, "5"}}}});
    EXPECT_TRUE(d.m_bCharmLvlUp);
    EXPECT_EQ(d.m_nOldCharmLvl, 4);
    EXPECT_EQ(d.m_stProfile.charmLvl, 5);
    // A fall from 5 to 3 still records the old level, but takes the flag back.
    apply({{1, {{32, "3"}}}});
    EXPECT_FALSE(d.m_bCharmLvlUp);
    EXPECT_EQ(d.m_nOldCharmLvl, 5);
}

TEST_F(NotifyTest, ProfileCodesWriteTheirFields) {
    using Read = std::function<int64_t(const CommData&)>;
    // The readers return int64_t, so fields of different widths go through one comparison. A new
    // profile code needs a row here with its own field.
    const std::pair<int32_t, Read> table[] = {
        {1, [](const CommData& c) { return c.m_stProfile.exp; }},
        {2, [](const CommData& c) { return c.m_stProfileBrief.nextLevelExp; }},
        {4, [](const CommData& c) { return c.m_stProfile.strength; }},
        {5, [](const CommData& c) { return c.m_stProfile.strengthMax; }},
        {7, [](const CommData& c) { return c.m_stProfile.strengthResumeQuota; }},
        {9, [](const CommData& c) { return c.m_stProfile.rankBattle.score; }},
        {10, [](const CommData& c) { return c.m_stProfile.rankBattle.honourBalance; }},
        {11, [](const CommData& c) { return c.m_stProfile.rankBattle.scoreRank; }},
        {12, [](const CommData& c) { return c.m_stProfile.dayStamp; }},
        {13, [](const CommData& c) { return c.m_stProfile.aux18; }},
        {16, [](const CommData& c) { return c.m_stProfile.guideId; }},
        {17, [](const CommData& c) { return c.m_stProfile.strengthResumeTime; }},
        {21, [](const CommData& c) { return c.m_stProfile.vip.chargeTotal; }},
        {22, [](const CommData& c) { return c.m_stProfile.vip.vipLvl; }},
        {23, [](const CommData& c) { return c.m_stProfile.vip.aux2; }},
        {31, [](const CommData& c) { return c.m_stProfile.charmExp; }},
        {33, [](const CommData& c) { return c.m_stProfile.passionPoints; }},
        {34, [](const CommData& c) { return c.m_stProfile.arrayLvl; }},
        {35, [](const CommData& c) { return c.m_stProfile.energy; }},
        {36, [](const CommData& c) { return c.m_stProfile.advancePoints; }},
        {37, [](const CommData& c) { return c.m_stProfile.aux54; }},
        {38, [](const CommData& c) { return c.m_stProfile.aux55; }},
        {39, [](const CommData& c) { return c.m_stProfile.aux56; }},
        {40, [](const CommData& c) { return c.m_stProfile.aux57; }},
        {42, [](const CommData& c) { return c.m_stProfile.rankBattle.attemptsLeft; }},
        {44, [](const CommData& c) { return c.m_stProfile.aux84; }},
        {57, [](const CommData& c) { return c.m_stProfile.rank.honor; }},
        {59, [](const CommData& c) { return c.m_stProfile.rankBattle.tally; }},
        {62, [](const CommData& c) { return c.m_stProfile.tokenCount; }},
        {64, [](const CommData& c) { return c.m_stProfile.sectionPoints; }},
        {65, [](const CommData& c) { return c.m_stProfile.charge.activeAmount; }},
        {66, [](const CommData& c) { return c.m_stProfile.charge.activeId; }},
        {67, [](const CommData& c) { return c.m_stProfile.charge.aux2; }},
        {68, [](const CommData& c) { return c.m_stProfile.charge.aux4; }},
        {69, [](const CommData& c) { return c.m_stProfile.charge.aux5; }},
        {70, [](const CommData& c) { return c.m_stProfile.charge.consumeTurntableId; }},
        {71, [](const CommData& c) { return c.m_stProfile.charge.consumeDraws; }},
        {72, [](const CommData& c) { return c.m_stProfile.charge.consumeTotal; }},
        {73, [](const CommData& c) { return c.m_stProfile.charge.consumeProgress; }},
        {75, [](const CommData& c) { return c.m_stProfile.charge.aux16; }},
        {76, [](const CommData& c) { return c.m_stProfile.charge.chargeDraws; }},
        {77, [](const CommData& c) { return c.m_stProfile.charge.chargeTotal; }},
        {78, [](const CommData& c) { return c.m_stProfile.charge.chargeProgress; }},
        {79, [](const CommData& c) { return c.m_stProfile.eliteExtraTimes; }},
        {80, [](const CommData& c) { return c.m_stProfile.freeBoostCount; }},
    };
    for (const auto& [code, read] : table) {
        // One code per notify, so a failure points to a single code.
        apply({{1, {{code, "4321"}}}});
        EXPECT_EQ(read(d), 4321) << "code " << code;
    }

    const std::pair<int32_t, std::function<bool(const CommData&)>> flags[] = {
        {30, [](const CommData& c) { return c.m_stProfile.auxFlag30; }},
        {45, [](const CommData& c) { return c.m_stProfile.auxFlag81; }},
        {46, [](const CommData& c) { return c.m_stProfile.auxFlag82; }},
        {47, [](const CommData& c) { return c.m_stProfile.auxFlag83; }},
    };
    for (const auto& [code, read] : flags) {
        apply({{1, {{code, "0"}}}});
        EXPECT_FALSE(read(d)) << "code " << code;
        // A value of 2 counts as set, so these flags test for non-zero. Code 43 below differs:
        // there 1 sets the flag and 2 clears it.
        apply({{1, {{code, "2"}}}});
        EXPECT_TRUE(read(d)) << "code " << code;
    }
    apply({{1, {{43, "1"}}}});
    EXPECT_TRUE(d.m_bStageGuideFlag);
    apply({{1, {{43, "2"}}}});
    EXPECT_FALSE(d.m_bStageGuideFlag);
}

TEST_F(NotifyTest, OtherProfileCodesAreIgnored) {
    const std::string before = profileBytes();
    // This field lies outside the profile, so the byte comparison would not notice a change to it.
    const int32_t brief = d.m_stProfileBrief.nextLevelExp;
    apply({{1, {{0, "9"}, {8, "9"}, {14, "9"}, {24, "9"}, {41, "9"}, {48, "9"}, {60, "9"}, {74, "9"}, {81, "9"}}}});
    EXPECT_EQ(profileBytes(), before);
    EXPECT_EQ(d.m_stProfileBrief.nextLevelExp, brief);
    // Unknown codes don't keep their kind waiting: kind 1 is erased as if it had been applied.
    EXPECT_TRUE(d.m_stDataNotify.changes.empty());
}

TEST_F(NotifyTest, ServerTimeCodeSetsTheClockLikeUpdateLocalTime) {
    apply({{1, {{6, "1700000030"}}}});
    EXPECT_EQ(d.m_nServerTime, 1700000030);
    // The fake clock stands at 1700000000, so a server time 30 seconds later gives an offset of
    // 30.
    EXPECT_EQ(d.m_llServerTimeOffset, 30);
}

TEST_F(NotifyTest, NewYearLotteryBytesReplaceTheRecordAndBadBytesThrow) {
    ORVL::TNewYearLottery lottery;
    lottery.level = 4;
    lottery.turns = 2;
    apply({{1, {{58, taf::jceBytes(lottery)}}}});
    EXPECT_EQ(taf::jceBytes(d.m_stProfile.newYearLottery), taf::jceBytes(lottery));

    // Tag 0 announces an int32 and the bytes end after one of its four.
    d.m_stDataNotify.changes = {{1, {{58, std::string("\x02\x01", 2)}}}, {2, {{W::kItemId, "99"}}}};
    EXPECT_THROW(d.updateLocalDataBuffer(), taf::JceDecodeException);
    // The record from the first notify survives, so a failed decode leaves no half-read lottery in
    // the profile.
    EXPECT_EQ(d.m_stProfile.newYearLottery.level, 4);
    EXPECT_EQ(d.m_stLoginData.items.at(W::kItemId), W::kItemCount); // later kinds unapplied
    EXPECT_EQ(d.m_stDataNotify.changes.count(1), 0u) << "the bad entry is dropped with its kind";
    EXPECT_EQ(d.m_stDataNotify.changes.count(2), 1u);
}

// A megabyte of lottery bytes holding one bowl of empty gifts (two bytes each,
// some 80 in memory) decodes under the budget of a reply of its size, which
// makes the gift list once at its size: grown by doubling it would hold some
// 96 MB at its last step, past that budget.
TEST_F(NotifyTest, ALotteryEntryIsDecodedWithinTheBudgetOfItsSize) {
    LUMORA_REQUIRE_ALLOC_METER();
    const taf::Int32 gifts = 500000;
    // The bytes are laid out by hand, so the test can announce half a million gifts without first
    // building them as objects, which would itself take a lot of memory.
    taf::JceOutputStream<taf::BufferWriter> head;
    head.writeHead(taf::DataHead::eMap, 2); // bowls
    head.write(taf::Int32(1), 0);
    head.write(taf::Int32(3), 0); // bowl 3
    head.writeHead(taf::DataHead::eStructBegin, 1);
    head.writeHead(taf::DataHead::eList, 0); // its gifts
    // The list's length comes before its elements, so the decoder knows the full size before it
    // reads the first gift.
    head.write(gifts, 0);
    std::string bytes(head.getBuffer(), head.getLength());
    for (taf::Int32 i = 0; i < gifts; ++i)
        bytes += "\x0A\x0B"; // struct begin, struct end: every field absent
    // Closes the bowl's struct. Each gift above has its own end mark, and without this one the
    // bowl would never end.
    bytes += "\x0B";
    const size_t budget = taf::replyMemoryBudget(bytes.size());
    const size_t charge = static_cast<size_t>(gifts) * sizeof(ORVL::TCornucopiaAwardCF);
    // A precondition of the test: the gifts at their full size have to fit in the budget, or the
    // decode could not succeed under it whatever way the list grew.
    ASSERT_LT(charge, budget);
    size_t peak = 0;
    {
        // The meter lives in its own block, so the checks after it don't count. The copies of the
        // bytes that apply makes are counted, on top of the decoded gifts.
        lumora_test::AllocMeter meter;
        apply({{1, {{58, bytes}}}});
        peak = meter.peakBytes();
    }
    ASSERT_EQ(d.m_stProfile.newYearLottery.bowls.size(), 1u);
    EXPECT_EQ(d.m_stProfile.newYearLottery.bowls[3].gifts.size(), static_cast<size_t>(gifts));
    EXPECT_LE(peak, budget);
}

TEST_F(NotifyTest, AddedEquipmentGoesToItsTypeListAndTheStoreIsResorted) {
    // The key is the equipment id times 1000 plus the level, and the value is a number of pieces:
    // 12003 with 2 means two pieces of id 12 at level 3. Id 99 has no equipment row, and counts of
    // 0 and -1 add nothing.
    apply({{6, {{12003, "2"}, {99001, "3"}, {31001, "0"}, {31002, "-1"}}}});
    // The new pieces don't stay in the order they came: the higher level stands before the level 0
    // piece that was already there.
    EXPECT_EQ(notifyRows(d.m_mapEquipStoreByType[1]), (Rows{{12, 3, 3}, {12, 3, 3}, {12, 0, 3}}));
    EXPECT_EQ(notifyRows(d.m_mapEquipStoreByType[2]), (Rows{{31, 2, 2}}));
    EXPECT_EQ(notifyRows(d.m_vEquipStore), (Rows{{12, 3, 3}, {12, 3, 3}, {12, 0, 3}, {31, 2, 2}}));
}

TEST_F(NotifyTest, AnEntryPassingThePieceBoundIsSkippedWithOneLineAndTheOthersApply) {
    // 10001 pieces in one entry pass the bound of 10000. The entry is dropped whole and not cut
    // down to what would fit, and the smaller one after it still applies.
    apply({{6, {{12001, "10001"}, {31005, "1"}}}});
    EXPECT_EQ(d.m_mapEquipStoreByType[1].size(), 1u);
    EXPECT_EQ(notifyRows(d.m_mapEquipStoreByType[2]), (Rows{{31, 5, 2}, {31, 2, 2}}));
    EXPECT_EQ(logLines("kind 6"), 1);
    EXPECT_EQ(logLines("12001"), 1);

    // The bound is per notify: 6000 + 4000 fit, the next piece does not.
    apply({{6, {{12001, "6000"}, {12002, "4000"}, {31001, "1"}}}});
    // The bound counts what the notify adds, not what the store holds: one old piece and 10000 new
    // ones make 10001.
    EXPECT_EQ(d.m_mapEquipStoreByType[1].size(), 10001u);
    // The refused piece leaves this list at its two, which gives 10001 + 2 = 10003 in the whole
    // store.
    EXPECT_EQ(d.m_mapEquipStoreByType[2].size(), 2u);
    EXPECT_EQ(d.m_vEquipStore.size(), 10003u);
    EXPECT_EQ(logLines("31001"), 1);
}

TEST_F(NotifyTest, RemovedEquipmentTakesMatchingPiecesFromTheFrontOnly) {
    // A second type 2 item beside id 31, so the list has pieces that must be passed over during a
    // removal.
    ORVL::TEquipmentCF helmet;
    helmet.id = 32;
    helmet.quality = 1;
    helmet.posType = 2;
    d.m_stConfData.equipments[32] = helmet;
    d.m_mapEquipStoreByType[2] = {{31, 1, 2}, {32, 0, 1}, {31, 2, 2}, {31, 1, 2}};
    apply({{7, {{31001, "1"}, {32000, "0"}, {99000, "1"}}}});
    // The first piece of id 31 at level 1 is gone and the one at the end stays, since one was
    // asked for. A count of 0 removes nothing, and the unknown id 99 does no harm.
    EXPECT_EQ(notifyRows(d.m_mapEquipStoreByType[2]), (Rows{{32, 0, 1}, {31, 2, 2}, {31, 1, 2}}));

    // Asks for three where one is left. The removal takes what it finds and ends without an error.
    apply({{7, {{31001, "3"}}}});
    EXPECT_EQ(notifyRows(d.m_mapEquipStoreByType[2]), (Rows{{32, 0, 1}, {31, 2, 2}}));
    // The two lists differ in order: the type list keeps the order left by the removal, with id 32
    // in front, while the whole store is sorted again and has it last.
    EXPECT_EQ(notifyRows(d.m_vEquipStore), (Rows{{12, 0, 3}, {31, 2, 2}, {32, 0, 1}}));
}

TEST_F(NotifyTest, PartCountZeroRemovesThePart) {
    // The value is the new count and not a difference. At 0 the entry is erased, so no part with a
    // count of zero stays in the map or in the sorted list.
    apply({{15, {{W::kSwordId, "0"}, {40, "4"}}}});
    EXPECT_EQ(d.m_stLoginData.equipParts, (std::map<int32_t, int32_t>{{40, 4}}));
    EXPECT_EQ(notifyRows(d.m_vEquipPartStore), (Rows{{40, 4, 1}}));
}

TEST_F(NotifyTest, GeneralDetailSetsAttributesAndPowerAndCountsATeamRise) {
    // The parts are, in order, external attack, external defence, hp, internal attack, internal
    // defence and power. The values 11 to 15 all differ, so two swapped fields would show.
    apply({{8, {{W::kHeroId, "11|12|13|14|15|800"}}}});
    const ORVL::TGeneralInfo& hero = d.m_stLoginData.generals.at(W::kHeroId);
    EXPECT_EQ(hero.fightPower, 800);
    EXPECT_EQ(d.m_nPendingPowerGain, 0);
    EXPECT_EQ(std::make_tuple(hero.pkAttr.extAttack, hero.pkAttr.extDefence, hero.pkAttr.hp, hero.pkAttr.intAttack,
                              hero.pkAttr.intDefence),
              std::make_tuple(11, 12, 13, 14, 15));

    apply({{8, {{W::kHeroId, "1|2|3|4|5|900"}}}});
    // From 800 to 900 on a member of the team adds 100. The first notify left the pending gain at
    // 0.
    EXPECT_EQ(d.m_nPendingPowerGain, 100);
    apply({{8, {{W::kGeneralB, "1|2|3|4|5|9000"}}}}); // off the team
    EXPECT_EQ(d.m_stLoginData.generals.at(W::kGeneralB).fightPower, 9000);
    EXPECT_EQ(d.m_nPendingPowerGain, 100);
}

TEST_F(NotifyTest, GeneralDetailWithTooFewPartsOrAnUnknownGeneralIsSkipped) {
    const std::string before = taf::jceBytes(d.m_stLoginData);
    // The empty third part is not counted, so five parts remain where six are needed. The second
    // general does not exist and must not be created.
    apply({{8, {{W::kHeroId, "1|2||4|5|6"}, {W::kHeroId + 1, "1|2|3|4|5|6"}}}});
    EXPECT_EQ(taf::jceBytes(d.m_stLoginData), before);
}

TEST_F(NotifyTest, GeneralDetailListsReplaceBooksAndMarkTheirOwner) {
    // Parts seven and eight are lists joined by an ampersand. The eighth replaces the general's
    // books, and the matching book in the sect's record gets the general as its owner. 999 still
    // enters the list.
    apply({{8, {{W::kGeneralA, "1|2|3|4|5|700|7&8|" + std::to_string(W::kBookId) + "&999"}}}});
    const ORVL::TGeneralInfo& a = d.m_stLoginData.generals.at(W::kGeneralA);
    EXPECT_EQ(a.auxList6, (std::vector<int32_t>{7, 8}));
    EXPECT_EQ(a.general.books, (std::vector<int32_t>{W::kBookId, 999}));
    EXPECT_EQ(d.m_stLoginData.prestiges.at(W::kSectId).books.at(0).ownerId, W::kGeneralA);
}

TEST_F(NotifyTest, PowerGainCountsOnlyRisesOnTheTeamAndSaturates) {
    // The third argument is the place on the team. 0 means off the team, so this rise does not
    // count.
    d.addPendingPowerGain(800, 900, 0);
    d.addPendingPowerGain(900, 900, 2);
    d.addPendingPowerGain(900, 800, 2);
    EXPECT_EQ(d.m_nPendingPowerGain, 0);
    d.addPendingPowerGain(800, 900, 2);
    EXPECT_EQ(d.m_nPendingPowerGain, 100);
    // The rise is 4294967295, too large for an int32, and 100 is already pending. The sum has to
    // stop at INT_MAX and not wrap to a negative gain.
    d.addPendingPowerGain(INT_MIN, INT_MAX, 1);
    EXPECT_EQ(d.m_nPendingPowerGain, INT_MAX);
}

TEST_F(NotifyTest, ChangedGeneralsAreQueriedOnceInKeyOrder) {
    CommData::setGeneralQuerySender(&recordQuery);
    // Left from an earlier notify. It must stay in the list, yet not be asked for again by the new
    // query.
    d.m_vChangedGeneralIds = {1};
    // The keys are what counts here; the values are not used. The map hands out 3 before 9,
    // whatever order they were written in.
    apply({{4, {{9, ""}, {3, "x"}}}});
    EXPECT_EQ(g_queries, (std::vector<std::vector<int32_t>>{{3, 9}}));
    EXPECT_EQ(d.m_vChangedGeneralIds, (std::vector<int32_t>{1, 3, 9}));

    // A kind with no entries is erased without sending an empty query.
    apply({{4, {}}});
    EXPECT_EQ(g_queries.size(), 1u);
    EXPECT_TRUE(d.m_stDataNotify.changes.empty());
}

TEST_F(NotifyTest, ChangedGeneralsWithoutAProtocolClientAreKeptAndLogged) {
    apply({{4, {{5, ""}}}});
    EXPECT_EQ(d.m_vChangedGeneralIds, (std::vector<int32_t>{5}));
    EXPECT_EQ(logLines("changed generals"), 1);
}

TEST_F(NotifyTest, MessageFillsTheNextRollLineOnlyWhenTheTemplateFillsCompletely) {
    // Entry 0 is the template's id and the other entries are its numbered parameters. No line
    // comes of it, as this id has no template.
    apply({{9, {{0, "1234"}, {1, "张三"}}}});
    EXPECT_EQ(d.m_stWorldMsgInfo.m_sUrgentMsg, "");
    apply({{9, {{0, std::to_string(W::kTemplateId)}}}}); // parameter 1 missing
    EXPECT_EQ(d.m_stWorldMsgInfo.m_sUrgentMsg, "");
    apply({{9, {{0, std::to_string(W::kTemplateId)}, {1, "张<三"}}}});
    // The angle bracket in the name is escaped, so a player's name can't be read as markup in the
    // roll line.
    EXPECT_EQ(d.m_stWorldMsgInfo.m_sUrgentMsg, "张&lt;三赢了");
}

TEST_F(NotifyTest, ListAndRecordKindsFillTheirEntriesAndSkipShortLists) {
    // Gives the fields below known start values, so that appending to a list can be told from
    // replacing it, and a cleared stamp from one never set.
    d.m_stLoginData.listedGenerals = {1};
    d.m_stLoginData.beautyOrder.clear();
    d.m_nStampAchievement = 77;
    apply({
        {3, {{20001, "6"}}},
        {10, {{W::kGeneralA, "345"}, {W::kHeroId + 1, "1"}}},
        {13, {{60000, "1|2|3|4"}, {60001, "1|2|3"}, {60002, "1|2|3|4|5"}}},
        {14, {{8, ""}, {5, ""}}},
        {16, {{70000, ""}}},
        {17, {{54, "33"}, {55, "44"}, {40, "1"}}},
        {18, {{101, ""}, {100, ""}}},
        {19, {{51, "10"}, {52, "20"}, {53, "30"}}},
        {21, {{1, "1|2|3|4|5|6|7"}, {2, "1|2|3|4|5|6"}, {3, "1|2|3|4|5|6|7|8"}, {4, "1|2|3|4|5"}}},
        {22, {{100, "7|8|9"}, {200, "7|8"}}},
        {23, {{5, "1|2|3|4|5"}, {6, "1|2|3|4"}}},
        {25, {{74, "12"}, {75, "13"}}},
    });
    EXPECT_EQ(d.m_stLoginData.petSouls.at(20001), 6);
    EXPECT_EQ(d.m_stLoginData.generals.at(W::kGeneralA).general.exp, 345);
    EXPECT_EQ(d.m_stLoginData.generals.count(W::kHeroId + 1), 0u);

    const auto& acts = d.m_stProfile.lotteryActs;
    // Kind 13 takes exactly four numbers: the entries with three and with five leave no record
    // behind.
    ASSERT_EQ(acts.size(), 1u);
    const auto& act = acts.at(60000);
    EXPECT_EQ(std::make_tuple(act.aux0, act.freeUsed, act.aux2, act.guaranteeCount), std::make_tuple(1, 2, 3, 4));

    // The new ids are added after the 1 already there, in key order, though 8 was written first.
    EXPECT_EQ(d.m_stLoginData.listedGenerals, (std::vector<int32_t>{1, 5, 8}));
    // The list holds int16_t, so the key is narrowed: 70000 - 65536 = 4464.
    EXPECT_EQ(d.m_stLoginData.beautyOrder, (std::vector<int16_t>{static_cast<int16_t>(70000)}));
    EXPECT_EQ(d.m_stLoginData.yuanBaoExtra, 33);
    EXPECT_EQ(d.m_stLoginData.firstChargeTime, 44);
    // Kind 17 has no use for code 40. The currency set by code 41 keeps its starting value.
    EXPECT_EQ(d.m_stLoginData.yuanBao, W::kYuanBao);
    EXPECT_EQ(d.m_nStampAchievement, 0);
    EXPECT_EQ(d.m_vNewAchievementIds, (std::vector<int32_t>{100, 101}));
    const auto& card = d.m_stLoginData.vipCard;
    // Code 51 is the end and 52 the beginning, the reverse of what one might expect.
    EXPECT_EQ(std::make_tuple(card.endTime, card.beginTime, card.lastDrawTime), std::make_tuple(10, 20, 30));

    const auto& shop = d.m_stProfile.mysticShopItems;
    // Six numbers are enough for a shop item and five are not, so entry 4 is missing. The last
    // field is filled by exactly seven numbers and otherwise stays 0.
    ASSERT_EQ(shop.size(), 3u);
    EXPECT_EQ(std::make_tuple(shop.at(1).awardType, shop.at(1).awardId, shop.at(1).count, shop.at(1).price,
                              shop.at(1).priceType, shop.at(1).sold, shop.at(1).aux6),
              std::make_tuple(1, 2, 3, 4, 5, int16_t{6}, 7));
    EXPECT_EQ(shop.at(2).aux6, 0);
    EXPECT_EQ(shop.at(3).aux6, 0); // eight numbers: not exactly seven

    const auto& gifts = d.m_stProfile.charge.activeGifts;
    // Here three numbers are needed, so entry 200 with two is skipped. In the same way kind 23
    // drops entry 6, which has four of its five.
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(std::make_tuple(gifts.at(100).giftId, gifts.at(100).aux1, gifts.at(100).taken), std::make_tuple(7, 8, 9));
    const auto& tasks = d.m_stProfile.taskLimitGift.giftTasks;
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(std::make_tuple(tasks.at(5).giftId, tasks.at(5).aux1, tasks.at(5).status, tasks.at(5).readyCount,
                              tasks.at(5).takenCount),
              std::make_tuple(1, 2, 3, 4, 5));
    // Code 74 sets this field. If code 75 wrote it too, the later 13 would stand here.
    EXPECT_EQ(d.m_stLoginData.beautyStunt, 12);
    EXPECT_TRUE(d.m_stDataNotify.changes.empty());
}

TEST_F(NotifyTest, PrestigeAndChainRecordsReplaceTheirEntries) {
    // The same record goes to the sect of the small world and to id 205. The comparison by bytes
    // checks that the whole record arrives, books included, and is not merged with an older one.
    ORVL::TPrestigeInfo sect;
    sect.prestige = 80;
    sect.auxValue = 3;
    sect.books.resize(2);
    sect.books[0].bookId = 601;
    sect.books[1].bookId = 602;
    ORVL::TChainActiveDb chain;
    chain.state = 2;
    chain.progress = 9;
    apply({{24, {{W::kSectId, taf::jceBytes(sect)}, {205, taf::jceBytes(sect)}}}, {26, {{3, taf::jceBytes(chain)}}}});
    for (int32_t id : {W::kSectId, 205})
        EXPECT_EQ(taf::jceBytes(d.m_stLoginData.prestiges.at(id)), taf::jceBytes(sect));
    EXPECT_EQ(taf::jceBytes(d.m_stProfile.chainActives.at(3)), taf::jceBytes(chain));
}

TEST_F(NotifyTest, PrestigeBytesThatFailLeaveByTheDecodersExceptionDroppedWithTheirKindLaterKindsUnapplied) {
    ORVL::TChainActiveDb chain;
    chain.state = 2;
    d.m_stDataNotify.changes = {
        {2, {{W::kItemId, "9"}}}, {24, {{300, std::string("\xff\xff", 2)}}}, {26, {{3, taf::jceBytes(chain)}}}};
    EXPECT_THROW(d.updateLocalDataBuffer(), taf::JceDecodeException);
    EXPECT_EQ(d.m_stLoginData.items.at(W::kItemId), 9);
    // The failed entry must not leave an empty record under its id.
    EXPECT_EQ(d.m_stLoginData.prestiges.count(300), 0u);
    EXPECT_TRUE(d.m_stProfile.chainActives.empty());
    EXPECT_EQ(d.m_stDataNotify.changes.count(2), 0u);
    EXPECT_EQ(d.m_stDataNotify.changes.count(24), 0u);
    EXPECT_EQ(d.m_stDataNotify.changes.count(26), 1u);
    // The next update without a new notify no longer meets the bad entry.
    EXPECT_NO_THROW(d.updateLocalDataBuffer());
    // Kind 26 stayed in the notify when the exception left, so the second call picks it up and
    // nothing but the bad kind is lost.
    EXPECT_EQ(d.m_stProfile.chainActives.at(3).state, 2);
}

} // namespace
} // namespace tessel
