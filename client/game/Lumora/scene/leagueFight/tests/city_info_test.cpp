// The city information screen with its join-status block on the real client
// headless through the screen harness, against the stand-in server, with the
// test clock on Friday 13 March 2026 (the world's battle day) and the device at
// UTC+8. Taps come through the harness; requests are read as the stand-in
// decoded them.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "BaseList.h"
#include "CABase.h"
#include "CSprite.h"
#include "CityBattleCityInfoWorld.h"
#include "CityBattleDb.h"
#include "CityBattleWorld.h"
#include "CityBattleMsg.h"
#include "CityInfoScene.h"
#include "CityInfoStatus.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfLeague.h"
#include "JionStauts.h"
#include "LMGameSystem.h"
#include "LeagueDb.h"
#include "LeagueFixtures.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "SceneIndex.h"
#include "SceneManager.h"
#include "SceneRegistry.h"
#include "ScreenFixture.h"
#include "ScreenHarness.h"
#include "StandinScenarioWriter.h"
#include "StandinServer.h"
#include "StrategyHomeScene.h"
#include "StringItem.h"
#include "StudioModel.h"
#include "StudioDialog.h"
#include "Toast.h"
#include "fake_clock.h"

namespace cityinfotest {

using namespace tessel;
using screentest::ScreenHarness;
using W = CityBattleCityInfoWorld;

constexpr uint32_t kUid = 10001;
// Friday 13 March 2026, 00:00 at UTC+8.
constexpr int64_t kFriday = 1773331200;

// Gives a moment inside each phase of the battle day: 12:00 for phase 0, 17:01 for 1 and 20:01 for
// 2. From 3 on the phases are five minutes apart from 21:00 and the moment lies ten seconds in, so
// phase 3 is 21:00:10 and phase 6 is 21:15:10. The cases use 0 to 6.
int64_t momentOf(int phase) {
    switch (phase) {
    case 0:
        return kFriday + 12 * 3600;
    case 1:
        return kFriday + 17 * 3600 + 60;
    case 2:
        return kFriday + 20 * 3600 + 60;
    default:
        return kFriday + 21 * 3600 + (phase - 3) * 300 + 10;
    }
}

// The styled label that opens both the funds line and the cost line; the number follows with a
// font tag of its own.
const char* const kKeyTag = "[meta fontSize=\"16\" fontColor=\"4294961248\" /]帮派资金";

// A case calls start(), may then change the model, and calls show() to get the scene. Changes made
// to the model after that are followed by s->refresh() before the labels are read. The static
// helpers read the scene's lists back as plain ids in the order shown, so that an expectation can
// be written as one vector.
class CityInfoScreen : public screentest::ScreenFixture {
protected:
    // The position is the player's post in the league; with the default of 6 the player may
    // declare. The model is filled after the client has started, since data belongs to that
    // client.
    void start(int32_t position = 6, ScreenHarness::Options options = ScreenHarness::Options()) {
        ASSERT_NO_FATAL_FAILURE(startClient(kUid, options));
        // The landed registry's scene for 20107 in this program, whatever the set-up of others.
        SceneRegistry::registerScene(SCENE_CITY_INFO, [](CProject* p) { return new CityInfoScene(p); });
        W::put(*data, position);
        setPhase(0);
    }
    void setPhase(int phase) { setServerNow(momentOf(phase)); }
    // Pushed over a placeholder of the strategy home, as the strategy home opens it.
    CityInfoScene* show() {
        // The strategy home goes below the tested scene so that the back button has a scene to
        // return to. A tick after each push lets it take effect before the next step.
        screen.showScene(SCENE_STRATEGY_HOME, nullptr, true);
        screen.tick();
        screen.showScene(SCENE_CITY_INFO, nullptr, true);
        screen.tick();
        return screen.currentScene<CityInfoScene>(SCENE_CITY_INFO);
    }
    // Components of other types in the list are skipped. The pointers still belong to the list, so
    // do not keep them beyond the scene.
    static std::vector<CityInfoStatus*> rows(CityInfoScene* s) {
        std::vector<CityInfoStatus*> out;
        for (Component* c : s->m_pStatusList->getList())
            if (auto* r = dynamic_cast<CityInfoStatus*>(c))
                out.push_back(r);
        return out;
    }
    // Returns the city of each row with a visible frame instead of the first one found, so two
    // rows highlighted at once fail the comparison.
    static std::vector<int32_t> selected(CityInfoScene* s) {
        std::vector<int32_t> out;
        for (CityInfoStatus* r : rows(s))
            if (r->m_pSelectFrame != nullptr && r->m_pSelectFrame->isVisible())
                out.push_back(r->m_nCityId);
        return out;
    }
    // The ids come in the order of the list, which is what the sorting check compares.
    static std::vector<std::string> challengers(CityInfoScene* s) {
        std::vector<std::string> out;
        for (Component* c : s->m_pChallengeList->getList())
            if (auto* r = dynamic_cast<JionLeagueItem*>(c))
                out.push_back(r->m_stLeague.leagueId);
        return out;
    }
    // The list's position goes along because a row's own position is relative to the list. A city
    // without a row fails the case, so callers wrap the call in ASSERT_NO_FATAL_FAILURE.
    void tapCity(CityInfoScene* s, int32_t city) {
        for (CityInfoStatus* r : rows(s)) {
            if (r->m_nCityId != city)
                continue;
            ASSERT_TRUE(screen.tapComponent(r, s->m_pStatusList->getX(), s->m_pStatusList->getY()));
            screen.tick();
            return;
        }
        FAIL() << "no row of city " << city;
    }
    void tapDeclare(CityInfoScene* s) {
        JionStauts* block = s->m_pJoinStatus;
        ASSERT_TRUE(screen.tapSprite(block, JionStauts::kDeclareTag, block->getX(), block->getY()));
        screen.tick();
    }
    // Taps button index of layout 1 of a dialog on the root.
    void tapDialog(StudioDialog* dialog, int index) {
        // Asserted before use, because a dialog that did not appear should fail the case and not
        // crash it. The tap goes to the button's centre, whose place is relative to the dialog.
        ASSERT_NE(dialog, nullptr);
        CABase* button = dialog->getBaseInLayout(1, index);
        ASSERT_NE(button, nullptr);
        screen.tap(dialog->getX() + button->getX() + button->getWidth() / 2,
                   dialog->getY() + button->getY() + button->getHeight() / 2);
        screen.tick(2);
    }
    // A piece that was not made counts as hidden, so callers that need the difference check the
    // pointer as well.
    static bool shown(Component* c) { return c != nullptr && c->isVisible(); }
    bool settle() {
        // As the screen fixture's settle, with two ticks after the replies.
        const bool done = screen.pumpRequestsUntil([&] { return idle(); });
        screen.tick(2);
        return done;
    }
    // Changes just the roster entry in the model; the join block takes the new post at the next
    // refresh(). A player missing from the roster is left out without a failure.
    void setPost(int32_t position) {
        for (ORVL::TLeaguePlayersDb& m : data->m_stLeagueData.players)
            if (m.uid == std::to_string(kUid))
                m.position = position;
    }

