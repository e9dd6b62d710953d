// The enter-game screen (20002) on the real client against the stand-in
// server: the zone it shows and enters, the change-zone sprites, the replies
// of command 4 and the way back to the login screen.
#include "LoginAreaListScene.h"
#include "LoginScene.h"
#include "LoginSelectScene.h"
#include "PlaceholderScene.h"
#include "StandinDefaultScenario.h"
#include "app_render.h"
#include "zones_screen.h"

using namespace zonestest;

namespace {

class EnterGameTest : public ZonesScreenTest {
protected:
    // Logs in with zones [3, 1] and no recent zone, then shows the screen.
    LoginSelectScene* loginAndShow() {
        login(loginReply({zone(3, "青龙"), zone(1, "白虎")}, {}));
        screen.showScene(SCENE_LOGIN_SELECT);
        screen.tick();
        return dynamic_cast<LoginSelectScene*>(screen.current());
    }
    PlaceholderScene* placeholder() { return dynamic_cast<PlaceholderScene*>(screen.current()); }
    // The index of the scene on show (the home is a real scene, the rest placeholders).
    ESceneIndex shownIndex() {
        for (const auto& live : SceneManager::getInstance()->m_mapScene) {
            if (live.second == screen.current())
                return live.first;
        }
        return static_cast<ESceneIndex>(0);
    }
    // The own-account login (no SDK platform id) on show as 20001, not told it follows the logo.
    LoginScene* loginScreen() {
        auto* login = screen.currentScene<LoginScene>(SCENE_LOGIN);
        return login != nullptr && !login->m_bFromLogo ? login : nullptr;
    }
};

TEST_F(EnterGameTest, ZonesThreeAndOneWithoutARecentZoneShowAndEnterZoneThree) {
    LoginSelectScene* scene = loginAndShow();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(data()->m_nZoneId, 3);
    EXPECT_EQ(scene->m_nShownZoneId, 3);
    EXPECT_STREQ(scene->m_pZoneLabel->getString(), "3区 青龙");
    EXPECT_STREQ(scene->m_pVersionLabel->getString(), "版本号:2.2.1");
    data()->m_stConfData.moduleVersions = {{2, "2.0.7"}, {32, "1.1"}};

    queueReply(CMD_ENTER_GAME, standin::defaultEnterGameReply()); // guide id 12
    tapSprite(scene, 2);
    EXPECT_NE(scene->m_pWaitingDialog, nullptr) << "the request shows the waiting dialog";
    ASSERT_TRUE(pumpUntilAnswered(CMD_ENTER_GAME));
    const standin::RecordedRequest request = requestsOf(CMD_ENTER_GAME).at(0);
    EXPECT_EQ(request.frame.serverId, 3);
    const auto in = recordOf<ORVL::TEnterGameParamIn>(request);
    EXPECT_EQ(in.uid, "10001");
    EXPECT_EQ(in.moduleVersions, (std::map<int32_t, std::string>{{2, "2.0.7"}, {32, "1.1"}}));

    EXPECT_EQ(shownIndex(), SCENE_HOME);
    EXPECT_EQ(history().back(), SCENE_HOME) << "the home is pushed";
}

TEST_F(EnterGameTest, PickingZoneOneOnTheServerListShowsAndEntersZoneOne) {
    LoginSelectScene* scene = loginAndShow();
    ASSERT_NE(scene, nullptr);
    // Both change-zone sprites open the server list, pushed.
    for (int tag : {1, 3}) {
        tapSprite(dynamic_cast<LoginSelectScene*>(screen.current()), tag);
        ASSERT_NE(dynamic_cast<LoginAreaListScene*>(screen.current()), nullptr) << "tag " << tag;
        EXPECT_EQ(history().back(), SCENE_LOGIN_AREA_LIST);
        screen.pressKey(APP_KEY_BACK);
        screen.tick(2);
    }
    tapSprite(dynamic_cast<LoginSelectScene*>(screen.current()), 1);
    auto* list = dynamic_cast<LoginAreaListScene*>(screen.current());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->m_pZoneList->getList().size(), 1u);
    Component* row = list->m_pZoneList->getList()[0];
    Component* cell = row->getComponent(1);
    tapAt(list->m_pZoneList->getX() + row->getX() + cell->getX(),
          list->m_pZoneList->getY() + row->getY() + cell->getY(), cell->getWidth(), cell->getHeight());

    scene = dynamic_cast<LoginSelectScene*>(screen.current());
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(data()->m_nZoneId, 1);
    EXPECT_STREQ(scene->m_pZoneLabel->getString(), "1区 白虎");
    EXPECT_STREQ(scene->m_pVersionLabel->getString(), "版本号:2.2.1");
    tapSprite(scene, 2);
    ASSERT_TRUE(pumpUntilAnswered(CMD_ENTER_GAME));
    EXPECT_EQ(requestsOf(CMD_ENTER_GAME).at(0).frame.serverId, 1);
}

