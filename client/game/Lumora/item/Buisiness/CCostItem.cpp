/*
 * Shows one spending gift as a row: progress against the required amount, the tiles of its reward
 * packet and a claim button. bindData takes the gift and event from the caller and the player's
 * progress from the model, then rebuilds the tiles and picks the button's frame. A tap on the
 * button is passed to the owner page, which handles the claim.
 */
#include "CCostItem.h"

#include "CABase.h"
#include "CCostActiveScene.h"
#include "CItemNoNameComponent.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfItems.h"
#include "PanelLayout.h"
#include "ProfileDb.h"
#include "SceneBase.h"
#include "ShopMsg.h"
#include "StringItem.h"

namespace tessel {

CCostItem::CCostItem(CProject* project, SceneBase* popupScene, SceneBase* ownerScene)
    : m_stGift(), m_pPopupScene(popupScene), m_pOwnerScene(ownerScene) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pProgressLabel = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kProgressBase), "");
    m_pProgressLabel->setSupportRichTxt(true);
    append(m_pProgressLabel);
    // The button belongs to the loaded scene, so the destructor leaves it alone; it may be null.
    m_pClaimButton = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kClaimSprite));
    if (m_pClaimButton != nullptr)
        m_pClaimButton->registerItemActionCallback(this, itemaction_selector(CCostItem::claimItemAction));
}

CCostItem::~CCostItem() {
    clearItems();
    remove(m_pProgressLabel);
    delete m_pProgressLabel;
    CItemNoNameComponent::destroyItemPanels();
}

// The vector is cleared after the deletes, so a later bind or the destructor does not meet freed
// icons.
void CCostItem::clearItems() {
    for (CItemNoNameComponent* icon : m_vItemIcons) {
        remove(icon);
        delete icon;
    }
    m_vItemIcons.clear();
}

// The colour is written into the tag as a decimal number, and the label shows it as formatting
// only because rich text was switched on.
std::string CCostItem::colourTag(uint32_t colour) {
    return "[meta fontSize=\"18\" fontColor=\"" + std::to_string(colour) + "\" /]";
}

void CCostItem::bindData(const ORVL::TChargeAndConsumeGiftCF& gift, const ORVL::TChargeAndConsumeActiveCF& event) {
    m_stGift = gift;
    CommData* data = panelCommData();
    if (data == nullptr)
        return;
    const ORVL::TChargeDb& charge = data->m_stProfile.charge;
    // The profile holds progress for one event at a time; if that is not the gift's event, the
    // progress counts as 0 and the button stays at kClaimNotYet.
    const bool sameEvent = charge.activeId == gift.activeId;
    m_nProgress = sameEvent ? charge.activeAmount : 0;
    clearItems();

    // With 30 of 100 the 30 is red and the rest green; from 100 on all of it is green.
    const std::string text = colourTag(m_nProgress < gift.amount ? kRed : kGreen) + std::to_string(m_nProgress) +
                             colourTag(kGreen) + "/" + std::to_string(gift.amount);
    m_pProgressLabel->setString(text.c_str());

    CABase* first = panelLayoutBase(*this, kStudioScene, 0, kFirstTileBase);
    const auto& packets = data->m_stConfData.packetInfos;
    auto packet = packets.find(gift.packetId);
    // An unknown packet or a missing first tile base gives a row without tiles, while the button
    // below is still updated.
    if (first != nullptr && packet != packets.end()) {
        int64_t x = first->getX();
        for (const ORVL::TPacketItemCF& entry : packet->second.items) {
            auto* icon = new CItemNoNameComponent(m_pPopupScene);
            icon->bindData(entry.item, entry.count);
            icon->setPosition(static_cast<int>(x), first->getY());
            append(icon);
            m_vItemIcons.push_back(icon);
            // Tiles run to the right from the first base, each one tile width plus kTileGap
            // further; the sum is kept in 64 bits and narrowed only when placed.
            x += static_cast<int64_t>(first->getWidth()) + kTileGap;
        }
    }

    if (m_pClaimButton == nullptr)
        return;
    int frame = kClaimNotYet;
    // The button leaves kClaimNotYet only for the same event, once its period has begun, and if
    // the profile has a record under this gift's amount. That record's taken flag then decides
    // between taken and active.
    if (sameEvent && data->getServerNow() >= event.periodStart) {
        auto reached = charge.activeGifts.find(gift.amount);
        if (reached != charge.activeGifts.end())
            frame = reached->second.taken != 0 ? kClaimTaken : kClaimActive;
    }
    m_pClaimButton->setVisible(true);
    m_pClaimButton->SetSubIndex(frame);
    // Only a claimable gift gives a button that takes focus and shows the press effect.
    m_pClaimButton->setFocusable(frame == kClaimActive);
    m_pClaimButton->m_bPressEffect = frame == kClaimActive;
}

bool CCostItem::claimItemAction(XAPPNode*, XAPPNode*) {
    // The page receives the row itself; with an owner of another type the tap does nothing.
    if (auto* page = dynamic_cast<CCostActiveScene*>(m_pOwnerScene))
        page->getChargeGift(this);
    return true;
}

} // namespace tessel
