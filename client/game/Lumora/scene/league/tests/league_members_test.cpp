// The league's members scene, its appointment panel and the applications on the
// real client against the stand-in's league answers, with the test clock and the
// league world (the player leading it unless a case says otherwise): the entry's
// hot data and seen applications, the sort headers, the kick with its loss, the
// appointment's checks in their order, viewing a team, and the applications' rows,
// decisions and refusals. One started client per case.
#include "league_screen.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <vector>

#include "ApplyListItem.h"
#include "ApplyManagerScene.h"
#include "BaseList.h"
#include "CAction.h"
#include "CommRefresh.h"
#include "GeneralMsg.h"
#include "ImageText.h"
#include "LeagueApointmentPanel.h"
#include "LeagueFixtures.h"
#include "LeagueMainScene.h"
#include "LeagueMemItem.h"
#include "LeagueMemScene.h"
#include "LeagueMsg.h"
#include "LeagueWorld.h"
#include "NoticeMsg.h"
#include "OperationConfirmPanel.h"
#include "PlaceholderScene.h"
#include "ScrollList.h"
#include "StudioModel.h"

namespace leaguetest {
namespace league_members_test {
namespace {

// Common ground of the cases: startAt prepares the model and shows a scene, the tap helpers go
// through the screen's hit test and then run a tick, and the readers look at the live scene. The
// aliases after the class give the one fixture several suite names. Most helpers end in a gtest
// ASSERT, which leaves the helper and not the case, so callers wrap them in
// ASSERT_NO_FATAL_FAILURE where going on would make no sense.
class LeagueMembersTest : public LeagueScreen {
protected:
    // The league world at kNow with the player at position, its data fresh unless
    // asked; before runs once the world is in place, then scene is shown.
    void startAt(ESceneIndex scene, int position, bool fresh = true, const std::function<void()>& before = {},
                 ScreenHarness::Options options = {}) {
        // The client has to be running first, since the lines below write into its data. A failed
        // start leaves startAt here, and the caller's own wrapper then ends the case.
        ASSERT_NO_FATAL_FAILURE(start(options));
        LeagueWorld::put(*data, static_cast<int32_t>(kNow), position, false);
        // A stamp equal to the test clock counts as just answered, so the entry sends nothing; 0
        // counts as stale, so it asks. The members scene goes by the first stamp and the
        // applications scene by the second. Both are written after put, so the values chosen here
        // are the ones that stand.
        data->m_nStampLeague = fresh ? static_cast<int32_t>(kNow) : 0;
        data->m_nStampLeagueApply = fresh ? static_cast<int32_t>(kNow) : 0;
        // These scenes get an empty creator because the cases need to know just that they were
        // reached; placeholder() then tells the index and the parameters that were shown.
        for (ESceneIndex placeholder : {SCENE_HALL, SCENE_LEAGUE_BUILD, SCENE_PET_MAIN})
            SceneRegistry::registerScene(placeholder, {});
        // The two scenes under test get real creators, unlike the placeholders above, so a tap in
        // them runs the client's own code.
        SceneRegistry::registerScene(SCENE_LEAGUE_MEM, [](CProject* project) { return new LeagueMemScene(project); });
        SceneRegistry::registerScene(SCENE_APPLY_MANAGER,
                                     [](CProject* project) { return new ApplyManagerScene(project); });
        // Changes to the model must be made here and not after startAt: the show that follows
        // already reads the rows, marks the applications seen and decides whether to ask the
        // server.
        if (before)
            before();
        screen.showScene(scene, nullptr, true);
        screen.tick();
    }
    LeagueMemScene* mem() { return screen.currentScene<LeagueMemScene>(SCENE_LEAGUE_MEM); }
    ApplyManagerScene* apply() { return screen.currentScene<ApplyManagerScene>(SCENE_APPLY_MANAGER); }
    // Away to the home's placeholder and back: one hideNotify, one showNotify.
    void showAgain(ESceneIndex scene) {
        // The cases first change the model and then call this, so that the new show reads the
        // changed data. The scene object itself survives the round trip, so a pointer taken before
        // it stays usable after it.
        screen.showScene(SCENE_HOME, nullptr, true);
        screen.tick();
        screen.showScene(scene, nullptr, true);
        screen.tick();
    }
    void back() {
        // Follows the scene manager's history, and not a scene's own back button, which may lead
        // elsewhere.
        SceneManager::getInstance()->backScene(nullptr);
        screen.tick();
    }
    // Gives a reference into the model's vector, so an edit through it changes the model at once,
    // but it must not be kept across a reply that replaces the members. An unknown uid fails the
    // case without stopping it and yields the first member, so the list must not be empty.
    ORVL::TLeaguePlayersDb& member(const std::string& uid) {
        for (ORVL::TLeaguePlayersDb& m : data->m_stLeagueData.players)
            if (m.uid == uid)
                return m;
        ADD_FAILURE() << "no member " << uid;
        return data->m_stLeagueData.players.front();
    }
    // Uids in the list's order from the top, so front() and back() are the two ends of the current
    // sort. The members scene must be the current one, and its list must hold nothing but
    // LeagueMemItem rows, as the cast is not checked.
    std::vector<std::string> rowUids() {
        std::vector<std::string> out;
        for (Component* c : mem()->m_pMemList->getList())
            out.push_back(static_cast<LeagueMemItem*>(c)->m_stPlayer.uid);
        return out;
    }
    // Null when no row has the uid. tapRow looks the row up at each tap, as a new show or a reply
    // may have changed the list in between.
    LeagueMemItem* row(const std::string& uid) {
        for (Component* c : mem()->m_pMemList->getList())
            if (static_cast<LeagueMemItem*>(c)->m_stPlayer.uid == uid)
                return static_cast<LeagueMemItem*>(c);
        return nullptr;
    }
    // A row's button as the player taps it; shown first where the rights hide it.
    void tapRow(const std::string& uid, int tag, bool forceShown = false) {
        LeagueMemItem* r = row(uid);
        ASSERT_NE(r, nullptr) << uid;
        // Showing the button by hand gets past the row's own hiding of it, so the tap reaches the
        // check behind the button. Without this the refusals for oneself, the leader or a low
        // position could not be provoked by a tap.
        if (forceShown) {
            ScreenHarness::spriteOf(r, tag)->setVisible(true);
            ScreenHarness::spriteOf(r, LeagueMemItem::kNoRightTag)->setVisible(false);
        }
        BaseList* list = mem()->m_pMemList;
        // The sprite's place is relative to its row and the row's to the list, so the origin
        // passed is the sum of both: a list at (10, 100) with a row at (0, 50) gives (10, 150).
        ASSERT_TRUE(screen.tapSprite(r, tag, list->getX() + r->getX(), list->getY() + r->getY())) << tag;
        screen.tick();
    }
    // The member's row on top of the list (history donation, high first), shown anew.
    void toTop(const std::string& u) {
        // The counter goes up before use, so the first call gives 10001 and the next 10002: the
        // latest row outranks those raised earlier. The show is needed as well, because entering
        // the scene is what sorts by this value.
        member(u).totalContribution = ++m_nTop;
        showAgain(SCENE_LEAGUE_MEM);
    }
    // Starts above the 9000 that the kick case sets by hand, so a row raised with toTop also
    // passes a row raised that way.
    int32_t m_nTop = 10000;
    void tapMem(int tag) { ASSERT_NO_FATAL_FAILURE(tapSprite(mem(), tag)); }
    LeagueApointmentPanel* panel() { return mem()->m_pApointmentPanel; }
    // Asks the scene's stack of popped components, where an index below 0 means the panel is not
    // open. The panel object exists either way, so a pointer check would say nothing.
    bool panelShown() { return mem()->getPopComponentIndexOf(panel()) >= 0; }
    bool confirmShown() { return mem()->getPopComponentIndexOf(mem()->m_pConfirmPanel) >= 0; }
    // Options run from the highest office to the lowest, and the selected type is 5 minus the
    // index: option 0 stands for position 5, option 1 for 4, option 3 for 2 and option 4 for 1. An
    // index outside the vector throws from at().
    void tapOption(int option) {
        LeagueApointmentPanel* p = panel();
        ASSERT_TRUE(screen.tapComponent(p->m_vOptionSprites.at(static_cast<size_t>(option)), p->getX(), p->getY()));
        screen.tick();
    }
    void tapPanel(StudioWindow* p, int tag) { ASSERT_NO_FATAL_FAILURE(tapSprite(p, tag)); }
    // One number per option: 1 for the chosen one, 0 for the others, -1 where there is no sprite.
    // Comparing the whole vector also shows that no second option stayed lit.
    std::vector<int> optionFrames() {
        std::vector<int> out;
        for (CSprite* option : panel()->m_vOptionSprites)
            out.push_back(option != nullptr ? option->GetSubIndex() : -1);
        return out;
    }
    // An empty string when no dialog exists, so a comparison with the expected text fails in the
    // ordinary way and does not crash.
    std::string okText(SceneBase* s) { return s->m_pOkDialog != nullptr ? screen.joinedTexts(s->m_pOkDialog) : ""; }
    void closeOk(SceneBase* s) {
        ASSERT_NE(s->m_pOkDialog, nullptr);
        ASSERT_NO_FATAL_FAILURE(tapSprite(s->m_pOkDialog, 1));
    }
    // A team the team view can show.
    static ORVL::TQueryAllInfoTeamParamOut team() {
        // Cases queue this as the reply to request 60; a single general with a pet id is all it
        // carries.
        ORVL::TQueryAllInfoTeamParamOut out;
        out.generals.resize(1);
        out.generals[0].general.petId = 2;
        return out;
    }
};

using LeagueMembersScene = LeagueMembersTest;
using LeagueMembersAppointment = LeagueMembersTest;
using LeagueApplyManager = LeagueMembersTest;

// With both stamps at 0 the entry draws from the cache and also sends a request. The case
// therefore reads the rows before settle() and the request after it. The hook's check that
// applications are still unseen shows that the later change comes from the entry.
TEST_F(LeagueMembersScene, EntryAsksStaleHotDataShowsTheCacheAndMarksTheApplicationsSeen) {
    // A fresh model: never stamped, so the entry asks for every member's hot data.
    ASSERT_NO_FATAL_FAILURE(
        startAt(SCENE_LEAGUE_MEM, 6, false, [&] { EXPECT_TRUE(data->checkAppliment()) << "unseen before"; }));
    LeagueMemScene* s = mem();
    ASSERT_NE(s, nullptr);
    {
        SCOPED_TRACE("the cached rows at once, before the reply; the header counts and limits");
        EXPECT_EQ(rowUids().size(), 8u);
        EXPECT_EQ(text(s->m_pMemCountText), "8/40");
        // The number of holders, then the limit from the league's level. With the leader these
        // four offices account for 5 of the 8 members, which leaves 3 plain ones.
        EXPECT_EQ(text(s->m_pViceLeaderCountText), "1/2");
        EXPECT_EQ(text(s->m_pProtectorCountText), "1/2");
        EXPECT_EQ(text(s->m_pElderCountText), "1/3");
        EXPECT_EQ(text(s->m_pEliteCountText), "1/7");
        // Sort types come in pairs, even for high first and odd for low first; 2 is history
        // donation from the top. The header of the sorted column shows frame 2 for high first or 3
        // for low first, and the other headers show 0.
        EXPECT_EQ(s->m_nSortType, 2);
        EXPECT_EQ(frameOf(s, LeagueMemScene::kDonateHeaderTag), 2);
        for (int tag :
             {LeagueMemScene::kPowerHeaderTag, LeagueMemScene::kPositionHeaderTag, LeagueMemScene::kOnlineHeaderTag})
            EXPECT_EQ(frameOf(s, tag), 0) << tag;
        EXPECT_EQ(frameOf(s, LeagueMemScene::kMembersTabTag), 1);
        EXPECT_EQ(frameOf(s, LeagueMemScene::kHallTabTag), 0);
        // History donation high first.
        std::vector<int32_t> donations;
        for (const std::string& u : rowUids())
            donations.push_back(member(u).totalContribution);
        // An ascending check over the reversed vector means that no value rises on the way down
        // the list. Equal donations next to each other pass.
        EXPECT_TRUE(std::is_sorted(donations.rbegin(), donations.rend()));
    }
    ASSERT_TRUE(settle());
    ASSERT_EQ(sent(CMD_GET_HOT_DATA), 1u);
    // Compares the whole vector, so the order of the uids counts as well as their presence.
    EXPECT_EQ(lastRecord<ORVL::TBatchGetHotDataParamIn>(CMD_GET_HOT_DATA).uids,
              ORVL::fixtures::leagueWorldMemberUids(uid(), 6));
    EXPECT_EQ(data->m_nStampLeague, static_cast<int32_t>(kNow)) << "the reply stamps the league";
    EXPECT_EQ(rowUids().size(), 8u);

    {
        SCOPED_TRACE("within 600 s of the stamp nothing is sent; after them the entry asks again");
        // The clock moves in milliseconds. At an age of 600 s the data still counts as fresh and
        // at 601 s it is stale, so the two steps stand on either side of the limit.
        screen.advance(600 * 1000);
        showAgain(SCENE_LEAGUE_MEM);
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_GET_HOT_DATA), 1u);
        screen.advance(1000);
        showAgain(SCENE_LEAGUE_MEM);
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_GET_HOT_DATA), 2u);
    }
    {
        SCOPED_TRACE("the leader's entry marks the applications seen: the main scene's mark is off, then back");
        EXPECT_FALSE(data->checkAppliment());
        // The seen applicants are kept in the local config under this key; once an entry is there,
        // checkAppliment compares against it and reports nothing new.
        EXPECT_FALSE(data->m_mapLocalConfig.at("newApplyToLeague").empty());
        // The real main scene is registered just for this step, because its mark has to be read;
        // in the sort case the same back button ends on a placeholder.
        SceneRegistry::registerScene(SCENE_LEAGUE_MAIN, [](CProject* project) { return new LeagueMainScene(project); });
        tapMem(LeagueMemScene::kBackTag);
        LeagueMainScene* m = screen.currentScene<LeagueMainScene>(SCENE_LEAGUE_MAIN);
        ASSERT_NE(m, nullptr);
        EXPECT_FALSE(m->m_pApplyMark->isVisible());
        ORVL::TLeagueApplyDb newcomer;
        newcomer.uid = "30177";
        // The uid was not among the applications when the leader entered the members scene, so it
        // is not in the seen list. Pushing it straight into the model and showing the main scene
        // again must bring the mark back, on the same scene object.
        data->m_stLeagueData.applies.push_back(newcomer);
        showAgain(SCENE_LEAGUE_MAIN);
        EXPECT_TRUE(m->m_pApplyMark->isVisible()) << "an unseen applicant";
    }
}

