// The league's walk on "play", in one client, as a player goes: the home's
// league button (192 answers 1001) lands on the league list with play's six
// leagues; the second tab, a search and the way back, an application, the
// applications view and a withdrawal, each answered by play; the create panel
// opens and founding (176) lands on the league main scene with the new league.
// There the strip, a gather at the stone yard (181), the wood store's panel, the
// dynamics (199), the chat on its league tab and the city battle's entry (256,
// its map's placeholder) are tapped; the hall opens with its announcement (186)
// and quick-apply (281) panels, the members scene with an appointment (180) and
// a kick (179), and the applications with an agreement (178); the back key goes
// back along the history to the main scene and the list. Every command the walk sent is answered by play. The list with
// a direct-entry row and the create panel are kept as screenshots under screenshots/league/. On "play-league" the
// home's league button lands on the main scene with the league the player leads, whose hall opens the members scene,
// sorted by power and kept as a screenshot.
#include "../../comm/tests/home_screen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ApplyListItem.h"
#include "ApplyManagerScene.h"
#include "BaseList.h"
#include "CCEditBoxImplLinux.h"
#include "CreateLeaguePanel.h"
#include "EnergyBar.h"
#include "EditBoxPrompt.h"
#include "HallScene.h"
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
#include "ScrollList.h"
#include "SocialLeast.h"
#include "CLeagueDynamicInfoPanel.h"
#include "PlaceholderScene.h"
#include "LeagueMsg.h"
#include "NoticeMsg.h"
#include "LeagueFixtures.h"
#include "StandinLeagueScenario.h"
#include "StandinPlayLeagueScenario.h"

