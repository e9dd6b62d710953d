// Configuration rows: every row type round-trips, the rows described only in
// prose or compact lists match hand-written bytes, and the encoding edge cases
// of individual rows (non-zero defaults, always-written members, required
// members, bools) hold.
#include "SocialGameCommDef.h"
#include "record_test_util.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace ORVL;
using recordtest::decode;
using recordtest::encode;
using recordtest::hex;
using recordtest::unhex;

namespace {

// Every row and nested record of the configuration, by theme.
#define CONF_ITEM_ROWS(X) X(TAwardCF) X(TItemInfoCF) X(TItemTypeCF) X(TItemSubTypeCF) X(TPacketItemCF) X(TPacketInfoCF)
// Each list applies the macro passed as X to its types, so the same names serve both for counting
// and for generating test calls. A type added to a list also needs the expected count of its theme
// raised in kThemes, and the total of 131.
#define CONF_LEVEL_ROWS(X) X(TLevelCF) X(TServerCF) X(TScrollMsgCF) X(TWhiteUserCF)
// The backslashes join these lines into one macro; losing one would end the list early and leave
// the rest as stray code.
#define CONF_SPECIES_ROWS(X)                                                                                           \
    X(TSpeciesTypeCF)                                                                                                  \
    X(TAbilAttr) X(TAbility) X(TPkAttr) X(TSkillRateCF) X(TAffectRetCF) X(TSpeciesInfoCF) X(TSkillCF) X(TSkillLvlCF)   \
        X(TMainSpeciesInfoCF) X(TSpeciesClassLvlCF) X(TSpeciesClassCF)
#define CONF_GROWTH_ROWS(X)                                                                                            \
    X(TFateCF)                                                                                                         \
    X(TSoulLevelCF) X(TSoulComposeCF) X(TGeneralChannelInfoCF) X(TGeneralChannelTypeCF) X(TGeneralChannelCntCF)        \
        X(TPetGroupRecommendCF) X(TStandardScoreCF) X(TDissoultAwardCF)
#define CONF_PVE_ROWS(X)                                                                                               \
    X(TPveMapCF)                                                                                                       \
    X(TPveLvlCF) X(TPveLvlAwardBoxCF) X(TMonsterInfoCF) X(THeroLvlCF) X(TWantongCF) X(TMatrixGridCF) X(TMonsterAward)
#define CONF_STORY_ROWS(X)                                                                                             \
    X(TStoryGroupCF) X(TStoryCF) X(TAnimationCF) X(TDialogCF) X(TStoryTaskInfo) X(TStoryTaskAward)
#define CONF_EQUIP_ROWS(X)                                                                                             \
    X(TEquipmentCF)                                                                                                    \
    X(TEquipPoolLvlCF) X(TEquipComposeCF) X(TEquipComposeExpCF) X(TLotteryEquipLvl) X(TActiveLottery) X(TLotteryEquip) \
        X(TLotteryEquipRate) X(TLotteryMonsterLvl)
#define CONF_SOUL_ROWS(X)                                                                                              \
    X(TUpLvlLotteryPool)                                                                                               \
    X(TLotterySoul) X(TLotterySoulRate) X(TLotteryExtrSoul) X(TLotteryPaySoul) X(TLotterySoulRealRate)                 \
        X(TLotteryFirstAward) X(TSoulPoolCF) X(TPaySoulPoolCF) X(TRandSoulRatioCF) X(TVip2SoulLvlCF)
#define CONF_BEAUTY_ROWS(X)                                                                                            \
    X(TBeautyCF)                                                                                                       \
    X(TMeiLiLvlCF) X(TBeautyArrayCF) X(TArrayLvlAwardCF) X(TBeautyLvlAwardCF) X(TWineCF) X(TAnswerPoolCF)              \
        X(TBeautyAnswerPoolCF) X(TBeautyBattlefield)
#define CONF_SECT_ROWS(X) X(TSectsCF) X(TPrestigeLvlCF) X(TEscotericaCF) X(TEscotericaLvlCF) X(TRankBattleAwardCF)
#define CONF_RANK_ROWS(X) X(TPvpMeiliAward) X(TPvpWeekAward) X(TPvpHistoryRankAward) X(TPvpCDAward) X(TWulinAward)
#define CONF_TASK_ROWS(X)                                                                                              \
    X(TTaskInfo) X(TSubTaskInfo) X(TTaskAward) X(THonorCF) X(TTaskBasicInfoCF) X(TLoginRewardCF) X(TLevelRewardCF)
#define CONF_TEMPLATE_ROWS(X) X(TTitleTemplateCF) X(TGiftMsgCF)
#define CONF_EVENT_ROWS(X)                                                                                             \
    X(TActiveRegular)                                                                                                  \
    X(TTriggerEventCF) X(TTriggerEventItem) X(TCornucopiaGiftCF) X(TZhuanPanCF) X(TNewYearCF) X(TLimitGiftCF)          \
        X(TRankAndExchangeActiveCF) X(TRankAndExchangeGiftCF) X(TChainActiveCF)
#define CONF_CHARGE_ROWS(X)                                                                                            \
    X(TChargeCF)                                                                                                       \
    X(TChargeActiveCF) X(TFirstChargeGiftCF) X(TChargeAndConsumeActiveCF) X(TChargeAndConsumeGiftCF)                   \
        X(TConsumeActiveCF) X(TChargeDrawActiveCF) X(TConsumeActiveGiftCF)
#define CONF_SHOP_ROWS(X)                                                                                              \
    X(TSaleItemCF)                                                                                                     \
    X(TVipPrivilegeCF) X(TViplimitSaleItemCF) X(TBindShopCF) X(TMysticShopLevelCF) X(TMysticShopItemCF) X(TLockBoxCF)  \
        X(TBoxRegularCF)
#define CONF_LEAGUE_ROWS(X)                                                                                            \
    X(TLeagueCF) X(TLeagueRightsCF) X(TLeagueBuildingCF) X(TCheatsCF) X(TCheatsPracticeCF) X(TLeagueItemInfoDb)
#define CONF_CITY_ROWS(X)                                                                                              \
    X(TCityCF)                                                                                                         \
    X(TCityBattleSceneCF) X(TCityProduceCF) X(TCityRelationshipRewardCF) X(TCityBattleRewardCF)                        \
        X(TCityRelationshipRewardGiftCF)

// Ignores the type and leaves +1, so a list of four types after a leading 0 becomes 0 +1 +1 +1 +1,
// which is 4.
#define COUNT_ONE(T) +1
// Pairs the number of types the macros yield with a number kept by hand, so that a type dropped
// from a list by accident shows up.
struct ThemeCount {
    const char* theme;
    int count;
    int expected;
};
// The leading 0 in each row gives the chain of +1 terms something to start from.
const ThemeCount kThemes[] = {
    {"items", 0 CONF_ITEM_ROWS(COUNT_ONE), 6},
    {"levels", 0 CONF_LEVEL_ROWS(COUNT_ONE), 4},
    {"species", 0 CONF_SPECIES_ROWS(COUNT_ONE), 12},
    {"growth", 0 CONF_GROWTH_ROWS(COUNT_ONE), 9},
    {"pve", 0 CONF_PVE_ROWS(COUNT_ONE), 8},
    {"stories", 0 CONF_STORY_ROWS(COUNT_ONE), 6},
    {"equipment", 0 CONF_EQUIP_ROWS(COUNT_ONE), 9},
    {"souls", 0 CONF_SOUL_ROWS(COUNT_ONE), 11},
    {"beauties", 0 CONF_BEAUTY_ROWS(COUNT_ONE), 9},
    {"sects", 0 CONF_SECT_ROWS(COUNT_ONE), 5},
    {"ranks", 0 CONF_RANK_ROWS(COUNT_ONE), 5},
    {"tasks", 0 CONF_TASK_ROWS(COUNT_ONE), 7},
    {"templates", 0 CONF_TEMPLATE_ROWS(COUNT_ONE), 2},
    {"events", 0 CONF_EVENT_ROWS(COUNT_ONE), 10},
    {"charge", 0 CONF_CHARGE_ROWS(COUNT_ONE), 8},
    {"shop", 0 CONF_SHOP_ROWS(COUNT_ONE), 8},
    {"league", 0 CONF_LEAGUE_ROWS(COUNT_ONE), 6},
    {"city", 0 CONF_CITY_ROWS(COUNT_ONE), 6},
};

// Joins the theme lists for the round-trip test. A new theme has to be added both here and in
// kThemes: missing here, its rows would be counted but never round-tripped; missing there, they
// would be round-tripped but not counted.
#define ALL_CONF_ROWS(X)                                                                                               \
    CONF_ITEM_ROWS(X)                                                                                                  \
    CONF_LEVEL_ROWS(X) CONF_SPECIES_ROWS(X) CONF_GROWTH_ROWS(X) CONF_PVE_ROWS(X) CONF_STORY_ROWS(X) CONF_EQUIP_ROWS(X) \
        CONF_SOUL_ROWS(X) CONF_BEAUTY_ROWS(X) CONF_SECT_ROWS(X) CONF_RANK_ROWS(X) CONF_TASK_ROWS(X)                    \
            CONF_TEMPLATE_ROWS(X) CONF_EVENT_ROWS(X) CONF_CHARGE_ROWS(X) CONF_SHOP_ROWS(X) CONF_LEAGUE_ROWS(X)         \
                CONF_CITY_ROWS(X)

// A default row survives encode and decode, alone, in a list and in a map.
template <typename T> void defaultRoundTrip(const char* name) {
    // Adds the row's name to failures from this helper, which would otherwise all point at the
    // same lines whatever the type.
    SCOPED_TRACE(name);
    // The reference bytes for the three forms. Comparing encodings avoids the need for an equality
    // operator on each row type, but a member that is neither written nor read would go unnoticed
    // here; the hand-written cases below cover that for their rows.
    std::string once = encode(T());
    EXPECT_EQ(once, encode(decode<T>(once)));
    taf::JceOutputStream<taf::BufferWriter> os;
    // The list goes in at tag 0 before the map at tag 1, because fields are read in rising tag
    // order.
    os.write(std::vector<T>(2), 0);
    std::map<taf::Int32, T> m;
    // A negative key also checks that the sign survives: -1 is written as the single byte FF and
    // must be widened back to -1.
    m[-1] = T();
    os.write(m, 1);
    // The length is passed explicitly because the bytes can contain zeros, at which a plain C
    // string would end.
    std::string nested(os.getBuffer(), os.getLength());
    taf::JceInputStream<taf::BufferReader> is;
    is.setBuffer(nested);
    std::vector<T> list;
    std::map<taf::Int32, T> back;
    // The last argument marks the field as required, so a missing list or map throws instead of
    // leaving an empty container.
    is.read(list, 0, true);
    is.read(back, 1, true);
    // Guards the index below. A failed ASSERT leaves only this helper, so the remaining row types
    // are still tested.
    ASSERT_EQ(2u, list.size());
    ASSERT_EQ(1u, back.count(-1));
    // The second element comes out right only if reading the first one stopped exactly at its end
    // mark.
    EXPECT_EQ(once, encode(list[1]));
    EXPECT_EQ(once, encode(back[-1]));
}

} // namespace

