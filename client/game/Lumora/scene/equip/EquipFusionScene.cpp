/*
 * Drives the fusion screen as a loop of choose, send and rebuild. showMap stores an optional piece
 * to preselect and its tab, showNotify rebuilds the current tab's list from the equipment store
 * and looks the piece up, and processSelItem moves m_pSelectedItem, which the right panel and both
 * fusion buttons read. requestExchange sends the piece; execute takes the reply, reports the gain
 * and rebuilds. m_pSelectedItem points at a cell inside a list, so it must be cleared or moved
 * whenever that list is cleared; m_nSelectedTab tells which list that is.
 */
#include "EquipFusionScene.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <typeinfo>

#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommUtil.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "EquipSellPanel.h"
#include "EquipmentMsg.h"
#include "FusionItem.h"
#include "FusionLine.h"
#include "List.h"
#include "ListTeardown.h"
#include "ORVLDef.h"
#include "PanelLayout.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "SpriteTaps.h"
#include "StringItem.h"
#include "TextUtil.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace {

const float kFusionToastSeconds = 2.0f;
const int kFusionSmallFont = 16;
const int kFusionAlignLeft = 0;
const int kFusionAlignCentre = 1;
const int kFusionAlignRight = 2;
const int kFusionLookOn = 0;
const int kFusionLookOff = 2;
// Item ids for getItemCount: silver and the two stones are read as item counts, unlike the ingots,
// which come from getYuanBao.
const int32_t kFusionSilver = 10000;
const int32_t kFusionStone51 = 51;
const int32_t kFusionStone52 = 52;
const int32_t kFusionMinPaidCost = 10;
// showNotify walks the tab-bar sprites from this id up to kFusionTab, 4 to 8, so those ids must
// stay consecutive.
const int kFusionFirstNavTab = EquipFusionScene::kPoolTab;
const char kFusionStoneHint[] = "寒铁石或神龙石可用于锻造装备";
const char kFusionSilverBack[] = "返回银两";
const char kFusionFree[] = "免费";
const char kFusionSelectFirst[] = "请先选择你要熔炼的装备";
const char kFusionSelectLeft[] = "左边选择需要熔炼的装备";
const char kFusionClosed[] = "该功能暂未开启";
const char kFusionStoreFull[] = "装备库满，请清理装备！";

// Compares the exact dynamic type, so an object of a derived scene does not match and the switch
// in itemAction is not reached for it.
bool isExactlyFusion(Component* window) {
    return window != nullptr && typeid(*window) == typeid(EquipFusionScene);
}

// Passes on the given scene's own back target rather than the scene itself, so moving along the
// tab bar does not name the fusion screen as the return scene.
void showPushedFusion(SceneBase& scene, ESceneIndex index) {
    TScenePara para;
    para.returnScene = scene.m_nBackTargetScene;
    SceneManager::getInstance()->showScene(index, &para, true);
}

} // namespace

EquipFusionScene::EquipFusionScene(CProject* project) : SceneBase(project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    initScene();
}

// The selection is dropped before the cells it may point to are deleted. The icon is replaced at
// run time and never enters the recycle list, so it is detached and deleted here.
EquipFusionScene::~EquipFusionScene() {
    removeAllPopComponent();
    m_pSelectedItem = nullptr;
    clearGeneralItemList(FUSION_TABLE_BOTH);
    if (m_pSelectedIcon != nullptr) {
        remove(m_pSelectedIcon);
        delete m_pSelectedIcon;
        m_pSelectedIcon = nullptr;
    }
}

