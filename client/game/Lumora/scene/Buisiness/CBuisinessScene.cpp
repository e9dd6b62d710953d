/*
 * Runs the events hub: it offers a tab for each event that is open, shows one page at a time and
 * moves the player along a chain of events. showMap rebuilds the tabs and stores its parameters,
 * and the next showNotify picks the page and hands them to it, so the two calls belong in that
 * order. Clicks arrive in itemAction and replies in execute; what the hub does not take goes to
 * m_pCurSubScene. Once a chain award is taken, gotoNextBeautyActive plays an effect through
 * doRefreshAction, and playAniEnd reopens the hub on the next step's page.
 */
#include "CBuisinessScene.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "BaseList.h"
#include "BuisinessPages.h"
#include "CABase.h"
#include "CAction.h"
#include "CBuisinessTabItem.h"
#include "CCActionCallFunc.h"
#include "CCActions.h"
#include "CCommAwardPanel.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "ConfigManager.h"
#include "ListTeardown.h"
#include "ORVLDef.h"
#include "PanelLayout.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "SubScenePages.h"
#include "TimeAction.h"
#include "Toast.h"
#include "ogeometry.h"

namespace tessel {

namespace buisiness_scene {

const int32_t kAwardTitle = 1;
const int32_t kRankBeauty = 1005;
const int32_t kReachedTarget = 2;
const float kToastSeconds = 2.0f;

// A beauty won or being won whose place in the list is not after beauty 1005's.
bool beautyCondition(const CommData& data) {
    ORVL::TBeautyCF limit;
    data.getBeautyCF(kRankBeauty, limit);
    for (const auto& entry : data.m_stLoginData.beauties) {
        const int16_t state = entry.second.beauty.state;
        if (state != 2 && state != 3)
            continue;
        ORVL::TBeautyCF row;
        // A nonzero result is taken as found, so an entry without a configuration row is passed
        // over. Equal ranks count, so beauty 1005 itself satisfies the rule when its state is 2 or
        // 3.
        if (data.getBeautyCF(entry.first, row) != 0 && row.listRank <= limit.listRank)
            return true;
    }
    return false;
}

// The first charge-and-consume row that has not ended, or null.
const ORVL::TChargeAndConsumeActiveCF* currentChargeRow(const CommData& data) {
    const int32_t now = data.getServerNow();
    for (const ORVL::TChargeAndConsumeActiveCF& row : data.m_stConfData.chargeAndConsumeActives) {
        // Only the closing time is tested: the first such row in configuration order wins, even if
        // its period has not begun. A row whose closeTime equals now has ended.
        if (row.closeTime > now)
            return &row;
    }
    return nullptr;
}

// The live test comes before the lookup, so the scene table is read only while the hub is reported
// live. An entry of another type becomes null through the cast.
CBuisinessScene* liveHub() {
    SceneManager* scenes = SceneManager::getInstance();
    if (!scenes->isLive(SCENE_BUISINESS))
        return nullptr;
    return dynamic_cast<CBuisinessScene*>(scenes->m_mapScene[SCENE_BUISINESS]);
}

} // namespace buisiness_scene

using namespace buisiness_scene;

// Builds only the frame: tab list, decoration and close sprite. Tabs wait for showMap and pages
// for their first selection. Either sprite may be missing from the project, and its pointer then
// stays null.
CBuisinessScene::CBuisinessScene(CProject* project) : SceneBase(project) {
    setProject(project);
    loadMapScene(kStudioScene);
    setHasRollMsgBar(true, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);
    m_nBackMode = BACK_MODE_PREVIOUS;
    // The row has its full length from the start, so a sub-scene index is also the slot number and
    // a closed tab is a null slot.
    m_vTabs.assign(SUB_SCENE_COUNT, nullptr);
    m_pTabList = new BaseList();
    if (CABase* base = panelLayoutBase(*this, kStudioScene, 0, kTabListBase)) {
        m_pTabList->setPosition(base->getX(), base->getY());
        m_pTabList->setSize(base->getWidth(), base->getHeight());
    }
    // The priorities 9, 10 and 11 fix the order of list, decoration and close sprite;
    // sortSubComponent at the end applies them.
    m_pTabList->setShowPriority(9);
    append(m_pTabList);
    m_pDecoration = copyProjectSprite(project, kDecorationObject);
    if (m_pDecoration != nullptr) {
        m_pDecoration->setShowPriority(10);
        m_pDecoration->setFocusable(false);
        append(m_pDecoration);
    }
    m_pCloseSprite = copyProjectSprite(project, kCloseObject);
    if (m_pCloseSprite != nullptr) {
        m_pCloseSprite->setPosition(kCloseX, kCloseY);
        m_pCloseSprite->setShowPriority(11);
        // itemAction reads this value: a sprite holding 0 leads back to the home scene.
        m_pCloseSprite->setIntValue(0, 0);
        m_pCloseSprite->Component::m_bClickable = true;
        m_pCloseSprite->setActionListener(this);
        append(m_pCloseSprite);
    }
    sortSubComponent();
}

// The tabs are detached and deleted while their list still exists, and only then the list itself.
// The award panel is not deleted here, because execute put it on the recycle list.
CBuisinessScene::~CBuisinessScene() {
    removeAllPopComponent();
    clearTabs();
    // Deleted without being removed: the child list is not touched again.
    delete m_pTabList;
    delete m_pDecoration;
    delete m_pCloseSprite;
    for (auto& entry : m_mapSubScenes)
        delete entry.second;
}

// m_vTabs owns the tabs and the list merely displays them, so they are taken off the list before
// they are deleted. The slots are set to null but kept, ready for showMap to fill again.
void CBuisinessScene::clearTabs() {
    if (m_pTabList != nullptr)
        takeAllListItem(*m_pTabList);
    for (CBuisinessTabItem*& tab : m_vTabs) {
        delete tab;
        tab = nullptr;
    }
}

CBuisinessTabItem* CBuisinessScene::tabAt(int32_t index) const {
    // The sign is tested before the cast, since -1 as a size_t would be a huge number.
    return index >= 0 && static_cast<size_t>(index) < m_vTabs.size() ? m_vTabs[static_cast<size_t>(index)] : nullptr;
}

bool CBuisinessScene::tabOpen(int32_t index) const {
    const CommData& data = *m_pCommData;
    switch (index) {
    case SUB_ANNOUNCE:
        return checkWonderfulAnnounceSceneOpen();
    case SUB_CHARGE_GIFT:
    case SUB_CONSUME_GIFT: {
        const ORVL::TChargeAndConsumeActiveCF* row = currentChargeRow(data);
        // Type 2 closes the charge tab and type 1 the consume tab; a row of another type opens
        // both. With activeType 1 the charge tab compares 1 with 2 and opens, while the consume
        // tab compares 1 with 1 and stays closed.
        return checkChargeAndConsumeOpen() && row != nullptr && row->activeType != (index == SUB_CHARGE_GIFT ? 2 : 1);
    }
    case SUB_TURNTABLE:
        return checkTurnTableOpen();
    case SUB_CHARGE_TURNTABLE:
        return checkChargeTurnTableOpen();
    case SUB_LIMIT_SALE:
        return checkLimitSaleOpen();
    case SUB_LIMIT_GIFT:
        return checkLimitGiftOpen();
    case SUB_ITEM_EXCHANGE:
        return checkExchangeActiveOpen(ITEM_EXCHANGE_ACTIVE);
    case SUB_SCORE_RANK:
        return checkExchangeActiveOpen(SCORE_RANK_ACTIVE);
    case SUB_CHAIN_BOXING:
        return checkChainActiveOpen(CHAIN_BOXING) != 0 &&
               m_pConfigManager->checkOpen(ORVLDef::OPEN_BEAUTY_QUIXIANG_LVL, false);
    case SUB_CHAIN_CHARM:
    case SUB_CHAIN_ROSE:
        // The page number gives the chain type by subtracting the offset: SUB_CHAIN_CHARM is 10,
        // and 10 - 8 is CHAIN_CHARM, 2.
        return checkChainActiveOpen(index - kChainPageOffset) != 0 && beautyCondition(data);
    case SUB_CHAIN_GET_GENERAL:
    case SUB_CHAIN_GJXS:
    case SUB_CHAIN_YTTX:
        return checkChainActiveOpen(index - kChainPageOffset) != 0 && data.isPassedMap(3, 4);
    case SUB_CHAIN_FENGLIU:
    case SUB_CHAIN_EQUIP:
    case SUB_COST_ITEM:
        return checkChainActiveOpen(index - kChainPageOffset) != 0;
    default:
        return false;
    }
}

// Every call throws the old tabs away and asks the open rules again, so pointers to tabs do not
// outlive it. The pages in m_mapSubScenes are left alone.
void CBuisinessScene::showMap(const TScenePara* para) {
    SceneBase::showMap(para);
    clearTabs();
    m_nDefaultSubScene = 0;
    int position = 0;
    for (int32_t index = 0; index < SUB_SCENE_COUNT; ++index) {
        if (!tabOpen(index))
            continue;
        auto* tab = new CBuisinessTabItem(getProject());
        tab->setItem(index);
        // Slot 0 carries the sub-scene index, which itemAction reads back when the tab is clicked.
        tab->setIntValue(0, index);
        const bool keyed =
            index == SUB_CHAIN_GJXS || index == SUB_CHAIN_YTTX || index == SUB_CHAIN_EQUIP || index == SUB_COST_ITEM;
        // Slot 1 holds the key of the current step for these chain tabs, but the number of open
        // events for SUB_COST_ITEM, and 0 for the rest.
        tab->setIntValue(1, keyed ? checkChainActiveOpen(index - kChainPageOffset) : 0);
        tab->Component::m_bClickable = true;
        tab->setActionListener(this);
        m_vTabs[static_cast<size_t>(index)] = tab;
        // List positions count open tabs only, so the row has no gaps. With indices 0, 3 and 5
        // open the positions are 0, 1 and 2.
        m_pTabList->insertListItem(tab, position++);
        // The first open tab is taken as default only once in the hub's life. Later visits go back
        // to the page that was on show, which showNotify sees to.
        if (m_bFirstTab) {
            m_nDefaultSubScene = index;
            m_bFirstTab = false;
        }
    }
    // The fields are copied because the caller's structure may be a local, as in playAniEnd. A
    // call without parameters also clears the flag, so an older set is not used again.
    m_bHasPara = para != nullptr;
    if (para != nullptr) {
        m_nParaArg = para->arg;
        m_nParaArg2 = para->arg2;
        m_nParaReturnScene = para->returnScene;
        m_nParaMode = para->mode;
    }
}

// Accepts any number, unlike setCurSubScene. A valid index whose tab is closed still gets its
// page; tabAt is then null and no tab is highlighted.
void CBuisinessScene::showPage(int32_t index) {
    if (index < 0 || index >= SUB_SCENE_COUNT) {
        // No page and no tab for an index the hub does not have.
        m_nCurSubScene = -1;
        m_pCurSubScene = nullptr;
        for (auto& entry : m_mapSubScenes) {
            if (entry.second != nullptr)
                entry.second->setVisible(false);
        }
        setState(nullptr);
        return;
    }
    setCurSubScene(static_cast<eBuisinessSubSceneIndex>(index));
    setState(tabAt(index));
}

void CBuisinessScene::showNotify() {
    // The tree walk would tell every page it is shown; a page hears it from its
    // selection only, so the page on show is not told again when the hub returns.
    std::vector<std::pair<int, SceneBase*>> pages;
    for (auto& entry : m_mapSubScenes) {
        const int at = entry.second != nullptr ? getComponentIndexOf(entry.second) : -1;
        if (at >= 0)
            pages.push_back({at, entry.second});
    }
    // The positions are recorded before anything is removed, and they are distinct, so the sort
    // goes by position alone.
    std::sort(pages.begin(), pages.end());
    for (auto it = pages.rbegin(); it != pages.rend(); ++it)
        remove(it->second);
    SceneBase::showNotify();
    // Inserting in ascending order puts each page back at its old place. For pages from 3 and 5,
    // inserting 5 first would put it into a list still short of the page at 3.
    for (const auto& page : pages)
        insert(page.second, page.first);
    if (m_bHasPara) {
        // The parameters serve one showNotify; a later one without a new showMap returns to the
        // page on show.
        m_bHasPara = false;
        // arg2 chooses the page, and the page then receives the whole stored set through its own
        // showMap.
        showPage(m_nParaArg2);
        if (m_pCurSubScene != nullptr) {
            TScenePara para;
            para.arg = m_nParaArg;
            para.arg2 = m_nParaArg2;
            para.returnScene = m_nParaReturnScene;
            para.mode = m_nParaMode;
            m_pCurSubScene->showMap(&para);
        }
    } else {
        if (m_pCurSubScene != nullptr)
            m_nDefaultSubScene = m_nCurSubScene;
        showPage(m_nDefaultSubScene);
    }
    // Comes last on both paths, after the page has been chosen.
    refershTabFlag();
}

SceneBase* CBuisinessScene::newScene(eBuisinessSubSceneIndex index) {
    const BuisinessPageEntry* entry = BuisinessPages::find(index);
    if (entry == nullptr || entry->make == nullptr)
        return nullptr;
    return entry->make(this, getProject(), index);
}

void CBuisinessScene::setCurSubScene(eBuisinessSubSceneIndex index) {
    m_nCurSubScene = index;
    // The maker is passed as a function, so no page has to be built when the map already holds one
    // for this index.
    showSubScenePage(*this, kStudioScene, kPageAreaBase, m_mapSubScenes, m_pCurSubScene, index,
                     [this, index] { return newScene(index); });
}

void CBuisinessScene::setState(Component* tab) {
    for (CBuisinessTabItem* each : m_vTabs) {
        if (each != nullptr)
            each->setState(each == tab);
    }
}

void CBuisinessScene::refershTabFlag() {
    for (CBuisinessTabItem* tab : m_vTabs) {
        if (tab != nullptr)
            tab->refreshFlag();
    }
}

// Keeps the pair until the award reply: execute passes it to the panel, whose callback brings it
// back to gotoRefresh. A page must therefore call this before that reply arrives.
void CBuisinessScene::setCurChainType(int32_t chainType, int32_t activeId) {
    m_nAwardChainType = chainType;
    m_nAwardActiveId = activeId;
}

bool CBuisinessScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    // An action that names a component other than the hub belongs to the page. Without a page it
    // is refused here and does not reach the tab and close tests below.
    if (item != nullptr && item != this)
        return m_pCurSubScene != nullptr && m_pCurSubScene->itemAction(source, item);
    if (auto* tab = dynamic_cast<CBuisinessTabItem*>(source)) {
        const int32_t index = tab->getIntValue(0);
        if (index >= 0 && index < SUB_SCENE_COUNT) {
            setCurSubScene(static_cast<eBuisinessSubSceneIndex>(index));
            setState(tab);
        }
        return true;
    }
    if (auto* sprite = dynamic_cast<CSprite*>(source)) {
        // A sprite with another value is still reported as taken, but nothing happens.
        if (sprite->getIntValue(0) == 0)
            SceneManager::getInstance()->showScene(SCENE_HOME, nullptr, true);
        return true;
    }
    return false;
}

