// The item shop's fixtures, added on any configuration and player: a sale row
// maker, the zone's sale table replaced by one with a row for every tab, goods kind, limit type,
// discount window, VIP limit and sect list, the week and month card rows
// (items 10002 and 10003 with their ingot prices), VIP limits of one row, VIP
// rows 0 to 5, the packets of the packages (general, fragment, equipment and
// beauty contents), world message templates 397 and 480, and story groups of
// the shop's triggered story; the player's balances, VIP level, sect and
// honours. Ids are in the 91xx range, clear of the other fixtures. Tests only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "SocialGameCommDef.h"

namespace tessel {

class CommData;

struct ItemShopFixtures {
    // The player.
    static constexpr int32_t kYuanBao = 900;
    static constexpr int32_t kYuanBaoExtra = 300;
    static constexpr int32_t kHonour = 450;
    static constexpr int32_t kSectHonour = 260;
    static constexpr int32_t kVipLevel = 2;
    // The VIP-limited row allows kVipLimitAt2 at VIP 2 and kVipLimitAt3 from VIP 3.
    static constexpr int32_t kVipLimitedSale = 9110;
    static constexpr int32_t kVipLimitAt2 = 2;
    static constexpr int32_t kVipLimitAt3 = 5;
    static constexpr int32_t kVipRows = 6;
    // Rows of the full table.
    static constexpr int32_t kGoodsSale = 9101;         // tab 1, no limit shown (type 0, limit 4)
    static constexpr int32_t kDiscountGoodsSale = 9102; // tab 1, discounted, limit 5
    static constexpr int32_t kCountDownSale = 9103;     // tab 1, counting down, type 2, limit 3
    static constexpr int32_t kPackageSale = 9104;       // tab 2, discounted package
    static constexpr int32_t kVipPackageSale = 9105;    // tab 2, VIP package of VIP level 1
    static constexpr int32_t kHonourSale = 9106;        // tab 3
    static constexpr int32_t kSectSale = 9107;          // tab 4, sects 0 and 3
    static constexpr int32_t kOtherSectSale = 9108;     // tab 4, sect 3 only
    static constexpr int32_t kNoSectSale = 9109;        // tab 4, no sect list
    static constexpr int32_t kWeekCardSale = 9111;
    static constexpr int32_t kMonthCardSale = 9112;
    static constexpr int32_t kWeekCardPrice = 150;
    static constexpr int32_t kMonthCardPrice = 450;
    // The packets: a package of four kinds of content, five of each.
    static constexpr int32_t kPackage = 9124;
    static constexpr int32_t kVipPackage = 9125;
    static constexpr int32_t kPackageContentCount = 5;
    // The discount windows and the count-down run from this server second.
    static constexpr int32_t kNow = 1797480000;
    static constexpr int32_t kDiscountPrice = 60;
    static constexpr int32_t kNormalPrice = 100;
    // World message templates: the shop's message panel and the open-box lines.
    static constexpr int32_t kBoxMsgTemplate = 9131;
    static constexpr int32_t kOpenBoxMsgTemplate = 9132;
    // Story groups on the shop by trigger keys (key 1, 1): from the home (3), from the soul
    // scene (1), after the grant (11), after the box (2).
    static constexpr int32_t kStoryLine = 9140;
    static constexpr int32_t kStoryGroup = 9145;
    // The line of the group started with (key1, 1).
    static std::string storyLine(int32_t key1);

    // A row listed at any time on the tab of its shop type and goods kind, price 100,
    // without a limit, item saleId + 1000 (with an item row when addConf made one).
    static ORVL::TSaleItemCF row(int32_t saleId, int32_t shopType, int32_t goodsKind);
    // The rows named above by sale id.
    static std::map<int32_t, ORVL::TSaleItemCF> table();
    // The zone's sale table replaced by rows.
    static void setTable(CommData& data, const std::vector<ORVL::TSaleItemCF>& rows);
    static void addConf(ORVL::TConfData& conf, int32_t zoneId);
    static void addPlayer(CommData& data);
};

} // namespace tessel