// Puts the two ends of the 32-bit range and an absent key into both hot data columns. INT32_MAX
// minus INT32_MIN does not fit into 32 bits, so a comparison that subtracts would misplace exactly
// these rows, which are expected at the top and the bottom.
TEST_F(LeagueMembersScene, HeadersSortTheirColumnAndMissingOrExtremeKeysSortByTheirValue) {
    ASSERT_NO_FATAL_FAILURE(startAt(SCENE_LEAGUE_MEM, 6, true, [&] {
        auto& hot = data->m_mapHotDataByUin;
        hot.at("30002").values[4] = std::to_string(INT32_MAX);
        hot.at("30003").values[4] = std::to_string(INT32_MIN);
        hot.at("30004").values.erase(4);
        hot.at("30005").values[6] = std::to_string(INT32_MAX);
        hot.at("30006").values[6] = std::to_string(INT32_MIN);
        hot.at("30007").values.erase(6);
    }));
    LeagueMemScene* s = mem();
    ASSERT_NE(s, nullptr);
    // Reads a member's value as the scene is expected to count it, with 0 for an absent key. The
    // result is 64 bits wide, so the extremes compare without overflow. The uid must have hot
    // data, or at() throws.
    const auto key = [&](const std::string& u, int k) -> int64_t {
        const auto& values = data->m_mapHotDataByUin.at(u).values;
        return values.count(k) ? std::stoll(values.at(k)) : 0;
    };
    // Gathers a column in the order of the rows on screen, so the sort checks below judge what the
    // list shows and not a sorted copy of the model.
    const auto keys = [&](const std::function<int64_t(const std::string&)>& of) {
        std::vector<int64_t> out;
        for (const std::string& u : rowUids())
            out.push_back(of(u));
        return out;
    };
    const auto power = [&](const std::string& u) { return key(u, 4); };
    const auto online = [&](const std::string& u) { return key(u, 6); };
    const auto position = [&](const std::string& u) { return static_cast<int64_t>(member(u).position); };
    // Ties pass in both directions, which the position column needs, as several plain members
    // share the same position.
    const auto highFirst = [](std::vector<int64_t> v) { return std::is_sorted(v.rbegin(), v.rend()); };
    const auto lowFirst = [](std::vector<int64_t> v) { return std::is_sorted(v.begin(), v.end()); };
    struct Row {
        const char* what;
        int tag;
        // The scene's sort type expected after the tap.
        int state;
        // Reads the sorted column's value for a uid; empty where just the sort type and the header
        // frames are checked.
        std::function<int64_t(const std::string&)> of;
        bool high;
        // Null where the ends are not compared. In the position column the plain members tie, so
        // which of their uids stands at the end is not fixed by the key.
        const char* first; // the top row's uid
        const char* last;
    };
    // The order of these rows matters, since each tap starts from the state the one before left. A
    // header of another column begins high first, and a second tap on the same header turns it
    // round: power goes 0, 1, 0. Position then uses 4 and 5, last online 6 and 7.
    const Row rows[] = {
        {"power: high first", LeagueMemScene::kPowerHeaderTag, 0, power, true, "30002", "30003"},
        {"power again: low first", LeagueMemScene::kPowerHeaderTag, 1, power, false, "30003", "30002"},
        {"power a third time: high first", LeagueMemScene::kPowerHeaderTag, 0, power, true, "30002", "30003"},
        {"last online: high first", LeagueMemScene::kOnlineHeaderTag, 6, online, true, "30005", "30006"},
        {"last online again: low first", LeagueMemScene::kOnlineHeaderTag, 7, online, false, "30006", "30005"},
        {"position: the leader on top", LeagueMemScene::kPositionHeaderTag, 4, position, true, nullptr, nullptr},
        {"position again: plain members on top", LeagueMemScene::kPositionHeaderTag, 5, position, false, nullptr,
         nullptr},
        {"history donation: high first", LeagueMemScene::kDonateHeaderTag, 2, nullptr, true, nullptr, nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        tapMem(r.tag);
        EXPECT_EQ(s->m_nSortType, r.state);
        EXPECT_EQ(frameOf(s, r.tag), r.high ? 2 : 3);
        // Walks the header tags as one unbroken range, so the four tag constants have to stay
        // consecutive, with power first and last online last.
        for (int other = LeagueMemScene::kPowerHeaderTag; other <= LeagueMemScene::kOnlineHeaderTag; ++other)
            if (other != r.tag)
                EXPECT_EQ(frameOf(s, other), 0) << other;
        ASSERT_EQ(rowUids().size(), 8u);
        if (r.of) {
            EXPECT_TRUE(r.high ? highFirst(keys(r.of)) : lowFirst(keys(r.of)));
        }
        if (r.first != nullptr) {
            EXPECT_EQ(rowUids().front(), r.first);
            EXPECT_EQ(rowUids().back(), r.last);
        }
    }
    EXPECT_EQ(power("30004"), 0) << "a missing power counts as 0";
    EXPECT_TRUE(idle()) << "sorting sends nothing";
    {
        SCOPED_TRACE("a new entry starts on history donation, high first");
        // Leaves the scene on sort type 0, so the 2 read after the new show can come from nothing
        // but the entry's reset.
        tapMem(LeagueMemScene::kPowerHeaderTag);
        showAgain(SCENE_LEAGUE_MEM);
        EXPECT_EQ(s->m_nSortType, 2);
        EXPECT_EQ(frameOf(s, LeagueMemScene::kDonateHeaderTag), 2);
        EXPECT_EQ(frameOf(s, LeagueMemScene::kPowerHeaderTag), 0);
    }
    {
        SCOPED_TRACE("the tabs and the back button");
        const struct {
            int tag;
            ESceneIndex shown;
        } tabs[] = {{LeagueMemScene::kHallTabTag, SCENE_HALL},
                    {LeagueMemScene::kBuildTabTag, SCENE_LEAGUE_BUILD},
                    {LeagueMemScene::kBackTag, SCENE_LEAGUE_MAIN}};
        // After each tab the case goes back along the history and must find the same scene object,
        // ready for the next tap. The back button is in this table because it leads to the
        // league's main scene, whereas the applications' back button follows the history.
        for (const auto& tab : tabs) {
            tapMem(tab.tag);
            ASSERT_NE(placeholder(), nullptr) << tab.tag;
            EXPECT_EQ(placeholder()->getSceneIndex(), tab.shown);
            back();
            ASSERT_EQ(mem(), s);
        }
        // The tab of the scene already shown changes nothing: the same object stays current.
        tapMem(LeagueMemScene::kMembersTabTag);
        EXPECT_EQ(mem(), s);
    }
}

// The expected loss is three fifths of the member's contribution with the fraction dropped, and
// nothing once the member has been offline for more than 2592000 s, which is 30 days. The text is
// checked for each row and the dialog cancelled, and the kick itself is sent once after the loop.
TEST_F(LeagueMembersScene, AKickNamesTheFundsLostAndSends179) {
    ASSERT_NO_FATAL_FAILURE(startAt(SCENE_LEAGUE_MEM, 6));
    const std::string target = "30006";
    struct Row {
        int32_t contribution;
        int64_t offline; // seconds since the member was last online
        const char* loss;
    };
    // 15 * 3 / 5 = 9, and 7 * 3 / 5 = 4.2 gives 4. For INT32_MAX the product 6442450941 needs more
    // than 32 bits before the division yields 1288490188. INT32_MIN gives -1288490188.8, which is
    // cut toward zero and not rounded down to ...189. The last two rows stand on either side of
    // the 30 days, with the limit itself still costing 9.
    const Row rows[] = {
        {15, 3600, "9"},    {7, 3600, "4"},     {INT32_MAX, 3600, "1288490188"}, {INT32_MIN, 3600, "-1288490188"},
        {15, 2592000, "9"}, {15, 2592001, "0"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.contribution) + " after " + std::to_string(r.offline));
        // This is the value the loss is worked out from; the total on the next line just decides
        // the row's place in the list.
        member(target).contribution = r.contribution;
        member(target).totalContribution = 9000; // its row on top
        // At the start of a server second, so that the few frames to the tap stay within it.
        screen.advance(1000 - screen.now() % 1000);
        // Server time is the local clock in whole seconds plus the stored offset. Key 6 holds the
        // last online time on that scale, so subtracting the row's offline seconds gives the
        // moment to store.
        const int64_t now = data->m_llServerTimeOffset + static_cast<int64_t>(screen.now() / 1000);
        data->m_mapHotDataByUin.at(target).values[6] = std::to_string(now - r.offline);
        showAgain(SCENE_LEAGUE_MEM);
        ASSERT_NO_FATAL_FAILURE(tapRow(target, LeagueMemItem::kKickTag));
        ASSERT_TRUE(confirmShown());
        EXPECT_EQ(text(mem()->m_pConfirmPanel->m_pMessageText),
                  std::string("踢除此玩家会损失对应帮派资金") + r.loss + ",要踢除吗")
            << "(joined)";
        // The scene keeps the uid from the tap on the row, as the confirmation itself reports just
        // a button.
        EXPECT_EQ(mem()->m_sKickUid, target);
        tapPanel(mem()->m_pConfirmPanel, OperationConfirmPanel::kCancelTag);
        EXPECT_FALSE(confirmShown());
        EXPECT_TRUE(idle()) << "a cancelled kick sends nothing";
    }
    {
        SCOPED_TRACE("confirming sends 179 with the member's uid; its reply's members are shown");
        // The target's total of 9000 from the loop still keeps its row on top, so it can be tapped
        // with no new show.
        ASSERT_NO_FATAL_FAILURE(tapRow(target, LeagueMemItem::kKickTag));
        tapPanel(mem()->m_pConfirmPanel, OperationConfirmPanel::kConfirmTag);
        EXPECT_FALSE(confirmShown());
        ASSERT_TRUE(settle());
        ASSERT_EQ(sent(CMD_KICK_PLAYER), 1u);
        const auto in = lastRecord<ORVL::TLeagueKickParamIn>(CMD_KICK_PLAYER);
        EXPECT_EQ(in.uid, uid());
        EXPECT_EQ(in.memberUid, target);
        EXPECT_EQ(in.leagueId, std::to_string(ORVL::fixtures::kLeagueWorldId));
        // The model, the rows and the header are all checked, because the reply has to replace the
        // member list and also redraw the scene: 8 members become 7.
        EXPECT_EQ(data->m_stLeagueData.players.size(), 7u);
        EXPECT_EQ(rowUids().size(), 7u);
        EXPECT_EQ(text(mem()->m_pMemCountText), "7/40");
    }
    {
        SCOPED_TRACE("a refused kick: the server's text, the members as they were");
        queueBare(CMD_KICK_PLAYER, std::vector<ORVL::TLeaguePlayersDb>(), 7);
        toTop(target);
        ASSERT_NO_FATAL_FAILURE(tapRow(target, LeagueMemItem::kKickTag));
        tapPanel(mem()->m_pConfirmPanel, OperationConfirmPanel::kConfirmTag);
        ASSERT_TRUE(settle());
        EXPECT_EQ(okText(mem()), "操作失败，错误码：7");
        EXPECT_EQ(rowUids().size(), 7u);
        ASSERT_NO_FATAL_FAILURE(closeOk(mem()));
    }
    {
        SCOPED_TRACE("oneself and the leader: a toast, no confirmation");
        // Clears any earlier toast, so the text read below can come from this tap alone.
        hideToast();
        ASSERT_NO_FATAL_FAILURE(tapRow(uid(), LeagueMemItem::kKickTag, true));
        EXPECT_EQ(toast(), "少侠，不能踢出自己");
        EXPECT_FALSE(confirmShown());
        // The player a vice leader under another leader.
        member(uid()).position = 5;
        member("30002").position = 6;
        showAgain(SCENE_LEAGUE_MEM);
        hideToast();
        ASSERT_NO_FATAL_FAILURE(tapRow("30002", LeagueMemItem::kKickTag, true));
        EXPECT_EQ(toast(), "不能踢出帮主");
        EXPECT_FALSE(confirmShown());
        EXPECT_TRUE(idle());
    }
}

