/*
 * Builds and fills the two cell windows from their studio scenes, adding the parts made in code as
 * children of the window. Each constructor takes the project from the owning scene, loads the
 * studio scene and copies its effect once, hidden; loadRes then adds what depends on the species
 * id, placed on the bases of layout 0. The cells own those children through raw pointers, so the
 * destructors take them out and delete them with deleteChild. TargetItem::loadRes ends in refresh,
 * which can run again when the holdings change, and onMoveEnd relies on the id that loadRes
 * stored.
 */
#include "TargetCells.h"

#include <algorithm>
#include <string>

#include "AwardIcons.h"
#include "CAction.h"
#include "CMap.h"
#include "CScene.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

namespace {

const int32_t kTargetCellRed = static_cast<int32_t>(0xFFFF0000u);
const int32_t kTargetCellGreen = static_cast<int32_t>(0xFF00FF00u);

// Takes the child out before deleting it, so the window keeps no pointer to a freed component.
// Only the variable passed in is nulled: members of a derived type go through a local copy and
// have to be cleared separately.
void deleteChild(StudioWindow& window, Component*& c) {
    if (c == nullptr)
        return;
    window.remove(c);
    delete c;
    c = nullptr;
}

} // namespace

// ---- TargetSoul

TargetSoul::TargetSoul(SceneBase* scene) : m_pScene(scene) {
    // The project comes before the copy below, which looks its object up through getProject().
    if (scene != nullptr)
        setProject(scene->getProject());
    loadMapScene(kStudioScene, true);
    m_pSelectFrame = copyProjectAction(getProject(), kFrameObject, 0);
    if (m_pSelectFrame != nullptr) {
        m_pSelectFrame->setPosition(0, 0);
        m_pSelectFrame->setVisible(false);
        m_pSelectFrame->setFocusable(false);
        m_pSelectFrame->StartAnim(true);
        append(m_pSelectFrame);
    }
}

TargetSoul::~TargetSoul() {
    Component* portrait = m_pPortrait;
    Component* frame = m_pSelectFrame;
    deleteChild(*this, portrait);
    deleteChild(*this, frame);
}

// Can be called again on the same cell: the old portrait goes first, so id 0 or a missing config
// manager leaves the cell without one.
void TargetSoul::loadRes(int32_t speciesId) {
    if (m_pPortrait != nullptr) {
        Component* old = m_pPortrait;
        deleteChild(*this, old);
        // deleteChild nulled the local copy only; without this line the early return below would
        // leave the member pointing at a freed portrait.
        m_pPortrait = nullptr;
    }
    m_nSpeciesId = speciesId;
    if (speciesId == 0 || m_pScene == nullptr || m_pScene->m_pConfigManager == nullptr)
        return;
    m_pPortrait = getPetAction(*m_pScene->m_pConfigManager, speciesId, 2, true, 3);
    if (m_pPortrait == nullptr)
        return;
    if (CABase* at = panelLayoutBase(*this, kStudioScene, 0, kPortraitBase))
        m_pPortrait->initBound(at->getX(), at->getY(), at->getWidth(), at->getHeight());
    m_pPortrait->setFocusable(false);
    append(m_pPortrait);
    // The frame stays above the portrait.
    if (m_pSelectFrame != nullptr) {
        remove(m_pSelectFrame);
        append(m_pSelectFrame);
    }
}

void TargetSoul::setSelect(bool selected) {
    if (m_pSelectFrame != nullptr)
        m_pSelectFrame->setVisible(selected);
}

// ---- TargetItem

