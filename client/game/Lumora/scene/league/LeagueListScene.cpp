/*
 * Runs one row list over four sources: two ranked lists, the search results and the leagues
 * applied to. A request for any of them first writes its source into the model's m_nLeagueListTab,
 * and the reply in execute() redraws from that value. Redrawing takes three calls in a fixed
 * order: refresh() deletes and remakes the rows, refreshBtn() sets the tab frames, and sortList()
 * filters, orders and inserts the rows. m_nListTab separately remembers which tab is chosen, and
 * with it the sort order.
 */
#include "LeagueListScene.h"

#include <algorithm>
#include <exception>

#include "BaseList.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommRefresh.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "CreateLeaguePanel.h"
#include "LeagueCommon.h"
#include "LeagueHotData.h"
#include "LeagueListItem.h"
#include "LeagueMsg.h"
#include "ListTeardown.h"
#include "ORVLDef.h"
#include "PanelLayout.h"
#include "PlainText.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "StringItem.h"
#include "TextUtil.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace {
const int kLeagueListFont = 18;

// Null when the tag has no sprite or it is not a CSprite; callers test for that or pass the result
// to leagueListFrame(), which ignores null.
CSprite* leagueListSprite(LeagueListScene& scene, int tag) {
    return dynamic_cast<CSprite*>(panelSceneSprite(scene, LeagueListScene::kStudioScene, tag));
}
void leagueListFrame(CSprite* sprite, bool pressEffect, int frame) {
    if (sprite == nullptr)
        return;
    sprite->m_bPressEffect = pressEffect;
    sprite->SetSubIndex(frame);
}
// The request goes to whichever scene is shown, with the waiting indicator.
template <class R> void leagueListSend(LeagueListScene& scene, int cmd, R& in) {
    queueRequestOn(scene.m_pCommData, scene.m_pProtocolTransfer, nullptr, cmd, in, true);
}
} // namespace

LeagueListScene::LeagueListScene(CProject* project) : SceneBase(project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pList = new BaseList();
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kListBase))
        m_pList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    else
        m_pList->initBound(0, 0, 0, 0);
    append(m_pList);
    addToRecycleList(m_pList);
    addToRecycleList(panelKeyLabel(*this, kStudioScene, kSearchCaptionBase, "搜索帮派", 0, kFactory));
    m_pLeagueNameText = panelKeyLabel(*this, kStudioScene, kLeagueNameBase, "", 0, kFactory);
    m_pLeagueNameText->setAlign(1);
    addToRecycleList(m_pLeagueNameText);

    CABase* place = panelLayoutBase(*this, kStudioScene, 0, kSearchBoxBase);
    // Without the layout element the box is still created, 0 by 0 at the origin, so
    // onRequestSearch() can read m_pSearchBox without a null check.
    const int w = place != nullptr ? place->getWidth() : 0;
    const int h = place != nullptr ? place->getHeight() : 0;
    m_pSearchBox = CCEditBox::create(osize(w, h), kLeagueListFont);
    m_pSearchBox->setSize(osize(w, h));
    m_pSearchBox->setActionListener(this);
    m_pSearchBox->setPosition(place != nullptr ? place->getX() : 0, place != nullptr ? place->getY() : 0);
    m_pSearchBox->setFontSize(kLeagueListFont);
    m_pSearchBox->setFontColor(0xFFFFFFFF);
    m_pSearchBox->setPlaceHolder("输入帮派ID");
    m_pSearchBox->setPlaceholderFontColor(0xFFFFFFFF);
    m_pSearchBox->setMaxLength(kSearchMaxLength);
    m_pSearchBox->setInputMode(EDIT_BOX_INPUT_MODE_ANY);
    m_pSearchBox->setReturnType(KEYBOARD_RETURN_DONE);
    m_pSearchBox->setDelegate(this);
    append(m_pSearchBox);
    addToRecycleList(m_pSearchBox);

    m_pBackToList = takeSceneSprite(*this, kStudioScene, kBackToListTag);
    if (m_pBackToList != nullptr) {
        m_pBackToList->m_bClickable = true;
        // The qualified name reaches Component's own field, which a field of the same name in a
        // derived class would hide.
        m_pBackToList->Component::m_bClickable = true;
        m_pBackToList->setFocusable(true);
        m_pBackToList->setIntValue(0, kBackToListTag);
        m_pBackToList->setActionListener(this);
        // Appears only after a search that found something; reSet() hides it again.
        m_pBackToList->setVisible(false);
    }
}

