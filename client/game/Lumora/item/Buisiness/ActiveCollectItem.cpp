/*
 * Draws an item cell from an icon, a name plate with its label, and an optional corner mark. The
 * constructor makes the plate and label once; bindData() then replaces the icon and mark for each
 * new item and stores the award it resolves to. The icon is chosen from the item itself, while the
 * mark depends on the resolved award. The cell owns these four children and deletes them in its
 * destructor.
 */
#include "ActiveCollectItem.h"

#include "AwardIcons.h"
#include "CAction.h"
#include "CSprite.h"
#include "ConfDefs.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "StringItem.h"
#include "StudioWindow.h"

namespace tessel {

namespace activecollectitem {
const int kPlatePriority = 9;
const int kLabelPriority = 10;
const int kFontHeight = 14;
const int kAlignCentre = 1;
const uint32_t kLabelColour = 0xFFFFFFFF;
const int kLabelDx = -10, kLabelDy = 4;
const int kChipMarkAction = 0, kChipMarkAt = 4;
const int kGeneralMarkAction = 1, kGeneralMarkAt = 0;

// Detaches before deleting, so the cell never lists a freed child. The pointer comes by value: a
// caller that lives on must set its member to null itself.
void dropChild(Component& cell, Component* child) {
    if (child == nullptr)
        return;
    cell.remove(child);
    delete child;
}
} // namespace activecollectitem

CActiveCollectItem::CActiveCollectItem(StudioWindow* owner) : m_pOwner(owner) {
    namespace k = activecollectitem;
    setSize(kSize, kSize);
    CProject* project = owner != nullptr ? owner->getProject() : nullptr;
    m_pNamePlate = copyProjectSprite(project, kPlateObject);
    // An empty sprite stands in when the plate cannot be copied, because the label's position and
    // size are read from the plate below without a null check.
    if (m_pNamePlate == nullptr)
        m_pNamePlate = new CSprite(nullptr);
    m_pNamePlate->setPosition(kPlateX, kPlateY);
    m_pNamePlate->setShowPriority(k::kPlatePriority);
    append(m_pNamePlate);

    m_pNameLabel = new StringItem();
    m_pNameLabel->setFrontColor(k::kLabelColour);
    m_pNameLabel->setFontHeight(k::kFontHeight);
    m_pNameLabel->setAlign(k::kAlignCentre);
    m_pNameLabel->setFocusable(false);
    m_pNameLabel->setShowPriority(k::kLabelPriority);
    // The label follows the plate: with the plate at (-7, 57) and offsets of -10 and 4, it lands
    // at (-17, 61).
    m_pNameLabel->setPosition(m_pNamePlate->getX() + k::kLabelDx, m_pNamePlate->getY() + k::kLabelDy);
    m_pNameLabel->setSize(m_pNamePlate->getWidth(), m_pNamePlate->getHeight());
    append(m_pNameLabel);
}

CActiveCollectItem::~CActiveCollectItem() {
    namespace k = activecollectitem;
    k::dropChild(*this, m_pIcon);
    k::dropChild(*this, m_pKindMark);
    k::dropChild(*this, m_pNamePlate);
    k::dropChild(*this, m_pNameLabel);
}

void CActiveCollectItem::bindData(const ORVL::TItemInfoCF& item) {
    namespace k = activecollectitem;
    m_pNameLabel->setString(item.name.c_str());
    m_stItemInfo = item;
    ORVL::TAwardCF asItem;
    asItem.type = ORVL::AWARD_ITEM;
    asItem.id = item.itemId;
    asItem.count = 0;
    // asItem keeps the plain item for the icon lookup, and the resolved award goes to the member.
    // An item standing for a general thus shows its own icon but gets the general's mark.
    m_stAwardData = ConfigManager::getRealAwardWithAwardItem(asItem);

    k::dropChild(*this, m_pIcon);
    // Cleared at once because the return below may leave no new icon; a stale pointer would be
    // deleted again by the next bind or the destructor.
    m_pIcon = nullptr;
    ConfigManager* config = panelConfig();
    CAction* icon = config != nullptr ? getAwardAction(*config, asItem) : nullptr;
    // Without an icon a mark of an earlier bind stays.
    if (icon == nullptr)
        return;
    icon->setPosition(kIconOffset, kIconOffset);
    append(icon);
    m_pIcon = icon;

    k::dropChild(*this, m_pKindMark);
    m_pKindMark = nullptr;
    // Only fragments and generals carry a mark. A fragment uses action 0 at (4, 4), a general
    // action 1 at (0, 0); for other awards the old mark has already been dropped and none replaces
    // it.
    const bool chip = m_stAwardData.type == ORVL::AWARD_EQUIP_CHIP;
    if (!chip && m_stAwardData.type != ORVL::AWARD_PET)
        return;
    CProject* project = m_pOwner != nullptr ? m_pOwner->getProject() : nullptr;
    m_pKindMark = copyProjectAction(project, kMarkObject, chip ? k::kChipMarkAction : k::kGeneralMarkAction);
    if (m_pKindMark == nullptr)
        return;
    const int at = chip ? k::kChipMarkAt : k::kGeneralMarkAt;
    m_pKindMark->setPosition(at, at);
    append(m_pKindMark);
}

} // namespace tessel
