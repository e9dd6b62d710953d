/*
 * Sets up and dispatches the tab sprites, and holds helpers for the list, the new-item marker and
 * the confirm pop-ups. The functions keep no state of their own: they work on the scene, data or
 * panel passed in. A screen calls the set-up functions while it is constructed, showTabs when it
 * is shown, and tabAction from its touch handler.
 */
#include "EquipTabBar.h"

#include <string>

#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonPopPanel.h"
#include "EquipCommInfo.h"
#include "List.h"
#include "ConfigManager.h"
#include "ORVLDef.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "SceneManager.h"
#include "Toast.h"

namespace tessel {
namespace equiptabs {

namespace {

const float kToastSeconds = 2.0f;
const char* const kFusionClosed = "级断情谷剧情开启，可熔炼四星装备获得材料来打造指定装备";

void switchTo(SceneBase& scene, ESceneIndex index) {
    TScenePara para;
    // Hands on the current scene's own back target instead of the current scene, so moving from
    // store to pool to fusion does not lengthen the way back.
    para.returnScene = scene.m_nBackTargetScene;
    SceneManager::getInstance()->showScene(index, &para, true);
}

} // namespace

void initTabs(SceneBase& scene) {
    // The loop relies on the five tab ids being consecutive, 6 to 10.
    for (int tab = kBagTab; tab <= kFusionTab; ++tab)
        if (auto* sprite = dynamic_cast<CSprite*>(scene.getBaseInLayout(1, tab)))
            sprite->m_bPressEffect = false;
}

void showTabs(SceneBase& scene, int selected) {
    for (int tab = kBagTab; tab <= kFusionTab; ++tab)
        if (CABase* sprite = scene.getBaseInLayout(1, tab))
            sprite->SetSubIndex(tab == selected ? 1 : 0);
}

CAction* newTabMark(SceneBase& scene, int tab) {
    CAction* mark = copyProjectAction(scene.getProject(), kNewMarkObject, 0);
    // The empty action keeps the result non-null, so callers can set its visibility without a
    // check.
    if (mark == nullptr)
        mark = new CAction(nullptr);
    if (CABase* place = scene.getBaseInLayout(1, tab))
        mark->setPosition(place->getX(), place->getY());
    mark->setFocusable(false);
    scene.append(mark);
    scene.addToRecycleList(mark);
    return mark;
}

bool tabAction(SceneBase& scene, int spriteId, int selfTab) {
    // The shown screen's own tab is refused first, so touching it does not open the same screen
    // again.
    if (spriteId == selfTab)
        return false;
    switch (spriteId) {
    case kBack:
        scene.defaultBackAction();
        return true;
    case kBagTab:
        switchTo(scene, SCENE_MY_BAG);
        return true;
    case kStoreTab:
        switchTo(scene, SCENE_EQUIP_STORE);
        return true;
    case kPartTab:
        switchTo(scene, SCENE_EQUIP_PART);
        return true;
    case kPoolTab:
        // A closed pool has shown its level toast.
        if (scene.m_pConfigManager->checkOpen(ORVLDef::EQUIPPOOL_OPENLVL_HP, true))
            switchTo(scene, SCENE_EQUIP_POOL);
        return true;
    case kFusionTab:
        // One text whether the level or the story progress is missing.
        if (scene.m_pCommData->checkEquipOpen())
            switchTo(scene, SCENE_EQUIP_FUSION);
        else
            Toast::show(scene.m_pConfigManager->getCommConf(ORVLDef::OPEN_LOTTERY_EQUIP_LVL) + kFusionClosed, false,
                        kToastSeconds, 0.0f);
        return true;
    default:
        return false;
    }
}

// A missing key and a missing entry 0 both read as 0.
int32_t localMarker(const CommData& data, const char* key) {
    auto entries = data.m_mapLocalConfig.find(key);
    if (entries == data.m_mapLocalConfig.end())
        return 0;
    auto first = entries->second.find(0);
    return first == entries->second.end() ? 0 : first->second;
}

int32_t scrollToRow(int64_t total, int64_t rowY, int64_t height) {
    int64_t to = rowY;
    // Too little would be left below the row to fill the view. With total 1000 and height 400, a
    // row at 300 stays at 300, while one at 800 gives 600. If the row's offset does not exceed the
    // height, the list goes to the top: total 600 and row 300 give 0.
    if (total - to < height)
        to = to > height ? total - height : 0;
    if (to < 0)
        to = 0;
    return to > INT32_MAX ? INT32_MAX : static_cast<int32_t>(to);
}

void initListAndSummary(SceneBase& scene, int studioScene, int listElement, int summaryElement, List*& list,
                        EquipCommInfo*& summary) {
    // Both outputs are set even if their layout element is missing; only the bounds or the
    // position are then left unset.
    list = new List();
    if (CABase* area = panelLayoutBase(scene, studioScene, 0, listElement))
        list->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    scene.append(list);
    scene.addToRecycleList(list);

    summary = new EquipCommInfo(scene.getProject(), false);
    if (CABase* place = panelLayoutBase(scene, studioScene, 0, summaryElement))
        summary->setPosition(place->getX(), place->getY());
    scene.append(summary);
    scene.addToRecycleList(summary);
}

bool confirmPanelAction(SceneBase* scene, CommonPopPanel& panel, Component* source, const ConfirmButtons& buttons,
                        const std::function<void()>& confirm) {
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr)
        return false;
    const int id = sprite->m_nType;
    if (id != buttons.close && id != buttons.cancel && id != buttons.confirm)
        return false;
    // Confirm runs while the panel is still up, before hide. It also runs when scene is null,
    // where only the click sound is left out.
    if (id == buttons.confirm)
        confirm();
    if (scene != nullptr)
        scene->playClickSound();
    panel.hide();
    return true;
}

} // namespace equiptabs
} // namespace tessel