LeagueListScene::~LeagueListScene() {
    // The rows belong to m_vItems and not to the recycle list, so they are deleted here, while
    // m_pList still exists.
    clear();
}

void LeagueListScene::handle(float dt) {
    SceneBase::handle(dt);
}

// Nothing is drawn here; showNotify() does it through reSet().
void LeagueListScene::showMap(const TScenePara*) {}

void LeagueListScene::showNotify() {
    SceneBase::showNotify();
    reSet();
}

void LeagueListScene::hideNotify() {
    SceneBase::hideNotify();
    clear();
}

// Frame 1 marks the selected sub-tab. The frame is also the only record of that choice: sceneTap()
// reads it back to ignore a tap on the selected one.
void LeagueListScene::showTabFrames(bool listSelected) {
    leagueListFrame(leagueListSprite(*this, kListSubTabTag), false, listSelected ? 1 : 0);
    leagueListFrame(leagueListSprite(*this, kApplySubTabTag), false, listSelected ? 0 : 1);
}

// Draws what the model already holds at once. If the stored list was too old, the request sent
// first brings a reply that draws everything again.
void LeagueListScene::reSet() {
    onRequestRankList(false);
    showTabFrames(true);
    if (m_pBackToList != nullptr)
        m_pBackToList->setVisible(false);
    refresh();
    refreshBtn();
    sortList();
}

void LeagueListScene::refreshBtn() {
    CSprite* b = leagueListSprite(*this, kTabBTag);
    CSprite* a = leagueListSprite(*this, kTabATag);
    // The press effect is taken off both tabs first; the branches below give it back only to the
    // tab that is not chosen.
    for (CSprite* tab : {a, b})
        if (tab != nullptr)
            tab->m_bPressEffect = false;
    // With m_nListTab 1, tab A shows frame 2 and tab B frame 0 with the press effect; with 0 the
    // two change places.
    if (m_nListTab == 1) {
        leagueListFrame(b, true, 0);
        if (a != nullptr)
            a->SetSubIndex(2);
    } else if (m_nListTab == 0) {
        if (b != nullptr)
            b->SetSubIndex(2);
        leagueListFrame(a, true, 0);
    }
}

void LeagueListScene::refresh() {
    clear();
    CommData& data = *m_pCommData;
    const std::vector<ORVL::THotDataInfo>* source = nullptr;
    // The model keeps the ranked lists by index: kind 102 is entry 0 and kind 103 is entry 1. An
    // unknown mode leaves source null and the list empty.
    switch (data.m_nLeagueListTab) {
    case kKindB:
        source = &data.m_vLeagueLists[0];
        break;
    case kKindA:
        source = &data.m_vLeagueLists[1];
        break;
    case kModeApplied:
        source = &m_vApplyInfos;
        break;
    case kModeSearch:
        source = &data.m_vLeagueSearchResults;
        break;
    default:
        break;
    }
    if (source != nullptr) {
        for (const ORVL::THotDataInfo& entry : *source) {
            // An entry without a uid names no league and gets no row.
            if (entry.uid.empty())
                continue;
            auto* row = new LeagueListItem(this);
            row->bindData(entry);
            row->setActionListener(this);
            // The row is only collected here. It reaches the screen when sortList() inserts it, so
            // each refresh() must be followed by that call.
            m_vItems.push_back(row);
        }
    }
    m_pLeagueNameText->setString(data.m_stLeagueData.leagueId != 0 ? plainText(data.m_stLeagueData.name).c_str()
                                                                   : "您未加入任何帮派");
}