    lumora_test::FixedTimeZone zone{"CST-8"};
};

// Rows in the reverse order of the configuration with their states, the first
// selected; the funds line; challengers by level then tag 3; the no-challenger
// text; keys without records; the selection kept when shown again; back.
TEST_F(CityInfoScreen, RowsChallengersAndFundsFollowTheChosenCity) {
    ASSERT_NO_FATAL_FAILURE(start());
    CityInfoScene* s = show();
    ASSERT_NE(s, nullptr);
    std::vector<std::pair<int32_t, int>> got;
    for (CityInfoStatus* r : rows(s))
        got.push_back({r->m_nCityId, r->m_nType});
    // The pairs are in the order shown. Two of the cities have challengers and one has none, yet
    // their rows have the same state: challengers alone do not change a row.
    const std::vector<std::pair<int32_t, int>> want = {{W::kHeldCity, CityInfoStatus::kHeld},
                                                       {W::kUnknownChallengersCity, CityInfoStatus::kAnyCity},
                                                       {W::kDeclaredCity, CityInfoStatus::kDeclared},
                                                       {W::kChallengedCity, CityInfoStatus::kAnyCity},
                                                       {W::kFreeCity, CityInfoStatus::kAnyCity}};
    EXPECT_EQ(got, want);
    EXPECT_EQ(selected(s), std::vector<int32_t>{W::kHeldCity});
    // The first row is the last configured city, so a scene that took its city from the start of
    // the configuration would show kFreeCity's details while the held city is highlighted.
    EXPECT_EQ(s->m_nCityId, W::kHeldCity) << "the row's city, not the first configured";
    // The world's funds equal the cost of a declaration, so a single declaration is just
    // affordable in the starting state.
    EXPECT_EQ(text(s->m_pFundsLabel),
              std::string(kKeyTag) + "[meta fontSize=\"16\" fontColor=\"4294967295\" /]" + std::to_string(W::kCost));
    // Kept for the block that shows the scene again, where a second filling of the list would
    // double the number.
    const size_t rowCount = rows(s).size();

    {
        SCOPED_TRACE("two challengers of one level: the higher tag 3 first; the lower level last");
        ASSERT_NO_FATAL_FAILURE(tapCity(s, W::kChallengedCity));
        EXPECT_EQ(s->m_nCityId, W::kChallengedCity);
        EXPECT_EQ(selected(s), std::vector<int32_t>{W::kChallengedCity});
        EXPECT_EQ(challengers(s), (std::vector<std::string>{W::kTopRankLeague, W::kRankedLeague, W::kLowLeague}));
        EXPECT_FALSE(shown(s->m_pNoChallengerLabel));
    }
    {
        SCOPED_TRACE("no challenger: the two-line text (joined), the rows gone");
        ASSERT_NO_FATAL_FAILURE(tapCity(s, W::kFreeCity));
        EXPECT_TRUE(challengers(s).empty());
        EXPECT_TRUE(shown(s->m_pNoChallengerLabel));
        EXPECT_EQ(text(s->m_pNoChallengerLabel), std::string("\n") + "还没有帮派" + "\n" + "宣战该城池");
    }
    {
        SCOPED_TRACE("every key without a battle record: neither rows nor the text");
        ASSERT_NO_FATAL_FAILURE(tapCity(s, W::kUnknownChallengersCity));
        // Here the city does have challenger keys, so the text that nobody has declared would be
        // untrue, and there is no record to make a row from.
        EXPECT_TRUE(challengers(s).empty());
        EXPECT_FALSE(shown(s->m_pNoChallengerLabel));
    }
    {
        SCOPED_TRACE("shown again: the rows made once, the selection kept");
        // A city other than the first row's is chosen before leaving. With the held city selected,
        // a scene that fell back to its first row would pass as well.
        ASSERT_NO_FATAL_FAILURE(tapCity(s, W::kChallengedCity));
        screen.showScene(SCENE_STRATEGY_HOME, nullptr, false);
        screen.tick();
        screen.showScene(SCENE_CITY_INFO, nullptr, false);
        screen.tick();
        // The same object as before: the scene was kept and shown again, so this block tests a
        // second showing and not a new scene.
        ASSERT_EQ(screen.current(), s);
        EXPECT_EQ(rows(s).size(), rowCount);
        EXPECT_EQ(selected(s), std::vector<int32_t>{W::kChallengedCity});
        EXPECT_EQ(s->m_nCityId, W::kChallengedCity);
        EXPECT_EQ(challengers(s).size(), 3u) << "the challenger rows made anew, not added twice";
    }
    {
        SCOPED_TRACE("the funds line at the ends of int32");
        for (int32_t funds : {INT32_MIN, INT32_MAX}) {
            // INT32_MIN must appear with its minus sign and INT32_MAX in full; the colour stays
            // the same for both.
            data->m_stLeagueData.funds = funds;
            s->refresh();
            EXPECT_EQ(text(s->m_pFundsLabel), std::string(kKeyTag) +
                                                  "[meta fontSize=\"16\" fontColor=\"4294967295\" /]" +
                                                  std::to_string(funds));
        }
    }
    {
        SCOPED_TRACE("tag 0 goes back");
        ASSERT_TRUE(screen.tapSprite(s, CityInfoScene::kBackTag));
        screen.tick(2);
        EXPECT_NE(screen.currentScene<StrategyHomeScene>(SCENE_STRATEGY_HOME), nullptr);
    }
}

// The join block over phases, cities and posts: the button only in phase 0 for
// a leader or vice leader on a city neither declared nor held; the marker's frame.
TEST_F(CityInfoScreen, TheJoinBlockByPhaseCityAndPost) {
    ASSERT_NO_FATAL_FAILURE(start());
    CityInfoScene* s = show();
    ASSERT_NE(s, nullptr);
    JionStauts* block = s->m_pJoinStatus;
    ASSERT_NE(block->m_pDeclareButton, nullptr);
    ASSERT_NE(block->m_pStateMarker, nullptr);
    EXPECT_FALSE(block->m_pStateMarker->m_bPressEffect);
    // The values index cityOf and kindName, so the three lists must keep the same order.
    enum Kind { kDeclared, kHeld, kNeither };
    const int32_t cityOf[] = {W::kDeclaredCity, W::kHeldCity, W::kFreeCity};
    const char* kindName[] = {"declared", "held", "neither"};
    // Covers 3 x 7 x 3 = 63 combinations. The city is tapped once per kind; phase and post are
    // then changed in the model and taken over by refresh().
    for (int kind : {kDeclared, kHeld, kNeither}) {
        ASSERT_NO_FATAL_FAILURE(tapCity(s, cityOf[kind]));
        for (int phase = 0; phase <= 6; ++phase) {
            for (int32_t post : {6, 5, 3}) {
                SCOPED_TRACE(std::string(kindName[kind]) + ", phase " + std::to_string(phase) + ", post " +
                             std::to_string(post));
                setPhase(phase);
                setPost(post);
                s->refresh();
                // The usual result is a visible cost and no button. The branches below change what
                // differs, and a marker of -1 means hidden, in which case its frame is not
                // compared.
                bool button = false, cost = true;
                int marker = -1; // hidden
                if (phase != 0) {
                    // Outside phase 0 the post has no influence and the button stays away. A held
                    // city gets frame 1 here, together with the cost line.
                    marker = kind == kDeclared ? 0 : 1;
                } else if (kind == kDeclared) {
                    marker = 0;
                } else if (kind == kHeld) {
                    // In phase 0 a held city shows neither button, marker nor cost. The same city
                    // in phase 1 has the cost and the marker, so the phase has to be tested before
                    // the kind.
                    cost = false;
                } else if (post >= 5) {
                    button = true;
                } else {
                    // Post 3 on a free city in phase 0: the player may not declare and sees frame
                    // 1 in place of the button.
                    marker = 1;
                }
                EXPECT_EQ(shown(block->m_pDeclareButton), button);
                EXPECT_EQ(shown(block->m_pCostLabel), cost);
                EXPECT_EQ(shown(block->m_pStateMarker), marker >= 0);
                if (marker >= 0)
                    EXPECT_EQ(block->m_pStateMarker->GetSubIndex(), marker);
            }
        }
    }
    {
        SCOPED_TRACE("a player missing from the roster counts as no leader");
        setPhase(0);
        ASSERT_NO_FATAL_FAILURE(tapCity(s, W::kFreeCity));
        // The roster is not restored, so this has to remain the last block of the case.
        data->m_stLeagueData.players.clear();
        s->refresh();
        EXPECT_FALSE(shown(block->m_pDeclareButton));
        ASSERT_TRUE(shown(block->m_pStateMarker));
        EXPECT_EQ(block->m_pStateMarker->GetSubIndex(), 1);
    }
}

// The cost line: the stored text after "-", red above the funds, green up to them;
// numbers at the ends of int32.
TEST_F(CityInfoScreen, TheCostLineWarnsInRedAboveTheFunds) {
    ASSERT_NO_FATAL_FAILURE(start());
    CityInfoScene* s = show();
    ASSERT_NE(s, nullptr);
    // The colours are written as signed 32-bit numbers: -16711936 is 0xFF00FF00 and -65536 is
    // 0xFFFF0000. The minus after the tag belongs to the visible text and stands before the stored
    // cost.
    const std::string green = "[meta fontSize=\"16\" fontColor=\"-16711936\" /]-";
    const std::string red = "[meta fontSize=\"16\" fontColor=\"-65536\" /]-";
    const struct {
        const char* name;
        std::string cost;
        int32_t funds;
        std::string colour;
    } cases[] = {
        {"funds equal to the cost", "5000", 5000, green},
        {"funds one below", "5000", 4999, red},
        {"written as stored", "05000", 5000, green},
        {"INT32_MAX both", "2147483647", INT32_MAX, green},
        {"INT32_MAX cost, INT32_MIN funds", "2147483647", INT32_MIN, red},
        {"INT32_MIN both", "-2147483648", INT32_MIN, green},
        {"a cost past int32 clamps to INT32_MAX", "99999999999", INT32_MAX, green},
        {"a cost that is not a number counts 0", "abc", -1, red},
    };
    // Red needs a cost greater than the funds. "abc" counts as 0, and 0 is more than -1, so it is
    // red; "99999999999" counts as INT32_MAX, which equals the funds and is green. INT32_MAX
    // against INT32_MIN has to be compared directly, as their difference does not fit in int32.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        data->m_stConfData.commConf[W::kCostKey] = c.cost;
        data->m_stLeagueData.funds = c.funds;
        s->refresh();
        // The line ends with the configured text itself, not with the number read from it: "05000"
        // keeps its zero and a clamped cost keeps all its digits.
        EXPECT_EQ(text(s->m_pJoinStatus->m_pCostLabel), std::string(kKeyTag) + c.colour + c.cost);
    }
}

