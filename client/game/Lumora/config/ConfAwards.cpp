/*
 * Turns item, packet, gift and award rows into what is shown or granted: a plain type and id, a
 * name, a count, a list of entries. The name and count texts pass their input through
 * getAwardItemRealTypeAndId first, so callers can hand over composite ids as the rows hold them.
 * Equipment names are left to ConfEquips.h, which in turn takes its grade colours from here.
 * Nothing is kept between calls; the pointers from findPacket and findGiftMsg point into the
 * caller's TConfData and hold only while that row stays in place.
 */
#include "ConfAwards.h"

#include "ConfEquips.h"

namespace tessel {
namespace conf {

using namespace ORVL;

namespace {

// Inclusive range test on the unsigned value, so negative ids match nothing.
bool inRange(int32_t id, uint32_t lo, uint32_t hi) {
    uint32_t u = static_cast<uint32_t>(id);
    return u >= lo && u <= hi;
}

const char* const kMysteryItem = "神秘物品";

} // namespace

// The modulo strips the base of the range: 20015 becomes pet 15, 30012 a fragment of equipment 12,
// 5012 equipment 12. The bases themselves (20000, 30000, 5000) lie outside the tests, so these
// three ranges never yield id 0. An id in no range leaves both arguments as they came.
void getAwardItemRealTypeAndId(int32_t& type, int32_t& id) {
    if (inRange(id, 20001, 20999)) {
        type = AWARD_PET;
        id %= 20000;
    } else if (inRange(id, 30001, 30999)) {
        type = AWARD_EQUIP_CHIP;
        id %= 30000;
    } else if (inRange(id, 5001, 5999)) {
        type = AWARD_EQUIP;
        id %= 5000;
    } else if (inRange(id, 41001, 41999)) {
        type = AWARD_BEAUTY;
        // The range starts at 41001 but 40000 is taken off, so beauty ids keep their thousand:
        // 41005 becomes 1005.
        id %= 40000;
    } else if (inRange(id, 50001, 51999)) {
        type = AWARD_ESCOTERICA;
        id %= 50000;
    } else if (inRange(id, 1001, 1999)) {
        // Beauty ids share 1001..1999 with plain items. A beauty already rewritten to 1005 comes
        // through here when it is normalised again, and without this check it would turn into item
        // 1005.
        if (type != AWARD_BEAUTY)
            type = AWARD_ITEM;
    }
}

TAwardCF getRealAwardWithAwardItem(const TAwardCF& award) {
    TAwardCF real = award;
    getAwardItemRealTypeAndId(real.type, real.id);
    return real;
}

// The parameters are copies, so the rewriting stays local to the call. After it, the id is the
// plain one the name lookups expect.
std::string getCommItemName(const TConfData& conf, int32_t type, int32_t id) {
    getAwardItemRealTypeAndId(type, id);
    switch (type) {
    case AWARD_ITEM:
        return getPropName(conf, id);
    case AWARD_MONEY:
        return "银两";
    case AWARD_VIT:
    case AWARD_VIT_16:
        return "体力";
    case AWARD_ROLE_EXP_RATIO:
        return "人物万分比经验";
    case AWARD_PRESTIGE:
        return "镖局威望";
    case AWARD_PET_EXP_RATIO:
        return "镖师万分比经验";
    case AWARD_PET_EXP:
        return "镖师经验";
    case AWARD_PET:
        return getPetName(conf, id);
    case AWARD_EQUIP:
        return getEquipName(conf, id);
    case AWARD_MONEY_COST:
        return "扣银两";
    case AWARD_SCORE:
        return "积分";
    case AWARD_HONOR:
        return "荣誉";
    case AWARD_HIDDEN_ITEM:
        return "隐藏物品";
    case AWARD_YUANBAO:
        return "元宝";
    case AWARD_LEAGUE_CONTRIB:
        return "盟贡";
    case AWARD_REPUTATION:
        return "声望";
    case AWARD_BEAUTY:
        return getBeautyName(conf, id);
    case AWARD_CHARM:
        return "魅力";
    case AWARD_ESCOTERICA:
        return getEsotericaName(conf, id);
    case AWARD_EQUIP_CHIP:
        // An unknown equipment still gets the suffix, giving the fallback equipment name followed
        // by the fragment word.
        return getEquipName(conf, id) + "碎片";
    case AWARD_WEEK_CARD:
        return "周卡";
    case AWARD_MONTH_CARD:
        return "月卡";
    default:
        return kMysteryItem;
    }
}

std::string awardCountText(const TAwardCF& award) {
    TAwardCF real = getRealAwardWithAwardItem(award);
    int32_t n = real.count;
    // Tested on the rewritten type, so an item award with id 5012 and count 0 gives "x1", while a
    // fragment award with count 0 stays "x0".
    if (real.type == AWARD_EQUIP && n < 1)
        n = 1;
    return "x" + std::to_string(n);
}

std::string getPropName(const TConfData& conf, int32_t itemId) {
    auto it = conf.itemInfos.find(itemId);
    return it == conf.itemInfos.end() ? kMysteryItem : it->second.name;
}

std::string getPetName(const TConfData& conf, int32_t generalId) {
    auto it = conf.speciesInfos.find(generalId);
    return it == conf.speciesInfos.end() ? "神秘镖师" : it->second.petName;
}

std::string getBeautyName(const TConfData& conf, int32_t beautyId) {
    // The map is keyed by 16-bit ids, so an id beyond that range wraps before the lookup: 65537
    // finds the row of 1.
    auto it = conf.beauties.find(static_cast<taf::Short>(beautyId));
    return it == conf.beauties.end() ? "神秘红颜" : it->second.name;
}

// Books are grouped by sect, not keyed by id, so this is a linear scan through the groups and
// costs more than the other lookups.
bool getEscoterica(const TConfData& conf, int32_t bookId, TEscotericaCF& out) {
    for (const auto& sect : conf.escotericasBySect)
        for (const TEscotericaCF& book : sect.second)
            if (book.id == bookId) {
                out = book;
                return true;
            }
    return false;
}

std::string getEsotericaName(const TConfData& conf, int32_t bookId) {
    TEscotericaCF book;
    return getEscoterica(conf, bookId, book) ? book.name : "神秘秘籍";
}

int32_t getColorByLevel(int32_t level) {
    static const uint32_t kColors[5] = {0xFFFFFFFFu, 0xFF00FF00u, 0xFF3366FFu, 0xFFC12FDBu, 0xFFFF9933u};
    // The check must come before the table access, as level - 1 is the index: level 3 reads entry
    // 2. Level 1 is opaque white, which as a signed number is also -1, so a caller cannot tell it
    // from an invalid level.
    if (level < 1 || level > 5)
        return -1;
    return static_cast<int32_t>(kColors[level - 1]);
}

std::string descriptionText(const std::string& desc) {
    // The length is in bytes, not characters: two double-byte characters make 4 bytes and are
    // replaced, three make 6 and are kept.
    return desc.size() >= 6 ? desc : "无";
}

bool itemUseShortOfMoney(const TItemInfoCF& item, int32_t need, int32_t owned, int64_t yuanbao) {
    if (owned >= need)
        return false;
    // Both operands are widened before the subtraction and the product, so large counts or prices
    // do not wrap at 32 bits. At price 20 with 5 needed and 2 owned the cost is 60: 59 yuanbao is
    // short, 60 is enough.
    int64_t cost = static_cast<int64_t>(item.yuanBaoPrice) * (static_cast<int64_t>(need) - owned);
    return yuanbao < cost;
}

TAwardCF makeAward(int32_t type, int32_t id, int32_t count) {
    TAwardCF a;
    a.type = type;
    a.id = id;
    a.count = count;
    return a;
}

// The three-argument overload leaves param4 at its default, so rows that carry their own value
// must set it afterwards.
TAwardCF makeAward(const TTaskAward& row) {
    TAwardCF a = makeAward(row.type, row.id, row.count);
    a.param4 = row.param4;
    return a;
}

TAwardCF makeAward(const TStoryTaskAward& row) {
    TAwardCF a = makeAward(row.type, row.id, row.count);
    a.param4 = row.param4;
    return a;
}

TAwardCF makeAward(const TLoginRewardCF& row) {
    return makeAward(row.type, row.id, row.count);
}
TAwardCF makeAward(const TLevelRewardCF& row) {
    return makeAward(row.type, row.id, row.count);
}
TAwardCF makeAward(const TConsumeActiveGiftCF& row) {
    return makeAward(row.awardType, row.awardId, row.count);
}

const TPacketInfoCF* findPacket(const TConfData& conf, int32_t packetId) {
    auto it = conf.packetInfos.find(packetId);
    return it == conf.packetInfos.end() ? nullptr : &it->second;
}

bool packetFirstEntry(const TConfData& conf, int32_t packetId, TPacketItemCF& out) {
    const TPacketInfoCF* p = findPacket(conf, packetId);
    if (!p || p->items.empty())
        return false;
    out = p->items.front();
    return true;
}

const TGiftMsgCF* findGiftMsg(const TConfData& conf, int32_t giftId) {
    // Turned away before the lookup, so a row stored under 0 or a negative key would still not be
    // found.
    if (giftId <= 0)
        return nullptr;
    auto it = conf.giftMsgs.find(giftId);
    return it == conf.giftMsgs.end() ? nullptr : &it->second;
}

std::vector<TAwardCF> giftMsgAwards(const TConfData& conf, int32_t giftId) {
    std::vector<TAwardCF> out;
    const TGiftMsgCF* gift = findGiftMsg(conf, giftId);
    if (!gift)
        return out;
    for (const TAwardCF& a : gift->awards) {
        // Tests the raw id and ignores the award's type. Ids from 5000 up, composite ones
        // included, pass through unchanged.
        if (a.id < 1001 || a.id > 4999) {
            out.push_back(a);
            continue;
        }
        // A packet with three entries adds three item awards. The count of the packet award itself
        // is not multiplied in, an absent packet adds nothing, and entries are not expanded again
        // even if their ids fall in the packet range.
        if (const TPacketInfoCF* p = findPacket(conf, a.id))
            for (const TPacketItemCF& e : p->items)
                out.push_back(makeAward(AWARD_ITEM, e.item.itemId, e.count));
    }
    return out;
}

int getMsgTitleTemplateCF(const TConfData& conf, int32_t id, TTitleTemplateCF& out) {
    auto it = conf.titleTemplates.find(id);
    if (it == conf.titleTemplates.end())
        return -1;
    out = it->second;
    return 0;
}

// Either test alone is enough to stop scrolling: channel 8 is refused whatever the kind, and kind
// 397 whatever the channel.
bool templateScrolls(const TTitleTemplateCF& tmpl) {
    if (tmpl.channel == 8 || tmpl.channel == 14 || tmpl.channel == 15)
        return false;
    return tmpl.kind != 397 && tmpl.kind != 480;
}

} // namespace conf
} // namespace tessel