TargetItem::TargetItem(SceneBase* scene) : m_pScene(scene) {
    if (scene != nullptr)
        setProject(scene->getProject());
    loadMapScene(kStudioScene, true);
    // A slot shows a material and answers no tap: its plate and frame are no buttons.
    disableAllSpriteClickInLayout();
    // Sprites 1, then 0, to the front of the cell's own sprites.
    CMap* sprites = getScene() != nullptr ? getScene()->GetLayoutMap(1) : nullptr;
    // Each pass moves one sprite to the end of the placed list, so the order of the ids matters:
    // {0, 2, 1} stays as it is after sprite 1 and becomes {2, 1, 0} after sprite 0.
    for (int id : {1, 0}) {
        CABase* sprite = getScene() != nullptr ? getScene()->GetSprite(id) : nullptr;
        if (sprites == nullptr || sprite == nullptr)
            continue;
        auto& placed = sprites->m_vPlaced;
        auto at = std::find(placed.begin(), placed.end(), sprite);
        if (at == placed.end())
            continue;
        placed.erase(at);
        placed.push_back(sprite);
    }
    m_pArriveEffect = copyProjectAction(getProject(), kArriveObject, 0);
    if (m_pArriveEffect != nullptr) {
        m_pArriveEffect->setPosition(kArriveX, kArriveY);
        m_pArriveEffect->setVisible(false);
        m_pArriveEffect->setFocusable(false);
        append(m_pArriveEffect);
    }
}

TargetItem::~TargetItem() {
    for (Component* c : std::vector<Component*>{m_pIcon, m_pNameText, m_pCountText, m_pArriveEffect})
        deleteChild(*this, c);
}

// A token without an entry counts as 0; find keeps the lookup from adding one to the login data.
int32_t TargetItem::owned() const {
    CommData* data = m_pScene != nullptr ? m_pScene->m_pCommData : nullptr;
    if (data == nullptr)
        return 0;
    auto it = data->m_stLoginData.petSouls.find(m_nSpeciesId);
    return it != data->m_stLoginData.petSouls.end() ? it->second : 0;
}

void TargetItem::loadRes(int32_t speciesId, int32_t required) {
    m_nSpeciesId = speciesId;
    m_nRequired = required;
    if (speciesId == 0) {
        // An empty slot hides sprites 0 and 2 and makes no texts, so a later refresh returns at
        // once and onMoveEnd plays nothing.
        for (int id : {0, 2})
            if (CABase* sprite = getScene() != nullptr ? getScene()->GetSprite(id) : nullptr)
                sprite->setVisible(false);
        return;
    }
    m_pIcon = copyProjectAction(getProject(), kIconObject, speciesId);
    if (m_pIcon != nullptr) {
        if (CABase* at = panelLayoutBase(*this, kStudioScene, 0, kIconBase))
            m_pIcon->initBound(at->getX(), at->getY(), at->getWidth(), at->getHeight());
        m_pIcon->setFocusable(false);
        append(m_pIcon);
    }
    ORVL::TSpeciesInfoCF species;
    ConfigManager* config = m_pScene != nullptr ? m_pScene->m_pConfigManager : nullptr;
    if (config != nullptr)
        config->getSpeciesInfoCF(speciesId, species);
    m_pNameText = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kNameBase), "");
    m_pNameText->setFontHeight(kFontHeight);
    m_pNameText->setString(species.petName.c_str());
    m_pNameText->setAlign(1);
    if (config != nullptr)
        m_pNameText->setFrontColor(static_cast<uint32_t>(config->getPetNameColor(speciesId, 0)));
    append(m_pNameText);
    m_pCountText = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kCountBase), "");
    m_pCountText->setAlign(1);
    // Needed because refresh writes the colour and font size as a meta tag in front of the count.
    m_pCountText->setSupportRichTxt(true);
    append(m_pCountText);
    refresh();
}

// Holding exactly the required number is enough: 1 of 2 gives a red "1/2", 2 of 2 a green "2/2".
void TargetItem::refresh() {
    if (m_pCountText == nullptr)
        return;
    const int32_t held = owned();
    const int32_t colour = held < m_nRequired ? kTargetCellRed : kTargetCellGreen;
    m_pCountText->setString(
        (metaTag(kFontHeight, colour) + std::to_string(held) + "/" + std::to_string(m_nRequired)).c_str());
}

void TargetItem::onMoveEnd() {
    if (m_nSpeciesId <= 0 || m_pArriveEffect == nullptr)
        return;
    m_pArriveEffect->setVisible(true);
    // Rewinds the effect before it starts, so a repeated fly-in plays it from the beginning.
    m_pArriveEffect->resetAction();
    m_pArriveEffect->StartAnim(false);
}

} // namespace tessel
