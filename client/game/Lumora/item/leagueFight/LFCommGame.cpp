// The city-battle clock of the running game: its configuration and server now.
#include "CommData.h"
#include "CommUtil.h"
#include "LFComm.h"
#include "SceneManager.h"

namespace tessel {

namespace {

CommData* lfCommGameData() {
    SceneHost* host = SceneManager::getHost();
    return host != nullptr ? host->getCommData() : nullptr;
}

} // namespace

LeagueFightTime* getLeagueFightTime() {
    CommData* data = lfCommGameData();
    return data != nullptr ? getLeagueFightTime(data->m_stConfData.commConf) : lastLeagueFightTime();
}

eLFTimeLine getCurrLFStatus() {
    CommData* data = lfCommGameData();
    return data != nullptr ? getCurrLFStatus(data->m_stConfData.commConf, timeToStr(data->getServerNow()))
                           : LF_TIME_IDLE;
}

} // namespace tessel
