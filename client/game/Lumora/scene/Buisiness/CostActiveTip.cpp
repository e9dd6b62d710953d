// The charge and consume tabs' notice dot, with the open rules below the pages:
// the home asks it without a hub.
#include <cstdint>

#include "CCostActiveScene.h"
#include "CommData.h"
#include "ConfActivities.h"
#include "ProfileDb.h"
#include "SceneManager.h"
#include "ShopMsg.h"

namespace tessel {

bool CCostActiveScene::checkCostNeedTip() {
    SceneHost* host = SceneManager::getHost();
    CommData* data = host != nullptr ? host->getCommData() : nullptr;
    if (data == nullptr)
        return false;
    const int32_t now = data->getServerNow();
    const ORVL::TChargeAndConsumeActiveCF* open = nullptr;
    for (const ORVL::TChargeAndConsumeActiveCF& row : data->m_stConfData.chargeAndConsumeActives) {
        // The start counts and the end does not: a window of 100 to 200 holds at 100 and 199 but
        // not at 200. The first open row in table order wins.
        if (row.openTime <= now && now < row.closeTime) {
            open = &row;
            break;
        }
    }
    if (open == nullptr)
        return false;
    auto marks = data->m_mapLocalConfig.find(kSeenKey);
    // Until this zone has its seen marker, the dot shows without looking at the gifts. This check
    // just reads the marker and does not set it.
    if (marks == data->m_mapLocalConfig.end() || marks->second.count(data->m_nZoneId) == 0)
        return true;
    const ORVL::TChargeDb& charge = data->m_stProfile.charge;
    // A charge record of another activity says nothing about the open one, so its gifts are not
    // counted.
    if (charge.activeId != open->activeId)
        return false;
    for (const auto& gift : charge.activeGifts) {
        if (gift.second.taken == 0)
            return true;
    }
    return false;
}

} // namespace tessel
