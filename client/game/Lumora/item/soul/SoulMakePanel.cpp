/*
 * Moves tokens from grid cells into five slots and sends the filled set as one compose request.
 * bindData fills a slot and lowers the cell's count; emptySlot is the shared way back, used by a
 * portrait tap and by both clearing calls. A slot's state is spread over the species map, the cell
 * map, the portrait and the glow, all indexed from 1, and the species map decides whether it is
 * free. The make button's state is recomputed from that map by OnCheckSoul.
 */
#include "SoulMakePanel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "PanelLayout.h"
#include "SceneRequest.h"
#include "SoulLevelCost.h"
#include "SoulPanel.h"
#include "SoulScene.h"
#include "StringItem.h"
#include "SystemManager.h"

namespace tessel {

namespace {

const uint32_t kMakeKeyColour = 0xFFFFED9Bu;
const uint32_t kMakeWhite = 0xFFFFFFFFu;
const uint32_t kMakeRed = 0xFFFF0000u;
const uint32_t kMakeGreen = 0xFF00FF00u;
const int32_t kMakeSilverItem = 10000;

} // namespace

SoulMakePanel::SoulMakePanel(SceneBase* scene) : m_pScene(scene) {
    if (scene != nullptr)
        setProject(scene->getProject());
    loadMapScene(kStudioScene, true);
    auto base = [&](int id) { return panelLayoutBase(*this, kStudioScene, 0, id); };

    StringItem* owned = newStringItem(base(kOwnedLabelBase), kFontHeight, kMakeKeyColour, "拥有");
    m_pSilverText = newStringItem(base(kSilverBase), kFontHeight, kMakeWhite, "");
    StringItem* costLabel = newStringItem(base(kCostLabelBase), kFontHeight, kMakeKeyColour, "消耗");
    m_pCostText = newStringItem(base(kCostBase), kFontHeight, kMakeRed, "");
    for (StringItem* label : {owned, m_pSilverText, costLabel, m_pCostText}) {
        append(label);
        addToRecycleList(label);
    }

    // Slots count from 1 while their layout elements count from 0, so slot 3 sits on element 2.
    // Writing 0 here marks each slot as free before the first check reads the map.
    for (int slot = 1; slot <= kSlots; ++slot) {
        m_mapSlots[slot] = 0;
        CAction* effect = copyProjectAction(getProject(), kEffectObject, 0);
        m_pSlotEffects[slot] = effect;
        // A missing effect leaves a null entry, which the later uses of the array test for.
        if (effect == nullptr)
            continue;
        if (CABase* at = base(slot - 1))
            effect->setPosition(at->getX() + kEffectDx, at->getY() + kEffectDy);
        effect->setScale(kEffectScale);
        effect->setVisible(false);
        effect->setFocusable(false);
        append(effect);
        addToRecycleList(effect);
    }
    OnCheckSoul();
}

// The portraits are made per token and never join the recycle list, so those still in slots are
// deleted here. The glows belong to the recycle list and must not be deleted as well.
SoulMakePanel::~SoulMakePanel() {
    for (int slot = 1; slot <= kSlots; ++slot) {
        if (m_pSlotPortraits[slot] == nullptr)
            continue;
        remove(m_pSlotPortraits[slot]);
        delete m_pSlotPortraits[slot];
        m_pSlotPortraits[slot] = nullptr;
    }
}

int64_t SoulMakePanel::silver() {
    CommData* data = m_pScene != nullptr ? m_pScene->m_pCommData : nullptr;
    return data != nullptr ? data->getItemCount(kMakeSilverItem) : 0;
}

int64_t SoulMakePanel::cost() {
    CommData* data = m_pScene != nullptr ? m_pScene->m_pCommData : nullptr;
    return data != nullptr ? soulLevelCost(data->m_stConfData, m_nCostRow, m_bCostReported, "token making") : 0;
}

void SoulMakePanel::setMakeLvl(unsigned level) {
    m_nMakeLvl = level;
    if (level > kTopLevel)
        return;
    // Levels 0 to 3 use their own row and level 4 shares row 3, so level 2 reads row 2 while
    // levels 3 and 4 cost the same.
    m_nCostRow = level == kTopLevel ? kTopCostRow : level;
    const int64_t held = silver();
    // Just the displayed number is capped to fit an int: 3000000000 silver shows as 2147483647,
    // while the colour below compares the full 64-bit amount.
    m_pSilverText->setString(getNumberText(static_cast<int>(std::min<int64_t>(held, INT32_MAX))).c_str());
    const int64_t price = cost();
    m_pCostText->setString(std::to_string(price).c_str());
    m_pCostText->setFrontColor(held < price ? kMakeRed : kMakeGreen);
}

void SoulMakePanel::bindData(SoulPanel* cell) {
    if (cell == nullptr || cell->m_nCount <= 0)
        return;
    int slot = 0;
    // The scan stops at the first free slot: with 1, 2 and 4 taken it picks 3. When all five are
    // taken slot stays 0 and the cell keeps its token.
    for (int k = 1; k <= kSlots && slot == 0; ++k)
        if (m_mapSlots[k] == 0)
            slot = k;
    if (slot == 0)
        return;
    // The slot counts as taken from here on, even if no portrait can be copied for the species.
    m_mapSlots[slot] = cell->m_nSpeciesId;
    if (CAction* portrait = copyProjectAction(getProject(), kPortraitObject, cell->m_nSpeciesId)) {
        if (CABase* at = panelLayoutBase(*this, kStudioScene, 0, slot - 1))
            portrait->initBound(at->getX(), at->getY(), at->getWidth(), at->getHeight());
        portrait->setVisible(true);
        portrait->m_bClickable = true;
        portrait->setActionListener(this);
        // The tap handler reads this index back to know which slot to empty; it is the 0-based
        // form that updataPet expects.
        portrait->setIntValue(0, slot - 1);
        append(portrait);
        m_pSlotPortraits[slot] = portrait;
    }
    if (m_pSlotEffects[slot] != nullptr) {
        m_pSlotEffects[slot]->setVisible(true);
        m_pSlotEffects[slot]->resetAction();
        m_pSlotEffects[slot]->StartAnim(false);
    }
    // A cell at 1 drops to 0 here, which also makes it unclickable, so it cannot offer a token it
    // no longer has.
    cell->setSoulCount(cell->m_nCount - 1);
    m_mapSlotCells[slot] = cell;
    setMakeLvl(m_nCostRow);
    OnCheckSoul();
}

void SoulMakePanel::emptySlot(int slot, bool returning) {
    if (m_pSlotPortraits[slot] != nullptr) {
        CAction* portrait = m_pSlotPortraits[slot];
        portrait->setVisible(false);
        remove(portrait);
        // Its own tap may be what empties the slot: it goes at the end of the frame.
        SystemManager::deleteGC(portrait);
        m_pSlotPortraits[slot] = nullptr;
    }
    if (m_pSlotEffects[slot] != nullptr)
        m_pSlotEffects[slot]->setVisible(false);
    // The refund needs both the slot's species and its cell, so it comes before the two are
    // cleared. An already empty slot holds 0 and gives nothing back, so emptying it twice cannot
    // raise a count.
    auto cell = m_mapSlotCells.find(slot);
    if (returning && m_mapSlots[slot] != 0 && cell != m_mapSlotCells.end() && cell->second != nullptr)
        cell->second->setSoulCount(cell->second->m_nCount + 1);
    m_mapSlotCells.erase(slot);
    m_mapSlots[slot] = 0;
}

void SoulMakePanel::updataPet(unsigned slotIndex) {
    const int slot = static_cast<int>(slotIndex) + 1;
    // Index 2 means slot 3. An index of 0xFFFFFFFF converts to -1 and so to slot 0, which the
    // lower bound rejects. A slot without a portrait is left alone.
    if (slot < 1 || slot > kSlots || m_pSlotPortraits[slot] == nullptr)
        return;
    emptySlot(slot, true);
    OnCheckSoul();
}

void SoulMakePanel::clearPet() {
    for (int slot = 1; slot <= kSlots; ++slot)
        emptySlot(slot, false);
}

void SoulMakePanel::clearData() {
    for (int slot = 1; slot <= kSlots; ++slot)
        emptySlot(slot, true);
    OnCheckSoul();
}

void SoulMakePanel::OnCheckSoul() {
    bool full = true;
    for (int slot = 1; slot <= kSlots; ++slot)
        full = full && m_mapSlots[slot] != 0;
    if (auto* button = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kMakeSprite))) {
        button->setFocusable(full);
        button->SetSubIndex(full ? kMakeOn : kMakeOff);
    }
}

