#include "CElitePveLoadScene.h"

#include "CABase.h"
#include "CScene.h"
#include "CommonUtils.h"
#include "SceneManager.h"
#include "StringItem.h"
#include "app_os.h"

namespace tessel {

namespace {

const char kIntroText[] = "流传在一个秘境中蕴藏着各类秘宝，江湖中各大高手都闻风前往争夺，打败他们！夺得宝物！";

} // namespace

CElitePveLoadScene::CElitePveLoadScene(CProject* project, SceneBase* parent)
    : SceneBase(nullptr), m_pParentScene(parent) {
    setProject(project);
    // A copy of its own: the button's callback points at this sub-scene only.
    loadMapScene(kStudioScene, true);
    CABase* area = getBaseInLayout(0, 3);
    if (area == nullptr)
        appLog("CElitePveLoadScene: studio scene %d has no base 3 of layer 0\n", kStudioScene);
    m_pIntroLabel = newNormalKeyString(area, kIntroText);
    m_pIntroLabel->setFontHeight(kIntroFontHeight);
    // The sentence is longer than one line of the base: it wraps within the base's width.
    if (area != nullptr) {
        m_pIntroLabel->setMultiLine(true);
        m_pIntroLabel->setString(kIntroText, area->getWidth(), false);
    }
    append(m_pIntroLabel);
    addToRecycleList(m_pIntroLabel);
    CScene* scene = getScene();
    if (XAPPNode* enter = scene != nullptr ? scene->GetSprite(0) : nullptr)
        enter->registerItemActionCallback(this, itemaction_selector(CElitePveLoadScene::gotoSuperPveItemAction));
    else
        appLog("CElitePveLoadScene: studio scene %d has no sprite 0; no enter button\n", kStudioScene);
    setClipRectSetting(true);
}

CElitePveLoadScene::~CElitePveLoadScene() = default;

void CElitePveLoadScene::showMap(const TScenePara*) {}

bool CElitePveLoadScene::gotoSuperPveItemAction(XAPPNode*, XAPPNode*) {
    SceneManager::getInstance()->showScene(SCENE_ELITE_PVE, nullptr, true);
    return true;
}

} // namespace tessel
