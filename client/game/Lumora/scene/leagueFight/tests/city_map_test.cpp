// The city map screen on the real client headless, shown through the scene
// manager in the city-battle world, against the in-process stand-in server,
// with the test clock and the device at UTC+8. The league main scene, the hall
// and the fight screen are placeholders here, so each tap shows where it leads.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CABase.h"
#include "CAction.h"
#include "CSprite.h"
#include "CityBattleDb.h"
#include "CityBattleMapWorld.h"
#include "CityBattleMsg.h"
#include "CityBattleShopWorld.h"
#include "CityBattleWorld.h"
#include "CommData.h"
#include "ConfLeague.h"
#include "LFChallengeItem.h"
#include "LFCityPanel.h"
#include "LFCityShop.h"
#include "LFCityShopConfirmPanel.h"
#include "LFCityShopItem.h"
#include "LFCommGame.h"
#include "LFFullMap.h"
#include "LFMapScene.h"
#include "LFReportPanel.h"
#include "LFToFightListPanel.h"
#include "LMGameSystem.h"
#include "List.h"
#include "PlaceholderScene.h"
#include "ProtocolTransfer.h"
#include "RequestRecords.h"
#include "SceneIndex.h"
#include "SceneRegistry.h"
#include "ScreenFixture.h"
#include "ScreenHarness.h"
#include "ShellPanels.h"
#include "ChatRoomPanel.h"
#include "SocialMsg.h"
#include "StandinScenarioWriter.h"
#include "StandinServer.h"
#include "StrategyHomeScene.h"
#include "StringItem.h"
#include "StudioDialog.h"
#include "StudioModel.h"
#include "Toast.h"
#include "fake_clock.h"
#include "HelpPageCheck.h"

namespace citymaptest {
namespace {

using namespace tessel;
using screentest::ScreenHarness;
using W = CityBattleWorld;
using M = CityBattleMapWorld;

// Friday 13 March 2026, 00:00 at UTC+8: the world's battle day.
const int64_t kFriday = 1773331200;
const int64_t kHour = 3600;
const int32_t kUid = 10001;
// The colour is one decimal number holding alpha, red, green and blue: 4294967295 is 0xFFFFFFFF,
// 4294940979 below is 0xFFFF9933 and 4278255360 is 0xFF00FF00. Rich notices are compared as whole
// strings, so these tags must match the client's text character for character, spaces included.
const std::string kWhite = "[meta fontSize=\"18\" fontColor=\"4294967295\" /]";
const std::string kOrange = "[meta fontSize=\"18\" fontColor=\"4294940979\" /]";
const std::string kGreen = "[meta fontSize=\"18\" fontColor=\"4278255360\" /]";

// Shared base of the screen tests below, which use it through aliases so that their suites get
// separate names. A test calls start() first, then changes the player model through data, and
// either taps the screen or hands a reply straight to the map.
class CityMapTest : public screentest::ScreenFixture {
protected:
    // An ASSERT inside a helper leaves just the helper, so callers wrap this in
    // ASSERT_NO_FATAL_FAILURE; otherwise a failed start would let the test go on with a null map.
    void start(int64_t serverNow, ScreenHarness::Options options = {}) {
        ASSERT_NO_FATAL_FAILURE(startClient(kUid, options));
        // The three neighbouring scenes are registered before the map is shown, so a tap that
        // leaves the map lands on a placeholder the test can question.
        for (ESceneIndex index : {SCENE_LEAGUE_MAIN, SCENE_HALL, SCENE_FIGHT})
            SceneRegistry::registerScene(index, {});
        // World and server time are both in place before the scene is shown, because showing it
        // already picks the phase, the buttons and the notice from them.
        W::put(*data);
        setServerNow(serverNow);
        screen.showScene(SCENE_LF_MAP);
        screen.tick();
        map = screen.currentScene<LFMapScene>(SCENE_LF_MAP);
        ASSERT_NE(map, nullptr);
    }
    // hasInstance comes first, so getInstance is not called when no toast exists; without a toast
    // the answer is false.
    bool toastIsRich() { return Toast::hasInstance() && Toast::getInstance()->m_pLabel->isSupportRichTxt(); }
    bool open(Component* panel) { return map->getPopComponentIndexOf(panel) >= 0; }
    // Index 0 is removed again and again because the remaining pop-ups move down after each
    // removal. The loop ends only if removal really lowers the count.
    void closeAll() {
        while (map->getPopComponentsCount() > 0)
            map->removePopComponent(map->getPopComponent(0));
    }
    // Every request the stand-in received since the start, of the city battle's commands.
    size_t cityBattleRequests() {
        size_t n = 0;
        // Both ends are included, which makes 24 commands. The count runs from the client's start
        // and is not reset between scopes, so a later check for 0 also covers everything tapped
        // before it.
        for (uint32_t cmd = 256; cmd <= 279; ++cmd)
            n += screen.requestsOf(cmd).size();
        return n;
    }
    // Returns void because the ASSERT macros need it. The tick afterwards lets the client act on
    // the tap before the caller looks at the result.
    void tap(Component* c) {
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(screen.tapComponent(c));
        screen.tick();
    }
    // Taps button index of layout 1 of a dialog on the root.
    void tapDialog(StudioDialog* dialog, int index) {
        ASSERT_NE(dialog, nullptr);
        // The button's position is relative to its dialog, so the tap adds both and half the
        // button's size to hit the centre. A dialog at x 100 with a button at 40, 60 wide, is
        // tapped at 100 + 40 + 30 = 170.
        CABase* button = dialog->getBaseInLayout(1, index);
        ASSERT_NE(button, nullptr);
        screen.tap(dialog->getX() + button->getX() + button->getWidth() / 2,
                   dialog->getY() + button->getY() + button->getHeight() / 2);
        // The funds dialog's OK leads to another scene, and its test reads the current scene as
        // soon as this returns, so the ticks here have to cover that switch.
        screen.tick(2);
    }
    // No dialog reads as an empty text, so a comparison with an expected message fails normally
    // instead of reading through null.
    std::string okText() { return map->m_pOkDialog != nullptr ? screen.joinedTexts(map->m_pOkDialog) : ""; }
    // Builds the notification that tests pass to map->execute with EVENT_NET_REPLY. It bypasses
    // the server and the decoding of a reply, so whatever the real reply would have stored in the
    // player model must be written there by the test beforehand. Code 0 is success.
    TTransNotify reply(int cmd, int code) {
        TTransNotify n;
        n.cmd = cmd;
        n.code = code;
        return n;
    }

