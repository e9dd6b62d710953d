// The list orders, the fate map, the sorted stores built from reply records, the
// book owner mark, the current map, the hot-data cache, the fetch stamps and the
// text splitting of the player model.
#include "CommData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <tuple>

#include "CommRefresh.h"
#include "ConfBuilder.h"
#include "PlayerFixtures.h"
#include "SplitStr.h"
#include "fake_clock.h"

namespace tessel {
namespace {

using ORVL::fixtures::generalInfo;

// Builds a store entry from id, level and quality, in that order. The order comparison ranks them
// differently: quality, id, level.
TEquipmentSort piece(int32_t id, int32_t level, int32_t quality) {
    TEquipmentSort e;
    e.id = id;
    e.level = level;
    e.quality = quality;
    return e;
}

// Builds a piece as the server sends it, with no quality. The model has to take that from the
// configuration row of the id.
ORVL::TEquipmentDb db(int32_t id, int32_t level) {
    ORVL::TEquipmentDb d;
    d.equipId = id;
    d.level = level;
    return d;
}

// Flattens a list into tuples so that one comparison covers its order, its length and the three
// fields, and a failure prints the values.
std::vector<std::tuple<int32_t, int32_t, int32_t>> rows(const std::vector<TEquipmentSort>& list) {
    std::vector<std::tuple<int32_t, int32_t, int32_t>> out;
    for (const auto& e : list)
        out.emplace_back(e.id, e.level, e.quality);
    return out;
}

ORVL::TEscotericaLvl book(int32_t bookId, int32_t level) {
    ORVL::TEscotericaLvl b;
    b.bookId = bookId;
    b.level = level;
    return b;
}

TEST(StoreOrder, HigherQualityThenHigherIdThenHigherLevelGoesFirst) {
    struct Case {
        TEquipmentSort first, second;
    } cases[] = {
        {piece(5, 1, 3), piece(9, 9, 2)}, // quality 3 before 2
        {piece(5, 1, 3), piece(4, 9, 3)}, // id 5 before 4
        {piece(5, 2, 3), piece(5, 1, 3)}, // level 2 before 1
    };
    // Each pair is tried both ways round, since a comparison that answered true for both orders
    // would break the standard sort. In every pair the later fields are equal or point the other
    // way, so the deciding field has to be checked first.
    for (const auto& c : cases) {
        EXPECT_TRUE(sortEquipment(c.first, c.second));
        EXPECT_FALSE(sortEquipment(c.second, c.first));
    }
    // Equal pieces must compare false. The standard sort algorithms require this, and a "greater
    // or equal" here would be undefined behaviour for them.
    EXPECT_FALSE(sortEquipment(piece(5, 1, 3), piece(5, 1, 3)));
}

// A teamPos of 0 means off the team, so a plain ascending sort would put that general first. The
// expected order is 1, 2, 0.
TEST(GeneralOrder, TeamSlotsFirstInSlotOrderThenStarPowerAndLevel) {
    std::vector<ORVL::TGeneralInfo> list = {generalInfo(1, 1, 2), generalInfo(2, 1, 0), generalInfo(3, 1, 1)};
    std::stable_sort(list.begin(), list.end(), sortPet);
    EXPECT_EQ(list[0].teamPos, 1);
    EXPECT_EQ(list[1].teamPos, 2);
    EXPECT_EQ(list[2].teamPos, 0);

    // Off the team: star, then power, then level decide.
    ORVL::TGeneralInfo low = generalInfo(4, 10, 0, 500);
    // Each of the three rivals differs from low in one field, so that field alone decides the
    // result.
    ORVL::TGeneralInfo starred = low;
    starred.star = low.star + 1;
    ORVL::TGeneralInfo stronger = low;
    stronger.fightPower = 600;
    ORVL::TGeneralInfo older = generalInfo(4, 11, 0, 500);
    for (const auto* better : {&starred, &stronger, &older}) {
        EXPECT_TRUE(sortPet(*better, low));
        EXPECT_FALSE(sortPet(low, *better));
    }
    // A slot beats any star.
    ORVL::TGeneralInfo slotted = generalInfo(5, 1, 3, 1);
    EXPECT_TRUE(sortPet(slotted, starred));
}

// Books 1 and 3 share level 2, and the comparison must call them equal so that the stable sort
// leaves 1 ahead of 3.
TEST(BookOrder, HigherLevelFirstAndEqualLevelsKeepTheirOrder) {
    std::vector<ORVL::TEscotericaLvl> list = {book(1, 2), book(2, 5), book(3, 2)};
    std::stable_sort(list.begin(), list.end(), sortEscotericaLvl);
    EXPECT_EQ(list[0].bookId, 2);
    EXPECT_EQ(list[1].bookId, 1);
    EXPECT_EQ(list[2].bookId, 3);
}

TEST(GeneralLookup, CopiesAnOwnedGeneralAndLeavesTheOutputAloneOtherwise) {
    CommData d;
    d.m_stLoginData = ORVL::fixtures::LoginDataBuilder().general(generalInfo(12, 30, 1, 900)).build();
    // The output starts as another general, number 77, so a failed lookup that cleared or
    // overwrote it would be noticed.
    ORVL::TGeneralInfo out = generalInfo(77, 1);
    EXPECT_FALSE(d.getGeneralInfo(13, out));
    EXPECT_EQ(out.general.petId, 77);
    ASSERT_TRUE(d.getGeneralInfo(12, out));
    EXPECT_EQ(out.general.level, 30);
    EXPECT_EQ(out.fightPower, 900);
}

// Fixture with fate 7 as the one configured fate, so a general pointing to another id has no row
// to match.
class FateMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        ORVL::TFateCF fate;
        fate.id = 7;
        d.m_stConfData = ConfBuilder().put(&ORVL::TConfData::fates, 7, fate).build();
    }
    // Registers a general in both places that updateFate needs: the record, whose aux7 carries the
    // fate id, and the team list, which refers to it by id. The id must fit 16 bits because the
    // team entry stores it that way.
    void addTeamGeneral(int32_t id, int32_t slot, int32_t fateId) {
        ORVL::TGeneralInfo g = generalInfo(id, 10, slot);
        g.aux7 = fateId;
        d.m_stLoginData.generals[id] = g;
        ORVL::TTeamGeneralDb t;
        t.generalId = static_cast<int16_t>(id);
        d.m_stLoginData.team.push_back(t);
    }
    CommData d;
};

