/*
 * Shows one general as a cell whose parts are stacked by the order of appending: icon, front base,
 * name, owned mark. The constructor loads the scene and prepares a hidden mark; bindData then
 * replaces the icon and the name and appends the front base and the mark again, so they stay above
 * the new icon. A tap on the icon comes back through the registered callback and opens the detail
 * on the grand-father scene. The panel pointers are kept in the cell between taps and released by
 * its destructor.
 */
#include "ActiveOfficerItem.h"

#include <algorithm>
#include <vector>

#include "AwardDetail.h"
#include "AwardIcons.h"
#include "CAction.h"
#include "CABase.h"
#include "CMap.h"
#include "CProject.h"
#include "CScene.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfAwards.h"
#include "ConfDefs.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "PlayerState.h"
#include "SceneBase.h"
#include "StringItem.h"
#include "XAPPNode.h"

namespace tessel {

namespace activeofficeritem {
const int kFontHeight = 16;
const int kAlignCentre = 1;
} // namespace activeofficeritem

ActiveOfficerItem::ActiveOfficerItem(CProject* project, SceneBase* father) : m_pFatherScene(father) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pOwnedMark = copyProjectSprite(project, kOwnedMarkObject);
    // An empty sprite stands in when the project has no such object, so the rest of the class can
    // use m_pOwnedMark without a null check.
    if (m_pOwnedMark == nullptr)
        m_pOwnedMark = new CSprite(nullptr);
    if (CABase* base = getBaseInLayout(0, kMarkBase)) {
        m_pOwnedMark->initBound(base);
        m_pOwnedMark->setPosition(base->getX(), base->getY() + kMarkDrop);
    }
    m_pOwnedMark->setFocusable(false);
    m_pOwnedMark->setVisible(false);
}

ActiveOfficerItem::~ActiveOfficerItem() {
    // The front base is in this list because bringFrontBaseUp took it off the scene's layout and
    // made it the cell's own. It, the icon and the name are still null if no bind got that far.
    for (Component* child : {m_pIcon, static_cast<Component*>(m_pNameLabel), static_cast<Component*>(m_pOwnedMark),
                             static_cast<Component*>(m_pFrontBase)}) {
        if (child != nullptr) {
            remove(child);
            delete child;
        }
    }
    deleteAwardDetailPanels(
        {m_pItemDetailPanel, m_pEquipInfoPanel, m_pGeneralInfoPanel, m_pBeautyPanel, &m_pBookSkillPanel});
}

// The first successful call detaches the base from the layout; later calls only change its
// position among the children. If the base or the layout map is missing, the cell goes on without
// it and the next bind tries again.
void ActiveOfficerItem::bringFrontBaseUp() {
    if (m_pFrontBase == nullptr) {
        CABase* base = getBaseInLayout(0, kFrontBase);
        CMap* layer = getScene() != nullptr ? getScene()->GetLayoutMap(0) : nullptr;
        if (base == nullptr || layer == nullptr)
            return;
        // Off the scene's layout, so the cell draws it as a child above the icon.
        auto& placed = layer->m_vPlaced;
        placed.erase(std::remove(placed.begin(), placed.end(), base), placed.end());
        // Its images no longer belong to the scene whose uses this cell counts.
        getProject()->FreeFileRes(base);
        // Drawn over the icon, it lets the icon's taps through.
        base->setFocusable(false);
        m_pFrontBase = base;
    }
    // Removing and appending puts it last, above the icon that bindData has just added.
    remove(m_pFrontBase);
    append(m_pFrontBase);
}

void ActiveOfficerItem::bindData(const ORVL::TSpeciesInfoCF& species) {
    namespace k = activeofficeritem;
    if (m_pGrandFather == nullptr)
        return;
    // Kept as a copy because the tap handler needs the id long after this call.
    m_stSpeciesInfo = species;
    const int32_t id = static_cast<int32_t>(m_stSpeciesInfo.id);

    if (m_pIcon != nullptr) {
        remove(m_pIcon);
        delete m_pIcon;
        m_pIcon = nullptr;
    }
    ConfigManager* config = m_pGrandFather->m_pConfigManager;
    // Without a configuration or an action for the award there is no icon and nothing to tap, but
    // the name and the mark are still shown.
    CAction* icon = config != nullptr ? getAwardAction(*config, conf::makeAward(ORVL::AWARD_PET, id, 0)) : nullptr;
    if (icon != nullptr) {
        if (CABase* base = getBaseInLayout(0, kIconBase))
            icon->initBound(base);
        append(icon);
        icon->m_bClickable = true;
        icon->setActionListener(this);
        icon->registerItemActionCallback(this, itemaction_selector(ActiveOfficerItem::gotoItemDetailItemAction));
        m_pIcon = icon;
    }
    bringFrontBaseUp();

    if (m_pNameLabel != nullptr) {
        remove(m_pNameLabel);
        delete m_pNameLabel;
    }
    m_pNameLabel = newNormalValueString(getBaseInLayout(0, kNameBase), m_stSpeciesInfo.name);
    m_pNameLabel->setFontHeight(k::kFontHeight);
    m_pNameLabel->setAlign(k::kAlignCentre);
    append(m_pNameLabel);

    remove(m_pOwnedMark);
    append(m_pOwnedMark);
    // Hidden first, since an earlier bind may have shown it for another species; it reappears only
    // if the model finds a general with this id.
    m_pOwnedMark->setVisible(false);
    ORVL::TGeneralInfo owned;
    CommData* data = m_pGrandFather->m_pCommData;
    if (data != nullptr && data->getGeneralInfo(id, owned))
        m_pOwnedMark->setVisible(true);
}

bool ActiveOfficerItem::gotoItemDetailItemAction(XAPPNode*, XAPPNode*) {
    // The award is rebuilt from the stored species, so the tap follows the latest bind.
    openAwardDetail(m_pGrandFather, conf::makeAward(ORVL::AWARD_PET, static_cast<int32_t>(m_stSpeciesInfo.id), 0),
                    {m_pItemDetailPanel, m_pEquipInfoPanel, m_pGeneralInfoPanel, m_pBeautyPanel, &m_pBookSkillPanel});
    return true;
}

} // namespace tessel
