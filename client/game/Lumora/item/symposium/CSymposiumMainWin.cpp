/*
 * Runs the tournament main window: a list of 15 rows picks a stage, one of three bracket windows
 * shows its matches, and a banner tells its status. updateMainWin gives the rows their status from
 * the tournament phase, then setFocusListItem replays a click on the remembered row.
 * symposiumListItemAction, reached by real and replayed clicks alike, opens the bracket window,
 * which binds lists the scene already holds or asks for them. Replies return as notifications and
 * fill the window only if it still shows what they answer. handle watches for a phase change and
 * starts the cycle again.
 */
#include "CSymposiumMainWin.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "CABase.h"
#include "CAction.h"
#include "CSprite.h"
#include "CSymposium32ListWin.h"
#include "CSymposium4ListWin.h"
#include "CSymposiumFightStatusBanner.h"
#include "CSymposiumKingListWin.h"
#include "CSymposiumListItem.h"
#include "CSymposiumScene.h"
#include "CommData.h"
#include "DataTypes.h"
#include "List.h"
#include "NotificationCenter.h"
#include "PanelLayout.h"
#include "SceneIndex.h"
#include "SceneManager.h"
#include "SymposiumClock.h"
#include "SymposiumRowParts.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace symposium_main_win {

const char* const kNotOpenYet = "前一场比赛结束后方可查看！";
const char* const kNotEntered = "少侠您未进入本届比武大会，下次多多努力！";
const char* const kThisOneOver = "本届比武大会已经结束！";
const char* const kThatOneOver = "该届比武大会已经结束！";
const char* const kReportError = "战报出错了，少侠看看其他的吧！";

// A placing within the round sizes: 550 for the preliminary down to 1 for the champion.
const int32_t kMaxRank = 550;
// Zero, a negative number or anything above 550 counts as no placing. The own-stage marks and the
// state of the my-matches button both rest on this test.
bool ranked(int32_t rank) {
    return rank >= 1 && rank <= kMaxRank;
}

// Row numbers of the list.
const int kZoneTitleRow = 6;
const int kFirstZoneRow = 7;
const int kZones = 4;
const int kKingTitleRow = 11;
const int kFirstHalfRow = 12;
const int kHalves = 2;
const int kFinalRow = 14;
// A semi-final group of this many matches holds both halves, three bouts each.
const size_t kBothHalves = 6;
const size_t kBoutsPerHalf = 3;

// The stage list in order: three section titles, each over its stage rows.
struct RowSpec {
    // Held as a plain integer; addRow casts it to SymposiumItemType.
    int32_t kind;
    SymposiumStage stage;
    int32_t index;
    const char* text;
    const char* text2;
};
// A row's position here is its row number throughout this class. The row constants above,
// rowStatus, getListItemByStage and the bracket table in updateMeOnListItem all count on this
// order, so a row inserted or moved here must be followed in each of them.
const RowSpec kRowTable[] = {
    {SYMPOSIUM_ITEM_TITLE, SYMPOSIUM_STAGE_PRE, 0, "角逐32强", "(12:00开始)"},
    {SYMPOSIUM_ITEM_STAGE, SYMPOSIUM_STAGE_PRE, 0, "预选赛", ""},
    {SYMPOSIUM_ITEM_STAGE, SYMPOSIUM_STAGE_512, 0, "512进256", ""},
    {SYMPOSIUM_ITEM_STAGE, SYMPOSIUM_STAGE_256, 0, "256进128", ""},
    {SYMPOSIUM_ITEM_STAGE, SYMPOSIUM_STAGE_128, 0, "128进64", ""},
    {SYMPOSIUM_ITEM_STAGE, SYMPOSIUM_STAGE_64, 0, "64进32", ""},
    {SYMPOSIUM_ITEM_TITLE, SYMPOSIUM_STAGE_32, 0, "角逐4强", "(18:00开始)"},
    {SYMPOSIUM_ITEM_STAGE, SYMPOSIUM_STAGE_32, 0, "青龙区", ""},
    {SYMPOSIUM_ITEM_STAGE, SYMPOSIUM_STAGE_32, 1, "白虎区", ""},
    {SYMPOSIUM_ITEM_STAGE, SYMPOSIUM_STAGE_32, 2, "朱雀区", ""},
    {SYMPOSIUM_ITEM_STAGE, SYMPOSIUM_STAGE_32, 3, "玄武区", ""},
    {SYMPOSIUM_ITEM_TITLE, SYMPOSIUM_STAGE_1, 0, "盟主争霸", "(21:00开始)"},
    {SYMPOSIUM_ITEM_STAGE, SYMPOSIUM_STAGE_4, 0, "争霸左半区", ""},
    {SYMPOSIUM_ITEM_STAGE, SYMPOSIUM_STAGE_4, 1, "争霸右半区", ""},
    {SYMPOSIUM_ITEM_STAGE, SYMPOSIUM_STAGE_1, 0, "最终争霸赛", ""},
};

// The status of row r while the current tournament is in the phase.
SymposiumStatus rowStatus(int r, int32_t phase) {
    switch (phase) {
    case CURR_SYMPOSIUM_STATE_PRELIMINARY:
        // Here only rows 1 and 2 leave the preparing state: the preliminary itself is over and the
        // round of 512 counts down. The section title in row 0 and the later rounds in rows 3 to 5
        // stay closed.
        if (r == 1)
            return SYMPOSIUM_STATUS_FINISHED;
        return r == 2 ? SYMPOSIUM_STATUS_COUNTDOWN : SYMPOSIUM_STATUS_PREPARING;
    case CURR_SYMPOSIUM_STATE_ZONES:
        // Title rows share the status of their section. In this phase rows 0 to 5 are finished,
        // title 6 and zones 7 to 10 count down, and rows 11 to 14 are still preparing.
        if (r < kZoneTitleRow)
            return SYMPOSIUM_STATUS_FINISHED;
        return r < kKingTitleRow ? SYMPOSIUM_STATUS_COUNTDOWN : SYMPOSIUM_STATUS_PREPARING;
    case CURR_SYMPOSIUM_STATE_FINALS:
        if (r < kKingTitleRow)
            return SYMPOSIUM_STATUS_FINISHED;
        // Title 11 and the two halves in rows 12 and 13 count down, while the last match in row 14
        // stays preparing for the whole finals phase, so a click on it gets the "not open yet"
        // toast.
        return r < kFinalRow ? SYMPOSIUM_STATUS_COUNTDOWN : SYMPOSIUM_STATUS_PREPARING;
    default:
        return SYMPOSIUM_STATUS_FINISHED;
    }
}