    // In a POSIX zone string the sign is reversed, so CST-8 is eight hours ahead of UTC. As a
    // member it is in force for the whole test; weekday and clock texts such as 周五20:00 depend on
    // it.
    lumora_test::FixedTimeZone zone{"CST-8"};
    // Null until start() has run. The tests go on using this pointer after visiting other scenes,
    // which is why they assert that the back key returns to this same object.
    LFMapScene* map = nullptr;
};

using CityMapScene = CityMapTest;

// Shown through the scene manager: the full map centred with one marker per
// city, the banner, the buttons above the map in the layout's order, the sign
// glow, the help button; nothing sent.
TEST_F(CityMapScene, ShownItCentresTheMapUnderTheBannerAndButtonsAndSendsNothing) {
    ASSERT_NO_FATAL_FAILURE(start(kFriday + 12 * kHour));
    EXPECT_EQ(map->m_pFullMap->m_vMapItems.size(), static_cast<size_t>(W::kCityCount));
    EXPECT_EQ(map->m_pFullMap->getX(), (map->getWidth() - map->m_pFullMap->getWidth()) / 2);
    EXPECT_EQ(map->m_pFullMap->getY(), (map->getHeight() - map->m_pFullMap->getHeight()) / 2);
    // The formula above would also hold for a map of the wrong size. The fixed value pins it: the
    // full map is 800 pixels wider than the screen, give or take the pixel lost in the division.
    EXPECT_EQ(map->m_pFullMap->getX(), -400);
    ASSERT_NE(map->m_pTopBanner, nullptr);
    EXPECT_EQ(map->m_pTopBanner->getX(), (map->getWidth() - map->m_pTopBanner->getWidth()) / 2);
    EXPECT_EQ(map->m_pTopBanner->getY(), 0);
    // The label is placed by its font size, not by its own height, and the banner starts at 0, so
    // this is also its position on the screen.
    EXPECT_EQ(map->m_pTopStatusText->getY(), (map->m_pTopBanner->getHeight() - LFMapScene::kBannerFont) / 2);
    EXPECT_EQ(ScreenHarness::labelText(map->m_pTopStatusText), getLeagueFightMapTopStatus());
    // Without this, two empty strings would satisfy the comparison above.
    EXPECT_FALSE(getLeagueFightMapTopStatus().empty());
    ASSERT_NE(map->m_pHelpBtn, nullptr);
    EXPECT_EQ(map->m_pHelpBtn->getX(), 185);
    EXPECT_EQ(map->m_pHelpBtn->getY(), 3);
    EXPECT_EQ(map->m_pHelpBtn->m_nType, 1310);
    // Drawn in this order, each above the one before.
    const std::vector<Component*> order = {
        map->m_pFullMap,     map->m_pTopBanner, map->m_pTopStatusText, map->m_pBackBtn,  map->m_pChatBtn,
        map->m_pStrategyBtn, map->m_pSignBtn,   map->m_pShopBtn,       map->m_pSignGlow, map->m_pHelpBtn};
    // Starting at -1 lets the first component sit at index 0. Only the relative order is checked,
    // so other components may lie between these.
    int last = -1;
    for (Component* c : order) {
        ASSERT_NE(c, nullptr);
        const int index = map->getComponentIndexOf(c);
        EXPECT_GT(index, last);
        last = index;
    }
    EXPECT_EQ(map->m_pSignGlow->getX() + map->m_pSignGlow->getWidth() / 2,
              map->m_pSignBtn->getX() + map->m_pSignBtn->getWidth() / 2)
        << "the glow centred on the sign button";
    EXPECT_TRUE(map->m_bHasRollMsgBar);
    EXPECT_EQ(map->m_nRollMsgBarPos, 0);
    EXPECT_EQ(map->m_nRollMsgBarType, 1);
    EXPECT_EQ(map->getPopComponentsCount(), 0);
    EXPECT_EQ(cityBattleRequests(), 0u);
    // Checked again after a few frames, to catch a request sent by an update and not by the
    // showing itself.
    screen.tick(3);
    EXPECT_EQ(cityBattleRequests(), 0u) << "the map draws from the player model alone";
}

// In sign-in the sign button and its glow show for a player who may sign in, the
// strategy button for anyone else; out of sign-in always the strategy button.
TEST_F(CityMapScene, TheSignButtonShowsOnlyWhileThePlayerMaySignIn) {
    ASSERT_NO_FATAL_FAILURE(start(kFriday + 18 * kHour));
    // With entry false the state is not used, as the player is taken off the roster. Signing in
    // needs both the phase and either no entry or state 0. The two extreme states show that any
    // nonzero value counts as signed, negative ones too. The layout row is at 20:30 and the last
    // row at noon on Thursday.
    const struct {
        const char* name;
        int64_t now;
        bool entry;
        int32_t state;
        bool maySign;
    } rows[] = {
        {"sign-in, no roster entry", kFriday + 18 * kHour, false, 0, true},
        {"sign-in, state 0", kFriday + 18 * kHour, true, 0, true},
        {"sign-in, signed", kFriday + 18 * kHour, true, 1, false},
        {"sign-in, placed", kFriday + 18 * kHour, true, 2, false},
        {"sign-in, state INT32_MIN", kFriday + 18 * kHour, true, INT32_MIN, false},
        {"sign-in, state INT32_MAX", kFriday + 18 * kHour, true, INT32_MAX, false},
        {"layout, no roster entry", kFriday + 20 * kHour + 1800, false, 0, false},
        {"another day, state 0", kFriday - 12 * kHour, true, 0, false},
    };
    // One scene serves all rows, so each refresh has to undo what the row before left visible;
    // rows with and without the sign button both occur.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        setServerNow(r.now);
        if (r.entry)
            M::setJoinStatus(*data, r.state);
        else
            M::removeJoin(*data);
        // Refreshes the open map from the model and the clock without showing the scene again.
        map->showNotify();
        EXPECT_EQ(map->m_pSignBtn->isVisible(), r.maySign);
        EXPECT_EQ(map->m_pSignGlow->isVisible(), r.maySign);
        EXPECT_EQ(map->m_pStrategyBtn->isVisible(), !r.maySign);
        EXPECT_EQ(ScreenHarness::labelText(map->m_pTopStatusText), getLeagueFightMapTopStatus());
    }
}

// Each button through a tap: back to the league main scene and the strategy
// screen pushed, the chat on its league tab made once, sign-in sent, the shop,
// help tab 19; a sprite of another tag does nothing.
TEST_F(CityMapScene, TheButtonsLeadWhereTheirTagsSay) {
    ASSERT_NO_FATAL_FAILURE(start(kFriday + 18 * kHour));
    // State 0 at 18:00 makes the sign button visible for its tap further down. The refresh also
    // raises the sign-in notice, which is hidden so that it can't be taken for the toast of a tap.
    M::setJoinStatus(*data, 0);
    map->showNotify();
    hideToast();
    {
        SCOPED_TRACE("back: the league main scene pushed; the back key returns");
        ASSERT_NO_FATAL_FAILURE(tap(map->m_pBackBtn));
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_LEAGUE_MAIN);
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        // Fatal, because the scopes below keep tapping buttons of this same map object.
        ASSERT_EQ(screen.current(), map);
    }
    {
        SCOPED_TRACE("chat: made once, shown on the league tab each time");
        ASSERT_NO_FATAL_FAILURE(tap(map->m_pChatBtn));
        ChatRoomPanel* chat = map->m_pChatPanel;
        ASSERT_NE(chat, nullptr);
        EXPECT_TRUE(chat->isOpen());
        EXPECT_EQ(chat->m_nChatType, CHAT_TYPE_LEAGUE);
        // Moves the panel off the league tab before hiding it. Otherwise the second tap would find
        // the league tab still selected and prove nothing.
        chat->trunToPrivateChat();
        chat->hide();
        screen.tick();
        ASSERT_NO_FATAL_FAILURE(tap(map->m_pChatBtn));
        EXPECT_EQ(map->m_pChatPanel, chat);
        EXPECT_EQ(chat->m_nChatType, CHAT_TYPE_LEAGUE) << "the league tab again, whatever was shown last";
        chat->hide();
        screen.tick();
    }
    {
        SCOPED_TRACE("shop: the shop on top");
        ASSERT_NO_FATAL_FAILURE(tap(map->m_pShopBtn));
        EXPECT_TRUE(open(map->m_pCityShop));
        // Takes the shop off the map, so the next tap reaches a button of the map and not a pop-up
        // over it.
        closeAll();
    }
    {
        SCOPED_TRACE("help: tab 19 of the help panel");
        ASSERT_NO_FATAL_FAILURE(tap(map->m_pHelpBtn));
        EXPECT_TRUE(screentest::helpPageShown(map->m_pFaqPanel, map, 19));
        map->m_pFaqPanel->hide();
        screen.tick();
    }
    {
        SCOPED_TRACE("a sprite of another tag: nothing");
        auto* other = new CSprite(nullptr);
        other->m_nType = 5;
        other->setSize(40, 40);
        other->setPosition(300, 200);
        // Qualified with Component:: so that the base class's member is the one set.
        other->Component::m_bClickable = true;
        // With the map as listener the tap really arrives at the map's own handler, so the scope
        // tests that the handler ignores tag 5 and not that nobody was listening.
        other->setActionListener(map);
        map->append(other);
        map->addToRecycleList(other);
        ASSERT_NO_FATAL_FAILURE(tap(other));
        EXPECT_EQ(screen.current(), map);
        EXPECT_EQ(map->getPopComponentsCount(), 0);
        // The count covers the whole test so far, so back, chat, shop and help have sent nothing
        // either. This scope must therefore stay ahead of the sign-in.
        EXPECT_EQ(cityBattleRequests(), 0u);
    }
    {
        SCOPED_TRACE("sign: 261 with the user and league ids, the waiting indicator");
        ORVL::TCityBattleLeagueInfo signedIn = data->m_stCityBattleLeague;
        signedIn.leaguers[std::to_string(kUid)].joinStatus = 1;
        // The reply is prepared before the tap, since the request leaves as a result of it. The
        // tribute is also set first, because the success toast reads it.
        screen.server()->scenario().setReply(261, standin::bareReply(261, signedIn).reply);
        M::setSignTribute(*data, "30");
        ASSERT_NO_FATAL_FAILURE(tap(map->m_pSignBtn));
        ASSERT_TRUE(settle());
        const auto in = screentest::lastRequestRecord<ORVL::TSignCityBattleIn>(screen, 261);
        EXPECT_EQ(in.uid, std::to_string(kUid));
        EXPECT_EQ(in.leagueId, std::to_string(W::kOwnLeague));
        EXPECT_EQ(toast(), "签到成功，获得30帮贡");
        // The test makes no showNotify call here; handling the reply has to swap the buttons by
        // itself. The next scope depends on it, as the strategy button was hidden until now.
        EXPECT_FALSE(map->m_pSignBtn->isVisible()) << "the buttons swap";
        EXPECT_TRUE(map->m_pStrategyBtn->isVisible());
    }
    {
        SCOPED_TRACE("strategy: the strategy home pushed, counting the sign-in just answered");
        ASSERT_NO_FATAL_FAILURE(tap(map->m_pStrategyBtn));
        auto* home = screen.currentScene<StrategyHomeScene>(SCENE_STRATEGY_HOME);
        ASSERT_NE(home, nullptr);
        // The expected label is worked out from the model: members with a nonzero joinStatus over
        // all members, so 3 signed of 20 would read 3/20.
        size_t signedIn = 0;
        for (const auto& entry : data->m_stCityBattleLeague.leaguers)
            signedIn += entry.second.joinStatus != 0 ? 1 : 0;
        // Rules out a match on a zero count, which would mean that the sign-in of the previous
        // scope had not reached the model.
        EXPECT_GE(signedIn, 1u);
        EXPECT_EQ(ScreenHarness::labelText(home->m_pSignCountLabel),
                  std::to_string(signedIn) + "/" + std::to_string(data->m_stCityBattleLeague.leaguers.size()));
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        EXPECT_EQ(screen.current(), map) << "pushed on the history";
    }
}

