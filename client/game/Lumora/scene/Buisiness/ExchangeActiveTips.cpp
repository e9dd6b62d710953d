// The exchange page's notice-dot checks, asked by the hub's tabs and the home's
// collection window without a page: they read the model and the configuration
// of the scene host. No host: no dot.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "CBuisinessScene.h"
#include "CExchangeActive.h"
#include "CommData.h"
#include "ConfActivities.h"
#include "ConfGenerals.h"
#include "ConfigManager.h"
#include "EventMsg.h"
#include "PlayerState.h"
#include "ProfileDb.h"
#include "SceneManager.h"
#include "ShopMsg.h"
#include "SocialGameCommDef.h"
#include "app_os.h"

namespace tessel {

namespace exchange_active_tips {

// The two kinds are the values a row's activeType is compared with, not those of
// ExchangeActiveType.
const int32_t kScoreRankKind = 1;
const int32_t kItemExchangeKind = 2;
// A gift whose rankFrom holds this value is won by score instead of by a range of ranks.
const int32_t kScoreGiftRank = 10000;
const int32_t kTargetReached = 2;

CommData* model() {
    SceneHost* host = SceneManager::getHost();
    return host != nullptr ? host->getCommData() : nullptr;
}

ConfigManager* configuration() {
    SceneHost* host = SceneManager::getHost();
    return host != nullptr ? host->getConfigManager() : nullptr;
}

// Just the presence of the zone's entry counts, not the value stored. One marker per key and zone
// covers every activity shown under that key.
bool seen(const CommData& data, const char* key) {
    auto it = data.m_mapLocalConfig.find(key);
    return it != data.m_mapLocalConfig.end() && it->second.count(data.m_nZoneId) != 0;
}

void markSeen(CommData& data, const char* key) {
    // The marker is set in memory before saving, so a failed save still counts as seen for the
    // rest of this run.
    data.m_mapLocalConfig[key][data.m_nZoneId] = 1;
    ConfigManager* config = configuration();
    if (config == nullptr || !config->saveLocConfig())
        appLog("CExchangeActive: the marker %s could not be saved\n", key);
}

// The open step of the chain kind inside its step window, or null.
bool openStep(CommData& data, int32_t kind, ORVL::TChainActiveCF& step) {
    const int32_t id = CBuisinessScene::checkChainActiveOpen(kind);
    if (id == 0)
        return false;
    // The step is filled before its window is tested, so a false result may leave it changed.
    data.getChainActiveCf(id, step);
    return CBuisinessScene::chainWindowHolds(step, true);
}

// Every general of the fate is the player's; a fate without a record has none.
bool ownsFate(const CommData& data, int32_t fateId) {
    ORVL::TFateCF fate;
    ConfigManager* config = configuration();
    // Without a configuration or a record for the fate there is nothing to miss, so the condition
    // counts as met.
    if (config == nullptr || config->getFateCF(fateId, fate) != 0)
        return true;
    for (int32_t general : fate.memberIds) {
        ORVL::TGeneralInfo info;
        // One missing general is enough to fail the fate; an empty member list passes.
        if (!data.getGeneralInfo(general, info))
            return false;
    }
    return true;
}

} // namespace exchange_active_tips

// Finds the first open row of the kind, shows the dot once per zone as a novelty, and after that
// decides by what the player can collect or afford. Asking has side effects: it may set and save
// the seen marker.
bool CExchangeActive::checkCostNeedTip(ExchangeActiveType type) {
    CommData* data = exchange_active_tips::model();
    if (data == nullptr)
        return false;
    const int32_t kind =
        type == SCORE_RANK_ACTIVE ? exchange_active_tips::kScoreRankKind : exchange_active_tips::kItemExchangeKind;
    const int32_t now = data->getServerNow();
    const ORVL::TRankAndExchangeActiveCF* row = nullptr;
    for (const ORVL::TRankAndExchangeActiveCF& candidate : data->m_stConfData.rankAndExchangeActives) {
        if (candidate.activeType == kind && candidate.openTime <= now && now < candidate.closeTime) {
            row = &candidate;
            break;
        }
    }
    if (row == nullptr)
        return false;
    const char* key = type == SCORE_RANK_ACTIVE ? kScoreRankSeenKey : kExchangeSeenKey;
    // The first ask shows the dot and uses up the novelty, so the next one already falls through
    // to the real conditions.
    if (!exchange_active_tips::seen(*data, key)) {
        exchange_active_tips::markSeen(*data, key);
        return true;
    }
    const ORVL::TChargeDb& charge = data->m_stProfile.charge;
    if (type == SCORE_RANK_ACTIVE) {
        // A rank gift can be waiting just when the record is of this activity, the ranking period
        // is over and the gift is not taken yet.
        if (charge.rankActiveId != row->activeId || now < row->periodEnd || charge.rankGift.taken != 0)
            return false;
        const int32_t score = data->m_nRankItemCount;
        const int32_t rank = data->m_stActiveRankExtra.position;
        for (const ORVL::TRankAndExchangeGiftCF& gift : row->gifts) {
            // A score gift needing 500 matches a score of 620. A gift for ranks 4 to 10 matches
            // position 7 but not 11, since both ends count.
            const bool matches = gift.rankFrom == exchange_active_tips::kScoreGiftRank
                                     ? score >= gift.itemCount
                                     : gift.rankFrom <= rank && rank <= gift.rankTo;
            if (matches)
                return true;
        }
        return false;
    }
    if (charge.exchangeActiveId != row->activeId)
        return false;
    const int32_t count = data->getItemCount(row->itemId);
    // The count is also stored in the model, so this branch is not read-only either.
    data->m_nRankItemCount = count;
    for (const ORVL::TRankAndExchangeGiftCF& gift : row->gifts) {
        // One affordable exchange is enough: with 12 items, costs of 20 and 10 light the dot
        // through the second.
        if (gift.costCount <= count)
            return true;
    }
    return false;
}

bool CExchangeActive::chargeTurntableNeedTip() {
    CommData* data = exchange_active_tips::model();
    if (data == nullptr)
        return false;
    const int32_t now = data->getServerNow();
    bool open = false;
    for (const ORVL::TChargeDrawActiveCF& row : data->m_stConfData.chargeDrawActives) {
        if (row.openTime <= now && now < row.closeTime) {
            open = true;
            break;
        }
    }
    if (!open)
        return false;
    // Once seen, the dot depends on draws left; before that it shows even with none.
    if (exchange_active_tips::seen(*data, kChargeTurntableSeenKey))
        return data->m_stProfile.charge.chargeDraws > 0;
    exchange_active_tips::markSeen(*data, kChargeTurntableSeenKey);
    return true;
}

bool CExchangeActive::LimitSaleNeedTip() {
    return CBuisinessScene::checkLimitSaleOpen();
}

bool CExchangeActive::checkShow(int32_t kind) {
    CommData* data = exchange_active_tips::model();
    ORVL::TChainActiveCF step;
    if (data == nullptr || !exchange_active_tips::openStep(*data, kind, step))
        return false;
    // Read as the server hands records out: a missing one is made, all zero.
    const ORVL::TChainActiveDb& record = data->m_stProfile.chainActives[step.activeId];
    // The state decides, not the progress. A record just made has state 0, so it gives no dot.
    return !record.claimed && record.state == exchange_active_tips::kTargetReached;
}

// Adds the fate condition to the open, unclaimed step: either of two fates, under keys 0 and 1 of
// param4, is enough.
bool CExchangeActive::checkYTTXShow(int32_t kind) {
    CommData* data = exchange_active_tips::model();
    ORVL::TChainActiveCF step;
    if (data == nullptr || !exchange_active_tips::openStep(*data, kind, step))
        return false;
    if (data->m_stProfile.chainActives[step.activeId].claimed)
        return false;
    auto first = step.param4.find(0);
    // A step without a first fate has no condition to meet and shows the dot at once.
    if (first == step.param4.end() || exchange_active_tips::ownsFate(*data, first->second))
        return true;
    auto second = step.param4.find(1);
    return second != step.param4.end() && exchange_active_tips::ownsFate(*data, second->second);
}

bool CExchangeActive::checkCostItemGetAwardShow() {
    CommData* data = exchange_active_tips::model();
    std::vector<ORVL::TChainActiveCF> listed;
    // Any result other than 1 from the look-up means no dot, whatever was listed.
    if (data == nullptr || CBuisinessScene::getCostItemGetAward(listed) != 1)
        return false;
    const auto& records = data->m_stProfile.chainActives;
    for (const ORVL::TChainActiveCF& step : listed) {
        // Looked up with find, so steps without a record are skipped and none is created. A
        // claimable step is unclaimed with its progress at or above the target: 5 of 5 counts, 4
        // of 5 does not.
        auto it = records.find(step.activeId);
        if (it != records.end() && !it->second.claimed && it->second.progress >= step.targetCount)
            return true;
    }
    return false;
}

} // namespace tessel