// Goes through the life of a cached team first: absent, fresh, then stale. The blocks build on
// each other, as the reply of the first fills the cache that the second reads and the third lets
// grow old.
TEST_F(LeagueMembersScene, ARowViewsTheTeamAndOnlyOfficersOpenTheAppointment) {
    ASSERT_NO_FATAL_FAILURE(startAt(SCENE_LEAGUE_MEM, 6));
    LeagueMemScene* s = mem();
    const std::string viewed = "30002";
    {
        SCOPED_TRACE("no cached team: 60 with the uid, and its reply shows the team");
        // Without this a team already in the cache could be shown at once, and the request under
        // test would not go out.
        data->m_mapTeamInfoByUin.erase(viewed);
        queueRecord(CMD_QUERY_ALL_INFO_TEAM, team());
        ASSERT_NO_FATAL_FAILURE(tapRow(viewed, LeagueMemItem::kPortraitTag));
        // Checked before the reply arrives: the tap itself stores whose team is being viewed.
        EXPECT_EQ(data->m_sViewedUin, viewed);
        ASSERT_TRUE(settle());
        ASSERT_EQ(sent(CMD_QUERY_ALL_INFO_TEAM), 1u);
        EXPECT_EQ(lastRecord<ORVL::TQueryAllInfoTeamParamIn>(CMD_QUERY_ALL_INFO_TEAM).targetUid, viewed);
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_PET_MAIN);
        EXPECT_EQ(placeholder()->getShownPara().arg2, 3);
        back();
        ASSERT_EQ(mem(), s);
    }
    {
        SCOPED_TRACE("a fresh cached team: the team at once, nothing sent");
        ASSERT_NO_FATAL_FAILURE(tapRow(viewed, LeagueMemItem::kPortraitTag));
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_PET_MAIN);
        // The count is a running total, so staying at 1 means this tap was served from the cache.
        EXPECT_EQ(sent(CMD_QUERY_ALL_INFO_TEAM), 1u);
        back();
        ASSERT_EQ(mem(), s);
    }
    {
        SCOPED_TRACE("a stale cached team is asked again");
        // An hour is past the age at which the team is trusted, so the same tap that sent nothing
        // above now sends a request again.
        screen.advance(3600 * 1000);
        queueRecord(CMD_QUERY_ALL_INFO_TEAM, team());
        ASSERT_NO_FATAL_FAILURE(tapRow(viewed, LeagueMemItem::kPortraitTag));
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_QUERY_ALL_INFO_TEAM), 2u);
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_PET_MAIN);
        back();
        ASSERT_EQ(mem(), s);
    }
    {
        SCOPED_TRACE("positions 1 to 4 may not appoint");
        // The right is the player's position at the tap.
        // An hour on, the hot data is stale: coming back from the team, the show
        // asked 69 under the waiting indicator, which takes every tap until the
        // reply. Counted once answered (the stand-in records a request when it
        // arrives) and before the next show, which would ask again while the
        // first is in flight.
        ASSERT_TRUE(settle());
        ASSERT_EQ(sent(CMD_GET_HOT_DATA), 1u);
        toTop("30006");
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_GET_HOT_DATA), 1u) << "answered within the hour: not asked again";
        for (int position : {1, 2, 3, 4}) {
            SCOPED_TRACE(position);
            // Set directly in the model with no new show, so the rows on screen are still those
            // drawn for the leader. A check made when the rows were built would let these taps
            // through.
            member(uid()).position = position;
            hideToast();
            ASSERT_NO_FATAL_FAILURE(tapRow("30006", LeagueMemItem::kAppointTag, true));
            EXPECT_EQ(toast(), "大侠，您的职务无权任命其他成员");
            EXPECT_FALSE(panelShown());
        }
        // The counterpart to the loop above: with the two highest positions the same button opens
        // the panel. It is closed again so that the next tap reaches the row and not the panel.
        for (int position : {5, 6}) {
            SCOPED_TRACE(position);
            member(uid()).position = position;
            ASSERT_NO_FATAL_FAILURE(tapRow("30006", LeagueMemItem::kAppointTag, true));
            EXPECT_TRUE(panelShown());
            tapPanel(panel(), LeagueApointmentPanel::kCloseTag);
            EXPECT_FALSE(panelShown());
        }
        EXPECT_TRUE(idle());
    }
}

