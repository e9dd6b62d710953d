/*
 * Narrows the confirm panel to one action: a tap on the fight sprite is passed to the owning
 * scene, and other taps and keys are swallowed by returning true.
 */
#include "ChallengeConfirmGuide.h"

#include <typeinfo>

#include "CABase.h"
#include "PanelLayout.h"
#include "SceneBase.h"

namespace tessel {

ChallengeConfirmGuide::ChallengeConfirmGuide(SceneBase* owner) : JieBiaoPopPanel(owner, kGuideKind) {}

ChallengeConfirmGuide::~ChallengeConfirmGuide() = default;

bool ChallengeConfirmGuide::keyPressed(int) {
    return true;
}

bool ChallengeConfirmGuide::itemAction(Component* source, Component* item) {
    if (item != this || typeid(*item) != typeid(ChallengeConfirmGuide) || source == nullptr)
        return true;
    if (source != panelSceneSprite(*this, kStudioScene, kFightTag))
        return true;
    // The scene hears of the tap before the panel hides.
    if (m_pScene != nullptr)
        m_pScene->itemAction(source, item);
    hide();
    return true;
}

} // namespace tessel
