/*
 * Loads the studio scene and ties its one button to the action that shows the blood battle scene.
 * The constructor does the wiring; after that the page waits for a press, and its frame, show,
 * hide and event hooks pass straight to SceneBase.
 */
#include "CBloodBattleGuideScene.h"

#include "CABase.h"
#include "CScene.h"
#include "app_os.h"
#include "SceneManager.h"

namespace tessel {

CBloodBattleGuideScene::CBloodBattleGuideScene(CProject* project, SceneBase* parent)
    : SceneBase(project), m_pParentScene(parent) {
    setProject(project);
    loadMapScene(kStudioScene);
    // Both the scene and the sprite are checked; with either one absent the page still opens, and
    // only a log line tells why nothing can be pressed.
    CABase* enter = getScene() != nullptr ? getScene()->GetSprite(kEnterSprite) : nullptr;
    if (enter != nullptr)
        enter->registerItemActionCallback(this, itemaction_selector(CBloodBattleGuideScene::gotoBloodBattleItemAction));
    else
        appLog("CBloodBattleGuideScene: scene %d has no sprite %d; the page has no button\n", kStudioScene,
               kEnterSprite);
    setClipRectSetting(true);
}

CBloodBattleGuideScene::~CBloodBattleGuideScene() = default;

void CBloodBattleGuideScene::handle(float dt) {
    SceneBase::handle(dt);
}

void CBloodBattleGuideScene::showNotify() {
    SceneBase::showNotify();
}

void CBloodBattleGuideScene::hideNotify() {
    SceneBase::hideNotify();
}

bool CBloodBattleGuideScene::execute(int event, void* payload) {
    return SceneBase::execute(event, payload);
}

// SceneBase::showMap is not called, so the parameters stop here.
void CBloodBattleGuideScene::showMap(const TScenePara*) {}

bool CBloodBattleGuideScene::gotoBloodBattleItemAction(XAPPNode*, XAPPNode*) {
    SceneManager::getInstance()->showScene(SCENE_BLOOD_BATTLE, nullptr, true);
    return true;
}

} // namespace tessel
