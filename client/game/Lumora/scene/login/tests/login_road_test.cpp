// The whole login road on the real client, headless through the screen harness,
// against the stand-in server's "play" scenario, driven only as a player drives
// it: the logo loads the configuration, both boxes of the login screen are
// typed through their prompts, the enter-game screen's change-zone sprite opens
// the server list, a zone cell is tapped and the game entered in that zone. The
// screens along the way, the home they lead to and the role-creation panel are
// kept as screenshots under screenshots/login; on each, the prompts of the edit
// boxes and the captions of the buttons show as light text.
#include "login_screens.h"

#include <functional>

#include "CCEditBox.h"
#include "CCEditBoxImplLinux.h"
#include "CAction.h"
#include "CRoleHead.h"
#include "CSelectRolePanel.h"
#include "CommandTable.h"
#include "EnergyBar.h"
#include "List.h"
#include "LoginAreaContainer.h"
#include "LoginAreaItem.h"
#include "LoginAreaListScene.h"
#include "LoginScene.h"
#include "LogoScene.h"
#include "LogoSlipPanel.h"
#include "PlaceholderScene.h"
#include "SceneIndex.h"
#include "StandinPlayScenario.h"
#include "app_render.h"
#include "loopback_peer.h"
#include "role_owner_scene.h"

using namespace tessel;
using namespace logintest;

namespace {

using Versions = std::map<int32_t, std::string>;

class LoginRoadTest : public LoginScreensTest {
protected:
    // The stand-in answers as `make run`'s does.
    void startOnPlay() {
        start();
        standin::addEntries(server->scenario(), standin::playScenario());
        server->scenario().setAnyListedZone(standin::playScenarioRules().anyListedZone);
    }

    // Settles the screen for two frames and keeps it as screenshots/login/<name>.png;
    // fails when the picture is not a painted screen.
    ScreenHarness::Shot shoot(const std::string& name) {
        const bool pixelsWere = screen.pixels();
        screen.setPixels(true);
        screen.tick(2);
        ScreenHarness::Shot shot = screen.shoot(name, "login");
        screen.setPixels(pixelsWere);
        EXPECT_TRUE(shot.ok()) << shot.problem;
        return shot;
    }

    // Light text pixels in a rectangle: a caption or prompt drawn there.
    static constexpr int kTextPixels = 20;
    // Each numbered sprite of the window's studio scene holds its caption.
    static void expectCaptions(const ScreenHarness::Shot& shot, StudioWindow* window,
                               std::initializer_list<int> sprites) {
        for (int n : sprites) {
            CSprite* sprite = ScreenHarness::spriteOf(window, n);
            ASSERT_NE(sprite, nullptr) << "sprite " << n;
            EXPECT_GT(shot.lightIn(window->getX() + sprite->getX(), window->getY() + sprite->getY(), sprite->getWidth(),
                                   sprite->getHeight()),
                      kTextPixels)
                << "no caption on sprite " << n << " in " << shot.path;
        }
    }

