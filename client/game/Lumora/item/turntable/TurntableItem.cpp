/*
 * Fills the two kinds of prize cell. Each constructor lays a "-" label, and bindData adds the icon
 * and overwrites the text. Both classes turn an item id into an award through itemAward;
 * TurntableItem2 also resolves the award, keeps it in m_stAward, and accepts gift rows, whose name
 * is looked up in the configuration.
 */
#include "TurntableItem.h"

#include <string>

#include "CAction.h"
#include "ConfActivities.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"
#include "TurntableParts.h"

namespace tessel {

namespace turntableitem {

const int kCentre = 1;
const int32_t kItemAward = 1;

// Wraps an item id as an award of type 1, the form addAwardIcon takes.
ORVL::TAwardCF itemAward(int32_t itemId) {
    ORVL::TAwardCF award;
    award.type = kItemAward;
    award.id = itemId;
    return award;
}

} // namespace turntableitem

TurntableItem::TurntableItem(SceneBase* scene) : m_pScene(scene) {
    if (scene != nullptr)
        setProject(scene->getProject());
    loadMapScene(kStudioScene);
    m_pNameLabel = turntableparts::keyLabel(*this, kStudioScene, kNameElement, "-", kNameFont, turntableitem::kCentre);
}

TurntableItem::~TurntableItem() = default;

void TurntableItem::bindData(const ORVL::TItemInfoCF& item, int count) {
    m_stItem = item;
    // A null icon leaves the cell with its name alone.
    if (CAction* icon =
            turntableparts::addAwardIcon(*this, kStudioScene, kIconElement, turntableitem::itemAward(item.itemId)))
        addToRecycleList(icon);
    m_pNameLabel->setString(turntableparts::cellText(item.name, count).c_str());
}

TurntableItem2::TurntableItem2(SceneBase* scene) : m_pScene(scene) {
    if (scene != nullptr)
        setProject(scene->getProject());
    loadMapScene(kStudioScene);
    m_pNameLabel = turntableparts::keyLabel(*this, kStudioScene, kNameElement, "-", kNameFont, turntableitem::kCentre);
}

TurntableItem2::~TurntableItem2() = default;

void TurntableItem2::bindData(const ORVL::TItemInfoCF& item, int count) {
    m_stItem = item;
    const ORVL::TAwardCF award = turntableitem::itemAward(item.itemId);
    m_stAward = ConfigManager::getRealAwardWithAwardItem(award);
    // Drawn from the award before resolving, so the picture can differ from the award getAwardData
    // returns.
    if (CAction* icon = turntableparts::addAwardIcon(*this, kStudioScene, kIconElement, award))
        addToRecycleList(icon);
    m_pNameLabel->setString(turntableparts::cellText(item.name, count).c_str());
}

// Leaves m_stItem as it was; for a gift cell the bound prize is in m_stAward.
void TurntableItem2::bindData(const ORVL::TConsumeActiveGiftCF& gift) {
    ORVL::TAwardCF award;
    award.type = gift.awardType;
    award.id = gift.awardId;
    m_stAward = ConfigManager::getRealAwardWithAwardItem(award);
    if (CAction* icon = turntableparts::addAwardIcon(*this, kStudioScene, kIconElement, award))
        addToRecycleList(icon);
    std::string name;
    if (ConfigManager* config = panelConfig())
        name = config->getCommItemName(m_stAward.type, m_stAward.id);
    // With no configuration the name is empty, and a count below 2 then leaves the label blank.
    m_pNameLabel->setString(turntableparts::cellText(name, gift.count).c_str());
}

} // namespace tessel
