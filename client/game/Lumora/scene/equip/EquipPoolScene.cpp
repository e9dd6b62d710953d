/*
 * Shows one card per equipment pool and switches to the neighbouring equipment scenes from a tab
 * bar. The constructor walks the pool map once and creates the cards; refresh later walks the same
 * map and the card vector side by side, pairing them by position. showNotify triggers that refresh
 * and highlights this scene's own tab, and itemAction turns taps on the other tabs into scene
 * changes.
 */
#include "EquipPoolScene.h"

#include <string>
#include <typeinfo>

#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "EquipPoolItem.h"
#include "EquipTabBar.h"
#include "ORVLDef.h"
#include "PanelLayout.h"
#include "SceneManager.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace {

const char kPoolFusionClosed[] = "级断情谷剧情开启，可熔炼四星装备获得材料来打造指定装备";

// Hands on this scene's own back target instead of naming this scene, so moving from tab to tab
// leaves the back destination unchanged.
void showPushedPool(SceneBase& scene, ESceneIndex index) {
    TScenePara para;
    para.returnScene = scene.m_nBackTargetScene;
    SceneManager::getInstance()->showScene(index, &para, true);
}

} // namespace

EquipPoolScene::EquipPoolScene(CProject* project) : SceneBase(project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    setHasRollMsgBar(true, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);
    // Relies on the tab ids running without a gap from kBagTab to kFusionTab, 3 to 7.
    for (int tab = kBagTab; tab <= kFusionTab; ++tab)
        if (auto* sprite = dynamic_cast<CSprite*>(getBaseInLayout(1, tab)))
            sprite->m_bPressEffect = false;

    int element = kFirstCardElement;
    size_t left = 0;
    for (const auto& entry : m_pCommData->m_mapEquipPool) {
        // A place is a layout-0 element the scene has; a pool without one is not shown.
        CABase* place = getBaseInLayout(0, element);
        // The element number stays put on a miss, so every later pool tries the same element and
        // is counted too: with places at elements 2 to 6 and seven pools, five cards are made and
        // left ends at 2.
        if (place == nullptr) {
            ++left;
            continue;
        }
        auto* card = new EquipPoolItem(project);
        card->setPosition(place->getX(), place->getY());
        card->refresh(entry.second);
        append(card);
        addToRecycleList(card);
        m_vPoolItems.push_back(card);
        ++element;
    }
    if (left > 0)
        appLog("EquipPoolScene: scene %d has places for %zu pool cards; %zu pools are not shown\n", kStudioScene,
               m_vPoolItems.size(), left);

    m_pNewEquipMark = equiptabs::newTabMark(*this, kStoreTab);
    m_pNewPartMark = equiptabs::newTabMark(*this, kPartTab);
}

EquipPoolScene::~EquipPoolScene() {
    removeAllPopComponent();
}

void EquipPoolScene::handle(float dt) {
    SceneBase::handle(dt);
}

bool EquipPoolScene::keyPressed(int key) {
    return SceneBase::keyPressed(key);
}

void EquipPoolScene::hideNotify() {
    SceneBase::hideNotify();
}

bool EquipPoolScene::execute(int event, void* payload) {
    return SceneBase::execute(event, payload);
}

void EquipPoolScene::showMap(const TScenePara* para) {
    SceneBase::showMap(para);
}

void EquipPoolScene::showNotify() {
    SceneBase::showNotify();
    refresh();
    for (int tab = kBagTab; tab <= kFusionTab; ++tab)
        if (CABase* sprite = getBaseInLayout(1, tab))
            sprite->SetSubIndex(tab == kPoolTab ? 1 : 0);
}

void EquipPoolScene::refresh() {
    // Card i takes the i-th map entry, the order in which the constructor made the cards. The end
    // check stops the walk if the map now holds fewer pools; the remaining cards keep their last
    // contents.
    auto entry = m_pCommData->m_mapEquipPool.begin();
    for (EquipPoolItem* card : m_vPoolItems) {
        if (entry == m_pCommData->m_mapEquipPool.end())
            break;
        card->refresh(entry->second);
        ++entry;
    }
    setGetNewEquip();
}

void EquipPoolScene::setGetNewEquip() {
    m_pNewEquipMark->setVisible(m_pCommData->checkNewEquipment());
    m_pNewPartMark->setVisible(m_pCommData->checkNewEquipmentChip());
}

bool EquipPoolScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    // typeid demands exactly this class, so an item of a derived type is left unhandled.
    if (item == nullptr || typeid(*item) != typeid(EquipPoolScene) || getScene() == nullptr || sprite == nullptr)
        return false;
    switch (sprite->m_nType) {
    case kBack:
        defaultBackAction();
        break;
    case kBagTab:
        showPushedPool(*this, SCENE_MY_BAG);
        break;
    case kStoreTab:
        showPushedPool(*this, SCENE_EQUIP_STORE);
        break;
    case kPartTab:
        showPushedPool(*this, SCENE_EQUIP_PART);
        break;
    case kFusionTab:
        // One text whether the level or the story progress is missing.
        if (m_pCommData->checkEquipOpen())
            showPushedPool(*this, SCENE_EQUIP_FUSION);
        else
            Toast::show(m_pConfigManager->getCommConf(ORVLDef::OPEN_LOTTERY_EQUIP_LVL) + kPoolFusionClosed, false, 2.0f,
                        0.0f);
        break;
    // kPoolTab lands here: a tap on the tab already open is consumed without reloading the scene.
    default:
        break;
    }
    return true;
}

} // namespace tessel