void LeagueListScene::sortList() {
    std::vector<Component*> rows;
    // In the applied view m_bShowAll is false, so a row that is no longer applied to drops out at
    // the next redraw. It stays in m_vItems, which still owns it.
    for (LeagueListItem* row : m_vItems)
        if (m_bShowAll || row->m_bApplied)
            rows.push_back(row);
    if (m_nListTab == 1)
        std::sort(rows.begin(), rows.end(), &LeagueListScene::bSortTimeDown);
    else if (m_nListTab == 0)
        std::sort(rows.begin(), rows.end(), &LeagueListScene::bSortLvlUp);
    // Takes the old rows out without deleting them, because the same objects are inserted again
    // just below. Skipping this would insert them twice when sortList() runs again on the same
    // rows.
    takeAllListItem(*m_pList);
    for (size_t i = 0; i < rows.size(); ++i)
        m_pList->insertListItem(rows[i], static_cast<int>(i));
}

void LeagueListScene::clear() {
    // Both the list and m_vItems are passed because rows left out by the filter are in the vector
    // alone.
    if (m_pList != nullptr)
        deleteAllListItem(*m_pList, m_vItems);
}

// Puts the highest level first, whatever the name suggests: 9 comes before 3. The comparison is
// strict, as std::sort demands, so rows of equal level may land in any order.
bool LeagueListScene::bSortLvlUp(const Component* a, const Component* b) {
    return static_cast<const LeagueListItem*>(a)->m_nLevel > static_cast<const LeagueListItem*>(b)->m_nLevel;
}

// Rows that pass checkCondtion() come first, the others follow with the larger m_nTime ahead. For
// example, a passing row with time 100 precedes failing rows with 300 and 200, which then stand in
// that order.
bool LeagueListScene::bSortTimeDown(const Component* a, const Component* b) {
    // The comparator takes const pointers while checkCondtion() is called on a non-const row,
    // hence the casts.
    auto* x = const_cast<LeagueListItem*>(static_cast<const LeagueListItem*>(a));
    auto* y = const_cast<LeagueListItem*>(static_cast<const LeagueListItem*>(b));
    const bool xIn = x->checkCondtion();
    const bool yIn = y->checkCondtion();
    if (xIn != yIn)
        return xIn;
    // Two passing rows count as equal. Answering true both ways would break the strict ordering
    // std::sort relies on.
    if (xIn)
        return false;
    return x->m_nTime > y->m_nTime;
}

// Fetches the list of the chosen tab: m_nListTab 0 asks for kind 102, any other value for 103.
// Without force, the request is skipped while the stored list is recent enough.
void LeagueListScene::onRequestRankList(bool force) {
    const int kind = m_nListTab != 0 ? kKindA : kKindB;
    const int refreshKind = m_nListTab != 0 ? REFRESH_LEAGUE_RANK_A : REFRESH_LEAGUE_RANK_B;
    if (!force && !checkNeedRefresh(*m_pCommData, refreshKind, 0))
        return;
    // Written before sending because execute() reads it to decide which list's refresh time to
    // stamp and which rows to draw.
    m_pCommData->m_nLeagueListTab = kind;
    ORVL::TLeagueGetListParamIn in;
    in.listKind = kind;
    in.start = 1;
    in.count = kListCount;
    leagueListSend(*this, CMD_GET_LEAGUE_LIST, in);
}

void LeagueListScene::onRequestSearch() {
    int characters = 0;
    const std::string text = leagueBoxText(m_pSearchBox->getText(characters));
    // Returns before the mode is changed, so an empty box leaves the current view alone.
    if (text.empty()) {
        Toast::showText("请输入帮派ID");
        return;
    }
    m_pCommData->m_nLeagueListTab = kModeSearch;
    ORVL::TLeagueSearchParamIn in;
    in.keyword = text;
    leagueListSend(*this, CMD_SEARCH_LEAGUE, in);
}

