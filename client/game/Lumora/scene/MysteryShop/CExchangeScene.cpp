/*
 * Runs the screen where held tokens are pawned for gems. Species ids grouped by quality and held
 * tokens sorted by count sit in two maps, and both must be filled before a tab's list is built
 * from them. Tapping a cell sets one shared selection, which the right panel, the pawn button and
 * the dialog's answer read. A pawn leaves as a request and its reply returns through execute,
 * which rebuilds the list and announces the gain. Rebuilding a list deletes its cells, so a
 * selection in that list has to be dropped with them.
 */
#include "CExchangeScene.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "AwardIcons.h"
#include "CABase.h"
#include "CAction.h"
#include "CExchangeItem.h"
#include "CExchangeItemLine.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfGenerals.h"
#include "ConfPve.h"
#include "ConfigManager.h"
#include "List.h"
#include "ListTeardown.h"
#include "ORVLDef.h"
#include "PanelLayout.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "ShopMsg.h"
#include "SpriteTaps.h"
#include "StringItem.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace exchange_scene {

const float kExchangeToastSeconds = 2.0f;
// Each tab lists the species of quality tab + 3.
const int kExchangeFirstQuality = 3;
// A token id sits in the last four digits of its sort key.
const int64_t kExchangeKeyScale = 10000;
const int kExchangePortraitKind = 2;
const int kExchangePortraitPick = 3;
const char kExchangeAsk[] = "该信物可用于镖师进阶，是否典当？";
const char kExchangeSelectFirst[] = "请先从左边的列表中选择信物!";
// By tab: the fixed minimum each star class explains.
const char* const kExchangeBelowThreshold[CExchangeScene::kTabCount] = {
    "三星信物必须满10个方可典当", "四星信物必须满20个方可典当", "五星信物必须满30个方可典当"};

bool validExchangeTab(int tab) {
    return tab >= 0 && tab < CExchangeScene::kTabCount;
}

} // namespace exchange_scene

using namespace exchange_scene;

CExchangeScene::CExchangeScene(CProject* project) : SceneBase(project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    setHasRollMsgBar(true, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);
    initScene();
}

CExchangeScene::~CExchangeScene() {
    removeAllPopComponent();
    // The selection points at a cell inside one of the lists, so it is forgotten before they are
    // emptied. The portrait below is deleted by hand because, unlike the labels and lists, it is
    // never put on the recycle list.
    m_pSelected = nullptr;
    clearGeneralItemList(EXCHANGE_TABLE_ALL);
    if (m_pSelectedPortrait != nullptr) {
        remove(m_pSelectedPortrait);
        delete m_pSelectedPortrait;
        m_pSelectedPortrait = nullptr;
    }
}

// The count weighs more than any id: 12 of token 3045 give 123045, which beats 9 of token 4100
// with 94100. Equal counts fall back to the id. The cast must come before the multiplication,
// since a count of 300000 already gives 3,000,000,000, more than 32 bits hold.
int64_t CExchangeScene::soulKey(int32_t count, int32_t tokenId) {
    return static_cast<int64_t>(count) * kExchangeKeyScale + tokenId;
}