struct BannerText {
    const char* title;
    const char* description;
};

// The texts are string literals, so the returned pointers stay valid. A stage without a list row,
// or a zone or half index out of range, falls through to the pair of empty strings at the end.
BannerText bannerText(int32_t stage, int32_t index) {
    // Same order as the index values of the zone rows in kRowTable: index 2 is row 9 there and the
    // third name here.
    static const char* const kZoneNames[kZones] = {"青龙区", "白虎区", "朱雀区", "玄武区"};
    switch (stage) {
    case SYMPOSIUM_STAGE_PRE:
        return {"预选赛", "比武大会第一场"};
    case SYMPOSIUM_STAGE_512:
        return {"512进256", "比武大会第二场"};
    case SYMPOSIUM_STAGE_256:
        return {"256进128", "比武大会第三场"};
    case SYMPOSIUM_STAGE_128:
        return {"128进64", "比武大会第四场"};
    case SYMPOSIUM_STAGE_64:
        return {"64进32", "比武大会第五场"};
    case SYMPOSIUM_STAGE_32:
        if (index >= 0 && index < kZones)
            return {kZoneNames[index], "大会角逐四强"};
        break;
    case SYMPOSIUM_STAGE_4:
        if (index == 0)
            return {"左半区", "大会盟主争霸赛"};
        if (index == 1)
            return {"右半区", "大会盟主争霸赛"};
        break;
    case SYMPOSIUM_STAGE_1:
        return {"盟主争霸", "大会盟主争霸赛"};
    default:
        break;
    }
    return {"", ""};
}

} // namespace symposium_main_win

// The order matters: the layout scene is loaded before panelLayoutBase looks up the list area, and
// the list exists before initMainWin puts rows into it. If the area is missing from the layout,
// the list keeps the bounds it was constructed with.
CSymposiumMainWin::CSymposiumMainWin(CProject* project, CSymposiumScene* scene) : m_pScene(scene) {
    setProject(project);
    loadMapScene(kStudioScene);
    m_pList = new List();
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kListBase))
        m_pList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pList);
    initMainWin();
}

// Observers go first, so that no notification can reach a half-destroyed window. m_vRows holds the
// same row pointers as the list and is emptied together with it.
CSymposiumMainWin::~CSymposiumMainWin() {
    NotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    symposium_rows::clearRows(*m_pList);
    m_vRows.clear();
    remove(m_pList);
    delete m_pList;
    // The bracket windows are created on first use, so some of these may still be null. The guess
    // tip is not among them because initMainWin handed it to addToRecycleList.
    Component* const owned[] = {m_pFightStatusBanner, m_p32ListWin, m_p4ListWin, m_pKingListWin};
    for (Component* c : owned)
        if (c != nullptr) {
            remove(c);
            delete c;
        }
}

void CSymposiumMainWin::initMainWin() {
    m_pFightStatusBanner = new CSymposiumFightStatusBanner(getProject());
    if (CABase* at = panelLayoutBase(*this, kStudioScene, 0, kBannerBase))
        m_pFightStatusBanner->setPosition(at->getX(), at->getY());
    append(m_pFightStatusBanner);

    addSymposium32ItemToList();
    addSymposium4ItemToList();
    addSymposiumKingItemToList();
    m_pList->updateView();

    // Looks up a layout sprite and hooks the callback to it. The result is null when the sprite is
    // missing or is not a CSprite; the members filled from it are tested for null wherever they
    // are used.
    auto button = [this](int type, SEL_ItemActionCallback callback) {
        auto* sprite = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, type));
        if (sprite != nullptr)
            sprite->registerItemActionCallback(this, callback);
        return sprite;
    };
    m_pChangeTeamBtn =
        button(kChangeTeamSprite, itemaction_selector(CSymposiumMainWin::symposiumChangeFightersItemAction));
    m_pMyCompetitionBtn =
        button(kMyCompetitionSprite, itemaction_selector(CSymposiumMainWin::symposiumMyCompleteItemAction));
    m_pMyGuessBtn = button(kMyGuessSprite, itemaction_selector(CSymposiumMainWin::symposiumMyGuessItemAction));

    m_pGuessTip = copyProjectAction(getProject(), kTipObject, 0);
    // The tip hangs kTipDropY below the guess button and takes no focus. It starts hidden, and
    // updateTipState decides later when it shows.
    if (m_pGuessTip != nullptr) {
        if (m_pMyGuessBtn != nullptr)
            m_pGuessTip->setPosition(m_pMyGuessBtn->getX(), m_pMyGuessBtn->getY() + kTipDropY);
        m_pGuessTip->setFocusable(false);
        m_pGuessTip->setVisible(false);
        append(m_pGuessTip);
        addToRecycleList(m_pGuessTip);
    }

    // The result is dropped because the awards button has no active or grey state to maintain.
    button(kAwardsSprite, itemaction_selector(CSymposiumMainWin::symposiumAwardsItemAction));

    // These three notices carry the scene's answers back. Each handler expects its own payload
    // type behind the void pointer: a SymposiumMatchNotice for match lists, an int32_t stage for
    // reports, and nothing that is read for the player's record.
    NotificationCenter* centre = NotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, notification_selector(CSymposiumMainWin::getMatchPlayerSuccess),
                        CSymposiumScene::kNoticeMatchPlayers, nullptr);
    centre->addObserver(this, notification_selector(CSymposiumMainWin::getPkReportSuccess),
                        CSymposiumScene::kNoticePkReports, nullptr);
    centre->addObserver(this, notification_selector(CSymposiumMainWin::getMyCompletionSuccess),
                        CSymposiumScene::kNoticePkRecord, nullptr);
}

// Builds one row and appends it to both the list and m_vRows. The insert position is the size of
// m_vRows before the push, so a row has the same number in both.
void CSymposiumMainWin::addRow(int32_t kind, SymposiumStage stage, int32_t index, const char* text, const char* text2) {
    auto* row = new CSymposiumListItem(getProject());
    row->setSymposiumListItemType(static_cast<SymposiumItemType>(kind));
    row->setSymposiumListItemStage(stage);
    row->setSymposiumListItemIndex(index);
    row->setSymposiumListItemString(text, text2);
    row->setSymposiumListItemHasMe(false);
    row->setSymposiumListItemStatus(SYMPOSIUM_STATUS_PREPARING);
    // Title rows get no callback, so a tap on a section title does not reach
    // symposiumListItemAction.
    if (kind == SYMPOSIUM_ITEM_STAGE)
        row->registerItemActionCallback(this, itemaction_selector(CSymposiumMainWin::symposiumListItemAction));
    row->updateItem();
    m_pList->insertListItem(row, static_cast<int>(m_vRows.size()));
    m_vRows.push_back(row);
}

