/*
 * Fills the marker in two stages. The constructor makes the progress text and looks up the frame
 * sprite, which last as long as the marker; bindData may then run repeatedly, each time dropping
 * the old picture and highlight through clearParts and rebuilding them from the player's chest
 * record. The destructor uses the same clearParts, so the two paths free these parts alike.
 */
#include "CLevelMapTreasureEntry.h"

#include <algorithm>
#include <string>

#include "CAction.h"
#include "CSprite.h"
#include "CampaignMsg.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "PanelLayout.h"
#include "StringItem.h"
#include "WorldMapPannel.h"

namespace tessel {

namespace {

const int kEntryIconX = 10;
const int kEntryIconY = 0;
const int kEntryHighlightX = 8;
const int kEntryHighlightY = 8;
const int kEntryAlignCentre = 1;
const int kEntryFont = 16;
const char kEntryNotCleared[] = "未通关";

} // namespace

CLevelMapTreasureEntry::CLevelMapTreasureEntry(CProject* project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pProgressText = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kProgressBase), "");
    m_pProgressText->setAlign(kEntryAlignCentre);
    m_pProgressText->setFontHeight(kEntryFont);
    // The marker takes the tap, not its parts.
    m_pProgressText->setFocusable(false);
    append(m_pProgressText);
    m_pFrameSprite = panelSceneSprite(*this, kStudioScene, kFrameSprite);
    if (auto* frame = dynamic_cast<CSprite*>(m_pFrameSprite))
        frame->m_bPressEffect = false;
}

CLevelMapTreasureEntry::~CLevelMapTreasureEntry() {
    clearParts();
    remove(m_pProgressText);
    delete m_pProgressText;
}

// Each part is taken out of the window before it is deleted, so the window holds no pointer to
// freed memory. The pointers go back to null because bindData may return without making a new
// highlight.
void CLevelMapTreasureEntry::clearParts() {
    for (Component* c : {static_cast<Component*>(m_pMapIcon), static_cast<Component*>(m_pHighlight)}) {
        if (c != nullptr) {
            remove(c);
            delete c;
        }
    }
    m_pMapIcon = nullptr;
    m_pHighlight = nullptr;
}

void CLevelMapTreasureEntry::bindData(int mapId, bool passed) {
    clearParts();
    m_nMapId = mapId;
    const int spriteId = WorldMapPannel::getSpriteIdByMapId(mapId);
    // A map without a sprite id still gets its text and frame, just no picture.
    m_pMapIcon = spriteId > 0 ? copyProjectSprite(getProject(), spriteId) : nullptr;
    if (m_pMapIcon != nullptr) {
        m_pMapIcon->setPosition(kEntryIconX, kEntryIconY);
        m_pMapIcon->setFocusable(false);
        // Under the progress text.
        insert(m_pMapIcon, 0);
    }

    CommData* data = panelCommData();
    const ORVL::TPveMapDb* record = nullptr;
    if (data != nullptr) {
        auto it = data->m_stProfile.pveStat.maps.find(mapId);
        if (it != data->m_stProfile.pveStat.maps.end())
            record = &it->second;
    }
    // A cleared map with no record also counts as not cleared. Returning here leaves no highlight,
    // as clearParts has already removed the old one.
    if (record == nullptr || !passed) {
        m_nStatus = STATUS_NOT_CLEARED;
        m_pProgressText->setString(kEntryNotCleared);
        if (m_pFrameSprite != nullptr)
            m_pFrameSprite->SetSubIndex(1);
        return;
    }
    // With 3 chests and 1 taken the text is "1/3" and cards are left. With no chests it is "0/0",
    // and since 0 < 0 is false the status is STATUS_ALL_TAKEN.
    const size_t cards = record->chests.size();
    const size_t taken = static_cast<size_t>(std::count_if(record->chests.begin(), record->chests.end(),
                                                           [](const ORVL::TPveMapAward& a) { return a.taken; }));
    m_nStatus = taken < cards ? STATUS_CARDS_LEFT : STATUS_ALL_TAKEN;
    m_pProgressText->setString((std::to_string(taken) + "/" + std::to_string(cards)).c_str());
    if (m_pFrameSprite != nullptr)
        m_pFrameSprite->SetSubIndex(0);
    // data cannot be null here: a record was found, and it comes from data.
    if (m_nStatus == STATUS_CARDS_LEFT && data->getItemCount(kShovel) >= 1) {
        m_pHighlight = copyProjectAction(getProject(), kHighlightSprite, 0);
        if (m_pHighlight != nullptr) {
            m_pHighlight->setPosition(kEntryHighlightX, kEntryHighlightY);
            m_pHighlight->setFocusable(false);
            append(m_pHighlight);
            m_pHighlight->StartAnim(true);
        }
    }
}

} // namespace tessel
