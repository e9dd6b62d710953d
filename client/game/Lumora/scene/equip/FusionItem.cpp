/*
 * Fills one list cell from an equipment id and its store entry. The constructor loads the studio
 * scene and creates the two texts once; loadData then rewrites the texts and replaces the picture,
 * so a cell can be loaded again. Selection has no field of its own: it is read from and written to
 * the selection frame's sub-index.
 */
#include "FusionItem.h"

#include <string>

#include "CAction.h"
#include "CSprite.h"
#include "CommonUtils.h"
#include "ConfEquips.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "StringItem.h"

namespace tessel {

namespace {

const int kFusionCellNameFontHeight = 16;
const int kFusionCellLevelFontSize = 20;
const int64_t kFusionCellLevelColour = 4278255360LL; // 0xFF00FF00, written unsigned
const int kFusionCellAlignCentre = 1;

} // namespace

FusionItem::FusionItem(CProject* project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    for (int sprite : {kSelectSprite, kIconFrameSprite})
        if (CABase* frame = panelSceneSprite(*this, kStudioScene, sprite))
            frame->setFocusable(false);
    m_pNameText = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kNameElement), "");
    m_pNameText->setFontHeight(kFusionCellNameFontHeight);
    m_pNameText->setAlign(kFusionCellAlignCentre);
    append(m_pNameText);
    m_pLevelText = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kLevelElement), "");
    // loadData puts a meta tag with size and colour in front of the level, which needs rich text.
    m_pLevelText->setSupportRichTxt(true);
    m_pLevelText->setAlign(kFusionCellAlignCentre);
    append(m_pLevelText);
}

FusionItem::~FusionItem() {
    // The children come off the window before they are deleted, so it is not left pointing at
    // freed items.
    removeAll();
    delete m_pIcon;
    delete m_pNameText;
    delete m_pLevelText;
}

void FusionItem::loadData(unsigned equipId, unsigned quality, const TEquipmentSort& entry) {
    m_nEquipId = static_cast<int32_t>(equipId);
    m_nQuality = static_cast<int32_t>(quality);
    m_stItemData = entry;
    ConfigManager* config = panelConfig();

    CABase* frame = getBaseInLayout(1, kIconFrameSprite);
    // The old picture is removed before its deletion, and the pointer is cleared because the copy
    // below may give null.
    if (m_pIcon != nullptr) {
        remove(m_pIcon);
        delete m_pIcon;
        m_pIcon = nullptr;
    }
    m_pIcon = copyProjectAction(getProject(), kIconObject, config != nullptr ? config->getEquipPicId(m_nEquipId) : 0);
    if (m_pIcon != nullptr) {
        // Inside the frame, above it.
        if (frame != nullptr)
            m_pIcon->setPosition(frame->getX() + kIconInset, frame->getY() + kIconInset);
        m_pIcon->setFocusable(false);
        append(m_pIcon);
    }

    ORVL::TEquipmentCF row;
    // getEquipCF returns 0 when it finds the row. An unknown id gets an empty name, so a reloaded
    // cell does not keep the former piece's name.
    const bool known = config != nullptr && config->getEquipCF(m_nEquipId, row) == 0;
    m_pNameText->setString(known ? row.name.c_str() : "");
    if (config != nullptr)
        m_pNameText->setFrontColor(static_cast<uint32_t>(config->getEquipmentColor(m_nEquipId)));

    const std::string level =
        metaTag(kFusionCellLevelFontSize, kFusionCellLevelColour) + "Lv." + std::to_string(entry.level);
    m_pLevelText->setString(level.c_str());
}

void FusionItem::setBeSelected(bool selected) {
    if (CABase* frame = getBaseInLayout(1, kSelectSprite))
        frame->SetSubIndex(selected ? 1 : 0);
}

bool FusionItem::getBeSelected() {
    CABase* frame = getBaseInLayout(1, kSelectSprite);
    // A missing frame reads as not selected.
    return frame != nullptr && frame->GetSubIndex() == 1;
}

} // namespace tessel