    // Taps the sprite of that number in the screen's studio scene.
    void tapNumber(StudioWindow* window, int number) {
        auto* sprite = dynamic_cast<CSprite*>(window->getScene()->GetSprite(number));
        ASSERT_NE(sprite, nullptr) << "sprite " << number;
        screen.tap(sprite->getX() + sprite->getWidth() / 2, sprite->getY() + sprite->getHeight() / 2);
    }
    template <class Scene> Scene* shown(ESceneIndex index) const { return screen.currentScene<Scene>(index); }
};

TEST_F(LoginRoadTest, LogoLoginZonePickAndEnterTheGameAsAPlayerDoes) {
    ASSERT_NO_FATAL_FAILURE(startOnPlay());

    // The logo: the bar moves and the beauty's panel has faded in (its backdrop
    // down to 0.6) while the configuration loads.
    ASSERT_TRUE(screen.tickUntil([&] {
        auto* logo = dynamic_cast<LogoScene*>(screen.current());
        return logo == nullptr || (logo->m_nProgressMode == 2 && logo->m_pProgressBar->m_llCurVal > 0 &&
                                   logo->m_pBeautyBackdrop != nullptr && logo->m_pBeautyBackdrop->getAlpha() <= 0.6f);
    }));
    auto* logo = dynamic_cast<LogoScene*>(screen.current());
    ASSERT_NE(logo, nullptr) << "the logo left before its loading screen was up";
    {
        const ScreenHarness::Shot shot = shoot("logo");
        // The beauty's picture names what it shows.
        LogoSlipPanel* beauty = screen.find<LogoSlipPanel>(logo);
        ASSERT_NE(beauty, nullptr);
        CAction* picture = beauty->m_pFrontLayer;
        ASSERT_NE(picture, nullptr);
        EXPECT_GT(shot.lightIn(beauty->getX() + picture->getX(), beauty->getY() + picture->getY(), picture->getWidth(),
                               picture->getHeight()),
                  kTextPixels);
    }

    // The login screen follows the logo by itself.
    ASSERT_TRUE(screen.tickUntil([&] { return shown<LoginScene>(SCENE_LOGIN) != nullptr; }));
    LoginScene* login = shown<LoginScene>(SCENE_LOGIN);
    EXPECT_TRUE(login->m_bFromLogo);
    {
        // A first visit: both boxes empty, each showing its prompt.
        const ScreenHarness::Shot shot = shoot("login");
        for (CCEditBox* box : {login->m_pAccountBox, login->m_pPasswordBox}) {
            int length = -1;
            EXPECT_STREQ(box->getText(length), "");
            EXPECT_GT(shot.lightIn(box->getX(), box->getY(), box->getWidth(), box->getHeight()), kTextPixels)
                << "no prompt in the box at " << box->getY();
        }
        expectCaptions(
            shot, login,
            {LoginScene::TAG_AUTO_LOGIN, LoginScene::TAG_REMEMBER, LoginScene::TAG_REGISTER, LoginScene::TAG_LOGIN});
    }
    // As a player types: a tap on the account box, the name, a tap straight on the
    // password box (ending the first edit), the password and Return.
    for (CCEditBox* box : {login->m_pAccountBox, login->m_pPasswordBox}) {
        screen.tapRect(box->getX(), box->getY(), box->getWidth(), box->getHeight());
        ASSERT_NE(box->getImpl()->getPrompt(), nullptr) << "one tap opens the box at " << box->getY();
        screen.typeText(box == login->m_pAccountBox ? "hero01" : "abc123", box == login->m_pPasswordBox);
    }
    int length = 0;
    EXPECT_STREQ(login->m_pAccountBox->getText(length), "hero01");
    EXPECT_STREQ(login->m_pPasswordBox->getText(length), "abc123");
    EXPECT_EQ(login->m_pPasswordBox->getImpl()->getPrompt(), nullptr) << "Return ends the last edit";
    tapTag(login, LoginScene::TAG_LOGIN);

    // Enter game, on the play zones' first recent zone.
    ASSERT_TRUE(screen.tickUntil([&] { return shown<LoginSelectScene>(SCENE_LOGIN_SELECT) != nullptr; }));
    LoginSelectScene* select = shown<LoginSelectScene>(SCENE_LOGIN_SELECT);
    EXPECT_EQ(select->m_nShownZoneId, 1);
    EXPECT_STREQ(select->m_pZoneLabel->getString(), "1区 青龙");
    // Back, change zone, enter, pick a server: each with a caption of its own.
    expectCaptions(shoot("enter-game"), select, {0, 1, 2, 3});

    // The change-zone sprite, then zone 5: the middle cell of the second row.
    tapNumber(select, 1);
    auto* list = shown<LoginAreaListScene>(SCENE_LOGIN_AREA_LIST);
    ASSERT_NE(list, nullptr);
    {
        const ScreenHarness::Shot shot = shoot("server-list");
        // The back button, taken out of the scene to stand above the list.
        CSprite* back = list->m_pBackSprite;
        ASSERT_NE(back, nullptr);
        EXPECT_GT(shot.lightIn(back->getX(), back->getY(), back->getWidth(), back->getHeight()), kTextPixels);
        // Every zone cell's name and state icon.
        for (Component* row : list->m_pZoneList->getList()) {
            for (LoginAreaItem* cell : dynamic_cast<LoginAreaContainer*>(row)->m_vItems) {
                if (!cell->isVisible())
                    continue;
                EXPECT_GT(shot.lightIn(list->m_pZoneList->getX() + row->getX() + cell->getX(),
                                       list->m_pZoneList->getY() + row->getY() + cell->getY(), cell->getWidth(),
                                       cell->getHeight()),
                          kTextPixels)
                    << "zone " << cell->getServer().zoneId;
            }
        }
    }
    ASSERT_EQ(list->m_pZoneList->getList().size(), 3u) << "seven zones in rows of three";
    Component* row = list->m_pZoneList->getList()[1];
    LoginAreaItem* cell = dynamic_cast<LoginAreaContainer*>(row)->m_vItems.at(1);
    ASSERT_EQ(cell->getServer().zoneId, 5);
    screen.tap(list->m_pZoneList->getX() + row->getX() + cell->getX() + cell->getWidth() / 2,
               list->m_pZoneList->getY() + row->getY() + cell->getY() + cell->getHeight() / 2);

    select = shown<LoginSelectScene>(SCENE_LOGIN_SELECT);
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->m_nShownZoneId, 5);
    EXPECT_STREQ(select->m_pZoneLabel->getString(), "5区 麒麟");
    EXPECT_EQ(data()->m_nZoneId, 5);
    const Versions stored = data()->m_stConfData.moduleVersions;
    EXPECT_FALSE(stored.empty());
    tapNumber(select, 2);

