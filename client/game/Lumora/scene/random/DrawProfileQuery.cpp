/*
 * Derives server time from the device clock and a stored offset, and uses it to decide whether the
 * player's profile is due for a refresh, which it then builds and queues.
 */
#include "DrawProfileQuery.h"

#include <exception>
#include <string>

#include "CommData.h"
#include "CommUtil.h"
#include "CommandTable.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "SceneBase.h"
#include "app_os.h"

namespace tessel {

int64_t drawServerNow(const SceneBase& scene) {
    const int64_t offset = scene.m_pCommData != nullptr ? scene.m_pCommData->m_llServerTimeOffset : 0;
    // The clock is divided down to whole seconds before the offset is added, so the offset has to
    // be in seconds too.
    return offset + static_cast<int64_t>(appGetCurTime() / 1000);
}

bool queueDailyProfileQuery(SceneBase& scene) {
    CommData* data = scene.m_pCommData;
    if (data == nullptr || isTheSameDay(data->m_stProfile.dayStamp, static_cast<long>(drawServerNow(scene))))
        return false;
    if (data->m_pProtocolData == nullptr || scene.m_pProtocolTransfer == nullptr) {
        appLog("draws: no request queue; the daily profile query is not sent\n");
        return false;
    }
    ORVL::TQueryUserProfileParamIn in;
    in.uid = std::to_string(data->m_stLoginParam.uid);
    std::string body;
    // Building the body can throw; nothing is queued by then, so the caller just gets false.
    try {
        body = data->m_pProtocolData->genRequestString(CMD_PROFILE_DB, in);
    } catch (const std::exception& e) {
        appLog("draws: the daily profile query is not sent: %s\n", e.what());
        return false;
    }
    scene.m_pProtocolTransfer->addTaskForWire(body, CMD_TASK_SILENT_1, CMD_PROFILE_DB, false, false);
    return true;
}

} // namespace tessel
