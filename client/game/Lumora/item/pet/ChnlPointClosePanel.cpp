/*
 * Fills one reusable panel for a point that is still closed and puts it on the scene. show stores
 * the pet and the point index first, because loadPanelInfo reads both from the members. Whether
 * the point is the next to open is worked out afresh from the player's channel data on each load,
 * and it decides which sprites and cost parts are visible.
 */
#include "ChnlPointClosePanel.h"

#include <cstdint>
#include <initializer_list>
#include <string>

#include "CAction.h"
#include "ChnlInfoPanel.h"
#include "CommData.h"
#include "PanelLayout.h"
#include "PetChnlModel.h"
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

// The range-for in loadPanelInfo binds a reference to this array, which before C++17 needs this
// definition outside the class.
constexpr int ChnlPointClosePanel::kLaterSprites[2];

ChnlPointClosePanel::ChnlPointClosePanel(SceneBase* scene) : m_pScene(scene) {
    if (scene != nullptr)
        setProject(scene->getProject());
    // A copy of its own: the button and the notes show per point.
    loadMapScene(kStudioScene, true);
    m_pCanGenText = panelValueLabel(*this, kStudioScene, kCanGenBase, "", 0, kFactory);
    m_pCanGenText->setSupportRichTxt(true);
    m_pCostLabel = panelKeyLabel(*this, kStudioScene, kCostKeyBase, "消耗", 0, kFactory);
    m_pCostText = panelValueLabel(*this, kStudioScene, kCostBase, "0", 0, kFactory);
    m_pPillIcon = copyProjectAction(getProject(), kPillObject, kPillAction);
    if (m_pPillIcon != nullptr) {
        // The icon ends kPillGap left of the cost: with the cost at x 100 and an icon 20 wide it
        // stands at 75.
        if (CABase* cost = panelLayoutBase(*this, kStudioScene, 0, kCostBase))
            m_pPillIcon->setPosition(cost->getX() - m_pPillIcon->getWidth() - kPillGap, cost->getY());
        m_pPillIcon->setFocusable(false);
        append(m_pPillIcon);
    }
}

ChnlPointClosePanel::~ChnlPointClosePanel() {
    // Off the scene first, so the scene keeps no pointer to a deleted panel; the children are then
    // detached one by one before their deletion.
    hide();
    while (getComponentsCount() > 0) {
        Component* child = getComponent(0);
        remove(child);
        delete child;
    }
}

void ChnlPointClosePanel::show(int petId, int index) {
    if (m_pScene == nullptr)
        return;
    m_nPetId = petId;
    m_nIndex = index;
    loadPanelInfo();
    // A second show while the panel stands only refills it; it is not appended twice.
    if (m_pScene->getComponentIndexOf(this) < 0)
        m_pScene->append(this);
}

void ChnlPointClosePanel::hide() {
    if (m_pScene != nullptr && m_pScene->getComponentIndexOf(this) >= 0)
        m_pScene->remove(this);
}

void ChnlPointClosePanel::loadPanelInfo() {
    CommData* data = panelCommData();
    // Without player data this stays empty, so point 0 counts as the next to open.
    ORVL::TGeneralInfo info;
    if (data != nullptr)
        data->getGeneralInfo(m_nPetId, info);
    const auto& lines = info.general.channels;
    // The index of the point to open: right after the last opened one.
    const int next = lines.empty() ? 0
                                   : CHNL_POINTS_PER_LINE * (static_cast<int>(lines.size()) - 1) +
                                         static_cast<int>(lines.back().points.size());
    const bool isNext = next == m_nIndex;
    for (Component* c : std::initializer_list<Component*>{m_pPillIcon, m_pCostLabel, m_pCostText})
        if (c != nullptr)
            c->setVisible(isNext);
    for (int id : {kOpenButton, kCanOpenSprite})
        if (CABase* s = panelSceneSprite(*this, kStudioScene, id))
            s->setVisible(isNext);
    for (int id : kLaterSprites)
        if (CABase* s = panelSceneSprite(*this, kStudioScene, id))
            s->setVisible(!isNext);

    m_pCanGenText->setString(chnlCanGenText(m_nIndex + 1).c_str());

    int64_t cost = 0;
    if (data != nullptr) {
        // The config rows are keyed from 1, the index from 0. A point without a row shows cost 0.
        auto row = data->m_stConfData.generalChannelInfos.find(m_nIndex + 1);
        if (row != data->m_stConfData.generalChannelInfos.end())
            cost = row->second.openCost;
    }
    // The own hero pays double; kept inside int32 whatever the row holds.
    if (CommData::isNaturalPet(m_nPetId))
        cost *= 2;
    // The doubling runs in 64 bits: 1,500,000,000 becomes 3,000,000,000 and is shown as
    // 2,147,483,647.
    if (cost > INT32_MAX)
        cost = INT32_MAX;
    if (cost < INT32_MIN)
        cost = INT32_MIN;
    m_pCostText->setString(std::to_string(cost).c_str());
}

void ChnlPointClosePanel::handle(float dt) {
    StudioWindow::handle(dt);
}

bool ChnlPointClosePanel::itemAction(Component* source, Component* item) {
    // The point screen, the listener, answers the open button.
    return Component::itemAction(source, item);
}

bool ChnlPointClosePanel::execute(int, void*) {
    return false;
}

} // namespace tessel