// Declaring: 260 with the user, league and city; success toasts and shows the
// marker; an error shows the server's text and changes nothing.
TEST_F(CityInfoScreen, TheDeclareButtonSends260AndShowsItsAnswer) {
    ASSERT_NO_FATAL_FAILURE(start(5));
    CityInfoScene* s = show();
    ASSERT_NE(s, nullptr);
    ASSERT_NO_FATAL_FAILURE(tapCity(s, W::kFreeCity));
    JionStauts* block = s->m_pJoinStatus;
    ASSERT_TRUE(shown(block->m_pDeclareButton));
    {
        SCOPED_TRACE("an error: the server's text with 11001 and 12009, nothing changed");
        const int code = 1203;
        // The error has to be in place before the tap sends the request. The success reply is set
        // up in the next block, after this one has been used.
        screen.server()->scenario().queueReply(
            standin::recordReply(CMD_JOIN_CITY_BATTLE, ORVL::TEnterCityBattleOut(), code).cmd,
            standin::recordReply(CMD_JOIN_CITY_BATTLE, ORVL::TEnterCityBattleOut(), code).reply);
        ASSERT_NO_FATAL_FAILURE(tapDeclare(s));
        ASSERT_TRUE(settle());
        ASSERT_EQ(screen.requestsOf(CMD_JOIN_CITY_BATTLE).size(), 1u);
        std::string want;
        getErrMsg(code, want);
        ASSERT_NE(s->m_pOkDialog, nullptr);
        EXPECT_NE(screen.joinedTexts(s->m_pOkDialog).find(want), std::string::npos);
        EXPECT_EQ(s->m_nOkDialogValue, DLG_NOTICE);
        EXPECT_NE(toast(), "宣战成功");
        EXPECT_TRUE(shown(block->m_pDeclareButton));
        EXPECT_FALSE(shown(block->m_pStateMarker));
        EXPECT_EQ(s->m_nCityId, W::kFreeCity);
        // The notice is closed before the next block taps the declare button again.
        ASSERT_NO_FATAL_FAILURE(tapDialog(s->m_pOkDialog, 1));
    }
    {
        SCOPED_TRACE("success: the request's fields, the toast, the marker on frame 0 and no button");
        ORVL::TEnterCityBattleOut out;
        // The reply starts from the records the client already has and adds the one declaration,
        // so a difference on the screen comes from that addition.
        out.leagueBattleInfo = data->m_stCityBattleLeague;
        ORVL::TCityBattleSceneInfo declared;
        declared.cityId = W::kFreeCity;
        out.leagueBattleInfo.warCities.push_back(declared);
        ORVL::TCityInfo city;
        data->getCityInfo(W::kFreeCity, city);
        // The city in the reply lists the own league among its challengers. The check of the list
        // below depends on it, since the city had none before.
        city.challengerLeagueIds.push_back(out.leagueBattleInfo.league.leagueId);
        out.city = city;
        out.leagueFunds = 0;
        screen.server()->scenario().setReply(CMD_JOIN_CITY_BATTLE,
                                             standin::recordReply(CMD_JOIN_CITY_BATTLE, out).reply);
        ASSERT_NO_FATAL_FAILURE(tapDeclare(s));
        ASSERT_TRUE(settle());
        const std::vector<standin::RecordedRequest> sent = screen.requestsOf(CMD_JOIN_CITY_BATTLE);
        // The first of the two is the refused attempt above, so the fields are read from the last
        // one.
        ASSERT_EQ(sent.size(), 2u);
        ORVL::TEnterCityBattleIn in;
        ProtocolData::stringDecode(sent.back().params, in);
        EXPECT_EQ(in.uid, std::to_string(kUid));
        EXPECT_EQ(in.leagueId, std::to_string(CityBattleWorld::kOwnLeague));
        EXPECT_EQ(in.cityId, W::kFreeCity);
        EXPECT_EQ(toast(), "宣战成功");
        EXPECT_FALSE(shown(block->m_pDeclareButton));
        ASSERT_TRUE(shown(block->m_pStateMarker));
        EXPECT_EQ(block->m_pStateMarker->GetSubIndex(), 0);
        EXPECT_EQ(challengers(s), std::vector<std::string>{out.leagueBattleInfo.league.leagueId})
            << "the screen refreshed from the reply's city";
        EXPECT_EQ(text(s->m_pFundsLabel), std::string(kKeyTag) + "[meta fontSize=\"16\" fontColor=\"4294967295\" /]0");
    }
    {
        SCOPED_TRACE("another command's reply is taken without action; no payload is not taken");
        // The last dialog value is kept for comparison. The foreign reply carries an error code,
        // so a handler that looked at the code before the command would show a notice and could
        // change the value.
        const int dialogs = s->m_nOkDialogValue;
        TTransNotify other;
        other.cmd = CMD_BATTLE_LEAGUE_INFO;
        other.code = 1203;
        EXPECT_TRUE(s->execute(EVENT_NET_REPLY, &other));
        EXPECT_FALSE(s->execute(EVENT_NET_REPLY, nullptr));
        screen.tick();
        EXPECT_EQ(s->m_nOkDialogValue, dialogs);
        EXPECT_FALSE(shown(s->m_pJoinStatus->m_pDeclareButton));
        EXPECT_EQ(s->m_nCityId, W::kFreeCity);
    }
}