// One notice a show, chosen by the phase; plain ones without rich text. A
// pop-up left open stops it while the map, buttons and banner still refresh.
TEST_F(CityMapScene, EachShowGivesTheNoticeOfThePhase) {
    ASSERT_NO_FATAL_FAILURE(start(kFriday + 12 * kHour));
    const std::string own = std::to_string(W::kOwnLeague);
    const std::string west = std::to_string(W::kWestLeague);
    // Builds the coloured list of cities: every name gets the orange tag, and from the second on a
    // white comma goes before it. For {3, 6} that is orange, name of 3, white, comma, orange, name
    // of 6.
    const auto names = [](std::vector<int32_t> ids) {
        std::string s;
        for (size_t i = 0; i < ids.size(); ++i)
            s += (i > 0 ? kWhite + "," : "") + kOrange + W::cityName(ids[i]);
        return s;
    };
    // An empty notice means that no toast may appear, and rich is then not looked at. The setUp
    // functions run later, inside the loop, on a freshly filled world, so a row states just its
    // difference from that world. The bout rows are at 21:00:30 and 21:15:30, and the last row is
    // at 22:00 on Saturday.
    const struct {
        const char* name;
        int64_t now;
        std::function<void()> setUp;
        std::string notice;
        bool rich;
    } rows[] = {
        {"phase 0 on another weekday", kFriday - 12 * kHour, [] {}, "", false},
        {"battle day after the bouts, city 13 held by the west league", kFriday + 22 * kHour,
         [&] { M::setRoyalOwner(*data, west); }, kGreen + "白虎堂" + kWhite + "帮派夺得王城守卫权！各帮派皆朝觐拜服！",
         true},
        {"battle day after the bouts, city 13 held by nobody", kFriday + 22 * kHour,
         [&] { M::setRoyalOwner(*data, ""); }, "", false},
        {"battle day after the bouts, city 13 held by a league without a record", kFriday + 22 * kHour,
         [&] { M::setRoyalOwner(*data, std::to_string(W::kNoRecordLeague)); }, "", false},
        {"battle day after the bouts, city 13 absent", kFriday + 22 * kHour, [&] { M::removeRoyal(*data); }, "", false},
        {"before 17:00, no declared city", kFriday + 12 * kHour, [&] { M::declare(*data, {}); },
         "您所在帮派还未对任何城池宣战！", false},
        {"before 17:00, one declared city", kFriday + 12 * kHour, [&] { M::declare(*data, {3}); },
         kWhite + "您所在帮派已对" + names({3}) + kWhite + "城池宣战！", true},
        {"before 17:00, three declared cities", kFriday + 12 * kHour,
         [&] {
             M::declare(*data, {3, 6, 12});
         },
         kWhite + "您所在帮派已对" + names({3, 6, 12}) + kWhite + "城池宣战！", true},
        {"sign-in, neither declared nor held", kFriday + 18 * kHour,
         [&] {
             // Both lists have to be emptied. The next row clears the declarations alone and keeps
             // the cities the world gives the league, and that is enough for the sign-in notice.
             M::declare(*data, {});
             M::hold(*data, {});
         },
         "本次夺城战您所在帮派未宣战", false},
        {"sign-in, held only, may sign in", kFriday + 18 * kHour,
         [&] {
             M::declare(*data, {});
             M::removeJoin(*data);
         },
         "外围战布阵开启，请点击右下角签到！", false},
        {"sign-in, signed", kFriday + 18 * kHour, [&] { M::setJoinStatus(*data, 1); }, "", false},
        {"layout, no declared city", kFriday + 20 * kHour + 1800, [&] { M::declare(*data, {}); },
         "本次夺城战您所在帮派未宣战", false},
        {"layout, the contest right of cities 3 and 11", kFriday + 20 * kHour + 1800,
         [&] {
             M::declare(*data, {3, 11});
         },
         kWhite + "您所在帮派已获得" + names({3, 11}) + kWhite + "夺城权！", true},
        {"layout, no contest right", kFriday + 20 * kHour + 1800,
         [&] {
             // Declaring a city is not enough for the contest right. The row above gets it for 3
             // and 11, whose auxText8 names the player's league. Here every city naming it is
             // handed to the west league, so the declaration of 6 leaves the league with nothing
             // to fight for.
             M::declare(*data, {6});
             for (ORVL::TCityInfo& c : data->m_vCities)
                 if (c.auxText8 == own)
                     c.auxText8 = west;
         },
         "您所在帮派本次未获得任何城池夺城权", false},
        {"the first bout", kFriday + 21 * kHour + 30, [] {}, "夺城战激烈进行中", false},
        {"the last bout", kFriday + 21 * kHour + 15 * 60 + 30, [] {}, "夺城战激烈进行中", false},
        {"after the last bout on another day", kFriday + 24 * kHour + 22 * kHour, [] {}, "", false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // The order matters: the world is reset so no row inherits another's changes, then come
        // the time and the row's own changes, then the old toast is hidden, and only then does the
        // refresh choose a notice.
        W::put(*data);
        setServerNow(r.now);
        r.setUp();
        hideToast();
        map->showNotify();
        EXPECT_EQ(toast(), r.notice);
        // Without a toast there is no label whose text mode could be compared.
        if (!r.notice.empty())
            EXPECT_EQ(toastIsRich(), r.rich);
    }
    {
        SCOPED_TRACE("a pop-up left open: the map and buttons refresh, no notice");
        W::put(*data);
        setServerNow(kFriday + 18 * kHour);
        M::setJoinStatus(*data, 1);
        // The open report panel is what this scope is about. The changes made after it, one city
        // less and no roster entry, must still show up in the marker count and the sign button.
        map->showFightReportPanel(1);
        M::removeRoyal(*data);
        M::removeJoin(*data);
        hideToast();
        map->showNotify();
        // At 18:00 a player without a roster entry is one the sign-in notice is meant for, so the
        // silence comes from the open pop-up and not from the phase.
        EXPECT_EQ(toast(), "");
        EXPECT_EQ(map->m_pFullMap->m_vMapItems.size(), static_cast<size_t>(W::kCityCount - 1));
        EXPECT_TRUE(map->m_pSignBtn->isVisible());
        EXPECT_TRUE(open(map->m_pReportPanel));
    }
}

// The replies of the panels' requests: their toasts, the city panel shown again
// with the changed city, the report pages, the replay, the shop, the chat, and
// the server's text for every failure with the open panels left as they were.
TEST_F(CityMapScene, TheRepliesShowTheirResults) {
    ASSERT_NO_FATAL_FAILURE(start(kFriday + 12 * kHour));
    // Starts from a map without pop-ups, so the city panel is the one pop-up afterwards. The
    // ASSERT leaves only this lambda, hence the wrapper at the calls.
    const auto openCity = [&](int32_t id) {
        closeAll();
        map->showCityInfoPanel(id);
        ASSERT_TRUE(open(map->m_pCityPanel));
    };
    {
        SCOPED_TRACE("destroy through the panel's button: 258 for the city, its contribution, the changed city");
        ASSERT_NO_FATAL_FAILURE(openCity(3));
        ORVL::TDestroyCityOut out;
        // The reply carries a full city record, so it is filled from the model and then given a
        // defence of 77 as a mark to look for. getCityInfo returns 1 when the city was found.
        ASSERT_EQ(data->getCityInfo(3, out.city), 1);
        out.city.defence = 77;
        out.contributionGained = 10;
        screen.server()->scenario().queueReply(258, standin::recordReply(258, out).reply);
        ASSERT_TRUE(screen.tapSprite(map->m_pCityPanel, LFCityPanel::kDestroyTag, map->m_pCityPanel->getX(),
                                     map->m_pCityPanel->getY()));
        screen.tick();
        ASSERT_TRUE(settle());
        const auto in = screentest::lastRequestRecord<ORVL::TDestroyCityIn>(screen, 258);
        EXPECT_EQ(in.cityId, 3);
        EXPECT_EQ(in.leagueId, std::to_string(W::kOwnLeague));
        EXPECT_EQ(toast(), "成功破坏了城池，获得10帮贡。");
        // The map and the panel each hold the city, and both have to take over the reply's
        // version; the panel's buttons act on what it holds.
        EXPECT_EQ(map->m_stCity.defence, 77);
        EXPECT_EQ(map->m_pCityPanel->m_stCity.defence, 77);
        EXPECT_TRUE(open(map->m_pCityPanel));
    }
    // Only a gain above 0 is named in the toast. For 0 and negative values the sentence ends
    // before the comma, and it then has no full stop either.
    const struct {
        const char* name;
        int cmd;
        int32_t contribution;
        std::string toast;
    } gains[] = {
        {"destroy with 0", 258, 0, "成功破坏了城池"},
        {"destroy with INT32_MIN", 258, INT32_MIN, "成功破坏了城池"},
        {"destroy with INT32_MAX", 258, INT32_MAX, "成功破坏了城池，获得2147483647帮贡。"},
        {"repair with 10", 259, 10, "成功修复了城池，获得10帮贡。"},
        {"repair with 0", 259, 0, "成功修复了城池"},
    };
    for (const auto& g : gains) {
        SCOPED_TRACE(g.name);
        ASSERT_NO_FATAL_FAILURE(openCity(7));
        hideToast();
        // A notification made by hand has no body, so the gain is put where decoding a real reply
        // would have left it.
        data->m_nLastCityContribution = g.contribution;
        TTransNotify n = reply(g.cmd, 0);
        map->execute(EVENT_NET_REPLY, &n);
        EXPECT_EQ(toast(), g.toast);
        EXPECT_EQ(map->m_pCityPanel->m_stCity.cityId, 7);
    }
    // What is left is the maximum minus the declared cities: 3 - 1 = 2 is named, while 3 - 3 = 0
    // and 3 - 5 = -2 both read as used up. A missing key counts as no allowance. INT32_MIN minus 1
    // does not fit in 32 bits, and that row must still read as used up.
    const struct {
        const char* name;
        std::string max;
        std::vector<int32_t> declared;
        std::string toast;
    } declarations[] = {
        {"max 3, one declared", "3", {3}, "宣战成功,本轮还可对 2 座城池宣战"},
        {"max 3, three declared", "3", {3, 6, 9}, "宣战成功,本轮宣战城池次数已用完"},
        {"max 3, five declared", "3", {3, 6, 9, 11, 12}, "宣战成功,本轮宣战城池次数已用完"},
        {"no key", "", {3}, "宣战成功,本轮宣战城池次数已用完"},
        {"max INT32_MAX", "2147483647", {3}, "宣战成功,本轮还可对 2147483646 座城池宣战"},
        {"max INT32_MIN", "-2147483648", {3}, "宣战成功,本轮宣战城池次数已用完"},
    };
    for (const auto& d : declarations) {
        SCOPED_TRACE(d.name);
        ASSERT_NO_FATAL_FAILURE(openCity(4));
        hideToast();
        M::setDeclareMax(*data, d.max);
        M::declare(*data, d.declared);
        // The model is changed after the panel was opened, so the panel still holds the old
        // challengers. The check below passes only if the reply makes it read the city again.
        for (ORVL::TCityInfo& c : data->m_vCities)
            if (c.cityId == 4)
                c.challengerLeagueIds = {std::to_string(W::kOwnLeague)};
        TTransNotify n = reply(CMD_JOIN_CITY_BATTLE, 0);
        map->execute(EVENT_NET_REPLY, &n);
        EXPECT_EQ(toast(), d.toast);
        EXPECT_EQ(map->m_pCityPanel->m_stCity.challengerLeagueIds,
                  std::vector<std::string>{std::to_string(W::kOwnLeague)})
            << "the panel shows the city as the reply left it";
    }
    {
        SCOPED_TRACE("1445: the funds dialog; its OK shows the hall, its cancel nothing");
        ASSERT_NO_FATAL_FAILURE(openCity(4));
        TTransNotify n = reply(CMD_JOIN_CITY_BATTLE, 1445);
        map->execute(EVENT_NET_REPLY, &n);
        ASSERT_NE(map->m_pOkCancelDialog, nullptr);
        EXPECT_NE(screen.joinedTexts(map->m_pOkCancelDialog).find("帮派资金不足，是否前往捐献金券"), std::string::npos);
        ASSERT_NO_FATAL_FAILURE(tapDialog(map->m_pOkCancelDialog, 2));
        EXPECT_EQ(screen.current(), map) << "cancel stays";
        // The same notification is sent a second time because the cancel has used up the first
        // dialog.
        map->execute(EVENT_NET_REPLY, &n);
        ASSERT_NE(map->m_pOkCancelDialog, nullptr);
        ASSERT_NO_FATAL_FAILURE(tapDialog(map->m_pOkCancelDialog, 1));
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_HALL);
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        ASSERT_EQ(screen.current(), map);
    }
    // The tribute is configured as text and is printed as it stands, so 99999999999, too large for
    // 32 bits, appears unchanged. An empty, zero or negative value leaves the gain out.
    const struct {
        std::string tribute;
        std::string toast;
    } tributes[] = {
        {"", "签到成功"},
        {"0", "签到成功"},
        {"-2147483648", "签到成功"},
        {"2147483647", "签到成功，获得2147483647帮贡"},
        {"99999999999", "签到成功，获得99999999999帮贡"},
    };
    for (const auto& t : tributes) {
        SCOPED_TRACE("sign-in with the tribute \"" + t.tribute + "\": the text as configured");
        hideToast();
        M::setSignTribute(*data, t.tribute);
        TTransNotify n = reply(CMD_SIGN_CITY_BATTLE, 0);
        map->execute(EVENT_NET_REPLY, &n);
        EXPECT_EQ(toast(), t.toast);
    }
    // Maps each report command to the page it opens; several commands share a page. The check on
    // the inner tab compares two truth values: page 1 must show field 1, while for the other pages
    // it is enough that field 1 is not shown.
    const struct {
        int cmd;
        int page;
    } pages[] = {{263, 1}, {266, 2}, {269, 3}, {272, 4}, {275, 5}, {278, 5}, {264, 1}, {267, 2}, {276, 5}};
    for (const auto& p : pages) {
        SCOPED_TRACE("report reply " + std::to_string(p.cmd));
        // The report panel takes its city from the one opened last, so 11 has to be opened before
        // the reply.
        ASSERT_NO_FATAL_FAILURE(openCity(11));
        TTransNotify n = reply(p.cmd, 0);
        map->execute(EVENT_NET_REPLY, &n);
        EXPECT_TRUE(open(map->m_pReportPanel));
        EXPECT_EQ(map->m_pReportPanel->m_nCityId, 11);
        // The inner tab takes its field from the phase.
        EXPECT_EQ(map->m_pReportPanel->m_nType == 1, p.page == 1);
        EXPECT_EQ(screen.current(), map);
    }
    {
        SCOPED_TRACE("265: the report panel on page 1, then the replay pushed with {6, 0, 7, -1} the scene keeps");
        ASSERT_NO_FATAL_FAILURE(openCity(11));
        TTransNotify n = reply(265, 0);
        map->execute(EVENT_NET_REPLY, &n);
        EXPECT_TRUE(open(map->m_pReportPanel));
        EXPECT_EQ(map->m_pReportPanel->m_nType, 1);
        // The panel is open as soon as the reply is handled, but the replay scene becomes current
        // only in the ticks that follow.
        screen.tick(2);
        ASSERT_NE(placeholder(), nullptr);
        EXPECT_EQ(placeholder()->getSceneIndex(), SCENE_FIGHT);
        EXPECT_EQ(placeholder()->getShownPara().arg, 0);
        EXPECT_EQ(placeholder()->getShownPara().arg2, 0);
        EXPECT_EQ(placeholder()->getShownPara().mode, 0);
        // The fight screen gets a pointer to the map's own member and not a copy. The parameters
        // must therefore stay alive and unchanged for as long as the replay is shown, which a
        // local variable in the handler could not guarantee.
        EXPECT_EQ(placeholder()->getShownPara().extra, &map->m_stFightPara);
        EXPECT_EQ(map->m_stFightPara.m_nFightType, 6);
        EXPECT_EQ(map->m_stFightPara.m_nSkipType, 0);
        EXPECT_EQ(map->m_stFightPara.m_eBattleFrom, 7);
        EXPECT_EQ(map->m_stFightPara.m_nBgIndex, -1);
        // Clears the way for the check after the return: a toast seen then can only come from
        // coming back.
        hideToast();
        screen.pressKey(SceneBase::kKeyBack);
        screen.tick(2);
        ASSERT_EQ(screen.current(), map);
        EXPECT_TRUE(open(map->m_pReportPanel)) << "the report panel waits under the replay";
        EXPECT_EQ(toast(), "") << "no notice over it";
    }
    {
        SCOPED_TRACE("279: the toast and the shop with the new balance, not scrolled back");
        closeAll();
        map->m_pCityShop->show();
        hideToast();
        // Changed while the shop is open, so its label is out of date until the purchase reply
        // reloads it.
        data->m_stLoginData.yuanBao = 4321;
        TTransNotify n = reply(CMD_CITY_PRODUCT_BUY, 0);
        map->execute(EVENT_NET_REPLY, &n);
        EXPECT_EQ(toast(), "购买成功");
        EXPECT_TRUE(open(map->m_pCityShop));
        EXPECT_EQ(ScreenHarness::labelText(map->m_pCityShop->m_pYuanbaoText), std::to_string(data->getYuanBao(1)));
    }
    {
        SCOPED_TRACE("chat replies reach the chat panel only while it is open");
        closeAll();
        TTransNotify n = reply(CMD_RECV_LEAGUE_MSG, 0);
        map->execute(EVENT_NET_REPLY, &n);
        // The panel is made on first use, and nothing in this test has opened the chat yet, so the
        // reply has to cope with a null panel.
        EXPECT_EQ(map->m_pChatPanel, nullptr) << "never opened: ignored";
        // 198 rebuilds the league list from the model while the panel shows it.
        SocialGame::MsgCont line;
        line.senderUid = 2048;
        line.text = "守城";
        data->m_vLeagueChat.clear();
        map->showChatPopPanel();
        // Makes sure that the single row counted below comes from the reply and was not there when
        // the panel opened.
        ASSERT_TRUE(map->m_pChatPanel->m_pLeagueList->getList().empty());
        data->m_vLeagueChat = {line};
        map->execute(EVENT_NET_REPLY, &n);
        EXPECT_EQ(map->m_pChatPanel->m_pLeagueList->getList().size(), 1u);
        map->m_pChatPanel->hide();
        // Two lines in the model against one row in the list: if the closed panel still listened,
        // the count would change to 2.
        data->m_vLeagueChat = {line, line};
        map->execute(EVENT_NET_REPLY, &n);
        EXPECT_EQ(map->m_pChatPanel->m_pLeagueList->getList().size(), 1u) << "closed, it hears nothing";
    }
    // Code 7 stands for an ordinary failure with the general text, unlike 1445 above, which has a
    // dialog of its own for the declaration.
    for (int cmd : {258, 259, 260, 261, 263, 264, 265, 276, 278, 279}) {
        SCOPED_TRACE("error of " + std::to_string(cmd));
        ASSERT_NO_FATAL_FAILURE(openCity(7));
        // Counted after the city panel is open, so exactly one more means that the error added its
        // dialog and closed nothing.
        const int pops = map->getPopComponentsCount();
        const ORVL::TCityInfo before = map->m_stCity;
        hideToast();
        TTransNotify n = reply(cmd, 7);
        map->execute(EVENT_NET_REPLY, &n);
        EXPECT_EQ(okText(), "操作失败，错误码：7");
        EXPECT_EQ(map->m_stCity.cityId, before.cityId);
        EXPECT_EQ(map->getPopComponentsCount(), pops + 1) << "only the dialog added";
        EXPECT_EQ(toast(), "");
        EXPECT_EQ(screen.current(), map);
        ASSERT_NO_FATAL_FAILURE(tapDialog(map->m_pOkDialog, 1));
    }
}

