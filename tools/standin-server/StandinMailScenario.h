// What "play" holds and answers for the friend list's and the mail's read (94 of
// count 70): old and new mail (messages, gift mails of which one is expired, one
// asks a level above the player's and names a sender too long for its row, and
// one holds a bag) and friend messages; and the gift take (98) with code 0. Built
// into the standin-scenario tool and the tests only, as the fixtures are test code.
#pragma once

#include <cstdint>
#include <vector>

#include "SocialGameCommDef.h"
#include "StandinScenarioWriter.h"

namespace standin {

// The commands answered by playMailReplies, in the order it lists them (94 keyed).
const uint32_t kMailCommands[] = {94, 98};
// The read count the friend list and the mail ask with (tag 2 of the read request).
const int32_t kPlayMailReadCount = 70;
// The mailbox answers every read of its category (tag 1), whatever the count: the
// home's read of 100 and the friend list's of 70 bring the same mail.
const int16_t kPlayMailCategory = 0;

const int16_t kPlayMailMessageTemplate = 7601; // kind 6
const int16_t kPlayMailGiftTemplate = 7602;    // kind 2
const int16_t kPlayMailFriendTemplate = 7603;  // kind 1
const int32_t kPlayMailTakeableGift = 7611;
const int32_t kPlayMailExpiredGift = 7612;
const int32_t kPlayMailHighLevelGift = 7613;
const int32_t kPlayMailBagGift = 7614;
const int32_t kPlayMailBag = 3901;
const int32_t kPlayMailHighLevel = 99;
// The mail's message ids: old 7621 to 7623, new 7631 to 7635.
const int32_t kPlayMailTakeableMsg = 7631;
// The sender of the gift mail that asks a high level: a nickname longer than its row's title holds.
const int32_t kPlayMailLongNickMsg = 7632;
const char* const kPlayMailLongNick = "长乐帮帮主石破天的师父谢烟客的老朋友丁不三丁不四兄弟的师叔祖雪山派掌门白自在的徒孙";

void addPlayMailConf(ORVL::TConfData& conf);
std::vector<ScenarioEntry> playMailReplies();

} // namespace standin
