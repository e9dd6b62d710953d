/*
 * Builds a prize cell in two stages: the constructor loads the scene and lays a "-" placeholder,
 * then bindData adds the icon and replaces the text. Both the label and the icon go on the
 * window's recycle list, so the destructor has no cleanup of its own. The resolved award supplies
 * the name and stays in m_stAward for later readers.
 */
#include "ChargeTurntableItem.h"

#include <string>

#include "CAction.h"
#include "ConfActivities.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"
#include "TurntableParts.h"

namespace tessel {

namespace chargeturntableitem {
const int kCentre = 1;
} // namespace chargeturntableitem

ChargeTurntableItem::ChargeTurntableItem(SceneBase* owner) : m_pOwner(owner) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene);
    m_pNameText =
        turntableparts::keyLabel(*this, kStudioScene, kNameElement, "-", kNameFont, chargeturntableitem::kCentre);
}

ChargeTurntableItem::~ChargeTurntableItem() = default;

void ChargeTurntableItem::bindData(const ORVL::TConsumeActiveGiftCF& gift) {
    ORVL::TAwardCF award;
    award.type = gift.awardType;
    award.id = gift.awardId;
    m_stAward = ConfigManager::getRealAwardWithAwardItem(award);
    // The icon is the unresolved award's: a general's item shows as the item.
    if (CAction* icon = turntableparts::addAwardIcon(*this, kStudioScene, kIconElement, award))
        addToRecycleList(icon);
    std::string name;
    if (ConfigManager* config = panelConfig())
        name = config->getCommItemName(m_stAward.type, m_stAward.id);
    // Without a configuration the name is empty but the amount is still written: a count of 3
    // shows only the number.
    m_pNameText->setString(turntableparts::cellText(name, gift.count).c_str());
}

} // namespace tessel