void CExchangeScene::initScene() {
    const int tabSprites[kTabCount] = {kThreeStarTab, kFourStarTab, kFiveStarTab};
    for (int tab = 0; tab < kTabCount; ++tab) {
        // The cast yields null when the sprite is absent or of another type, so updateTabList
        // tests each tab before using it.
        m_pTabs[tab] = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, tabSprites[tab]));
        if (m_pTabs[tab] != nullptr)
            m_pTabs[tab]->m_bPressEffect = false;
    }
    m_pEmptyHint = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kEmptyHint));
    if (m_pEmptyHint != nullptr)
        m_pEmptyHint->setFocusable(false);

    auto element = [this](int id) { return panelLayoutBase(*this, kStudioScene, 0, id); };
    auto add = [this](StringItem* label) {
        append(label);
        addToRecycleList(label);
        return label;
    };
    m_pGemsText = add(newNormalValueString(element(kGemsElement), ""));
    m_pNeedText = add(newNormalValueString(element(kNeedElement), "X0"));
    m_pGainText = add(newNormalValueString(element(kGainElement), "X0"));

    const SpriteTap taps[] = {
        {kThreeStarTab, itemaction_selector(CExchangeScene::ThreeStarTabItemAction)},
        {kFourStarTab, itemaction_selector(CExchangeScene::FourStarTabItemAction)},
        {kFiveStarTab, itemaction_selector(CExchangeScene::FiveStarTabItemAction)},
        {kPawnButton, itemaction_selector(CExchangeScene::ExChangeItemAction)},
        {kComposeButton, itemaction_selector(CExchangeScene::ComposeItemAction)},
        {kTipArea, itemaction_selector(CExchangeScene::tipSelItemAction)},
        {kHelpButton, itemaction_selector(CExchangeScene::symposiumHelpItemAction)},
        {kBackButton, itemaction_selector(CExchangeScene::returnItemAction)},
    };
    registerSpriteTaps(*this, taps);

    CABase* area = element(kListElement);
    for (List*& list : m_pList) {
        list = new List();
        if (area != nullptr)
            list->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
        append(list);
        addToRecycleList(list);
    }

    // The list is built from both maps, so grouping and sorting have to run before the refresh.
    groupSpecies();
    sortSouls();
    refreshGeneralItemList(EXCHANGE_TABLE_THREE_STAR);
    updateTabList();
    updateEmptyHint();
    refreshHasNums();
}

// The ascending order of each vector is a requirement, not a nicety: refreshGeneralItemList looks
// tokens up in it with a binary search.
void CExchangeScene::groupSpecies() {
    m_mapSpeciesByQuality.clear();
    // The table is a map by id, so each quality's ids come in ascending order.
    for (const auto& [id, species] : m_pCommData->m_stConfData.speciesInfos) {
        if (CommData::isNaturalPet(id))
            continue;
        m_mapSpeciesByQuality[species.quality].push_back(id);
    }
}

// Takes a snapshot of the holdings, ordered by key. It runs at construction and at each showing
// but not after a pawn, so the rows don't jump around while the player is working through them.
void CExchangeScene::sortSouls() {
    m_mapSortedSouls.clear();
    for (const auto& [id, count] : m_pCommData->m_stLoginData.petSouls) {
        // Only ids of four digits fit the key; the others (the own hero's, above 9999)
        // are never listed and would collide with a listed token's key.
        if (id < 0 || id >= kExchangeKeyScale)
            continue;
        m_mapSortedSouls[soulKey(count, id)] = id;
    }
}

void CExchangeScene::showNotify() {
    SceneBase::showNotify();
    sortSouls();
    // With the visits back at zero, each tab is rebuilt in the new order when it is next chosen. A
    // selection on a tab other than the current one survives until that rebuild.
    std::fill(std::begin(m_nTabVisits), std::end(m_nTabVisits), 0);
    refreshGeneralItemList(m_nCurTab);
    updateEmptyHint();
    refreshRightPanel();
    refreshHasNums();
}

void CExchangeScene::handle(float dt) {
    SceneBase::handle(dt);
}

// Doesn't touch m_pSelected, so a caller that empties the list holding the selected cell must drop
// the selection first.
void CExchangeScene::clearGeneralItemList(ExchangeTableType tab) {
    if (tab == EXCHANGE_TABLE_ALL) {
        for (int t = 0; t < kTabCount; ++t)
            clearGeneralItemList(static_cast<ExchangeTableType>(t));
        return;
    }
    if (!validExchangeTab(tab) || m_pList[tab] == nullptr)
        return;
    List* list = m_pList[tab];
    deleteAllListItem(*list);
    list->setViewPortY(0);
}

