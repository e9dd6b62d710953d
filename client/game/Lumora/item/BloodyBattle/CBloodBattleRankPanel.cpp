/*
 * Runs a pop-up with three tabs whose contents are built on demand. Each tab handler stores its
 * sprite in m_pCurTab and calls switchTab, which makes the matching container if needed, shows it
 * and hides the others. The show method goes through switchTab too, so the first opening already
 * has today's list and a later one keeps the tab last chosen. The award container reads its table
 * once, while being constructed, and scrolls to the first row that can be claimed.
 */
#include "CBloodBattleRankPanel.h"

#include <cstdint>

#include "BaseList.h"
#include "BloodBattleRankRows.h"
#include "CABase.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "ScrollList.h"
#include "SectRankMsg.h"
#include "StringItem.h"

namespace tessel {

namespace blood_battle_rank_panel {

const int kSelectedFrame = 1;
const int kPlainFrame = 0;

// Gives a part the bounds of a layout base; with no base the part keeps the bounds it had.
void placeOn(Component& part, CABase* base) {
    if (base != nullptr)
        part.initBound(base->getX(), base->getY(), base->getWidth(), base->getHeight());
}

} // namespace blood_battle_rank_panel

// ---- ranking tabs ---------------------------------------------------------------

BloodBattleRankContainer::BloodBattleRankContainer(SceneBase* scene, const std::vector<ORVL::TArenaUserData>&)
    : m_pScene(scene) {
    setProject(scene != nullptr ? scene->getProject() : nullptr);
    loadMapScene(kStudioScene, true);
    m_pList = new BaseList();
    blood_battle_rank_panel::placeOn(*m_pList, panelLayoutBase(*this, kStudioScene, 0, kListBase));
    append(m_pList);
    // The destructor below deletes just the rows; the list itself is left to the recycle list.
    addToRecycleList(m_pList);
    for (int i = 0; i < kRows; ++i) {
        auto* row = new BloodyBattleRankItem(scene);
        row->bindData(ORVL::TArenaUserData());
        // The current size as index puts each row behind the ones before it.
        m_pList->insertListItem(row, static_cast<int>(m_pList->getList().size()));
    }
}

BloodBattleRankContainer::~BloodBattleRankContainer() {
    deleteAllListItem(*m_pList);
}

// Does nothing in place of the pop-up's own hide: this container is a child of the ranking panel,
// whose switchTab shows and hides it with setVisible.
void BloodBattleRankContainer::hide() {}

// ---- award tab -------------------------------------------------------------------

BloodBattleRankAwardContainer::BloodBattleRankAwardContainer(SceneBase* scene) : m_pScene(scene) {
    setProject(scene != nullptr ? scene->getProject() : nullptr);
    loadMapScene(kStudioScene, true);
    m_pList = new ScrollList();
    blood_battle_rank_panel::placeOn(*m_pList, panelLayoutBase(*this, kStudioScene, 0, kListBase));
    append(m_pList);
    addToRecycleList(m_pList);
    // Must come after the list is made, since loading starts with clear, which uses m_pList
    // without a test.
    loadPanelInfo();
}

BloodBattleRankAwardContainer::~BloodBattleRankAwardContainer() {
    clear();
}

void BloodBattleRankAwardContainer::hide() {
    setVisible(false);
}

// Resets the scroll position along with the rows, so an offset meant for the old rows is not
// applied to new ones.
void BloodBattleRankAwardContainer::clear() {
    deleteAllListItem(*m_pList);
    m_pList->setViewPortX(0);
}

// Replaces whatever the list holds, so it can be called again. When there is no common data or no
// table under the key, the list stays empty at offset 0.
void BloodBattleRankAwardContainer::loadPanelInfo() {
    clear();
    CommData* data = panelCommData();
    if (data == nullptr)
        return;
    auto table = data->m_stConfData.pvpWeekAwards.find(kAwardKey);
    if (table == data->m_stConfData.pvpWeekAwards.end())
        return;
    std::vector<BloodBattleRankAwardItem*> rows;
    for (const ORVL::TPvpWeekAward& award : table->second) {
        auto* row = new BloodBattleRankAwardItem(m_pScene);
        row->setActionListener(m_pScene);
        row->bindData(award);
        rows.push_back(row);
    }
    // The table's last row comes first.
    int at = 0;
    // The test runs before the decrement, so the unsigned index never wraps inside the body. With
    // three rows it takes 2, 1, 0 and inserts them at 0, 1, 2; with none the body is skipped.
    for (size_t i = rows.size(); i-- > 0;)
        m_pList->insertListItem(rows[i], at++);

    // Bring the first claimable row into view: its left edge to the middle of
    // the list, or the list's end when the rows from it on fill at most half.
    const std::vector<Component*>& shown = m_pList->getList();
    const int64_t listWidth = m_pList->getWidth();
    // The left edge of row i: the summed widths of the rows before it. If no row can be claimed,
    // the loop runs out and the offset stays 0.
    int64_t x = 0;
    for (size_t i = 0; i < shown.size(); ++i) {
        auto* row = dynamic_cast<BloodBattleRankAwardItem*>(shown[i]);
        const int64_t w = shown[i]->getWidth();
        if (row == nullptr || !row->m_bCanClaim) {
            x += w;
            continue;
        }
        // The row already fits whole at offset 0. In a list 400 wide with rows of 100, index 3
        // starts at 300, which is not above 400 - 100, so nothing scrolls.
        if (x <= listWidth - w)
            return;
        int64_t end = x;
        for (size_t k = i; k < shown.size(); ++k)
            end += shown[k]->getWidth();
        // Takes the remaining rows to be as wide as this one. With ten rows of 100 in a list of
        // 400, index 5 has x 500 and rest 500, above 200, so the offset is 500 - 200 = 300. Index
        // 8 has rest 200, not above 200, so the offset is 1000 - 400 = 600, the list's end.
        const int64_t rest = w * static_cast<int64_t>(shown.size() - i);
        m_pList->setViewPortX(static_cast<int>(rest > listWidth / 2 ? x - listWidth / 2 : end - listWidth));
        return;
    }
}

// ---- the pop-up --------------------------------------------------------------------

CBloodBattleRankPanel::CBloodBattleRankPanel(CProject* project, SceneBase* scene)
    : CommonPopPanel(scene), m_pScene(scene) {
    setProject(project);
    loadMapScene(kStudioScene);
    init();
}

CBloodBattleRankPanel::~CBloodBattleRankPanel() = default;

void CBloodBattleRankPanel::init() {
    // Ties each tab's member, sprite number and handler together. The cast to the callback type
    // drops the class from the handler's type, so the target registered with it must be a
    // CBloodBattleRankPanel, as this is.
    struct Tab {
        CSprite** member;
        int sprite;
        bool (CBloodBattleRankPanel::*action)(XAPPNode*, XAPPNode*);
    } tabs[] = {{&m_pTodayTab, kTodayTabSprite, &CBloodBattleRankPanel::gotoSeeTodayRank},
                {&m_pLastDayTab, kLastDayTabSprite, &CBloodBattleRankPanel::gotoSeeLastDayRank},
                {&m_pAwardTab, kAwardTabSprite, &CBloodBattleRankPanel::gotoSeeAwards}};
    for (const Tab& tab : tabs) {
        *tab.member = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, tab.sprite));
        if (*tab.member == nullptr)
            continue;
        (*tab.member)->m_bPressEffect = false;
        (*tab.member)->registerItemActionCallback(this, static_cast<SEL_ItemActionCallback>(tab.action));
    }
    if (CABase* close = panelSceneSprite(*this, kStudioScene, kCloseSprite))
        close->registerItemActionCallback(this, itemaction_selector(CBloodBattleRankPanel::gotoCloseItemAction));
    m_pMyRankKey = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kMyRankKeyBase), "我的排名：");
    m_pMyRankKey->setFocusable(false);
    append(m_pMyRankKey);
    addToRecycleList(m_pMyRankKey);
    m_pMyRankText = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kMyRankBase), "第0名");
    m_pMyRankText->setFocusable(false);
    append(m_pMyRankText);
    addToRecycleList(m_pMyRankText);
    // Selects a tab without building its content; that waits for switchTab. A missing today sprite
    // leaves this null, and switchTab then does nothing until another tab is pressed.
    m_pCurTab = m_pTodayTab;
}

