// The consume turntable's notice dot, asked by the hub's tab and the home's
// events icon without a page: it reads the model of the scene host, so it is
// compiled into the events' rules library, below the home and the pages.
#include <cstdint>
#include <map>
#include <string>

#include "CommData.h"
#include "ConfActivities.h"
#include "ProfileDb.h"
#include "SceneManager.h"
#include "ShopMsg.h"
#include "SocialGameCommDef.h"
#include "TurntableScene2.h"

namespace tessel {

bool TurntableScene2::checkTurnTableNeedTip() {
    SceneHost* host = SceneManager::getHost();
    CommData* data = host != nullptr ? host->getCommData() : nullptr;
    if (data == nullptr)
        return false;
    const int32_t now = data->getServerNow();
    const ORVL::TConsumeActiveCF* current = nullptr;
    for (const ORVL::TConsumeActiveCF& row : data->m_stConfData.consumeActives) {
        if (row.openTime <= now && now < row.closeTime) {
            current = &row;
            break;
        }
    }
    if (current == nullptr)
        return false;
    auto seen = data->m_mapLocalConfig.find(kSeenKey);
    if (seen == data->m_mapLocalConfig.end() || seen->second.count(data->m_nZoneId) == 0)
        return true;
    const ORVL::TChargeDb& charge = data->m_stProfile.charge;
    return charge.consumeTurntableId == current->activeId && charge.consumeDraws > 0;
}

} // namespace tessel