void EquipFusionScene::initScene() {
    m_pFourStarTab = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kFourStarTab));
    m_pFiveStarTab = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kFiveStarTab));
    m_pEmptyHint = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kEmptyHint));
    for (CSprite* tab : {m_pFourStarTab, m_pFiveStarTab})
        if (tab != nullptr)
            tab->m_bPressEffect = false;
    for (int id : {4, 5, 6, 7, 8, kStonePicture})
        if (auto* sprite = dynamic_cast<CSprite*>(getBaseInLayout(1, id)))
            sprite->m_bPressEffect = false;

    auto element = [this](int id) { return panelLayoutBase(*this, kStudioScene, 0, id); };
    // Attaches a label and hands it to the recycle list, which is why the destructor deletes no
    // labels. Returning the label lets callers chain font and alignment.
    auto add = [this](StringItem* label) {
        append(label);
        addToRecycleList(label);
        return label;
    };
    m_pIngotText = add(newNormalValueString(element(13), ""));
    m_pStone51Text = add(newNormalValueString(element(14), ""));
    m_pStone52Text = add(newNormalValueString(element(15), ""));
    m_pLevelText = add(newNormalValueString(element(9), ""));
    m_pLevelText->setAlign(kFusionAlignCentre);
    m_pStoneCountText = add(newNormalValueString(element(10), ""));
    m_pStoneCountText->setAlign(kFusionAlignCentre);
    m_pSilverBackText = add(newNormalValueString(element(27), ""));
    m_pPaidSilverBackText = add(newNormalValueString(element(28), ""));
    for (StringItem* label : {m_pSilverBackText, m_pPaidSilverBackText}) {
        label->setFontHeight(kFusionSmallFont);
        label->setAlign(kFusionAlignLeft);
    }
    add(newNormalKeyString(element(20), kFusionStoneHint))->setFontHeight(kFusionSmallFont);
    for (int id : {18, 19}) {
        StringItem* key = add(newNormalKeyString(element(id), kFusionSilverBack));
        key->setFontHeight(kFusionSmallFont);
        key->setAlign(kFusionAlignRight);
    }
    add(newNormalValueString(element(16), kFusionFree))->setAlign(kFusionAlignCentre);
    m_pPaidCostText = add(newNormalKeyString(element(17), ""));

    const SpriteTap taps[] = {
        {kFourStarTab, itemaction_selector(EquipFusionScene::FourStarTabItemAction)},
        {kFiveStarTab, itemaction_selector(EquipFusionScene::FiveStarTabItemAction)},
        {kForgeButton, itemaction_selector(EquipFusionScene::goToForgeAction)},
        {kReturnButton, itemaction_selector(EquipFusionScene::returnItemAction)},
        {kPaidButton, itemaction_selector(EquipFusionScene::HFusionItemAction)},
        {kFreeButton, itemaction_selector(EquipFusionScene::FusionItemAction)},
    };
    registerSpriteTaps(*this, taps);

    CABase* area = element(kListElement);
    // Both lists get the same rectangle; updateTabList shows one of them at a time.
    for (List** list : {&m_pFourStarList, &m_pFiveStarList}) {
        *list = new List();
        if (area != nullptr)
            (*list)->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
        append(*list);
        addToRecycleList(*list);
    }

    // These refreshes write into the lists and labels made above, so they must stay after them.
    refreshGeneralItemList(FUSION_TABLE_FOUR_STAR);
    updateTabList();
    refreshHasNums();
    setHasRollMsgBar(true, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);
}

void EquipFusionScene::handle(float dt) {
    SceneBase::handle(dt);
}

// Resets the preselection first, so a show without parameters does not reuse the piece of an
// earlier one. The tab changes only when a piece is named: mode 4 opens the four-star tab, any
// other mode the five-star tab. With arg 0 the last tab stays.
void EquipFusionScene::showMap(const TScenePara* para) {
    SceneBase::showMap(para);
    m_nPreselectEquipId = 0;
    m_nPreselectLevel = -1;
    m_nPreselectQuality = 4;
    if (para == nullptr)
        return;
    m_nPreselectEquipId = para->arg;
    m_nPreselectLevel = para->arg2;
    m_nPreselectQuality = para->mode;
    if (para->arg != 0)
        m_nTab = para->mode == 4 ? FUSION_TABLE_FOUR_STAR : FUSION_TABLE_FIVE_STAR;
}