void LeagueListScene::onRequestMyApply() {
    ORVL::TBatchGetHotDataParamIn in;
    // Hot data is keyed by text, and a league's key is its id after an L: id 42 becomes "L42".
    // execute() builds the same key to find the answer in the model.
    for (int32_t id : m_pCommData->m_stProfile.leagueSelf.appliedLeagueIds)
        in.uids.push_back("L" + std::to_string(id));
    if (in.uids.empty()) {
        Toast::showText("您没有申请门派");
        return;
    }
    m_pCommData->m_nLeagueListTab = kModeApplied;
    queueLeagueHotData(*this, "LeagueListScene", in.uids);
}

void LeagueListScene::onRequestCreateLeague(const char* name) {
    // A null name is treated as an empty one and ends at the message below.
    const std::string text = leagueBoxText(name != nullptr ? name : "");
    if (text.empty()) {
        Toast::showText("请输入帮派名称");
        return;
    }
    ORVL::TLeagueCreateParamIn in;
    in.name = text;
    leagueListSend(*this, CMD_CREATE_LEAGUE, in);
}

void LeagueListScene::onRequestApply(int leagueId) {
    // Applying and withdrawing share one command, so this flag tells execute() which message to
    // show on the reply.
    m_pCommData->m_bLeagueListRequest = true;
    ORVL::TLeagueApplyParamIn in;
    in.leagueId = std::to_string(leagueId);
    in.apply = true;
    leagueListSend(*this, CMD_APPLY_LEAGUE, in);
}

void LeagueListScene::onRequestApplyCancel(int leagueId) {
    m_pCommData->m_bLeagueListRequest = false;
    ORVL::TLeagueApplyParamIn in;
    in.leagueId = std::to_string(leagueId);
    // Withdrawing is the same command as applying, with apply turned off.
    in.apply = false;
    leagueListSend(*this, CMD_APPLY_LEAGUE, in);
}

bool LeagueListScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    // Recognised by its pointer, whatever item it arrives with, so it is tested before the checks
    // on item.
    if (source != nullptr && source == m_pBackToList) {
        sceneTap(kBackToListTag);
        return true;
    }
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr)
        return false;
    // The item says whose sprite was tapped: a row, the create panel or the scene. Each numbers
    // its tags on its own, so the owner must be settled before the tag is read.
    if (auto* row = dynamic_cast<LeagueListItem*>(item)) {
        rowTap(*row, sprite->m_nType);
        return true;
    }
    // The null test keeps a missing item from matching a panel that has not been made yet.
    if (item != nullptr && item == m_pCreatePanel) {
        panelTap(sprite->m_nType);
        return true;
    }
    if (item == this) {
        sceneTap(sprite->m_nType);
        return true;
    }
    return false;
}