// The two commands handled below do not end the call: they fall through to the page, whose result
// is returned. A reply without payload stops here and the page does not see it.
bool CBuisinessScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    if (event == EVENT_NET_REPLY) {
        if (payload == nullptr)
            return false;
        auto* notify = static_cast<TTransNotify*>(payload);
        if (notify->code == 0 && notify->cmd == CMD_QUERY_MY_LEAGUE) {
            if (m_pCommData->m_stLeagueData.leagueId != 0)
                SceneManager::getInstance()->showScene(SCENE_HALL, nullptr, true);
        } else if (notify->code == 0 && notify->cmd == CMD_GET_ACTIVE_AWARD) {
            // The panel is made at the first award reply and reused, which is why its items are
            // cleared before each filling.
            if (m_pAwardPanel == nullptr) {
                m_pAwardPanel = new CCommAwardPanel(this, kAwardTitle, true);
                addToRecycleList(m_pAwardPanel);
            }
            if (m_pCommData->m_vActiveAwards.empty()) {
                Toast::show("奖励为空！", false, kToastSeconds, 0.0f);
            } else {
                m_pAwardPanel->clearAndDestroyItems();
                m_pAwardPanel->regActiveCallBack(awardpanel_selector(CBuisinessScene::gotoRefresh), m_nAwardChainType,
                                                 m_nAwardActiveId);
                m_pAwardPanel->appendAwards(m_pCommData->m_vActiveAwards);
                m_pAwardPanel->show();
            }
            // Runs for an empty award list too, since the claim may have changed what the tabs'
            // flags show.
            refershTabFlag();
        }
    }
    return m_pCurSubScene != nullptr && m_pCurSubScene->execute(event, payload);
}

