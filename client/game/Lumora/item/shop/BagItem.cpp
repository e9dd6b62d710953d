/*
 * Shows one packet entry as name, quantity and framed icon. The constructor makes the two labels
 * once, while setData drops and rebuilds the icon and frame, so a cell can be filled again.
 * setData also keeps the item in m_stItem, which getAwardData reads later, so the cell must be
 * filled before its award is asked for. Icon and frame may stay null.
 */
#include "BagItem.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "AwardIcons.h"
#include "CABase.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommonUtils.h"
#include "ConfDefs.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

namespace bagitem {

const int16_t kKindGeneral = 2;
const int16_t kKindEquipment = 3;
const int16_t kKindFragment = 4;
const int32_t kGeneralBase = 20000;
const int32_t kFragmentBase = 30000;

// Detaches before deleting, so the parent never holds a dangling child. The pointer is taken by
// reference and nulled, which makes a second call do nothing.
template <class T> void dropChild(Component& parent, T*& child) {
    if (child == nullptr)
        return;
    parent.remove(child);
    delete child;
    child = nullptr;
}

uint32_t nameColour(ConfigManager* config, const ORVL::TItemInfoCF& item) {
    if (config == nullptr)
        return BagItem::kItemColour;
    switch (item.itemKind) {
    case kKindEquipment:
        return static_cast<uint32_t>(config->getEquipmentColor(item.itemId));
    case kKindGeneral:
        // The pet colour lookup takes the id without the general base: item 20015 asks for 15. The
        // two equipment lookups take the item id as it is.
        return static_cast<uint32_t>(config->getPetNameColor(item.itemId - kGeneralBase, 0));
    case kKindFragment:
        return static_cast<uint32_t>(config->getEquipmentChipColor(item.itemId));
    default:
        return BagItem::kItemColour;
    }
}

// A product of two configuration numbers, clamped to the int range.
int32_t clampedProduct(int32_t a, int32_t b) {
    // Widened before multiplying: 100000 x 30000 is 3000000000, past int32, and comes back as
    // 2147483647.
    const int64_t product = static_cast<int64_t>(a) * b;
    return static_cast<int32_t>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, product)));
}

} // namespace bagitem

BagItem::BagItem(SceneBase* scene) : m_pScene(scene) {
    if (scene != nullptr)
        setProject(scene->getProject());
    loadMapScene(kStudioScene, true);
    m_pNameText = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kNameElement), "");
    append(m_pNameText);
    m_pCountText = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kCountElement), "");
    append(m_pCountText);
    m_stAward.param4 = 10000;
}

BagItem::~BagItem() {
    // Children are detached first, then deleted; a null icon or frame is harmless to delete.
    removeAll();
    delete m_pNameText;
    delete m_pCountText;
    delete m_pIcon;
    delete m_pFrame;
}

void BagItem::setData(const ORVL::TPacketItemCF& entry, int packetCount) {
    using namespace bagitem;
    // The old icon and frame go before the new item is stored, so an entry without an icon leaves
    // neither behind.
    dropChild(*this, m_pIcon);
    dropChild(*this, m_pFrame);
    m_stItem = entry.item;

    ConfigManager* config = m_pScene != nullptr ? m_pScene->m_pConfigManager : panelConfig();
    m_pNameText->setFrontColor(nameColour(config, m_stItem));
    std::string name = m_stItem.name;
    // Strictly above the base: 30001 gets the suffix, 30000 keeps its plain name.
    if (m_stItem.itemKind == kKindFragment && m_stItem.itemId > kFragmentBase)
        name += "碎片";
    m_pNameText->setString(name.c_str());
    m_pCountText->setString(("  x" + std::to_string(clampedProduct(entry.count, packetCount))).c_str());

    m_pIcon = config != nullptr ? getShopSaleAction(*config, m_stItem.itemKind, m_stItem.itemId) : nullptr;
    // Without an icon the frame is left out too; name and count are already set.
    if (m_pIcon == nullptr)
        return;
    CABase* spot = panelLayoutBase(*this, kStudioScene, 0, kIconElement);
    const int x = spot != nullptr ? spot->getX() : 0;
    const int y = spot != nullptr ? spot->getY() : 0;
    const bool general = m_stItem.itemKind == kKindGeneral;
    m_pFrame = copyProjectSprite(getProject(), general ? kGeneralFrameObject : kFrameObject);
    if (m_pFrame != nullptr) {
        m_pFrame->SetSubIndex(0);
        m_pFrame->setFocusable(false);
        // The frame starts up and left of the icon: for an icon at (20, 30) a general's frame
        // stands at (12, 23), the other at (16, 26).
        m_pFrame->setPosition(general ? x - 8 : x - 4, general ? y - 7 : y - 4);
        append(m_pFrame);
    }
    m_pIcon->setFocusable(false);
    m_pIcon->setPosition(x, y);
    // Appended after the frame so that the icon draws over it.
    append(m_pIcon);
}

ORVL::TAwardCF BagItem::getAwardData() {
    ORVL::TAwardCF award;
    award.type = ORVL::AWARD_ITEM;
    award.id = m_stItem.itemId;
    award.param4 = 10000;
    // The resolved award is kept in m_stAward as well as returned, so the member holds the result
    // of the last call.
    m_stAward = ConfigManager::getRealAwardWithAwardItem(award);
    return m_stAward;
}

} // namespace tessel