TEST(ConfRows, ThereAre131RowTypesByTheme) {
    int total = 0;
    for (const ThemeCount& t : kThemes) {
        // A theme with a wrong count is reported by name and the loop goes on, so one run shows
        // all the themes that are off.
        EXPECT_EQ(t.expected, t.count) << t.theme;
        total += t.count;
    }
    EXPECT_EQ(131, total);
}

TEST(ConfRows, EveryDefaultRowRoundTrips) {
// Turns each type into a call such as defaultRoundTrip<TAwardCF>("TAwardCF"); with the # operator
// making the name. The semicolon is part of the macro because the lists put nothing between their
// entries.
#define ROUND_TRIP(T) defaultRoundTrip<T>(#T);
    ALL_CONF_ROWS(ROUND_TRIP)
#undef ROUND_TRIP
}

// Rows given only in prose or compact lists, against bytes written by hand.
struct ProseCase {
    // The row type is hidden behind the two functions below, which lets cases for different types
    // share one array.
    const char* name;
    // Builds the sample and returns its raw bytes, not hex.
    std::function<std::string()> encodeSample;
    // The expected encoding as hex text. It serves as the expected output and, once converted to
    // bytes, as the input for decoding.
    const char* bytes;
    // Decodes raw bytes into the row type and encodes the result again.
    std::function<std::string(const std::string&)> reencode;
};

