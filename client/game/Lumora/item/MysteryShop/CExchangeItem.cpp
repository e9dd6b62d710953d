/*
 * Makes one cell's labels in the constructor and fills the cell in loadData(), which may run again
 * for another token because it replaces the portrait and resets both labels. Whether the count
 * reaches the pawn threshold decides the count's colour, the ready marker and isCanExchange().
 * Selection has no field of its own: it is the frame sprite's sub-index, written by
 * setBeSelected() and read back by getBeSelected().
 */
#include "CExchangeItem.h"

#include <string>

#include "AwardIcons.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "StringItem.h"

namespace tessel {

namespace exchange_item {

const int kExchangeCellNameFont = 16;
const int kExchangeCellCountFont = 20;
const int kExchangeCellAlignCentre = 1;
// Colours written unsigned, as the label markup reads them.
const int64_t kExchangeCellRed = 4294901760LL;   // 0xFFFF0000
const int64_t kExchangeCellGreen = 4278255360LL; // 0xFF00FF00
const int64_t kExchangeCellWhite = 4294967295LL; // 0xFFFFFFFF
// getPetAction's arguments for the cell's and the right panel's portrait.
const int kExchangeCellPortraitKind = 2;
const int kExchangeCellPortraitPick = 3;

} // namespace exchange_item

using namespace exchange_item;

CExchangeItem::CExchangeItem(CProject* project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    // The cell takes the touch; its pictures never do.
    for (int sprite : {kPortraitFrame, kReadyMarker, kSelectFrame})
        if (CABase* s = panelSceneSprite(*this, kStudioScene, sprite))
            s->setFocusable(false);
    m_pNameText = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kNameElement), "");
    m_pNameText->setFontHeight(kExchangeCellNameFont);
    m_pNameText->setAlign(kExchangeCellAlignCentre);
    append(m_pNameText);
    m_pCountText = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kCountElement), "");
    m_pCountText->setSupportRichTxt(true);
    append(m_pCountText);
}

CExchangeItem::~CExchangeItem() {
    // The children are detached before they are deleted. The portrait may be null here, which
    // delete accepts.
    removeAll();
    delete m_pPortrait;
    delete m_pNameText;
    delete m_pCountText;
}

std::string CExchangeItem::countText(int count, int threshold) {
    // Equality counts as reached: 4 of 5 is red, 5 of 5 is green. This has to agree with the >=
    // test in loadData(), or colour and marker would differ. The 64-bit type keeps the colour
    // positive when it is written as a number; in a signed 32-bit value 0xFFFF0000 would be
    // -65536.
    const int64_t colour = count < threshold ? kExchangeCellRed : kExchangeCellGreen;
    return metaTag(kExchangeCellCountFont, colour) + std::to_string(count) +
           metaTag(kExchangeCellCountFont, kExchangeCellWhite) + "/" + std::to_string(threshold);
}

void CExchangeItem::loadData(int tokenId, int count, const ORVL::TSpeciesInfoCF& species) {
    m_nTokenId = tokenId;
    m_nCount = count;
    m_stItemData = species;
    m_bCanExchange = count >= pawnCount(species);
    ConfigManager* config = panelConfig();

    // The old portrait goes first and its pointer is nulled, so a load without a config leaves no
    // stale pointer for the next load or the destructor to delete again.
    if (m_pPortrait != nullptr) {
        remove(m_pPortrait);
        delete m_pPortrait;
        m_pPortrait = nullptr;
    }
    if (config != nullptr)
        m_pPortrait = getPetAction(*config, tokenId, kExchangeCellPortraitKind, true, kExchangeCellPortraitPick);
    if (m_pPortrait != nullptr) {
        if (CABase* frame = getBaseInLayout(1, kPortraitFrame))
            m_pPortrait->setPosition(frame->getX() + kPortraitInsetX, frame->getY() + kPortraitInsetY);
        m_pPortrait->setFocusable(false);
        append(m_pPortrait);
    }

    m_pNameText->setString(species.petName.c_str());
    if (config != nullptr)
        m_pNameText->setFrontColor(static_cast<uint32_t>(config->getPetNameColor(tokenId, 0)));
    // A rich label takes its text's width: placed at the element, then centred in it.
    CABase* countPlace = panelLayoutBase(*this, kStudioScene, 0, kCountElement);
    // Size and position are put back on every load, so a repeated load starts the centring from
    // the same state as the first one.
    m_pCountText->setSize(0, 0);
    if (countPlace != nullptr)
        m_pCountText->setPosition(countPlace->getX(), countPlace->getY());
    m_pCountText->setString(countText(count, pawnCount(species)).c_str());
    centreInElement(m_pCountText, countPlace);
    if (CABase* marker = getBaseInLayout(1, kReadyMarker))
        marker->setVisible(m_bCanExchange);
}

void CExchangeItem::setBeSelected(bool selected) {
    if (CABase* frame = getBaseInLayout(1, kSelectFrame))
        frame->SetSubIndex(selected ? 1 : 0);
}

// Without the frame sprite this stays false even after setBeSelected(true), since nothing else
// records the choice.
bool CExchangeItem::getBeSelected() {
    CABase* frame = getBaseInLayout(1, kSelectFrame);
    return frame != nullptr && frame->GetSubIndex() == 1;
}

} // namespace tessel