void CBuisinessScene::gotoRefresh(int32_t chainType, int32_t activeId) {
    gotoNextBeautyActive(chainType, activeId);
}

// Works without a hub up to the final step, as it reads the model through the scene host. It moves
// on only if the claim window holds and the record is both reached and claimed.
void CBuisinessScene::gotoNextBeautyActive(int32_t, int32_t activeId) {
    SceneHost* host = SceneManager::getHost();
    CommData* data = host != nullptr ? host->getCommData() : nullptr;
    if (data == nullptr)
        return;
    ORVL::TChainActiveCF step;
    data->getChainActiveCf(activeId, step);
    if (!chainWindowHolds(step, true))
        return;
    const ORVL::TChainActiveDb& record = data->m_stProfile.chainActives[activeId];
    if (record.state != kReachedTarget || !record.claimed)
        return;
    CBuisinessScene* hub = liveHub();
    // A next id of 0 marks the end of the chain, so a live hub is merely shown again.
    if (step.nextActiveId == 0) {
        if (hub != nullptr)
            hub->showNotify();
        return;
    }
    ORVL::TChainActiveCF next;
    data->getChainActiveCf(step.nextActiveId, next);
    // Limits the type to 1 through 9, so that adding the offset of 8 yields a page from 9 to 17.
    if (next.chainType < CHAIN_BOXING || next.chainType > CHAIN_COST_ITEM)
        return;
    if (hub == nullptr)
        return;
    // If the next chain type has no current step there is no page to move to, and the hub just
    // refreshes.
    if (checkChainActiveOpen(next.chainType) != 0)
        hub->doRefreshAction(next.chainType + kChainPageOffset);
    else
        hub->showNotify();
}

