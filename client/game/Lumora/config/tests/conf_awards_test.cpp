// Composite item ids, award names and counts, gifts and templates.
#include "ConfAwards.h"
#include "ConfBuilder.h"

#include <gtest/gtest.h>

using namespace ORVL;
using namespace tessel;
using namespace tessel::conf;

// An id inside a known range decides the real type, and the base of that range is taken off: 41005
// gives 1005 and 20005 gives 5. The round ids 2000, 20000, 30000 and 41000 come back unchanged, as
// do 999 and the negative id. Type 21 with id 1500 stays a beauty, though the same id under type 3
// becomes an item.
TEST(CompositeIds, RangesWinOverTheTypeInTableOrder) {
    struct Case {
        int32_t type, id, realType, realId;
    } cases[] = {
        {1, 20005, AWARD_PET, 5},
        {1, 41005, AWARD_BEAUTY, 1005},
        {21, 1500, AWARD_BEAUTY, 1500},
        {3, 1500, AWARD_ITEM, 1500},
        {2, 5003, AWARD_EQUIP, 3},
        {1, 30007, AWARD_EQUIP_CHIP, 7},
        {1, 50001, AWARD_ESCOTERICA, 1},
        {1, 51999, AWARD_ESCOTERICA, 1999},
        {5, 2000, 5, 2000},
        {5, 30000, 5, 30000},
        {5, 20000, 5, 20000},
        {5, 999, 5, 999},
        {5, -20005, 5, -20005},
        {8, 1001, AWARD_ITEM, 1001},
        {5, 41000, 5, 41000},
    };
    for (const Case& c : cases) {
        // The call rewrites both arguments in place, so it works on copies and the row keeps its
        // input for the failure text.
        int32_t type = c.type, id = c.id;
        getAwardItemRealTypeAndId(type, id);
        EXPECT_EQ(c.realType, type) << c.type << "/" << c.id;
        EXPECT_EQ(c.realId, id) << c.type << "/" << c.id;
    }
    // Only type and id are converted; count 3 and param4 7 must come through untouched.
    TAwardCF a = confAward(1, 20005, 3);
    a.param4 = 7;
    TAwardCF real = getRealAwardWithAwardItem(a);
    EXPECT_EQ(AWARD_PET, real.type);
    EXPECT_EQ(5, real.id);
    EXPECT_EQ(7, real.param4);
    EXPECT_EQ(3, real.count);
}