void EquipFusionScene::showNotify() {
    SceneBase::showNotify();
    // Dropped before the rebuild so that refreshGeneralItemList carries no old selection over. The
    // zeroed counters make chooseTab rebuild each list the next time its tab is chosen, including
    // the one built here.
    m_pSelectedItem = nullptr;
    m_nFourStarShown = 0;
    m_nFiveStarShown = 0;
    updateTabList();
    refreshGeneralItemList(static_cast<FusionTableType>(m_nTab));
    refreshRightPanel();
    refreshHasNums();
    for (int tab = kFusionFirstNavTab; tab <= kFusionTab; ++tab)
        if (CABase* sprite = getBaseInLayout(1, tab))
            sprite->SetSubIndex(tab == kFusionTab ? 1 : 0);
    if (m_nPreselectEquipId == 0)
        return;
    // Stops at the first cell with the wanted id and level, since several pieces can share both.
    // processSelItem toggles, so this selects only as long as a new cell starts unselected. If no
    // cell matches, nothing is selected.
    for (Component* c : listOf(m_nTab)->getList()) {
        auto* line = dynamic_cast<FusionLine*>(c);
        if (line == nullptr)
            continue;
        for (FusionItem* cell : line->m_vItems) {
            if (cell->getIntValue(0) == m_nPreselectEquipId && cell->getIntValue(1) == m_nPreselectLevel) {
                processSelItem(cell);
                return;
            }
        }
    }
}

// Deletes the rows without touching m_pSelectedItem, so a caller whose selection lies in this list
// must null it or find it again.
void EquipFusionScene::clearGeneralItemList(FusionTableType type) {
    if (type == FUSION_TABLE_BOTH) {
        clearGeneralItemList(FUSION_TABLE_FOUR_STAR);
        clearGeneralItemList(FUSION_TABLE_FIVE_STAR);
        return;
    }
    List* list = listOf(type);
    if (list == nullptr)
        return;
    deleteAllListItem(*list);
    list->setViewPortY(0);
}

void EquipFusionScene::refreshGeneralItemList(FusionTableType type) {
    if (type == FUSION_TABLE_BOTH) {
        clearGeneralItemList(type);
        return;
    }
    // The selection's cell is about to be deleted: keep what it showed and find it again.
    const bool carried = m_pSelectedItem != nullptr && m_nSelectedTab == type;
    const int32_t keptId = carried ? m_pSelectedItem->getIntValue(0) : 0;
    const int32_t keptLevel = carried ? m_pSelectedItem->getIntValue(1) : 0;
    if (carried)
        m_pSelectedItem = nullptr;

    clearGeneralItemList(type);
    List* list = listOf(type);
    // Maps the tab to the star class it lists: 0 gives 4, 1 gives 5.
    const int32_t quality = type + 4;
    FusionLine* line = nullptr;
    int taken = 0;
    for (const TEquipmentSort& entry : m_pCommData->m_vEquipStore) {
        if (entry.quality != quality)
            continue;
        // Opens a new row when the last one is full: with two cells to a row, the fifth match
        // (taken is 4) starts row 2, counted from 0.
        if (taken % FusionLine::kCellsPerRow == 0) {
            line = new FusionLine(getProject(), this);
            list->insertListItem(line, taken / FusionLine::kCellsPerRow);
        }
        line->loadRes(static_cast<unsigned>(entry.id), static_cast<unsigned>(quality), entry);
        // Only the first equal piece takes the selection over; back() is relied on to be the cell
        // loadRes has just added.
        if (carried && m_pSelectedItem == nullptr && entry.id == keptId && entry.level == keptLevel) {
            m_pSelectedItem = line->m_vItems.back();
            m_pSelectedItem->setBeSelected(true);
        }
        ++taken;
    }
    list->updateView();
    // Asks the visible tab's list, not the rebuilt one, because a fusion reply may rebuild a tab
    // the player has left.
    if (m_pEmptyHint != nullptr)
        m_pEmptyHint->setVisible(listOf(m_nTab)->getList().empty());
    // No equal piece is left, so the right panel must stop showing the old one.
    if (carried && m_pSelectedItem == nullptr)
        refreshRightPanel();
}