// Adds the table rows from first up to but not including end, cut off at the table's length. The
// three callers must run in table order, because addRow appends: 0 to 5, then 6 to 10, then 11
// onwards.
void CSymposiumMainWin::addRows(size_t first, size_t end) {
    for (size_t r = first; r < end && r < std::size(symposium_main_win::kRowTable); ++r) {
        const symposium_main_win::RowSpec& row = symposium_main_win::kRowTable[r];
        addRow(row.kind, row.stage, row.index, row.text, row.text2);
    }
}

void CSymposiumMainWin::addSymposium32ItemToList() {
    addRows(0, symposium_main_win::kZoneTitleRow);
}

void CSymposiumMainWin::addSymposium4ItemToList() {
    addRows(symposium_main_win::kZoneTitleRow, symposium_main_win::kKingTitleRow);
}

void CSymposiumMainWin::addSymposiumKingItemToList() {
    addRows(symposium_main_win::kKingTitleRow, kRows);
}

bool CSymposiumMainWin::isViewingCurrent() const {
    // Without a scene the window counts as viewing the current tournament, so a true result does
    // not by itself prove that m_pScene is set.
    return m_pScene == nullptr || m_pScene->isViewingCurrent();
}

// ---- rows and selection

void CSymposiumMainWin::updateMainWin() {
    // Statuses come first because the later steps read them: markRow leaves preparing rows
    // unmarked, and the click replayed by setFocusListItem is refused on a preparing row. A past
    // tournament has all its rows finished, whatever the current phase.
    const bool current = isViewingCurrent();
    const int32_t phase = m_pScene != nullptr ? m_pScene->getCurrWuLinState() : CURR_SYMPOSIUM_STATE_OVER;
    for (size_t r = 0; r < m_vRows.size(); ++r) {
        CSymposiumListItem* row = m_vRows[r];
        row->setSymposiumListItemStatus(current ? symposium_main_win::rowStatus(static_cast<int>(r), phase)
                                                : SYMPOSIUM_STATUS_FINISHED);
        // Drops the old highlight; the replayed click at the end sets it again on the focused row.
        row->setSymposiumIsTouched(false);
        row->updateItem();
    }
    // Recorded only while the current tournament is viewed. handle compares the live phase with
    // this value to notice a change.
    if (current)
        m_nWuLinState = phase;
    updateMeOnListItem();
    updateBtnState();
    setFocusListItem();
}

// Maps a stage and index to a row of kRowTable. The stages from the preliminary to 64 are
// consecutive from 0, so stage 0 gives row 1 and stage 4 gives row 5; zone 2 of stage 32 gives 7 +
// 2 = row 9. A stage that has no row of its own, such as -1, or an index out of range gives null.
CSymposiumListItem* CSymposiumMainWin::getListItemByStage(int32_t stage, int32_t index) const {
    using namespace symposium_main_win;
    int row = -1;
    if (stage >= SYMPOSIUM_STAGE_PRE && stage <= SYMPOSIUM_STAGE_64)
        row = 1 + stage;
    else if (stage == SYMPOSIUM_STAGE_32 && index >= 0 && index < kZones)
        row = kFirstZoneRow + index;
    else if (stage == SYMPOSIUM_STAGE_4 && index >= 0 && index < kHalves)
        row = kFirstHalfRow + index;
    else if (stage == SYMPOSIUM_STAGE_1)
        row = kFinalRow;
    return row >= 0 && static_cast<size_t>(row) < m_vRows.size() ? m_vRows[static_cast<size_t>(row)] : nullptr;
}

void CSymposiumMainWin::setFocusListItem() {
    // Current and past tournaments each remember their own stage and index, so switching between
    // them restores the last selection of either. A stage of -1 means nothing has been chosen yet.
    int32_t stage = -1;
    int32_t index = 0;
    if (isViewingCurrent()) {
        if (m_nCurFocusStage == -1) {
            // Each default is a row that rowStatus has opened in that phase (rows 2, 7, 12 and
            // 14), so the replayed click below is not turned away. While the tournament waits to
            // start the stage stays -1, no row is found, and the list is merely scrolled to its
            // top.
            switch (m_pScene != nullptr ? m_pScene->getCurrWuLinState() : CURR_SYMPOSIUM_STATE_WAIT_START) {
            case CURR_SYMPOSIUM_STATE_PRELIMINARY:
                m_nCurFocusStage = SYMPOSIUM_STAGE_512;
                break;
            case CURR_SYMPOSIUM_STATE_ZONES:
                m_nCurFocusStage = SYMPOSIUM_STAGE_32;
                break;
            case CURR_SYMPOSIUM_STATE_FINALS:
                m_nCurFocusStage = SYMPOSIUM_STAGE_4;
                break;
            case CURR_SYMPOSIUM_STATE_OVER:
                m_nCurFocusStage = SYMPOSIUM_STAGE_1;
                break;
            default:
                break;
            }
        }
        stage = m_nCurFocusStage;
        index = m_nCurFocusIndex;
    } else {
        // A past tournament opens on its last match until the player picks another row.
        if (m_nPrevFocusStage == -1)
            m_nPrevFocusStage = SYMPOSIUM_STAGE_1;
        stage = m_nPrevFocusStage;
        index = m_nPrevFocusIndex;
    }
    CSymposiumListItem* row = getListItemByStage(stage, index);
    // Scroll the row to the top, but never past the end of the list.
    int64_t top = 0;
    if (row != nullptr) {
        const auto at = std::find(m_vRows.begin(), m_vRows.end(), row) - m_vRows.begin();
        top = static_cast<int64_t>(at) * row->getHeight();
    }
    // The height of row 1 stands for all rows in the total. With rows 40 high and a list 400 high,
    // the end is 15 * 40 - 400 = 200, so row 12, whose top is 480, is scrolled to only 200. If the
    // list is taller than its rows, the end is negative and the outer max gives 0.
    const int64_t rowHeight = m_vRows.size() > 1 ? m_vRows[1]->getHeight() : 0;
    const int64_t end = static_cast<int64_t>(m_vRows.size()) * rowHeight - m_pList->getHeight();
    m_pList->setViewPortY(symposiumClampToInt32(std::max<int64_t>(0, std::min(top, end))));
    if (row == nullptr)
        return;
    m_pFocusItem = row;
    // Goes through the same path as a tap, so highlight, bracket window and banner are brought up
    // to date in one place.
    symposiumListItemAction(row, nullptr);
}

