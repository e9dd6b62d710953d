/*
 * Labels the three texts of its studio scene and turns taps on its sprites into navigation. A tap
 * on any of the three known sprites closes the panel first; a link then either switches scene or
 * shows a toast with the level it needs. Without an owner, show and hide do nothing, yet the links
 * still work.
 */
#include "GetMLTipsPanel.h"

#include <string>

#include "CSprite.h"
#include "ConfigManager.h"
#include "ORVLDef.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "SceneManager.h"
#include "StringItem.h"
#include "Toast.h"

namespace tessel {

GetMLTipsPanel::GetMLTipsPanel(SceneBase* owner) : CommonPopPanel(owner), m_pOwner(owner) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene, true);
    const char* const texts[] = {"如何获取魅力", "漂漂拳馆练拳", "劫镖胜利"};
    for (int id = 0; id < 3; ++id) {
        StringItem* label = panelValueLabel(*this, kStudioScene, id, texts[id], kFactory, kFactory);
        label->setAlign(1);
        addToRecycleList(label);
    }
}

GetMLTipsPanel::~GetMLTipsPanel() {
    removeAll();
}

void GetMLTipsPanel::show() {
    if (m_pOwner != nullptr)
        showCentredOn(*this, *m_pOwner);
}

void GetMLTipsPanel::hide() {
    if (m_pOwner != nullptr && m_pOwner->getPopComponentsCount() > 0)
        removeFromPopups(m_pOwner);
}

// Returns true on every path, also for taps it ignores.
bool GetMLTipsPanel::itemAction(Component* source, Component*) {
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr)
        return true;
    const int id = sprite->m_nType;
    if (id != kCloseSprite && id != kBoxingSprite && id != kRobberySprite)
        return true;
    if (m_pOwner != nullptr)
        m_pOwner->playClickSound();
    // Runs before the early return, so the close sprite and a link without configuration both end
    // with the panel gone.
    hide();
    ConfigManager* config = panelConfig();
    if (id == kCloseSprite || config == nullptr)
        return true;
    const bool boxing = id == kBoxingSprite;
    // One key serves both the check and the toast's number: a configured "20" for the boxing hall
    // reads "漂漂拳馆需镖局等级20级开启".
    const std::string key = boxing ? ORVLDef::OPEN_BEAUTY_QUIXIANG_LVL : ORVLDef::PVP_OPENLVL;
    if (!config->checkOpen(key, false)) {
        Toast::show((boxing ? "漂漂拳馆需镖局等级" : "劫镖开启") + config->getCommConf(key) + "级开启", false, 2.0f, 0);
        return true;
    }
    if (boxing) {
        TScenePara para;
        para.arg2 = kBoxingTab;
        SceneManager::getInstance()->showScene(SCENE_CHUANG_DANG, &para, true);
    } else {
        SceneManager::getInstance()->showScene(SCENE_JIE_BIAO, nullptr, true);
    }
    return true;
}

} // namespace tessel
