/*
 * Fills a pop-up with fixed help texts at construction and afterwards only shows, hides and closes
 * it. The labels are not kept in members: they live as the panel's children, and the destructor
 * finds them there.
 */
#include "ChnlHelpPanel.h"

#include "CABase.h"
#include "PanelLayout.h"
#include "SceneBase.h"

namespace tessel {

namespace {
// Each entry is a stat's name and its explanation; the order decides which layout places they
// take.
const char* const kRows[6][2] = {
    {"猛击:", "增加自身纯伤害类技能施放概率"},     {"韧性:", "降低敌方纯伤害类技能施放概率"},
    {"身法:", "增加自身反击或闪避类技能施放概率"}, {"命中:", "降低敌方反击或闪避类技能施放概率"},
    {"异攻:", "增加自身攻击带效果类技能施放概率"}, {"抗力:", "降低敌方攻击带效果类技能施放概率"},
};
} // namespace

ChnlHelpPanel::ChnlHelpPanel(SceneBase* scene) : CommonPopPanel(scene), m_pOwnerScene(scene) {
    if (scene != nullptr)
        setProject(scene->getProject());
    loadMapScene(kStudioScene);
    for (int k = 0; k < 6; ++k) {
        // Entry k uses places 2k and 2k + 1, so entry 2 puts its name at 4 and its explanation at
        // 5.
        panelKeyLabel(*this, kStudioScene, 2 * k, kRows[k][0], 0, kFactory);
        panelValueLabel(*this, kStudioScene, 2 * k + 1, kRows[k][1], 0, kFactory);
    }
}

ChnlHelpPanel::~ChnlHelpPanel() {
    // The labels are children: detach them before the base takes the panel off its owner.
    while (getComponentsCount() > 0) {
        // Takes child 0 each time because removal shortens the list; counting an index upwards
        // would skip children.
        Component* label = getComponent(0);
        remove(label);
        delete label;
    }
}

void ChnlHelpPanel::show() {
    if (m_pOwnerScene == nullptr)
        return;
    showCentredOn(*this, *m_pOwnerScene);
}

void ChnlHelpPanel::hide() {
    if (m_pOwnerScene != nullptr && m_pOwnerScene->getPopComponentsCount() > 0)
        m_pOwnerScene->removePopComponent(this);
}

void ChnlHelpPanel::handle(float dt) {
    StudioWindow::handle(dt);
}

bool ChnlHelpPanel::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CABase*>(source);
    // Unlike a press on the close sprite, anything else is reported as not handled.
    if (sprite == nullptr || sprite->m_nType != kCloseTag)
        return false;
    if (m_pOwnerScene != nullptr)
        m_pOwnerScene->playClickSound();
    hide();
    return true;
}

bool ChnlHelpPanel::execute(int, void*) {
    return false;
}

} // namespace tessel