// A project without the map's layout, banner, glow and help objects, nor the
// elements of the challenge list and the shop: each missing piece is left out
// with a log line; the screen shows, notices and opens its panels.
TEST_F(CityMapScene, AProjectWithoutItsArtStillShowsAndOpensItsPanels) {
    ScreenHarness::Options options;
    // The edit is passed in with the start options, so the project is already bare when the map
    // builds its pieces. The size checks skip ids a shorter project does not have.
    options.editDemoProject = [](StudioProject& project) {
        for (size_t id : {569u, 565u, 560u, 561u})
            if (project.scenes.size() > id)
                for (auto& layer : project.scenes[id].layers) {
                    // The layers stay and only their contents go, so the scene can still be looked
                    // up but has nothing to place. The sprites below likewise keep their slot and
                    // lose their actions.
                    layer.elements.clear();
                    layer.placements.clear();
                }
        for (size_t id : {1868u, 1925u, 1310u})
            if (project.sprites.size() > id)
                project.sprites[id].actions.clear();
    };
    ASSERT_NO_FATAL_FAILURE(start(kFriday + 18 * kHour, options));
    EXPECT_EQ(map->m_pBackBtn, nullptr);
    EXPECT_EQ(map->m_pSignBtn, nullptr);
    EXPECT_EQ(map->m_pSignGlow, nullptr);
    EXPECT_EQ(map->m_pFullMap->m_vMapItems.size(), static_cast<size_t>(W::kCityCount));
    // At 18:00 state 0 would normally bring the sign-in notice. Here the missing glow holds it
    // back, so the notice depends on the button art as well as on the roster.
    M::setJoinStatus(*data, 0);
    hideToast();
    map->showNotify();
    EXPECT_EQ(toast(), "") << "no glow: the player is not offered the sign-in";
    // The challenge panel lists the challengers of the city opened last, so a city has to be
    // chosen first.
    map->showCityInfoPanel(6);
    map->showChallengePanel();
    EXPECT_TRUE(open(map->m_pChallengePanel));
    data->m_stConfData.cityProduces = CityBattleShopWorld::products();
    map->m_pCityShop->show();
    EXPECT_TRUE(open(map->m_pCityShop));
    EXPECT_EQ(map->m_pCityShop->m_pList->getList().size(), 2u);
    // A few frames with the panels open, so that drawing them without their elements is exercised
    // too.
    screen.tick(3);
    closeAll();
}

