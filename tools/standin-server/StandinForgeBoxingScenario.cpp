/*
 * Sets up forging and boxing: materials, equipment rows, generals who wear the pieces, and the
 * answers to one forging and two boxing commands. kForgePieces is the source for both the
 * equipment rows and the forging answers, so the materials asked and the materials deducted stay
 * in step. Forging answers are worked out from the items in the login data, so
 * addPlayForgeBoxingPlayer has to run before playForgeBoxingReplies.
 */
#include "StandinForgeBoxingScenario.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "EquipmentMsg.h"
#include "PlayerFixtures.h"

namespace standin {

namespace {

const int32_t kCommonItem = 50;
const int32_t kQuality4Item = 51;
const int32_t kQuality5Item = 52;
const int32_t kItemChanges = 2;

struct ForgePiece {
    int32_t id, position, quality;
    const char* name;
};
// Three positions at quality 4, then the same three at quality 5. Every id used in
// kPlayForgePieces needs a row here, because the forging answers look each one up.
const ForgePiece kForgePieces[] = {
    {7391, 1, 4, "寒铁剑"}, {7392, 2, 4, "乌金甲"}, {7393, 3, 4, "追风靴"},
    {7394, 1, 5, "倚天剑"}, {7395, 2, 5, "软猬甲"}, {7396, 3, 5, "凌波靴"},
};

// Gives nullptr for an id that is not in the table. The pointer refers to the constant table, so
// it stays valid and the caller does not own it.
const ForgePiece* forgePiece(int32_t id) {
    for (const ForgePiece& p : kForgePieces)
        if (p.id == id)
            return &p;
    return nullptr;
}

// Quality 4 takes item 51 and any other quality takes item 52, so a piece of a third quality would
// need a case of its own.
int32_t specialItemOf(const ForgePiece& p) {
    return p.quality == 4 ? kQuality4Item : kQuality5Item;
}

// Writes the cost and charm keys as text into whichever settings map it is given, so the shared
// set and the zones' sets get equal values.
void boxingKeys(std::map<std::string, std::string>& settings) {
    settings["ruhua_box_cost"] = std::to_string(kPlayRuhuaCost);
    settings["qiuxiang_box_cost"] = std::to_string(kPlayQiuxiangCost);
    settings["ruhua_box_getlover"] = std::to_string(kPlayRuhuaCharm);
    settings["qiuxiang_box_getlover"] = std::to_string(kPlayQiuxiangCharm);
}

} // namespace

void addPlayForgeBoxingConf(ORVL::TConfData& conf) {
    const char* const names[3] = {"精铁", "紫晶石", "金晶石"};
    const int32_t ids[3] = {kCommonItem, kQuality4Item, kQuality5Item};
    for (int i = 0; i < 3; ++i) {
        ORVL::TItemInfoCF item;
        item.itemId = ids[i];
        item.name = names[i];
        item.iconId = std::to_string(ids[i]);
        conf.itemInfos[ids[i]] = item;
    }
    // The picture number follows from quality and position: piece 7395, with quality 5 and
    // position 2, gets 6 + 3 + 2 - 1 = 10. A quality below 4 or above 5 would leave the range of 6
    // to 11.
    for (const ForgePiece& p : kForgePieces) {
        ORVL::TEquipmentCF row;
        row.id = p.id;
        row.name = p.name;
        row.quality = p.quality;
        row.posType = p.position;
        // Pictures 6 to 11 of the equipment pictures.
        row.picId = std::to_string(6 + (p.quality - 4) * 3 + p.position - 1);
        row.forgeItemId1 = kCommonItem;
        row.forgeItemCount1 = kPlayForgeCommonCost;
        row.forgeItemId2 = specialItemOf(p);
        row.forgeItemCount2 = kPlayForgeSpecialCost;
        conf.equipments[p.id] = row;
    }
    const char* const generalNames[4] = {"铸剑童子", "炼甲匠", "制靴翁", "锻造娘"};
    for (int i = 0; i < 4; ++i) {
        ORVL::TSpeciesInfoCF row;
        row.id = kPlayForgeGenerals[i];
        row.speciesType = 1;
        row.name = generalNames[i];
        row.petName = generalNames[i];
        // Low grades: the forging generals come last where generals are listed by grade.
        row.quality = 1 + i % 2;
        // Positions count from 1 but the columns of kPlayForgePieces count from 0. Each row there
        // must list its pieces in position order, or a general would wear one in the wrong place.
        for (int position = 1; position <= 3; ++position)
            row.myEquips[position] = {kPlayForgePieces[i][position - 1]};
        conf.speciesInfos[row.id] = row;
    }
    // A zone's own settings replace the shared ones, so every set carries the keys.
    boxingKeys(conf.commConf);
    for (auto& zone : conf.commConfByZone)
        boxingKeys(zone.second);
}

// Gives the same amount of all three materials, replacing any count already held, and adds the
// forging generals to those the player has.
void addPlayForgeBoxingPlayer(ORVL::TLoginDataOut& login) {
    for (int32_t item : {kCommonItem, kQuality4Item, kQuality5Item})
        login.items[item] = kPlayForgeMaterials;
    for (int16_t id : kPlayForgeGenerals)
        login.generals[id] = ORVL::fixtures::generalInfo(id, 1, 0, 100);
}

// Returns a copy of the profile with the charm raised, so the caller's profile stays as it was.
// The gain appears twice, in the new total and in aux4, and the two must agree.
ORVL::TUpgradeMLByRuhuaParamOut boxingReply(const ORVL::TProfile& profile, const ORVL::TLotteryActDb& entry) {
    ORVL::TUpgradeMLByRuhuaParamOut out;
    out.profile = profile;
    out.profile.profileDb.charmExp += kPlayBoxingGain;
    out.lotteryAct = entry;
    out.aux4 = kPlayBoxingGain;
    out.aux5 = 0;
    return out;
}

std::vector<ScenarioEntry> playForgeBoxingReplies(const ORVL::TProfile& profile, const ORVL::TLoginDataOut& login) {
    std::vector<ScenarioEntry> out;
    // Generals share pieces: twelve slots draw on the six pieces in the table. The set leaves one
    // answer for each piece.
    std::set<int32_t> pieces;
    for (const auto& row : kPlayForgePieces)
        pieces.insert(std::begin(row), std::end(row));
    for (int32_t id : pieces) {
        const ForgePiece* p = forgePiece(id);
        ORVL::TForgeEquipParamOut forged;
        for (const auto& [item, cost] : {std::pair<int32_t, int32_t>{kCommonItem, kPlayForgeCommonCost},
                                         std::pair<int32_t, int32_t>{specialItemOf(*p), kPlayForgeSpecialCost}}) {
            auto held = login.items.find(item);
            // An item not held counts as 0, and the result is kept from going below 0. The notice
            // carries the amount left, not the amount spent.
            const int64_t left = (held == login.items.end() ? 0 : int64_t{held->second}) - cost;
            forged.notify.changes[kItemChanges][item] = std::to_string(std::max<int64_t>(0, left));
        }
        out.push_back(keyedBy(1, std::to_string(id), recordReply(kForgeCommand, forged)));
    }
    // The two boxing answers differ only in their command and this entry: the first sends it with
    // its defaults, the second with freeLeft at 1. Both start from the same profile, so the second
    // does not add to the first's gain.
    ORVL::TLotteryActDb single;
    out.push_back(recordReply(kBoxingCommand, boxingReply(profile, single)));
    ORVL::TLotteryActDb ruhua;
    ruhua.freeLeft = 1;
    out.push_back(recordReply(kBoxingByItemCommand, boxingReply(profile, ruhua)));
    return out;
}

} // namespace standin
