// The mail and the friend messages, put on any player: title templates of kinds
// 1 (friend), 2 (gift), 6 (message) and 7 (other) and an id without a template;
// gift rows valid, expired (at 2026-03-05 00:00 UTC+8), with the levels 0, 1 and
// 30, one holding the award ids 1000, 1001, 3999 and 4000, and an id without a
// row; bags 1000, 1001, 3999 and 4000, so that only the ones the mail opens show
// their contents; and mail records over them. Ids in the 71xx to 81xx range.
// Tests only.
#pragma once

#include <cstdint>
#include <string>

#include "ProfileExt.h"

namespace tessel {

class CommData;

struct MailFixtures {
    static constexpr int16_t kFriendTemplate = 7101;
    static constexpr int16_t kGiftTemplate = 7102;
    static constexpr int16_t kMessageTemplate = 7106;
    static constexpr int16_t kOtherTemplate = 7107;
    static constexpr int16_t kMissingTemplate = 7199;
    // Valid until 2026-06-06, level 0, the four awards 1000, 1001, 3999, 4000.
    static constexpr int32_t kBagGift = 8101;
    // Expired at kExpiry, level 30.
    static constexpr int32_t kExpiredGift = 8102;
    // Valid, level 1.
    static constexpr int32_t kLevelOneGift = 8103;
    static constexpr int32_t kMissingGift = 8199;
    static constexpr int64_t kExpiry = 1772640000;     // 2026-03-05 00:00 at UTC+8
    static constexpr int64_t kValidUntil = 1780675200; // 2026-06-06 00:00 at UTC+8
    static constexpr int32_t kHighLevel = 30;
    // The items of bag 1001 (two kinds) and of bag 3999 (one).
    static constexpr int32_t kBagItems[3] = {7501, 7502, 7503};

    // The templates, gift rows and bags into the player's configuration.
    static void addMailConfig(CommData& data);
    // A record of msgId over the template, its parameter "nm" = name, the gift id.
    static ORVL::TTitleRecordDb record(int32_t msgId, int16_t templateId, const std::string& name, int32_t giftId = 0);
};

} // namespace tessel