// Rebuilds one tab from the sorted snapshot but with the counts held now. A token used up since
// the snapshot is left out, and one first gained since then waits for the next sortSouls.
void CExchangeScene::refreshGeneralItemList(ExchangeTableType tab) {
    if (!validExchangeTab(tab)) {
        clearGeneralItemList(tab);
        return;
    }
    // The selected cell is about to be deleted.
    const bool dropped = m_pSelected != nullptr && m_nSelectedTab == tab;
    if (dropped)
        m_pSelected = nullptr;
    clearGeneralItemList(tab);

    List* list = m_pList[tab];
    const auto species = m_mapSpeciesByQuality.find(tab + kExchangeFirstQuality);
    const auto& held = m_pCommData->m_stLoginData.petSouls;
    CExchangeItemLine* line = nullptr;
    int placed = 0;
    if (list != nullptr && species != m_mapSpeciesByQuality.end()) {
        // Keys ascend in the map, so walking it backwards puts the largest count first and, among
        // equal counts, the higher id.
        for (auto it = m_mapSortedSouls.rbegin(); it != m_mapSortedSouls.rend(); ++it) {
            const int32_t tokenId = it->second;
            if (!std::binary_search(species->second.begin(), species->second.end(), tokenId))
                continue;
            ORVL::TSpeciesInfoCF row;
            auto count = held.find(tokenId);
            if (count == held.end() || count->second == 0 || m_pConfigManager->getSpeciesInfoCF(tokenId, row) != 1)
                continue;
            if (placed % CExchangeItemLine::kCellsPerRow == 0) {
                line = new CExchangeItemLine(getProject(), this);
                list->insertListItem(line, placed / CExchangeItemLine::kCellsPerRow);
            }
            line->loadRes(tokenId, count->second, row);
            ++placed;
        }
        list->updateView();
    }
    // Waits until the end because the panel reads m_pSelected, which is null by now, and so
    // returns to its empty state.
    if (dropped)
        refreshRightPanel();
}

void CExchangeScene::updateTabList() {
    for (int tab = 0; tab < kTabCount; ++tab) {
        const bool shown = tab == m_nCurTab;
        if (m_pTabs[tab] != nullptr) {
            m_pTabs[tab]->SetSubIndex(shown ? 1 : 0);
            // The tab on show gives up its focus while the other two keep theirs, so only a change
            // of tab is offered.
            m_pTabs[tab]->setFocusable(!shown);
        }
        if (m_pList[tab] != nullptr)
            m_pList[tab]->setVisible(shown);
    }
}

void CExchangeScene::updateEmptyHint() {
    if (m_pEmptyHint == nullptr)
        return;
    // A tab without a list counts as empty, so the hint is shown for it too.
    List* list = validExchangeTab(m_nCurTab) ? m_pList[m_nCurTab] : nullptr;
    m_pEmptyHint->setVisible(list == nullptr || list->getList().empty());
}

// Brings the panel in line with m_pSelected and must be called after each change of it. The old
// portrait is taken off the scene before it is deleted, so the scene keeps no pointer to freed
// memory.
void CExchangeScene::refreshRightPanel() {
    if (m_pSelectedPortrait != nullptr) {
        remove(m_pSelectedPortrait);
        delete m_pSelectedPortrait;
        m_pSelectedPortrait = nullptr;
    }
    if (m_pSelected == nullptr) {
        m_pNeedText->setString("X0");
        m_pGainText->setString("X0");
        return;
    }
    const ORVL::TSpeciesInfoCF& species = m_pSelected->getItemData();
    m_pSelectedPortrait =
        getPetAction(*m_pConfigManager, m_pSelected->getPetID(), kExchangePortraitKind, true, kExchangePortraitPick);
    if (m_pSelectedPortrait != nullptr) {
        if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, kPortraitElement))
            m_pSelectedPortrait->setPosition(place->getX(), place->getY());
        m_pSelectedPortrait->setFocusable(false);
        append(m_pSelectedPortrait);
    }
    m_pNeedText->setString(("X" + std::to_string(CExchangeItem::pawnCount(species))).c_str());
    m_pGainText->setString(("X" + std::to_string(CExchangeItem::pawnGems(species))).c_str());
}

