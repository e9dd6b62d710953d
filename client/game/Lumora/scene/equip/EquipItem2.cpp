/*
 * Builds one bag row: an icon, a name, the held count and a use or open sprite picked by the
 * item's mark type. The constructor creates the labels once; setData can be called again to refill
 * the row, replacing the icon and reading the count from the player's data rather than from the
 * item record.
 */
#include "EquipItem2.h"

#include <string>

#include "AwardIcons.h"
#include "CAction.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "StringItem.h"

namespace tessel {

namespace {

const int kBag2RowIconElement = 0;
const int kBag2RowValueElement = 1;
const int kBag2RowNameElement = 2;
const int kBag2RowCountKeyElement = 3;
const int kBag2RowCountElement = 4;
const int kBag2RowValueFontHeight = 16;
const int kBag2RowUseKindUse = 5;
const int kBag2RowUseKindOpen = 6;

} // namespace

EquipItem2::EquipItem2(CProject* project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pIconAnchor = panelLayoutBase(*this, kStudioScene, 0, kBag2RowIconElement);
    m_pNameText = panelValueLabel(*this, kStudioScene, kBag2RowNameElement, "", 0, kFactory);
    m_pNameText->setAlign(1);
    // A value line the row keeps empty.
    m_pDescText = panelValueLabel(*this, kStudioScene, kBag2RowValueElement, "", 0, kBag2RowValueFontHeight);
    m_pDescText->setAlign(1);
    m_pCountKeyText = panelKeyLabel(*this, kStudioScene, kBag2RowCountKeyElement, "持有数量", 0, kFactory);
    m_pCountText = panelValueLabel(*this, kStudioScene, kBag2RowCountElement, "", 0, kFactory);
}

// Detaches the children first, so that no deleted label or icon is still attached when the base
// destructor runs.
EquipItem2::~EquipItem2() {
    removeAll();
    delete m_pIcon;
    delete m_pNameText;
    delete m_pDescText;
    delete m_pCountKeyText;
    delete m_pCountText;
}

void EquipItem2::setData(const ORVL::TItemInfoCF& item, int index) {
    m_stItem = item;
    m_nIndex = index;
    // Mark type 5 shows the use sprite and 6 the open sprite; any other value hides both.
    if (CABase* use = getBaseInLayout(1, kUseSprite))
        use->setVisible(item.markType == kBag2RowUseKindUse);
    if (CABase* open = getBaseInLayout(1, kOpenSprite))
        open->setVisible(item.markType == kBag2RowUseKindOpen);

    // The icon depends on the item's kind and id, so a refill drops the old one. Without a config
    // the row simply has no icon.
    if (m_pIcon != nullptr) {
        remove(m_pIcon);
        delete m_pIcon;
        m_pIcon = nullptr;
    }
    if (ConfigManager* config = panelConfig())
        m_pIcon = getShopSaleAction(*config, item.itemKind, item.itemId);
    if (m_pIcon != nullptr) {
        if (m_pIconAnchor != nullptr)
            m_pIcon->setPosition(m_pIconAnchor->getX(), m_pIconAnchor->getY());
        m_pIcon->setFocusable(false);
        append(m_pIcon);
    }
    m_pNameText->setFrontColor(kNameColour);
    m_pNameText->setString(item.name.c_str());
    CommData* data = panelCommData();
    // The count shown is 0 when there is no player data to ask.
    const int32_t held = data != nullptr ? data->getItemCount(item.itemId) : 0;
    setFittedNumber(m_pCountText, held);
}

bool EquipItem2::itemAction(Component* source, Component* item) {
    // Every touch is the bag's, which learns the row from the item argument.
    return Component::itemAction(source, item);
}

} // namespace tessel
