// The limited packages tab's notice dot, with the open rules below the pages:
// the home asks it without a hub.
#include "LimitedPackageScene.h"

#include "CommData.h"
#include "SceneManager.h"

namespace tessel {

bool LimitedPackageScene::showGetLimitGiftTip() {
    SceneHost* host = SceneManager::getHost();
    CommData* data = host != nullptr ? host->getCommData() : nullptr;
    if (data == nullptr)
        return false;
    for (const auto& entry : data->m_stProfile.taskLimitGift.giftTasks) {
        const ORVL::TGiftTaskStatusDb& record = entry.second;
        if (record.readyCount < 1 || record.takenCount > 0)
            continue;
        const auto stock = data->m_mapLimitGifts.find(record.giftId);
        if (stock != data->m_mapLimitGifts.end())
            return stock->second.remaining > 0;
    }
    return false;
}

} // namespace tessel
