/*
 * Fills a player's configuration with mail templates, gift rows and bags, and makes the records
 * that refer to them. A record names a template and a gift by id, the gift's awards name items,
 * and a bag under the same id lists what that item holds. addMailConfig must run before a record's
 * ids can be looked up.
 */
#include "MailFixtures.h"

#include "CommData.h"
#include "ConfDefs.h"
#include "ConfItems.h"
#include "ConfTasks.h"
#include "SocialGameCommDef.h"

#include <string>
#include <utility>
#include <vector>

namespace tessel {

namespace {
ORVL::TAwardCF mailFixturesAward(int32_t id, int32_t count) {
    ORVL::TAwardCF award;
    award.type = ORVL::AWARD_ITEM;
    award.id = id;
    award.count = count;
    return award;
}

// The row's kind field takes the template id and its category the mail kind: 7101 and 1 for the
// friend template.
void mailFixturesTemplate(ORVL::TConfData& conf, int16_t id, int16_t kind, const std::string& title) {
    ORVL::TTitleTemplateCF row;
    row.kind = id;
    row.category = kind;
    row.title = title;
    conf.titleTemplates[id] = row;
}

void mailFixturesGift(ORVL::TConfData& conf, int32_t id, int64_t expiry, int32_t level,
                      std::vector<ORVL::TAwardCF> awards) {
    ORVL::TGiftMsgCF row;
    row.param0 = id;
    // The cast narrows to 32 bits; both expiry constants fit, but a time past 2147483647 would
    // not.
    row.expireTime = static_cast<int32_t>(expiry);
    row.needLevel = level;
    row.awards = std::move(awards);
    conf.giftMsgs[id] = row;
}

void mailFixturesBag(ORVL::TConfData& conf, int32_t id, const std::vector<std::pair<int32_t, int32_t>>& items) {
    ORVL::TPacketInfoCF bag;
    bag.item.itemId = id;
    for (const auto& [itemId, count] : items) {
        ORVL::TPacketItemCF entry;
        entry.item.itemId = itemId;
        entry.count = count;
        bag.items.push_back(entry);
    }
    conf.packetInfos[id] = bag;
}
} // namespace

void MailFixtures::addMailConfig(CommData& data) {
    ORVL::TConfData& conf = data.m_stConfData;
    mailFixturesTemplate(conf, kFriendTemplate, 1, "${nm}来过你的镖局");
    mailFixturesTemplate(conf, kGiftTemplate, 2, "${nm}送你一份礼包");
    mailFixturesTemplate(conf, kMessageTemplate, 6, "${nm}给你留言");
    mailFixturesTemplate(conf, kOtherTemplate, 7, "${nm}的活动通知");
    mailFixturesGift(conf, kBagGift, kValidUntil, 0,
                     {mailFixturesAward(1000, 1), mailFixturesAward(1001, 1), mailFixturesAward(3999, 1),
                      mailFixturesAward(4000, 2)});
    mailFixturesGift(conf, kExpiredGift, kExpiry, kHighLevel, {mailFixturesAward(1000, 5)});
    mailFixturesGift(conf, kLevelOneGift, kValidUntil, 1, {mailFixturesAward(4000, 1)});
    mailFixturesBag(conf, 1000, {{7591, 1}});
    // Opening one such bag yields two of 7501 and three of 7502.
    mailFixturesBag(conf, 1001, {{kBagItems[0], 2}, {kBagItems[1], 3}});
    mailFixturesBag(conf, 3999, {{kBagItems[2], 4}});
    mailFixturesBag(conf, 4000, {{7594, 1}});
}

// The ids are not checked, so kMissingTemplate and kMissingGift can be passed to get a record that
// points at nothing. The name goes under "nm", the placeholder in the template titles. The fixed
// time lies after kExpiry and before kValidUntil.
ORVL::TTitleRecordDb MailFixtures::record(int32_t msgId, int16_t templateId, const std::string& name, int32_t giftId) {
    ORVL::TTitleRecordDb out;
    out.msgId = msgId;
    out.title.templateId = templateId;
    out.title.params["nm"] = name;
    out.time = 1779900000;
    out.awardId = giftId;
    return out;
}

} // namespace tessel