void SoulMakePanel::OnMakeSoul() {
    ORVL::TComposeRandSoulParamIn in;
    for (int slot = 1; slot <= kSlots; ++slot)
        in.soulIds.push_back(m_mapSlots[slot]);
    if (m_pScene == nullptr)
        return;
    // The silver is read afresh here, not taken from the label. Holding exactly the cost is
    // enough: 500 against 500 goes on to the request.
    if (silver() < cost()) {
        m_pScene->showOkDialog("您的银两不足", DLG_NOTICE, EVENT_DIALOG_CONFIRM);
        return;
    }
    queueSceneRequest(*m_pScene, CMD_PET_COMPOSE_RAND, in, true, false);
}

// Two kinds of event arrive here: a portrait tap comes with a null item, a studio sprite tap with
// this panel as the item. Anything else returns false, so the caller can see it was not handled.
bool SoulMakePanel::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    if (item == nullptr) {
        for (int slot = 1; slot <= kSlots; ++slot) {
            if (source != nullptr && source == m_pSlotPortraits[slot]) {
                const int index = source->getIntValue(0);
                if (index >= 0 && index < kSlots)
                    updataPet(static_cast<unsigned>(index));
                // Returning at once matters, because updataPet has just cleared the array entry
                // that the loop was comparing against.
                return true;
            }
        }
        return false;
    }
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (item != this || sprite == nullptr)
        return false;
    if (sprite->m_nType == kMakeSprite) {
        OnMakeSoul();
        return true;
    }
    if (sprite->m_nType == kOneKeySprite) {
        // The level is 0-based and the one-key call takes it plus one: level 2 asks for 3. A scene
        // of another type still consumes the tap.
        if (auto* tokens = dynamic_cast<SoulScene*>(m_pScene))
            tokens->showOneKeyMake(static_cast<int>(m_nMakeLvl) + 1);
        return true;
    }
    return false;
}

} // namespace tessel