void CBuisinessScene::doRefreshAction(int32_t subScene) {
    // Stored in a member because the callback at the end of the sequence takes no argument.
    m_nNextSubScene = subScene;
    CCCallFunc* end = CCCallFunc::create(this, callfunc_selector(CBuisinessScene::playAniEnd));
    CAction* effect = copyProjectAction(getProject(), kStepObject, kStepAction);
    if (effect == nullptr) {
        // Without the effect the end callback still runs, so the change of page does not depend on
        // the artwork.
        runAction(CCSequence::create(end, nullptr));
        return;
    }
    effect->setFocusable(false);
    // A single pass gives the effect a definite length, which TimeAction uses; the page changes
    // when that time is over.
    effect->m_bLoop = false;
    effect->setScale(kStepScale);
    effect->resetAction();
    effect->StartAnim(false);
    opoint at(kStepX, kStepY);
    runAction(CCSequence::create(TimeAction::create(effect->GetActionTotalTimeOfSecond(), this, effect, &at, true), end,
                                 nullptr));
}

void CBuisinessScene::playAniEnd() {
    // Here 0 stands for no pending page. SUB_ANNOUNCE shares that number, but the chain pages
    // passed in from gotoNextBeautyActive start at 9.
    if (m_nNextSubScene == 0)
        return;
    TScenePara para;
    para.arg2 = m_nNextSubScene;
    SceneManager* scenes = SceneManager::getInstance();
    scenes->showScene(SCENE_BUISINESS, &para, true);
    // showMap only stores the parameters; this call makes a live hub apply them.
    if (CBuisinessScene* hub = liveHub())
        hub->showNotify();
}

} // namespace tessel