bool CSymposiumMainWin::symposiumListItemAction(XAPPNode* sender, XAPPNode*) {
    auto* row = dynamic_cast<CSymposiumListItem*>(sender);
    // A refused row returns before anything is changed, so the earlier selection, highlight and
    // bracket window stay as they were. A sender that is not a list row is refused in the same
    // way.
    if (row == nullptr || row->getSymposiumListItemStatus() == 0 ||
        row->getSymposiumListItemStatus() == SYMPOSIUM_STATUS_PREPARING) {
        Toast::showText(symposium_main_win::kNotOpenYet);
        return true;
    }
    for (CSymposiumListItem* r : m_vRows)
        r->setSymposiumIsTouched(r == row);
    // Set before a window is shown, since a request made there may be answered at once and
    // getMatchPlayerSuccess drops lists of the preliminary to 64 whose stage differs from this
    // one.
    m_nSelectedStage = row->getSymposiumListItemStage();
    if (row->getSymposiumListItemType() == SYMPOSIUM_ITEM_TITLE)
        return true;
    m_pFocusItem = row;
    const int32_t index = row->getSymposiumListItemIndex();
    // Remembers the choice for the viewed tournament, which is where setFocusListItem finds it on
    // the next update.
    if (isViewingCurrent()) {
        m_nCurFocusStage = m_nSelectedStage;
        m_nCurFocusIndex = index;
    } else {
        m_nPrevFocusStage = m_nSelectedStage;
        m_nPrevFocusIndex = index;
    }
    const SymposiumStatus status = row->getSymposiumListItemStatus();
    if (m_nSelectedStage >= SYMPOSIUM_STAGE_PRE && m_nSelectedStage <= SYMPOSIUM_STAGE_64)
        showSymposium32ListWin(m_nSelectedStage, status);
    else if (m_nSelectedStage == SYMPOSIUM_STAGE_32)
        showSymposium4ListWin(index, status);
    else if (m_nSelectedStage == SYMPOSIUM_STAGE_4 || m_nSelectedStage == SYMPOSIUM_STAGE_1)
        showSymposiumKingListWin(m_nSelectedStage, index, status);
    // Comes after m_pFocusItem was set, because the banner takes its stage and index from that
    // row.
    updateBanner();
    return true;
}

// ---- bracket windows

template <class W> W* CSymposiumMainWin::bracketWindow(W*& window) {
    // Creates the window on first use and keeps it for later; the destructor deletes it. The
    // caller's member is filled through the reference.
    if (window == nullptr) {
        window = new W(getProject(), this, m_pScene);
        if (CABase* at = panelLayoutBase(*this, kStudioScene, 0, kBracketBase))
            window->setPosition(at->getX(), at->getY());
        append(window);
    }
    window->setVisible(true);
    // Only one bracket window may stay visible: getMatchPlayerSuccess decides by visibility which
    // of them a list belongs to.
    Component* const all[] = {m_p32ListWin, m_p4ListWin, m_pKingListWin};
    for (Component* other : all)
        if (other != nullptr && other != window)
            other->setVisible(false);
    return window;
}

// Fetches a stage's players from whichever tournament is viewed. False means the scene does not
// hold them, and the callers then clear their window and send a request; an empty list with a true
// result is a valid answer and is not asked for again.
bool CSymposiumMainWin::viewedPlayers(SymposiumStage stage, ORVL::TSymposiumPlayers& out) {
    if (m_pScene == nullptr)
        return false;
    return isViewingCurrent() ? m_pScene->getCurrWuLinPlayers(stage, out) : m_pScene->getLastWuLinPlayers(stage, out);
}

bool CSymposiumMainWin::viewedReports(SymposiumStage stage, ORVL::TSymposiumPkReport& out) {
    if (m_pScene == nullptr)
        return false;
    return isViewingCurrent() ? m_pScene->getCurrWuLinPkReports(stage, out)
                              : m_pScene->getLastWuLinPkReports(stage, out);
}

void CSymposiumMainWin::showSymposium32ListWin(SymposiumStage stage, SymposiumStatus status) {
    CSymposium32ListWin* win = bracketWindow(m_p32ListWin);
    win->setFightStatus(status);
    // During the preliminary phase the round of 512 shows candidates to bet on instead of match
    // results, so it takes a separate request. The same three conditions are tested again in
    // getMatchPlayerSuccess when the answer comes, and the two places must agree.
    if (isViewingCurrent() && m_pScene->getCurrWuLinState() == CURR_SYMPOSIUM_STATE_PRELIMINARY &&
        stage == SYMPOSIUM_STAGE_512) {
        // The candidates come by "matchplayers", at once when they were received before.
        win->resetWin();
        m_pScene->requestGuessSymposiumPlayers(SYMPOSIUM_STAGE_512);
        return;
    }
    ORVL::TSymposiumPlayers players;
    if (!viewedPlayers(stage, players)) {
        // Another stage's rows must not stand while this one is fetched.
        win->resetWin();
        m_pScene->requestSymposiumPlayers(stage);
        return;
    }
    if (players.players.empty())
        win->resetWin();
    else
        win->bindFightersData(players.players.front());
}

// Fills the zone window from three stage lists: this zone's matches of the first two rounds and
// its single deciding match. The window must already exist. The result tells only whether all
// three lists were held: lists that are held but too short for the zone clear the window and still
// return true, so no new request follows.
bool CSymposiumMainWin::bindZone(int32_t zone, bool fromCurrent) {
    ORVL::TSymposiumPlayers groups[3];
    bool cached = true;
    for (int k = 0; k < 3; ++k) {
        // Relies on the two stages after 32 having the next two enum values.
        const auto stage = static_cast<SymposiumStage>(SYMPOSIUM_STAGE_32 + k);
        // The lookup stands to the left of the && so that it runs for all three stages, even after
        // one was missing.
        cached = (fromCurrent ? m_pScene->getCurrWuLinPlayers(stage, groups[k])
                              : m_pScene->getLastWuLinPlayers(stage, groups[k])) &&
                 cached;
    }
    const std::vector<std::vector<ORVL::TMatchPlayerDb>>& round1 = groups[0].players;
    const std::vector<std::vector<ORVL::TMatchPlayerDb>>& round2 = groups[1].players;
    const std::vector<std::vector<ORVL::TMatchPlayerDb>>& finals = groups[2].players;
    const auto z = static_cast<size_t>(zone);
    // The first two lists are indexed by zone at the top level, but the third keeps all zones in
    // its first group: zone 2 reads round1[2], round2[2] and finals[0][2].
    if (cached && zone >= 0 && z < round1.size() && z < round2.size() && !finals.empty() && z < finals[0].size())
        m_p4ListWin->bindFightersData(round1[z], round2[z], finals[0][z]);
    else
        m_p4ListWin->resetWin();
    return cached;
}

