// The announcement tab's notice dot, with the open rules below the pages: the
// home asks it without a hub.
#include "CWonderfulAnnounceScene.h"

#include "CBuisinessScene.h"
#include "CommData.h"
#include "SceneManager.h"

namespace tessel {

bool CWonderfulAnnounceScene::checkActiveAnnounceNeedTip() {
    SceneHost* host = SceneManager::getHost();
    CommData* data = host != nullptr ? host->getCommData() : nullptr;
    if (data == nullptr || !CBuisinessScene::checkWonderfulAnnounceSceneOpen())
        return false;
    auto marks = data->m_mapLocalConfig.find(kSeenKey);
    return marks == data->m_mapLocalConfig.end() || marks->second.count(data->m_nZoneId) == 0;
}

} // namespace tessel
