// The league's walk on "play", in one client, as a player goes: the home's
// league button (192 answers 1001) lands on the league list with play's six
// leagues; the second tab, a search and the way back, an application, the
// applications view and a withdrawal, each answered by play; the create panel
// opens and founding (176) lands on the league main scene with the new league.
// There the strip, a gather at the stone yard (181), the wood store's panel, the
// dynamics (199, their templates filled), the chat on its league tab and the city
// battle's entry (256, its map's placeholder) are tapped; the hall opens with its
// announcement (186, the typed text shown) and quick-apply (281) panels and the
// player's row as the gather left it, the members scene with two appointments to
// two offices (180) and a kick (179), and the applications with an agreement
// (178); the back key goes back along the history to the main scene and the list.
// The hall's build tab opens the build scene: the wood store's upgrade (183) and
// its speed-up to the next level (183), a team art's upgrade and its paid speed-up
// (189); from the main scene a gather at the lumber yard (181), the study room with
// two studies at the price shown (190), a donation of three packs (182) and the
// teams asked on leaving (57), and the feast with a feast eaten (191) and a
// purchase (196); no 192 goes out, play's upgrades lasting an hour or more. Every
// command the walk sent is answered by play, each from the league as founded. The
// list with a direct-entry row and the create panel are kept as screenshots under
// screenshots/league/.
// On "play-league" the home's league button lands on the main scene with the league the player leads, whose hall
// opens the members scene, sorted by power, whose build tab opens the build scene with the running upgrade and the
// art cards; the study room and the feast with two rows open from the main scene; each kept as a screenshot.
#include "../../comm/tests/home_screen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "AddSpeedConfirmDialog.h"
#include "ApplyListItem.h"
#include "ApplyManagerScene.h"
#include "BuildIconItem.h"
#include "BuildPanel.h"
#include "CheatRoomItem.h"
#include "ConfLeague.h"
#include "CheatStudyRoom.h"
#include "ChickenContainer.h"
#include "ChickenItem.h"
#include "DonateRows.h"
#include "EatChickenScene.h"
#include "LeagueBuildScene.h"
#include "LeagueSectsItem.h"
#include "ResourceDonatePanel.h"
#include "BaseList.h"
#include "CCEditBoxImplLinux.h"
#include "CreateLeaguePanel.h"
#include "EnergyBar.h"
#include "EditBoxPrompt.h"
#include "HallScene.h"
#include "ImageText.h"
#include "LeagueCommon.h"
#include "LeagueListItem.h"
#include "LeagueListScene.h"
#include "LeagueMainInfoItem.h"
#include "LeagueApointmentPanel.h"
#include "LFMapScene.h"
#include "LeagueMainScene.h"
#include "LeagueMemItem.h"
#include "LeagueMemScene.h"
#include "LeaguePosition.h"
#include "LeagueQASetPanel.h"
#include "LeagueResourceItem.h"
#include "LeagueResourcePanel.h"
#include "List.h"
#include "ModifyAdPanel.h"
#include "OperationConfirmPanel.h"
#include "PanelLayout.h"
#include "ScrollList.h"
#include "CLeagueDynamicInfoPanel.h"
#include "ChatMsgItem.h"
#include "ChatRoomPanel.h"
#include "TextItem.h"
#include "PlaceholderScene.h"
#include "LeagueMsg.h"
#include "NoticeMsg.h"
#include "LeagueArtsFixtures.h"
#include "LeagueFixtures.h"
#include "StandinLeagueScenario.h"
#include "StandinPlayExtremesScenario.h"
#include "StandinPlayLeagueScenario.h"

