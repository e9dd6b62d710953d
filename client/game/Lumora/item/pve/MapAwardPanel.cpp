/*
 * Runs the award chest pop-up from opening to the start of card choosing. A tap on the get button
 * goes through getItemAction and hasPassThisMap to sendGetAwardRequest, which either stops with a
 * message or sets the owner's status and calls setData to refill and shuffle the cards. The status
 * lives in the owner, found by a cast to MapAwardOwner, so the panel and its owner read the same
 * value. hide puts that status back.
 */
#include "MapAwardPanel.h"

#include <algorithm>
#include <string>

#include "CSprite.h"
#include "CampaignMsg.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "SceneIndex.h"
#include "StringItem.h"
#include "Toast.h"

namespace tessel {

namespace {

const int kPanelCardsBase = 0;
const int kPanelCostLabelBase = 1;
const int kPanelCostIconBase = 2;
const int kPanelCostTextBase = 3;
const int kPanelDecorSprite = 2;
const char kPanelCostLabel[] = "消耗";
const char kPanelCost[] = "  x1";
const char kPanelNotCleared[] = "地图通关才可领取";
const char kPanelAllTaken[] = "您已经全部领取";
const char kPanelNoShovelHead[] = "少侠您的";
const char kPanelNoShovelTail[] = "不足";
const char kPanelEquipFull[] = "装备库满，请清理装备！";
} // namespace

// The cast leaves m_pOwnerScene null when the owner is no SceneBase. The code below then skips the
// click sound and the full-store dialog, while the rest of the panel still works through m_pOwner.
MapAwardPanel::MapAwardPanel(StudioWindow* owner)
    : CommonPopPanel(owner), m_pOwner(owner), m_pOwnerScene(dynamic_cast<SceneBase*>(owner)) {
    setProject(owner != nullptr ? owner->getProject() : nullptr);
    loadMapScene(kStudioScene, true);
    if (CABase* decor = panelSceneSprite(*this, kStudioScene, kPanelDecorSprite))
        decor->setFocusable(false);

    m_pContainer = new MapAwardContainer(m_pOwnerScene);
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kPanelCardsBase))
        m_pContainer->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    // A tap on a card reaches the card, not the panel behind it.
    m_pContainer->setFocusable(true);
    append(m_pContainer);

    m_pCostLabel = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kPanelCostLabelBase), kPanelCostLabel);
    append(m_pCostLabel);
    m_pCostIcon = copyProjectSprite(getProject(), kCostSprite);
    // The icon is null when the project lacks the sprite; refresh and the destructor check for
    // that, whereas the two cost texts are used unchecked.
    if (m_pCostIcon != nullptr) {
        m_pCostIcon->m_nId = kCostSprite;
        if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kPanelCostIconBase))
            m_pCostIcon->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
        m_pCostIcon->setFocusable(false);
        append(m_pCostIcon);
    }
    m_pCostText = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kPanelCostTextBase), "");
    append(m_pCostText);

    m_pGetButton = panelSceneSprite(*this, kStudioScene, kGetButton);
    if (m_pGetButton != nullptr)
        m_pGetButton->registerItemActionCallback(this, itemaction_selector(MapAwardPanel::getItemAction));
    if (CABase* close = panelSceneSprite(*this, kStudioScene, kCloseButton))
        close->registerItemActionCallback(this, itemaction_selector(MapAwardPanel::closeItemAction));
}

// Each part is detached before it is deleted, so the panel's child list never holds a freed
// pointer. The buttons belong to the loaded scene and are not deleted here.
MapAwardPanel::~MapAwardPanel() {
    for (Component* c : {static_cast<Component*>(m_pContainer), static_cast<Component*>(m_pCostLabel),
                         static_cast<Component*>(m_pCostIcon), static_cast<Component*>(m_pCostText)}) {
        if (c != nullptr) {
            remove(c);
            delete c;
        }
    }
}

void MapAwardPanel::show(int mapId, int status) {
    if (m_pOwner == nullptr)
        return;
    // The cards are filled before the panel is stacked, so it never appears with those of an
    // earlier map.
    setData(mapId, status);
    showCentredOn(*this, *m_pOwner);
}

