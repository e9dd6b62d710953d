/*
 * Draws one token cell of the grid: portrait at the back, then the count, a cover for a shortage
 * and a frame for the selection. The constructor prepares the cover and the frame, and loadData
 * supplies the species, the count and the known flag that the later calls work from. Browsing
 * judges the cover by the player's tokens against the recruit price, while making judges it by the
 * cell's own count, which falls and rises as tokens move.
 */
#include "SoulPanel.h"

#include <algorithm>
#include <string>

#include "CAction.h"
#include "CMap.h"
#include "CProject.h"
#include "CScene.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "StringItem.h"

namespace tessel {

namespace {

// Reads the count from the login data, not from the cell; a species without an entry, or absent
// data, counts as 0.
int32_t soulPanelOwned(int32_t speciesId) {
    CommData* data = panelCommData();
    if (data == nullptr)
        return 0;
    const auto& souls = data->m_stLoginData.petSouls;
    auto found = souls.find(speciesId);
    return found != souls.end() ? found->second : 0;
}

// Children appended later are drawn over earlier ones, so removing and appending again raises the
// child without making a new one.
void soulPanelToTop(Component& parent, Component* child) {
    if (child == nullptr)
        return;
    parent.remove(child);
    parent.append(child);
}

} // namespace

SoulPanel::SoulPanel(CProject* project) {
    setProject(project);
    loadMapScene(kStudioScene, true);

    m_pSelectFrame = copyProjectAction(project, kSelectFrameObject, 0);
    if (m_pSelectFrame != nullptr) {
        m_pSelectFrame->setPosition(kSelectFrameX, kSelectFrameY);
        m_pSelectFrame->setFocusable(false);
        m_pSelectFrame->setVisible(false);
        append(m_pSelectFrame);
        addToRecycleList(m_pSelectFrame);
    }
    // The cover leaves the scene for the cell, so it can be brought over the portrait.
    m_pShortCover = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kCoverSprite));
    CMap* sprites = getScene() != nullptr ? getScene()->GetLayoutMap(1) : nullptr;
    if (m_pShortCover != nullptr && sprites != nullptr) {
        auto& placed = sprites->m_vPlaced;
        // The sprite must leave the layout's list before it becomes a child of the cell, or it
        // would be held in both places.
        placed.erase(std::remove(placed.begin(), placed.end(), m_pShortCover), placed.end());
        getProject()->FreeFileRes(m_pShortCover);
        m_pShortCover->setPosition(m_pShortCover->getX(), m_pShortCover->getY() - kCoverRise);
        m_pShortCover->setFocusable(false);
        // Component and the sprite class each have a field of this name, so both are cleared;
        // clearing one would leave the other set.
        m_pShortCover->Component::m_bClickable = false;
        m_pShortCover->m_bClickable = false;
        m_pShortCover->m_bPressEffect = false;
        m_pShortCover->setVisible(false);
        append(m_pShortCover);
        addToRecycleList(m_pShortCover);
    }
}

SoulPanel::~SoulPanel() {
    // The recycle list deletes the children after the children list is gone.
    removeAll();
    // The portrait is replaced on loading and stays out of the recycle list, so the cell deletes
    // it itself.
    delete m_pPortrait;
}

void SoulPanel::loadData(unsigned speciesId, unsigned count, bool known) {
    // The values arrive unsigned and are capped at INT32_MAX before the cast, so a large one
    // cannot turn negative.
    m_nSpeciesId = static_cast<int32_t>(std::min<unsigned>(speciesId, INT32_MAX));
    m_nCount = static_cast<int32_t>(std::min<unsigned>(count, INT32_MAX));
    m_bKnown = known;
    if (m_nCount > 0 || m_bKnown) {
        if (m_pPortrait != nullptr) {
            remove(m_pPortrait);
            delete m_pPortrait;
        }
        m_pPortrait = copyProjectAction(getProject(), kPortraitObject, m_nSpeciesId);
        if (m_pPortrait != nullptr) {
            if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, kPortraitBase))
                m_pPortrait->setPosition(place->getX(), place->getY());
            m_pPortrait->setFocusable(false);
            // Index 0 puts the portrait behind the other children, so a reload does not hide the
            // count or the cover.
            insert(m_pPortrait, 0);
        }
    }
    // The label is made on the first load and reused afterwards; until then showCount does
    // nothing.
    if (m_pCountText == nullptr) {
        m_pCountText = newStringItem(panelLayoutBase(*this, kStudioScene, 0, kCountBase), kCountFont, kCountColour, "");
        m_pCountText->setAlign(1);
        append(m_pCountText);
        addToRecycleList(m_pCountText);
    }
    setSelectAction(false);
}

void SoulPanel::showCover(bool shown) {
    if (m_pShortCover == nullptr)
        return;
    if (shown)
        soulPanelToTop(*this, m_pShortCover);
    m_pShortCover->setVisible(shown);
}

void SoulPanel::showCount() {
    if (m_pCountText != nullptr)
        m_pCountText->setString(std::to_string(m_nCount).c_str());
}

// Making mode hands over to setSoulCount, which also sets whether the cell can be tapped. Browsing
// leaves that flag as it is and changes just the cover and the number.
void SoulPanel::setSelectAction(bool making) {
    if (making) {
        setSoulCount(m_nCount);
        return;
    }
    if (!m_bKnown && m_nCount == 0) {
        showCover(false);
        return;
    }
    ORVL::TSpeciesInfoCF species;
    int32_t need = 0;
    if (ConfigManager* config = panelConfig(); config != nullptr && config->getSpeciesInfoCF(m_nSpeciesId, species))
        need = species.recruitSouls;
    // With a price of 50, owning 30 shows the cover and owning 50 hides it, provided the cell's
    // count is at least 1. Without a configuration the price stays 0, so the count alone decides.
    showCover(soulPanelOwned(m_nSpeciesId) < need || m_nCount < 1);
    showCount();
}

void SoulPanel::setSoulCount(int count) {
    m_nCount = std::max(count, 0);
    if (m_nCount == 0) {
        Component::m_bClickable = false;
        // At 0 a known species is shown covered, while an unknown one has no cover.
        showCover(m_bKnown);
    } else {
        Component::m_bClickable = true;
        showCover(false);
    }
    showCount();
}

void SoulPanel::setSelect(bool selected) {
    if (m_pSelectFrame != nullptr) {
        // The frame is raised on selection because showCover may have put the cover on top since.
        if (selected)
            soulPanelToTop(*this, m_pSelectFrame);
        m_pSelectFrame->setVisible(selected);
    }
}

} // namespace tessel