namespace leaguetest {
namespace league_walk_test {
namespace {

using namespace tessel;
using hometest::HomeScreenTest;
using screentest::ScreenHarness;

// The helpers hide two things from the walks. Scenes are reached through accessors that give null
// while another scene is current, and taps are worked out from nested places: a sprite in a row
// needs the list's place plus the row's. Helpers with ASSERT inside return only from themselves,
// so callers that must stop wrap them in ASSERT_NO_FATAL_FAILURE.
class LeagueWalkTest : public HomeScreenTest {
protected:
    std::string uid() { return std::to_string(data()->m_stLoginParam.uid); }
    // A label's text without its size and colour tags.
    static std::string shownText(StringItem* label) {
        // The search goes on from the same position after an erase, because the text behind the
        // tag has moved up to it. "[meta a /]10[meta b /] x" becomes "10 x". A tag that is never
        // closed ends the loop and stays in the text.
        std::string text = ScreenHarness::labelText(label);
        for (size_t at = text.find("[meta "); at != std::string::npos; at = text.find("[meta ", at)) {
            const size_t end = text.find("/]", at);
            if (end == std::string::npos)
                break;
            text.erase(at, end + 2 - at);
        }
        return text;
    }
    // Each accessor asks for the scene by index and type at the moment of the call. It can
    // therefore serve as a wait condition, as in open(), and as a check that the back key returned
    // to the expected scene.
    LeagueListScene* list() { return screen.currentScene<LeagueListScene>(SCENE_LEAGUE_LIST); }
    LeagueMainScene* main() { return screen.currentScene<LeagueMainScene>(SCENE_LEAGUE_MAIN); }
    HallScene* halls() { return screen.currentScene<HallScene>(SCENE_HALL); }
    ApplyManagerScene* applications() { return screen.currentScene<ApplyManagerScene>(SCENE_APPLY_MANAGER); }
    // The row is searched anew on each call, so a caller can ask again after a reply without
    // relying on a row pointer taken before it. The casts are unchecked and rely on the list
    // holding member rows only.
    static LeagueMemItem* memberRow(LeagueMemScene* s, const std::string& uid) {
        for (Component* c : s->m_pMemList->getList())
            if (static_cast<LeagueMemItem*>(c)->m_stPlayer.uid == uid)
                return static_cast<LeagueMemItem*>(c);
        return nullptr;
    }
    void tapMemberRow(LeagueMemScene* s, const std::string& uid, int tag) {
        LeagueMemItem* row = memberRow(s, uid);
        ASSERT_NE(row, nullptr) << "no row of " << uid;
        BaseList* list = s->m_pMemList;
        // Rows sit at their content place less the view offset; the row is brought
        // up as far as the list scrolls (a touch springs a view past its end back).
        list->setViewPortY(std::min(list->m_nViewPortY + row->getY(), list->getMaxViewPortY()));
        // The view offset is set before this tick, and the row's place is read again after it for
        // the tap. With the view at 0, a row at 300 and a scroll limit of 200, the view goes to
        // 200 and the row is tapped at 100. Without the second reading the tap would land 200 too
        // low.
        screen.tick();
        ASSERT_TRUE(screen.tapSprite(row, tag, list->getX() + row->getX(), list->getY() + row->getY())) << tag;
        screen.tick();
    }
    LeagueMemScene* members() { return screen.currentScene<LeagueMemScene>(SCENE_LEAGUE_MEM); }
    LeagueBuildScene* build() { return screen.currentScene<LeagueBuildScene>(SCENE_LEAGUE_BUILD); }
    CheatStudyRoom* room() { return screen.currentScene<CheatStudyRoom>(SCENE_CHEAT_STUDY_ROOM); }
    EatChickenScene* feast() { return screen.currentScene<EatChickenScene>(SCENE_EAT_CHICKEN); }
    // Opens a scene from a button of the current one and waits for its answers.
    template <typename Shown> void open(StudioWindow* from, int tag, Shown shown) {
        // The wait has two parts: first until the accessor finds the new scene, then until its
        // requests are answered. A check made after the first part alone could see a scene whose
        // lists are still empty. The toast is added to the failure because a refused entry
        // explains itself there.
        tap(from, tag);
        ASSERT_TRUE(screen.tickUntil([&] { return shown() != nullptr; }, 20)) << toastText();
        ASSERT_TRUE(settle());
    }
    void back() {
        // This only presses the key and lets the screen move on. The scene that comes back may
        // send requests of its own, so callers settle afterwards.
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
    }
    void tapIcon(LeagueBuildScene* s, int id) {
        List* icons = s->m_pIconList;
        // Building ids start at 1 and the icons at 0, so id 5 is m_vIcons[4]. The bounds-checked
        // at() turns a wrong id, including 0, into an exception instead of a stray tap.
        ASSERT_TRUE(screen.tapComponent(s->m_vIcons.at(static_cast<size_t>(id - 1)), icons->getX(), icons->getY()));
        screen.tick();
    }
    // An art row's button, the row at its content place less the view offset.
    void tapArt(LeagueBuildScene* s, int artId, int tag) {
        // Unlike tapMemberRow, this does not scroll: the art's card has to be in view already, as
        // art 1 is when the list opens. The card's own place already has the view offset taken
        // off, so adding the list's place is enough.
        LeagueSectsItem* row = nullptr;
        for (LeagueSectsItem* r : s->m_vSects)
            if (r->m_nArtId == artId)
                row = r;
        ASSERT_NE(row, nullptr) << "no row of art " << artId;
        ScrollList* list = s->m_pSectsList;
        ASSERT_TRUE(screen.tapSprite(row, tag, list->getX() + row->getX(), list->getY() + row->getY())) << tag;
        screen.tick();
    }
    CheatRoomItem* studyRow(CheatStudyRoom* s, int artId) {
        // The cards are searched by art id and not by position, so a caller does not depend on
        // their order. Without a match the result is null, which tapStudy reports together with
        // the id.
        for (Component* c : s->m_pList->getList())
            if (static_cast<CheatRoomItem*>(c)->m_nArtId == artId)
                return static_cast<CheatRoomItem*>(c);
        return nullptr;
    }
    void tapStudy(CheatStudyRoom* s, int artId) {
        CheatRoomItem* row = studyRow(s, artId);
        ASSERT_NE(row, nullptr) << "no card of art " << artId;
        ScrollList* list = s->m_pList;
        ASSERT_TRUE(
            screen.tapSprite(row, CheatRoomItem::kStudyTag, list->getX() + row->getX(), list->getY() + row->getY()));
        screen.tick();
    }
    // The first cell of a feast the player can eat, with its row.
    std::pair<ChickenContainer*, ChickenItem*> eatableCell(EatChickenScene* s) {
        // A cell counts as eatable when it is shown and its hint is shown too; the hint pointer
        // may be null. The row is returned with the cell because the cell's place is relative to
        // the row and the row's is relative to the list, so a tap needs both.
        for (Component* c : s->m_pList->getList()) {
            auto* row = static_cast<ChickenContainer*>(c);
            for (ChickenItem* cell : row->m_pCells)
                if (cell->isVisible() && cell->m_pHint != nullptr && cell->m_pHint->isVisible())
                    return {row, cell};
        }
        return {nullptr, nullptr};
    }
    // The power (hot data key 4) of the member's cached summary; 0 without one.
    int64_t rowPower(const std::string& uid) {
        // The power comes from the summaries cached by uid and not from the row's text. A member
        // without a summary and a summary without key 4 both count as 0, so the sorting check has
        // a number for every row.
        auto it = data()->m_mapHotDataByUin.find(uid);
        if (it == data()->m_mapHotDataByUin.end())
            return 0;
        return std::stoll(CommData::getHotDataValue(it->second, 4, "0"));
    }
    // Frames of the test clock, each ticked.
    void run(uint64_t ms) {
        // The condition never holds, so the whole time passes. Slides, count-downs and other
        // effects driven by the clock are brought to a known point this way.
        screen.tickWithin(ms, [] { return false; });
    }
    bool settle() {
        // After the last answer one more tick lets the scene react before anything is checked. The
        // result says whether the client fell idle in time; callers assert it, since a request
        // still waiting would make the checks that follow meaningless.
        const bool ok = screen.pumpRequestsUntil([&] { return idle(); });
        screen.tick();
        return ok;
    }
    void tap(StudioWindow* w, int tag) {
        // This suits scenes and panels, whose own place is also their place on the screen. Rows
        // inside a list need the list's place added, which tapRow, tapMemberRow and the like do.
        ASSERT_NO_FATAL_FAILURE(tapSprite(w, tag, w->getX(), w->getY()));
        screen.tick();
    }
    void tapRow(LeagueListScene* s, int32_t leagueId, int tag) {
        LeagueListItem* row = nullptr;
        // Rows are found by league id, so the test does not depend on where the list puts them. As
        // there is no scrolling, the row has to be in view.
        for (Component* c : s->m_pList->getList())
            if (static_cast<LeagueListItem*>(c)->m_nLeagueId == leagueId)
                row = static_cast<LeagueListItem*>(c);
        ASSERT_NE(row, nullptr) << "no row of league " << leagueId;
        ASSERT_NO_FATAL_FAILURE(
            tapSprite(row, tag, s->m_pList->getX() + row->getX(), s->m_pList->getY() + row->getY()));
        screen.tick();
    }
    void type(int x, int y, CCEditBox* box, const std::string& utf8) {
        // The tap goes to the middle of the box: a box at 40 and 200 wide, in a panel at 100, is
        // tapped at x 240. The prompt exists only once the tap has opened it, so it is fetched
        // afterwards, and confirm() hands the text over to the box.
        screen.tap(x + box->getX() + box->getWidth() / 2, y + box->getY() + box->getHeight() / 2);
        EditBoxPrompt* prompt = box->getImpl()->getPrompt();
        ASSERT_NE(prompt, nullptr) << "the box opened no input prompt";
        prompt->typeText(utf8);
        prompt->confirm();
        screen.tick();
    }
    void shootScreen(const std::string& name) {
        // The walks run with pixels off and turn them on only for a picture, with two ticks to
        // draw it. The result is checked with EXPECT and not ASSERT, so that pixels are turned off
        // again even when the shot failed.
        screen.setPixels(true);
        screen.tick(2);
        const ScreenHarness::Shot shot = screen.shoot(name, "league");
        EXPECT_TRUE(shot.ok()) << shot.problem;
        screen.setPixels(false);
    }
    // The ids are returned in the order of the rows, so comparing with a vector checks the order
    // as well as the contents.
    static std::vector<int32_t> listed(LeagueListScene* s) {
        std::vector<int32_t> ids;
        for (Component* c : s->m_pList->getList())
            ids.push_back(static_cast<LeagueListItem*>(c)->m_nLeagueId);
        return ids;
    }
};

// The blocks form one walk and depend on each other: each starts on the scene where the one before
// it ended. Request counts cover the whole walk, so the second gather expects 2 and not 1. A step
// that is added, removed or moved changes the counts of later blocks that use the same command.
TEST_F(LeagueWalkTest, LeagueListWalkOnPlayFromTheHomeToFoundingAndTheMainScene) {
    CNewHomeScene* h = enterHomePastFirstVisit();
    ASSERT_NE(h, nullptr);
    screen.setPixels(false);
    {
        SCOPED_TRACE("the home's league button: the list with the six leagues");
        ASSERT_NO_FATAL_FAILURE(tapSprite(h, 2));
        // The list scene appears before its leagues do. The wait finds the scene, and the settle
        // after it lets the answer fill the list, without which the count of six would be read too
        // early.
        ASSERT_TRUE(screen.tickUntil([&] { return list() != nullptr; }, 200));
        ASSERT_TRUE(settle());
        LeagueListScene* s = list();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->m_pList->getList().size(), 6u);
        EXPECT_EQ(data()->m_nLeagueListTab, LeagueListScene::kKindA);
        // Play's league 12 admits from level 30: the player, at 40, enters it directly; it comes first.
        ASSERT_FALSE(listed(s).empty());
        EXPECT_EQ(listed(s).front(), standin::kPlayDirectLeague);
        auto* direct = static_cast<LeagueListItem*>(s->m_pList->getList().front());
        EXPECT_TRUE(ScreenHarness::spriteOf(direct, LeagueListItem::kEnterTag)->isVisible());
        shootScreen("league-list");
    }
    LeagueListScene* s = list();
    ASSERT_NE(s, nullptr);
    {
        SCOPED_TRACE("the second tab asks kind 102; the first, fresh, asks nothing");
        tap(s, LeagueListScene::kTabBTag);
        ASSERT_TRUE(settle());
        // The two requests are the one on entering the scene and the one for the second tab. Going
        // back to the first tab leaves the client idle straight after the tap and the count at 2,
        // so its six rows come from what was already loaded.
        EXPECT_EQ(requestsOf(CMD_GET_LEAGUE_LIST).size(), 2u);
        tap(s, LeagueListScene::kTabATag);
        EXPECT_TRUE(idle());
        EXPECT_EQ(requestsOf(CMD_GET_LEAGUE_LIST).size(), 2u);
        EXPECT_EQ(s->m_pList->getList().size(), 6u);
    }
    {
        SCOPED_TRACE("a search and the way back to the list");
        ASSERT_TRUE(screen.typeInto(s->m_pSearchBox, "5")) << screen.error();
        tap(s, LeagueListScene::kSearchTag);
        ASSERT_TRUE(settle());
        // Searching for 5 leaves one row. The way back is checked after a tick and without
        // settling, so the six leagues have to return from the client's own copy and not from a
        // new request.
        EXPECT_EQ(listed(s), (std::vector<int32_t>{5}));
        ASSERT_TRUE(s->m_pBackToList->isVisible());
        ASSERT_NO_FATAL_FAILURE(tapComponent(s->m_pBackToList));
        screen.tick();
        EXPECT_EQ(s->m_pList->getList().size(), 6u);
    }
    {
        SCOPED_TRACE("an application: 177 with apply true");
        tapRow(s, 20, LeagueListItem::kApplyTag);
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_APPLY_LEAGUE).size(), 1u) << toastText();
        // Applying and withdrawing use the same command and differ in the apply flag. The last
        // request is decoded here, and again after the withdrawal, to tell them apart.
        EXPECT_TRUE(recordOf<ORVL::TLeagueApplyParamIn>(requestsOf(CMD_APPLY_LEAGUE).back()).apply);
        EXPECT_EQ(toastText(), "申请成功，等待管理批准中");
    }
    {
        SCOPED_TRACE("the applications and a withdrawal");
        tap(s, LeagueListScene::kApplySubTabTag);
        ASSERT_TRUE(settle());
        // The list now shows the applications, in this order, so the row of league 5 is the one to
        // withdraw.
        EXPECT_EQ(listed(s), (std::vector<int32_t>{9, 5}));
        tapRow(s, 5, LeagueListItem::kCancelTag);
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_APPLY_LEAGUE).size(), 2u) << toastText();
        EXPECT_FALSE(recordOf<ORVL::TLeagueApplyParamIn>(requestsOf(CMD_APPLY_LEAGUE).back()).apply);
        EXPECT_EQ(toastText(), "取消成功");
        // The withdrawal must leave the player on the applications view. The shared tab value is
        // checked because the client keeps the view there.
        EXPECT_EQ(data()->m_nLeagueListTab, LeagueListScene::kModeApplied);
    }
    {
        SCOPED_TRACE("the create panel, then founding lands on the league main scene");
        tap(s, LeagueListScene::kFoundTag);
        // The pointer is read after the tap, since it is the tap that brings the panel up. The
        // check that follows makes sure that it is the top pop-up, so that the typing reaches its
        // box.
        CreateLeaguePanel* panel = s->m_pCreatePanel;
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(s->getPopComponent(), panel);
        ASSERT_NO_FATAL_FAILURE(type(panel->getX(), panel->getY(), panel->m_pNameBox, u8"青龙镖盟"));
        // The demo's picture of the founding item is a 73 x 60 gift picture, wider than the
        // eight blanks the cost line leaves it: it covers the line's "x1", its word over it.
        screen.allowCovered("消耗        x1");
        screen.allowOverlap("消耗        x1", "香火");
        shootScreen("league-create");
        tap(panel, CreateLeaguePanel::kConfirmTag);
        ASSERT_TRUE(settle());
        // The name typed in UTF-8 has to reach the server as GBK: four characters, eight bytes.
        // The expected bytes are written out, so the conversion is compared with fixed values and
        // not with another call of the same code.
        ASSERT_EQ(requestsOf(CMD_CREATE_LEAGUE).size(), 1u) << toastText();
        EXPECT_EQ(recordOf<ORVL::TLeagueCreateParamIn>(requestsOf(CMD_CREATE_LEAGUE).back()).name,
                  "\xC7\xE0\xC1\xFA\xEF\xDA\xC3\xCB");
        // Founding changes the scene by itself, so the walk waits until the main scene is the last
        // entry of the history. The history is tested for being empty first, since back() on an
        // empty container is undefined.
        ASSERT_TRUE(screen.tickUntil([&] { return !history().empty() && history().back() == SCENE_LEAGUE_MAIN; }, 20));
        LeagueMainScene* m = main();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(data()->m_stLeagueData.leagueId, standin::kPlayFoundedLeague);
        EXPECT_EQ(ScreenHarness::labelText(m->m_pInfoItem->m_pNameText), standin::kPlayFoundedName);
        EXPECT_EQ(ScreenHarness::labelText(m->m_pNoticeText), leagueNoticeText(data()->m_stLeagueData.announcement));
        EXPECT_FALSE(data()->m_stLeagueData.announcement.empty()) << "the league world's announcement";
        ASSERT_TRUE(settle());
        EXPECT_EQ(requestsOf(CMD_GET_HOT_DATA).size(), 2u) << "the new league's members' hot data";
    }
    // This pointer is kept for the rest of the walk. Later blocks compare main() with it after the
    // back key, which shows that the history returned to the same scene object and did not build a
    // new one.
    LeagueMainScene* m = main();
    ASSERT_NE(m, nullptr);
    {
        SCOPED_TRACE("the strip slides out on the show; its arrow slides it back");
        run(700);
        EXPECT_TRUE(m->m_pInfoItem->m_bOpen);
        EXPECT_EQ(m->m_pInfoItem->getX(), 0);
        ASSERT_NO_FATAL_FAILURE(
            tapSprite(m->m_pInfoItem, LeagueMainInfoItem::kArrowTag, m->m_pInfoItem->getX(), m->m_pInfoItem->getY()));
        run(700);
        EXPECT_FALSE(m->m_pInfoItem->m_bOpen);
        // Closed, the strip is pushed out to the left until only kShownWidth of it remains on the
        // screen. If it were 300 wide with 40 shown, it would stand at x -260.
        EXPECT_EQ(m->m_pInfoItem->getX(), LeagueMainInfoItem::kShownWidth - m->m_pInfoItem->getWidth());
    }
    {
        SCOPED_TRACE("the stone yard's panel: a gather (181) plays the digging and shows what it gave");
        tap(m, LeagueMainScene::kStoneYardTag);
        run(300);
        LeagueResourcePanel* panel = m->m_pResourcePanel;
        ASSERT_TRUE(panel->m_bShown);
        ASSERT_NO_FATAL_FAILURE(tapSprite(panel, LeagueResourcePanel::kStoneLookTag, panel->getX(), panel->getY()));
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_EXCAVATE).size(), 1u) << toastText();
        EXPECT_EQ(recordOf<ORVL::TLeagueExcavateParamIn>(requestsOf(CMD_EXCAVATE).back()).buildingId, 2);
        // The lock count is checked right after the reply, while the digging still plays. The
        // toast is read only after the count has gone back to 0, because what the gather gave is
        // shown once the digging has ended.
        EXPECT_EQ(m->m_nInputLockCount, 1) << "the digging plays";
        ASSERT_TRUE(screen.tickUntil([&] { return m->m_nInputLockCount == 0; }, 200));
        EXPECT_EQ(toastText(), "给帮派挖出了10玄武石，获得4点帮贡，帮派获得5帮派资金");
    }
    {
        SCOPED_TRACE("the wood store's panel opens with its stock and closes on a second tap");
        tap(m, LeagueMainScene::kWoodStoreTag);
        run(300);
        LeagueResourcePanel* panel = m->m_pResourcePanel;
        ASSERT_TRUE(panel->m_bShown);
        ASSERT_NE(panel->m_pItem, nullptr);
        EXPECT_EQ(ScreenHarness::labelText(panel->m_pItem->m_pKeyText), "沉香木存量");
        // The second tap on the same building works as a switch and closes the panel. It is
        // checked without running the clock, so the shown flag has to change at once and not at
        // the end of a slide.
        tap(m, LeagueMainScene::kWoodStoreTag);
        EXPECT_FALSE(panel->m_bShown);
    }
    {
        SCOPED_TRACE("the dynamics panel asks 199 and shows play's messages, their templates filled");
        tap(m, LeagueMainScene::kDynamicsTag);
        ASSERT_TRUE(settle());
        run(400);
        ASSERT_NE(m->m_pDynamicPanel, nullptr);
        EXPECT_EQ(requestsOf(CMD_RECV_LEAGUE_EVENT_MSG).size(), 1u);
        // The number of rows is compared with the fixture's own events, so a message that was
        // dropped or shown twice is noticed without a fixed count in the test.
        const std::vector<Component*>& rows = m->m_pDynamicPanel->m_pLeagueList->getList();
        ASSERT_EQ(rows.size(), ORVL::fixtures::leagueWorldEvents(0).at(1).size()) << "the league's own events";
        for (const std::string& shown : {std::string("帮派升到了3级"), std::string("石场升到了3级")}) {
            bool found = false;
            for (Component* row : rows) {
                // Every row is checked for a leftover "${", which would mean a template that was
                // not filled. The two expected sentences may stand in any row, so the search
                // covers the whole list and does not depend on the order of the events.
                const std::string text = static_cast<ChatMsgItem*>(row)->m_pText->getString();
                EXPECT_EQ(text.find("${"), std::string::npos) << text;
                found = found || text.find(shown) != std::string::npos;
            }
            EXPECT_TRUE(found) << shown;
        }
        tap(m->m_pDynamicPanel, CLeagueDynamicInfoPanel::kCloseTag);
        EXPECT_EQ(m->getPopComponentIndexOf(m->m_pDynamicPanel), -1);
    }
    {
        SCOPED_TRACE("the chat button opens the chat on its league tab");
        tap(m, LeagueMainScene::kChatTag);
        ASSERT_NE(m->m_pChatPanel, nullptr);
        EXPECT_TRUE(m->m_pChatPanel->isOpen());
        EXPECT_EQ(m->m_pChatPanel->m_nChatType, CHAT_TYPE_LEAGUE);
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick();
        EXPECT_FALSE(m->m_pChatPanel->isOpen());
        // The back key belongs to the open chat first. Had it also reached the scene, the walk
        // would have left the main scene here.
        EXPECT_EQ(main(), m) << "the back key closed only the chat";
    }
    {
        SCOPED_TRACE("the city battle's entry: 256, answered, lands on the city map");
        tap(m, LeagueMainScene::kCityBattleTag);
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_GET_CITY_INFO).size(), 1u);
        // The fixture has no accessor for the map, so the current scene is tested by its type.
        ASSERT_TRUE(screen.tickUntil([&] { return dynamic_cast<LFMapScene*>(screen.current()) != nullptr; }, 20));
    }
    {
        SCOPED_TRACE("the back key returns from the map to the main scene");
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        ASSERT_EQ(main(), m);
        ASSERT_TRUE(settle());
    }
    // Declared outside the block because later blocks open panels on the hall and compare with it
    // after coming back from the members, the applications and the build scene.
    HallScene* hall = nullptr;
    {
        SCOPED_TRACE("the hall, pushed from the main scene");
        tap(m, LeagueMainScene::kHallTag);
        ASSERT_TRUE(screen.tickUntil([&] { return halls() != nullptr; }, 20));
        ASSERT_TRUE(settle());
        hall = halls();
        EXPECT_EQ(hall->m_nMyPosition, LEAGUE_POS_LEADER);
        EXPECT_EQ(history().back(), SCENE_HALL);
    }
    {
        SCOPED_TRACE("the announcement panel: a new text goes out (186) and the hall shows the reply's");
        tap(hall, HallScene::kNoticeTag);
        ModifyAdPanel* ad = hall->m_pModifyAdPanel;
        ASSERT_NE(ad, nullptr);
        ASSERT_GE(hall->getPopComponentIndexOf(ad), 0);
        ASSERT_NO_FATAL_FAILURE(type(ad->getX(), ad->getY(), ad->m_pEditBox, u8"明日集合"));
        tap(ad, ModifyAdPanel::kSubmitTag);
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_MODIFY_AD).size(), 1u) << toastText();
        // The announcement request carries a kind next to the text, and 0 is expected from this
        // panel. The text is compared as bytes: four characters, two bytes each.
        const auto in = recordOf<ORVL::TLeagueAnnoucementParamIn>(requestsOf(CMD_MODIFY_AD).back());
        EXPECT_EQ(in.textKind, 0);
        EXPECT_EQ(in.text, "\xC3\xF7\xC8\xD5\xBC\xAF\xBA\xCF") << "the typed text, in GBK";
        EXPECT_EQ(toastText(), "修改成功！");
        EXPECT_EQ(ScreenHarness::labelText(hall->m_pNoticeText), "\xC3\xF7\xC8\xD5\xBC\xAF\xBA\xCF")
            << "the hall shows the text typed, as play answers it";
    }
    {
        SCOPED_TRACE("the hall shows the player's row as the gather left it: the founded leader's contribution and 4");
        // The expected numbers start from the league as founded, with the gather's contribution
        // added to both the current figure and the total. Taking them from the fixture keeps the
        // check independent of what the client itself has stored.
        const ORVL::TLeaguePlayersDb leader = standin::playFoundedLeague(uid()).players.front();
        ASSERT_EQ(leader.uid, uid());
        EXPECT_EQ(ScreenHarness::labelText(hall->m_pContributionText),
                  std::to_string(leader.contribution + standin::kPlayGatherContribution) + "/" +
                      std::to_string(leader.totalContribution + standin::kPlayGatherContribution));
        EXPECT_EQ(ScreenHarness::labelText(hall->m_pPositionText), "帮主");
    }
    {
        SCOPED_TRACE("the quick-apply panel: saving sends the setting (281)");
        tap(hall, HallScene::kQuickApplyTag);
        LeagueQASetPanel* qa = hall->m_pQASetPanel;
        ASSERT_NE(qa, nullptr);
        ASSERT_GE(hall->getPopComponentIndexOf(qa), 0);
        // The settings are saved as they stand when the panel opens, so this checks the request
        // and the reply and not the choice of values. Saving does not close the panel, hence the
        // separate close below.
        tap(qa, LeagueQASetPanel::kSaveTag);
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_LEAGUE_QUICK_APPLY_SETTING).size(), 1u) << toastText();
        EXPECT_EQ(toastText(), "修改成功！");
        ASSERT_GE(hall->getPopComponentIndexOf(qa), 0) << "saving leaves the panel open";
        tap(qa, LeagueQASetPanel::kCloseTag);
        EXPECT_EQ(hall->getPopComponentIndexOf(qa), -1);
    }
    {
        SCOPED_TRACE("the members scene: a plain member appointed elite (180), another kicked (179)");
        tap(hall, HallScene::kMembersTag);
        ASSERT_TRUE(screen.tickUntil([&] { return members() != nullptr; }, 20));
        ASSERT_TRUE(settle());
        LeagueMemScene* s = members();
        // The plain members are collected before any appointment, because appointments change the
        // positions that this loop reads. The walk uses three of them: the first becomes elite,
        // the third elder, and the second is kicked.
        std::vector<std::string> plain;
        for (const ORVL::TLeaguePlayersDb& p : data()->m_stLeagueData.players)
            if (p.position == LEAGUE_POS_MEMBER)
                plain.push_back(p.uid);
        ASSERT_GE(plain.size(), 2u);
        // The panel kept as a picture; each option's toggle reads its own office, none the tournament's stake.
        auto shootOptions = [&](LeagueApointmentPanel* panel) {
            // The member's portrait stands in its frame, over the frame's placeholder word.
            screen.allowOverlap("头像", "头像2");
            // Covered and overlapping texts are allowed before the picture is taken.
            screen.allowCovered("头像");
            shootScreen("appointment");
            // The names stand in the order of the option sprites. The office indices used below
            // follow from it: 3 is 精英 and goes with LEAGUE_POS_ELITE, 2 is 长老 and goes with
            // LEAGUE_POS_ELDER.
            const char* const offices[LeagueApointmentPanel::kOptionCount] = {"副帮主", "护法", "长老", "精英", "帮众"};
            for (int i = 0; i < LeagueApointmentPanel::kOptionCount; ++i) {
                CSprite* option = panel->m_vOptionSprites.at(static_cast<size_t>(i));
                // Each option is given as a rectangle on the screen, the panel's place plus the
                // option's, and the texts drawn inside it are collected. An option that showed its
                // neighbour's name or a leftover word of another screen would fail at its own
                // index.
                const std::vector<std::string> drawn = screen.drawnTextsIn(panel->getX() + option->getX(),
                                                                           panel->getY() + option->getY(),
                                                                           option->getWidth(), option->getHeight());
                EXPECT_NE(std::find(drawn.begin(), drawn.end(), offices[i]), drawn.end()) << i;
                EXPECT_EQ(std::find(drawn.begin(), drawn.end(), "押注"), drawn.end()) << i;
            }
        };
        // A member's row, its appointment panel, an office picked and confirmed: the
        // request names the member and the office, and the toast says it was done.
        auto appoint = [&](const std::string& uid, size_t office, int32_t position, bool shot) {
            // The number of requests is taken at the start of each call, so the lambda can be used
            // more than once and still require exactly one new request each time.
            const size_t sent = requestsOf(CMD_APPOINTMENT).size();
            ASSERT_NO_FATAL_FAILURE(tapMemberRow(s, uid, LeagueMemItem::kAppointTag));
            LeagueApointmentPanel* panel = s->m_pApointmentPanel;
            ASSERT_GE(s->getPopComponentIndexOf(panel), 0);
            // The office is picked first and sent only by the confirm button. The request has to
            // carry the picked office together with the uid of the tapped row, which a panel that
            // kept an earlier member or choice would get wrong.
            ASSERT_TRUE(screen.tapComponent(panel->m_vOptionSprites.at(office), panel->getX(), panel->getY()));
            screen.tick();
            if (shot)
                ASSERT_NO_FATAL_FAILURE(shootOptions(panel));
            tap(panel, LeagueApointmentPanel::kConfirmTag);
            ASSERT_TRUE(settle());
            ASSERT_EQ(requestsOf(CMD_APPOINTMENT).size(), sent + 1) << toastText();
            const auto in = recordOf<ORVL::TLeagueNominateParamIn>(requestsOf(CMD_APPOINTMENT).back());
            EXPECT_EQ(in.memberUid, uid);
            EXPECT_EQ(in.position, position);
            EXPECT_EQ(toastText(), "任命成功");
        };
        ASSERT_NO_FATAL_FAILURE(appoint(plain[0], 3, LEAGUE_POS_ELITE, true));
        // Another member to another office: play answers the office chosen for the member chosen.
        ASSERT_GE(plain.size(), 3u);
        ASSERT_NO_FATAL_FAILURE(appoint(plain[2], 2, LEAGUE_POS_ELDER, false));
        EXPECT_EQ(ScreenHarness::labelText(memberRow(s, plain[2])->m_pPositionText), "长老");
        // The rows are searched again after the second appointment. The first member must still
        // read elite, so the second reply may not have overwritten the earlier change.
        EXPECT_EQ(ScreenHarness::labelText(memberRow(s, plain[0])->m_pPositionText), "精英") << "the first kept";
        ASSERT_NO_FATAL_FAILURE(tapMemberRow(s, plain[1], LeagueMemItem::kKickTag));
        // Kicking asks first: the tap on the row only opens the confirmation, and the request is
        // expected after its confirm button.
        ASSERT_GE(s->getPopComponentIndexOf(s->m_pConfirmPanel), 0);
        tap(s->m_pConfirmPanel, OperationConfirmPanel::kConfirmTag);
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_KICK_PLAYER).size(), 1u) << toastText();
        EXPECT_EQ(recordOf<ORVL::TLeagueKickParamIn>(requestsOf(CMD_KICK_PLAYER).back()).memberUid, plain[1]);
        // The rows are compared with the league data after the reply, so the list and the data
        // must have changed together. No fixed count is needed.
        EXPECT_EQ(s->m_pMemList->getList().size(), data()->m_stLeagueData.players.size());
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        ASSERT_EQ(halls(), hall);
        ASSERT_TRUE(settle());
    }
    {
        SCOPED_TRACE("the applications: the first agreed (178)");
        tap(hall, HallScene::kApplicationsTag);
        ASSERT_TRUE(screen.tickUntil([&] { return applications() != nullptr; }, 20));
        ASSERT_TRUE(settle());
        ApplyManagerScene* a = applications();
        ASSERT_FALSE(a->m_pApplyList->getList().empty());
        auto* first = static_cast<ApplyListItem*>(a->m_pApplyList->getList().front());
        // The uid is copied out of the row before the tap. The reply may rebuild the list, and the
        // row must not be read after that.
        const std::string applicant = first->m_sApplicantUid;
        ASSERT_TRUE(screen.tapSprite(first, ApplyListItem::kAgreeTag, a->m_pApplyList->getX() + first->getX(),
                                     a->m_pApplyList->getY() + first->getY()));
        screen.tick();
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_APPOINTMENT_HANDLE).size(), 1u) << toastText();
        const auto agreed = recordOf<ORVL::TLeagueAddPlayerParamIn>(requestsOf(CMD_APPOINTMENT_HANDLE).back());
        EXPECT_EQ(agreed.applicantUid, applicant);
        EXPECT_TRUE(agreed.accept);
        EXPECT_EQ(toastText(), "同意申请");
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        ASSERT_EQ(halls(), hall);
        ASSERT_TRUE(settle());
    }
    // The count of league queries is taken just before the build scene opens and compared at the
    // very end. Between the two, upgrades start and run, and none of them may make the client ask
    // for the league again.
    size_t queries = 0;
    {
        SCOPED_TRACE("the hall's build tab: the build scene on the hall's panel");
        queries = requestsOf(CMD_QUERY_MY_LEAGUE).size();
        ASSERT_NO_FATAL_FAILURE(open(hall, HallScene::kBuildTag, [&] { return build(); }));
        EXPECT_EQ(build()->m_nSelectedId, 1);
        EXPECT_TRUE(build()->m_pBuildPanel->isVisible());
    }
    LeagueBuildScene* b = build();
    ASSERT_NE(b, nullptr);
    {
        SCOPED_TRACE("an upgrade of the wood store (183): the panel counts down, the stocks fall");
        ASSERT_NO_FATAL_FAILURE(tapIcon(b, 5));
        ASSERT_EQ(b->m_pBuildPanel->m_nBuildingId, 5);
        BuildPanel* panel = b->m_pBuildPanel;
        // The funds are copied by value before the request, because the reply changes the field.
        // The scene's label is then expected 2000 lower.
        const int32_t funds = data()->m_stLeagueData.funds;
        ASSERT_NO_FATAL_FAILURE(tapSprite(panel, BuildPanel::kUpgradeTag, panel->getX(), panel->getY()));
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_LEAGUE_BUILDING_UP).size(), 1u) << toastText();
        const auto in = recordOf<ORVL::TLeagueBuildingUpParamIn>(requestsOf(CMD_LEAGUE_BUILDING_UP).back());
        EXPECT_EQ(in.buildingId, 5);
        EXPECT_FALSE(in.speedUp);
        // A start time above 0 marks a running upgrade, and 0 marks none. The speed-up in the next
        // block has to bring it back to 0.
        EXPECT_GT(data()->m_stLeagueData.buildings[5].upgradeStartTime, 0);
        EXPECT_TRUE(panel->m_pBar->isVisible());
        ASSERT_TRUE(panel->m_pTimerText->isVisible());
        // The text is remembered before two seconds of test time pass. Only a change is required
        // and no exact value, so the moment at which the panel redraws does not matter.
        const std::string left = ScreenHarness::labelText(panel->m_pTimerText);
        run(2000);
        EXPECT_NE(ScreenHarness::labelText(panel->m_pTimerText), left) << "the count-down runs on the test clock";
        EXPECT_EQ(ScreenHarness::labelText(b->m_pFundsText), std::to_string(funds - 2000)) << "play's price";
    }
    {
        SCOPED_TRACE(
            "the wood store's speed-up (183) asked with its price: the store at its next level, no count-down");
        BuildPanel* panel = b->m_pBuildPanel;
        const int32_t funds = data()->m_stLeagueData.funds;
        ASSERT_EQ(ScreenHarness::labelText(panel->m_pLevelText), "2级");
        ASSERT_NO_FATAL_FAILURE(tapSprite(panel, BuildPanel::kSpeedUpTag, panel->getX(), panel->getY()));
        screen.tick();
        AddSpeedConfirmDialog* dialog = b->m_pConfirmDialog;
        ASSERT_NE(dialog, nullptr);
        ASSERT_GE(b->getPopComponentIndexOf(dialog), 0) << toastText();
        // The price is read from the dialog while it is open. Taking this very number off the
        // funds shows that the player pays what was asked, whatever the price rule is.
        const std::string price = ScreenHarness::labelText(dialog->m_pCostText);
        tap(dialog, AddSpeedConfirmDialog::kConfirmTag);
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_LEAGUE_BUILDING_UP).size(), 2u) << toastText();
        const auto in = recordOf<ORVL::TLeagueBuildingUpParamIn>(requestsOf(CMD_LEAGUE_BUILDING_UP).back());
        EXPECT_EQ(in.buildingId, 5);
        EXPECT_TRUE(in.speedUp);
        EXPECT_EQ(ScreenHarness::labelText(panel->m_pLevelText), "3级");
        EXPECT_EQ(data()->m_stLeagueData.buildings[5].upgradeStartTime, 0);
        EXPECT_FALSE(panel->m_pTimerText->isVisible());
        // Finishing the building swaps the buttons back: upgrade is offered again and speed-up is
        // hidden, since nothing is left to shorten.
        EXPECT_TRUE(panel->m_pUpgradeBtn->isVisible());
        EXPECT_FALSE(panel->m_pSpeedUpBtn->isVisible());
        EXPECT_EQ(ScreenHarness::labelText(b->m_pFundsText), std::to_string(funds - std::stoi(price)))
            << "the price the dialog asked";
    }
    {
        SCOPED_TRACE("the team arts: an upgrade (189), then its paid speed-up asked and confirmed (189)");
        ASSERT_NO_FATAL_FAILURE(tapIcon(b, 7));
        ASSERT_TRUE(b->m_pSectsList->isVisible());
        // Read before the upgrade and used for both checks of this block: 1000 less after the
        // upgrade, and 2000 less after the speed-up, counted from this same starting value.
        const int32_t funds = data()->m_stLeagueData.funds;
        ASSERT_NO_FATAL_FAILURE(tapArt(b, 1, LeagueSectsItem::kUpgradeTag));
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_LEAGUE_CHEATS_UP).size(), 1u) << toastText();
        EXPECT_FALSE(recordOf<ORVL::TLeagueCheatsUpParamIn>(requestsOf(CMD_LEAGUE_CHEATS_UP).back()).speedUp);
        // A reference into the league data, so the start time and level read further down are
        // those that the upgrade's reply has set.
        const ORVL::TLeaguePracticeDb& art = data()->m_stLeagueData.practices[1];
        ASSERT_NE(art.upgradeStartTime, 0) << "the art upgrades";
        EXPECT_EQ(ScreenHarness::labelText(b->m_pFundsText), std::to_string(funds - 1000)) << "play's price";
        ASSERT_NO_FATAL_FAILURE(tapArt(b, 1, LeagueSectsItem::kSpeedUpTag));
        AddSpeedConfirmDialog* dialog = b->m_pConfirmDialog;
        ASSERT_NE(dialog, nullptr);
        ASSERT_GE(b->getPopComponentIndexOf(dialog), 0) << toastText();
        // Play's funds price of art 1 at level 2, per started minute left.
        const int64_t left = art.upgradeStartTime + data()->m_stConfData.cheats.at(1).at(art.level).upgradeSeconds -
                             data()->getServerNow();
        // Adding 59 before dividing rounds up to whole minutes: 61 seconds left give (61 + 59) /
        // 60 = 2 minutes and a price of 20, while exactly 60 seconds give 1 minute and 10.
        EXPECT_EQ(ScreenHarness::labelText(dialog->m_pCostText), std::to_string(10 * ((left + 59) / 60)));
        tap(dialog, AddSpeedConfirmDialog::kConfirmTag);
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_LEAGUE_CHEATS_UP).size(), 2u) << toastText();
        const auto in = recordOf<ORVL::TLeagueCheatsUpParamIn>(requestsOf(CMD_LEAGUE_CHEATS_UP).back());
        EXPECT_EQ(in.practiceId, 1);
        EXPECT_TRUE(in.speedUp);
        EXPECT_EQ(b->getPopComponentIndexOf(dialog), -1);
        EXPECT_EQ(ScreenHarness::labelText(b->m_pFundsText), std::to_string(funds - 2000)) << "the reply redraws";
    }
    {
        SCOPED_TRACE("the back key returns along the history: the hall, then the main scene");
        // The build scene was opened from the hall, and the hall from the main scene, so two
        // presses are needed. Each return settles before the next key, so that no answer meant for
        // one scene arrives during the change to another.
        ASSERT_NO_FATAL_FAILURE(back());
        ASSERT_EQ(halls(), hall);
        ASSERT_TRUE(settle());
        ASSERT_NO_FATAL_FAILURE(back());
        ASSERT_EQ(main(), m);
        ASSERT_TRUE(settle());
    }
    {
        SCOPED_TRACE("the lumber yard's panel: a gather (181) of agarwood");
        tap(m, LeagueMainScene::kWoodYardTag);
        run(300);
        LeagueResourcePanel* panel = m->m_pResourcePanel;
        ASSERT_TRUE(panel->m_bShown);
        // The stone is remembered so that the last check can show it untouched. A reply that was
        // booked to the wrong stock would raise this value and leave the wood as it was.
        const int32_t basalt = data()->m_stLeagueData.basalt;
        ASSERT_NO_FATAL_FAILURE(tapSprite(panel, LeagueResourcePanel::kWoodLookTag, panel->getX(), panel->getY()));
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_EXCAVATE).size(), 2u) << toastText();
        // The lumber yard is building 4, as the stone yard above was building 2. The count of 2
        // includes that first gather.
        EXPECT_EQ(recordOf<ORVL::TLeagueExcavateParamIn>(requestsOf(CMD_EXCAVATE).back()).buildingId, 4);
        ASSERT_TRUE(screen.tickUntil([&] { return m->m_nInputLockCount == 0; }, 200));
        EXPECT_EQ(toastText(), "给帮派挖出了10沉香木，获得4点帮贡，帮派获得5帮派资金");
        EXPECT_EQ(data()->m_stLeagueData.agarwood, standin::playFoundedLeague("").agarwood + 10)
            << "play's total of the wood, not the stone";
        EXPECT_EQ(data()->m_stLeagueData.basalt, basalt) << "the stone as it was";
    }
    {
        SCOPED_TRACE("the study room: two studies (190) raise the card a level each, at the price it shows");
        ASSERT_NO_FATAL_FAILURE(open(m, LeagueMainScene::kStudyRoomTag, [&] { return room(); }));
        CheatStudyRoom* r = room();
        for (int32_t level = 1; level <= 2; ++level) {
            SCOPED_TRACE(level);
            // Contribution and price are read before the tap, because the reply redraws the card
            // with the price of the next level.
            const int32_t before = r->m_stMember.contribution;
            const std::string price = shownText(studyRow(r, 1)->m_pCostText);
            ASSERT_NO_FATAL_FAILURE(tapStudy(r, 1));
            ASSERT_TRUE(settle());
            ASSERT_EQ(requestsOf(CMD_LEAGUE_STUDY_CHEATS).size(), static_cast<size_t>(level)) << toastText();
            EXPECT_EQ(recordOf<ORVL::TLeagueStudyCheatsParamIn>(requestsOf(CMD_LEAGUE_STUDY_CHEATS).back()).practiceId,
                      1);
            EXPECT_EQ(studyRow(r, 1)->m_nLevel, level) << "one level above the one studied";
            // The price of a study stands in the row of the level it leads to. In the first round
            // the card goes to level 1 and the cost is that of row 1, in the second that of row 2.
            // The same number has to appear in the card's text and in both contribution figures.
            const int32_t cost = data()->m_stConfData.cheatsPractices.at(1).at(level).contributionCost;
            EXPECT_EQ(price, "消耗 " + std::to_string(cost) + " 帮贡");
            EXPECT_EQ(r->m_stMember.contribution, before - cost) << "the price the card showed";
            EXPECT_EQ(shownText(r->m_pBangGongText), "帮贡 " + std::to_string(before - cost));
        }
        // The studies mark the teams' data as outdated. The mark stays while the room is open and
        // is what the request on leaving goes by, checked two blocks further down.
        EXPECT_EQ(r->m_bTeamInfoDirty, 1);
    }
    {
        SCOPED_TRACE("a donation from the room (182): the toast, the room redrawn");
        CheatStudyRoom* r = room();
        tap(r, CheatStudyRoom::kDonateTag);
        ResourceDonatePanel* panel = r->m_pDonatePanel;
        ASSERT_NE(panel, nullptr);
        ASSERT_GE(r->getPopComponentIndexOf(panel), 0);
        // The panel opens on the voucher tab, so the stone row can be used only after its tab has
        // been tapped.
        EXPECT_EQ(panel->m_nType, ResourceDonatePanel::kTypeGold);
        shootScreen("donate-vouchers");
        ASSERT_NO_FATAL_FAILURE(tapSprite(panel, ResourceDonatePanel::kStoneTabTag, panel->getX(), panel->getY()));
        screen.tick();
        shootScreen("donate-stone");
        // Three packs, by the row's plus button twice.
        for (int i = 0; i < 2; ++i) {
            // The row lies inside the panel, so the tap adds the row's place to the panel's. This
            // panel is no list, and no view offset comes into it.
            ASSERT_NO_FATAL_FAILURE(tapSprite(panel->m_pStoneRow, DonateResource::kPlusTag,
                                              panel->getX() + panel->m_pStoneRow->getX(),
                                              panel->getY() + panel->m_pStoneRow->getY()));
            screen.tick();
        }
        // The row starts at one pack, so two taps on plus make three. The three packs later show
        // up as 30 stone, ten for each, and as 3 contribution.
        ASSERT_EQ(panel->m_pStoneRow->count(), 3);
        ASSERT_NO_FATAL_FAILURE(tapSprite(panel->m_pStoneRow, DonateResource::kDonateTag,
                                          panel->getX() + panel->m_pStoneRow->getX(),
                                          panel->getY() + panel->m_pStoneRow->getY()));
        screen.tick();
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_DONATE).size(), 1u) << toastText();
        const auto sent = recordOf<ORVL::TLeagueContributeParamIn>(requestsOf(CMD_DONATE).back());
        EXPECT_EQ(sent.itemId, 40);
        EXPECT_EQ(sent.count, 3);
        EXPECT_EQ(toastText(), "捐献成功");
        // The panel stays open on the stone tab after the reply. Its redraw must not throw the
        // player back to the first tab.
        EXPECT_EQ(panel->m_nType, ResourceDonatePanel::kTypeStone);
        // play answers from the league as founded: its stone with the thirty, the leader's row with the three.
        EXPECT_EQ(data()->m_stLeagueData.basalt, standin::playFoundedLeague("").basalt + 30) << "play's total";
        const ORVL::TLeaguePlayersDb leader = standin::playFoundedLeague(uid()).players.front();
        EXPECT_EQ(ScreenHarness::labelText(panel->m_pBangGongText), std::to_string(leader.contribution + 3))
            << "the panel redrawn with the player's whole row";
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick();
        EXPECT_EQ(room(), r) << "the back key closed only the panel";
    }
    {
        SCOPED_TRACE("leaving the room after the study sends 57 once; the main scene again");
        ASSERT_NO_FATAL_FAILURE(back());
        ASSERT_EQ(main(), m);
        ASSERT_TRUE(settle());
        // Two studies were made, yet one request is enough: the mark says that something changed
        // and not how often.
        EXPECT_EQ(requestsOf(CMD_GENERAL_INFO_TEAMS).size(), 1u);
    }
    {
        SCOPED_TRACE("the feast: a feast eaten (191) toasts the stamina it gave");
        ASSERT_NO_FATAL_FAILURE(open(m, LeagueMainScene::kFeastTag, [&] { return feast(); }));
        EatChickenScene* f = feast();
        const auto cell = eatableCell(f);
        ASSERT_NE(cell.second, nullptr) << "a feast the player may eat";
        List* rows = f->m_pList;
        // The id is copied before the tap, since the reply may redraw the cells and give this one
        // another feast.
        const int32_t feastId = cell.second->m_stFeast.feastId;
        // Three places add up here: the list's, the row's inside it, and the cell's inside the
        // row. Leaving out the row's would tap a cell of the first row.
        ASSERT_TRUE(screen.tapSprite(cell.second, ChickenItem::kIconTag,
                                     rows->getX() + cell.first->getX() + cell.second->getX(),
                                     rows->getY() + cell.first->getY() + cell.second->getY()));
        screen.tick();
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_LEAGUE_USE_VIT).size(), 1u) << toastText();
        EXPECT_EQ(recordOf<ORVL::TLeagueUseVitParamIn>(requestsOf(CMD_LEAGUE_USE_VIT).back()).feastId, feastId);
        // Play gives the stamina of the league's level.
        const int32_t stamina = data()->m_stConfData.leagues.at(data()->m_stLeagueData.level).feastStamina;
        EXPECT_EQ(toastText(), "体力增加 " + std::to_string(stamina));
    }
    {
        SCOPED_TRACE("a purchase (196) carries the player's name and toasts the contribution");
        EatChickenScene* f = feast();
        tap(f, EatChickenScene::kBuyTag);
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_LEAGUE_BUY_VIT).size(), 1u) << toastText();
        // The name is part of the request, so it is compared with the profile of the player and
        // not with a literal.
        EXPECT_EQ(recordOf<ORVL::TLeagueBuyVitParamIn>(requestsOf(CMD_LEAGUE_BUY_VIT).back()).roleName,
                  data()->m_stProfile.roleName);
        EXPECT_EQ(toastText(), "获得" + data()->m_stConfData.commConf.at("league_buy_vit_contribution") + "点帮贡");
        // A row holds two feasts, so the number of rows is half the feasts rounded up: 3 feasts
        // give (3 + 1) / 2 = 2 rows, and 4 give 2 as well.
        EXPECT_EQ(f->m_pList->getList().size(), (data()->m_stLeagueData.addVits.size() + 1) / 2);
    }
    {
        SCOPED_TRACE("the back key returns along the history: the main scene, then the list");
        ASSERT_NO_FATAL_FAILURE(back());
        ASSERT_EQ(main(), m);
        ASSERT_TRUE(settle());
        ASSERT_NO_FATAL_FAILURE(back());
        EXPECT_NE(list(), nullptr);
        ASSERT_TRUE(settle());
    }
    EXPECT_EQ(requestsOf(CMD_QUERY_MY_LEAGUE).size(), queries) << "play's upgrades last an hour or more";
    // The harness lists requests without an answer as text, and an empty text means there were
    // none. The check stands at the end so that it covers every step of the walk.
    EXPECT_EQ(screen.unansweredRequests(), "") << "every command the walk sent is answered by play";
}

