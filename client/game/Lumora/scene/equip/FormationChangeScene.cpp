/*
 * Handles the reply and the back key for scenes that send one change request. Both paths end in
 * showing SCENE_PET_MAIN; only a reply with a nonzero code keeps the scene open.
 */
#include "FormationChangeScene.h"

#include <string>

#include "CommonUtils.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"

namespace tessel {

FormationChangeScene::FormationChangeScene(CProject* project, int32_t changeCmd)
    : SceneBase(project), m_nChangeCmd(changeCmd) {}

bool FormationChangeScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    const auto& notify = *static_cast<TTransNotify*>(payload);
    // A reply to another command counts as handled, so a derived scene that waits for a second
    // command must test for it before calling this method.
    if (notify.cmd != m_nChangeCmd)
        return true;
    if (notify.code != 0) {
        showErrorDialog(notify.code);
        return true;
    }
    SceneManager::getInstance()->showScene(SCENE_PET_MAIN, nullptr, true);
    return true;
}

bool FormationChangeScene::keyPressed(int key) {
    // Tested before the back key, so a held lock swallows that key too.
    if (m_nInputLockCount > 0)
        return true;
    if (isBackKeyPressed(key)) {
        SceneManager::getInstance()->showScene(SCENE_PET_MAIN, nullptr, true);
        return true;
    }
    // The base hides an open pop-up on the back key and swallows keys while the
    // waiting dialog is up.
    return SceneBase::keyPressed(key);
}

} // namespace tessel
