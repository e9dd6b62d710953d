/*
 * Shows one packet entry as an icon with a count below the same cell's control. The grand-father
 * scene must be set first, because bindData takes the configuration from it and the tap handler
 * opens the detail on it. Each bind copies the entry, then deletes and rebuilds the icon and the
 * count label. The detail panel pointers outlive a bind and are released in the destructor.
 */
#include "BeautyActiveItem.h"

#include <string>

#include "AwardDetail.h"
#include "AwardIcons.h"
#include "CAction.h"
#include "CommonUtils.h"
#include "ConfAwards.h"
#include "ConfDefs.h"
#include "ConfigManager.h"
#include "SceneBase.h"
#include "StringItem.h"
#include "XAPPNode.h"

namespace tessel {

namespace beautyactiveitem {
const int kFontHeight = 16;
const int kAlignCentre = 1;
const int32_t kTenThousand = 10000;
} // namespace beautyactiveitem

BeautyActiveItem::BeautyActiveItem(CProject* project, SceneBase* father) : m_pFatherScene(father) {
    setProject(project);
    loadMapScene(kStudioScene, true);
}

BeautyActiveItem::~BeautyActiveItem() {
    // Either child may be null: both are made by bindData, and the icon is also absent when no
    // action was found.
    for (Component* child : {m_pIcon, static_cast<Component*>(m_pCountLabel)}) {
        if (child != nullptr) {
            remove(child);
            delete child;
        }
    }
    deleteAwardDetailPanels(
        {m_pItemDetailPanel, m_pEquipInfoPanel, m_pGeneralInfoPanel, m_pBeautyPanel, &m_pBookSkillPanel});
}

// Integer division drops the remainder: 9999 stays 9999, 10000 becomes 1万 and 25999 becomes 2万.
std::string BeautyActiveItem::countText(int32_t count) {
    if (count < beautyactiveitem::kTenThousand)
        return std::to_string(count);
    return std::to_string(count / beautyactiveitem::kTenThousand) + "万";
}

void BeautyActiveItem::bindData(const ORVL::TPacketItemCF& entry) {
    namespace k = beautyactiveitem;
    if (m_pGrandFather == nullptr)
        return;
    // The entry is copied because the tap handler reads the item id after the caller's reference
    // may be gone.
    m_stItemInfo = entry.item;
    m_nCount = entry.count;
    m_nParam2 = entry.param2;
    m_nParam3 = entry.param3;

    if (m_pIcon != nullptr) {
        remove(m_pIcon);
        delete m_pIcon;
        // Cleared at once, since the lookup below may yield no icon and the destructor would
        // otherwise delete the old one again.
        m_pIcon = nullptr;
    }
    ConfigManager* config = m_pGrandFather->m_pConfigManager;
    // The award carries a count of 0; the number shown comes from the separate label.
    CAction* icon = config != nullptr
                        ? getAwardAction(*config, conf::makeAward(ORVL::AWARD_ITEM, m_stItemInfo.itemId, 0))
                        : nullptr;
    if (icon != nullptr) {
        if (CABase* base = getBaseInLayout(0, kIconBase))
            icon->initBound(base);
        append(icon);
        icon->m_bClickable = true;
        icon->setActionListener(this);
        icon->registerItemActionCallback(this, itemaction_selector(BeautyActiveItem::gotoItemDetailItemAction));
        m_pIcon = icon;
    }

    // No reset to null is needed here, as a new label is assigned straight afterwards.
    if (m_pCountLabel != nullptr) {
        remove(m_pCountLabel);
        delete m_pCountLabel;
    }
    m_pCountLabel = newNormalValueString(getBaseInLayout(0, kCountBase), countText(m_nCount));
    m_pCountLabel->setAlign(k::kAlignCentre);
    m_pCountLabel->setFontHeight(k::kFontHeight);
    append(m_pCountLabel);
}

bool BeautyActiveItem::gotoItemDetailItemAction(XAPPNode*, XAPPNode*) {
    // Uses the item of the latest bind and passes the cell's panel pointers along, the same set
    // the destructor releases.
    openAwardDetail(m_pGrandFather, conf::makeAward(ORVL::AWARD_ITEM, m_stItemInfo.itemId, 0),
                    {m_pItemDetailPanel, m_pEquipInfoPanel, m_pGeneralInfoPanel, m_pBeautyPanel, &m_pBookSkillPanel});
    return true;
}

} // namespace tessel