// The row type has to be named in the call, since it cannot be deduced from a lambda passed as a
// std::function. The fill function is captured by copy because the returned case outlives this
// function's parameters.
template <typename T> ProseCase prose(const char* name, std::function<void(T&)> fill, const char* bytes) {
    return {name,
            [fill] {
                // A new record for each call, so the fill function only has to set what differs
                // from the defaults.
                T rec;
                fill(rec);
                return encode(rec);
            },
            bytes, [](const std::string& b) { return encode(decode<T>(b)); }};
}

TEST(ConfRows, ProseRowsMatchHandWrittenBytes) {
    // Numbers take the smallest width that holds them, whatever the member's own type. In these
    // rows 70000 needs four bytes, 00 01 11 70, while -32768 fits in two, 80 00. Some rows write
    // their zeros and others leave them out: an untouched TLotteryEquipLvl gives 0C 1C 2C 3C, an
    // untouched TVip2SoulLvlCF nothing.
    const ProseCase cases[] = {
        prose<TWineCF>(
            "TWineCF",
            [](TWineCF& r) {
                // 300 is 0x012C and takes two bytes, 01 2C, so that 2C is data; the later 2C,
                // after 10 01, is the zero at tag 2. The -1 at tag 7 is the single byte FF.
                r.param0 = 300;
                r.param1 = 1;
                r.param7 = -1;
            },
            "01 01 2C 10 01 2C 3C 4C 5C 6C 70 FF"),
        prose<TLotteryEquipLvl>(
            "TLotteryEquipLvl", [](TLotteryEquipLvl&) {}, "0C 1C 2C 3C"),
        prose<TActiveLottery>(
            "TActiveLottery", [](TActiveLottery& r) { r.param5 = 70000; }, "0C 1C 2C 3C 4C 52 00 01 11 70"),
        prose<TLotteryEquip>(
            "TLotteryEquip",
            [](TLotteryEquip& r) {
                r.param0 = 1;
                r.param1 = 2;
                r.param2 = 3;
            },
            "00 01 10 02 20 03"),
        prose<TLotteryEquipRate>(
            "TLotteryEquipRate",
            [](TLotteryEquipRate& r) {
                r.param0 = -1;
                // 128 is just past the int8 maximum of 127, so it goes out as the two bytes 00 80.
                // As the single byte 80 it would read back as -128.
                r.param1 = 128;
            },
            "00 FF 11 00 80"),
        prose<TLotteryMonsterLvl>(
            "TLotteryMonsterLvl", [](TLotteryMonsterLvl& r) { r.param3 = 4; }, "0C 1C 2C 30 04"),
        prose<TLotterySoul>(
            "TLotterySoul", [](TLotterySoul&) {}, "0C 1C 2C 3C"),
        prose<TLotterySoulRate>(
            "TLotterySoulRate",
            [](TLotterySoulRate& r) {
                // This row has no tag 2, so its bytes go from 1C straight to 3C.
                r.param0 = 1;
                r.param5 = 5;
            },
            "00 01 1C 3C 4C 50 05"),
        prose<TLotteryExtrSoul>(
            "TLotteryExtrSoul", [](TLotteryExtrSoul&) {}, "0C 1C 2C"),
        prose<TLotteryPaySoul>(
            "TLotteryPaySoul",
            [](TLotteryPaySoul& r) {
                r.param0 = 7;
                r.param2 = 9;
            },
            "00 07 1C 20 09"),
        prose<TLotterySoulRealRate>(
            "TLotterySoulRealRate", [](TLotterySoulRealRate&) {}, "0C 1C 2C 3C"),
        prose<TLotteryFirstAward>(
            "TLotteryFirstAward",
            [](TLotteryFirstAward& r) {
                // -2 is FE in two's complement and fits in one byte.
                r.param0 = -2;
                r.param4 = 4;
            },
            "00 FE 1C 2C 3C 40 04"),
        prose<TSoulPoolCF>(
            "TSoulPoolCF", [](TSoulPoolCF& r) { r.param2 = 3; }, "20 03"),
        prose<TPaySoulPoolCF>(
            "TPaySoulPoolCF", [](TPaySoulPoolCF& r) { r.param4 = 5; }, "40 05"),
        prose<TRandSoulRatioCF>(
            "TRandSoulRatioCF", [](TRandSoulRatioCF& r) { r.param1 = -3; }, "10 FD"),
        prose<TVip2SoulLvlCF>(
            "TVip2SoulLvlCF", [](TVip2SoulLvlCF&) {}, ""),
        prose<TMysticShopItemCF>(
            "TMysticShopItemCF", [](TMysticShopItemCF& r) { r.param6 = 7; }, "60 07"),
        prose<TMysticShopLevelCF>(
            "TMysticShopLevelCF",
            [](TMysticShopLevelCF& r) {
                r.param0 = 1;
                r.param1 = 2;
                r.items.resize(1);
                // The item leaves out its default members, so the list element is only 0A 60 07
                // 0B. The list itself is 29 00 01: tag 2, then a count of 1.
                r.items[0].param6 = 7;
            },
            "00 01 10 02 29 00 01 0A 60 07 0B"),
        prose<TLockBoxCF>(
            "TLockBoxCF", [](TLockBoxCF& r) { r.param4 = 4; }, "40 04"),
        prose<TBoxRegularCF>(
            "TBoxRegularCF", [](TBoxRegularCF& r) { r.param0 = 1; }, "00 01"),
        prose<TCityRelationshipRewardGiftCF>(
            "TCityRelationshipRewardGiftCF",
            [](TCityRelationshipRewardGiftCF& r) {
                r.param0 = 1;
                // List elements are each written at tag 0, so {5} at tag 3 becomes 39 00 01 00 05:
                // list head, count 1, then the number.
                r.list3 = {5};
            },
            "00 01 39 00 01 00 05"),
        prose<TChargeDrawActiveCF>(
            "TChargeDrawActiveCF",
            [](TChargeDrawActiveCF& r) {
                // The fields set here sit at tags 0, 5 and 6. Those between them are at their
                // defaults and leave no bytes, so 00 01 is followed directly by 50 64, which is
                // 100.
                r.activeId = 1;
                r.unitAmount = 100;
                r.unitDraws = 3;
            },
            "00 01 50 64 60 03"),
        prose<TConsumeActiveCF>(
            "TConsumeActiveCF",
            [](TConsumeActiveCF& r) {
                // These three members use the same tags as in the charge draw row, so the same
                // values give the same bytes.
                r.activeId = 1;
                r.unitAmount = 100;
                r.unitDraws = 3;
            },
            "00 01 50 64 60 03"),
        prose<TBeautyAnswerPoolCF>(
            "TBeautyAnswerPoolCF", [](TBeautyAnswerPoolCF& r) { r.param1 = -32768; }, "0C 11 80 00"),
        prose<TMonsterAward>(
            "TMonsterAward", [](TMonsterAward&) {}, "0C 1C 2C 3C 4C 5C"),
    };
    for (const ProseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Comparing hex text makes a mismatch readable in the test output.
        EXPECT_EQ(c.bytes, hex(c.encodeSample()));
        // The opposite direction: a member that the reader ignored would fall back to its default
        // and change these bytes.
        EXPECT_EQ(c.bytes, hex(c.reencode(unhex(c.bytes))));
    }
}