void CExchangeScene::refreshHasNums() {
    m_pGemsText->setString(std::to_string(m_pCommData->m_stProfile.tokenCount).c_str());
}

// Selects a cell, or clears the selection when the selected cell is tapped again. At most one cell
// is selected across the three tabs.
void CExchangeScene::processSelItem(CExchangeItem* cell) {
    if (cell == nullptr)
        return;
    // The cell decides whether the count is enough, while the figure in the message comes from the
    // tab, for example 20 on the four-star tab.
    if (!cell->isCanExchange()) {
        if (validExchangeTab(m_nCurTab))
            Toast::show(kExchangeBelowThreshold[m_nCurTab], false, kExchangeToastSeconds, 0.0f);
        return;
    }
    if (cell->getBeSelected()) {
        cell->setBeSelected(false);
        m_pSelected = nullptr;
    } else {
        // A selection made on another tab loses its look too, so no cell but the
        // selected one ever shows the selected frame.
        if (m_pSelected != nullptr)
            m_pSelected->setBeSelected(false);
        // Remembered apart from m_nCurTab because the player can switch tabs with the selection
        // still standing. Later rebuilds compare against it to know whether the selected cell is
        // going away.
        m_nSelectedTab = m_nCurTab;
        if (validExchangeTab(m_nCurTab) && m_pList[m_nCurTab] != nullptr)
            for (Component* c : m_pList[m_nCurTab]->getList())
                if (auto* line = dynamic_cast<CExchangeItemLine*>(c))
                    line->setBeSelected(false);
        cell->setBeSelected(true);
        m_pSelected = cell;
    }
    refreshRightPanel();
}

void CExchangeScene::requestExchange(int tokenId) {
    // The reply handler receives only a result code, so the gain is worked out from this balance.
    // It has to be stored before the request is queued.
    m_nGemsBefore = m_pCommData->m_stProfile.tokenCount;
    ORVL::TBuyMysticShopGemParamIn in;
    in.petId = tokenId;
    queueSceneRequest(*this, CMD_BUY_GEM, in, true, true);
}

// The tab indexes m_nTabVisits unchecked, so it must be one of the three real tabs, as the tab
// handlers pass. m_nCurTab is set first because updateTabList and updateEmptyHint both read it.
void CExchangeScene::chooseTab(ExchangeTableType tab) {
    m_nCurTab = tab;
    // Later visits reuse the cells already built, which also keeps a selection made on that tab.
    if (m_nTabVisits[tab] == 0)
        refreshGeneralItemList(tab);
    updateTabList();
    updateEmptyHint();
    ++m_nTabVisits[tab];
}

bool CExchangeScene::ThreeStarTabItemAction(XAPPNode*, XAPPNode*) {
    chooseTab(EXCHANGE_TABLE_THREE_STAR);
    return true;
}

bool CExchangeScene::FourStarTabItemAction(XAPPNode*, XAPPNode*) {
    chooseTab(EXCHANGE_TABLE_FOUR_STAR);
    return true;
}

bool CExchangeScene::FiveStarTabItemAction(XAPPNode*, XAPPNode*) {
    chooseTab(EXCHANGE_TABLE_FIVE_STAR);
    return true;
}

bool CExchangeScene::ExChangeItemAction(XAPPNode*, XAPPNode*) {
    if (m_pSelected == nullptr || !m_pSelected->isCanExchange())
        return true;
    // Three-star tokens are sent at once, while the higher classes ask first and the answer
    // arrives in execute. The test uses the selection's own tab, which may not be the one on show.
    if (m_nSelectedTab != EXCHANGE_TABLE_THREE_STAR)
        showOkCancelDialog(kExchangeAsk, DLG_EXCHANGE_PAWN, DLG_EXCHANGE_KEEP);
    else
        requestExchange(m_pSelected->getPetID());
    return true;
}