TEST_F(FateMapTest, GeneralsSharingAConfiguredFateAreListedInSlotOrder) {
    addTeamGeneral(9, 1, 7);
    addTeamGeneral(3, 2, 8); // fate 8 has no row
    addTeamGeneral(5, 3, 7);
    // A leftover entry from an earlier call. It must be gone afterwards, since the map is rebuilt
    // and not added to.
    d.m_mapFatesByGeneral[99] = {1};
    d.updateFate(d.m_stLoginData.team, d.m_mapFatesByGeneral);
    ASSERT_EQ(d.m_mapFatesByGeneral.size(), 1u);
    // The key is the fate id and the value lists the generals, whatever the member's name
    // suggests. 9 stands before 5 because of the slots 1 and 3, not because of the ids.
    EXPECT_EQ(d.m_mapFatesByGeneral[7], (std::vector<int32_t>{9, 5}));
}

TEST_F(FateMapTest, AnEmptyTeamEmptiesTheMap) {
    d.m_mapFatesByGeneral[7] = {1, 2};
    d.updateFate({}, d.m_mapFatesByGeneral);
    EXPECT_TRUE(d.m_mapFatesByGeneral.empty());
}

TEST(EquipStore, TypesAreJoinedInAscendingOrderThenStableSorted) {
    CommData d;
    // Equal pieces in two types: all three kept, in type order.
    d.m_mapEquipStoreByType[3] = {piece(5, 1, 2), piece(5, 1, 2)};
    // Type 1 is filled after type 3 but is joined first, because the map iterates by key.
    // Duplicates must survive, as a player may own several equal pieces.
    d.m_mapEquipStoreByType[1] = {piece(5, 1, 2)};
    d.sortEquipStore();
    // decltype names the list type without calling rows(), and the outer parentheses keep the
    // commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(rows(d.m_vEquipStore), (decltype(rows({})){{5, 1, 2}, {5, 1, 2}, {5, 1, 2}}));

    d.m_mapEquipStoreByType[3] = {piece(4, 0, 2), piece(9, 3, 4)};
    d.m_mapEquipStoreByType[1] = {piece(6, 2, 2)};
    d.m_mapEquipStoreByType[2] = {};
    // The second call has to replace the joined list, or the three old pieces would still be in
    // it. Quality 4 puts piece 9 first, then id 6 goes before 4.
    d.sortEquipStore();
    EXPECT_EQ(rows(d.m_vEquipStore), (decltype(rows({})){{9, 3, 4}, {6, 2, 2}, {4, 0, 2}}));
}

