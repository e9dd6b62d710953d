// VIP privileges and the sale-table lookups of the shop and VIP screens. The
// privilege table is read in list order as the server sent it, never sorted: a
// row's level is its tag 0 and column c its tag c. Main thread; nothing here
// changes the model.
#include "CommData.h"

#include "config/ConfShopLeague.h"

namespace tessel {

namespace {

// Column c (tag c) of a privilege row; tag 25 is the row's text and reads 0.
int32_t column(const ORVL::TVipPrivilegeCF& r, int32_t c) {
    // Tags without a case, 25 among them, read 0, so a threshold of 1 or more is never met through
    // them. A new column needs its case here before a privilege can name it.
    switch (c) {
    case 0:
        return r.vipLevel;
    case 1:
        return r.chargeNeeded;
    case 2:
        return r.canMakeUpPreach;
    case 3:
        return r.maxFightSpeed;
    case 4:
        return r.canOneKeyGifts;
    case 5:
        return r.canUnlockBookSlot;
    case 6:
        return r.canFillUpCompose;
    case 7:
        return r.canDoubleOfflineExp;
    case 8:
        return r.equipPickCount;
    case 9:
        return r.robberyFreeRefreshes;
    case 10:
        return r.param10;
    case 11:
        return r.eliteExtraTimes;
    case 12:
        return r.param12;
    case 13:
        return r.strengthenCapBonus;
    case 14:
        return r.friendLimit;
    case 15:
        return r.forgeCostCut;
    case 16:
        return r.param16;
    case 17:
        return r.param17;
    case 18:
        return r.param18;
    case 19:
        return r.param19;
    case 20:
        return r.param20;
    case 21:
        return r.param21;
    case 22:
        return r.param22;
    case 23:
        return r.param23;
    case 24:
        return r.param24;
    case 26:
        return r.param26;
    case 27:
        return r.param27;
    case 28:
        return r.canTenGift;
    case 29:
        return r.canSuperRefresh;
    case 30:
        return r.param30;
    case 31:
        return r.param31;
    case 32:
        return r.canBuyRobberyTimes;
    case 33:
        return r.canTenBoxing;
    case 34:
        return r.canSweep;
    default:
        return 0;
    }
}

// How the answer is found. Refused never opens; Threshold looks for the first row whose column
// reaches the minimum; Accumulated reads the rows up to the player's level; OwnLevelOnly fills the
// value but answers false; StrengthenCap looks for a row with a larger bonus than the player's
// own.
enum class Rule { Refused, Threshold, Accumulated, OwnLevelOnly, StrengthenCap };
// Consulted for Threshold rules alone; StrengthenCap composes its own text, and the other rules
// leave the message empty.
enum class Message { None, WhenClosed, Always };
// Whether a Threshold rule also hands out the column of the player's own level, and whether it
// does so while the privilege is still closed.
enum class Value { None, OwnWhenOpen, OwnAlways };

// One rule, found by its position in the table, so entries must not be moved. The minimum matters
// to Threshold only, and the needed level is inserted between prefix and suffix.
struct Privilege {
    Rule rule;
    int32_t column;
    int32_t minimum;
    Message message;
    const char* prefix;
    const char* suffix;
    Value value;
};

// Privilege rules by type 0 to 31.
// clang-format off
const Privilege kPrivileges[32] = {
    /* 0 */ {Rule::Threshold, 2, 1, Message::WhenClosed, "成为VIP", "能够在错过时间后补听", Value::None},
    /* 1 */ {Rule::Threshold, 3, 2, Message::None, "", "", Value::None},
    /* 2 */ {Rule::Threshold, 4, 1, Message::WhenClosed, "成为VIP", "能够使用一键收礼功能", Value::None},
    /* 3 */ {Rule::Threshold, 5, 1, Message::WhenClosed, "成为VIP", "能够解锁该镖师的秘籍格", Value::None},
    /* 4 */ {Rule::Threshold, 6, 1, Message::WhenClosed, "成为VIP", "可使用补齐合成功能", Value::None},
    /* 5 */ {Rule::Threshold, 7, 1, Message::WhenClosed, "成为VIP", "可领取2倍离线经验", Value::None},
    /* 6 */ {Rule::Refused, 0, 0, Message::None, "", "", Value::None},
    /* 7 */ {Rule::Threshold, 8, 2, Message::WhenClosed, "成为VIP", "可继续挑选第2件装备", Value::None},
    /* 8 */ {Rule::Threshold, 8, 3, Message::WhenClosed, "成为VIP", "可继续挑选第3件装备", Value::None},
    /* 9 */ {Rule::Accumulated, 9, 0, Message::None, "", "", Value::None},
    /* 10 */ {Rule::Threshold, 10, 0, Message::WhenClosed, "成为VIP", "可继续挑选第3件装备", Value::OwnWhenOpen},
    /* 11 */ {Rule::Threshold, 11, 1, Message::WhenClosed, "成为VIP", "可增加秘境夺宝次数", Value::OwnAlways},
    /* 12 */ {Rule::Refused, 0, 0, Message::None, "", "", Value::None},
    /* 13 */ {Rule::StrengthenCap, 13, 0, Message::WhenClosed, "等级已达当前强化上限，成为VIP", "上限等级+", Value::None},
    /* 14 */ {Rule::OwnLevelOnly, 14, 0, Message::None, "", "", Value::None},
    /* 15 */ {Rule::Threshold, 15, 1, Message::WhenClosed, "成为VIP", "可减少打造装备金钱花费", Value::OwnWhenOpen},
    /* 16 */ {Rule::Refused, 0, 0, Message::None, "", "", Value::None},
    /* 17 */ {Rule::Refused, 0, 0, Message::None, "", "", Value::None},
    /* 18 */ {Rule::Refused, 0, 0, Message::None, "", "", Value::None},
    /* 19 */ {Rule::Accumulated, 19, 0, Message::None, "", "", Value::None},
    /* 20 */ {Rule::Accumulated, 20, 0, Message::None, "", "", Value::None},
    /* 21 */ {Rule::Accumulated, 21, 0, Message::None, "", "", Value::None},
    // Types 22 and 23 read each other's column.
    /* 22 */ {Rule::Accumulated, 23, 0, Message::None, "", "", Value::None},
    /* 23 */ {Rule::Accumulated, 22, 0, Message::None, "", "", Value::None},
    /* 24 */ {Rule::Accumulated, 24, 0, Message::None, "", "", Value::None},
    /* 25 */ {Rule::Threshold, 28, 1, Message::WhenClosed, "VIP", "可使用十连赠功能", Value::None},
    /* 26 */ {Rule::Threshold, 27, 1, Message::WhenClosed, "VIP", "开启", Value::None},
    /* 27 */ {Rule::Threshold, 29, 1, Message::Always, "VIP", "开启", Value::None},
    /* 28 */ {Rule::Threshold, 32, 1, Message::Always, "成为VIP", "可额外购买挑战次数", Value::None},
    /* 29 */ {Rule::Threshold, 3, 4, Message::WhenClosed, "成为VIP", "将可以使用4倍速", Value::None},
    /* 30 */ {Rule::Threshold, 33, 1, Message::Always, "成为VIP", "可使用练十次功能", Value::None},
    /* 31 */ {Rule::Threshold, 34, 1, Message::Always, "成为VIP", "可使用扫荡功能", Value::None},
};
// clang-format on

// Column c of the first row of that level; false (value untouched) without one.
bool ownLevelColumn(const std::vector<ORVL::TVipPrivilegeCF>& rows, int32_t level, int32_t c, int32_t& value) {
    for (const auto& r : rows) {
        if (r.vipLevel == level) {
            value = column(r, c);
            return true;
        }
    }
    return false;
}

} // namespace

// Answers whether the privilege is open, with the needed level, a notice text and a value beside
// it. The outputs are reset first, so a refused or out-of-range type returns 0, an empty text and
// 0 rather than leftovers of an earlier call.
bool CommData::checkVipPrivilege(int32_t type, int32_t& needLevel, std::string& msg, int32_t& value) const {
    needLevel = 0;
    msg.clear();
    value = 0;
    // The bounds match the 32 entries of the table; widening one means widening the other.
    if (type < 0 || type > 31)
        return false;
    const Privilege& p = kPrivileges[type];
    const int32_t vip = m_stProfile.vip.vipLvl;
    const auto& rows = m_stConfData.vipPrivileges;

    switch (p.rule) {
    case Rule::Refused:
        return false;
    case Rule::OwnLevelOnly:
        // The answer is false even when the level's row was found, so for type 14 the value is the
        // result to read.
        ownLevelColumn(rows, vip, p.column, value);
        return false;
    case Rule::Accumulated: {
        // The last qualifying row in list order decides the value, not the highest level.
        bool any = false;
        for (const auto& r : rows) {
            // Each qualifying row overwrites the value, while any stays set once a row gave 1 or
            // more. At VIP 2, rows of levels 1, 2, 3 with 1, 2, 5 give value 2 and true; with 1,
            // 0, 5 they give value 0 and still true.
            if (r.vipLevel <= vip) {
                value = column(r, p.column);
                any = any || value >= 1;
            }
        }
        return any;
    }
    case Rule::StrengthenCap: {
        int32_t own = 0;
        ownLevelColumn(rows, vip, p.column, own);
        // The value is the bonus the player has now, 0 when the level has no row, and is set
        // whichever way the search below ends.
        value = own;
        for (const auto& r : rows) {
            // The first larger bonus in list order is the one advertised. With 5 at VIP 2 and a
            // level 3 row of 10, needLevel is 3, the text names VIP3 and +10, and the answer is
            // false.
            if (column(r, p.column) > own) {
                needLevel = r.vipLevel;
                // Reached when a row at or below the player's level beats the player's own, for
                // example at VIP 4 without a level 4 row, where own is 0 and a level 3 row gives
                // 5. The answer is then true, without a text.
                if (vip >= needLevel)
                    return true;
                msg = p.prefix + std::to_string(needLevel) + p.suffix + std::to_string(column(r, p.column));
                return false;
            }
        }
        // No row offers more than the player already has, so there is no level to advertise and
        // needLevel stays 0.
        return true;
    }
    case Rule::Threshold:
        break;
    }

    // The first row in list order decides, whatever the levels after it. Types 7 and 8 share
    // column 8 with minimums 2 and 3: if level 2 gives 2 and level 4 gives 3, a VIP 3 player has
    // type 7 open, while type 8 is closed and names VIP4.
    for (const auto& r : rows) {
        if (column(r, p.column) >= p.minimum) {
            needLevel = r.vipLevel;
            break;
        }
    }
    // Levels are compared, not the player's own column, so a privilege stays open above needLevel
    // even if a higher row holds a smaller number.
    const bool open = vip >= needLevel;
    // With Always the text is filled for an open privilege too, so a message that is not empty
    // does not mean closed; use the return value for that.
    if (p.message == Message::Always || (p.message == Message::WhenClosed && !open))
        msg = p.prefix + std::to_string(needLevel) + p.suffix;
    // Type 11 reports its value even while closed. If the player's level has no row, the value
    // remains 0.
    if (p.value == Value::OwnAlways || (p.value == Value::OwnWhenOpen && open))
        ownLevelColumn(rows, vip, p.column, value);
    return open;
}

// Returns 1 with the first row of that level copied to out, or 0 with out untouched.
int CommData::getVIPCF(int32_t level, ORVL::TVipPrivilegeCF& out) const {
    for (const auto& r : m_stConfData.vipPrivileges) {
        if (r.vipLevel == level) {
            out = r;
            return 1;
        }
    }
    return 0;
}

int CommData::getVipSaleItemCF(int32_t vipLevel, bool freeGift, ORVL::TSaleItemCF& out) const {
    return conf::getVipSaleItemCF(m_stConfData, vipLevel, freeGift, out);
}

// With a limit of 1, no purchase gives false and one purchase gives true. A sale without a
// configuration row has limit 0, so it counts as already taken.
bool CommData::hadGetVipGift(int32_t saleId) const {
    auto bought = m_mapBuyStatus.find(saleId);
    auto row = m_stConfData.saleItems.find(saleId);
    const int32_t count = bought == m_mapBuyStatus.end() ? 0 : bought->second.boughtCount;
    const int32_t limit = row == m_stConfData.saleItems.end() ? 0 : row->second.buyLimit;
    return count >= limit;
}

void CommData::getSaleCf(std::map<int32_t, ORVL::TSaleItemCF>& out) const {
    // The whole map is replaced, so entries the caller had in out are gone.
    out = conf::zoneSaleItems(m_stConfData, m_nZoneId);
}

int32_t CommData::getSaleId(int32_t itemId, int32_t kind) const {
    return conf::getSaleId(m_stConfData, itemId, kind);
}

int32_t CommData::getSalePrice(int32_t saleId, int32_t shopKind) const {
    // The zone and the time come from the model, so callers pass only the sale and the shop kind.
    return conf::getSalePrice(m_stConfData, m_nZoneId, saleId, shopKind, getServerNow());
}

// Returns 1 and fills out, or returns 0 and leaves it alone, like getVIPCF.
int CommData::getBeautyCF(int32_t beautyId, ORVL::TBeautyCF& out) const {
    auto it = m_stConfData.beauties.find(static_cast<int16_t>(beautyId));
    if (it == m_stConfData.beauties.end())
        return 0;
    out = it->second;
    return 1;
}

} // namespace tessel
