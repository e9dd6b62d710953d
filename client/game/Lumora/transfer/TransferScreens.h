// TransferScreens: what the request queue asks of the screens, which build above
// it. The scene manager's side implements it (SceneManager::transferScreens());
// the root hands it to the queue at construction. A null scene names the current
// screen, and a call that needs a scene does nothing when the current screen is
// none. Main thread only.
#pragma once

#include <cstdint>

namespace tessel {

class CommData;
class SceneBase;

class TransferScreens {
public:
    // The event that carries a reply or a failure (payload: TTransNotify*), and the
    // values of the two dialogs the queue shows: a plain notice and the relogin.
    static constexpr int32_t kReplyEvent = 12001;
    static constexpr int32_t kNoticeDialog = 11001;
    static constexpr int32_t kReloginDialog = 11004;

    // Called with each scene as it is deleted, so that the queue drops the pointer.
    using DeletedHook = void (*)(void* owner, SceneBase* scene);

    virtual ~TransferScreens() {}

    // The running game's player model; null before the root exists.
    virtual CommData* commData() = 0;
    virtual void showWaiting(SceneBase* scene, const char* text) = 0;
    virtual void hideWaiting(SceneBase* scene) = 0;
    // On the current screen: its waiting dialog hidden, then the ok dialog.
    virtual void showOkDialog(const char* text, int value) = 0;
    // On the current screen: the recharge pop-up (title type 0 or 1) with the
    // screen as its caller, then one input lock released.
    virtual void showRecharge(int titleType, const char* text) = 0;
    // Releases one input lock of the current screen, when it holds any.
    virtual void releaseInputLock() = 0;
    // execute(event, payload) on the scene, or on the current screen whether or
    // not it is a scene.
    virtual void deliver(SceneBase* scene, int event, void* payload) = 0;
    // Back to the logo screen.
    virtual void showLogo() = 0;
    virtual void watchDeletedScenes(DeletedHook hook, void* owner) = 0;
    virtual void unwatchDeletedScenes(void* owner) = 0;
};

} // namespace tessel