// The city opened last stays across shows; an unknown id keeps it.
TEST_F(CityMapScene, TheCityOpenedLastStaysAndAnUnknownIdKeepsIt) {
    ASSERT_NO_FATAL_FAILURE(start(kFriday + 12 * kHour));
    map->showCityInfoPanel(6);
    EXPECT_EQ(map->m_stCity.cityId, 6);
    // The world has no city 99, so the lookup fails and must leave the stored city as it was.
    map->showCityInfoPanel(99);
    EXPECT_EQ(map->m_stCity.cityId, 6);
    EXPECT_EQ(map->m_pCityPanel->m_stCity.cityId, 6) << "the panel shows the previous city";
    map->showChallengePanel();
    // The challenge list reads the map's stored city and not the failed id, so it gets the two
    // challengers of city 6 in the order the city holds them.
    EXPECT_EQ(map->m_pChallengePanel->m_vChallengerIds,
              (std::vector<std::string>{std::to_string(W::kOwnLeague), std::to_string(W::kWestLeague)}));
    closeAll();
    map->showNotify();
    EXPECT_EQ(map->m_stCity.cityId, 6);
}

// The five battle fields in the order the strategy screen shows them.
TEST(CityMapFightPoints, TheListHoldsTheFiveFieldsInOrder) {
    EXPECT_EQ(getFightPoints().m_vFightTypes,
              (std::vector<eFightType>{FIGHT_TYPE_OUTER, FIGHT_TYPE_ALLEY, FIGHT_TYPE_TOWER, FIGHT_TYPE_STREET,
                                       FIGHT_TYPE_HALL}));
    // Comparing addresses shows that the function returns a reference to one object. The next line
    // shows that a newly built TFightPoints fills itself with the same list.
    EXPECT_EQ(&getFightPoints(), &getFightPoints()) << "one shared list";
    EXPECT_EQ(TFightPoints().m_vFightTypes, getFightPoints().m_vFightTypes);
}