void CSymposiumMainWin::showSymposium4ListWin(int32_t zone, SymposiumStatus status) {
    CSymposium4ListWin* win = bracketWindow(m_p4ListWin);
    win->setFightStatus(status);
    // Must be set before any request, because getMatchPlayerSuccess reads the zone back from the
    // window to choose what to bind.
    win->setZoneIndex(zone);
    if (isViewingCurrent() && m_pScene->getCurrWuLinState() == CURR_SYMPOSIUM_STATE_ZONES) {
        win->resetWin();
        m_pScene->requestGuessSymposiumPlayers(SYMPOSIUM_STAGE_32);
        return;
    }
    // When a list is missing, bindZone has already cleared the window, so another zone's matches
    // do not stand while the answer is on its way.
    if (!bindZone(zone, isViewingCurrent()))
        m_pScene->requestSymposiumPlayers(SYMPOSIUM_STAGE_32);
}

std::vector<ORVL::TMatchPlayerDb> CSymposiumMainWin::halfOf(const std::vector<ORVL::TMatchPlayerDb>& group,
                                                            int32_t half) {
    using symposium_main_win::kBothHalves;
    using symposium_main_win::kBoutsPerHalf;
    // Only a group of exactly six is split: half 0 gets matches 0 to 2 and half 1 gets matches 3
    // to 5. A group of any other size, an empty one included, is returned whole.
    if (group.size() != kBothHalves)
        return group;
    const size_t first = half > 0 ? kBoutsPerHalf : 0;
    return std::vector<ORVL::TMatchPlayerDb>(group.begin() + static_cast<std::ptrdiff_t>(first),
                                             group.begin() + static_cast<std::ptrdiff_t>(first + kBoutsPerHalf));
}

void CSymposiumMainWin::showSymposiumKingListWin(SymposiumStage stage, int32_t half, SymposiumStatus status) {
    CSymposiumKingListWin* win = bracketWindow(m_pKingListWin);
    win->setFightStatus(status);
    // Half and stage are kept in the window before any request, as getMatchPlayerSuccess reads
    // both back when the list arrives.
    win->setSymposiumIndex(half);
    win->setFightStage(stage);
    if (isViewingCurrent() && m_pScene->getCurrWuLinState() == CURR_SYMPOSIUM_STATE_FINALS) {
        win->resetWin();
        m_pScene->requestGuessSymposiumPlayers(SYMPOSIUM_STAGE_4);
        return;
    }
    ORVL::TSymposiumPlayers players;
    // The last row is labelled stage 1, but its matches are held under stage 2, the round between
    // the last two players. They are still bound as stage 1, which is the stage the window was
    // given.
    if (!viewedPlayers(stage == SYMPOSIUM_STAGE_1 ? SYMPOSIUM_STAGE_2 : SYMPOSIUM_STAGE_4, players)) {
        win->resetWin();
        m_pScene->requestSymposiumPlayers(SYMPOSIUM_STAGE_4);
        return;
    }
    if (players.players.empty() || players.players.front().empty())
        win->resetWin();
    else if (stage == SYMPOSIUM_STAGE_1)
        win->bindFightersData(players.players.front(), SYMPOSIUM_STAGE_1);
    else
        win->bindFightersData(halfOf(players.players.front(), half), stage);
}

// ---- banner, marks, buttons, tip

void CSymposiumMainWin::updateBanner() {
    using namespace symposium_main_win;
    if (m_pFocusItem == nullptr || m_pFightStatusBanner == nullptr)
        return;
    const int32_t stage = m_pFocusItem->getSymposiumListItemStage();
    const BannerText text = bannerText(stage, m_pFocusItem->getSymposiumListItemIndex());
    // A past tournament is simply finished, so neither phase nor clock is consulted.
    if (!isViewingCurrent()) {
        m_pFightStatusBanner->setFightStatus(SYMPOSIUM_STATUS_FINISHED, 0);
    } else {
        const int32_t phase = m_pScene->getCurrWuLinState();
        const int64_t begin = CSymposiumScene::getBeginTime(m_pScene->getCurSymposiumIndex());
        const SymposiumClockConf conf = readSymposiumClockConf();
        const int64_t forServer = conf.forServer;
        // A stage is open while its phase has not passed; an open stage shows the given status and
        // target time, and a closed one shows as finished with target 0.
        struct Rule {
            bool open;
            SymposiumStatus status;
            int64_t target;
        };
        Rule rule{false, SYMPOSIUM_STATUS_FINISHED, 0};
        bool known = true;
        switch (stage) {
        case SYMPOSIUM_STAGE_PRE:
            // The preliminary is open only until the tournament starts, whereas the round of 512
            // stays open through the preliminary phase with the same target time.
            rule = {phase == CURR_SYMPOSIUM_STATE_WAIT_START, SYMPOSIUM_STATUS_COUNTDOWN, begin + forServer};
            break;
        case SYMPOSIUM_STAGE_512:
            // The phase comparisons from here on rely on the phase constants being numbered in the
            // order the phases take place.
            rule = {phase <= CURR_SYMPOSIUM_STATE_PRELIMINARY, SYMPOSIUM_STATUS_COUNTDOWN, begin + forServer};
            break;
        case SYMPOSIUM_STAGE_256:
        case SYMPOSIUM_STAGE_128:
        case SYMPOSIUM_STAGE_64:
            rule = {phase <= CURR_SYMPOSIUM_STATE_PRELIMINARY, SYMPOSIUM_STATUS_PREPARING, begin + forServer};
            break;
        case SYMPOSIUM_STAGE_32:
            // With begin 1000, delayTime1 200 and forServer 5 the target is 1205. The finals below
            // use delayTime2 instead, counted from the same begin.
            rule = {phase <= CURR_SYMPOSIUM_STATE_ZONES, SYMPOSIUM_STATUS_COUNTDOWN,
                    begin + conf.delayTime1 + forServer};
            break;
        case SYMPOSIUM_STAGE_4:
        case SYMPOSIUM_STAGE_1:
            rule = {phase <= CURR_SYMPOSIUM_STATE_FINALS, SYMPOSIUM_STATUS_COUNTDOWN,
                    begin + conf.delayTime2 + forServer};
            break;
        default:
            // An unknown stage leaves the banner's status as it was; title and description are
            // still set below.
            known = false;
            break;
        }
        if (known) {
            // The target is floored at 0 because a negative value would turn into a huge number
            // when cast to unsigned.
            if (rule.open)
                // The banner narrows the target to int32 seconds itself.
                m_pFightStatusBanner->setFightStatus(
                    rule.status, static_cast<unsigned long long>(std::max<int64_t>(0, rule.target)));
            else
                m_pFightStatusBanner->setFightStatus(SYMPOSIUM_STATUS_FINISHED, 0);
        }
    }
    m_pFightStatusBanner->setFightTitle(text.title);
    m_pFightStatusBanner->setFightDes(text.description);
}