TEST(EquipStore, PartsTakeTheirRowQualityOrOneWithoutARow) {
    CommData d;
    d.m_stConfData = ConfBuilder().equipment(31, "甲", 4, 2).build();
    // Part 31 takes quality 4 from its row. Part 40 has none and is kept with quality 1, whereas
    // pieces without a row are dropped from the store and the grid.
    d.m_stLoginData.equipParts = {{31, 2}, {40, 7}};
    d.sortEquipPartStore();
    EXPECT_EQ(rows(d.m_vEquipPartStore), (decltype(rows({})){{31, 2, 4}, {40, 7, 1}}));
}

TEST(EquipStore, StoreAndGridKeepOnlyPiecesWithARowButEveryTypeAndSlot) {
    CommData d;
    d.m_stConfData = ConfBuilder().equipment(12, "剑", 3, 1).equipment(31, "甲", 2, 2).build();
    d.m_stLoginData.equipParts = {{12, 1}};

    // One call rebuilds the store by type, the joined list and the parts list. Type 2 holds just
    // an unknown piece and must still appear as an empty entry, so a caller can find each type the
    // server sent.
    d.updateEquipStore({{1, {db(12, 3), db(99, 1)}}, {2, {db(99, 2)}}, {4, {db(31, 0), db(12, 5)}}});
    ASSERT_EQ(d.m_mapEquipStoreByType.size(), 3u);
    EXPECT_TRUE(d.m_mapEquipStoreByType[2].empty());
    EXPECT_EQ(rows(d.m_mapEquipStoreByType[4]), (decltype(rows({})){{31, 0, 2}, {12, 5, 3}}));
    // Within quality 3 and id 12, level 5 goes before level 3. Piece 31 comes last despite its
    // higher id, because its quality is 2.
    EXPECT_EQ(rows(d.m_vEquipStore), (decltype(rows({})){{12, 5, 3}, {12, 3, 3}, {31, 0, 2}}));
    EXPECT_EQ(rows(d.m_vEquipPartStore), (decltype(rows({})){{12, 1, 3}}));

    // A slot whose every piece lacks a row stays as an empty map.
    d.m_vEquipGrid.resize(5);
    // The grid starts with five slots and must shrink to the two that were sent. Slots are matched
    // by position, so one without usable pieces can't be left out without moving those behind it.
    d.updateEquipGrid({{{1, db(12, 2)}, {2, db(99, 0)}}, {{3, db(98, 1)}}}, d.m_vEquipGrid);
    ASSERT_EQ(d.m_vEquipGrid.size(), 2u);
    // The sizes are checked before the subscripts, because looking up a missing key in a map would
    // insert it and hide the fault.
    ASSERT_EQ(d.m_vEquipGrid[0].size(), 1u);
    EXPECT_EQ(d.m_vEquipGrid[0][1].id, 12);
    EXPECT_EQ(d.m_vEquipGrid[0][1].level, 2);
    EXPECT_EQ(d.m_vEquipGrid[0][1].quality, 3);
    EXPECT_TRUE(d.m_vEquipGrid[1].empty());

    ORVL::TEquipPoolInfo pool;
    pool.level = 4;
    d.m_mapEquipPool[9] = pool;
    // Entry 9 is absent from the new data and has to disappear, so the update replaces the pool
    // and does not merge into it.
    d.updateEquipPool({{2, pool}});
    ASSERT_EQ(d.m_mapEquipPool.size(), 1u);
    EXPECT_EQ(d.m_mapEquipPool[2].level, 4);
}

