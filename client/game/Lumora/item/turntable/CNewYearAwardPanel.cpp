/*
 * Shows which stage of the turntable the player has reached by moving one marker sprite between
 * anchors looked up at construction. show refreshes the marker from the profile level before it
 * puts the panel on the parent, so each opening reflects the current level. A tap on the close
 * sprite leads through closePanelItemAction to hide, which takes the panel off the parent again.
 */
#include "CNewYearAwardPanel.h"

#include <cstdint>
#include <vector>

#include "CABase.h"
#include "CSprite.h"
#include "CommData.h"
#include "ConfActivities.h"
#include "PanelLayout.h"
#include "ProfileDb.h"
#include "SocialGameCommDef.h"
#include "StudioWindow.h"

namespace tessel {

namespace cnewyearawardpanel {

const int32_t kNoStage = 1;

} // namespace cnewyearawardpanel

CNewYearAwardPanel::CNewYearAwardPanel(StudioWindow* parent) : CommonPopPanel(parent), m_pParentScene(parent) {
    if (parent != nullptr)
        setProject(parent->getProject());
    loadMapScene(kStudioScene, true);
    m_pStageMarker = copyProjectSprite(getProject(), kMarkerObject);
    if (m_pStageMarker != nullptr) {
        m_pStageMarker->setFocusable(false);
        append(m_pStageMarker);
        addToRecycleList(m_pStageMarker);
    }
    // Anchors come from bases 1 to 9 of layout 0; a missing one stays null and is checked in
    // refresh.
    for (int k = 0; k < kStageCount; ++k)
        m_vStageAnchors[k] = panelLayoutBase(*this, kStudioScene, 0, k + 1);
}

CNewYearAwardPanel::~CNewYearAwardPanel() = default;

void CNewYearAwardPanel::refresh() {
    if (m_pStageMarker == nullptr)
        return;
    // Hidden first, so every early exit below leaves no marker at an outdated stage.
    m_pStageMarker->setVisible(false);
    const CommData* data = panelCommData();
    if (data == nullptr)
        return;
    const int32_t level = data->m_stProfile.newYearLottery.level;
    // p counts the rows before the current level that hold a stage, so it depends on the table's
    // order. If levels 1, 2 and 3 have special 0, 1 and 0, level 3 gets p = 1, the second anchor,
    // while level 2 shows no marker.
    int p = 0;
    for (const ORVL::TZhuanPanCF& row : data->m_stConfData.zhuanPans) {
        if (row.level == level) {
            if (p < kStageCount && row.special != cnewyearawardpanel::kNoStage && m_vStageAnchors[p] != nullptr) {
                m_pStageMarker->setPosition(m_vStageAnchors[p]->getX(), m_vStageAnchors[p]->getY());
                m_pStageMarker->setVisible(true);
            }
            // The first row with the level decides, even when it has no stage or lies beyond the
            // ninth.
            return;
        }
        if (row.special != cnewyearawardpanel::kNoStage)
            ++p;
    }
}

void CNewYearAwardPanel::show() {
    if (m_pParentScene == nullptr)
        return;
    refresh();
    showCentredOn(*this, *m_pParentScene);
}

void CNewYearAwardPanel::hide() {
    if (m_pParentScene != nullptr && m_pParentScene->getPopComponentsCount() > 0)
        m_pParentScene->removePopComponent(this);
}

bool CNewYearAwardPanel::itemAction(Component* source, Component* item) {
    // The base class goes first; a tap it handles never reaches the close check.
    if (CommonPopPanel::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite != nullptr && sprite->m_nType == kCloseSprite)
        return closePanelItemAction(source, item);
    return false;
}

bool CNewYearAwardPanel::closePanelItemAction(XAPPNode*, XAPPNode*) {
    hide();
    return true;
}

} // namespace tessel