// The blocks share one model and change positions and limits as they go, so each relies on what
// the one before left or restored. A refusal leaves the panel open with a toast, while an
// unchanged choice or a level without a row closes it with nothing sent.
TEST_F(LeagueMembersAppointment, ConfirmChecksInItsOrderAndSends180) {
    ASSERT_NO_FATAL_FAILURE(startAt(SCENE_LEAGUE_MEM, 6));
    // Raises the member's row, which also shows the scene anew, so the panel opens on the current
    // model. Clearing the toast keeps an earlier refusal from passing for the one expected next.
    // Confirm is left to the caller.
    const auto open = [&](const std::string& u, bool forceShown = false) {
        toTop(u);
        hideToast();
        ASSERT_NO_FATAL_FAILURE(tapRow(u, LeagueMemItem::kAppointTag, forceShown));
        ASSERT_TRUE(panelShown());
    };
    const auto confirm = [&] { tapPanel(panel(), LeagueApointmentPanel::kConfirmTag); };
    {
        SCOPED_TRACE("an elite opens with 精英 chosen; unchanged, confirm closes with no request");
        ASSERT_NO_FATAL_FAILURE(open("30005"));
        // An elite has position 2, which is option 5 - 2 = 3, so the fourth sprite is the one lit.
        EXPECT_EQ(optionFrames(), (std::vector<int>{0, 0, 0, 1, 0}));
        EXPECT_EQ(panel()->getSelectType(), 2);
        EXPECT_EQ(text(panel()->m_pNameText), "游坦之");
        EXPECT_EQ(text(panel()->m_pPositionText), "精英");
        EXPECT_EQ(text(panel()->m_pLevelText), "Lv.38");
        EXPECT_EQ(text(panel()->m_pPowerText), "39000");
        EXPECT_EQ(text(panel()->m_pViceLeaderCountText), "1/2");
        EXPECT_EQ(text(panel()->m_pEliteCountText), "1/7");
        EXPECT_NE(panel()->m_pPortrait, nullptr);
        confirm();
        EXPECT_FALSE(panelShown());
        EXPECT_EQ(panel()->m_pPortrait, nullptr) << "freed on hide";
        EXPECT_TRUE(idle());
    }
    {
        SCOPED_TRACE("options tapped in turn leave the last one chosen");
        ASSERT_NO_FATAL_FAILURE(open("30005"));
        // Each tap has to put out the option chosen before it. After the last one just option 1 is
        // lit, and the type is 5 - 1 = 4.
        for (int option : {0, 2, 4, 1})
            ASSERT_NO_FATAL_FAILURE(tapOption(option));
        EXPECT_EQ(optionFrames(), (std::vector<int>{0, 1, 0, 0, 0}));
        EXPECT_EQ(panel()->getSelectType(), 4);
        tapPanel(panel(), LeagueApointmentPanel::kCloseTag);
        EXPECT_FALSE(panelShown());
    }
    {
        SCOPED_TRACE("the leader opens with no choice; any choice is refused and the panel stays");
        // The player leads the league at the start, so a leader who is somebody else needs this
        // swap. A player at position 5 may still open the panel, so the refusal comes from the
        // target and not from the player's rights.
        member(uid()).position = 5;
        member("30002").position = 6;
        ASSERT_NO_FATAL_FAILURE(open("30002", true));
        // Position 6 has no option of its own, since the options cover 5 down to 1.
        EXPECT_EQ(optionFrames(), (std::vector<int>{0, 0, 0, 0, 0}));
        ASSERT_NO_FATAL_FAILURE(tapOption(4));
        confirm();
        EXPECT_EQ(toast(), "无法任命帮主为其他职位");
        EXPECT_TRUE(panelShown());
        tapPanel(panel(), LeagueApointmentPanel::kCloseTag);
        // Put back, because the blocks below count the vice leaders and expect 30002 to be the
        // single one.
        member(uid()).position = 6;
        member("30002").position = 5;
    }
    {
        SCOPED_TRACE("a position without an option opens with no choice: choose one");
        // Position 9 matches no option, so the selected type is 0 and confirm has nothing to work
        // with until the player picks one.
        member("30008").position = 9;
        ASSERT_NO_FATAL_FAILURE(open("30008", true));
        EXPECT_EQ(panel()->getSelectType(), 0);
        confirm();
        EXPECT_EQ(toast(), "请选择一个职位");
        EXPECT_TRUE(panelShown());
        tapPanel(panel(), LeagueApointmentPanel::kCloseTag);
        member("30008").position = 1;
    }
    // Refers to the level's entry inside the config map, so the limits written below are seen the
    // next time the panel opens. It stops being valid once that entry is erased further down and
    // must not be used after that.
    ORVL::TLeagueCF& row = data->m_stConfData.leagues.at(ORVL::fixtures::kLeagueWorldLevel);
    {
        SCOPED_TRACE("精英 at 3 of 3 is full for a 帮众; at 2 of 3 the request goes out");
        // 30005 is an elite already, so making 30007 and 30008 elites too fills 3 of 3. Giving
        // 30008 back position 1 leaves 2 of 3, and the same choice is then admitted.
        row.eliteLimit = 3;
        member("30007").position = 2;
        member("30008").position = 2;
        ASSERT_NO_FATAL_FAILURE(open("30006"));
        EXPECT_EQ(text(panel()->m_pEliteCountText), "3/3");
        ASSERT_NO_FATAL_FAILURE(tapOption(3));
        confirm();
        EXPECT_EQ(toast(), "精英已满，请重新选择");
        EXPECT_TRUE(panelShown());
        EXPECT_TRUE(idle());
        member("30008").position = 1;
        // Opened again, as the panel is still up from the refusal and the count has changed since.
        ASSERT_NO_FATAL_FAILURE(open("30006"));
        ASSERT_NO_FATAL_FAILURE(tapOption(3));
        confirm();
        EXPECT_FALSE(panelShown());
        ASSERT_TRUE(settle());
        ASSERT_EQ(sent(CMD_APPOINTMENT), 1u);
        const auto in = lastRecord<ORVL::TLeagueNominateParamIn>(CMD_APPOINTMENT);
        EXPECT_EQ(in.uid, uid());
        EXPECT_EQ(in.memberUid, "30006");
        EXPECT_EQ(in.position, 2);
        EXPECT_EQ(in.leagueId, std::to_string(ORVL::fixtures::kLeagueWorldId));
        EXPECT_EQ(toast(), "任命成功");
        EXPECT_EQ(member("30006").position, 2) << "the reply's entry";
        // 30005, 30007 and now 30006: the reply's entry is in the model and the scene's header has
        // been counted anew.
        EXPECT_EQ(text(mem()->m_pEliteCountText), "3/3");
    }
    {
        SCOPED_TRACE("limits of 0 (and the lowest) refuse every office but 帮众");
        // 30007 has to be a plain member here, so that each of the four offices is a real change
        // and meets its limit. 30006 returns to the ranks as well.
        member("30006").position = 1;
        member("30007").position = 1;
        row.viceLeaderLimit = 0;
        row.guardianLimit = 0;
        // A count of 0 or more is already above the lowest limit, so the office is full even if
        // nobody holds it. A negative limit does not mean unlimited.
        row.elderLimit = INT32_MIN;
        row.eliteLimit = 0;
        const char* const names[] = {"副帮主", "护法", "长老", "精英"};
        ASSERT_NO_FATAL_FAILURE(open("30007"));
        for (int option = 0; option < 4; ++option) {
            SCOPED_TRACE(names[option]);
            hideToast();
            ASSERT_NO_FATAL_FAILURE(tapOption(option));
            confirm();
            EXPECT_EQ(toast(), std::string(names[option]) + "已满，请重新选择");
            EXPECT_TRUE(panelShown());
        }
        EXPECT_TRUE(idle());
        // 帮众 is the current position: unchanged, no request.
        ASSERT_NO_FATAL_FAILURE(tapOption(4));
        confirm();
        EXPECT_FALSE(panelShown());
        // An elite made a plain member is a real change, and it is sent although all four limits
        // are at 0 or below: position 1 has no limit to meet.
        ASSERT_NO_FATAL_FAILURE(open("30005"));
        ASSERT_NO_FATAL_FAILURE(tapOption(4));
        confirm();
        ASSERT_TRUE(settle());
        ASSERT_EQ(sent(CMD_APPOINTMENT), 2u);
        EXPECT_EQ(lastRecord<ORVL::TLeagueNominateParamIn>(CMD_APPOINTMENT).position, 1);
    }
    {
        SCOPED_TRACE("the highest limit admits; a level without a row closes with no request");
        // With one holder against INT32_MAX the check must find room; a limit taken for a negative
        // number would refuse here.
        row.viceLeaderLimit = INT32_MAX;
        ASSERT_NO_FATAL_FAILURE(open("30005"));
        EXPECT_EQ(text(panel()->m_pViceLeaderCountText), "1/2147483647");
        ASSERT_NO_FATAL_FAILURE(tapOption(0));
        confirm();
        ASSERT_TRUE(settle());
        ASSERT_EQ(sent(CMD_APPOINTMENT), 3u);
        EXPECT_EQ(lastRecord<ORVL::TLeagueNominateParamIn>(CMD_APPOINTMENT).position, 5);
        // From here the level has no entry, and the limits are drawn as 0. The vice leaders are
        // 30002 and 30005, hence 2/0. Confirm finds no limits to check against, so it closes the
        // panel and the count of requests stays at 3.
        data->m_stConfData.leagues.erase(ORVL::fixtures::kLeagueWorldLevel);
        ASSERT_NO_FATAL_FAILURE(open("30005"));
        EXPECT_EQ(text(panel()->m_pViceLeaderCountText), "2/0") << "play answered 30005 the vice leader";
        EXPECT_EQ(text(mem()->m_pMemCountText), "8/0");
        ASSERT_NO_FATAL_FAILURE(tapOption(4));
        confirm();
        EXPECT_FALSE(panelShown());
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_APPOINTMENT), 3u);
    }
    {
        SCOPED_TRACE("a refused appointment: the server's text in the scene");
        // Creates the level's entry afresh with default limits. The elite limit of 9 then leaves
        // room, so the choice passes the client's own checks and the refusal comes from the
        // server.
        data->m_stConfData.leagues[ORVL::fixtures::kLeagueWorldLevel] = ORVL::TLeagueCF();
        data->m_stConfData.leagues[ORVL::fixtures::kLeagueWorldLevel].eliteLimit = 9;
        queueBare(CMD_APPOINTMENT, ORVL::TLeaguePlayersDb(), 7);
        ASSERT_NO_FATAL_FAILURE(open("30007"));
        ASSERT_NO_FATAL_FAILURE(tapOption(3));
        confirm();
        ASSERT_TRUE(settle());
        EXPECT_EQ(okText(mem()), "操作失败，错误码：7");
        // The queued reply carries an empty member; with a failure code it must not be written
        // over the real one.
        EXPECT_EQ(member("30007").position, 1);
        ASSERT_NO_FATAL_FAILURE(closeOk(mem()));
    }
}

