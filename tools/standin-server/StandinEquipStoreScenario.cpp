/*
 * Fills "play"'s configuration and player data with equipment, then derives the sale and compose
 * answers from such data. kPlayEquipPieces feeds both sides: addPlayEquipConf makes a
 * configuration row of each piece and addPlayEquipPlayer stores one of it. equipStoreReplies reads
 * the finished login and configuration, so it has to be called after both; what is added later
 * gets no keyed answer. The counts in the answers are fixed when built and do not follow a sale or
 * compose made since.
 */
#include "StandinEquipStoreScenario.h"

#include <string>

#include "EquipmentMsg.h"
#include "NoticeMsg.h"
#include "ShopMsg.h"
#include "StandinPlayScenario.h"

namespace standin {

const char kEquipStoreErrorText[] = "装备正在锻造中，暂不能操作";

const PlayEquipPiece kPlayEquipPieces[10] = {
    {31221, "布衣", 2, 2, 120, 1}, {31222, "皮甲", 1, 2, 80, 0},
    {31231, "铁甲", 3, 2, 300, 0}, {31331, "纶巾", 3, 3, 260, 4},
    {31332, "斗笠", 2, 3, 100, 0}, {kPlayFillableChip, "金冠", 4, 3, 500, 1},
    {31411, "石珠", 1, 4, 90, 0},  {kPlayComposableChip, "夜明珠", 4, 4, 600, 3},
    {31521, "布带", 2, 5, 110, 0}, {kPlayShortChip, "金丝带", 5, 5, 800, 1},
};

namespace {

const uint32_t kCmdEquipSale = 27;
const uint32_t kCmdEquipCompose = 29;
const uint32_t kCmdEquipChange = 24;
const uint32_t kCmdEquipUpgrade = 26;
const uint32_t kCmdEnergyItem = 89;
// Notify kinds: pieces into the store (id * 1000 + level), out of it, fragments held.
const int32_t kNotifyEquipAdded = 6;
const int32_t kNotifyEquipRemoved = 7;
const int32_t kNotifyEquipParts = 15;
const int32_t kSilver = 10000;
const int32_t kComposeKeyBase = 30000;
// Fill-up rules exist for these missing counts.
const int32_t kFillRules[] = {1, 2, 3};

// Levels must stay below 1000 or keys collide: piece 31221 at level 1 gives 31221001, while level
// 1000 would give the key of 31222 at level 0.
int32_t pieceKey(int32_t id, int32_t level) {
    return id * 1000 + level;
}

ORVL::TEquipComposeCF composeRule(int32_t price) {
    ORVL::TEquipComposeCF rule;
    rule.yuanbaoCost = price;
    rule.needCount = kPlayChipNeed;
    return rule;
}

// Reports the fragments left, not the number taken, and never below 0: 7 held with 10 used gives
// "0".
ORVL::TComposeEquipmentParamOut composeReply(int32_t chipId, int32_t held, int32_t used) {
    ORVL::TComposeEquipmentParamOut out;
    out.notify.changes[kNotifyEquipParts][chipId] = std::to_string(held > used ? held - used : 0);
    out.notify.changes[kNotifyEquipAdded][pieceKey(chipId, 0)] = "1";
    return out;
}

} // namespace

void addPlayEquipConf(ORVL::TConfData& conf) {
    // Row 1 lends the fields that are not set below; without it they keep their defaults.
    const ORVL::TEquipmentCF base = conf.equipments.count(1) ? conf.equipments.at(1) : ORVL::TEquipmentCF();
    for (const PlayEquipPiece& p : kPlayEquipPieces) {
        ORVL::TEquipmentCF row = base;
        row.id = p.id;
        row.name = p.name;
        row.quality = p.quality;
        row.posType = p.part;
        row.basePrice = p.basePrice;
        row.picId = std::to_string(p.part);
        row.attrType = p.part;
        // A piece of quality 4 gets 80 here and a second attribute of 20; below quality 4 the
        // second stays 0.
        row.attrValue = 20 * p.quality;
        row.attrType2 = p.quality >= 4 ? 6 : 0;
        row.attrValue2 = p.quality >= 4 ? 5 * p.quality : 0;
        row.desc = std::string(p.name) + "，江湖上难得一见";
        conf.equipments[p.id] = row;
    }
    for (int32_t chip : {kPlayComposableChip, kPlayFillableChip, kPlayShortChip}) {
        std::map<int32_t, ORVL::TEquipComposeCF>& rules = conf.equipComposes[kComposeKeyBase + chip];
        // Missing count 0 is the lowest key, and equipStoreReplies takes the need from the first
        // rule.
        rules[0] = composeRule(0);
        // The short kind has no rule for what it misses.
        if (chip == kPlayShortChip)
            continue;
        // The price grows with the missing count: 60, 120 and 180. The fillable kind, 7 held of
        // 10, misses 3 and so costs 180.
        for (int32_t missing : kFillRules)
            rules[missing] = composeRule(kPlayFillPrice * missing);
    }
    // The privileges open at the player's VIP level: a book slot (3), filling up (4), strengthening levels (13).
    const int32_t vip = kPlayVipLevel;
    // Each row of that level is updated in place, which keeps its other privileges; a new row is
    // added only when none matched.
    bool found = false;
    for (ORVL::TVipPrivilegeCF& row : conf.vipPrivileges) {
        if (row.vipLevel != vip)
            continue;
        row.canUnlockBookSlot = 1;
        row.canFillUpCompose = 1;
        row.strengthenCapBonus = kPlayStrengthenBonus;
        found = true;
    }
    if (!found) {
        ORVL::TVipPrivilegeCF row;
        row.vipLevel = vip;
        row.canUnlockBookSlot = 1;
        row.canFillUpCompose = 1;
        row.strengthenCapBonus = kPlayStrengthenBonus;
        conf.vipPrivileges.push_back(row);
    }
    conf.errorMessages[kEquipStoreErrorCode] = kEquipStoreErrorText;
}

void addPlayEquipPlayer(ORVL::TLoginDataOut& login) {
    for (const PlayEquipPiece& p : kPlayEquipPieces) {
        ORVL::TEquipmentDb piece;
        piece.equipId = p.id;
        piece.level = p.level;
        // Appended, so pieces already stored for the part stay.
        login.equipStore[p.part].push_back(piece);
    }
    login.equipParts[kPlayComposableChip] = kPlayChipNeed;
    login.equipParts[kPlayFillableChip] = kPlayFillableHeld;
    login.equipParts[kPlayShortChip] = kPlayShortHeld;
    login.items[kSilver] = kPlaySilver;
    // A lookup that adds nothing: a login without this general is left as it is.
    auto general = login.generals.find(kPlayLockedBookGeneral);
    if (general != login.generals.end())
        general->second.general.bookSlots = 0;
}

std::vector<ScenarioEntry> equipStoreReplies(const ORVL::TLoginDataOut& login, const ORVL::TConfData& conf) {
    std::vector<ScenarioEntry> out;
    out.push_back(recordReply(kCmdEquipSale, ORVL::TUpgradeEquipmentParamOut()));
    for (const auto& [part, pieces] : login.equipStore) {
        for (const ORVL::TEquipmentDb& piece : pieces) {
            ORVL::TUpgradeEquipmentParamOut sold;
            // Piece 31221 at level 1 is answered with 31221001 under kind 7; two equal pieces give
            // two entries with the same keys.
            sold.notify.changes[kNotifyEquipRemoved][pieceKey(piece.equipId, piece.level)] = "1";
            out.push_back(keyedBy(1, std::to_string(piece.equipId),
                                  keyedBy(3, std::to_string(piece.level), recordReply(kCmdEquipSale, sold))));
        }
    }
    out.push_back(recordReply(kCmdEquipCompose, ORVL::TComposeEquipmentParamOut()));
    for (const auto& [chip, held] : login.equipParts) {
        // A kind without compose rules gets no keyed entry, and the empty check guards the begin()
        // below.
        auto rules = conf.equipComposes.find(kComposeKeyBase + chip);
        if (rules == conf.equipComposes.end() || rules->second.empty())
            continue;
        const int32_t need = rules->second.begin()->second.needCount;
        // Composing uses what the rule needs; filling up uses every fragment held.
        out.push_back(keyedBy(1, std::to_string(chip),
                              keyedBy(2, "0", recordReply(kCmdEquipCompose, composeReply(chip, held, need)))));
        out.push_back(keyedBy(1, std::to_string(chip),
                              keyedBy(2, "1", recordReply(kCmdEquipCompose, composeReply(chip, held, held)))));
    }
    return out;
}

std::vector<ScenarioEntry> equipStoreErrorReplies(bool once) {
    const int code = kEquipStoreErrorCode;
    return {
        recordReply(kCmdEquipSale, ORVL::TUpgradeEquipmentParamOut(), code, once),
        recordReply(kCmdEquipCompose, ORVL::TComposeEquipmentParamOut(), code, once),
    };
}

// Unlike the keyed store answers, these depend on no player data, so one unkeyed entry serves each
// command.
std::vector<ScenarioEntry> playEquipReplies() {
    return {
        bareReply(kCmdEquipChange, ORVL::TDataNotify()),
        recordReply(kCmdEquipUpgrade, ORVL::TUpgradeEquipmentParamOut()),
        recordReply(kCmdEnergyItem, ORVL::TUseResumeEnergyItemParamOut()),
    };
}

} // namespace standin
