/*
 * Builds the labels and the badge once in the constructor, then redraws them from the record last
 * given to setData. setData stores the id and the number and calls refresh, which replaces the
 * picture and restacks the badge and the count over it. The tick is separate state:
 * changeSelectStatus flips it, and neither setData nor refresh touches it.
 */
#include "EquipLineItem.h"

#include <string>

#include "CAction.h"
#include "CSprite.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "StringItem.h"

namespace tessel {

namespace {

const int kCellAlignCentre = 1;
const int kCellCountFont = 16;
const int32_t kCellEquipmentAward = 9;

} // namespace

EquipLineItem::EquipLineItem(CProject* project, Component* owner, bool showLv) : m_bShowLv(showLv) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pNameText = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kNameElement), "");
    m_pNameText->setAlign(kCellAlignCentre);
    append(m_pNameText);
    m_pCountText = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kCountElement), "");
    m_pCountText->setAlign(kCellAlignCentre);
    m_pCountText->setFontHeight(kCellCountFont);
    // The badge and the count are not appended here as the name is; refresh puts them in, after
    // the picture.
    m_pBadge = copyProjectAction(project, kBadgeObject, 0);
    if (m_pBadge != nullptr) {
        if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, kCountElement))
            m_pBadge->setPosition(place->getX(), place->getY());
        m_pBadge->setFocusable(false);
    }
    if (CABase* tick = getBaseInLayout(1, kTickSprite))
        tick->setFocusable(false);
    m_bClickable = true;
    setActionListener(owner);
}

EquipLineItem::~EquipLineItem() {
    // Children come off the window before they are deleted, so it does not keep pointers to freed
    // objects.
    removeAll();
    delete m_pIcon;
    delete m_pBadge;
    delete m_pNameText;
    delete m_pCountText;
}

// Only tells whether the touch came from a sprite of this very cell. The tick does not change
// here; that needs a call to changeSelectStatus.
bool EquipLineItem::itemAction(Component* source, Component* item) {
    return item == this && dynamic_cast<CSprite*>(source) != nullptr;
}

void EquipLineItem::setData(const ORVL::TEquipmentDb& entry) {
    m_nEquipId = entry.equipId;
    m_nLevel = entry.level;
    refresh();
}

void EquipLineItem::refresh() {
    clearResource();
    ConfigManager* config = panelConfig();
    // The old picture is gone by now, so m_pIcon can take the new copy without leaking. Without a
    // config the picture id is 0.
    m_pIcon = copyProjectAction(getProject(), kIconObject, config != nullptr ? config->getEquipPicId(m_nEquipId) : 0);
    if (m_pIcon != nullptr) {
        if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, kIconElement))
            m_pIcon->setPosition(place->getX(), place->getY());
        m_pIcon->setFocusable(false);
        append(m_pIcon);
    }
    // Both temporary strings live until the end of the whole statement, so the pointer stays valid
    // during setString. A level of 5 gives "Lv.5" for a stored piece and "5" for a fragment kind.
    m_pCountText->setString(m_bShowLv ? ("Lv." + std::to_string(m_nLevel)).c_str() : std::to_string(m_nLevel).c_str());
    // The badge and the count stand above the picture.
    for (Component* above : {static_cast<Component*>(m_pBadge), static_cast<Component*>(m_pCountText)}) {
        if (above == nullptr)
            continue;
        remove(above);
        append(above);
    }
    if (config != nullptr) {
        m_pNameText->setString(config->getCommItemName(kCellEquipmentAward, m_nEquipId).c_str());
        m_pNameText->setFrontColor(static_cast<uint32_t>(config->getEquipmentColor(m_nEquipId)));
    }
}

// Returns the new state: a first call on a fresh cell sets look 1 and gives true, a second sets
// look 0 and gives false. The flag flips even when the scene has no tick element.
bool EquipLineItem::changeSelectStatus() {
    m_bSelected = !m_bSelected;
    if (CABase* tick = getBaseInLayout(1, kTickSprite))
        tick->SetSubIndex(m_bSelected ? 1 : 0);
    return m_bSelected;
}

void EquipLineItem::clearResource() {
    if (m_pIcon == nullptr)
        return;
    remove(m_pIcon);
    delete m_pIcon;
    // The null lets a second call return early and keeps the destructor from deleting the picture
    // twice.
    m_pIcon = nullptr;
}

} // namespace tessel