using CityMapChallengeList = CityMapTest;

// The rows by level then power, the empty text, another city's ids replacing
// every row and scrolling back, and the sentence from the time line.
TEST_F(CityMapChallengeList, TheLeaguesStrongestFirstUnderTheStartSentence) {
    ASSERT_NO_FATAL_FAILURE(start(kFriday + 12 * kHour));
    LFToFightListPanel* panel = map->m_pChallengePanel;
    // Reads the list from top to bottom as pairs of level and power, leaving out entries that are
    // not league rows.
    const auto rows = [&] {
        std::vector<std::pair<int32_t, int32_t>> out;
        for (Component* c : panel->m_pList->getList())
            if (auto* row = dynamic_cast<LFChallengeItem*>(c))
                out.push_back({row->m_stInfo.level, row->m_stInfo.rankValue});
        return out;
    };
    // Writes a record straight into the model under its id. A league that never went through here
    // or the world has no record and gets no row.
    const auto league = [&](const std::string& id, int32_t level, int32_t power) {
        ORVL::TCityBattleInfo info;
        info.leagueId = id;
        info.leagueName = "帮" + id;
        info.level = level;
        info.rankValue = power;
        data->m_mapCityBattles[id] = info;
    };
    {
        SCOPED_TRACE("no ids: only the empty text");
        panel->show({});
        EXPECT_TRUE(open(panel));
        EXPECT_TRUE(panel->m_pEmptyText->isVisible());
        EXPECT_EQ(ScreenHarness::labelText(panel->m_pEmptyText), "空空如也");
        EXPECT_TRUE(rows().empty());
    }
    {
        SCOPED_TRACE("ids without records: no empty text, no rows");
        panel->show({"500", "501"});
        // The empty text follows the list of ids and not the rows, so ids that all lack a record
        // leave the panel without either.
        EXPECT_FALSE(panel->m_pEmptyText->isVisible());
        EXPECT_TRUE(rows().empty());
    }
    {
        SCOPED_TRACE("levels 5, 7, 7 with powers 900, 100, 300; ends of int32; an id without a record skipped");
        league("601", 5, 900);
        league("602", 7, 100);
        league("603", 7, 300);
        league("604", INT32_MIN, INT32_MAX);
        league("605", INT32_MAX, INT32_MIN);
        // The level decides first, so 601 with power 900 stays below both leagues of level 7, and
        // these are ordered by power, 300 before 100. League 604 has the greatest power but the
        // lowest level and comes last. The extreme values would break a comparison done by
        // subtraction.
        panel->show({"601", "602", "500", "603", "604", "605"});
        EXPECT_EQ(rows(), (std::vector<std::pair<int32_t, int32_t>>{
                              {INT32_MAX, INT32_MIN}, {7, 300}, {7, 100}, {5, 900}, {INT32_MIN, INT32_MAX}}));
        // This was the third show in a row, yet the panel is in the pop-up list just once.
        EXPECT_EQ(map->getPopComponentsCount(), 1) << "shown once";
    }
    {
        SCOPED_TRACE("another city's ids replace every row and scroll back to the top");
        // Scrolls away from the top first, so the 0 checked below is the result of showing the new
        // ids.
        panel->m_pList->setViewPortY(40);
        panel->show({"602"});
        EXPECT_EQ(rows(), (std::vector<std::pair<int32_t, int32_t>>{{7, 100}}));
        EXPECT_EQ(panel->m_pList->m_nViewPortY, 0);
    }
    {
        SCOPED_TRACE("the close button hides it");
        ASSERT_TRUE(screen.tapSprite(panel, LFToFightListPanel::kCloseTag, panel->getX(), panel->getY()));
        screen.tick();
        EXPECT_FALSE(open(panel));
    }
    // The start is 17:00 plus the configured seconds: 10800 is three hours and gives 20:00, 3900
    // is 65 minutes and gives 18:05, 3000 is 50 minutes and gives 17:50.
    const struct {
        std::string sign;
        std::string start;
    } sentences[] = {{"10800", "周五20:00"}, {"3900", "周五18:05"}, {"3000", "周五17:50"}};
    for (const auto& s : sentences) {
        SCOPED_TRACE("sign-in of " + s.sign);
        data->m_stConfData.commConf["city_battle_sign_duration"] = s.sign;
        // A new panel is made for each row and never shown, because the sentence is set when the
        // panel is built; the map's existing panel would keep its old text.
        LFToFightListPanel made(map);
        EXPECT_EQ(ScreenHarness::labelText(made.m_pTimeText),
                  s.start + "开始外围战，随机匹配对手，最终胜利帮派获得夺城权");
    }
}