void EquipFusionScene::refreshHasNums() {
    m_pIngotText->setString(getNumberText(m_pCommData->getYuanBao(1)).c_str());
    m_pStone51Text->setString(getNumberText(m_pCommData->getItemCount(kFusionStone51)).c_str());
    m_pStone52Text->setString(getNumberText(m_pCommData->getItemCount(kFusionStone52)).c_str());
}

// Looks up the piece's base price and the factor for its position type, then leaves the level
// scaling to one of two price functions: ConfigManager's for full, EquipSellPanel's for the
// reduced return.
int32_t EquipFusionScene::getFeedbackNum(int equipId, int level, int full) {
    ConfigManager* config = panelConfig();
    ORVL::TEquipmentCF row;
    if (config == nullptr || config->getEquipCF(equipId, row) != 0)
        return 0;
    const float factor = ConfigManager::getEquipPosConfig(row.posType);
    // Integers only: a price near INT32_MAX rounds up past it as a float.
    if (full != 0)
        return ConfigManager::calcEquipPrice(row.basePrice, static_cast<float>(level), factor);
    return EquipSellPanel::calcEquipPrice(row.basePrice, static_cast<float>(level), factor);
}

int32_t EquipFusionScene::paidCost(int32_t paidSilver) {
    const float scaled = static_cast<float>(paidSilver) / 100000.0f * 34.0f;
    const double tenth = std::trunc(static_cast<double>(scaled) * 0.3 / 10.0);
    const int64_t cost = 10 * static_cast<int64_t>(tenth);
    return cost > kFusionMinPaidCost ? static_cast<int32_t>(std::min<int64_t>(cost, INT32_MAX)) : kFusionMinPaidCost;
}

void EquipFusionScene::refreshRightPanel() {
    if (m_pSelectedIcon != nullptr) {
        remove(m_pSelectedIcon);
        delete m_pSelectedIcon;
        m_pSelectedIcon = nullptr;
    }
    CABase* paid = getBaseInLayout(1, kPaidButton);
    CABase* free = getBaseInLayout(1, kFreeButton);
    auto look = [](CABase* button, bool on) {
        if (button == nullptr)
            return;
        button->SetSubIndex(on ? kFusionLookOn : kFusionLookOff);
        button->setFocusable(on);
    };
    if (m_pSelectedItem != nullptr) {
        const int32_t id = m_pSelectedItem->getEquipID();
        const int32_t level = m_pSelectedItem->getItemData().level;
        m_pSelectedIcon = copyProjectAction(getProject(), kIconObject, m_pConfigManager->getEquipPicId(id));
        if (m_pSelectedIcon != nullptr) {
            if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, kIconElement))
                m_pSelectedIcon->setPosition(place->getX(), place->getY());
            m_pSelectedIcon->setFocusable(false);
            append(m_pSelectedIcon);
        }
        ORVL::TEquipmentCF row;
        // A piece without a config row shows 0 stones; getFeedbackNum then also returns 0, and
        // paidCost its minimum.
        const int32_t stones = m_pConfigManager->getEquipCF(id, row) == 0 ? row.meltStoneCount : 0;
        m_pLevelText->setString(("Lv." + std::to_string(level)).c_str());
        m_pStoneCountText->setString(("X" + std::to_string(stones)).c_str());
        m_pPaidCostText->setString(std::to_string(paidCost(getFeedbackNum(id, level, 1))).c_str());
        look(free, true);
        // A piece at level 0 is offered the free fusion only.
        look(paid, level != 0);
        m_pSilverBackText->setString((std::to_string(getFeedbackNum(id, level, 0)) + " ").c_str());
        m_pPaidSilverBackText->setString((std::to_string(getFeedbackNum(id, level, 1)) + " ").c_str());
    } else {
        m_pLevelText->setString("");
        m_pStoneCountText->setString("X0");
        look(free, false);
        look(paid, false);
        m_pSilverBackText->setString("0 ");
        m_pPaidSilverBackText->setString("0 ");
    }
    if (CABase* stone = getBaseInLayout(1, kStonePicture))
        stone->SetSubIndex(m_nTab == FUSION_TABLE_FIVE_STAR ? 1 : 0);
}

