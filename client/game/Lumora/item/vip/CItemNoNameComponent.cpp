/*
 * Draws one gift item as a small tile and opens its detail panel on a tap. The constructor makes
 * the count plate, the count text and the tap callback, which last for the tile's life; bindData()
 * may run many times and swaps the icon, frame and effect. It also resolves the item into
 * m_stAward, which decides the frame, the effect and the panel that a tap opens. A tap goes from
 * onTap() to the static processSelItem(), which works on panel pointers shared by all tiles.
 */
#include "CItemNoNameComponent.h"

#include <string>

#include "AwardDetail.h"
#include "AwardIcons.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommUtil.h"
#include "ConfDefs.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"
#include "XAPPNode.h"

namespace tessel {

namespace itemnonamecomponent {
const float kPlateScale = 0.75f;
const int kPlateX = -7, kPlateY = 57;
const int kPlatePriority = 9;
const int kCountPriority = 10;
const int kCountFontHeight = 14;
const int kCountAlign = 1;
const uint32_t kCountColour = 0xFFFFFFFF;
const int kIconOffset = 8;
const int kItemFrameOffset = 4;

// Takes a child off the tile and deletes it.
template <class T> void dropChild(Component& tile, T*& child) {
    // The pointer is taken by reference and nulled, so bindData() can drop a child and then leave
    // it absent without a dangling member.
    if (child == nullptr)
        return;
    tile.remove(child);
    delete child;
    child = nullptr;
}
} // namespace itemnonamecomponent

// One set for the whole class, not per tile: a tap on one tile replaces the panel opened from
// another, even on a different scene.
CItemDetailPanel* CItemNoNameComponent::m_pItemDetailPanel = nullptr;
EquipInfoPanel* CItemNoNameComponent::m_pEquipInfoPanel = nullptr;
CGeneralInfoPanel* CItemNoNameComponent::m_pGeneralInfoPanel = nullptr;
IBeautyPopPanel* CItemNoNameComponent::m_pBeautyPanel = nullptr;

CItemNoNameComponent::CItemNoNameComponent(SceneBase* scene) : m_pScene(scene) {
    namespace k = itemnonamecomponent;
    setSize(kSize, kSize);
    m_pCountPlate = copyProjectSprite(scene != nullptr ? scene->getProject() : nullptr, kCountPlateObject);
    // An empty sprite stands in when the project has no plate, so the plate is never null and the
    // code below and the text's placement need no checks.
    if (m_pCountPlate == nullptr)
        m_pCountPlate = new CSprite(nullptr);
    // The size is read before scaling. The plate shrinks to 0.75 around its centre, while the text
    // keeps the full unscaled width and height.
    const int plateW = m_pCountPlate->getWidth(), plateH = m_pCountPlate->getHeight();
    m_pCountPlate->setScaleCenter(plateW / 2, plateH / 2);
    m_pCountPlate->setScale(k::kPlateScale);
    m_pCountPlate->setPosition(k::kPlateX, k::kPlateY);
    m_pCountPlate->setShowPriority(k::kPlatePriority);
    m_pCountPlate->setFocusable(false);
    append(m_pCountPlate);

    m_pCountText = new StringItem();
    m_pCountText->setFrontColor(k::kCountColour);
    m_pCountText->setFontHeight(k::kCountFontHeight);
    m_pCountText->setAlign(k::kCountAlign);
    m_pCountText->setFocusable(false);
    m_pCountText->setShowPriority(k::kCountPriority);
    // Placed from the plate's own position, 4 lower: with the plate at -7, 57 the text starts at
    // -7, 61. Its priority is one above the plate's.
    m_pCountText->setPosition(m_pCountPlate->getX(), m_pCountPlate->getY() + 4);
    m_pCountText->setSize(plateW, plateH);
    append(m_pCountText);

    registerItemActionCallback(this, itemaction_selector(CItemNoNameComponent::onTap));
}

CItemNoNameComponent::~CItemNoNameComponent() {
    Component* children[] = {m_pIcon, m_pEffect, m_pFrame, m_pCountPlate, m_pCountText};
    for (Component* child : children) {
        // The icon, frame and effect may be null when nothing was bound or a resource was missing.
        // Each child is taken off the tile before it is deleted.
        if (child != nullptr) {
            remove(child);
            delete child;
        }
    }
}

void CItemNoNameComponent::bindData(const ORVL::TItemInfoCF& item, int32_t count) {
    namespace k = itemnonamecomponent;
    m_pCountText->setString(("x" + getNumberText(count)).c_str());
    m_stItemInfo = item;
    // The item is wrapped as an award so the award helpers can take it. The real count is shown in
    // the text above and is left out here.
    ORVL::TAwardCF asItem;
    asItem.type = ORVL::AWARD_ITEM;
    asItem.id = item.itemId;
    asItem.count = 0;
    asItem.param4 = 10000;
    // The resolved award can be of another type than the item, such as a general or a fragment. It
    // is kept for the tap, while the icon below is looked up from the item itself.
    m_stAward = ConfigManager::getRealAwardWithAwardItem(asItem);

    k::dropChild(*this, m_pIcon);
    ConfigManager* config = panelConfig();
    m_pIcon = config != nullptr ? getAwardAction(*config, asItem) : nullptr;
    // Without an icon the tile keeps whatever frame and effect an earlier bind left.
    if (m_pIcon == nullptr)
        return;
    m_pIcon->setPosition(k::kIconOffset, k::kIconOffset);
    m_pIcon->setFocusable(false);

    k::dropChild(*this, m_pFrame);
    // Generals and beauties take the portrait frame at 0, 0; other awards take the item frame,
    // moved in by 4.
    const bool portrait = m_stAward.type == ORVL::AWARD_PET || m_stAward.type == ORVL::AWARD_BEAUTY;
    CProject* project = m_pScene != nullptr ? m_pScene->getProject() : nullptr;
    m_pFrame = copyProjectSprite(project, portrait ? kPortraitFrameObject : kItemFrameObject);
    if (m_pFrame != nullptr) {
        const int offset = portrait ? 0 : k::kItemFrameOffset;
        m_pFrame->setPosition(offset, offset);
        m_pFrame->setFocusable(false);
        append(m_pFrame);
    }
    // The icon is appended after its frame, and the effect after both.
    append(m_pIcon);

    // Dropped even when the new award has none, so a tile rebound from a general to a plain item
    // loses the old effect.
    k::dropChild(*this, m_pEffect);
    if (m_stAward.type == ORVL::AWARD_EQUIP_CHIP || m_stAward.type == ORVL::AWARD_PET) {
        // Generals play action 1 and fragments action 0. The effect follows the frame's corner, so
        // it sits at 0, 0 for a general and 4, 4 for a fragment.
        m_pEffect = copyProjectAction(project, kEffectObject, m_stAward.type == ORVL::AWARD_PET ? 1 : 0);
        if (m_pEffect != nullptr) {
            if (m_pFrame != nullptr)
                m_pEffect->setPosition(m_pFrame->getX(), m_pFrame->getY());
            m_pEffect->setFocusable(false);
            append(m_pEffect);
        }
    }
}

bool CItemNoNameComponent::onTap(XAPPNode* clicked, XAPPNode* target) {
    // The two nodes change places here, as processSelItem() takes the clicked one second.
    return processSelItem(target, clicked);
}

bool CItemNoNameComponent::processSelItem(XAPPNode*, XAPPNode* clicked) {
    auto* tile = dynamic_cast<CItemNoNameComponent*>(clicked);
    if (tile == nullptr)
        return true;
    // The old panels go before the scene check, so a tap on a tile without a scene still closes
    // whatever was open.
    destroyItemPanels();
    SceneBase* scene = tile->m_pScene;
    if (scene == nullptr)
        return true;
    openAwardDetail(scene, tile->m_stAward,
                    {m_pItemDetailPanel, m_pEquipInfoPanel, m_pGeneralInfoPanel, m_pBeautyPanel});
    return true;
}

void CItemNoNameComponent::destroyItemPanels() {
    deleteAwardDetailPanels({m_pItemDetailPanel, m_pEquipInfoPanel, m_pGeneralInfoPanel, m_pBeautyPanel});
}

} // namespace tessel