    // Guide id 12: the home, pushed.
    ASSERT_TRUE(screen.tickUntil([&] { return screen.currentScene(SCENE_HOME) != nullptr; }));
    EXPECT_EQ(history().back(), SCENE_HOME);
    {
        // The first visit's panels closed by the back key, then every feature button
        // on show reads by its caption.
        auto* home = dynamic_cast<StudioWindow*>(screen.currentScene(SCENE_HOME));
        ASSERT_NE(home, nullptr);
        ProtocolTransfer* queue = screen.root()->m_pProtocolTransfer;
        ASSERT_TRUE(screen.pumpRequestsUntil([&] { return !queue->isBusy() && queue->queuedCount() == 0; }));
        screen.tick(2);
        for (int i = 0; i < 4 && home->getPopComponentsCount() > 0; ++i) {
            screen.pressKey(SceneBase::kKeyBack);
            screen.tick(2);
        }
        EXPECT_EQ(home->getPopComponentsCount(), 0);
        screen.tick(12);
        expectCaptions(shoot("home"), home, {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14});
    }

    // What the stand-in saw first: the three configuration stages, the login, entering.
    const std::vector<standin::RecordedRequest> sent = server->requests();
    ASSERT_GE(sent.size(), 5u);
    const uint32_t want[] = {6, 6, 6, 2, 4};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(sent[i].cmd(), want[i]) << "request " << i;
        EXPECT_EQ(sent[i].path, standin::StandinServer::kGatePath);
        EXPECT_TRUE(sent[i].recordOk) << "request " << i << ": " << sent[i].recordError;
    }
    EXPECT_EQ(recordOf<ORVL::TGetVersionByModuleInfoParamIn>(sent[0]).moduleVersions, (Versions{{2, ""}, {32, ""}}));
    EXPECT_EQ(recordOf<ORVL::TGetVersionByModuleInfoParamIn>(sent[1]).moduleVersions, (Versions{{1, ""}, {16, ""}}));
    EXPECT_EQ(recordOf<ORVL::TGetVersionByModuleInfoParamIn>(sent[2]).moduleVersions,
              (Versions{{0, ""}, {1, "1.0.0"}}));
    const auto loginIn = recordOf<ORVL::TLoginParamIn>(sent[3]);
    EXPECT_EQ(loginIn.account, "hero01");
    EXPECT_EQ(loginIn.passwordMd5, kAbc123Hex);
    EXPECT_EQ(loginIn.clientMaxVer, 2201);
    EXPECT_EQ(sent[4].frame.serverId, 5) << "entered under the picked zone";
    const auto enterIn = recordOf<ORVL::TEnterGameParamIn>(sent[4]);
    EXPECT_EQ(enterIn.uid, "10001");
    EXPECT_EQ(enterIn.moduleVersions, stored);
    EXPECT_TRUE(server->sessionMismatches().empty()) << "every frame after the login carried its session";
    EXPECT_EQ(screen.unansweredRequests(), "") << "every command the walk sent is answered by play";
}