using CityMapShop = CityMapTest;

// The products three to a line, held cities first then the greater city id, the
// balance, and a purchase's reload without scrolling back.
TEST_F(CityMapShop, ProductsOfHeldCitiesFirstThreeToALine) {
    ASSERT_NO_FATAL_FAILURE(start(kFriday + 12 * kHour));
    LFCityShop* shop = map->m_pCityShop;
    const auto product = [](int32_t city, int32_t item) {
        ORVL::TCityProduceCF p;
        p.cityId = city;
        p.itemId = item;
        p.price = 10;
        p.dailyLimit = 5;
        return p;
    };
    // Gives the city ids line by line. An entry that is not a shop line becomes an empty vector,
    // so it shows up as a difference and is not passed over.
    const auto lines = [&] {
        std::vector<std::vector<int32_t>> out;
        for (Component* c : shop->m_pList->getList()) {
            std::vector<int32_t> cities;
            if (auto* line = dynamic_cast<LFCityShopLine*>(c))
                for (LFCityShopItem* cell : line->m_vCells)
                    cities.push_back(cell->m_stProduct.cityId);
            out.push_back(cities);
        }
        return out;
    };
    // Held cities come first, and within each group the greater id does. With 3 held, cities 3, 5
    // and 8 give 3, 8, 5; with 3 and 5 held they give 5, 3, 8. City 99 is not on the map and sorts
    // as 0, which puts it behind city 1.
    const struct {
        const char* name;
        std::vector<int32_t> productCities;
        std::vector<int32_t> held;
        std::vector<std::vector<int32_t>> lines;
    } rows[] = {
        {"no products", {}, {7}, {}},
        {"seven products: 3, 3 and 1", {1, 2, 3, 4, 5, 6, 7}, {}, {{7, 6, 5}, {4, 3, 2}, {1}}},
        {"six products: two full lines", {1, 2, 3, 4, 5, 6}, {}, {{6, 5, 4}, {3, 2, 1}}},
        {"cities 3, 5, 8 with 3 held", {5, 3, 8}, {3}, {{3, 8, 5}}},
        {"cities 3, 5, 8 with 3 and 5 held", {3, 8, 5}, {3, 5}, {{5, 3, 8}}},
        {"a city the map lacks counts as 0", {99, 1}, {}, {{1, 99}}},
        {"cities at the ends of int32", {INT32_MIN, 2, INT32_MAX}, {}, {{INT32_MAX, 2, INT32_MIN}}},
    };
    // Cities of the ends of int32 on the map, held by nobody.
    for (int32_t id : {INT32_MIN, INT32_MAX}) {
        ORVL::TCityInfo city;
        city.cityId = id;
        // Without these entries both ids would sort as 0 like any city the map lacks, and city 2
        // would come before INT32_MAX.
        data->m_vCities.push_back(city);
    }
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        std::vector<ORVL::TCityProduceCF> products;
        for (size_t i = 0; i < r.productCities.size(); ++i)
            products.push_back(product(r.productCities[i], 2000 + static_cast<int32_t>(i)));
        data->m_stConfData.cityProduces = products;
        // Replaces the cities held in the previous row, so an empty list means that none is held.
        // The shop stays open between rows, and show() has to rebuild its lines each time.
        M::hold(*data, r.held);
        shop->show();
        EXPECT_TRUE(open(shop));
        EXPECT_EQ(lines(), r.lines);
        EXPECT_EQ(ScreenHarness::labelText(shop->m_pYuanbaoText), std::to_string(data->getYuanBao(1)));
    }
    {
        SCOPED_TRACE("a tap on a held city's buy button in the shop opens the purchase panel on its product");
        data->m_stConfData.cityProduces = {product(1, 4001), product(2, 4002)};
        M::hold(*data, {2});
        shop->show();
        // Lets the rebuilt list run a frame before its cells' positions are used for the tap.
        screen.tick();
        auto* line = dynamic_cast<LFCityShopLine*>(shop->m_pList->getList().at(0));
        ASSERT_NE(line, nullptr);
        LFCityShopItem* cell = line->m_vCells.at(0);
        ASSERT_EQ(cell->m_stProduct.cityId, 2);
        // Each position is relative to its parent, so the cell's place on the screen is the sum
        // over shop, list, line and cell. The scroll offset is not part of it, so this holds only
        // while the list is at the top.
        const int x = shop->getX() + shop->m_pList->getX() + line->getX() + cell->getX();
        const int y = shop->getY() + shop->m_pList->getY() + line->getY() + cell->getY();
        ASSERT_TRUE(screen.tapSprite(cell, LFCityShopItem::kBuyTag, x, y));
        screen.tick();
        EXPECT_TRUE(open(map->m_pShopConfirmPanel));
        // City 2 is held and so comes first, although its product was listed second; item 4002
        // proves that the panel got the product of the tapped cell.
        EXPECT_EQ(map->m_pShopConfirmPanel->m_stProduct.itemId, 4002);
        map->m_pShopConfirmPanel->hide();
    }
    {
        SCOPED_TRACE("a purchase: the new balance, the list where it was");
        std::vector<ORVL::TCityProduceCF> products;
        // Twelve products make four lines, which is also what the purchase must leave in place.
        for (int32_t i = 1; i <= 12; ++i)
            products.push_back(product(i, 3000 + i));
        data->m_stConfData.cityProduces = products;
        shop->show();
        shop->m_pList->setViewPortY(120);
        // Read back after setting, so the comparison uses the position the list really took,
        // whether or not it accepted 120.
        const int scrolled = shop->m_pList->m_nViewPortY;
        data->m_stLoginData.yuanBao += 500;
        TTransNotify n = reply(CMD_CITY_PRODUCT_BUY, 0);
        map->execute(EVENT_NET_REPLY, &n);
        EXPECT_EQ(ScreenHarness::labelText(shop->m_pYuanbaoText), std::to_string(data->getYuanBao(1)));
        EXPECT_EQ(shop->m_pList->m_nViewPortY, scrolled);
        EXPECT_EQ(lines().size(), 4u);
    }
    {
        SCOPED_TRACE("the close button hides it");
        ASSERT_TRUE(screen.tapSprite(shop, LFCityShop::kCloseTag, shop->getX(), shop->getY()));
        screen.tick();
        EXPECT_FALSE(open(shop));
    }
}