TEST_F(EnterGameTest, AnUnlistedZoneGivesWayToTheFirstListedOne) {
    login(loginReply({zone(8, "朱雀"), zone(9, "玄武")}, {8}));
    data()->m_nZoneId = 42;
    screen.showScene(SCENE_LOGIN_SELECT);
    screen.tick();
    auto* scene = dynamic_cast<LoginSelectScene*>(screen.current());
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->m_nShownZoneId, 42);
    EXPECT_EQ(data()->m_nZoneId, 8);
    EXPECT_STREQ(scene->m_pZoneLabel->getString(), "8区 朱雀");

    // Without any listed zone the label stays empty and the zone as it was.
    data()->m_stLoginParam.servers.clear();
    screen.showScene(SCENE_HOME);
    screen.showScene(SCENE_LOGIN_SELECT);
    screen.tick();
    EXPECT_EQ(data()->m_nZoneId, 8);
    EXPECT_STREQ(scene->m_pZoneLabel->getString(), "");
}

struct ReplyCase {
    const char* name;
    int status;
    int32_t guideId; // of a good reply's profile
    ESceneIndex shown;
    bool pushed;
};

void PrintTo(const ReplyCase& c, std::ostream* os) {
    *os << c.name;
}

class EnterGameReply : public EnterGameTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(EnterGameReply, GoodCodesEnterTheGameAndOthersShowTheErrorText) {
    const ReplyCase& c = GetParam();
    LoginSelectScene* scene = loginAndShow();
    ASSERT_NE(scene, nullptr);
    ORVL::TEnterGameParamOut reply = standin::defaultEnterGameReply();
    reply.profile.profileDb.guideId = c.guideId;
    if (c.status != 0) {
        // A refusal carries only the suggested names (and, with code 2, the configuration).
        reply = ORVL::TEnterGameParamOut();
        reply.randomNames = {"alpha", "bravo"};
    }
    queueReply(CMD_ENTER_GAME, reply, c.status);
    tapSprite(scene, 2);
    ASSERT_TRUE(pumpUntilAnswered(CMD_ENTER_GAME));
    screen.tick();

    if (c.shown == SCENE_LOGIN_SELECT) {
        ASSERT_EQ(screen.current(), scene) << "the screen stays";
        ASSERT_NE(scene->m_pOkDialog, nullptr);
        EXPECT_EQ(dialogText(scene->m_pOkDialog), "操作失败，错误码：" + std::to_string(c.status));
        EXPECT_EQ(scene->m_nOkDialogValue, DLG_NOTICE);
        EXPECT_EQ(scene->m_pOkDialog->getIntValue(0), EVENT_DIALOG_CONFIRM);
        // Its button closes it and the request may go again.
        closeDialog(scene->m_pOkDialog);
        EXPECT_EQ(scene->m_pOkDialog, nullptr);
        tapSprite(scene, 2);
        EXPECT_TRUE(pumpUntilAnswered(CMD_ENTER_GAME, 2));
        return;
    }
    EXPECT_EQ(shownIndex(), c.shown);
    EXPECT_EQ(history().back(), c.pushed ? c.shown : SCENE_LOGIN_SELECT);
    if (c.status == 2) {
        EXPECT_EQ(data()->m_vRandomNames, (std::vector<std::string>{"alpha", "bravo"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Codes, EnterGameReply,
                         ::testing::Values(ReplyCase{"GoodPastTheTutorial", 0, 12, SCENE_HOME, true},
                                           ReplyCase{"GoodAtTheStart", 0, 0, SCENE_GUIDE, false},
                                           ReplyCase{"GoodInTheTutorial", 0, 3, SCENE_GUIDE, false},
                                           ReplyCase{"NoRoleYet", 2, 0, SCENE_GUIDE, false},
                                           ReplyCase{"Refused", 17, 0, SCENE_LOGIN_SELECT, false}),
                         [](const ::testing::TestParamInfo<ReplyCase>& info) { return std::string(info.param.name); });

TEST_F(EnterGameTest, TheBackKeyWaitsForTheReplyThenLogsOutToTheLoginScreen) {
    LoginSelectScene* scene = loginAndShow();
    ASSERT_NE(scene, nullptr);
    scene->showWaitingDialog("");
    screen.pressKey(APP_KEY_BACK);
    screen.tick(2);
    EXPECT_EQ(screen.current(), scene) << "swallowed while the waiting dialog is open";
    EXPECT_EQ(data()->m_stLoginParam.uid, 10001u);

    scene->hideWaitingDialog();
    screen.pressKey(APP_KEY_BACK);
    screen.tick(2);
    EXPECT_EQ(data()->m_stLoginParam.uid, 0u) << "a fresh player model";
    EXPECT_EQ(data()->m_nZoneId, 0);
    EXPECT_NE(loginScreen(), nullptr);
    EXPECT_EQ(history(), std::vector<ESceneIndex>{SCENE_LOGIN}) << "every scene was dropped, the login pushed";
}

TEST_F(EnterGameTest, TheBackSpriteLogsOutToTheLoginScreen) {
    LoginSelectScene* scene = loginAndShow();
    ASSERT_NE(scene, nullptr);
    tapSprite(scene, 0);
    EXPECT_EQ(data()->m_stLoginParam.uid, 0u);
    EXPECT_NE(loginScreen(), nullptr);
    EXPECT_EQ(history().back(), SCENE_LOGIN);
}

} // namespace