void LeagueListScene::sceneTap(int tag) {
    switch (tag) {
    case kBackTag:
        SceneManager::getInstance()->backScene(nullptr);
        break;
    case kTabATag:
    // Shares the branch of tab A, so leaving the search results lands on that tab even if the
    // search began on the other.
    case kBackToListTag:
        m_nListTab = 1;
        // Set here as well as in onRequestRankList(), which returns early when the stored list is
        // recent. Without this line reSet() would then draw the rows of the previous mode.
        m_pCommData->m_nLeagueListTab = kKindA;
        reSet();
        break;
    case kTabBTag:
        m_nListTab = 0;
        m_pCommData->m_nLeagueListTab = kKindB;
        reSet();
        break;
    case kListSubTabTag: {
        CSprite* sub = leagueListSprite(*this, kListSubTabTag);
        // Frame 1 means the list is already shown, so the tap does nothing. Otherwise the request
        // is forced and ignores the list's age.
        if (sub != nullptr && sub->GetSubIndex() != 1)
            onRequestRankList(true);
        break;
    }
    case kApplySubTabTag: {
        CSprite* sub = leagueListSprite(*this, kApplySubTabTag);
        if (sub != nullptr && sub->GetSubIndex() != 1)
            onRequestMyApply();
        break;
    }
    case kSearchTag:
        onRequestSearch();
        break;
    case kFoundTag:
        // Made on the first tap and reused afterwards, even when the checks below then keep it
        // from showing.
        if (m_pCreatePanel == nullptr) {
            m_pCreatePanel = new CreateLeaguePanel(this);
            m_pCreatePanel->setActionListener(this);
            addToRecycleList(m_pCreatePanel);
        }
        // Membership is tested before the level, so a player already in a league gets only that
        // message.
        if (m_pCommData->m_stLeagueData.leagueId != 0)
            Toast::showText("你已经加入了一个帮派");
        else if (m_pConfigManager != nullptr && m_pConfigManager->checkOpen(ORVLDef::LEAGUE_CREATE_LV, true))
            m_pCreatePanel->show();
        break;
    default:
        break;
    }
}

// Called only when the tapped item is m_pCreatePanel, so the pointer is not null here.
void LeagueListScene::panelTap(int tag) {
    switch (tag) {
    case CreateLeaguePanel::kConfirmTag:
        // The name is read before the panel is hidden. An empty one sends nothing, yet the panel
        // still closes.
        onRequestCreateLeague(m_pCreatePanel->nameText().c_str());
        m_pCreatePanel->hide();
        playClickSound();
        break;
    case CreateLeaguePanel::kCancelTag:
    case CreateLeaguePanel::kCloseTag:
        m_pCreatePanel->hide();
        playClickSound();
        break;
    default:
        break;
    }
}

void LeagueListScene::rowTap(LeagueListItem& row, int tag) {
    CommData& data = *m_pCommData;
    switch (tag) {
    // Entering directly is sent without a local check of membership or level; the reply shows the
    // outcome through the league id in the model.
    case LeagueListItem::kEnterTag: {
        ORVL::TLeagueQuickEnterParamIn in;
        in.leagueId = std::to_string(row.m_nLeagueId);
        leagueListSend(*this, CMD_LEAGUE_QUICK_ENTER, in);
        playClickSound();
        break;
    }
    case LeagueListItem::kCancelTag:
        onRequestApplyCancel(row.m_nLeagueId);
        playClickSound();
        break;
    // Three tests in turn: no league yet, level high enough, and room for one more application.
    // The first that fails shows its message and nothing is sent.
    case LeagueListItem::kApplyTag: {
        if (data.m_stLeagueData.leagueId != 0) {
            Toast::showText("你已经加入了一个帮派");
            break;
        }
        // Past this test m_pConfigManager is known to exist, which the limit lookup below depends
        // on.
        if (m_pConfigManager == nullptr || !m_pConfigManager->checkOpen(ORVLDef::LEAGUE_JOIN_LV, false)) {
            const std::string level =
                m_pConfigManager != nullptr ? m_pConfigManager->getCommConf(ORVLDef::LEAGUE_JOIN_LV) : "";
            Toast::showText("当前等级不够，请大侠" + level + "级后再来");
            break;
        }
        const int32_t most = TextUtil::strToInt(m_pConfigManager->getCommConf(ORVLDef::LEAGUE_APPLY_MAX));
        // Compared unsigned: a negative limit admits as many as the list holds.
        if (static_cast<uint32_t>(data.m_stProfile.leagueSelf.appliedLeagueIds.size()) >= static_cast<uint32_t>(most)) {
            Toast::showText("申请帮派数已满");
            break;
        }
        onRequestApply(row.m_nLeagueId);
        playClickSound();
        break;
    }
    default:
        break;
    }
}

