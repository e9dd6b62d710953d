// The events' open rules: which timed events exist now, read from the server
// configuration, the player's profile and the server clock of the model that
// the scene host holds. No host or no model: nothing is open.
#include "CBuisinessScene.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "CommData.h"
#include "ConfigManager.h"
#include "ORVLDef.h"
#include "SceneManager.h"
#include "TextUtil.h"

namespace tessel {

namespace buisiness_rules {

// Values of a step's timeMode; any other value gives the step no window, so it counts as closed.
const int32_t kAbsoluteTime = 1;
const int32_t kRelativeTime = 2;
// Values of a step's prerequisiteMode. Both chain checks below treat any other value as not open.
const int32_t kNoPrerequisite = 0;
const int32_t kAllPrerequisites = 1;
const int32_t kAnyPrerequisite = 2;
const int32_t kWeekCard = 10002;
const int32_t kMonthCard = 10003;
const int32_t kGoldShop = 1;
const int32_t kLimitSaleListing = 2;
const int32_t kLimitedPurchases = 2;
const int32_t kVipPacket = 3;
const int32_t kVipPacketReach = 4;
const int32_t kScoreRankKind = 1;
const int32_t kItemExchangeKind = 2;

// Looked up afresh on each call and null when there is no host, so every caller tests the result
// before use.
CommData* model() {
    SceneHost* host = SceneManager::getHost();
    return host != nullptr ? host->getCommData() : nullptr;
}

// The step's window in 64 bits: relative times move by the profile's base, so
// bounds near the int32 ends do not wrap. False for a time type without a window.
bool windowOf(const CommData& data, const ORVL::TChainActiveCF& step, bool stepWindow, int64_t& begin, int64_t& end) {
    // The base stays 0 for absolute times. With createTime 1000, a relative step with openTime 100
    // and closeTime 200 runs from 1100 to 1200. The stepWindow flag only swaps the beginning,
    // startTime instead of openTime; the end is the same for both.
    int64_t base = 0;
    if (step.timeMode == kRelativeTime)
        base = data.m_stProfile.createTime;
    else if (step.timeMode != kAbsoluteTime)
        return false;
    begin = base + (stepWindow ? step.startTime : step.openTime);
    end = base + step.closeTime;
    return true;
}

// Both ends are exclusive: a window from 100 to 200 holds from 101 to 199. The event tables below
// include their first second, so the two tests are not interchangeable.
bool inWindow(const CommData& data, const ORVL::TChainActiveCF& step, bool stepWindow) {
    int64_t begin = 0, end = 0;
    if (!windowOf(data, step, stepWindow, begin, end))
        return false;
    const int64_t now = data.getServerNow();
    return begin < now && now < end;
}

// A record of the activity exists and its gift was taken; looks only.
bool claimedRecord(const CommData& data, int32_t id, bool* exists = nullptr) {
    // Uses find() rather than operator[], so asking about an activity never adds a record to the
    // profile. The exists flag lets a caller tell a missing record from one whose gift is still
    // untaken, as both return false.
    const auto& records = data.m_stProfile.chainActives;
    auto it = records.find(id);
    if (exists != nullptr)
        *exists = it != records.end();
    return it != records.end() && it->second.claimed;
}

// Null when the player's zone has no steps. The result points into the configuration and is not a
// copy.
const std::map<int32_t, ORVL::TChainActiveCF>* zoneSteps(const CommData& data) {
    const auto& zones = data.m_stConfData.chainActives;
    auto it = zones.find(data.m_nZoneId);
    return it == zones.end() ? nullptr : &it->second;
}

// The begin-inclusive, end-exclusive windows of the event tables.
template <typename Row> bool anyRowOpen(const std::vector<Row>& rows, int32_t now) {
    // A row from 100 to 200 is open at 100 and closed at 200, so back-to-back rows neither overlap
    // nor leave a gap. An empty table is closed.
    for (const Row& row : rows) {
        if (row.openTime <= now && now < row.closeTime)
            return true;
    }
    return false;
}

} // namespace buisiness_rules

using namespace buisiness_rules;

bool CBuisinessScene::chainWindowHolds(const ORVL::TChainActiveCF& step, bool stepWindow) {
    CommData* data = model();
    return data != nullptr && inWindow(*data, step, stepWindow);
}

// For most chains the result is the configuration key of the step to show, not its activeId, with
// 0 for none. For CHAIN_COST_ITEM it is the number of listed steps instead, so callers must not
// use that result as a key.
int32_t CBuisinessScene::checkChainActiveOpen(int32_t chainType) {
    if (chainType == CHAIN_COST_ITEM) {
        std::vector<ORVL::TChainActiveCF> listed;
        getCostItemGetAward(listed);
        return static_cast<int32_t>(std::min<size_t>(listed.size(), INT32_MAX));
    }
    CommData* data = model();
    const auto* steps = data != nullptr ? zoneSteps(*data) : nullptr;
    if (steps == nullptr)
        return 0;
    const ORVL::TChainActiveCF* found = nullptr;
    int32_t foundKey = 0;
    // Steps are visited in ascending key order and the first one that is open and unclaimed wins:
    // with 11 claimed and 12 and 13 both open and unclaimed, 12 is found. The record lookup may
    // insert into the profile's map, which does not disturb this walk over the configuration's
    // map.
    for (const auto& entry : *steps) {
        const ORVL::TChainActiveCF& step = entry.second;
        if (step.chainType != chainType)
            continue;
        // The step's own record is read as the server would hand it: made when missing.
        const ORVL::TChainActiveDb& record = data->m_stProfile.chainActives[step.activeId];
        const bool open = inWindow(*data, step, false);
        if (!record.claimed) {
            if (open) {
                found = &step;
                foundKey = entry.first;
                break;
            }
            continue;
        }
        // The last step of a chain stays listed after its gift was taken.
        if (step.prerequisiteMode == kNoPrerequisite && open && step.nextActiveId == 0)
            return entry.first;
    }
    // Only the found step has its prerequisites tested. If they fail the answer is 0, and later
    // steps are not tried.
    if (found == nullptr)
        return 0;
    switch (found->prerequisiteMode) {
    case kNoPrerequisite:
        return foundKey;
    case kAllPrerequisites:
        // Only a prerequisite that has a record with its gift untaken blocks the step; one without
        // a record does not. An empty list therefore passes.
        for (const auto& pre : found->prerequisites) {
            bool exists = false;
            if (!claimedRecord(*data, pre.first, &exists) && exists)
                return 0;
        }
        return foundKey;
    case kAnyPrerequisite:
        // One claimed prerequisite is enough, so an empty list gives 0 here.
        for (const auto& pre : found->prerequisites) {
            if (claimedRecord(*data, pre.first))
                return foundKey;
        }
        return 0;
    default:
        return 0;
    }
}

// Fills the list with copies of the open cost-item steps and returns 1 if any remain, otherwise 0.
// The list is cleared before the model is tested, so a caller never keeps stale steps after an
// early return.
int32_t CBuisinessScene::getCostItemGetAward(std::vector<ORVL::TChainActiveCF>& list) {
    list.clear();
    CommData* data = model();
    const auto* steps = data != nullptr ? zoneSteps(*data) : nullptr;
    if (steps == nullptr)
        return 0;
    for (const auto& entry : *steps) {
        const ORVL::TChainActiveCF& step = entry.second;
        if (step.chainType != CHAIN_COST_ITEM || !inWindow(*data, step, false))
            continue;
        bool listed = false;
        if (step.prerequisiteMode == kNoPrerequisite) {
            listed = true;
        } else if (step.prerequisiteMode == kAnyPrerequisite) {
            for (const auto& pre : step.prerequisites)
                listed = listed || claimedRecord(*data, pre.first);
        } else if (step.prerequisiteMode == kAllPrerequisites) {
            // A prerequisite without a record blocks the step.
            listed = true;
            for (const auto& pre : step.prerequisites)
                listed = listed && claimedRecord(*data, pre.first);
        }
        if (listed)
            list.push_back(step);
    }
    // A taken step whose next step is listed too gives its place to it.
    for (size_t i = 0; i < list.size();) {
        // Take steps 5, 6 and 7 listed in that order, each naming the following one as next, with
        // 5 and 6 claimed. Step 5 goes because 6 is listed, then 6 goes because 7 is, and 7 stays.
        // After an erase the index stands still, since the following step has moved into its
        // place; the step reference must not be used past that point.
        const ORVL::TChainActiveCF& step = list[i];
        bool nextListed = false;
        if (claimedRecord(*data, step.activeId)) {
            for (size_t j = 0; j < list.size(); ++j)
                nextListed = nextListed || (j != i && list[j].activeId == step.nextActiveId);
        }
        if (nextListed)
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    return list.empty() ? 0 : 1;
}

bool CBuisinessScene::checkWonderfulAnnounceSceneOpen() {
    CommData* data = model();
    if (data == nullptr)
        return false;
    const int32_t now = data->getServerNow();
    for (const ORVL::TScrollMsgCF& row : data->m_stConfData.scrollMsgs) {
        // Both ends are exclusive here, and a row counts only with showMode 1 or 3.
        if (row.startTime < now && now < row.endTime && (row.showMode == 1 || row.showMode == 3))
            return true;
    }
    return false;
}

bool CBuisinessScene::checkTurnTableOpen() {
    CommData* data = model();
    return data != nullptr && anyRowOpen(data->m_stConfData.consumeActives, data->getServerNow());
}

bool CBuisinessScene::checkChargeTurnTableOpen() {
    CommData* data = model();
    return data != nullptr && anyRowOpen(data->m_stConfData.chargeDrawActives, data->getServerNow());
}

bool CBuisinessScene::checkChargeAndConsumeOpen() {
    CommData* data = model();
    return data != nullptr && anyRowOpen(data->m_stConfData.chargeAndConsumeActives, data->getServerNow());
}

bool CBuisinessScene::checkExchangeActiveOpen(ExchangeActiveType type) {
    CommData* data = model();
    if (data == nullptr)
        return false;
    // A type other than these two is searched as kind -1.
    const int32_t kind = type == ITEM_EXCHANGE_ACTIVE ? kItemExchangeKind
                         : type == SCORE_RANK_ACTIVE  ? kScoreRankKind
                                                      : -1;
    const int32_t now = data->getServerNow();
    for (const ORVL::TRankAndExchangeActiveCF& row : data->m_stConfData.rankAndExchangeActives) {
        if (row.activeType == kind && row.openTime <= now && now < row.closeTime)
            return true;
    }
    return false;
}

// Depends on the profile's flag alone; no time window is consulted.
bool CBuisinessScene::checkLimitGiftOpen() {
    CommData* data = model();
    return data != nullptr && data->m_stProfile.taskLimitGift.finishFlag == 0;
}

// A row must pass every filter below. Model and clock are fetched again for each row, so the
// function can also be called on its own.
bool CBuisinessScene::isLimitSaleItem(const ORVL::TSaleItemCF& row) {
    CommData* data = model();
    if (data == nullptr)
        return false;
    const int64_t now = data->getServerNow();
    const int64_t vip = data->m_stProfile.vip.vipLvl;
    if (row.currencyType != kGoldShop || row.itemId == kWeekCard || row.itemId == kMonthCard)
        return false;
    // Both this window and the discount window include their last second, unlike the event tables.
    if (!(row.startTime <= now && now <= row.endTime) || row.listing != kLimitSaleListing)
        return false;
    if (!(row.discountStart <= now && now <= row.discountEnd))
        return false;
    if (row.limitType == kLimitedPurchases) {
        // An item with no purchase status counts as bought 0 times. With a limit of 3, the third
        // purchase makes count equal limit and the item drops out. When limitByVip is 1 the limit
        // comes from the player's current VIP level instead of the row.
        auto bought = data->m_mapBuyStatus.find(row.saleId);
        const int64_t count = bought != data->m_mapBuyStatus.end() ? bought->second.boughtCount : 0;
        const int64_t limit =
            row.limitByVip == 1 ? data->getVipItemSaleCount(row.saleId, static_cast<int>(vip)) : row.buyLimit;
        if (count >= limit)
            return false;
    }
    // A VIP packet shows up to four levels ahead: at VIP 2, packets for level 6 pass and those for
    // level 7 do not. One priced below 1 is left out.
    if (row.category == kVipPacket && (row.price < 1 || row.vipLevel > vip + kVipPacketReach))
        return false;
    return true;
}

bool CBuisinessScene::checkLimitSaleOpen() {
    // Fetches the host itself because the config manager is needed as well as the model.
    SceneHost* host = SceneManager::getHost();
    CommData* data = host != nullptr ? host->getCommData() : nullptr;
    ConfigManager* config = host != nullptr ? host->getConfigManager() : nullptr;
    if (data == nullptr || config == nullptr)
        return false;
    const int64_t begin = TextUtil::strToInt(config->getCommConf(ORVLDef::LIMIT_BUY_BEGIN));
    const int64_t end = TextUtil::strToInt(config->getCommConf(ORVLDef::LIMIT_BUY_END));
    const int64_t now = data->getServerNow();
    // This overall window gates the whole sale: outside it no row is looked at, whatever the row's
    // own times say.
    if (!(begin <= now && now < end))
        return false;
    std::map<int32_t, ORVL::TSaleItemCF> sales;
    data->getSaleCf(sales);
    for (const auto& entry : sales) {
        // One qualifying item is enough, so the sale closes once every item is sold out for this
        // player, even inside the window.
        if (isLimitSaleItem(entry.second))
            return true;
    }
    return false;
}

} // namespace tessel