// On "play-league" the player leads the league world's league with an upgrade
// running: the home's league button asks 192, which answers code 0 with that
// league, and lands on the league main scene with the upgrade's bar; the strip
// slides out and is kept as a screenshot under screenshots/league/.
class LeagueMainWalkTest : public LeagueWalkTest {
protected:
    void SetUp() override {
        // The base has to run first, since it brings up the server whose scenario is replaced
        // here. The exchange is complete before the test body enters the home, so the login is
        // already answered by the new scenario. The listed-zone rule is set after the clear, on
        // the scenario that will be used.
        LeagueWalkTest::SetUp();
        // "play-league" in place of "play".
        server().scenario().clear();
        standin::addEntries(server().scenario(), standin::playLeagueScenario());
        server().scenario().setAnyListedZone(standin::playScenarioRules().anyListedZone);
    }
};

TEST_F(LeagueMainWalkTest, TheHomesLeagueButtonLandsOnTheMainSceneAndTheHallLeadsToTheMembersByPower) {
    CNewHomeScene* h = enterHomePastFirstVisit();
    ASSERT_NE(h, nullptr);
    screen.setPixels(false);
    // The player's own league id is known from the login, before any league request. This is what
    // makes the same home button lead to the main scene here and to the list in the other walk.
    EXPECT_EQ(data()->m_stProfile.leagueSelf.leagueId, standin::kPlayFoundedLeague);
    {
        SCOPED_TRACE("the home's league button: 192 with the league, the main scene");
        ASSERT_NO_FATAL_FAILURE(tapSprite(h, 2));
        ASSERT_TRUE(screen.tickUntil([&] { return !history().empty() && history().back() == SCENE_LEAGUE_MAIN; }, 200))
            << toastText();
        ASSERT_TRUE(settle());
        EXPECT_EQ(requestsOf(CMD_QUERY_MY_LEAGUE).size(), 1u);
    }
    // A reference and not a copy: the checks further down read the league as it is at that moment,
    // including the upgrade's start time.
    const ORVL::TLeagueDataDb& league = data()->m_stLeagueData;
    EXPECT_EQ(league.leagueId, standin::kPlayFoundedLeague);
    EXPECT_EQ(league.players.size(), ORVL::fixtures::leagueWorldMemberUids().size());
    // The entry is counted before at() is used on it, so a missing building ends the test with a
    // readable failure and not with an exception.
    ASSERT_EQ(league.buildings.count(ORVL::fixtures::kLeagueWorldUpgrading), 1u);
    EXPECT_GT(league.buildings.at(ORVL::fixtures::kLeagueWorldUpgrading).upgradeStartTime, 0);
    LeagueMainScene* m = main();
    ASSERT_NE(m, nullptr);
    {
        SCOPED_TRACE("the upgrading building's bar, and no other");
        // Buildings are numbered from 1 and the bars from 0. The loop goes over all bars, so it
        // finds a missing bar and also one shown for a building that is not upgrading.
        const size_t upgrading = ORVL::fixtures::kLeagueWorldUpgrading - 1;
        ASSERT_GT(m->m_vUpgradeBars.size(), upgrading);
        for (size_t i = 0; i < m->m_vUpgradeBars.size(); ++i) {
            SCOPED_TRACE(i + 1);
            ASSERT_NE(m->m_vUpgradeBars[i], nullptr);
            EXPECT_EQ(m->m_vUpgradeBars[i]->isVisible(), i == upgrading);
        }
        EXPECT_LT(m->m_vUpgradeBars[upgrading]->m_llCurVal, m->m_vUpgradeBars[upgrading]->m_llMaxVal);
    }
    {
        SCOPED_TRACE("the strip slides out on the show");
        run(700);
        EXPECT_TRUE(m->m_pInfoItem->m_bOpen);
        EXPECT_EQ(m->m_pInfoItem->getX(), 0);
        EXPECT_EQ(ScreenHarness::labelText(m->m_pInfoItem->m_pNameText), standin::kPlayFoundedName);
        shootScreen("main-strip");
    }
    {
        SCOPED_TRACE("the hall, then its members button: the members scene on history donation");
        tap(m, LeagueMainScene::kHallTag);
        ASSERT_TRUE(screen.tickUntil([&] { return halls() != nullptr; }, 20));
        ASSERT_TRUE(settle());
        tap(halls(), HallScene::kMembersTag);
        ASSERT_TRUE(screen.tickUntil([&] { return members() != nullptr; }, 20));
        ASSERT_TRUE(settle());
        EXPECT_EQ(members()->m_nSortType, LeagueMemScene::kSortOnEntry);
        EXPECT_EQ(members()->m_pMemList->getList().size(), league.players.size());
    }
    {
        SCOPED_TRACE("the power header sorts high first");
        LeagueMemScene* s = members();
        tap(s, LeagueMemScene::kPowerHeaderTag);
        // Sorting happens in the client, so the order is read right after the tap without waiting
        // for an answer. The powers are looked up by each row's uid in the cached summaries, not
        // parsed from the labels.
        std::vector<int64_t> powers;
        for (Component* c : s->m_pMemList->getList())
            powers.push_back(rowPower(static_cast<LeagueMemItem*>(c)->m_stPlayer.uid));
        ASSERT_EQ(powers.size(), league.players.size());
        // Read backwards, the powers must not fall, which means high first with equal values
        // allowed. A list of equal powers would pass that as well, so the next check requires the
        // ends to differ.
        EXPECT_TRUE(std::is_sorted(powers.rbegin(), powers.rend())) << "high first";
        EXPECT_LT(powers.back(), powers.front()) << "the world's members differ in power";
        shootScreen("members-by-power");
    }
    {
        SCOPED_TRACE("the members' build tab: the build scene; the upgrading stone yard counts down");
        ASSERT_NO_FATAL_FAILURE(open(members(), LeagueMemScene::kBuildTabTag, [&] { return build(); }));
        LeagueBuildScene* b = build();
        ASSERT_NO_FATAL_FAILURE(tapIcon(b, ORVL::fixtures::kLeagueWorldUpgrading));
        BuildPanel* panel = b->m_pBuildPanel;
        ASSERT_EQ(panel->m_nBuildingId, ORVL::fixtures::kLeagueWorldUpgrading);
        // One second is enough for the panel to redraw its count-down at least once after it was
        // opened.
        run(1000);
        const ORVL::TLeagueBuildingDb& upgrading = league.buildings.at(ORVL::fixtures::kLeagueWorldUpgrading);
        const int64_t seconds =
            data()->m_stConfData.leagueBuildings.at(upgrading.buildingId).at(upgrading.level).upgradeSeconds;
        ASSERT_TRUE(panel->m_pTimerText->isVisible());
        // The text is redrawn once a second, on a beat set by when the panel opened
        // (which follows how many frames the replies before took): it shows what
        // was left at its last beat, up to one second before now.
        const int64_t left = upgrading.upgradeStartTime + seconds - data()->getServerNow();
        // If 100 seconds are left now, the label may read as 100 or as 101. Anything else means a
        // wrong end time or a count-down that has stopped.
        const std::string shown = ScreenHarness::labelText(panel->m_pTimerText);
        EXPECT_TRUE(shown == leagueCountDownText(left) || shown == leagueCountDownText(left + 1))
            << shown << " for " << left << " s left";
        EXPECT_TRUE(panel->m_pBar->isVisible());
        shootScreen("build-upgrading");
    }
    {
        SCOPED_TRACE("its speed-up asks first with the price; closing sends nothing");
        LeagueBuildScene* b = build();
        BuildPanel* panel = b->m_pBuildPanel;
        ASSERT_NO_FATAL_FAILURE(tapSprite(panel, BuildPanel::kSpeedUpTag, panel->getX(), panel->getY()));
        screen.tick();
        AddSpeedConfirmDialog* dialog = b->m_pConfirmDialog;
        ASSERT_NE(dialog, nullptr);
        ASSERT_GE(b->getPopComponentIndexOf(dialog), 0) << toastText();
        // The world's funds price of 10 per started minute left.
        const ORVL::TLeagueBuildingDb& upgrading = league.buildings.at(ORVL::fixtures::kLeagueWorldUpgrading);
        const int64_t left =
            upgrading.upgradeStartTime +
            data()->m_stConfData.leagueBuildings.at(upgrading.buildingId).at(upgrading.level).upgradeSeconds -
            data()->getServerNow();
        // The price is counted in started minutes: 90 seconds left give (90 + 59) / 60 = 2 minutes
        // and a price of 20. No clock time is run between reading the time left and this
        // comparison, so the two cannot fall into different minutes.
        EXPECT_EQ(ScreenHarness::labelText(dialog->m_pCostText), std::to_string(10 * ((left + 59) / 60)));
        shootScreen("build-speed-up");
        tap(dialog, AddSpeedConfirmDialog::kCloseTag);
        EXPECT_EQ(b->getPopComponentIndexOf(dialog), -1);
        // This walk has sent no building upgrade before, so the list of such requests must be
        // wholly empty after the dialog is closed.
        EXPECT_TRUE(requestsOf(CMD_LEAGUE_BUILDING_UP).empty());
    }
    {
        SCOPED_TRACE("the team arts: a row per art, the upgrading one with its count-down");
        LeagueBuildScene* b = build();
        ASSERT_NO_FATAL_FAILURE(tapIcon(b, 7));
        ASSERT_TRUE(b->m_pSectsList->isVisible());
        EXPECT_EQ(b->m_vSects.size(), data()->m_stConfData.cheats.size());
        for (LeagueSectsItem* row : b->m_vSects) {
            SCOPED_TRACE(row->m_nArtId);
            // Visibility is compared for every row, so the check also fails when a second art
            // shows a count-down.
            EXPECT_EQ(row->m_pTimerText->isVisible(), row->m_nArtId == ORVL::fixtures::kArtsUpgrading);
        }
        shootScreen("build-arts");
    }
    {
        SCOPED_TRACE("the upgrading art's card brought into view: its count-down");
        LeagueBuildScene* b = build();
        LeagueSectsItem* card = nullptr;
        for (LeagueSectsItem* row : b->m_vSects)
            if (row->m_nArtId == ORVL::fixtures::kArtsUpgrading)
                card = row;
        ASSERT_NE(card, nullptr);
        ScrollList* list = b->m_pSectsList;
        // This list scrolls sideways. The view is set so that the card's right edge meets the
        // right edge of the list: a card at 900, 200 wide, in a list 640 wide needs the offset 460
        // and then stands at 440. The card's place can be used as it is because the list has not
        // been scrolled yet. updateView() moves the cards, and the two checks below confirm that
        // the card is wholly visible.
        list->setViewPortX(card->getX() + card->getWidth() - list->getWidth());
        list->updateView();
        screen.tick();
        ASSERT_GE(card->getX(), 0);
        ASSERT_LE(card->getX() + card->getWidth(), list->getWidth());
        const ORVL::TLeaguePracticeDb& art = league.practices.at(ORVL::fixtures::kArtsUpgrading);
        const int64_t seconds = data()->m_stConfData.cheats.at(art.practiceId).at(art.level).upgradeSeconds;
        // Redrawn once a second, as the building's: at most one second behind now.
        const int64_t left = art.upgradeStartTime + seconds - data()->getServerNow();
        const std::string shown = ScreenHarness::labelText(card->m_pTimerText);
        EXPECT_TRUE(shown == leagueCountDownText(left) || shown == leagueCountDownText(left + 1))
            << shown << " for " << left << " s left";
        shootScreen("build-arts-upgrading");
    }
    {
        SCOPED_TRACE("the back key returns along the history: the members, the hall, the main scene");
        ASSERT_NO_FATAL_FAILURE(back());
        ASSERT_NE(members(), nullptr);
        ASSERT_TRUE(settle());
        ASSERT_NO_FATAL_FAILURE(back());
        ASSERT_NE(halls(), nullptr);
        ASSERT_TRUE(settle());
        ASSERT_NO_FATAL_FAILURE(back());
        // The main scene is fetched again and checked, and the blocks below compare with this
        // value when they come back from the study room and the feast.
        m = main();
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(settle());
    }
    {
        SCOPED_TRACE("the study room from the main scene: the first tab's five cards");
        ASSERT_NO_FATAL_FAILURE(open(m, LeagueMainScene::kStudyRoomTag, [&] { return room(); }));
        EXPECT_EQ(room()->m_pList->getList().size(), 5u);
        shootScreen("study-room");
        ASSERT_NO_FATAL_FAILURE(back());
        ASSERT_EQ(main(), m);
        ASSERT_TRUE(settle());
    }
    {
        SCOPED_TRACE("the feast from the main scene: three feasts in two rows");
        ASSERT_NO_FATAL_FAILURE(open(m, LeagueMainScene::kFeastTag, [&] { return feast(); }));
        // Three feasts at two to a row give two rows, the second with one feast.
        EXPECT_EQ(feast()->m_pList->getList().size(), 2u);
        shootScreen("feast");
        ASSERT_NO_FATAL_FAILURE(back());
        ASSERT_EQ(main(), m);
        ASSERT_TRUE(settle());
    }
    EXPECT_EQ(screen.unansweredRequests(), "") << "every command sent is answered by play-league";
}

