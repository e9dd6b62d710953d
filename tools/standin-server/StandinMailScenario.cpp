/*
 * Fills "play"'s configuration with three mail templates, four gift rows and one bag, then builds
 * the mailbox whose mails point at them. A mail carries only ids: its template id leads to a title
 * whose ${nm} stands for the sender passed as nm, and its gift id leads to a gift row. The ids
 * used by playMailReplies therefore have to match those written by addPlayMailConf.
 */
#include "StandinMailScenario.h"

#include <string>
#include <vector>

#include "ConfDefs.h"
#include "ConfItems.h"
#include "ConfTasks.h"
#include "NoticeMsg.h"
#include "ProfileExt.h"
#include "SocialMsg.h"
#include "StandinDefaultScenario.h"

namespace standin {

namespace mail_scenario {

// Old and new mails get the same time, an hour before kDefaultServerTime; only the list they are
// put in tells them apart. Mails without a gift pass giftId 0.
ORVL::TTitleRecordDb mail(int32_t id, int16_t templateId, const std::string& who, int32_t giftId) {
    ORVL::TTitleRecordDb r;
    r.msgId = id;
    r.title.templateId = templateId;
    r.title.params["nm"] = who;
    r.time = kDefaultServerTime - 3600;
    r.awardId = giftId;
    return r;
}

// Each gift awards one item. Only zones already present in giftMsgsByZone get the row, so a zone
// added later has to bring its own.
void gift(ORVL::TConfData& conf, int32_t id, int32_t expiry, int32_t level, int32_t awardId) {
    ORVL::TGiftMsgCF row;
    row.param0 = id;
    row.expireTime = expiry;
    row.needLevel = level;
    ORVL::TAwardCF award;
    award.type = ORVL::AWARD_ITEM;
    award.id = awardId;
    award.count = 1;
    row.awards = {award};
    conf.giftMsgs[id] = row;
    // A zone's own rows replace the shared ones, so the zone the player enters holds them too.
    for (auto& zone : conf.giftMsgsByZone)
        zone.second[id] = row;
}

} // namespace mail_scenario

void addPlayMailConf(ORVL::TConfData& conf) {
    using namespace mail_scenario;
    const struct {
        int16_t id;
        int16_t kind;
        const char* title;
    } templates[] = {{kPlayMailMessageTemplate, 6, "${nm}给你留言"},
                     {kPlayMailGiftTemplate, 2, "${nm}送你一份礼包"},
                     {kPlayMailFriendTemplate, 1, "${nm}来过你的镖局"}};
    for (const auto& t : templates) {
        ORVL::TTitleTemplateCF row;
        // The table's names cross the record's: kind takes the template id and category the
        // table's kind, so the message template becomes kind 7601 in category 6.
        row.kind = t.id;
        row.category = t.kind;
        row.title = t.title;
        conf.titleTemplates[t.id] = row;
        for (auto& zone : conf.titleTemplatesByZone)
            zone.second[t.id] = row;
    }
    const int32_t later = kDefaultServerTime + 30 * 86400;
    gift(conf, kPlayMailTakeableGift, later, 0, 1);
    // Expiry is measured from kDefaultServerTime: this gift ran out 86400 seconds before it, while
    // the others last 30 days beyond it.
    gift(conf, kPlayMailExpiredGift, kDefaultServerTime - 86400, 0, 1);
    gift(conf, kPlayMailHighLevelGift, later, kPlayMailHighLevel, 1);
    gift(conf, kPlayMailBagGift, later, 1, kPlayMailBag);
    ORVL::TPacketInfoCF bag;
    bag.item.itemId = kPlayMailBag;
    ORVL::TPacketItemCF entry;
    entry.item.itemId = 1;
    entry.count = 2;
    bag.items = {entry};
    // The bag sits under the same id the gift awards, so gift 7614 leads to bag 3901 and that to
    // two of item 1.
    conf.packetInfos[kPlayMailBag] = bag;
}

std::vector<ScenarioEntry> playMailReplies() {
    using namespace mail_scenario;
    std::vector<ScenarioEntry> out;
    ORVL::TReadMsgParamOut read;
    read.earlierMsgs = {mail(7621, kPlayMailMessageTemplate, "白自在", 0),
                        mail(7622, kPlayMailGiftTemplate, "史婆婆", kPlayMailExpiredGift),
                        mail(7623, kPlayMailFriendTemplate, "阿绣", 0)};
    read.newMsgs = {mail(7631, kPlayMailGiftTemplate, "谢烟客", kPlayMailTakeableGift),
                    mail(kPlayMailLongNickMsg, kPlayMailGiftTemplate, kPlayMailLongNick, kPlayMailHighLevelGift),
                    mail(7633, kPlayMailGiftTemplate, "丁不四", kPlayMailBagGift),
                    mail(7634, kPlayMailMessageTemplate, "贝海石", 0),
                    mail(7635, kPlayMailFriendTemplate, "石中玉", 0)};
    out.push_back(keyedBy(1, std::to_string(kPlayMailCategory), recordReply(94, read)));
    out.push_back(bareReply(98, ORVL::TDataNotify()));
    return out;
}

} // namespace standin