// Picks the player's record for the viewed tournament. CommData holds two, current and last; a
// viewed tournament that matches neither gives false and leaves both outputs untouched. fights
// points into CommData and is no copy, so it must not be kept beyond the call.
bool CSymposiumMainWin::viewedRecord(int32_t& rank, const std::map<int32_t, ORVL::TWulinPkRecord>*& fights) const {
    if (m_pScene == nullptr || m_pScene->m_pCommData == nullptr)
        return false;
    const ORVL::TWulinPkRecordDb& record = m_pScene->m_pCommData->m_stWulinPkRecord;
    const int32_t viewed = m_pScene->getOptSymposiumIndex();
    // The second test covers a tournament viewed as past whose results still stand in the current
    // half of the record.
    if (isViewingCurrent() || viewed == record.currSymposiumIndex) {
        rank = record.currBestBracket;
        fights = &record.currRecords;
        return true;
    }
    if (viewed == record.lastSymposiumIndex) {
        rank = record.lastBestBracket;
        fights = &record.lastRecords;
        return true;
    }
    return false;
}

void CSymposiumMainWin::markRow(int32_t r) {
    if (r < 0 || static_cast<size_t>(r) >= m_vRows.size())
        return;
    CSymposiumListItem* row = m_vRows[static_cast<size_t>(r)];
    // A row still preparing is left unmarked: in the preliminary phase a player who has reached
    // the round of 256 gets no mark on row 3 yet.
    row->setSymposiumListItemHasMe(row->getSymposiumListItemStatus() != SYMPOSIUM_STATUS_PREPARING);
    row->updateItem();
}

void CSymposiumMainWin::updateMeOnListItem() {
    using namespace symposium_main_win;
    // All marks are cleared before the early return, so a tournament without a record of the
    // player does not keep the marks of the one viewed before.
    for (CSymposiumListItem* row : m_vRows) {
        row->setSymposiumListItemHasMe(false);
        row->updateItem();
    }
    int32_t rank = 0;
    const std::map<int32_t, ORVL::TWulinPkRecord>* fights = nullptr;
    if (!viewedRecord(rank, fights) || !ranked(rank))
        return;
    struct Round {
        int32_t size;
        int32_t row;
    };
    // Bracket size and list row, from the largest bracket down. Rows 6 and 11 are section titles
    // that stand in while no fight tells the zone or half; a recorded fight replaces them, so
    // bracket 16 fought in zone 2 marks row 7 + 2 = 9.
    static const Round kRounds[] = {{550, 1}, {512, 2}, {256, 3}, {128, 4}, {64, 5}, {32, 6},
                                    {16, 6},  {8, 6},   {4, 11},  {2, 14},  {1, 14}};
    bool finalReached = false;
    for (const Round& round : kRounds) {
        auto fight = fights->find(round.size);
        if (fight != fights->end()) {
            if (round.size <= 2)
                finalReached = true;
            int32_t row = round.row;
            // The section is the zone (0 to 3) of brackets 32 to 8, the half (0 or 1) of bracket 4.
            const int64_t section = fight->second.section;
            if (round.size >= 8 && round.size <= 32) {
                // The section comes from received data, so it is checked before it becomes a row
                // number. A bad one is logged and skipped, and the other brackets are still
                // marked.
                if (section < 0 || section >= kZones) {
                    appLog("CSymposiumMainWin: bracket %d fought in zone %d, which the list lacks", round.size,
                           fight->second.section);
                    continue;
                }
                row = kFirstZoneRow + static_cast<int32_t>(section);
            } else if (round.size == 4) {
                if (section < 0 || section >= kHalves) {
                    appLog("CSymposiumMainWin: bracket 4 fought in half %d, which the list lacks",
                           fight->second.section);
                    continue;
                }
                row = kFirstHalfRow + static_cast<int32_t>(section);
            }
            markRow(row);
            continue;
        }
        // Brackets 2 and 1 share row 14. Once a fight of bracket 2 has marked it, a missing fight
        // of bracket 1 must not clear that mark again.
        if (!finalReached) {
            CSymposiumListItem* row = m_vRows[static_cast<size_t>(round.row)];
            row->setSymposiumListItemHasMe(false);
            row->updateItem();
        }
        // The round reached but not yet fought.
        if (round.size == rank)
            markRow(round.row);
    }
}

void CSymposiumMainWin::setButton(CSprite* button, bool active) {
    if (button == nullptr)
        return;
    // The frame is more than looks: the click handlers compare m_nSubIndex with kGreyFrame to
    // decide whether to open a panel or show a toast. A grey button therefore still takes clicks.
    button->SetSubIndex(active ? kActiveFrame : kGreyFrame);
    button->m_bPressEffect = active;
}