// "play-league" with every number at an int32 end: the buildings' levels, the
// league's stocks and the feast count stay inside their places on the main scene,
// the hall, the build scene and the feast, each kept as a screenshot.
class LeagueExtremesWalkTest : public LeagueWalkTest {
protected:
    void SetUp() override {
        // The order is that of the other walk: the base first, then the exchange of the scenario.
        // Here the same entries pass through withExtremes before they are added, so the scenes are
        // the known ones and only the numbers are stretched.
        LeagueWalkTest::SetUp();
        server().scenario().clear();
        standin::addEntries(server().scenario(), standin::withExtremes(standin::playLeagueScenario()));
        server().scenario().setAnyListedZone(standin::playScenarioRules().anyListedZone);
    }
    static void expectInside(StringItem* label, const char* what) {
        // Two measures are needed. A number that wraps can have lines narrow enough for the box
        // and still run down over its surroundings, and a single line can be too wide. The ASSERT
        // leaves only this helper, so the remaining labels are still checked.
        ASSERT_NE(label, nullptr) << what;
        // One line inside the box: a wrapped number runs down over the row below.
        EXPECT_EQ(label->getLineCount(), 1) << what << ": " << shownText(label);
        EXPECT_LE(label->m_nTextWidth, label->getWidth()) << what << ": " << shownText(label);
    }
};

