// How the home and the adventure hub queue one request: the user id goes into
// tag 0 of the record, the protocol client frames it for the command, and the
// request queue takes it, with the scene as receiver when asked. A request that
// cannot go out (no queue, a framing failure) logs one line and answers false.
#pragma once

#include <exception>
#include <string>

#include "CommData.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "SceneBase.h"
#include "app_os.h"

namespace tessel {

template <class R> bool queueSceneRequest(SceneBase& scene, int cmd, R& in, bool waiting, bool asReceiver) {
    CommData* data = scene.m_pCommData;
    if (data->m_pProtocolData == nullptr || scene.m_pProtocolTransfer == nullptr) {
        appLog("scene request: no request queue; command %d is not sent\n", cmd);
        return false;
    }
    in.uid = std::to_string(data->m_stLoginParam.uid);
    std::string body;
    try {
        body = data->m_pProtocolData->genRequestString(cmd, in);
    } catch (const std::exception& e) {
        appLog("scene request: command %d is not sent: %s\n", cmd, e.what());
        return false;
    }
    if (asReceiver)
        scene.m_pProtocolTransfer->addTask(&scene, body, cmd, waiting, false);
    else
        scene.m_pProtocolTransfer->addTask(body, cmd, waiting, false);
    return true;
}

} // namespace tessel