void CSymposiumMainWin::updateBtnState() {
    using symposium_main_win::ranked;
    const CommData* data = m_pScene != nullptr ? m_pScene->m_pCommData : nullptr;
    if (isViewingCurrent()) {
        setButton(m_pChangeTeamBtn, m_pScene == nullptr || m_pScene->getCurrWuLinState() != CURR_SYMPOSIUM_STATE_OVER);
        // For the current tournament a recorded fight counts as having entered, even when no
        // placing is set yet.
        const bool entered = data != nullptr && (ranked(data->m_stWulinPkRecord.currBestBracket) ||
                                                 !data->m_stWulinPkRecord.currRecords.empty());
        setButton(m_pMyCompetitionBtn, entered);
        return;
    }
    setButton(m_pChangeTeamBtn, false);
    bool entered = false;
    if (data != nullptr) {
        const ORVL::TWulinPkRecordDb& record = data->m_stWulinPkRecord;
        const int32_t viewed = m_pScene->getOptSymposiumIndex();
        // A past tournament may match the current or the last half of the record, and here only a
        // valid placing counts.
        entered = (viewed == record.currSymposiumIndex && ranked(record.currBestBracket)) ||
                  (viewed == record.lastSymposiumIndex && ranked(record.lastBestBracket));
    }
    setButton(m_pMyCompetitionBtn, entered);
}

void CSymposiumMainWin::updateTipState() {
    if (m_pGuessTip == nullptr)
        return;
    bool open = false;
    if (isViewingCurrent() && m_pScene != nullptr && m_pScene->m_pCommData != nullptr) {
        // Takes the first bet record of the viewed tournament. If there is none, bet keeps its
        // default-constructed values and the switch below judges those.
        ORVL::TOneQuizDb bet;
        for (const ORVL::TOneQuizDb& quiz : m_pScene->m_pCommData->m_stProfile.quiz.quizzes)
            if (quiz.symposiumIndex == m_pScene->getOptSymposiumIndex()) {
                bet = quiz;
                break;
            }
        // Each of the three betting phases has its own stake, and the tip shows while that stake
        // is 0. In any other phase, and for a past tournament, it is hidden.
        switch (m_pScene->getCurrWuLinState()) {
        case CURR_SYMPOSIUM_STATE_PRELIMINARY:
            open = bet.sectsStake == 0;
            break;
        case CURR_SYMPOSIUM_STATE_ZONES:
            open = bet.top4Stake == 0;
            break;
        case CURR_SYMPOSIUM_STATE_FINALS:
            open = bet.winnerStake == 0;
            break;
        default:
            break;
        }
    }
    m_pGuessTip->setVisible(open);
}

// ---- buttons

bool CSymposiumMainWin::symposiumChangeFightersItemAction(XAPPNode*, XAPPNode*) {
    using namespace symposium_main_win;
    if (!isViewingCurrent()) {
        Toast::showText(kThatOneOver);
    } else if (m_pChangeTeamBtn != nullptr && m_pChangeTeamBtn->m_nSubIndex == kGreyFrame) {
        // A grey button has two possible explanations for the player: the tournament is over, or
        // otherwise the player did not enter it.
        Toast::showText(m_pScene->getCurrWuLinState() == CURR_SYMPOSIUM_STATE_OVER ? kThisOneOver : kNotEntered);
    } else if (m_pScene != nullptr) {
        m_pScene->showChangeContingentPanel();
    }
    return true;
}

bool CSymposiumMainWin::symposiumMyCompleteItemAction(XAPPNode*, XAPPNode*) {
    if (m_pMyCompetitionBtn != nullptr && m_pMyCompetitionBtn->m_nSubIndex == kGreyFrame)
        Toast::showText(symposium_main_win::kNotEntered);
    else if (m_pScene != nullptr)
        m_pScene->showMyGamesPanel();
    return true;
}

bool CSymposiumMainWin::symposiumMyGuessItemAction(XAPPNode*, XAPPNode*) {
    if (m_pScene != nullptr)
        m_pScene->showMyGuessPanel();
    return true;
}

bool CSymposiumMainWin::symposiumAwardsItemAction(XAPPNode*, XAPPNode*) {
    if (m_pScene != nullptr)
        m_pScene->showSymposiumAwardPanel();
    return true;
}

// ---- fight reports

void CSymposiumMainWin::playReport(const ORVL::TPKReport& report) {
    if (m_pScene == nullptr || m_pScene->m_pCommData == nullptr)
        return;
    // The report is copied into CommData because the one passed in belongs to a local of
    // playViewedReport and is gone once that returns.
    m_pScene->m_pCommData->m_stPkReport = report;
    TScenePara para;
    para.arg = 0;
    para.arg2 = 0;
    para.returnScene = SCENE_SYMPOSIUM;
    para.mode = 0;
    // para itself lives on the stack, but extra points to a member of the window, so that data
    // does not end with this call.
    para.extra = &m_stFightPara;
    SceneManager::getInstance()->showScene(SCENE_FIGHT, &para, true);
}

bool CSymposiumMainWin::playViewedReport(const ORVL::TGetWulinPkReport550ParamIn& request, SymposiumStage stage) {
    ORVL::TSymposiumPkReport reports;
    if (!viewedReports(stage, reports))
        return false;
    // A report is looked up by both player ids and the bout number, so the several bouts of one
    // pairing stay apart. False covers both a stage whose reports are not held and a stage that
    // lacks this match.
    auto found = reports.reports.find(
        CSymposiumScene::SYMPOSIUMPKREPORTKEY(request.player1Uid, request.player2Uid, request.boutIndex));
    if (found == reports.reports.end())
        return false;
    playReport(found->second);
    return true;
}

void CSymposiumMainWin::requestSymposiumPkReport(const ORVL::TGetWulinPkReport550ParamIn& request,
                                                 SymposiumStage stage) {
    if (m_pScene == nullptr)
        return;
    // Stored before the lookup because the reply brings only a stage: getPkReportSuccess asks the
    // scene which match was wanted. If the report is already held, it plays at once and nothing is
    // requested.
    m_pScene->setPkRequest(request);
    if (!playViewedReport(request, stage))
        m_pScene->reqeustSymposiumPkReports(stage);
}

void CSymposiumMainWin::getPkReportSuccess(void* payload) {
    // A hidden window ignores what arrives for it, as it does match lists.
    if (payload == nullptr || m_pScene == nullptr || !isVisible())
        return;
    const auto stage = static_cast<SymposiumStage>(*static_cast<const int32_t*>(payload));
    // The reply brought no report of the match asked for: the player is told.
    if (!playViewedReport(m_pScene->getWuLinPkReportParam(), stage))
        Toast::showText(symposium_main_win::kReportError);
}

void CSymposiumMainWin::getMyCompletionSuccess(void*) {
    // A new record can change both the marks and the my-matches button. Selection, scrolling and
    // the bracket window are left alone.
    updateMeOnListItem();
    updateBtnState();
}

// ---- match lists

