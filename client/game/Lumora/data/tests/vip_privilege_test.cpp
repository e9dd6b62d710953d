// VIP privileges by type over privilege tables read in list order, the VIP
// packages and gifts, the zone sale table with its price window, and the server
// platform id of the SDK's.
#include <gtest/gtest.h>

#include "mid_game_fixture.h"

namespace tessel {
namespace {

using VipPrivileges = MidGameTest;

struct Answer {
    bool open;
    int32_t needLevel;
    std::string msg;
    int32_t value;
};

ORVL::TVipPrivilegeCF row(int32_t level) {
    ORVL::TVipPrivilegeCF r;
    r.vipLevel = level;
    return r;
}

class VipCheck : public MidGameTest {
protected:
    Answer check(int32_t type) {
        Answer a{false, -7, "stale", -7};
        a.open = data.checkVipPrivilege(type, a.needLevel, a.msg, a.value);
        return a;
    }
    void expect(int32_t type, const Answer& want) {
        Answer got = check(type);
        EXPECT_EQ(got.open, want.open) << "type " << type;
        EXPECT_EQ(got.needLevel, want.needLevel) << "type " << type;
        EXPECT_EQ(got.msg, want.msg) << "type " << type;
        EXPECT_EQ(got.value, want.value) << "type " << type;
    }
    std::vector<ORVL::TVipPrivilegeCF>& rows() { return data.m_stConfData.vipPrivileges; }
    void setVip(int32_t level) { data.m_stProfile.vip.vipLvl = level; }
};

TEST_F(VipCheck, AnEmptyTableOpensThresholdsAndClosesAccumulations) {
    rows().clear();
    for (int32_t type : {0, 1, 2, 3, 4, 5, 7, 8, 10, 11, 15, 25, 26, 29})
        expect(type, {true, 0, "", 0});
    expect(27, {true, 0, "VIP0开启", 0});
    expect(28, {true, 0, "成为VIP0可额外购买挑战次数", 0});
    expect(30, {true, 0, "成为VIP0可使用练十次功能", 0});
    expect(31, {true, 0, "成为VIP0可使用扫荡功能", 0});
    for (int32_t type : {9, 19, 20, 21, 22, 23, 24})
        expect(type, {false, 0, "", 0});
    expect(13, {true, 0, "", 0});
    expect(14, {false, 0, "", 0});
}

TEST_F(VipCheck, RefusedTypesAnswerFalseAndClearTheOutputs) {
    for (int32_t type : {32, 99, -1, 6, 12, 16, 17, 18})
        expect(type, {false, 0, "", 0});
}

TEST_F(VipCheck, FightSpeedsShareColumnThree) {
    // The mid-game rows: column 3 = 1, 1, 2, 4 for levels 0 to 3; the player is VIP 2.
    expect(1, {true, 2, "", 0});
    expect(29, {false, 3, "成为VIP3将可以使用4倍速", 0});
    setVip(3);
    expect(29, {true, 3, "", 0});
    setVip(1);
    expect(1, {false, 2, "", 0}); // type 1 has no message
}

TEST_F(VipCheck, ThresholdsReadRowsInListOrder) {
    // Levels given out of order: the first row in the list that qualifies decides.
    rows() = {row(2), row(1), row(0)};
    rows()[0].canMakeUpPreach = 1;
    rows()[1].canMakeUpPreach = 1;
    setVip(1);
    expect(0, {false, 2, "成为VIP2能够在错过时间后补听", 0});
    rows()[2].canTenGift = 1; // type 25, level 0
    expect(25, {true, 0, "", 0});
    rows()[0].canSuperRefresh = 1; // type 27 always says its level
    expect(27, {false, 2, "VIP2开启", 0});
    setVip(2);
    expect(27, {true, 2, "VIP2开启", 0});
}

TEST_F(VipCheck, AccumulatedValuesTakeTheLastQualifyingRowInListOrder) {
    rows() = {row(0), row(1)};
    rows()[1].robberyFreeRefreshes = 5;
    setVip(0);
    expect(9, {false, 0, "", 0});
    setVip(1);
    expect(9, {true, 0, "", 5});
    // Out of order: the level-0 row comes last and its 0 is the value, the flag stays.
    rows() = {row(1), row(0)};
    rows()[0].robberyFreeRefreshes = 5;
    expect(9, {true, 0, "", 0});
    // Types 22 and 23 read each other's column.
    rows() = {row(0)};
    rows()[0].param22 = 4;
    rows()[0].param23 = 6;
    expect(22, {true, 0, "", 6});
    expect(23, {true, 0, "", 4});
    rows()[0].param19 = 2;
    expect(19, {true, 0, "", 2});
}

TEST_F(VipCheck, OwnLevelValues) {
    rows() = {row(0), row(1), row(2)};
    setVip(5); // no row of the player's level
    expect(10, {true, 0, "", 0});
    setVip(1);
    rows()[1].param10 = 7;
    expect(10, {true, 0, "", 7});

    // Type 11 sets the value even when closed.
    rows() = {row(2), row(1)};
    rows()[0].eliteExtraTimes = 3;
    rows()[1].eliteExtraTimes = 4;
    expect(11, {false, 2, "成为VIP2可增加秘境夺宝次数", 4});
    // Type 15 only when open.
    rows()[0].forgeCostCut = 1;
    rows()[1].forgeCostCut = 9;
    expect(15, {false, 2, "成为VIP2可减少打造装备金钱花费", 0});
    setVip(2);
    expect(15, {true, 2, "", 1});
    // Type 14: the value only, never open.
    rows()[0].friendLimit = 80;
    expect(14, {false, 0, "", 80});
}

TEST_F(VipCheck, TheStrengtheningCapNamesTheNextLevelAndCap) {
    rows() = {row(0), row(1), row(2)};
    rows()[0].strengthenCapBonus = 10;
    rows()[1].strengthenCapBonus = 10;
    rows()[2].strengthenCapBonus = 15;
    setVip(1);
    expect(13, {false, 2, "等级已达当前强化上限，成为VIP2上限等级+15", 10});
    setVip(2);
    expect(13, {true, 0, "", 15});
    setVip(7); // no own row: the cap counts as 0 and the first row above it opens at 0
    expect(13, {true, 0, "", 0});
}

TEST_F(VipPrivileges, LevelRowsAndPackages) {
    ORVL::TVipPrivilegeCF level;
    EXPECT_EQ(data.getVIPCF(3, level), 1);
    EXPECT_EQ(level.maxFightSpeed, 4);
    level.maxFightSpeed = 77;
    EXPECT_EQ(data.getVIPCF(9, level), 0);
    EXPECT_EQ(level.maxFightSpeed, 77);

    // Level 3: a package for sale (tag 14 = 5) before the free gift (tag 14 = 0).
    ORVL::TSaleItemCF sale;
    EXPECT_EQ(data.getVipSaleItemCF(3, true, sale), 1);
    EXPECT_EQ(sale.saleId, P::kVipGiftSale);
    EXPECT_EQ(data.getVipSaleItemCF(3, false, sale), 1);
    EXPECT_EQ(sale.saleId, P::kVipPackSale);
    sale.saleId = -1;
    EXPECT_EQ(data.getVipSaleItemCF(4, true, sale), 0);
    EXPECT_EQ(sale.saleId, -1);
    // A price below 0 counts as a free gift.
    data.m_stConfData.saleItems[P::kVipGiftSale].price = -1;
    EXPECT_EQ(data.getVipSaleItemCF(3, true, sale), 1);
    EXPECT_EQ(sale.saleId, P::kVipGiftSale);

    EXPECT_TRUE(data.hadGetVipGift(4242)); // missing from both tables
    EXPECT_FALSE(data.hadGetVipGift(P::kVipGiftSale));
    data.m_mapBuyStatus[P::kVipGiftSale].boughtCount = 1;
    EXPECT_TRUE(data.hadGetVipGift(P::kVipGiftSale));
}

TEST_F(VipPrivileges, TheZoneSaleTableAndItsPriceWindow) {
    std::map<int32_t, ORVL::TSaleItemCF> sales{{9, ORVL::TSaleItemCF()}};
    data.getSaleCf(sales);
    ASSERT_EQ(sales.size(), 1u);
    EXPECT_EQ(sales.begin()->first, P::kSaleId);
    EXPECT_EQ(data.getSaleId(P::kItemId, 1), P::kSaleId);
    EXPECT_EQ(data.getSaleId(P::kItemId, 2), 0);

    // Tag 2 inside [tag 24, tag 25), tag 14 outside.
    const struct {
        int64_t now;
        int32_t price;
    } times[] = {{P::kDiscountStart - 1, P::kSalePrice},
                 {P::kDiscountStart, P::kSaleDiscount},
                 {P::kDiscountEnd - 1, P::kSaleDiscount},
                 {P::kDiscountEnd, P::kSalePrice}};
    for (const auto& t : times) {
        setNow(t.now);
        EXPECT_EQ(data.getSalePrice(P::kSaleId, 1), t.price) << t.now;
    }
    EXPECT_EQ(data.getSalePrice(P::kSaleId, 2), 0);      // another shop kind
    EXPECT_EQ(data.getSalePrice(P::kVipGiftSale, 1), 0); // not in the zone table

    data.m_nZoneId = 9;
    data.getSaleCf(sales);
    EXPECT_TRUE(sales.empty());
    EXPECT_EQ(data.getSalePrice(P::kSaleId, 1), 0);
}

TEST_F(VipPrivileges, BeautyRows) {
    ORVL::TBeautyCF beauty;
    EXPECT_EQ(data.getBeautyCF(P::kBeautyId, beauty), 1);
    EXPECT_EQ(beauty.name, "小昭");
    beauty.name = "kept";
    EXPECT_EQ(data.getBeautyCF(1003, beauty), 0);
    EXPECT_EQ(beauty.name, "kept");
}

TEST(PlatformId, EverySdkIdMapsThroughTheTableOrToTheDefault) {
    const std::map<int32_t, int32_t> table = {
        {1, 1000},   {2, 1001},   {3, 1002},   {4, 1004},   {5, 1005},   {6, 1006},   {7, 1003},
        {8, 1007},   {9, 1008},   {10, 1009},  {11, 1010},  {12, 1012},  {13, 1013},  {14, 1014},
        {15, 1015},  {100, 5000}, {101, 5019}, {102, 5011}, {103, 5012}, {104, 5014}, {105, 5016},
        {106, 5017}, {107, 5015}, {108, 5018}, {109, 5013},
    };
    int32_t sdk = 0;
    int32_t fallback = 0; // what the game object sets until the SDK gives its own
    CommData::setPlatformIdSource(&sdk, &fallback);
    CommData data;
    for (int32_t def : {0, 77}) {
        fallback = def;
        for (sdk = -5; sdk <= 300; ++sdk) {
            auto it = table.find(sdk);
            const int32_t id = data.getPlatformID();
            EXPECT_EQ(id, it == table.end() ? def : it->second) << sdk;
            EXPECT_NE(id, 1011) << sdk;
        }
    }
    for (int32_t other : {0, 16, 99, 110}) {
        sdk = other;
        EXPECT_EQ(data.getPlatformID(), 77) << other;
    }
    CommData::setPlatformIdSource(nullptr, nullptr);
}

} // namespace
} // namespace tessel