// A fixture of its own for the applications scene, with the members fixture's start and
// navigation. The helpers address rows by index and not by uid, because one uid may stand in the
// list twice.
class LeagueApplyTest : public LeagueMembersTest {
protected:
    // Null for an index past the end, which tapApplyRow turns into a failure naming the index.
    ApplyListItem* applyRow(size_t i) {
        std::vector<Component*>& rows = apply()->m_pApplyList->getList();
        return i < rows.size() ? static_cast<ApplyListItem*>(rows[i]) : nullptr;
    }
    size_t applyRows() { return apply()->m_pApplyList->getList().size(); }
    void tapApplyRow(size_t i, int tag) {
        ApplyListItem* r = applyRow(i);
        ASSERT_NE(r, nullptr) << i;
        ScrollList* list = apply()->m_pApplyList;
        ASSERT_TRUE(screen.tapSprite(r, tag, list->getX() + r->getX(), list->getY() + r->getY())) << tag;
        screen.tick();
    }
    // Fills in nothing but the uid, as a row's name, level and power come from the hot data stored
    // under it. A uid without hot data therefore makes an application without a row.
    void setApplies(const std::vector<std::string>& uids) {
        data->m_stLeagueData.applies.clear();
        for (const std::string& u : uids) {
            ORVL::TLeagueApplyDb a;
            a.uid = u;
            data->m_stLeagueData.applies.push_back(a);
        }
    }
};

