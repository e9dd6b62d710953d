/*
 * Queues the hot-data request and turns a missing queue or a thrown std::exception into a log line
 * and a false result, so callers need no handler of their own.
 */
#include "LeagueHotData.h"

#include <exception>

#include "CommData.h"
#include "CommandTable.h"
#include "NoticeMsg.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "SceneBase.h"
#include "app_os.h"

namespace tessel {

bool queueLeagueHotData(SceneBase& scene, const char* who, const std::vector<std::string>& uids) {
    if (scene.m_pCommData == nullptr || scene.m_pCommData->m_pProtocolData == nullptr ||
        scene.m_pProtocolTransfer == nullptr) {
        appLog("%s: no request queue; command %d is not sent\n", who, CMD_GET_HOT_DATA);
        return false;
    }
    ORVL::TBatchGetHotDataParamIn in;
    in.uids = uids;
    try {
        // The request string is built before addTask is entered, so a framing failure leaves
        // nothing queued.
        scene.m_pProtocolTransfer->addTask(scene.m_pCommData->m_pProtocolData->genRequestString(CMD_GET_HOT_DATA, in),
                                           CMD_GET_HOT_DATA, true, false);
    } catch (const std::exception& e) {
        appLog("%s: command %d is not sent: %s\n", who, CMD_GET_HOT_DATA, e.what());
        return false;
    }
    return true;
}

} // namespace tessel