TEST(ConfRows, SoulRateSkipsTheTagItDoesNotHave) {
    // The input holds a 9 at tag 2, which this row does not declare. The reader has to step over
    // it and still find 3 at tag 3; the 9 is gone when the row is encoded again.
    TLotterySoulRate r = decode<TLotterySoulRate>(unhex("00 01 10 02 20 09 30 03 40 04 50 05"));
    EXPECT_EQ(1, r.param0);
    EXPECT_EQ(3, r.param3);
    EXPECT_EQ(5, r.param5);
    EXPECT_EQ("00 01 10 02 30 03 40 04 50 05", hex(encode(r)));
}

TEST(ConfRows, RequiredInt16AndInt32DoNotThrowWhenAbsentOrMistyped) {
    // An int32 where the int16 tag 0 of a first-draw award stands is passed over.
    TLotteryFirstAward a = decode<TLotteryFirstAward>(unhex("02 00 01 00 00 10 01"));
    // The field holds 65536 in four data bytes. It is not narrowed to int16: the member keeps its
    // 0, and the skip covers all four bytes, so the next field still reads as 1.
    EXPECT_EQ(0, a.param0);
    EXPECT_EQ(1, a.param1);
    TAwardCF empty = decode<TAwardCF>("");
    EXPECT_EQ(0, empty.type);
    // With no input at all the member keeps the 10000 set by the constructor, not zero.
    EXPECT_EQ(10000, empty.param4);
}