bool CBloodBattleRankPanel::gotoSeeTodayRank(XAPPNode*, XAPPNode*) {
    m_pCurTab = m_pTodayTab;
    switchTab();
    return true;
}

bool CBloodBattleRankPanel::gotoSeeLastDayRank(XAPPNode*, XAPPNode*) {
    m_pCurTab = m_pLastDayTab;
    switchTab();
    return true;
}

bool CBloodBattleRankPanel::gotoSeeAwards(XAPPNode*, XAPPNode*) {
    m_pCurTab = m_pAwardTab;
    switchTab();
    return true;
}

bool CBloodBattleRankPanel::gotoCloseItemAction(XAPPNode*, XAPPNode*) {
    hide();
    return true;
}

bool CBloodBattleRankPanel::itemAction(Component*, Component*) {
    return false;
}

// Shows the content of m_pCurTab, making it on the first visit. The null test comes first because
// a missing tab sprite is null as well and would otherwise match.
void CBloodBattleRankPanel::switchTab() {
    if (m_pCurTab == nullptr || (m_pCurTab != m_pTodayTab && m_pCurTab != m_pLastDayTab && m_pCurTab != m_pAwardTab))
        return;
    // Stays null when the tab's content exists already, so a container is appended, put on the
    // recycle list and placed just once.
    CommonPopPanel* made = nullptr;
    if (m_pCurTab == m_pTodayTab && m_pTodayRankList == nullptr)
        made = m_pTodayRankList = new BloodBattleRankContainer(m_pScene, {});
    else if (m_pCurTab == m_pLastDayTab && m_pLastDayRankList == nullptr)
        made = m_pLastDayRankList = new BloodBattleRankContainer(m_pScene, {});
    else if (m_pCurTab == m_pAwardTab && m_pAwardList == nullptr)
        made = m_pAwardList = new BloodBattleRankAwardContainer(m_pScene);
    if (made != nullptr) {
        append(made);
        addToRecycleList(made);
        blood_battle_rank_panel::placeOn(*made, panelLayoutBase(*this, kStudioScene, 0, kContentBase));
    }
    // Filled after the creation step, so it picks up a container made in this same call.
    struct Content {
        CSprite* tab;
        Component* content;
    } contents[] = {{m_pTodayTab, m_pTodayRankList}, {m_pLastDayTab, m_pLastDayRankList}, {m_pAwardTab, m_pAwardList}};
    for (const Content& c : contents) {
        // The current tab is not null at this point, so an entry with a missing sprite cannot
        // count as selected.
        const bool selected = c.tab == m_pCurTab;
        if (c.content != nullptr)
            c.content->setVisible(selected);
        if (c.tab != nullptr)
            c.tab->SetSubIndex(selected ? blood_battle_rank_panel::kSelectedFrame
                                        : blood_battle_rank_panel::kPlainFrame);
    }
}

void CBloodBattleRankPanel::show() {
    if (m_pScene == nullptr)
        return;
    // Runs before the panel is shown, so the selected content and tab frames are in place when it
    // appears.
    switchTab();
    showCentredOn(*this, *m_pScene);
}

void CBloodBattleRankPanel::hide() {
    // Leaves the scene's pop-ups alone when there is no scene or none is open.
    if (m_pScene != nullptr && m_pScene->getPopComponentsCount() > 0)
        removeFromPopups(m_pScene);
}

} // namespace tessel