using LeagueApplyRows = LeagueApplyTest;
using LeagueApplyDecisions = LeagueApplyTest;

// The stale stamp makes the entry send, and 30150 has no summary yet. So the list shows two rows
// before the reply while the request names all three uids, the one without a row included.
TEST_F(LeagueApplyRows, TheCachedApplicantsShowWithTheirBadgesAndTheSummariesAreAskedWhenStale) {
    ASSERT_NO_FATAL_FAILURE(startAt(SCENE_APPLY_MANAGER, 6, false, [&] { setApplies({"30101", "30150", "30102"}); }));
    ApplyManagerScene* s = apply();
    ASSERT_NE(s, nullptr);
    {
        SCOPED_TRACE("at once: the cached applicants, the one without a summary left out, the count");
        ASSERT_EQ(applyRows(), 2u);
        EXPECT_EQ(applyRow(0)->m_sApplicantUid, "30101");
        EXPECT_EQ(applyRow(1)->m_sApplicantUid, "30102");
        EXPECT_EQ(text(s->m_pMemberCountText), "8/40");
        ApplyListItem* r = applyRow(0);
        EXPECT_EQ(text(r->m_pNameText), "王语嫣");
        EXPECT_EQ(text(r->m_pLevelText), "35");
        EXPECT_EQ(text(r->m_pPowerText), "36000");
        EXPECT_EQ(text(r->m_pViewText), "点击查看");
        EXPECT_NE(r->m_pFigure, nullptr);
        EXPECT_FALSE(shown(r, ApplyListItem::kDigitsTag)) << "the digits' place is hidden";
    }
    ASSERT_TRUE(settle());
    ASSERT_EQ(sent(CMD_GET_HOT_DATA), 1u);
    // The uids are asked in the order of the applications, and 30150 is among them: the request is
    // how its summary would be obtained.
    EXPECT_EQ(lastRecord<ORVL::TBatchGetHotDataParamIn>(CMD_GET_HOT_DATA).uids,
              (std::vector<std::string>{"30101", "30150", "30102"}));
    EXPECT_EQ(data->m_nStampLeagueApply, static_cast<int32_t>(kNow));
    struct Row {
        const char* value; // null: key 7 missing
        int frame;
        const char* digits; // null: hidden
    };
    // A value above 0 gives frame 0 with its digits, and all else gives frame 1 with the digits
    // hidden: absent, 0 and negative alike. INT32_MAX and INT32_MIN show that the text is read
    // over the full 32-bit range.
    const Row rows[] = {
        {nullptr, 1, nullptr},           {"0", 1, nullptr},           {"12", 0, "12"}, {"1", 0, "1"},
        {"2147483647", 0, "2147483647"}, {"-2147483648", 1, nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.value != nullptr ? r.value : "missing");
        // Looked up anew in each pass and changed in the model; the row picks the value up at the
        // show that follows.
        auto& values = data->m_mapHotDataByUin.at("30101").values;
        if (r.value != nullptr)
            values[7] = r.value;
        else
            values.erase(7);
        // Within 600 s of the summaries: shown again from the cache, nothing sent.
        showAgain(SCENE_APPLY_MANAGER);
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_GET_HOT_DATA), 1u);
        ApplyListItem* row = applyRow(0);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(frameOf(row, ApplyListItem::kBadgeTag), r.frame);
        ASSERT_NE(row->m_pBadgeDigits, nullptr);
        EXPECT_EQ(row->m_pBadgeDigits->isVisible(), r.digits != nullptr);
        if (r.digits != nullptr)
            EXPECT_STREQ(row->m_pBadgeDigits->getString(), r.digits);
    }
    {
        SCOPED_TRACE("after 600 s the summaries are asked again");
        // One second past the limit, counted from the reply's stamp at the start of the case.
        screen.advance(601 * 1000);
        showAgain(SCENE_APPLY_MANAGER);
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_GET_HOT_DATA), 2u);
    }
    {
        SCOPED_TRACE("no applications: the toast, nothing sent, the count still shown");
        setApplies({});
        // Makes the data stale on purpose. Nothing is sent all the same, so it is the empty list
        // that holds the request back and not a fresh stamp.
        data->m_nStampLeagueApply = 0;
        hideToast();
        showAgain(SCENE_APPLY_MANAGER);
        EXPECT_EQ(toast(), "没有玩家申请加入本帮");
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_GET_HOT_DATA), 2u);
        EXPECT_EQ(applyRows(), 0u);
        EXPECT_EQ(text(s->m_pMemberCountText), "8/40");
    }
    {
        SCOPED_TRACE("the back button returns along the history");
        // The last entry of the history is the scene now shown, so the one before it is where the
        // button has to lead. It is read before the tap, as going back changes the history.
        const ESceneIndex before =
            SceneManager::getInstance()->getHistory().at(SceneManager::getInstance()->getHistory().size() - 2);
        ASSERT_NE(s->m_pBackButton, nullptr);
        ASSERT_TRUE(screen.tapComponent(s->m_pBackButton));
        screen.tick();
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), before);
    }
}