TEST(ConfRows, AwardTag4IsWrittenOnlyAwayFrom10000) {
    TAwardCF a;
    a.type = 1;
    a.id = 2;
    a.count = 3;
    // The writer leaves out tag 4 at 10000 and the constructor puts 10000 back. The two must
    // agree: if only one of them changed, a left-out value would come back as a different number.
    // The zero at tag 2, by contrast, is written as 2C.
    EXPECT_EQ("00 01 10 02 2C 30 03", hex(encode(a)));
    EXPECT_EQ(10000, decode<TAwardCF>(encode(a)).param4);
    a.param4 = 0;
    // Zero is not the default here, so it has to be written, as 4C; left out, it would read back
    // as 10000.
    EXPECT_EQ("00 01 10 02 2C 30 03 4C", hex(encode(a)));
    EXPECT_EQ(0, decode<TAwardCF>(encode(a)).param4);
}

TEST(ConfRows, AwardListReaderMakesFreshElementsWith10000) {
    std::vector<TAwardCF> list(1);
    // Marks the existing element with a value that is neither zero nor the default, so the result
    // shows whether the reader reused it or built a new one.
    list[0].param4 = 5;
    taf::JceInputStream<taf::BufferReader> is;
    std::string bytes = unhex("09 00 02 0A 00 01 0B 0A 00 02 0B");
    is.setBuffer(bytes);
    is.read(list, 0, true);
    ASSERT_EQ(2u, list.size());
    EXPECT_EQ(5, list[0].param4); // read over in place, its tag 4 absent
    // This element was added when the list grew to two, so it starts from the constructor's value.
    // A caller that reuses a filled list can therefore keep old optional values in the elements
    // that were already there.
    EXPECT_EQ(10000, list[1].param4);
}