void CSymposiumMainWin::getMatchPlayerSuccess(void* payload) {
    if (payload == nullptr || m_pScene == nullptr || m_pScene->m_pCommData == nullptr || !isVisible())
        return;
    const auto& notice = *static_cast<const SymposiumMatchNotice*>(payload);
    const int32_t s = notice.stage;
    // A list of the tournament not viewed (the tab changed while it was on its
    // way) is filed by the scene but not shown here.
    if (notice.symposiumIndex != m_pScene->getOptSymposiumIndex())
        return;
    const CommData& data = *m_pScene->m_pCommData;
    // Phase and view are read anew, since either may have changed between request and reply; they
    // decide below whether betting candidates or match results are bound.
    const bool current = isViewingCurrent();
    const int32_t phase = m_pScene->getCurrWuLinState();

    if (m_p32ListWin != nullptr && m_p32ListWin->isVisible() && s >= SYMPOSIUM_STAGE_PRE && s <= SYMPOSIUM_STAGE_64) {
        // Only the stage the window shows: a late list of another stage stays out.
        if (s != m_nSelectedStage)
            return;
        if (current && phase == CURR_SYMPOSIUM_STATE_PRELIMINARY && s == SYMPOSIUM_STAGE_512) {
            m_p32ListWin->bindFightersData(data.m_vGuessPlayersPre);
            return;
        }
        ORVL::TSymposiumPlayers players;
        if (viewedPlayers(static_cast<SymposiumStage>(s), players) && !players.players.empty())
            m_p32ListWin->bindFightersData(players.players.front());
        else
            m_p32ListWin->resetWin();
        return;
    }
    // Any list from stage 32 to 8 triggers a fresh attempt for the zone the window shows, not for
    // one named in the notice.
    if (m_p4ListWin != nullptr && m_p4ListWin->isVisible() && s >= SYMPOSIUM_STAGE_32 && s <= SYMPOSIUM_STAGE_8) {
        const int32_t zone = m_p4ListWin->getZoneIndex();
        if (current && phase == CURR_SYMPOSIUM_STATE_ZONES) {
            // Betting candidates exist for the zone's first round only, so the second round and
            // the deciding match are passed empty.
            if (zone >= 0 && static_cast<size_t>(zone) < data.m_vGuessPlayers32.size())
                m_p4ListWin->bindFightersData(data.m_vGuessPlayers32[static_cast<size_t>(zone)], {},
                                              ORVL::TMatchPlayerDb());
            else
                m_p4ListWin->resetWin();
            return;
        }
        bindZone(zone, current);
        return;
    }
    if (m_pKingListWin != nullptr && m_pKingListWin->isVisible() && s >= SYMPOSIUM_STAGE_4 && s <= SYMPOSIUM_STAGE_1) {
        const int32_t half = m_pKingListWin->getSymposiumIndex();
        const SymposiumStage t = m_pKingListWin->getFightStage();
        // A negative half would become a huge index here, which is why each condition that uses h
        // tests half >= 0 first.
        const auto h = static_cast<size_t>(half);
        if (current && phase == CURR_SYMPOSIUM_STATE_FINALS) {
            // While bets are open only one pairing is shown, so it is wrapped into a list of one
            // match and bound as stage 4.
            if (half >= 0 && h < data.m_vGuessPlayers4.size())
                m_pKingListWin->bindFightersData({data.m_vGuessPlayers4[h]}, SYMPOSIUM_STAGE_4);
            else
                m_pKingListWin->resetWin();
            return;
        }
        ORVL::TSymposiumPlayers semis;
        ORVL::TSymposiumPlayers final;
        // For the current tournament only the list of the shown row is needed, so the halves can
        // be bound before the last match has any players.
        if (current) {
            if (t == SYMPOSIUM_STAGE_1) {
                if (viewedPlayers(SYMPOSIUM_STAGE_2, final) && !final.players.empty() && half >= 0 &&
                    h < final.players.front().size())
                    m_pKingListWin->bindFightersData(final.players.front(), SYMPOSIUM_STAGE_1);
                else
                    m_pKingListWin->resetWin();
            } else if (viewedPlayers(SYMPOSIUM_STAGE_4, semis) && !semis.players.empty() &&
                       !semis.players.front().empty()) {
                m_pKingListWin->bindFightersData(halfOf(semis.players.front(), half), t);
            } else {
                m_pKingListWin->resetWin();
            }
            return;
        }
        // A past tournament is complete, so the semi-final and final lists must both be held
        // before either is shown. Until then the window stays cleared, and the next notice tries
        // again.
        const bool whole = viewedPlayers(SYMPOSIUM_STAGE_4, semis) && viewedPlayers(SYMPOSIUM_STAGE_2, final) &&
                           !semis.players.empty() && !final.players.empty() && !semis.players.front().empty() &&
                           half >= 0 && h < final.players.front().size();
        if (!whole)
            m_pKingListWin->resetWin();
        else if (t == SYMPOSIUM_STAGE_1)
            m_pKingListWin->bindFightersData(final.players.front(), SYMPOSIUM_STAGE_1);
        else
            m_pKingListWin->bindFightersData(halfOf(semis.players.front(), half), t);
    }
}

// ---- per frame

void CSymposiumMainWin::handle(float dt) {
    if (!isVisible())
        return;
    StudioWindow::handle(dt);
    // A past tournament has no phase to follow; updateTipState only hides the betting tip.
    if (!isViewingCurrent()) {
        updateTipState();
        return;
    }
    const int32_t second = symposiumClampToInt32(symposiumServerNow());
    // The phase and the tip are looked at once per server second, not on each frame.
    if (second == m_nLastSecond)
        return;
    m_nLastSecond = second;
    // Without a scene the phase equals the remembered one, so the branch below, which uses
    // m_pScene, is not entered.
    const int32_t phase = m_pScene != nullptr ? m_pScene->getCurrWuLinState() : m_nWuLinState;
    if (phase != m_nWuLinState && phase != CURR_SYMPOSIUM_STATE_WAIT_START) {
        // Forgetting the focus lets setFocusListItem pick the new phase's stage. When the
        // preliminary gives way to the zones, the stage becomes 32 with index 0, which is row 7,
        // even if the player had another row open.
        m_nCurFocusStage = -1;
        m_nCurFocusIndex = 0;
        m_nWuLinState = phase;
        updateMainWin();
        // The new phase may have brought new fights, so the player's record is asked for again;
        // its arrival redraws the marks through getMyCompletionSuccess.
        m_pScene->requestMyCompletion(false);
    }
    updateTipState();
}

} // namespace tessel
