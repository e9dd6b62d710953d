/*
 * Shows a fixed notice whose sprites either open the VIP screen or just close it. itemAction
 * offers the tap to the base class first, then tells the sprites apart by m_nType, and both ways
 * out end in hide, which takes the panel off its owner's pop-ups.
 */
#include "CourtyardChargePopPanel.h"

#include <typeinfo>

#include "CSprite.h"
#include "CommonUtils.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "SceneManager.h"
#include "StringItem.h"

namespace tessel {

CourtyardChargePopPanel::CourtyardChargePopPanel(SceneBase* owner) : CommonPopPanel(owner), m_pOwner(owner) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene, true);
    m_pText = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kTextElement), "该功能尚未开放，敬请期待");
    m_pText->setAlign(1);
    append(m_pText);
    addToRecycleList(m_pText);
}

CourtyardChargePopPanel::~CourtyardChargePopPanel() {
    removeAll();
}

// Goes straight to StudioWindow, so the frame step of CommonPopPanel is not run.
void CourtyardChargePopPanel::handle(float dt) {
    StudioWindow::handle(dt);
}

void CourtyardChargePopPanel::hide() {
    if (m_pOwner != nullptr && m_pOwner->getPopComponentsCount() > 0)
        removeFromPopups(m_pOwner);
}

bool CourtyardChargePopPanel::itemAction(Component* source, Component* item) {
    if (CommonPopPanel::itemAction(source, item))
        return true;
    // Only a plain CSprite passes, not a class derived from it, which makes the static_cast below
    // valid. Other sources are taken without effect.
    if (source == nullptr || typeid(*source) != typeid(CSprite))
        return true;
    const int id = static_cast<CSprite*>(source)->m_nType;
    if (id == kVipSprite) {
        TScenePara para;
        para.arg = kVipArg;
        SceneManager::getInstance()->showScene(SCENE_VIP, &para, true);
        hide();
    } else if (id == kCloseSprite) {
        if (m_pOwner != nullptr)
            m_pOwner->playClickSound();
        hide();
    }
    return true;
}

} // namespace tessel
