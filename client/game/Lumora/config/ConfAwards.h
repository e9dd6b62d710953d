// Lookups over the item, packet and award rows and the names of awarded
// things. Every function reads a TConfData the caller owns and never changes
// it: a key that is absent gives the stated fallback and inserts nothing.
// Texts are returned in the program's GBK encoding. Main thread, like the
// configuration itself.
#pragma once

#include "ConfDefs.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ORVL {
struct TAwardCF;
struct TConfData;
struct TConsumeActiveGiftCF;
struct TEscotericaCF;
struct TGiftMsgCF;
struct TItemInfoCF;
struct TLevelRewardCF;
struct TLoginRewardCF;
struct TPacketInfoCF;
struct TPacketItemCF;
struct TStoryTaskAward;
struct TTaskAward;
struct TTitleTemplateCF;
} // namespace ORVL

namespace tessel {
namespace conf {

// Composite item ids: rewrites type and id in place when the id lies in one of
// the ranges that fold generals, fragments, equipment, beauties and secret
// books into the item id space; ranges are tested as unsigned numbers, so a
// negative id matches none.
void getAwardItemRealTypeAndId(int32_t& type, int32_t& id);
// A copy of the award with type and id rewritten; the other members unchanged.
ORVL::TAwardCF getRealAwardWithAwardItem(const ORVL::TAwardCF& award);

// Display name of an award after normalising type and id ("神秘物品" for
// types without a name of their own).
std::string getCommItemName(const ORVL::TConfData& conf, int32_t type, int32_t id);
// "x" and the count; an equipment award (after normalising) shows at least 1.
std::string awardCountText(const ORVL::TAwardCF& award);

// Names by id with the fallback for an id without a row.
std::string getPropName(const ORVL::TConfData& conf, int32_t itemId);      // "神秘物品"
std::string getPetName(const ORVL::TConfData& conf, int32_t generalId);    // petName, "神秘镖师"
std::string getBeautyName(const ORVL::TConfData& conf, int32_t beautyId);  // id narrowed to 16 bits, "神秘红颜"
std::string getEsotericaName(const ORVL::TConfData& conf, int32_t bookId); // "神秘秘籍"

// The first secret book with this id, scanning the books of all sects in key
// order; true when found (out untouched otherwise).
bool getEscoterica(const ORVL::TConfData& conf, int32_t bookId, ORVL::TEscotericaCF& out);

// Grade colour 1..5 as ARGB; any other grade gives -1 (white).
int32_t getColorByLevel(int32_t level);

// A detail-panel description: the text when at least 6 bytes long, else "无".
std::string descriptionText(const std::string& desc);

// Item use check: true when the player cannot pay for the missing items, that
// is fewer than `need` are owned and yuanbao < yuanBaoPrice x (need - owned).
bool itemUseShortOfMoney(const ORVL::TItemInfoCF& item, int32_t need, int32_t owned, int64_t yuanbao);

// Fresh award entries (tag 4 at its default 10000 unless a row carries it).
ORVL::TAwardCF makeAward(int32_t type, int32_t id, int32_t count);
ORVL::TAwardCF makeAward(const ORVL::TTaskAward& row);      // tag 4 copied
ORVL::TAwardCF makeAward(const ORVL::TStoryTaskAward& row); // tag 4 copied
ORVL::TAwardCF makeAward(const ORVL::TLoginRewardCF& row);
ORVL::TAwardCF makeAward(const ORVL::TLevelRewardCF& row);
ORVL::TAwardCF makeAward(const ORVL::TConsumeActiveGiftCF& row);

// Packet rows.
const ORVL::TPacketInfoCF* findPacket(const ORVL::TConfData& conf, int32_t packetId);
// The first content entry of a packet; false when the packet is absent or empty.
bool packetFirstEntry(const ORVL::TConfData& conf, int32_t packetId, ORVL::TPacketItemCF& out);

// Gift messages: a gift id of 0 or less, or one without a row, has no gift.
const ORVL::TGiftMsgCF* findGiftMsg(const ORVL::TConfData& conf, int32_t giftId);
// The gift's awards as shown: an award whose id lies in 1001..4999 stands for
// that packet and becomes one item award per content entry with the entry's
// count; other awards are kept. Empty when there is no gift.
std::vector<ORVL::TAwardCF> giftMsgAwards(const ORVL::TConfData& conf, int32_t giftId);

// Message templates: 0 and the row copied, or -1 with out untouched.
int getMsgTitleTemplateCF(const ORVL::TConfData& conf, int32_t id, ORVL::TTitleTemplateCF& out);
// Whether a server-wide message of this template may scroll: channel not 8,
// 14 or 15, and kind not 397 or 480.
bool templateScrolls(const ORVL::TTitleTemplateCF& tmpl);

} // namespace conf
} // namespace tessel