// Composite ids are decoded before the name lookup, so 9/5007 and 24/30007 both reach equipment 7.
// The fallback follows the decoded type as well: 1/41006 reads as an unknown beauty, not an
// unknown item.
TEST(AwardNames, ByTypeWithTableNamesAndFallbacks) {
    TConfData conf = ConfBuilder()
                         .item(1001, "金疮药")
                         .species(5, "李寻欢", 4)
                         .equipment(7, "倚天剑", 5, 1)
                         .beauty(1005, "林诗音", 3)
                         .edit([](TConfData& c) {
                             // The book is stored under sect 102, but the name call passes no
                             // sect, so it has to be found by its id alone.
                             TEscotericaCF book;
                             book.id = 3;
                             book.name = "易筋经";
                             c.escotericasBySect[102] = {book};
                         })
                         .build();
    struct Case {
        int32_t type, id;
        const char* name;
    } cases[] = {
        {1, 1001, "金疮药"},  {1, 1002, "神秘物品"},  {2, 0, "银两"},      {8, 5, "李寻欢"},
        {8, 6, "神秘镖师"},   {9, 5007, "倚天剑"},    {9, 8, "神秘装备"},  {24, 30007, "倚天剑碎片"},
        {21, 1005, "林诗音"}, {1, 41006, "神秘红颜"}, {23, 3, "易筋经"},   {23, 4, "神秘秘籍"},
        {13, 0, "神秘物品"},  {25, 0, "神秘物品"},    {28, 0, "神秘物品"}, {-1, 0, "神秘物品"},
        {12, 0, "荣誉"},      {27, 0, "月卡"},        {16, 0, "体力"},     {17, 0, "隐藏物品"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.name, getCommItemName(conf, c.type, c.id)) << c.type << "/" << c.id;
}

// Equipment with count 0 or -2 still reads "x1", while silver (type 2, id 0) keeps its zero.
TEST(AwardNames, CountTextShowsEquipmentAtLeastOne) {
    EXPECT_EQ("x5", awardCountText(confAward(1, 1001, 5)));
    EXPECT_EQ("x1", awardCountText(confAward(9, 3, 0)));
    EXPECT_EQ("x1", awardCountText(confAward(2, 5003, -2))); // an equipment by its composite id
    EXPECT_EQ("x0", awardCountText(confAward(2, 0, 0)));
}

TEST(Items, DescriptionFallbackAndUseCheck) {
    // Five characters count as no description; six are shown as they stand.
    EXPECT_EQ("无", descriptionText("12345"));
    EXPECT_EQ("123456", descriptionText("123456"));
    TItemInfoCF item;
    item.yuanBaoPrice = 20;
    // The arguments after the item are the number needed, the number owned and the money held.
    // With 3 needed and 1 owned, the 2 missing cost 2 x 20 = 40, so 40 is enough and 39 is short.
    // When none is missing, no money is needed.
    EXPECT_FALSE(itemUseShortOfMoney(item, 3, 3, 0));
    EXPECT_FALSE(itemUseShortOfMoney(item, 3, 1, 40));
    EXPECT_TRUE(itemUseShortOfMoney(item, 3, 1, 39));
    // 3 x 2,000,000,000 is 6,000,000,000. Wrapped to 32 bits it would be 1,705,032,704, which
    // 5,000,000,000 would seem to cover.
    item.yuanBaoPrice = 2000000000;
    EXPECT_TRUE(itemUseShortOfMoney(item, 3, 0, 5000000000LL)); // no overflow of price x missing
}

TEST(Awards, RowsOfOtherShapesBecomeAwardEntries) {
    TTaskAward task;
    task.id = 5;
    task.type = 1;
    task.count = 10;
    task.param4 = 0;
    TAwardCF a = makeAward(task);
    EXPECT_EQ(1, a.type);
    EXPECT_EQ(5, a.id);
    EXPECT_EQ(10, a.count);
    EXPECT_EQ(0, a.param4);
    TLoginRewardCF login;
    login.type = 9;
    login.id = 3;
    login.count = 1;
    // Nothing sets a param4 on the login row and the entry gets 10000, whereas the task award
    // above passes its own 0 through.
    EXPECT_EQ(10000, makeAward(login).param4);
    TConsumeActiveGiftCF slot;
    slot.awardId = 7;
    slot.awardType = 21;
    slot.count = 2;
    EXPECT_EQ(21, makeAward(slot).type);
    EXPECT_EQ(7, makeAward(slot).id);
}

TEST(GiftMessages, PacketAwardsExpandAndMissingGiftsHaveNone) {
    TConfData conf =
        ConfBuilder()
            .packet(1001, {{11, 2}, {12, 3}})
            .packet(4999, {{13, 1}})
            .giftMsg(1, 2, 100,
                     {confAward(1, 1001, 1), confAward(1, 4999, 1), confAward(1, 1000, 4), confAward(1, 5000, 5)})
            .build();
    std::vector<TAwardCF> awards = giftMsgAwards(conf, 1);
    // Packet 1001 gives two entries and 4999 gives one, each in the place of its award. Ids 1000
    // and 5000 stay plain entries, so the total is 2 + 1 + 2 = 5.
    ASSERT_EQ(5u, awards.size());
    EXPECT_EQ(11, awards[0].id);
    EXPECT_EQ(2, awards[0].count);
    EXPECT_EQ(12, awards[1].id);
    EXPECT_EQ(13, awards[2].id);
    EXPECT_EQ(1000, awards[3].id);
    EXPECT_EQ(5000, awards[4].id);
    EXPECT_TRUE(giftMsgAwards(conf, 0).empty());
    EXPECT_TRUE(giftMsgAwards(conf, 2).empty());
    EXPECT_EQ(nullptr, findGiftMsg(conf, -1));
}

TEST(Templates, LookupAndScrollFilter) {
    TConfData conf = ConfBuilder().titleTemplate(40, 44, 6, "${x}", 8).build();
    TTitleTemplateCF t;
    // A failed lookup returns -1 and leaves the output row alone, which is why kind is still 0
    // afterwards.
    EXPECT_EQ(-1, getMsgTitleTemplateCF(conf, 41, t));
    EXPECT_EQ(0, t.kind);
    EXPECT_EQ(0, getMsgTitleTemplateCF(conf, 40, t));
    EXPECT_EQ(44, t.kind);
    EXPECT_FALSE(templateScrolls(t)); // channel 8
    for (int16_t ch : {0, 1, 9})
        for (int32_t kind : {44, 515, 396}) {
            t.channel = ch;
            t.kind = kind;
            EXPECT_TRUE(templateScrolls(t));
        }
    // The channel is still 9 from the loop above, where it scrolled, so it is the kind that turns
    // these two down.
    for (int32_t kind : {397, 480}) {
        t.kind = kind;
        EXPECT_FALSE(templateScrolls(t));
    }
    t.kind = 1;
    for (int16_t ch : {14, 15}) {
        t.channel = ch;
        EXPECT_FALSE(templateScrolls(t));
    }
}

TEST(Colors, GradeColours) {
    // Colours are signed 32-bit values, so the unsigned constants need a cast. -1 has the bits of
    // 0xFFFFFFFF, opaque white, and is also the answer for grades 0 and 6.
    EXPECT_EQ(-1, getColorByLevel(1));
    EXPECT_EQ(static_cast<int32_t>(0xFF00FF00u), getColorByLevel(2));
    EXPECT_EQ(static_cast<int32_t>(0xFFFF9933u), getColorByLevel(5));
    EXPECT_EQ(-1, getColorByLevel(0));
    EXPECT_EQ(-1, getColorByLevel(6));
}