// The map with its notice, the shop and the challenge list over it, as a player sees them.
TEST_F(CityMapShop, TheShopAndTheChallengeListAsAPlayerSeesThem) {
    ASSERT_NO_FATAL_FAILURE(start(kFriday + 12 * kHour));
    screen.setPixels(true);
    // The condition is never true, so the full span passes and the picture is taken of a settled
    // screen with its notice.
    screen.tickWithin(500, [] { return false; });
    // The map is larger than the screen: the owner line of the city at the
    // bottom edge of the centred map is cut until the player drags it up.
    screen.allowCut("无");
    const ScreenHarness::Shot plain = screen.shoot("city-map-notice", "city-battle");
    // Not fatal, so a bad first picture still lets the other two be taken.
    EXPECT_TRUE(plain.ok()) << plain.problem;
    screen.setPixels(false);
    CityBattleShopWorld::add(*data, 888);
    // The notice belongs to the first picture only. It is hidden before the shop is shown, as it
    // could otherwise still lie over it.
    hideToast();
    map->m_pCityShop->show();
    screen.setPixels(true);
    screen.tick();
    const ScreenHarness::Shot shop = screen.shoot("city-shop", "city-battle");
    EXPECT_TRUE(shop.ok()) << shop.problem;
    screen.setPixels(false);
    closeAll();
    // Puts the standard world back after the shop's additions. City 6 is then opened and closed
    // again just to make it the map's stored city, whose challengers the list shows.
    W::put(*data);
    map->showCityInfoPanel(6);
    closeAll();
    map->showChallengePanel();
    hideToast();
    screen.setPixels(true);
    screen.tick();
    const ScreenHarness::Shot list = screen.shoot("city-challenge-list", "city-battle");
    EXPECT_TRUE(list.ok()) << list.problem;
}

} // namespace
} // namespace citymaptest