TEST(BookOwner, TheFirstBookOfTheLowestSectIsMarkedAndZeroFreesIt) {
    CommData d;
    // Sect 205 is filled first, yet 101 wins because the search goes by key. Inside 101 book 501
    // occurs twice, and the search stops at the first match.
    d.m_stLoginData.prestiges[205].books = {book(501, 1)};
    d.m_stLoginData.prestiges[101].books = {book(400, 1), book(501, 2), book(501, 3)};
    d.setEscotericaSkillOwn(501, 12);
    EXPECT_EQ(d.m_stLoginData.prestiges[101].books[1].ownerId, 12);
    EXPECT_EQ(d.m_stLoginData.prestiges[101].books[2].ownerId, 0);
    EXPECT_EQ(d.m_stLoginData.prestiges[205].books[0].ownerId, 0);
    EXPECT_EQ(d.m_stLoginData.prestiges[101].books[0].ownerId, 0);

    d.setEscotericaSkillOwn(777, 12); // no such book
    // Freeing takes the same path as marking, with owner 0, so it reaches the entry marked above.
    d.setEscotericaSkillOwn(501, 0);
    EXPECT_EQ(d.m_stLoginData.prestiges[101].books[1].ownerId, 0);
}

TEST(CurrentMap, TheLargestMapWithProgressOrOne) {
    CommData d;
    d.m_nCurrentMapId = 9;
    // Without any progress the id goes back to 1 and the previous 9 is not kept.
    d.updateCurrMapId();
    EXPECT_EQ(d.m_nCurrentMapId, 1);
    // The bare subscripts create empty entries. Their presence is what counts as progress, and the
    // largest key is taken whatever the order of insertion.
    d.m_stProfile.pveStat.maps[3];
    d.m_stProfile.pveStat.maps[1];
    d.m_stProfile.pveStat.maps[2];
    d.updateCurrMapId();
    EXPECT_EQ(d.m_nCurrentMapId, 3);
}

TEST(HotDataCache, CreatesThenReplacesTheEntryOfTheUid) {
    CommData d;
    ORVL::THotDataInfo info;
    info.uid = "42";
    info.values = {{1, "10"}, {2, "名"}};
    d.saveHotData(info);
    // The second record lacks key 2. It must vanish from the cache too, because the values are
    // replaced as a whole and not merged.
    info.values = {{1, "11"}};
    d.saveHotData(info);
    ASSERT_EQ(d.m_mapHotDataByUin.size(), 1u);
    EXPECT_EQ(d.m_mapHotDataByUin["42"].values, (std::map<int32_t, std::string>{{1, "11"}}));
}

// Holds the clock at a fixed moment given in milliseconds, so the server time read by a stamp can
// be compared exactly.
class RefreshStampTest : public ::testing::Test {
protected:
    lumora_test::FakeClock clock{1700000000000ULL};
};