// A gate whose port has no listener: each screen that sends tells the player
// within two seconds of game time, not at the 20-second time-out, and takes
// the player on once the server is back. The refused connects are retried by
// the queue (and the logo's configuration by the logo) before the word comes.
TEST_F(LoginRoadTest, ADeadServerIsReportedWithinTwoSecondsOnEveryScreen) {
    lumora_test::RefusingPort dead;
    ASSERT_NO_FATAL_FAILURE(startOnPlay());
    const std::string gate = std::string("http://127.0.0.1") + standin::StandinServer::kGatePath;
    const int live = server->port();
    root->setURL(gate, dead.port()); // before the logo's first request goes out
    const uint64_t kTwoSeconds = 2000;

    struct Step {
        const char* screen;
        std::function<SceneBase*()> act; // sends to the dead gate; the screen that sent
        const char* text;                // what the player is told
        std::function<bool()> onward;    // with the server back, the road goes on
    };
    LoginScene* login = nullptr;
    LoginSelectScene* select = nullptr;
    const Step steps[] = {
        {"logo", [&]() -> SceneBase* { return dynamic_cast<LogoScene*>(screen.current()); },
         "少侠，江湖世道不稳，我们再试一试",
         [&] {
             // Its retry button asks again.
             return screen.tickUntil([&] { return (login = shown<LoginScene>(SCENE_LOGIN)) != nullptr; });
         }},
        {"login",
         [&]() -> SceneBase* {
             if (!screen.typeInto(login->m_pAccountBox, "hero01") || !screen.typeInto(login->m_pPasswordBox, "abc123"))
                 return nullptr;
             tapTag(login, LoginScene::TAG_LOGIN);
             return login;
         },
         "网络错误",
         [&] {
             tapTag(login, LoginScene::TAG_LOGIN);
             return screen.tickUntil([&] { return (select = shown<LoginSelectScene>(SCENE_LOGIN_SELECT)) != nullptr; });
         }},
        {"enter game",
         [&]() -> SceneBase* {
             tapNumber(select, 2);
             return select;
         },
         "网络错误",
         [&] {
             tapNumber(select, 2);
             return screen.tickUntil([&] { return screen.currentScene(SCENE_HOME) != nullptr; });
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.screen);
        root->setURL(gate, dead.port());
        const size_t heard = server->requestCount();
        const uint64_t start = screen.now();
        SceneBase* sender = step.act();
        ASSERT_NE(sender, nullptr) << screen.error();
        ASSERT_TRUE(screen.tickWithin(kTwoSeconds - (screen.now() - start), [&] {
            return sender->m_pOkDialog != nullptr;
        })) << "no word within two seconds";
        EXPECT_TRUE(showsText(sender->m_pOkDialog, step.text));
        EXPECT_EQ(sender->m_pWaitingDialog, nullptr);
        EXPECT_EQ(server->requestCount(), heard) << "nothing reached the server";

        root->setURL(gate, live);
        ASSERT_NO_FATAL_FAILURE(tapDialogButton(sender->m_pOkDialog, 1));
        EXPECT_EQ(sender->m_pOkDialog, nullptr);
        ASSERT_TRUE(step.onward());
    }
}

// A login reply without zones: the enter-game screen refuses to enter with a
// toast and sends nothing.
TEST_F(LoginRoadTest, EnteringWithoutAZoneIsRefusedWithAToast) {
    ASSERT_NO_FATAL_FAILURE(startOnPlay());
    ORVL::TLoginParamOut reply = standin::playLoginReply();
    reply.servers.clear();
    reply.userProfile.recentZoneIds.clear();
    replyTo(CMD_LOGIN, reply);
    LoginScene* login = showLogin<LoginScene>(false);
    ASSERT_NE(login, nullptr);
    ASSERT_TRUE(screen.typeInto(login->m_pAccountBox, "hero01")) << screen.error();
    ASSERT_TRUE(screen.typeInto(login->m_pPasswordBox, "abc123")) << screen.error();
    tapTag(login, LoginScene::TAG_LOGIN);
    ASSERT_TRUE(screen.tickUntil([&] { return shown<LoginSelectScene>(SCENE_LOGIN_SELECT) != nullptr; }));
    LoginSelectScene* select = shown<LoginSelectScene>(SCENE_LOGIN_SELECT);
    EXPECT_STREQ(select->m_pZoneLabel->getString(), "");

    const size_t heard = server->requestCount();
    tapNumber(select, 2);
    EXPECT_EQ(toastText(), "暂无可进入的服务器");
    EXPECT_EQ(select->m_pWaitingDialog, nullptr);
    EXPECT_FALSE(root->m_pProtocolTransfer->isBusy()) << "nothing queued";
    EXPECT_EQ(root->m_pProtocolTransfer->queuedCount(), 0u);
    EXPECT_EQ(server->requestCount(), heard) << "nothing sent";
    EXPECT_EQ(screen.current(), select) << "the screen stays";
}

// An account without a role gets the role-creation panel from the tutorial: a
// small owner scene shows it as the tutorial does, so the road is checked alone.
TEST_F(LoginRoadTest, TheRolePanelForAnAccountWithoutARole) {
    ASSERT_NO_FATAL_FAILURE(start());
    data()->m_vRandomNames = {"alpha", "bravo"};
    auto* owner = new RoleOwnerScene(screen.mainProject());
    screen.show(owner);
    screen.tick();
    owner->panel->show(20);
    // The heads move in, the first is chosen and its pictures fade in.
    ASSERT_TRUE(screen.tickUntil([&] { return owner->panel->m_nSelectedRole == 0; }));
    screen.tick(static_cast<int>(2000 / appGetTimePerFrame()));
    const ScreenHarness::Shot shot = shoot("role-panel");
    // Every head and the chosen role's portrait say which role they are.
    CNewSelectRoleScene* panel = owner->panel;
    CSelectRolePanel* heads = panel->m_pHeadPanel;
    for (CRoleHead* head : heads->m_vHeads)
        EXPECT_GT(shot.lightIn(panel->getX() + heads->getX() + head->getX(),
                               panel->getY() + heads->getY() + head->getY(), head->getWidth(), head->getHeight()),
                  kTextPixels)
            << "head " << head->getRoleIndex();
    expectCaptions(shot, panel, {4});
}

} // namespace