void EquipFusionScene::updateTabList() {
    const struct {
        CSprite* tab;
        List* list;
        int type;
    } tabs[] = {{m_pFourStarTab, m_pFourStarList, FUSION_TABLE_FOUR_STAR},
                {m_pFiveStarTab, m_pFiveStarList, FUSION_TABLE_FIVE_STAR}};
    for (const auto& t : tabs) {
        const bool shown = m_nTab == t.type;
        if (t.tab != nullptr) {
            t.tab->SetSubIndex(shown ? 1 : 0);
            // The shown tab loses focus so that it is not chosen again while it is open.
            t.tab->setFocusable(!shown);
        }
        if (t.list != nullptr)
            t.list->setVisible(shown);
    }
}

// Works as a toggle: the selected cell is cleared, another cell takes the selection over. Other
// tab values are refused because listOf would answer them with the four-star list.
void EquipFusionScene::processSelItem(FusionItem* cell) {
    if (cell == nullptr || (m_nTab != FUSION_TABLE_FOUR_STAR && m_nTab != FUSION_TABLE_FIVE_STAR))
        return;
    if (cell->getBeSelected()) {
        cell->setBeSelected(false);
        m_pSelectedItem = nullptr;
    } else {
        m_pSelectedItem = cell;
        // Remembers the owning list, since the player can switch tabs while the selection stays.
        m_nSelectedTab = m_nTab;
        // Unmarks all rows before marking the cell; the other order would wipe the new mark as
        // well.
        for (Component* c : listOf(m_nTab)->getList())
            if (auto* line = dynamic_cast<FusionLine*>(c))
                line->setBeSelected(false);
        cell->setBeSelected(true);
    }
    refreshRightPanel();
}

void EquipFusionScene::requestExchange(int, bool full) {
    if (m_pSelectedItem == nullptr)
        return;
    // Recorded before sending, so that execute can report the difference as the silver gained.
    m_nSilverBefore = m_pCommData->getItemCount(kFusionSilver);
    ORVL::TFusionEquipParamIn in;
    in.equipId = m_pSelectedItem->getEquipID();
    in.level = m_pSelectedItem->getItemData().level;
    in.highFusion = full;
    queueSceneRequest(*this, CMD_FUSION_EQUIP, in, true, true);
}

// The counter belongs to the tapped tab, and 0 means its list is due for a rebuild. m_nTab is set
// first because the rebuild's hint check and updateTabList read it. Example: after a show on the
// four-star tab, select a piece, go to the five-star tab and back. The return still finds 0,
// rebuilds the four-star list and carries the selection to an equal new cell; later switches reuse
// both lists.
void EquipFusionScene::chooseTab(int type, int32_t& shown) {
    m_nTab = type;
    if (shown == 0)
        refreshGeneralItemList(static_cast<FusionTableType>(type));
    updateTabList();
    if (m_pEmptyHint != nullptr)
        m_pEmptyHint->setVisible(listOf(type)->getList().empty());
    refreshRightPanel();
    ++shown;
}

bool EquipFusionScene::FourStarTabItemAction(XAPPNode*, XAPPNode*) {
    chooseTab(FUSION_TABLE_FOUR_STAR, m_nFourStarShown);
    return true;
}

bool EquipFusionScene::FiveStarTabItemAction(XAPPNode*, XAPPNode*) {
    // Tested before anything changes, so with the switch at 0 the current tab, list and selection
    // stay as they are.
    if (TextUtil::strToInt(m_pConfigManager->getCommConf(ORVLDef::FORGE_GOLD_SWITCH)) == 0) {
        Toast::show(kFusionClosed, false, kFusionToastSeconds, 0.0f);
        return true;
    }
    chooseTab(FUSION_TABLE_FIVE_STAR, m_nFiveStarShown);
    return true;
}

bool EquipFusionScene::goToForgeAction(XAPPNode*, XAPPNode*) {
    TScenePara para;
    para.arg2 = 5;
    SceneManager::getInstance()->showScene(SCENE_CHUANG_DANG, &para, true);
    return true;
}

bool EquipFusionScene::returnItemAction(XAPPNode*, XAPPNode*) {
    defaultBackAction();
    return true;
}