namespace leaguetest {
namespace {

using namespace tessel;
using hometest::HomeScreenTest;
using screentest::ScreenHarness;

class LeagueWalkTest : public HomeScreenTest {
protected:
    LeagueListScene* list() { return screen.currentScene<LeagueListScene>(SCENE_LEAGUE_LIST); }
    LeagueMainScene* main() { return screen.currentScene<LeagueMainScene>(SCENE_LEAGUE_MAIN); }
    HallScene* halls() { return screen.currentScene<HallScene>(SCENE_HALL); }
    ApplyManagerScene* applications() { return screen.currentScene<ApplyManagerScene>(SCENE_APPLY_MANAGER); }
    void tapMemberRow(LeagueMemScene* s, const std::string& uid, int tag) {
        LeagueMemItem* row = nullptr;
        for (Component* c : s->m_pMemList->getList())
            if (static_cast<LeagueMemItem*>(c)->m_stPlayer.uid == uid)
                row = static_cast<LeagueMemItem*>(c);
        ASSERT_NE(row, nullptr) << "no row of " << uid;
        BaseList* list = s->m_pMemList;
        // Rows sit at their content place less the view offset; the row is brought
        // up as far as the list scrolls (a touch springs a view past its end back).
        list->setViewPortY(std::min(list->m_nViewPortY + row->getY(), list->getMaxViewPortY()));
        screen.tick();
        ASSERT_TRUE(screen.tapSprite(row, tag, list->getX() + row->getX(), list->getY() + row->getY())) << tag;
        screen.tick();
    }
    LeagueMemScene* members() { return screen.currentScene<LeagueMemScene>(SCENE_LEAGUE_MEM); }
    // The power (hot data key 4) of the member's cached summary; 0 without one.
    int64_t rowPower(const std::string& uid) {
        auto it = data()->m_mapHotDataByUin.find(uid);
        if (it == data()->m_mapHotDataByUin.end())
            return 0;
        return std::stoll(CommData::getHotDataValue(it->second, 4, "0"));
    }
    // Frames of the test clock, each ticked.
    void run(uint64_t ms) {
        screen.tickWithin(ms, [] { return false; });
    }
    bool settle() {
        const bool ok = screen.pumpRequestsUntil([&] { return idle(); });
        screen.tick();
        return ok;
    }
    void tap(StudioWindow* w, int tag) {
        ASSERT_NO_FATAL_FAILURE(tapSprite(w, tag, w->getX(), w->getY()));
        screen.tick();
    }
    void tapRow(LeagueListScene* s, int32_t leagueId, int tag) {
        LeagueListItem* row = nullptr;
        for (Component* c : s->m_pList->getList())
            if (static_cast<LeagueListItem*>(c)->m_nLeagueId == leagueId)
                row = static_cast<LeagueListItem*>(c);
        ASSERT_NE(row, nullptr) << "no row of league " << leagueId;
        ASSERT_NO_FATAL_FAILURE(
            tapSprite(row, tag, s->m_pList->getX() + row->getX(), s->m_pList->getY() + row->getY()));
        screen.tick();
    }
    void type(int x, int y, CCEditBox* box, const std::string& utf8) {
        screen.tap(x + box->getX() + box->getWidth() / 2, y + box->getY() + box->getHeight() / 2);
        EditBoxPrompt* prompt = box->getImpl()->getPrompt();
        ASSERT_NE(prompt, nullptr) << "the box opened no input prompt";
        prompt->typeText(utf8);
        prompt->confirm();
        screen.tick();
    }
    void shootScreen(const std::string& name) {
        screen.setPixels(true);
        screen.tick(2);
        const ScreenHarness::Shot shot = screen.shoot(name, "league");
        EXPECT_TRUE(shot.ok()) << shot.problem;
        screen.setPixels(false);
    }
    static std::vector<int32_t> listed(LeagueListScene* s) {
        std::vector<int32_t> ids;
        for (Component* c : s->m_pList->getList())
            ids.push_back(static_cast<LeagueListItem*>(c)->m_nLeagueId);
        return ids;
    }
};

TEST_F(LeagueWalkTest, LeagueListWalkOnPlayFromTheHomeToFoundingAndTheMainScene) {
    CNewHomeScene* h = enterHomePastFirstVisit();
    ASSERT_NE(h, nullptr);
    screen.setPixels(false);
    {
        SCOPED_TRACE("the home's league button: the list with the six leagues");
        ASSERT_NO_FATAL_FAILURE(tapSprite(h, 2));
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
        EXPECT_TRUE(recordOf<ORVL::TLeagueApplyParamIn>(requestsOf(CMD_APPLY_LEAGUE).back()).apply);
        EXPECT_EQ(toastText(), "申请成功，等待管理批准中");
    }
    {
        SCOPED_TRACE("the applications and a withdrawal");
        tap(s, LeagueListScene::kApplySubTabTag);
        ASSERT_TRUE(settle());
        EXPECT_EQ(listed(s), (std::vector<int32_t>{9, 5}));
        tapRow(s, 5, LeagueListItem::kCancelTag);
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_APPLY_LEAGUE).size(), 2u) << toastText();
        EXPECT_FALSE(recordOf<ORVL::TLeagueApplyParamIn>(requestsOf(CMD_APPLY_LEAGUE).back()).apply);
        EXPECT_EQ(toastText(), "取消成功");
        EXPECT_EQ(data()->m_nLeagueListTab, LeagueListScene::kModeApplied);
    }
    {
        SCOPED_TRACE("the create panel, then founding lands on the league main scene");
        tap(s, LeagueListScene::kFoundTag);
        CreateLeaguePanel* panel = s->m_pCreatePanel;
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(s->getPopComponent(), panel);
        ASSERT_NO_FATAL_FAILURE(type(panel->getX(), panel->getY(), panel->m_pNameBox, u8"青龙镖盟"));
        // The demo's picture of the founding item is a 73 x 60 gift picture, wider than the
        // eight blanks the cost line leaves it: it covers the line's "x1".
        screen.allowCovered("消耗        x1");
        shootScreen("league-create");
        tap(panel, CreateLeaguePanel::kConfirmTag);
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_CREATE_LEAGUE).size(), 1u) << toastText();
        EXPECT_EQ(recordOf<ORVL::TLeagueCreateParamIn>(requestsOf(CMD_CREATE_LEAGUE).back()).name,
                  "\xC7\xE0\xC1\xFA\xEF\xDA\xC3\xCB");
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
        tap(m, LeagueMainScene::kWoodStoreTag);
        EXPECT_FALSE(panel->m_bShown);
    }
    {
        SCOPED_TRACE("the dynamics panel asks 199 and shows play's messages");
        tap(m, LeagueMainScene::kDynamicsTag);
        ASSERT_TRUE(settle());
        run(400);
        ASSERT_NE(m->m_pDynamicPanel, nullptr);
        EXPECT_EQ(requestsOf(CMD_RECV_LEAGUE_EVENT_MSG).size(), 1u);
        EXPECT_EQ(m->m_pDynamicPanel->m_pLeagueList->getList().size(), 1u);
        tap(m->m_pDynamicPanel, CLeagueDynamicInfoPanel::kCloseTag);
        EXPECT_EQ(m->getPopComponentIndexOf(m->m_pDynamicPanel), -1);
    }
    {
        SCOPED_TRACE("the chat button opens the chat on its league tab");
        tap(m, LeagueMainScene::kChatTag);
        ASSERT_NE(m->m_pChatPanel, nullptr);
        EXPECT_TRUE(m->m_pChatPanel->isOpen());
        EXPECT_EQ(m->m_pChatPanel->countOf("show(2)"), 1);
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick();
        EXPECT_FALSE(m->m_pChatPanel->isOpen());
        EXPECT_EQ(main(), m) << "the back key closed only the chat";
    }
    {
        SCOPED_TRACE("the city battle's entry: 256, answered, lands on the city map");
        tap(m, LeagueMainScene::kCityBattleTag);
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_GET_CITY_INFO).size(), 1u);
        ASSERT_TRUE(screen.tickUntil([&] { return dynamic_cast<LFMapScene*>(screen.current()) != nullptr; }, 20));
    }
    {
        SCOPED_TRACE("the back key returns from the map to the main scene");
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        ASSERT_EQ(main(), m);
        ASSERT_TRUE(settle());
    }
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
        const auto in = recordOf<ORVL::TLeagueAnnoucementParamIn>(requestsOf(CMD_MODIFY_AD).back());
        EXPECT_EQ(in.textKind, 0);
        EXPECT_EQ(in.text, "\xC3\xF7\xC8\xD5\xBC\xAF\xBA\xCF") << "the typed text, in GBK";
        EXPECT_EQ(toastText(), "修改成功！");
        EXPECT_EQ(ScreenHarness::labelText(hall->m_pNoticeText), data()->m_stLeagueData.announcement);
    }
    {
        SCOPED_TRACE("the quick-apply panel: saving sends the setting (281)");
        tap(hall, HallScene::kQuickApplyTag);
        LeagueQASetPanel* qa = hall->m_pQASetPanel;
        ASSERT_NE(qa, nullptr);
        ASSERT_GE(hall->getPopComponentIndexOf(qa), 0);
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
        std::vector<std::string> plain;
        for (const ORVL::TLeaguePlayersDb& p : data()->m_stLeagueData.players)
            if (p.position == LEAGUE_POS_MEMBER)
                plain.push_back(p.uid);
        ASSERT_GE(plain.size(), 2u);
        ASSERT_NO_FATAL_FAILURE(tapMemberRow(s, plain[0], LeagueMemItem::kAppointTag));
        LeagueApointmentPanel* panel = s->m_pApointmentPanel;
        ASSERT_GE(s->getPopComponentIndexOf(panel), 0);
        ASSERT_TRUE(screen.tapComponent(panel->m_vOptionSprites.at(3), panel->getX(), panel->getY()));
        screen.tick();
        tap(panel, LeagueApointmentPanel::kConfirmTag);
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_APPOINTMENT).size(), 1u) << toastText();
        const auto appointed = recordOf<ORVL::TLeagueNominateParamIn>(requestsOf(CMD_APPOINTMENT).back());
        EXPECT_EQ(appointed.memberUid, plain[0]);
        EXPECT_EQ(appointed.position, LEAGUE_POS_ELITE);
        EXPECT_EQ(toastText(), "任命成功");
        ASSERT_NO_FATAL_FAILURE(tapMemberRow(s, plain[1], LeagueMemItem::kKickTag));
        ASSERT_GE(s->getPopComponentIndexOf(s->m_pConfirmPanel), 0);
        tap(s->m_pConfirmPanel, OperationConfirmPanel::kConfirmTag);
        ASSERT_TRUE(settle());
        ASSERT_EQ(requestsOf(CMD_KICK_PLAYER).size(), 1u) << toastText();
        EXPECT_EQ(recordOf<ORVL::TLeagueKickParamIn>(requestsOf(CMD_KICK_PLAYER).back()).memberUid, plain[1]);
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
    {
        SCOPED_TRACE("the back key returns along the history: the main scene, then the list");
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        ASSERT_EQ(main(), m);
        ASSERT_TRUE(settle());
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        EXPECT_NE(list(), nullptr);
        ASSERT_TRUE(settle());
    }
    EXPECT_EQ(screen.unansweredRequests(), "") << "every command the walk sent is answered by play";
}

