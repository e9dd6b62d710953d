/*
 * Builds the price pop-up once in the constructor and afterwards only shows and hides it. show()
 * stores the hour of the missed sermon, and a confirm tap in itemAction reads it back, so the hour
 * must be set before the panel can be confirmed. The request itself goes out through AddVitScene,
 * which also supplies the rule for the current sermon hour.
 */
#include "AddVitPopPanel.h"

#include <string>

#include "AddVitScene.h"
#include "CAction.h"
#include "CScene.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "ORVLDef.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

// Texts and icon are placed from the placeholders 0, 1 and 2 of the scene's layer 0, so the scene
// has to be loaded first. Without a configured cost the price reads "0".
AddVitPopPanel::AddVitPopPanel(SceneBase* owner) : CommonPopPanel(owner), m_pOwner(owner) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene, true);
    m_pKeyText = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, 0), "补听传道需消耗");
    append(m_pKeyText);
    m_pCurrencyIcon = copyProjectAction(getProject(), kCurrencySprite, 0);
    if (m_pCurrencyIcon != nullptr) {
        m_pCurrencyIcon->initBound(panelLayoutBase(*this, kStudioScene, 0, 1));
        m_pCurrencyIcon->setFocusable(false);
        append(m_pCurrencyIcon);
    }
    ConfigManager* config = panelConfig();
    std::string cost = config != nullptr ? config->getCommConf(ORVLDef::DAILYVIT_COST) : std::string();
    m_pPriceText = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, 2), cost.empty() ? "0" : cost);
    append(m_pPriceText);
}

AddVitPopPanel::~AddVitPopPanel() {
    // The children go before the base takes the panel off its owner.
    for (Component* c : {static_cast<Component*>(m_pKeyText), static_cast<Component*>(m_pCurrencyIcon),
                         static_cast<Component*>(m_pPriceText)}) {
        // The icon can be null when its sprite could not be copied.
        if (c != nullptr) {
            remove(c);
            delete c;
        }
    }
}

void AddVitPopPanel::show(int32_t hour) {
    if (m_pOwner == nullptr)
        return;
    m_nSermonHour = hour;
    showCentredOn(*this, *m_pOwner);
}

void AddVitPopPanel::hide() {
    if (m_pOwner != nullptr && m_pOwner->getPopComponentsCount() > 0)
        m_pOwner->removePopComponent(this);
}

void AddVitPopPanel::onRequestDailyVit(int32_t hour, bool makeUp) {
    AddVitScene::onRequestDailyVit(hour, makeUp);
}

// Taps are told apart by comparing the source with the scene's sprites. The result is true in
// every case.
bool AddVitPopPanel::itemAction(Component* source, Component* item) {
    Component::itemAction(source, item);
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr || getScene() == nullptr)
        return true;
    if (getScene()->GetSprite(kConfirmSprite) == sprite) {
        // The panel closes even when the check below sends nothing. With a stored hour of 18 and a
        // current sermon hour of 12, no request leaves.
        hide();
        CommData* data = panelCommData();
        // Past midnight the stored sermon belongs to another day: nothing is made up.
        if (data != nullptr && AddVitScene::sermonHour(data->getServerNow()) >= m_nSermonHour)
            onRequestDailyVit(m_nSermonHour, true);
    } else if (getScene()->GetSprite(kCancelSprite) == sprite) {
        if (m_pOwner != nullptr)
            m_pOwner->playClickSound();
        hide();
    }
    return true;
}

} // namespace tessel