bool CExchangeScene::ComposeItemAction(XAPPNode*, XAPPNode*) {
    const std::string key = ORVLDef::COMPOSE_OPENLVL;
    // Both the story stage and the configured opening condition must be met. If either fails, the
    // same message names both.
    if (m_pCommData->isPassedMap(kComposeMap, kComposeStage) && m_pConfigManager->checkOpen(key, false)) {
        TScenePara para;
        para.arg2 = kComposeArg2;
        SceneManager::getInstance()->showScene(SCENE_SOUL, &para, true);
        return true;
    }
    ORVL::TPveMapCF map;
    // A missing map row leaves the name empty, and the message is still shown with the level and
    // the stage.
    const std::string mapName = m_pConfigManager->getPveMapCF(kComposeMap, map) != -1 ? map.name : std::string();
    const std::string text = "镖局等级" + m_pConfigManager->getCommConf(key) + "级" + "," + mapName + "-" +
                             std::to_string(kComposeStage) + "关剧情" + "开启";
    Toast::show(text, false, kExchangeToastSeconds, 0.0f);
    return true;
}

bool CExchangeScene::tipSelItemAction(XAPPNode*, XAPPNode*) {
    if (m_pSelected == nullptr)
        Toast::show(kExchangeSelectFirst, false, kExchangeToastSeconds, 0.0f);
    return true;
}

bool CExchangeScene::symposiumHelpItemAction(XAPPNode*, XAPPNode*) {
    showFaqPanel(this, static_cast<FaqUrlTag>(kHelpTopic));
    return true;
}

bool CExchangeScene::returnItemAction(XAPPNode*, XAPPNode*) {
    SceneManager::getInstance()->backScene(nullptr);
    return true;
}

// On an error the list and the selection stay as they were, so the player can try again without
// choosing anew.
void CExchangeScene::onExchangeReply(int code) {
    if (code != 0) {
        showErrorDialog(code);
        return;
    }
    // The rows keep the order of the last entry and show the new counts.
    refreshGeneralItemList(m_nSelectedTab);
    m_pSelected = nullptr;
    updateEmptyHint();
    refreshRightPanel();
    refreshHasNums();
    // A balance going from 120 to 150 is announced as 30. The subtraction is done in 64 bits
    // because the difference of two 32-bit balances may not fit in 32.
    const int64_t gained = static_cast<int64_t>(m_pCommData->m_stProfile.tokenCount) - m_nGemsBefore;
    const int64_t shown = std::clamp<int64_t>(gained, INT32_MIN, INT32_MAX);
    Toast::show("少侠恭喜您获得了" + std::to_string(shown) + "个侠令!", false, kExchangeToastSeconds, 0.0f);
}

// Returns true for an event that is dealt with here. Replies to other commands return false and
// are left unhandled.
bool CExchangeScene::execute(int event, void* payload) {
    // The base's achievement notice and exit dialog act here as on every screen.
    if (SceneBase::execute(event, payload))
        return true;
    if (event == EVENT_DIALOG_BUTTON) {
        const auto* notify = static_cast<TDialogNotify*>(payload);
        // The selection is tested again because a list may have been rebuilt while the dialog was
        // open. Any other button sends nothing, yet the event still counts as handled.
        if (notify != nullptr && notify->value == DLG_EXCHANGE_PAWN && m_pSelected != nullptr)
            requestExchange(m_pSelected->getPetID());
        return true;
    }
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    const auto& notify = *static_cast<TTransNotify*>(payload);
    if (notify.cmd != CMD_BUY_GEM)
        return false;
    onExchangeReply(notify.code);
    return true;
}

} // namespace tessel