// On "play-league" the player leads the league world's league with an upgrade
// running: the home's league button asks 192, which answers code 0 with that
// league, and lands on the league main scene with the upgrade's bar; the strip
// slides out and is kept as a screenshot under screenshots/league/.
class LeagueMainWalkTest : public LeagueWalkTest {
protected:
    void SetUp() override {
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
    EXPECT_EQ(data()->m_stProfile.leagueSelf.leagueId, standin::kPlayFoundedLeague);
    {
        SCOPED_TRACE("the home's league button: 192 with the league, the main scene");
        ASSERT_NO_FATAL_FAILURE(tapSprite(h, 2));
        ASSERT_TRUE(screen.tickUntil([&] { return !history().empty() && history().back() == SCENE_LEAGUE_MAIN; }, 200))
            << toastText();
        ASSERT_TRUE(settle());
        EXPECT_EQ(requestsOf(CMD_QUERY_MY_LEAGUE).size(), 1u);
    }
    const ORVL::TLeagueDataDb& league = data()->m_stLeagueData;
    EXPECT_EQ(league.leagueId, standin::kPlayFoundedLeague);
    EXPECT_EQ(league.players.size(), ORVL::fixtures::leagueWorldMemberUids().size());
    ASSERT_EQ(league.buildings.count(ORVL::fixtures::kLeagueWorldUpgrading), 1u);
    EXPECT_GT(league.buildings.at(ORVL::fixtures::kLeagueWorldUpgrading).upgradeStartTime, 0);
    LeagueMainScene* m = main();
    ASSERT_NE(m, nullptr);
    {
        SCOPED_TRACE("the upgrading building's bar, and no other");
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
        std::vector<int64_t> powers;
        for (Component* c : s->m_pMemList->getList())
            powers.push_back(rowPower(static_cast<LeagueMemItem*>(c)->m_stPlayer.uid));
        ASSERT_EQ(powers.size(), league.players.size());
        EXPECT_TRUE(std::is_sorted(powers.rbegin(), powers.rend())) << "high first";
        EXPECT_LT(powers.back(), powers.front()) << "the world's members differ in power";
        shootScreen("members-by-power");
    }
    EXPECT_EQ(screen.unansweredRequests(), "") << "every command sent is answered by play-league";
}

} // namespace
} // namespace leaguetest
