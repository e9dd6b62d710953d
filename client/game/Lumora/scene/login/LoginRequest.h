// How the screens of the login road send a request and tell the player
// something. A request record is framed by the player model's protocol client
// and queued on the request queue, to a receiving scene or, without one, to
// whatever screen is current when the reply comes. A record that cannot be
// framed, or a game without a protocol client or queue, sends nothing: one log
// line and the network error dialog on the sending screen. Main thread only.
#pragma once

#include <string>

#include "CommData.h"
#include "CommonUtils.h"
#include "OrvlProtocol.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "SceneBase.h"
#include "StudioDialog.h"
#include "app_os.h"

namespace tessel {

// The request queue's own text for a request that did not go out.
const char kLoginRequestFailedText[] = "网络错误";

// An OK dialog (value DLG_NOTICE, confirm event EVENT_DIALOG_CONFIRM) whose
// buttons report to the scene that showed it. The base places the dialog on the
// current screen and lets it report there, which for a panel shown over its
// owner is a screen that does not know the dialog and could never close it.
inline void showLoginNotice(SceneBase& scene, const char* text) {
    scene.showOkDialog(text, DLG_NOTICE, EVENT_DIALOG_CONFIRM);
    scene.m_pOkDialog->setActionListener(&scene);
}

// The server's text for a refused request, as a notice.
inline void showLoginError(SceneBase& scene, int code) {
    std::string text;
    getErrMsg(code, text);
    showLoginNotice(scene, text.c_str());
}

// The reply record of a request event, or null for any other event.
inline TTransNotify* loginReplyOf(int event, void* payload) {
    return event == EVENT_NET_REPLY ? static_cast<TTransNotify*>(payload) : nullptr;
}

template <class T>
bool queueLoginRequest(SceneBase& sender, SceneBase* receiver, int cmd, const T& record, bool showWaiting) {
    ProtocolData* protocol = sender.m_pCommData->m_pProtocolData;
    std::string body;
    std::string why;
    if (protocol == nullptr || sender.m_pProtocolTransfer == nullptr) {
        why = "no protocol client or request queue";
    } else {
        try {
            body = protocol->genRequestString(cmd, record);
        } catch (const OrvlProtocol_Invalid& e) {
            why = e.what();
        }
    }
    if (!why.empty()) {
        appLog("login road: command %d is not sent: %s\n", cmd, why.c_str());
        showLoginNotice(sender, kLoginRequestFailedText);
        return false;
    }
    if (receiver != nullptr) {
        sender.m_pProtocolTransfer->addTask(receiver, body, cmd, showWaiting, false);
    } else {
        sender.m_pProtocolTransfer->addTask(body, cmd, showWaiting, false);
    }
    return true;
}

} // namespace tessel