// Rows whose default bytes show their non-zero defaults and always-written members.
TEST(ConfRows, DefaultRowBytes) {
    // Some patterns that recur in the expected bytes: 16 00 is an empty string at tag 1, 29 0C an
    // empty list at tag 2, 58 0C an empty map at tag 5, and a span from 9A to 0B a nested record
    // at tag 9. A non-zero default may be visible, such as 40 01 in TPveMapCF, or left out, as tag
    // 13 is in TServerCF.
    struct Case {
        const char* name;
        // Encoded while the table is being built, from a row on which nothing has been set.
        std::string bytes;
        const char* expected;
    } cases[] = {
        {"TServerCF", encode(TServerCF()), "0C 16 00 2C 3C 4C 5C"},
        {"TSpeciesInfoCF", encode(TSpeciesInfoCF()),
         "0C 1C 26 00 36 00 4C 5C 66 00 7C 8C 9A 0C 1C 2C 3C 4C 5C 6C 7C 8C 9C AC BC 0B A9 0C B0 01 CC DC"},
        {"TSkillCF", encode(TSkillCF()), "0C 1C 2C 3C 4C 56 00 6C 7C 8C 99 0C A6 00 B6 00"},
        {"TPkAttr", encode(TPkAttr()), "0C 1C 2C 3C 4C 5C 6C"},
        {"TSpeciesClassCF", encode(TSpeciesClassCF()), "5A 0C 1C 2C 3C 4C 5C 6C 7C 8C 9C AC BC 0B"},
        {"TFateCF", encode(TFateCF()), "0C 16 00 29 0C 3C 4C 58 0C"},
        {"TGeneralChannelCntCF", encode(TGeneralChannelCntCF()), "0C 1C"},
        {"TPetGroupRecommendCF", encode(TPetGroupRecommendCF()), ""},
        {"TStandardScoreCF", encode(TStandardScoreCF()), ""},
        {"TDissoultAwardCF", encode(TDissoultAwardCF()), ""},
        {"TPveMapCF", encode(TPveMapCF()), "0C 1C 26 00 39 0C 40 01 5A 0C 1C 2C 3C 4C 5C 0B"},
        {"TPveLvlCF", encode(TPveLvlCF()), "0C 1C 2C 36 00 46 00 59 0C 69 0C 79 0C 8C"},
        {"TMonsterInfoCF", encode(TMonsterInfoCF()),
         "0C 16 00 26 00 36 00 4C 5C 6C 7C 8A 0C 1C 2C 3C 4C 5C 6C 0B 99 0C"},
        {"TDialogCF", encode(TDialogCF()), "0C 1C 2C 39 0C 40 01 5C 6C 7C 8C 9C AC B9 0C"},
        {"TStoryGroupCF", encode(TStoryGroupCF()), "0C 19 0C 2C 3C 4C"},
        {"TEquipmentCF", encode(TEquipmentCF()), "0C 16 00 2C 3C 4C 5C 6C 7C 8C 9C A9 0C BC CC DC"},
        {"TEquipComposeCF", encode(TEquipComposeCF()), "0C 1C"},
        {"TEquipComposeExpCF", encode(TEquipComposeExpCF()), "0C"},
        {"TArrayLvlAwardCF", encode(TArrayLvlAwardCF()), "0C 1C 2C 3C"},
        {"TBeautyCF", encode(TBeautyCF()), "0C 16 00 2C 4C 6C 7C 9A 0C 1C 2C 3C 4C 0B AA 0C 1C 2C 3C 4C 5C 6C 0B"},
        {"TRankBattleAwardCF", encode(TRankBattleAwardCF()), "0C 1C 29 0C"},
        {"TTriggerEventItem", encode(TTriggerEventItem()), "2A 0C 1C 2C 3C 0B 3A 0C 1C 2C 3C 0B"},
        {"TTitleTemplateCF", encode(TTitleTemplateCF()), "0C 1C 26 00"},
        {"TTaskBasicInfoCF", encode(TTaskBasicInfoCF()), ""},
        {"TUpLvlLotteryPool", encode(TUpLvlLotteryPool()), ""},
        {"TLeagueBuildingCF", encode(TLeagueBuildingCF()), ""},
        {"TCityBattleRewardCF", encode(TCityBattleRewardCF()), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, hex(c.bytes)) << c.name;
}

TEST(ConfRows, NonZeroDefaultsComeBackWhenAbsent) {
    // The bytes end at tag 5, so the 1 can only be the constructor's value.
    EXPECT_EQ(1, decode<TServerCF>(unhex("0C 16 00 2C 3C 4C 5C")).param13);
    TEquipComposeCF compose = decode<TEquipComposeCF>(unhex("0C 1C"));
    EXPECT_EQ(1, compose.yuanbaoCost);
    EXPECT_EQ(1, compose.expClass);
    EXPECT_EQ(1, decode<TEquipComposeExpCF>(unhex("0C")).expPerChip);
    EXPECT_EQ(10000, decode<TArrayLvlAwardCF>(unhex("0C 1C 2C 3C")).param4);
    // The default row is encoded first, so this also shows that leaving the member out and
    // restoring it agree.
    EXPECT_EQ(1, decode<TSaleItemCF>(encode(TSaleItemCF())).listing);
    TMonsterInfoCF mon = decode<TMonsterInfoCF>(encode(TMonsterInfoCF()));
    EXPECT_EQ(1, mon.fightPower);
    EXPECT_EQ(1, mon.quality);
    // Zero in a member whose default is not zero is written.
    TServerCF server;
    server.param13 = 0;
    // DC is a zero at tag 13. It appears because the default there is 1; a reader that did not
    // find it would take the member to be 1.
    EXPECT_EQ("0C 16 00 2C 3C 4C 5C DC", hex(encode(server)));
    mon.fightPower = 0;
    mon.quality = 0;
    // The two zeros are at the end, AC at tag 10 and BC at tag 11. The default row stops at tag 9.
    EXPECT_EQ("0C 16 00 26 00 36 00 4C 5C 6C 7C 8A 0C 1C 2C 3C 4C 5C 6C 0B 99 0C AC BC", hex(encode(mon)));
    TEquipComposeCF zero;
    zero.yuanbaoCost = 0;
    // Only the cost at tag 2 was changed. The other member with a default of 1 still has it and
    // stays out of the bytes.
    EXPECT_EQ("0C 1C 2C", hex(encode(zero)));
    TSaleItemCF sale;
    sale.listing = 0;
    // FC 17 is a zero at tag 23, in the two-byte head form used from tag 15 up. Only this piece is
    // searched for, as the rest of the row does not matter here.
    EXPECT_NE(std::string::npos, hex(encode(sale)).find(" FC 17"));
}

TEST(ConfRows, OptionalMembersPastTheRequiredOnesAreLeftOutAtDefault) {
    TPkAttr pk;
    // The map at tag 7 comes out as 78 00 01 00 01 10 02: one entry, key 1, value 2. Left empty it
    // would not be written, unlike the empty lists that other rows always write.
    pk.param7[1] = 2;
    // Tag 19 needs the two-byte head F0 13, followed by the value 1.
    pk.param19 = 1;
    EXPECT_EQ("0C 1C 2C 3C 4C 5C 6C 78 00 01 00 01 10 02 F0 13 01", hex(encode(pk)));
    TSkillCF skill;
    // Tag 14 is the last one that fits in a one-byte head, hence E0 01.
    skill.group = 1;
    EXPECT_EQ("0C 1C 2C 3C 4C 56 00 6C 7C 8C 99 0C A6 00 B6 00 E0 01", hex(encode(skill)));
    TGeneralChannelCntCF cnt;
    cnt.line8Level = 80;
    // 90 50 is tag 9 with the value 80. The levels still at zero are left out, so a single set one
    // follows the two leading fields directly.
    EXPECT_EQ("0C 1C 90 50", hex(encode(cnt)));
    TChargeCF charge;
    // Checked before and after setting the mark, so that its absence at the default and its place
    // at tag 5 are both fixed.
    EXPECT_EQ("0C 1C 2C 3C 4C", hex(encode(charge)));
    charge.doubleMark = 1;
    EXPECT_EQ("0C 1C 2C 3C 4C 50 01", hex(encode(charge)));
    TTaskInfo task = decode<TTaskInfo>(unhex("0C 16 00 29 0C 3C 4C 5C"));
    EXPECT_EQ(0, task.dayOrder);
    // Reading a row without the optional member and writing it again must not add that member, so
    // such rows keep their exact bytes.
    EXPECT_EQ("0C 16 00 29 0C 3C 4C 5C", hex(encode(task)));
    // 06 01 61 is the string "a" at tag 0. The input stops at tag 5, so the member checked below
    // as zero was never in it.
    TActiveRegular rule = decode<TActiveRegular>(unhex("06 01 61 1C 26 00 3C 4C 5C"));
    EXPECT_EQ("a", rule.param0);
    EXPECT_EQ(0, rule.param6);
    EXPECT_EQ("06 01 61 1C 26 00 3C 4C 5C", hex(encode(rule)));
}

TEST(ConfRows, NestedRecordsAreReadWhenPresentAndWrittenAlways) {
    // The input ends after tag 4, without the award box. Unlike a missing optional number, the box
    // is added on writing as 5A to 0B, so these bytes grow in the round trip although nothing was
    // changed.
    TPveMapCF map = decode<TPveMapCF>(unhex("0C 1C 26 00 39 0C 40 07"));
    EXPECT_EQ(7, map.sectionId);
    EXPECT_EQ(0, map.awardBox.stars1);
    EXPECT_EQ("0C 1C 26 00 39 0C 40 07 5A 0C 1C 2C 3C 4C 5C 0B", hex(encode(map)));
    // Here the nested record at tag 9 is present and the battle attributes at tag 10 are not; they
    // must stay at zero without an exception.
    TBeautyCF beauty = decode<TBeautyCF>(unhex("0C 16 00 2C 4C 6C 7C 9A 0C 1C 2C 3C 4C 0B"));
    EXPECT_EQ(0, beauty.pkAttr.hp);
    TTriggerEventItem option = decode<TTriggerEventItem>("");
    // Both awards were built by their own constructor, so with empty input they hold 10000 and not
    // zero.
    EXPECT_EQ(10000, option.award.param4);
    EXPECT_EQ(10000, option.fullPrestigeAward.param4);
}

TEST(ConfRows, BoolsReadAnyNonZeroAsTrueAndWriteOne) {
    // The mark at tag 4 starts as true, so the explicit 4C must switch it off; a reader that
    // passed over a zero would leave it on.
    TDialogCF line = decode<TDialogCF>(unhex("0C 1C 2C 39 0C 4C 5C 6C 7C 8C 9C AC B9 0C"));
    EXPECT_FALSE(line.showContinueMark);
    line = decode<TDialogCF>(unhex("0C 1C 2C 39 0C 40 02 5C 6C 7C 8C 9C AC B9 0C"));
    EXPECT_TRUE(line.showContinueMark);
    // The 2 that was read is not kept: a bool is written as 1, so input using other non-zero
    // values does not come back byte for byte.
    EXPECT_NE(std::string::npos, hex(encode(line)).find("40 01"));
    TLeagueRightsCF rights = decode<TLeagueRightsCF>(unhex("30 07"));
    EXPECT_TRUE(rights.right3);
    EXPECT_EQ("30 01", hex(encode(rights)));
    // D0 05 sets tag 13. It can simply be appended because fields must stand in rising tag order
    // and the default row ends before that tag.
    TSaleItemCF sale = decode<TSaleItemCF>(encode(TSaleItemCF()) + unhex("D0 05"));
    EXPECT_TRUE(sale.param13);
    EXPECT_NE(std::string::npos, hex(encode(sale)).find("D0 01"));
}

TEST(ConfRows, MissingRequiredMembersOtherThanInt16AndInt32Throw) {
    // These rows lack a string, list or nested record that the reader insists on. For such members
    // an absent field throws, where an absent int16 or int32 just keeps its default.
    struct Case {
        const char* name;
        // Wrapped in a function so that rows of different types share one table and the exception
        // is raised inside the try block, not while the table is built.
        std::function<void()> decodeIt;
        // The full message, including the tag. It shows that decoding stopped at the intended
        // member and not at another one missing from the same short input.
        const char* text;
    } cases[] = {
        // tag 8 (the battle attributes) is a required nested record
        {"TMonsterInfoCF", [] { decode<TMonsterInfoCF>(unhex("0C 16 00 26 00 36 00 4C 5C 6C 7C 99 0C")); },
         "require field not exist, tag: 8"},
        {"THonorCF", [] { decode<THonorCF>(unhex("0C 2C 36 00")); }, "require field not exist, tag: 1"},
        {"TRankBattleAwardCF", [] { decode<TRankBattleAwardCF>(unhex("0C 1C")); }, "require field not exist, tag: 2"},
        {"TActiveRegular", [] { decode<TActiveRegular>(unhex("1C 26 00")); }, "require field not exist, tag: 0"},
        {"TSaleItemCF", [] { decode<TSaleItemCF>(unhex("0C 1C 2C")); }, "require field not exist, tag: 3"},
        {"TPacketInfoCF", [] { decode<TPacketInfoCF>(unhex("0A 0C 1C 2C 3C 4C 0B")); },
         "require field not exist, tag: 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.decodeIt();
            // Reached only if decoding succeeded. Without it, a row that stopped throwing would
            // pass unnoticed.
            ADD_FAILURE() << "no exception";
        } catch (const taf::JceDecodeRequireNotExist& e) {
            EXPECT_STREQ(c.text, e.what());
        }
    }
    // A present but empty required list is fine.
    EXPECT_TRUE(decode<TRankBattleAwardCF>(unhex("0C 1C 29 0C")).awards.empty());
    // The text is the last field, at tag 11: B6 03 followed by the three letters. To reach it, the
    // reader has to get through all the zeros and empty strings before it.
    EXPECT_EQ("tip", decode<THonorCF>(unhex("0C 16 01 61 2C 36 00 4C 5C 6C 7C 8C 9C A6 00 B6 03 74 69 70")).reachTip);
}

TEST(ConfRows, NewerRowsWithUnknownTagsDecodeTheKnownOnes) {
    // A TAwardCF with an extra tag 9 list and tag 12 string, inside a list.
    std::string bytes = unhex("09 00 01 0A 00 01 10 05 2C 30 02 99 00 01 00 07 C6 01 78 0B");
    taf::JceInputStream<taf::BufferReader> is;
    is.setBuffer(bytes);
    std::vector<TAwardCF> list;
    // After the known fields the reader has to skip a list at tag 9 and a string at tag 12 to
    // reach the 0B that closes the element. The skip goes by the type in each head, so it works
    // without knowing what the fields mean.
    is.read(list, 0, true);
    ASSERT_EQ(1u, list.size());
    EXPECT_EQ(5, list[0].id);
    EXPECT_EQ(2, list[0].count);
    // Shows that the element's end mark was consumed too. A skip that stopped early would leave
    // bytes behind, and in a longer list the next element would be read from the wrong place.
    EXPECT_TRUE(is.hasEnd());
}
