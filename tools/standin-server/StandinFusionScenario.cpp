/*
 * Builds the answers to melting equipment and refining into pools, plus the configuration and
 * player state they are computed from. The answers are worked out at the moment of the call, so
 * addPlayFusionConf and addPlayFusionPlayer have to run before fusionReplies for their stone
 * counts and pools to appear in it. Each command gets one unkeyed empty answer, followed by keyed
 * ones for the pieces or pools the player holds.
 */
#include "StandinFusionScenario.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "EquipmentMsg.h"
#include "NoticeMsg.h"

namespace standin {

const char kFusionErrorText[] = "熔炉正忙，请稍后再试";

namespace {

const uint32_t kCmdFusion = 217;
const uint32_t kCmdReclaim = 28;
// Notify kinds: item counts held now, pieces out of the store (id * 1000 + level).
const int32_t kNotifyItems = 2;
const int32_t kNotifyEquipRemoved = 7;
const int32_t kSilver = 10000;
const int32_t kFourStarStone = 51;
const int32_t kFiveStarStone = 52;

// A notify carries the total held, not the difference, so the change is added to what the login
// holds, or to 0 when the item is absent. The sum is made in 64 bits and clamped: 2147483600 plus
// 500 gives 2147483647.
std::string heldPlus(const ORVL::TLoginDataOut& login, int32_t itemId, int64_t change) {
    auto held = login.items.find(itemId);
    const int64_t now = (held == login.items.end() ? 0 : held->second) + change;
    return std::to_string(std::clamp<int64_t>(now, 0, INT32_MAX));
}

} // namespace

std::vector<ScenarioEntry> fusionReplies(const ORVL::TLoginDataOut& login, const ORVL::TConfData& conf) {
    std::vector<ScenarioEntry> out;
    out.push_back(recordReply(kCmdFusion, ORVL::TFusionEquipParamOut()));
    for (const auto& [part, pieces] : login.equipStore) {
        for (const ORVL::TEquipmentDb& piece : pieces) {
            // A piece with no configuration row, or with fewer than four stars, gets no entry of
            // its own and is left to the empty answer above.
            auto row = conf.equipments.find(piece.equipId);
            if (row == conf.equipments.end() || row->second.quality < 4)
                continue;
            const int32_t stone = row->second.quality >= 5 ? kFiveStarStone : kFourStarStone;
            ORVL::TFusionEquipParamOut melted;
            // Piece 2001 at level 3 becomes key 2001003. Levels must stay below 1000, or two
            // different pieces could share a key.
            melted.notify.changes[kNotifyEquipRemoved][piece.equipId * 1000 + piece.level] = "1";
            melted.notify.changes[kNotifyItems][stone] = heldPlus(login, stone, row->second.meltStoneCount);
            melted.notify.changes[kNotifyItems][kSilver] = heldPlus(login, kSilver, kFusionSilver);
            out.push_back(keyedBy(1, std::to_string(piece.equipId),
                                  keyedBy(2, std::to_string(piece.level), recordReply(kCmdFusion, melted))));
        }
    }
    out.push_back(recordReply(kCmdReclaim, ORVL::TReclaimEquipmentParamOut()));
    for (const auto& [type, pool] : login.equipPool) {
        // The held pool is copied and only level and experience change, so level 1 with 40
        // experience is answered as level 2 with 0.
        ORVL::TReclaimEquipmentParamOut refined;
        refined.pool = pool;
        refined.pool.level = pool.level + 1;
        refined.pool.exp = 0;
        out.push_back(keyedBy(2, std::to_string(type), recordReply(kCmdReclaim, refined)));
    }
    return out;
}

void addPlayFusionConf(ORVL::TConfData& conf) {
    // fusionReplies reads these counts: two stones for a four-star row, four from five stars up.
    // Lower rows keep what they had.
    for (auto& [id, row] : conf.equipments)
        if (row.quality >= 4)
            row.meltStoneCount = row.quality >= 5 ? 4 : 2;
    const char* const keys[5] = {"equippool_openlvl_hp", "equippool_openlvl_at", "equippool_openlvl_mat",
                                 "equippool_openlvl_df", "equippool_openlvl_mdf"};
    // A zone's own settings replace the shared ones, so every set carries the keys.
    std::vector<std::map<std::string, std::string>*> sets = {&conf.commConf};
    for (auto& zone : conf.commConfByZone)
        sets.push_back(&zone.second);
    for (auto* settings : sets) {
        (*settings)["forge_gold_switch"] = "1";
        for (int32_t type = 1; type <= 5; ++type)
            (*settings)[keys[type - 1]] = std::to_string(kPlayPoolOpenLevels[type - 1]);
    }
    for (int32_t type = 1; type <= 5; ++type) {
        std::vector<ORVL::TEquipPoolLvlCF>& rows = conf.equipPoolLvlsByType[type];
        // Clearing first makes this a replacement, so a repeated call still leaves 121 rows, for
        // levels 0 to 120.
        rows.clear();
        for (int32_t level = 0; level < kPlayPoolLevelRows; ++level) {
            ORVL::TEquipPoolLvlCF row;
            row.param0 = level;
            row.exp = kPlayPoolRowExp;
            rows.push_back(row);
        }
    }
    ORVL::TEquipComposeExpCF chip;
    chip.param0 = 1;
    chip.expPerChip = 3;
    conf.equipComposeExps[1] = chip;
    conf.errorMessages[kFusionErrorCode] = kFusionErrorText;
}

void addPlayFusionPlayer(ORVL::TLoginDataOut& login) {
    // The values grow with the type to tell the pools apart: type 3 has 60 of 100 experience,
    // bonus 30 and next bonus 35.
    for (int32_t type = 1; type <= 5; ++type) {
        ORVL::TEquipPoolInfo pool;
        pool.poolType = type;
        pool.level = 1;
        pool.exp = 20 * type;
        pool.levelExp = kPlayPoolRowExp;
        pool.bonus = 10 * type;
        pool.nextBonus = 10 * type + 5;
        login.equipPool[type] = pool;
    }
}

std::vector<ScenarioEntry> fusionErrorReplies(bool once) {
    return {
        recordReply(kCmdFusion, ORVL::TFusionEquipParamOut(), kFusionErrorCode, once),
        recordReply(kCmdReclaim, ORVL::TReclaimEquipmentParamOut(), kFusionErrorCode, once),
    };
}

} // namespace standin
