/*
 * Shows the courtyard upgrade title over a scene with two sprites that do the same thing: click
 * sound, then hide. No award is handed out or requested here; the take sprite merely closes the
 * panel.
 */
#include "CourtyardUpPopPanel.h"

#include <typeinfo>

#include "CSprite.h"
#include "CommonUtils.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

CourtyardUpPopPanel::CourtyardUpPopPanel(SceneBase* owner) : CommonPopPanel(owner), m_pOwner(owner) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene, true);
    m_pTitle = newBigKeyString(panelLayoutBase(*this, kStudioScene, 0, kTitleElement), "庭院升级奖励");
    m_pTitle->setAlign(1);
    append(m_pTitle);
    addToRecycleList(m_pTitle);
}

CourtyardUpPopPanel::~CourtyardUpPopPanel() {
    removeAll();
}

// Calls StudioWindow directly and so leaves out the frame step of CommonPopPanel.
void CourtyardUpPopPanel::handle(float dt) {
    StudioWindow::handle(dt);
}

// The panel is only taken off the owner's pop-ups, not deleted.
void CourtyardUpPopPanel::hide() {
    if (m_pOwner != nullptr && m_pOwner->getPopComponentsCount() > 0)
        removeFromPopups(m_pOwner);
}

bool CourtyardUpPopPanel::itemAction(Component* source, Component* item) {
    // The base class has the first say; a tap it takes never reaches the two sprites below.
    if (CommonPopPanel::itemAction(source, item))
        return true;
    if (source != nullptr && typeid(*source) == typeid(CSprite)) {
        const int id = static_cast<CSprite*>(source)->m_nType;
        if (id == kTakeSprite || id == kCloseSprite) {
            if (m_pOwner != nullptr)
                m_pOwner->playClickSound();
            hide();
        }
    }
    // Taps that hit neither sprite are taken as well, so the return value is true on every path.
    return true;
}

} // namespace tessel
