// The request queue's view of the screens: the scene base's dialogs and input
// lock on the root screen, the player model of the root object, the logo screen
// through the scene manager. Stateless: everything is looked up at each call.
#include "SceneManager.h"

#include "CommData.h"
#include "RechargePanelMaker.h"
#include "SceneBase.h"
#include "SceneIndex.h"
#include "SystemManager.h"
#include "TransferScreens.h"

namespace tessel {

namespace {

class SceneTransferScreens : public TransferScreens {
public:
    CommData* commData() override {
        SceneHost* host = SceneManager::getHost();
        return host != nullptr ? host->getCommData() : nullptr;
    }
    void showWaiting(SceneBase* scene, const char* text) override {
        // A given scene is used even when it is not on screen; with none given and no SceneBase as
        // root, the call does nothing.
        if (SceneBase* target = sceneOrCurrent(scene))
            target->showWaitingDialog(text);
    }
    void hideWaiting(SceneBase* scene) override {
        if (SceneBase* target = sceneOrCurrent(scene))
            target->hideWaitingDialog();
    }
    void showOkDialog(const char* text, int value) override {
        if (SceneBase* scene = current()) {
            // The waiting dialog goes first, so the message does not have to share the screen with
            // it.
            scene->hideWaitingDialog();
            scene->showOkDialog(text, value, EVENT_DIALOG_CONFIRM);
        }
    }
    void showRecharge(int titleType, const char* text) override {
        if (SceneBase* scene = current()) {
            // A titleType of 1 picks title 1; every other value falls back to title 0.
            const IRechargePanel::ChargePanelTitleShowType title =
                titleType == 1 ? IRechargePanel::CHARGE_TITLE_1 : IRechargePanel::CHARGE_TITLE_0;
            scene->showRechargeDialog(title, text, scene);
            releaseInputLock();
        }
    }
    void releaseInputLock() override {
        SceneBase* scene = current();
        // One call takes off one lock: a count of 2 becomes 1, and 0 stays 0, so a surplus release
        // cannot drive it negative.
        if (scene != nullptr && scene->m_nInputLockCount > 0)
            --scene->m_nInputLockCount;
    }
    void deliver(SceneBase* scene, int event, void* payload) override {
        // Without a receiver the event goes to the root as a plain Component, so a root that is no
        // SceneBase still gets it. The result of execute is dropped.
        Component* target = scene != nullptr ? scene : SystemManager::getRoot();
        if (target != nullptr)
            target->execute(event, payload);
    }
    void showLogo() override { SceneManager::getInstance()->showScene(SCENE_LOGO, nullptr, true); }
    void watchDeletedScenes(DeletedHook hook, void* owner) override { SceneBase::addDeletedHook(hook, owner); }
    void unwatchDeletedScenes(void* owner) override { SceneBase::removeDeletedHook(owner); }

private:
    // A missing root and a root of another type both give null, which is why callers test the
    // result.
    static SceneBase* current() { return dynamic_cast<SceneBase*>(SystemManager::getRoot()); }
    static SceneBase* sceneOrCurrent(SceneBase* scene) { return scene != nullptr ? scene : current(); }
};

} // namespace

TransferScreens* SceneManager::transferScreens() {
    // Lives from the first call to the end of the program, so the returned pointer may be kept.
    static SceneTransferScreens screens;
    return &screens;
}

} // namespace tessel