// The blocks depend on their order: agreeing to 30101 leaves 30102 as row 0 for the refusal, and
// that empties the list for the new show after it. Both stamps are fresh at the start, so 178 is
// the one request to expect.
TEST_F(LeagueApplyDecisions, AgreeingAndRefusingSend178AndTheRepliesShowTheirLists) {
    ASSERT_NO_FATAL_FAILURE(startAt(SCENE_APPLY_MANAGER, 6));
    ApplyManagerScene* s = apply();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(applyRows(), 2u);
    EXPECT_TRUE(idle()) << "the summaries are fresh";
    {
        SCOPED_TRACE("agree: 178 with tag 3 true; the reply's lists, the league stamp cleared");
        hideToast();
        ASSERT_NO_FATAL_FAILURE(tapApplyRow(0, ApplyListItem::kAgreeTag));
        // The scene notes the choice and the uid when tapped, before the reply; both are needed
        // then to pick the toast and the application concerned.
        EXPECT_TRUE(s->m_bAgreed);
        EXPECT_EQ(s->m_sHandledUid, "30101");
        ASSERT_TRUE(settle());
        ASSERT_EQ(sent(CMD_APPOINTMENT_HANDLE), 1u);
        const auto in = lastRecord<ORVL::TLeagueAddPlayerParamIn>(CMD_APPOINTMENT_HANDLE);
        EXPECT_EQ(in.uid, uid());
        EXPECT_EQ(in.applicantUid, "30101");
        EXPECT_EQ(in.leagueId, std::to_string(ORVL::fixtures::kLeagueWorldId));
        EXPECT_TRUE(in.accept);
        EXPECT_EQ(toast(), "同意申请");
        // The new member makes the cached member data out of date although its 600 s have not run,
        // so the stamp goes to 0 and the next refresh check is true.
        EXPECT_EQ(data->m_nStampLeague, 0);
        EXPECT_TRUE(checkNeedRefresh(*data, REFRESH_LEAGUE, 0)) << "the main and members scenes ask again";
        ASSERT_EQ(applyRows(), 1u);
        EXPECT_EQ(applyRow(0)->m_sApplicantUid, "30102");
        EXPECT_EQ(text(s->m_pMemberCountText), "9/40");
    }
    {
        SCOPED_TRACE("refuse: 178 with tag 3 false; the toast and the reply's empty list");
        ORVL::TLeagueAddPlayerParamOut refused;
        // The reply's lists replace the client's, so the current members have to be in it or the
        // league would appear empty. The applications are left out, which is the empty list
        // expected below.
        refused.players = data->m_stLeagueData.players;
        queueRecord(CMD_APPOINTMENT_HANDLE, refused);
        hideToast();
        ASSERT_NO_FATAL_FAILURE(tapApplyRow(0, ApplyListItem::kRefuseTag));
        EXPECT_FALSE(s->m_bAgreed);
        EXPECT_EQ(s->m_sHandledUid, "30102");
        ASSERT_TRUE(settle());
        ASSERT_EQ(sent(CMD_APPOINTMENT_HANDLE), 2u);
        EXPECT_FALSE(lastRecord<ORVL::TLeagueAddPlayerParamIn>(CMD_APPOINTMENT_HANDLE).accept);
        EXPECT_EQ(toast(), "不同意申请");
        EXPECT_EQ(applyRows(), 0u);
    }
    {
        SCOPED_TRACE("after the last decision, shown again within 600 s: nothing sent, the empty list");
        // Taken as a baseline, so the check does not depend on how many requests the earlier
        // blocks made.
        const size_t before = sent(CMD_GET_HOT_DATA);
        hideToast();
        showAgain(SCENE_APPLY_MANAGER);
        ASSERT_TRUE(settle());
        EXPECT_EQ(sent(CMD_GET_HOT_DATA), before);
        EXPECT_EQ(applyRows(), 0u);
    }
    {
        SCOPED_TRACE("two applications of one uid answered 1021 or 1022: only the first goes, then the text");
        for (int code : {1021, 1022}) {
            SCOPED_TRACE(code);
            // The list is set again for each code, since the pass before removed an entry from it.
            setApplies({"30101", "30101", "30102"});
            showAgain(SCENE_APPLY_MANAGER);
            ASSERT_EQ(applyRows(), 3u);
            queueRecord(CMD_APPOINTMENT_HANDLE, ORVL::TLeagueAddPlayerParamOut(), code);
            ASSERT_NO_FATAL_FAILURE(tapApplyRow(0, ApplyListItem::kRefuseTag));
            ASSERT_TRUE(settle());
            // Of {30101, 30101, 30102} the first match is taken out and its double stays. Removing
            // by uid throughout would leave a single entry. The reply's own lists are empty and
            // must not be used with these codes.
            ASSERT_EQ(data->m_stLeagueData.applies.size(), 2u);
            EXPECT_EQ(data->m_stLeagueData.applies[0].uid, "30101");
            EXPECT_EQ(data->m_stLeagueData.applies[1].uid, "30102");
            EXPECT_EQ(applyRows(), 2u);
            EXPECT_EQ(okText(s), "操作失败，错误码：" + std::to_string(code));
            ASSERT_NO_FATAL_FAILURE(closeOk(s));
        }
        SCOPED_TRACE("another code leaves the list as it was");
        // The agreement at the top of the case set this stamp to 0. It needs another value here,
        // or a refused agreement that wrongly cleared it would go unnoticed.
        data->m_nStampLeague = static_cast<int32_t>(kNow);
        queueRecord(CMD_APPOINTMENT_HANDLE, ORVL::TLeagueAddPlayerParamOut(), 7);
        ASSERT_NO_FATAL_FAILURE(tapApplyRow(0, ApplyListItem::kAgreeTag));
        ASSERT_TRUE(settle());
        EXPECT_EQ(data->m_stLeagueData.applies.size(), 2u);
        EXPECT_EQ(okText(s), "操作失败，错误码：7");
        EXPECT_EQ(data->m_nStampLeague, static_cast<int32_t>(kNow)) << "a refused agreement keeps the stamp";
        ASSERT_NO_FATAL_FAILURE(closeOk(s));
    }
    {
        SCOPED_TRACE("view: 60 with the applicant's uid; its reply shows the team");
        data->m_mapTeamInfoByUin.erase("30101");
        queueRecord(CMD_QUERY_ALL_INFO_TEAM, team());
        // Row 0 is 30101 again, as the failed agreement above left the two applications in place.
        ASSERT_NO_FATAL_FAILURE(tapApplyRow(0, ApplyListItem::kViewTag));
        EXPECT_EQ(data->m_sViewedUin, "30101");
        ASSERT_TRUE(settle());
        EXPECT_EQ(lastRecord<ORVL::TQueryAllInfoTeamParamIn>(CMD_QUERY_ALL_INFO_TEAM).targetUid, "30101");
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_PET_MAIN);
        EXPECT_EQ(placeholder()->getShownPara().arg2, 3);
    }
}

