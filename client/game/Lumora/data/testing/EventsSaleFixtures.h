// The limited-time sale's and the limited packages' fixtures: sale rows of the
// zone marked for the sale (limit types 0, 1 and 2, a VIP-limited row, two
// packages, normal prices 0 to 50000), their items, packets and VIP limits by
// level, and the purchase counts; the limited gift packages with their packets,
// the player's status records (statuses 0, 1 and 2, taken and ready counts) and
// the server's stock. Ids are in the 90xx range. Tests only.
#pragma once

#include <cstdint>

namespace ORVL {
struct TConfData;
struct TProfileDb;
} // namespace ORVL

namespace tessel {

class CommData;

struct EventsSaleFixtures {
    // Sale rows, heaviest first by these weights.
    static constexpr int32_t kUnlimitedSale = 9001; // limit type 0, normal price 0, weight 10
    static constexpr int32_t kDailySale = 9002;     // limit type 1, 2 a day, normal price 5, weight 60
    static constexpr int32_t kTotalSale = 9003;     // limit type 2, 3 in all, normal price 50, weight 50
    static constexpr int32_t kVipSale = 9004;       // limit type 1 by VIP level, normal price 500, weight 40
    static constexpr int32_t kPackageSale = 9005;   // a package, unlimited, normal price 5000, weight 30
    static constexpr int32_t kDearSale = 9006;      // a single item, unlimited, normal price 50000, weight 20
    static constexpr int32_t kDailyLimit = 2;
    static constexpr int32_t kTotalLimit = 3;
    // The VIP row allows 3 up to level 3, 5 at level 4 and 8 at level 5.
    static constexpr int32_t kVipLevels = 6;
    static constexpr int32_t kSaleItem = 9101;
    static constexpr int32_t kSalePacket = 9102;
    static constexpr int32_t kSalePrice = 80;

    // Limited gift packages, in table order, and their packets; the third's is not configured.
    static constexpr int32_t kFirstGift = 9301, kSecondGift = 9302, kThirdGift = 9303;
    static constexpr int32_t kFirstPacket = 9401, kSecondPacket = 9402, kMissingPacket = 9403;

    // The sale's rows in the zone, open around now, with items, packets, VIP limits and
    // the VIP table; the sale window of the settings from now - before to now + after.
    static void addSaleRows(ORVL::TConfData& conf, int32_t zone, int64_t now);
    static void setSaleWindow(ORVL::TConfData& conf, int64_t now, int64_t before, int64_t after);

    // The three packages with their packets and the items their pictures show.
    static void addLimitGifts(ORVL::TConfData& conf);
    // The player's records: the first package met and untaken (ready 1), the second
    // taken (status 2, taken 1, ready 1), none for the third; the entry open.
    static void setGiftStates(ORVL::TProfileDb& profile);
    // The server's stock of the three packages.
    static void setGiftStock(CommData& data, int32_t first, int32_t second, int32_t third);
};

} // namespace tessel