bool EquipFusionScene::HFusionItemAction(XAPPNode*, XAPPNode*) {
    // Nothing is sent without a selection or while the equipment store is full; the selection is
    // checked first, so its toast wins when both apply.
    if (m_pSelectedItem == nullptr)
        Toast::show(kFusionSelectFirst, false, kFusionToastSeconds, 0.0f);
    else if (m_pCommData->isEquipFull())
        showEquipFullOkDialog(kFusionStoreFull, DLG_EQUIP_FULL, SCENE_EQUIP_FUSION);
    else
        requestExchange(0, true);
    return true;
}

bool EquipFusionScene::FusionItemAction(XAPPNode*, XAPPNode*) {
    if (m_pSelectedItem == nullptr)
        Toast::show(kFusionSelectFirst, false, kFusionToastSeconds, 0.0f);
    else if (m_pCommData->isEquipFull())
        showEquipFullOkDialog(kFusionStoreFull, DLG_EQUIP_FULL, SCENE_EQUIP_FUSION);
    else
        requestExchange(0, false);
    return true;
}

bool EquipFusionScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (!isExactlyFusion(item) || sprite == nullptr)
        return false;
    // Covers the tab bar and the help sprite; the star tabs and buttons are registered as taps in
    // initScene. Other types fall through to default and still count as handled.
    switch (sprite->m_nType) {
    case kPoolTab:
        // A closed pool has shown its level toast.
        if (m_pConfigManager->checkOpen(ORVLDef::EQUIPPOOL_OPENLVL_HP, true))
            showPushedFusion(*this, SCENE_EQUIP_POOL);
        break;
    case kPartTab:
        showPushedFusion(*this, SCENE_EQUIP_PART);
        break;
    case kStoreTab:
        showPushedFusion(*this, SCENE_EQUIP_STORE);
        break;
    case kBagTab:
        showPushedFusion(*this, SCENE_MY_BAG);
        break;
    case kHelpSprite:
        if (m_pSelectedItem == nullptr)
            Toast::show(kFusionSelectLeft, false, kFusionToastSeconds, 0.0f);
        break;
    default:
        break;
    }
    return true;
}

bool EquipFusionScene::execute(int event, void* payload) {
    // The base's achievement notice and exit dialog act here as on every screen.
    if (SceneBase::execute(event, payload))
        return true;
    if (event == EVENT_DIALOG_BUTTON)
        return true;
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    // The payload is read as TTransNotify only once the event is known to be a network reply;
    // replies to other commands are returned unhandled.
    const auto& notify = *static_cast<TTransNotify*>(payload);
    if (notify.cmd != CMD_FUSION_EQUIP)
        return false;
    if (notify.code != 0) {
        showErrorDialog(notify.code);
        return true;
    }
    std::string toast = "少侠恭喜您获得了";
    // The stone count comes from the selected piece's config row, so it must be read before the
    // selection is cleared below.
    if (m_pSelectedItem != nullptr) {
        ORVL::TEquipmentCF row;
        if (m_pConfigManager->getEquipCF(m_pSelectedItem->getEquipID(), row) == 0)
            toast += std::to_string(row.meltStoneCount);
    }
    toast += m_nTab == FUSION_TABLE_FIVE_STAR ? "个神龙石," : "个寒冰石,";
    // Subtracted in 64 bits because the difference of two 32-bit counts can overflow, then clamped
    // to the range getNumberText is given.
    const int64_t gained = static_cast<int64_t>(m_pCommData->getItemCount(kFusionSilver)) - m_nSilverBefore;
    toast += "银两" + getNumberText(static_cast<int>(std::clamp<int64_t>(gained, INT32_MIN, INT32_MAX)));
    Toast::show(toast, false, kFusionToastSeconds, 0.0f);
    // Nulled before the rebuild; otherwise an equal piece still in the store would be selected in
    // place of the melted one.
    m_pSelectedItem = nullptr;
    refreshGeneralItemList(static_cast<FusionTableType>(m_nSelectedTab));
    refreshHasNums();
    refreshRightPanel();
    return true;
}

} // namespace tessel
