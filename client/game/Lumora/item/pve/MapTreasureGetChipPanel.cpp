/*
 * Tells the player which map's chest yields a chip and offers a way there. show stores the map id
 * and writes the map's name into the text; a tap on the go sprite later reads that id to check
 * that the map is open and to switch to the stage road scene. Taps on other windows' items are
 * left to the base class.
 */
#include "MapTreasureGetChipPanel.h"

#include <string>

#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "SceneManager.h"
#include "StringItem.h"
#include "Toast.h"

namespace tessel {

namespace {

const int kGetChipAlignCentre = 1;
const int kGetChipAlignRight = 2;
const char kGetChipMapLocked[] = "该地图还未解锁";
const float kGetChipToastSeconds = 2.0f;
// A non-zero arg2 turns the stage road's star hint on.
const int32_t kGetChipStarHint = 999;

} // namespace

MapTreasureGetChipPanel::MapTreasureGetChipPanel(SceneBase* owner, CommonPopPanel* parent)
    : CommonPopPanel(owner), m_pOwnerScene(owner), m_pParentPanel(parent) {
    setProject(owner != nullptr ? owner->getProject() : nullptr);
    loadMapScene(kStudioScene, true);
    m_pLabelText = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, 0), "可从如下途径获得");
    m_pLabelText->setAlign(kGetChipAlignCentre);
    append(m_pLabelText);
    m_pWayText = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, 1), "");
    m_pWayText->setAlign(kGetChipAlignRight);
    append(m_pWayText);
}

MapTreasureGetChipPanel::~MapTreasureGetChipPanel() {
    // The labels are detached before they are deleted, so the base destructor finds no freed
    // child.
    removeAll();
    delete m_pLabelText;
    delete m_pWayText;
}

void MapTreasureGetChipPanel::show(int mapId) {
    m_nMapId = mapId;
    ORVL::TPveMapCF map;
    ConfigManager* config = panelConfig();
    // Without a config or a row the name is empty and the text is just "的通关宝箱"; the panel still
    // opens.
    if (config == nullptr || config->getPveMapCF(mapId, map) == -1)
        map.name.clear();
    m_pWayText->setString((map.name + "的通关宝箱").c_str());
    if (m_pOwnerScene == nullptr)
        return;
    showCentredOn(*this, *m_pOwnerScene);
}

void MapTreasureGetChipPanel::hide() {
    if (m_pOwnerScene != nullptr)
        removeFromPopups(m_pOwnerScene);
}

bool MapTreasureGetChipPanel::itemAction(Component* source, Component* item) {
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr || item != this)
        return CommonPopPanel::itemAction(source, item);
    if (sprite->m_nType == kCloseSprite) {
        if (m_pOwnerScene != nullptr)
            m_pOwnerScene->playClickSound();
        hide();
        return true;
    }
    // Sprites of this panel other than close and go are reported as not handled.
    if (sprite->m_nType != kGoSprite)
        return false;
    CommData* data = panelCommData();
    // The map counts as unlocked as soon as the player has a record of it, whatever the progress
    // in it. When it is locked, this panel and its parent both stay open.
    if (data == nullptr || data->m_stProfile.pveStat.maps.count(m_nMapId) == 0) {
        Toast::show(kGetChipMapLocked, false, kGetChipToastSeconds, 0.0f);
        return true;
    }
    TScenePara para;
    // The stage road gets the map id in arg, so it is told which map the chip comes from.
    para.arg = m_nMapId;
    para.arg2 = kGetChipStarHint;
    SceneManager::getInstance()->showScene(SCENE_POINTS, &para, true);
    // The parent panel closes along with this one, since the player is leaving for another scene.
    if (m_pParentPanel != nullptr)
        m_pParentPanel->hide();
    if (m_pOwnerScene != nullptr)
        m_pOwnerScene->playClickSound();
    hide();
    return true;
}

} // namespace tessel