// The counts, names and rows have to come through without layouts, while whatever is copied from a
// layout or picture is null or empty. Code that takes a sprite by its tag in these scenes must
// therefore allow for null.
TEST_F(LeagueMembersScene, WithoutTheirLayoutsAndPicturesTheScreensDrawWhatTheyHave) {
    // A project file is outside input: the layouts of the three screens and the pictures they copy are emptied.
    ScreenHarness::Options options;
    // Set before startAt, because the project is edited as the client starts. Entries are emptied
    // and not removed, so the other scenes and sprites keep their indices, and an id beyond the
    // project's size is passed over.
    options.editDemoProject = [](StudioProject& project) {
        for (size_t id : {409u, 415u, 416u, 417u})
            if (project.scenes.size() > id)
                for (auto& layer : project.scenes[id].layers) {
                    layer.elements.clear();
                    layer.placements.clear();
                }
        std::vector<size_t> pictures = {935u};
        // The five option pictures go too, so the panel has no sprites to light or to tap.
        for (int id : LeagueApointmentPanel::kOptionObjects)
            pictures.push_back(static_cast<size_t>(id));
        for (size_t id : pictures)
            if (project.sprites.size() > id)
                project.sprites[id].actions.clear();
    };
    ASSERT_NO_FATAL_FAILURE(startAt(SCENE_LEAGUE_MEM, 6, true, {}, options));
    LeagueMemScene* s = mem();
    ASSERT_NE(s, nullptr);
    {
        SCOPED_TRACE("the members: rows of their own layout, the counts with empty bounds, no headers");
        EXPECT_EQ(rowUids().size(), 8u);
        EXPECT_EQ(text(s->m_pMemCountText), "8/40");
        // Without a layout the text has no bounds to take its place from, and it ends up at 0
        // while keeping its content.
        EXPECT_EQ(s->m_pMemCountText->getX(), 0);
        EXPECT_EQ(ScreenHarness::spriteOf(s, LeagueMemScene::kPowerHeaderTag), nullptr);
    }
    {
        SCOPED_TRACE("the appointment panel: its texts, no options to choose");
        // The list has no area to take taps: the panel is opened as the row's button would.
        EXPECT_EQ(s->m_pMemList->getWidth(), 0);
        LeagueMemItem* r = row("30002");
        ASSERT_NE(r, nullptr);
        // The panel takes the member from setData, so that call comes before show; the two records
        // are the ones the row itself holds.
        panel()->setData(r->m_stHotData, r->m_stPlayer);
        panel()->show();
        ASSERT_TRUE(panelShown());
        EXPECT_EQ(text(panel()->m_pNameText), "慕容复");
        EXPECT_EQ(text(panel()->m_pPositionText), "副帮主");
        EXPECT_EQ(text(panel()->m_pViceLeaderCountText), "1/2");
        // 30002 is a vice leader, for whom option 0 would normally be lit. With no option sprites
        // nothing can be chosen, and the type stays 0.
        EXPECT_EQ(panel()->getSelectType(), 0);
        EXPECT_TRUE(idle());
        panel()->hide();
    }
    {
        SCOPED_TRACE("the applications: rows without badge or buttons; no back button");
        screen.showScene(SCENE_APPLY_MANAGER, nullptr, true);
        screen.tick();
        ApplyManagerScene* a = apply();
        ASSERT_NE(a, nullptr);
        // The back button is taken from the layout, so its pointer is null here, and the scene has
        // to work without it.
        EXPECT_EQ(a->m_pBackButton, nullptr);
        ASSERT_EQ(a->m_pApplyList->getList().size(), 2u);
        auto* row = static_cast<ApplyListItem*>(a->m_pApplyList->getList()[0]);
        EXPECT_EQ(text(row->m_pNameText), "王语嫣");
        EXPECT_EQ(ScreenHarness::spriteOf(row, ApplyListItem::kBadgeTag), nullptr);
        EXPECT_EQ(ScreenHarness::spriteOf(row, ApplyListItem::kAgreeTag), nullptr);
        EXPECT_EQ(text(a->m_pMemberCountText), "8/40");
    }
}

} // namespace
} // namespace league_members_test
} // namespace leaguetest