void MapAwardPanel::setData(int mapId, int status) {
    m_nMapId = mapId;
    // Must come before randomItems: refreshData rebuilds the cards face up, so a shuffle started
    // earlier would act on cards that are then replaced.
    refresh();
    if (status == AWARD_STATUS_CHOOSE)
        m_pContainer->randomItems();
    if (m_pGetButton != nullptr)
        m_pGetButton->setVisible(status != AWARD_STATUS_CHOOSE);
}

void MapAwardPanel::refresh() {
    m_pContainer->refreshData(m_nMapId);
    m_pCostText->setString(kPanelCost);
    if (m_pCostIcon != nullptr)
        m_pCostIcon->setVisible(true);
    m_pCostText->setVisible(true);
}

void MapAwardPanel::hide() {
    if (m_pOwner == nullptr)
        return;
    removeFromPopups(m_pOwner);
    // Without this reset the owner would still be in card choosing when the panel is opened again.
    if (auto* owner = dynamic_cast<MapAwardOwner*>(m_pOwner))
        owner->m_nMapAwardStatus = AWARD_STATUS_SHOW;
}

bool MapAwardPanel::hasPassThisMap(bool strict) {
    CommData* data = panelCommData();
    if (data == nullptr)
        return false;
    const auto& maps = data->m_stProfile.pveStat.maps;
    auto record = maps.find(m_nMapId);
    // A map the player has no record of counts as progress 0.
    const int64_t progress = record != maps.end() ? record->second.passedCount : 0;
    auto row = data->m_stConfData.pveMaps.find(m_nMapId);
    const int64_t stages =
        row != data->m_stConfData.pveMaps.end() ? static_cast<int64_t>(row->second.levels.size()) : 0;
    // With 5 stages, a passedCount of 5 gives true when not strict and false when strict; 6 gives
    // true for both. The get button asks the non-strict question.
    return strict ? progress > stages : progress >= stages;
}

void MapAwardPanel::sendGetAwardRequest() {
    CommData* data = panelCommData();
    if (data == nullptr)
        return;
    const auto& maps = data->m_stProfile.pveStat.maps;
    auto record = maps.find(m_nMapId);
    size_t cards = 0, taken = 0;
    if (record != maps.end()) {
        cards = record->second.chests.size();
        taken = static_cast<size_t>(std::count_if(record->second.chests.begin(), record->second.chests.end(),
                                                  [](const ORVL::TPveMapAward& a) { return a.taken; }));
    }
    // Also true for a map without a record or with an empty chest, where both counts are 0, so the
    // "all taken" message covers those cases too.
    if (taken == cards) {
        Toast::showText(kPanelAllTaken);
        return;
    }
    // The checks run one at a time and the first that fails shows its message and returns, leaving
    // the owner's status and the cards untouched.
    if (data->getItemCount(kShovel) < 1) {
        ORVL::TItemInfoCF shovel;
        data->getItemInbfoCF(kShovel, shovel);
        Toast::showText(std::string(kPanelNoShovelHead) + shovel.name + kPanelNoShovelTail);
        return;
    }
    if (data->isEquipFull()) {
        if (m_pOwnerScene != nullptr)
            m_pOwnerScene->showEquipFullOkDialog(kPanelEquipFull, DLG_EQUIP_FULL, SCENE_POINTS);
        return;
    }
    // The status is set before the shuffle starts, so the owner is already in card choosing when
    // its reSetEnd hook runs.
    if (auto* owner = dynamic_cast<MapAwardOwner*>(m_pOwner))
        owner->m_nMapAwardStatus = AWARD_STATUS_CHOOSE;
    setData(m_nMapId, AWARD_STATUS_CHOOSE);
}

bool MapAwardPanel::getItemAction(XAPPNode*, XAPPNode*) {
    if (m_pOwnerScene != nullptr)
        m_pOwnerScene->playClickSound();
    if (hasPassThisMap(false))
        sendGetAwardRequest();
    else
        Toast::showText(kPanelNotCleared);
    return true;
}

bool MapAwardPanel::closeItemAction(XAPPNode*, XAPPNode*) {
    if (m_pOwnerScene != nullptr)
        m_pOwnerScene->playClickSound();
    hide();
    return true;
}

} // namespace tessel
