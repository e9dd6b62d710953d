/*
 * Draws a single sect tile and rebuilds it whenever a sect is assigned. The constructor only loads
 * the scene; setGroupIdAndStatus() must follow, as it creates the pictures and the best-rank line
 * from the player's profile. It starts by dropping the earlier parts, so one tile can be assigned
 * again to another sect.
 */
#include "PvpGroupItem.h"

#include <string>

#include "CAction.h"
#include "CABase.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "PanelLayout.h"
#include "PvpRankSelectScene.h"
#include "StringItem.h"

namespace tessel {

namespace {
const char* const kGroupItemBestRank = "历史最高排名";
const char* const kGroupItemNeverEntered = "未曾踏足";

// The pointer is taken by reference so the member itself becomes null, which makes repeated
// clearing harmless. The part is detached from the tile before it is deleted, so the tile keeps no
// pointer to freed memory.
template <class T> void dropGroupItemPart(StudioWindow& tile, T*& part) {
    if (part == nullptr)
        return;
    tile.remove(part);
    delete part;
    part = nullptr;
}
} // namespace

PvpGroupItem::PvpGroupItem(PvpRankSelectScene* scene, CProject* project) : m_pParentScene(scene) {
    setProject(project);
    loadMapScene(kStudioScene, true);
}

PvpGroupItem::~PvpGroupItem() {
    clearResource();
}

void PvpGroupItem::clearResource() {
    dropGroupItemPart(*this, m_pEmblem);
    dropGroupItemPart(*this, m_pVeil);
    dropGroupItemPart(*this, m_pMineMark);
    dropGroupItemPart(*this, m_pQuitButton);
    dropGroupItemPart(*this, m_pBestRankLabel);
}

// The base class has the first say; otherwise an action counts as handled only when its item is a
// tile and its source a sprite.
bool PvpGroupItem::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    return dynamic_cast<PvpGroupItem*>(item) != nullptr && dynamic_cast<CSprite*>(source) != nullptr;
}

void PvpGroupItem::setGroupIdAndStatus(int32_t sectId, bool known) {
    m_nGroupId = sectId;
    m_bKnown = known;
    clearResource();
    CProject* project = getProject();

    // Sect 101 maps to action 1, sect 111 to action 11; action 0 is left for the veil.
    m_pEmblem = copyProjectAction(project, kTileObject, sectId - 100);
    // An empty action takes the place of a missing picture, because this part also carries the
    // sect id and the listener.
    if (m_pEmblem == nullptr)
        m_pEmblem = new CAction(nullptr);
    m_pEmblem->setPosition(0, 0);
    m_pEmblem->setFocusable(true);
    m_pEmblem->setIntValue(0, sectId);
    m_pEmblem->m_bClickable = true;
    m_pEmblem->setActionListener(this);
    append(m_pEmblem);

    // The veil is appended after the emblem and is not focusable, so the emblem stays the part
    // that takes the click.
    if (!known) {
        m_pVeil = copyProjectAction(project, kTileObject, 0);
        if (m_pVeil != nullptr) {
            m_pVeil->setPosition(0, 0);
            m_pVeil->setFocusable(false);
            append(m_pVeil);
        }
    }

    // Without a parent scene the tile still finds the player's data through panelCommData(); if
    // that is null too, the mark, the button and the rank are left out.
    const CommData* data = m_pParentScene != nullptr ? m_pParentScene->m_pCommData : panelCommData();
    if (data != nullptr && data->m_stProfile.rank.sectId == sectId) {
        m_pMineMark = copyProjectAction(project, kMineMarkObject, 0);
        if (m_pMineMark != nullptr) {
            m_pMineMark->setPosition(kMineMarkX, kMineMarkY);
            m_pMineMark->setFocusable(false);
            append(m_pMineMark);
        }
        m_pQuitButton = copyProjectSprite(project, kQuitButtonObject);
        if (m_pQuitButton != nullptr) {
            m_pQuitButton->setPosition(kQuitButtonX, kQuitButtonY);
            // The qualified name selects the field declared in Component, even where a derived
            // class has one of the same name.
            m_pQuitButton->Component::m_bClickable = true;
            m_pQuitButton->setActionListener(this);
            m_pQuitButton->registerItemActionCallback(this, itemaction_selector(PvpGroupItem::giveUpGroupItemAction));
            append(m_pQuitButton);
        }
    }

    m_pBestRankLabel = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kBestRankBase), "-");
    m_pBestRankLabel->setAlign(1);
    m_pBestRankLabel->setFocusable(false);
    append(m_pBestRankLabel);
    std::string best = kGroupItemNeverEntered;
    if (data != nullptr) {
        const auto& ranks = data->m_stProfile.rank.bestRanks;
        auto it = ranks.find(sectId);
        // A recorded rank of 12 reads 历史最高排名12; a sect with no entry keeps 未曾踏足.
        if (it != ranks.end())
            best = kGroupItemBestRank + std::to_string(it->second);
    }
    m_pBestRankLabel->setString(best.c_str());
}

bool PvpGroupItem::giveUpGroupItemAction(XAPPNode*, XAPPNode*) {
    if (m_pParentScene != nullptr)
        m_pParentScene->showExitGroupPanel();
    return true;
}

} // namespace tessel