TEST_F(RefreshStampTest, EachKindStoresServerNowInItsOwnStampOnly) {
    // Pairs each kind with its field through a pointer to member, so the loop can check both the
    // field that was written and those that must stay 0. A new kind with a stamp in CommData needs
    // a row here.
    const std::pair<int, int32_t CommData::*> table[] = {
        {1, &CommData::m_nStampRankTab1},     {3, &CommData::m_nStampFriends},
        {4, &CommData::m_nStampBuyStatus},    {6, &CommData::m_nStampPersonalMsg},
        {8, &CommData::m_nStampChatPoll},     {9, &CommData::m_nStampDailyVit},
        {10, &CommData::m_nStampJuZhen},      {11, &CommData::m_nStampPonyRoll},
        {12, &CommData::m_nStampAchievement}, {13, &CommData::m_nStampRankTab0},
        {14, &CommData::m_nStampRankTab2},    {15, &CommData::m_nStampProfileExt},
        {16, &CommData::m_nStampBeauty},      {17, &CommData::m_nStampSevenDayTask},
        {18, &CommData::m_nStampLeague},      {19, &CommData::m_nStampLeagueRankA},
        {20, &CommData::m_nStampLeagueRankB}, {21, &CommData::m_nStampLeagueApply},
        {22, &CommData::m_nStampRankActive},  {23, &CommData::m_nStampTasks},
        {24, &CommData::m_nStampLimitGift},   {25, &CommData::m_nStampRankTab3},
    };
    for (const auto& [kind, member] : table) {
        // A fresh model for each kind, or the stamps from earlier rounds would be counted as well.
        CommData d;
        d.updateLocalTime(1800000000);
        EXPECT_EQ(updateRefreshTime(d, kind), 1800000000);
        EXPECT_EQ(d.*member, 1800000000) << "kind " << kind;
        // This stamp sits inside a nested struct, where an int32_t CommData pointer to member
        // can't reach, so it is counted separately. The total must be 1: the kind's own stamp and
        // no other.
        int32_t set = d.m_stWorldMsgInfo.m_nRefreshTime != 0 ? 1 : 0;
        for (const auto& [other, otherMember] : table)
            set += d.*otherMember != 0 ? 1 : 0;
        EXPECT_EQ(set, 1) << "kind " << kind;
    }
    CommData d;
    d.updateLocalTime(1800000000);
    updateRefreshTime(d, REFRESH_WORLD_MSG);
    EXPECT_EQ(d.m_stWorldMsgInfo.m_nRefreshTime, 1800000000);
}

TEST_F(RefreshStampTest, KindsWithoutAStampStoreNothing) {
    CommData d;
    d.updateLocalTime(1800000000);
    for (int kind : {0, 2, 7, 26, -1}) {
        EXPECT_EQ(refreshStamp(d, kind), nullptr);
        // The current time is returned even though there is nowhere to store it, so callers can't
        // tell from the result that a kind has no stamp.
        EXPECT_EQ(updateRefreshTime(d, kind), 1800000000);
    }
    // Goes back over the same model to prove that the calls above did not write to a neighbouring
    // stamp. Kinds without a stamp answer null and are skipped.
    for (int kind = 1; kind <= 25; ++kind) {
        if (int32_t* stamp = refreshStamp(d, kind)) {
            EXPECT_EQ(*stamp, 0) << "kind " << kind;
        }
    }
}

TEST(SplitText, PiecesBetweenAnyDelimiterWithOrWithoutEmptyOnes) {
    // The piece x is not a number and becomes 0. It is not dropped, so positions in the result
    // still match the text.
    EXPECT_EQ(splitStr<int32_t>("1&2&x", "&", false), (std::vector<int32_t>{1, 2, 0}));
    EXPECT_EQ(splitStr<std::string>("a||b", "|", false), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(splitStr<std::string>("a||b", "|", true), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(splitStr<std::string>("a|b|", "|", false), (std::vector<std::string>{"a", "b"}));
    // With empty pieces kept, a trailing delimiter opens one more piece at the end. With them
    // dropped, as in the line before, it leaves no trace.
    EXPECT_EQ(splitStr<std::string>("a|b|", "|", true), (std::vector<std::string>{"a", "b", ""}));
    // The delimiter argument is a set of characters, each of which splits by itself, and not one
    // separator string.
    EXPECT_EQ(splitStr<std::string>("a,b;c", ",;", false), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(splitStr<int32_t>("", "|", false).empty());
    // One delimiter with empty pieces kept gives two empty texts, and each converts to 0.
    EXPECT_EQ(splitStr<int32_t>("|", "|", true), (std::vector<int32_t>{0, 0}));
}

TEST(SplitText, NumbersAreReadAsAStreamReadsThem) {
    const std::pair<const char*, int32_t> cases[] = {
        {"", 0}, {"abc", 0}, {"-5x", -5}, {"  7", 7}, {"+12", 12}, {"4294967297", INT_MAX}, {"-4294967297", INT_MIN},
    };
    // Reading stops at the first character that doesn't fit, so "-5x" gives -5. 4294967297 is 2^32
    // + 1, which would wrap to 1 in 32 bits, but a stream stores the nearest limit instead.
    for (const auto& [text, value] : cases)
        EXPECT_EQ(strto1<int32_t>()(text), value) << text;
}

} // namespace
} // namespace tessel
