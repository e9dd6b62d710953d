#include "LFReportPanel.h"

#include "SceneBase.h"

// Not yet built: the report lists, the duel rows, the count-down row and the
// queries come with the report panel itself. Until then the panel loads its
// studio scene, keeps the city and tab it was opened on, and stacks on its
// owner's pop-ups as every pop-up does, so its owners can open and close it.
namespace tessel {

LFReportPanel::LFReportPanel(SceneBase* owner) : CommonPopPanel(owner), m_pScene(owner) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene, true);
}

LFReportPanel::~LFReportPanel() = default;

void LFReportPanel::show(int cityId, int type) {
    if (m_pScene == nullptr)
        return;
    m_nCityId = cityId;
    m_nType = type == 1 ? 1 : 2;
    hide();
    m_pScene->addPopComponent(this, true);
    loadPanelInfo();
}

void LFReportPanel::hide() {
    if (m_pScene != nullptr && m_pScene->getPopComponentsCount() > 0)
        m_pScene->removePopComponent(this);
}

void LFReportPanel::loadPanelInfo() {}

bool LFReportPanel::itemAction(Component* source, Component* data) {
    return CommonPopPanel::itemAction(source, data);
}

} // namespace tessel
