/*
 * Gives tutorial scenes their shared handling of replies and failures: claiming a reply, counting
 * retries and, at the end, a dialog whose button leads to logout.
 */
#include "TutorialScene.h"

#include "ProtocolTransfer.h"
#include "SystemManager.h"
#include "app_os.h"

namespace tessel {
namespace tutorial {

namespace {
const char kNetworkError[] = "网络异常，请重新登录！";
const int32_t kMaxRetries = 2;
} // namespace

void showNetworkErrorDialog() {
    // The cast also yields null when there is no root at all, so both cases end in the log line.
    auto* root = dynamic_cast<SceneBase*>(SystemManager::getRoot());
    if (root == nullptr) {
        appLog("tutorial: no scene on show for the network error dialog\n");
        return;
    }
    root->showOkDialog(kNetworkError, DLG_EXIT_APP, DLG_EXIT_APP);
}

bool isExitDialog(int event, void* payload) {
    return event == EVENT_DIALOG_BUTTON && payload != nullptr &&
           static_cast<TDialogNotify*>(payload)->value == DLG_EXIT_APP;
}

TTransNotify* takeReply(int event, void* payload) {
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return nullptr;
    auto* notify = static_cast<TTransNotify*>(payload);
    notify->handled = true;
    return notify;
}

// The caller owns the count. Failures 1 and 2 resend; the third raises it to 3 and shows the
// dialog.
void retryOrGiveUp(int32_t& retryCount, const std::function<void()>& resend) {
    ++retryCount;
    if (retryCount <= kMaxRetries)
        resend();
    else
        showNetworkErrorDialog();
}

} // namespace tutorial
} // namespace tessel