bool LeagueListScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    const TTransNotify* reply = netReply(event, payload);
    if (reply == nullptr)
        return false;
    const TTransNotify& notify = *reply;
    // On an error code the rows, the frames and the refresh time all stay as they were.
    if (notify.code != 0) {
        showErrorDialog(notify.code);
        return false;
    }
    CommData& data = *m_pCommData;
    switch (notify.cmd) {
    case CMD_GET_HOT_DATA:
        // Switches to the applied view: sortList() now keeps only rows still applied to.
        m_bShowAll = false;
        showTabFrames(false);
        m_vApplyInfos.clear();
        // Rebuilt in the order of the profile's ids, and an id without hot data is skipped.
        // refresh() then reads this copy for kModeApplied.
        for (int32_t id : data.m_stProfile.leagueSelf.appliedLeagueIds) {
            auto found = data.m_mapHotDataByUin.find("L" + std::to_string(id));
            if (found != data.m_mapHotDataByUin.end())
                m_vApplyInfos.push_back(found->second);
        }
        // Goes back to the top, since a position scrolled to in the old rows means nothing for the
        // new ones.
        m_pList->setViewPortY(0);
        refresh();
        refreshBtn();
        sortList();
        break;
    case CMD_CREATE_LEAGUE:
        Toast::showText("恭喜你成功创建帮派: " + plainText(data.m_stLeagueData.name));
        SceneManager::getInstance()->showScene(SCENE_LEAGUE_MAIN, nullptr, true);
        break;
    case CMD_APPLY_LEAGUE:
        Toast::showText(data.m_bLeagueListRequest ? "申请成功，等待管理批准中" : "取消成功");
        // The mode is unchanged, so the same view is rebuilt and its rows are bound afresh.
        refresh();
        refreshBtn();
        sortList();
        break;
    case CMD_SEARCH_LEAGUE: {
        const auto& found = data.m_vLeagueSearchResults;
        // No results, or one entry without a uid, counts as nothing found. The rows on screen then
        // stay, and the way back is not offered.
        if (found.empty() ||
            std::any_of(found.begin(), found.end(), [](const ORVL::THotDataInfo& e) { return e.uid.empty(); })) {
            Toast::showText("找不到该ID的帮派 ");
            break;
        }
        m_bShowAll = true;
        showTabFrames(true);
        if (m_pBackToList != nullptr)
            m_pBackToList->setVisible(true);
        m_pList->setViewPortY(0);
        refresh();
        refreshBtn();
        sortList();
        break;
    }
    case CMD_GET_LEAGUE_LIST:
        m_bShowAll = true;
        showTabFrames(true);
        m_pList->setViewPortY(0);
        // Stamped only on success, so a failed fetch does not count as recent and is tried again
        // at the next unforced request.
        updateRefreshTime(data, data.m_nLeagueListTab == kKindB ? REFRESH_LEAGUE_RANK_B : REFRESH_LEAGUE_RANK_A);
        refresh();
        refreshBtn();
        sortList();
        break;
    case CMD_LEAGUE_QUICK_ENTER:
        // A league id still at 0 means the player did not get in, and the screen stays where it
        // is.
        if (data.m_stLeagueData.leagueId != 0) {
            Toast::showText("少侠您已加入" + plainText(data.m_stLeagueData.name) + "帮派");
            SceneManager::getInstance()->showScene(SCENE_LEAGUE_MAIN, nullptr, true);
        }
        break;
    default:
        break;
    }
    return false;
}

// The four callbacks CCEditBoxDelegate asks for are empty because the text is read from the box
// only when the search button is tapped; finishing on the keyboard starts no search.
void LeagueListScene::editBoxEditingDidBegin(CCEditBox*) {}
void LeagueListScene::editBoxEditingDidEnd(CCEditBox*) {}
void LeagueListScene::editBoxTextChanged(CCEditBox*, const std::string&) {}
void LeagueListScene::editBoxReturn(CCEditBox*) {}

} // namespace tessel