// No configured city: no row, city 0, the empty details and the no-challenger
// text, the join block for city 0; a tap anywhere on the list is harmless.
TEST_F(CityInfoScreen, AnEmptyCityTableShowsTheScreenWithoutACity) {
    ASSERT_NO_FATAL_FAILURE(start());
    // Emptied before the scene is shown, because the city rows are made once and a later change
    // would not remove them.
    data->m_stConfData.cities.clear();
    CityInfoScene* s = show();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(rows(s).empty());
    EXPECT_EQ(s->m_pSelectedStatus, nullptr);
    EXPECT_EQ(s->m_nCityId, 0);
    EXPECT_TRUE(challengers(s).empty());
    EXPECT_TRUE(shown(s->m_pNoChallengerLabel));
    EXPECT_TRUE(shown(s->m_pJoinStatus->m_pDeclareButton)) << "a leader in phase 0 on a city nobody holds";
    // Twenty pixels inside the empty list, where a row could otherwise be. The refresh after it
    // must cope with having no selected row.
    screen.tap(s->m_pStatusList->getX() + 20, s->m_pStatusList->getY() + 20);
    screen.tick();
    s->refresh();
    EXPECT_EQ(s->m_nCityId, 0);
}

// A project whose screen and block have no layout elements nor sprites: every
// piece is left out or takes no room, and the screen still lists, refreshes and
// declares nothing by itself.
TEST_F(CityInfoScreen, AProjectWithoutTheLayoutsShowsTheScreen) {
    ScreenHarness::Options options;
    // The project is changed through the start options so that the client is already built from
    // the emptied layouts. The size check skips an id the project does not have.
    options.editDemoProject = [](StudioProject& project) {
        for (size_t id : {577u, 580u})
            if (project.scenes.size() > id)
                for (auto& layer : project.scenes[id].layers) {
                    layer.elements.clear();
                    layer.placements.clear();
                }
    };
    ASSERT_NO_FATAL_FAILURE(start(6, options));
    CityInfoScene* s = show();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->m_pJoinStatus->m_pDeclareButton, nullptr);
    EXPECT_EQ(s->m_pJoinStatus->m_pStateMarker, nullptr);
    // Without its layout the list has no height, yet it still holds the five rows and selects the
    // first, so filling the list does not depend on the room it has.
    EXPECT_EQ(s->m_pStatusList->getHeight(), 0);
    EXPECT_EQ(rows(s).size(), 5u);
    EXPECT_EQ(s->m_nCityId, W::kHeldCity);
    s->refresh();
    // Position 0 means that the text begins with the styled label. The cost after it is left to
    // the case about the cost line.
    EXPECT_EQ(text(s->m_pJoinStatus->m_pCostLabel).find(kKeyTag), 0u);
    // Neither showing nor refreshing the screen may send a declaration; that takes a tap on the
    // button, which does not exist here.
    EXPECT_TRUE(screen.requestsOf(CMD_JOIN_CITY_BATTLE).empty());
}

// The screen with challengers and the declare button, as a player sees it.
TEST_F(CityInfoScreen, TheScreenWithChallengersAndTheDeclareButton) {
    ASSERT_NO_FATAL_FAILURE(start());
    CityInfoScene* s = show();
    ASSERT_NE(s, nullptr);
    ASSERT_NO_FATAL_FAILURE(tapCity(s, W::kChallengedCity));
    ASSERT_TRUE(shown(s->m_pJoinStatus->m_pDeclareButton));
    // One tick with pixels on draws the frame that the shot then takes.
    screen.setPixels(true);
    screen.tick();
    const ScreenHarness::Shot shot = screen.shoot("city-info", "city-battle");
    EXPECT_TRUE(shot.ok()) << shot.problem;
    screen.setPixels(false);
}

} // namespace cityinfotest
