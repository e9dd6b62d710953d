/*
 * Builds the page of a two-fate step once, in the constructor, and afterwards changes just the
 * claim button. loadRow fills m_stActiveCf, whose param4 maps slot 0 and 1 to fate ids; init turns
 * these into cards and labels, and checkStatus reads the same map later. refreshButtons combines
 * that check with the server's record to choose the button's frame and whether it takes touches. A
 * tap on the button passes through to requestGift of the base class.
 */
#include "YTTXActiveScene.h"

#include <string>

#include "ActiveOfficerItem.h"
#include "CABase.h"
#include "CBuisinessScene.h"
#include "CSprite.h"
#include "ChainPageParts.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfGenerals.h"
#include "ConfigManager.h"
#include "PlayerState.h"
#include "PanelLayout.h"
#include "StringItem.h"

namespace tessel {

namespace yttx_active_scene {

const uint32_t kFateNameColour = 0xFFFF9933u;
const uint32_t kFateCaptionColour = 0xFF00FF00u;
const int kCentred = 1;
const int kEnabledFrame = 0;
const int kClaimedFrame = 2;
const int kUnavailableFrame = 3;

} // namespace yttx_active_scene

// Slot 0 uses elements 2 to 5 and slot 1 elements 6 to 9, just below the count-down's 10. A larger
// kMaxFateCards would run one slot's cards into the next elements.
const int YTTXActiveScene::kFateCardBase[2] = {2, 6};
const int YTTXActiveScene::kFateNameBase[2] = {0, 1};
const int YTTXActiveScene::kFateCaptionBase[2] = {11, 12};

YTTXActiveScene::YTTXActiveScene(SceneBase* hub, CProject* project, int32_t activeId)
    : CollectionChainScene(hub, project, activeId, kStudioScene) {
    init();
}

YTTXActiveScene::~YTTXActiveScene() {}

// The count-down and the button are made before the row is loaded, so they exist even when there
// is no row; the cards, labels and gifts are then left out.
void YTTXActiveScene::init() {
    makeCountDown(kCountDownBase);
    m_pClaimSprite = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kClaimSprite));
    if (m_pClaimSprite != nullptr)
        m_pClaimSprite->registerItemActionCallback(this, itemaction_selector(YTTXActiveScene::gotoGetGiftItemAction));
    if (!loadRow())
        return;
    const auto& fates = m_stActiveCf.param4;
    // A step may name one fate only; the other slot then stays empty.
    for (int slot = 0; slot < 2; ++slot) {
        auto fate = fates.find(slot);
        if (fate != fates.end())
            addFateItem(slot, fate->second);
    }
    addGiftRows(kFirstGiftBase, kGiftCells);
}

// A slot other than 1 is treated as slot 0, which keeps the array indexes in range.
void YTTXActiveScene::addFateItem(int slot, int32_t fateId) {
    const int at = slot == 1 ? 1 : 0;
    ORVL::TFateCF fate;
    m_pConfigManager->getFateCF(fateId, fate);
    for (size_t i = 0; i < kMaxFateCards && i < fate.memberIds.size(); ++i) {
        // For slot 1 the third card (i = 2) sits on element 6 + 2 = 8. A missing element costs
        // just its own card.
        CABase* base = panelLayoutBase(*this, kStudioScene, 0, kFateCardBase[at] + static_cast<int>(i));
        if (base == nullptr)
            continue; // logged by the look-up
        ORVL::TSpeciesInfoCF species;
        m_pConfigManager->getSpeciesInfoCF(fate.memberIds[i], species);
        auto* card = new ActiveOfficerItem(getProject(), this);
        card->setGrandFather(m_pHub);
        card->bindData(species);
        card->setPosition(base->getX(), base->getY());
        card->setSize(base->getWidth(), base->getHeight());
        append(card);
        addToRecycleList(card);
    }
    StringItem* name = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kFateNameBase[at]), fate.name);
    name->setFrontColor(yttx_active_scene::kFateNameColour);
    StringItem* caption =
        newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kFateCaptionBase[at]), fate.name);
    caption->setFrontColor(yttx_active_scene::kFateCaptionColour);
    caption->setAlign(yttx_active_scene::kCentred);
    caption->setString(fate.name.c_str());
    for (StringItem* label : {name, caption}) {
        append(label);
        addToRecycleList(label);
    }
    // Slot 0 fills entries 0 and 1, slot 1 fills entries 2 and 3.
    m_pFateNameLabels[at * 2] = name;
    m_pFateNameLabels[at * 2 + 1] = caption;
}

// Stops at the first species for which the player has no general.
bool YTTXActiveScene::fateComplete(int32_t fateId) {
    ORVL::TFateCF fate;
    m_pConfigManager->getFateCF(fateId, fate);
    for (int32_t species : fate.memberIds) {
        ORVL::TGeneralInfo general;
        if (!m_pCommData->getGeneralInfo(species, general))
            return false;
    }
    return true;
}

bool YTTXActiveScene::checkStatus() {
    const auto& fates = m_stActiveCf.param4;
    auto first = fates.find(0);
    if (first == fates.end())
        return true;
    // The first fate is enough by itself; the second is looked at when the first is incomplete,
    // and a missing second then means false.
    if (fateComplete(first->second))
        return true;
    auto second = fates.find(1);
    return second != fates.end() && fateComplete(second->second);
}

void YTTXActiveScene::refreshButtons() {
    if (m_pClaimSprite == nullptr)
        return;
    const ORVL::TChainActiveDb* record = chainpage::findRecord(*m_pCommData, m_nActiveId);
    // This test comes before the claimed flag, so a claimed step whose fates are no longer whole
    // shows the unavailable frame and not the claimed one.
    if (record == nullptr || !checkStatus()) {
        m_pClaimSprite->SetSubIndex(yttx_active_scene::kUnavailableFrame);
        m_pClaimSprite->setFocusable(false);
        return;
    }
    m_pClaimSprite->setVisible(true);
    m_pClaimSprite->SetSubIndex(yttx_active_scene::kEnabledFrame);
    // Taps again: a fate completed after an earlier showing left the button without touches.
    m_pClaimSprite->setFocusable(true);
    // Applied last, because it overrides the enabled look set just above.
    if (record->claimed) {
        m_pClaimSprite->SetSubIndex(yttx_active_scene::kClaimedFrame);
        m_pClaimSprite->setFocusable(false);
    }
}

bool YTTXActiveScene::gotoGetGiftItemAction(XAPPNode*, XAPPNode*) {
    onRequestChainActiveGift();
    return true;
}

void YTTXActiveScene::onRequestChainActiveGift() {
    requestGift();
}

} // namespace tessel
