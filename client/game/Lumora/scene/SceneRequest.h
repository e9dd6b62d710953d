// How a screen or a widget on it queues one request: the user id goes into tag 0
// of the record, the protocol client frames it for the command, and the request
// queue takes it, with the scene as receiver when asked. A request that cannot go
// out (no queue, a framing failure) logs one line and answers false. Includers
// link the protocol client and the request queue.
#pragma once

#include <exception>
#include <string>

#include "CommData.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "SceneBase.h"
#include "SceneManager.h"
#include "app_os.h"

namespace tessel {

// receiver null: the reply goes to whichever scene is shown.
template <class R>
bool queueRequestOn(CommData* data, ProtocolTransfer* queue, SceneBase* receiver, int cmd, R& in, bool waiting) {
    if (data == nullptr || data->m_pProtocolData == nullptr || queue == nullptr) {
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
    if (receiver != nullptr)
        queue->addTask(receiver, body, cmd, waiting, false);
    else
        queue->addTask(body, cmd, waiting, false);
    return true;
}

template <class R> bool queueSceneRequest(SceneBase& scene, int cmd, R& in, bool waiting, bool asReceiver) {
    return queueRequestOn(scene.m_pCommData, scene.m_pProtocolTransfer, asReceiver ? &scene : nullptr, cmd, in,
                          waiting);
}

// A widget's request through the scene host's model and queue; the shown scene hears the reply.
template <class R> bool queueHostRequest(int cmd, R& in, bool waiting) {
    SceneHost* host = SceneManager::getHost();
    if (host == nullptr) {
        appLog("scene request: no scene host; command %d is not sent\n", cmd);
        return false;
    }
    return queueRequestOn(host->getCommData(), host->getProtocolTransfer(), nullptr, cmd, in, waiting);
}

} // namespace tessel