TEST_F(LeagueExtremesWalkTest, TheLeaguesNumbersStayInsideTheirPlaces) {
    CNewHomeScene* h = enterHomePastFirstVisit();
    ASSERT_NE(h, nullptr);
    screen.setPixels(false);
    ASSERT_NO_FATAL_FAILURE(tapSprite(h, 2));
    ASSERT_TRUE(screen.tickUntil([&] { return !history().empty() && history().back() == SCENE_LEAGUE_MAIN; }, 200))
        << toastText();
    ASSERT_TRUE(settle());
    LeagueMainScene* m = main();
    ASSERT_NE(m, nullptr);
    {
        SCOPED_TRACE("the main scene: picture-digit levels are cut at their places");
        ASSERT_FALSE(m->m_vLevelTexts.empty());
        // Remembers whether a long level was met at all. Without it the loop would also pass on a
        // scenario with short levels, where nothing has to be cut.
        bool wide = false;
        for (size_t i = 0; i < m->m_vLevelTexts.size(); ++i) {
            ImageText* level = m->m_vLevelTexts[i];
            CABase* place = panelLayoutBase(*m, LeagueMainScene::kStudioScene, 0, LeagueMainScene::kLevelBase + static_cast<int>(i));
            ASSERT_NE(place, nullptr);
            EXPECT_LE(level->getWidth(), place->getWidth()) << level->getString();
            // Both ends of int32 have at least ten characters: 2147483647 has ten and -2147483648
            // has eleven. Levels of that length are expected to be clipped, and shorter ones must
            // not be.
            const bool cut = std::string(level->getString()).size() >= 10;
            EXPECT_EQ(level->m_bClipRectSetting, cut) << level->getString();
            wide = wide || cut;
        }
        EXPECT_TRUE(wide) << "a level at an int32 end";
        shootScreen("extremes-main");
    }
    {
        SCOPED_TRACE("the hall's stocks");
        tap(m, LeagueMainScene::kHallTag);
        ASSERT_TRUE(screen.tickUntil([&] { return halls() != nullptr; }, 20));
        ASSERT_TRUE(settle());
        HallScene* hall = halls();
        expectInside(hall->m_pFundsText, "funds");
        expectInside(hall->m_pStoneText, "basalt");
        expectInside(hall->m_pWoodText, "agarwood");
        expectInside(hall->m_pContributionText, "contribution");
        shootScreen("extremes-hall");
    }
    {
        SCOPED_TRACE("the build scene's stocks");
        ASSERT_NO_FATAL_FAILURE(open(halls(), HallScene::kBuildTag, [&] { return build(); }));
        LeagueBuildScene* b = build();
        // Icons without a level, or with a hidden one, are skipped. The others are measured
        // against the width that the icon itself has set aside for the level.
        for (BuildIconItem* icon : b->m_vIcons)
            if (icon->m_pLevel != nullptr && icon->m_pLevel->isVisible())
                EXPECT_LE(icon->m_pLevel->getWidth(), icon->m_nLevelWidth) << icon->m_pLevel->getString();
        expectInside(b->m_pBuildPanel->m_pLevelText, "the panel's level");
        expectInside(b->m_pBuildPanel->m_pNextLevelText, "the panel's next level");
        expectInside(b->m_pFundsText, "funds");
        expectInside(b->m_pStoneText, "basalt");
        expectInside(b->m_pWoodText, "agarwood");
        shootScreen("extremes-build");
        // Two steps back, from the build scene to the hall and on to the main scene, where the
        // feast's button is.
        ASSERT_NO_FATAL_FAILURE(back());
        ASSERT_TRUE(settle());
        ASSERT_NO_FATAL_FAILURE(back());
        ASSERT_TRUE(settle());
        ASSERT_EQ(main(), m);
    }
    {
        SCOPED_TRACE("the feast's count of today");
        ASSERT_NO_FATAL_FAILURE(open(m, LeagueMainScene::kFeastTag, [&] { return feast(); }));
        EatChickenScene* f = feast();
        expectInside(f->m_pTodayText, "today");
        expectInside(f->m_pStaminaText, "stamina");
        expectInside(f->m_pPriceText, "price");
        // The next stamina is not shown in every state, so it is measured only when it is visible.
        // The three labels above it are required in any case.
        if (f->m_pNextStaminaText->isVisible())
            expectInside(f->m_pNextStaminaText, "next stamina");
        // The visible portion labels are counted while they are measured. With no feast on the
        // list the loop would check nothing, and the count turns that into a failure.
        size_t cells = 0;
        for (Component* c : f->m_pList->getList())
            for (ChickenItem* cell : static_cast<ChickenContainer*>(c)->m_pCells)
                if (cell->isVisible() && cell->m_pPortionsText->isVisible()) {
                    ++cells;
                    expectInside(cell->m_pPortionsText, "portions");
                }
        EXPECT_GT(cells, 0u) << "a feast laid on";
        shootScreen("extremes-feast");
    }
}

} // namespace
} // namespace league_walk_test
} // namespace leaguetest
