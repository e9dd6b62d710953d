// The logo in the real client, headless through the screen harness, against
// the stand-in server on loopback: the three configuration requests of a fresh
// data folder, the way on to the login screen, the version-URL reply moving the
// gate to another server, a gate that fails or never answers, and the screen
// itself. Each case runs in a process of its own (one root per process).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "CSprite.h"
#include "CommData.h"
#include "EnergyBar.h"
#include "LMGameSystem.h"
#include "LoginMsg.h"
#include "LoginScene.h"
#include "LogoScene.h"
#include "LogoSlipPanel.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "ReplyHarness.h"
#include "SceneManager.h"
#include "StringItem.h"
#include "StudioDialog.h"
#include "ScreenHarness.h"
#include "StandinPlayScenario.h"
#include "StandinServer.h"

using namespace tessel;
using screentest::ScreenHarness;

namespace {

using Versions = std::map<int32_t, std::string>;

void loadPlay(standin::StandinServer& server) {
    standin::addEntries(server.scenario(), standin::playScenario());
    server.scenario().setAnyListedZone(true);
}

Versions modulesOf(const standin::RecordedRequest& rec) {
    ORVL::TGetVersionByModuleInfoParamIn in;
    ProtocolData::stringDecode(rec.params, in);
    return in.moduleVersions;
}

class LogoRoadTest : public ::testing::Test {
protected:
    bool start() {
        ScreenHarness::Options options;
        options.standin = true;
        if (!screen.start(options)) {
            ADD_FAILURE() << screen.error();
            return false;
        }
        return true;
    }
    LogoScene* logo() { return dynamic_cast<LogoScene*>(screen.current()); }
    bool tickUntil(const std::function<bool()>& done) { return screen.tickUntil(done); }
    // The own-account login (no SDK platform id), shown as scene 20001.
    LoginScene* login() { return screen.currentScene<LoginScene>(SCENE_LOGIN); }

    ScreenHarness screen;
};

TEST_F(LogoRoadTest, AFreshClientAsksThreeTimesThenShowsTheLoginFromTheLogo) {
    ASSERT_TRUE(start());
    loadPlay(*screen.server());
    ASSERT_NE(logo(), nullptr);
    bool fullAndDone = false;
    ASSERT_TRUE(tickUntil([&] {
        if (login() != nullptr) {
            return true;
        }
        LogoScene* scene = logo();
        fullAndDone = scene != nullptr && scene->m_bBarFull && scene->m_bConfigDone &&
                      screen.root()->m_pCommData->m_nModuleConfigStage >= 4;
        return false;
    }));
    EXPECT_TRUE(fullAndDone) << "the bar was full and the stage 4 when the logo left";
    EXPECT_TRUE(login()->m_bFromLogo) << "shown with the logo as its calling scene";
    EXPECT_EQ(SceneManager::getInstance()->getHistory(), std::vector<ESceneIndex>{SCENE_LOGIN});

    const std::vector<standin::RecordedRequest> sent = screen.server()->requests();
    ASSERT_EQ(sent.size(), 3u);
    for (const standin::RecordedRequest& rec : sent) {
        EXPECT_EQ(rec.cmd(), 6u);
        EXPECT_TRUE(rec.recordOk) << rec.recordError;
    }
    EXPECT_EQ(modulesOf(sent[0]), (Versions{{2, ""}, {32, ""}}));
    EXPECT_EQ(modulesOf(sent[1]), (Versions{{1, ""}, {16, ""}}));
    // The stored map: what the first two replies left of the configuration's modules 0 and 1.
    EXPECT_EQ(modulesOf(sent[2]), (Versions{{0, ""}, {1, "1.0.0"}}));
}

// A version-URL reply during a back-off: the gates move, and the next
// configuration request goes to the new game gate, once.
TEST_F(LogoRoadTest, AVersionUrlReplyMovesTheGateForTheNextRequest) {
    ASSERT_TRUE(start());
    standin::StandinServer moved;
    std::string why;
    ASSERT_TRUE(moved.start(0, why)) << why;
    loadPlay(moved);
    // The first server answers command 6 with nothing to decode: the logo waits 1 s.
    ASSERT_TRUE(tickUntil([&] { return logo() != nullptr && logo()->m_nStallCount == 1; }));
    ASSERT_EQ(screen.server()->requestCount(), 1u);

    ORVL::TGetVersionUrlParamOut gates;
    gates.gateUrl = std::string("http://127.0.0.1") + standin::StandinServer::kGatePath;
    gates.gatePort = moved.port();
    gates.platformUrl = "http://127.0.0.1/platform/GateServer";
    gates.platformPort = moved.port() + 1;
    ProtocolData& protocol = *screen.root()->m_pCommData->m_pProtocolData;
    protocol.genRequestString(243, ORVL::TGetVersionUrlParamOut()); // the reply is current
    OrvlProtocol frame = ReplyHarness::replyFrame(
        243, static_cast<uint32_t>(screen.root()->m_pCommData->getLastRequestIdByCmd(243)), taf::jceBytes(gates));
    TTransTaskParam task;
    task.cmd = 243;
    const TProtocolParseResult parsed = protocol.parseResponse(task, frame);
    ASSERT_EQ(parsed.code, 0);
    TTransNotify notify;
    notify.cmd = 243;
    notify.code = parsed.code;
    notify.reply = &frame;
    notify.task = &task;
    screen.current()->execute(EVENT_NET_REPLY, &notify);
    EXPECT_EQ(screen.root()->m_sPlatformURL, gates.platformUrl);
    EXPECT_EQ(screen.root()->m_nPlatformPort, gates.platformPort);

    ASSERT_TRUE(tickUntil([&] { return login() != nullptr; }));
    EXPECT_EQ(screen.server()->requestCount(), 1u) << "nothing more to the old gate";
    const std::vector<standin::RecordedRequest> sent = moved.requests();
    ASSERT_EQ(sent.size(), 3u) << "one chain of requests, the back-off's included";
    EXPECT_EQ(sent[0].cmd(), 6u);
    EXPECT_EQ(sent[0].path, standin::StandinServer::kGatePath);
    moved.stop();
}

// A gate answering HTTP 500: its error page is no progress, so the bar stays at
// 0 % through the retries up to the retry dialog. Then a gate that takes the
// request and never answers: the bar's line says the client tries again from
// the first time-out on, and the dialog comes after the third as before.
TEST_F(LogoRoadTest, AGateThatFailsOrNeverAnswersLeavesTheBarAtZeroAndSaysSoAtTheFirstTimeOut) {
    ASSERT_TRUE(start());
    const std::string zero = "正在努力搬运配置数据:0%";
    const std::string retry = "少侠，江湖世道不稳，我们再试一试";
    auto line = [&] { return std::string(logo()->m_pProgressText->getString()); };
    standin::Reply failed;
    failed.fault = standin::Fault::Http500;
    screen.server()->scenario().setReply(6, failed);
    int64_t highestBar = 0;
    std::string movedLine;
    ASSERT_TRUE(tickUntil([&] {
        LogoScene* scene = logo();
        if (scene == nullptr || scene->m_nProgressMode != 2)
            return false;
        highestBar = std::max(highestBar, scene->m_pProgressBar->m_llCurVal);
        if (line() != zero && line() != retry)
            movedLine = line();
        return scene->m_pOkDialog != nullptr;
    }));
    EXPECT_EQ(logo()->m_nOkDialogValue, LogoScene::kDlgRetry);
    EXPECT_EQ(screen.server()->requestCount(), 9u) << "three tries of the logo, each with the queue's two";
    EXPECT_EQ(highestBar, 0);
    EXPECT_EQ(movedLine, "") << "the bar's line moved";
    screen.tick();
    EXPECT_EQ(line(), zero) << "the dialog says the rest";

    standin::Reply silent;
    silent.fault = standin::Fault::NoAnswer;
    screen.server()->scenario().setReply(6, silent);
    StudioDialog* dialog = logo()->m_pOkDialog;
    CABase* again = dialog->getBaseInLayout(1, 1); // value 11034
    ASSERT_NE(again, nullptr);
    screen.tap(dialog->getX() + again->getX() + again->getWidth() / 2,
               dialog->getY() + again->getY() + again->getHeight() / 2);
    for (size_t timeOuts = 1; timeOuts <= 3; ++timeOuts) {
        SCOPED_TRACE(timeOuts);
        ASSERT_TRUE(tickUntil([&] { return screen.server()->requestCount() == 9 + timeOuts; }));
        screen.tick(10);
        EXPECT_EQ(line(), timeOuts == 1 ? zero : retry);
        screen.advance(ProtocolTransfer::kTimeoutMs);
        screen.tick(2);
        EXPECT_EQ(logo()->m_pOkDialog != nullptr, timeOuts == 3);
        EXPECT_EQ(line(), timeOuts == 3 ? zero : retry) << "after the time-out";
    }
    EXPECT_EQ(logo()->m_pProgressBar->m_llCurVal, 0);
}

TEST_F(LogoRoadTest, TheLoadingScreenShowsTheBarTheBeautyAndTheBubble) {
    screen.setPixels(true);
    ASSERT_TRUE(start());
    // The server holds the first reply back: the bar and the beauty stay on screen.
    standin::Reply silent;
    silent.fault = standin::Fault::NoAnswer;
    screen.server()->scenario().setReply(6, silent);
    ASSERT_TRUE(tickUntil([&] { return logo() != nullptr && logo()->m_nProgressMode == 2; }));
    screen.tick(1500 / 33); // the beauty's fade-in and the first talk
    LogoScene* scene = logo();
    ASSERT_NE(scene, nullptr);
    ASSERT_FLOAT_EQ(scene->m_pBeautyBackdrop->getAlpha(), 0.6f);
    scene->m_pProgressBar->setMaxAndCurVal(LogoScene::kBarMax, 5000);
    scene->updateProgressTipPos();
    screen.tick();
    const ScreenHarness::Shot shot = screen.shoot("loading", "login");
    ASSERT_TRUE(shot.ok()) << shot.problem;
    auto is = [&](int x, int y, uint32_t want) {
        const uint32_t got = shot.rgbAt(x, y);
        return ScreenHarness::nearRgb(got, want, 24)
                   ? ::testing::AssertionSuccess()
                   : ::testing::AssertionFailure() << "(" << x << ", " << y << ") is " << std::hex << got;
    };
    // The demo art: black around the backdrop, the bar filled to half over its
    // track, the marker at the fill's edge, the beauty's picture in the panel.
    EXPECT_TRUE(is(40, 200, 0x000000));
    EXPECT_TRUE(is(200, 451, 0x4CAF50));
    EXPECT_TRUE(is(600, 451, 0x303030));
    EXPECT_TRUE(is(150 + 250 + 8, 445, 0xFFE070));
    EXPECT_TRUE(is(240 + 105 + 20, 40 + 85 + 200, 0xB05070));
    EXPECT_TRUE(is(700, 300, 0x000000));
    // The backdrop faded over black: each channel between half and nine tenths of its own.
    const uint32_t faded = shot.rgbAt(620, 300);
    const uint32_t full = 0x5A3A6A;
    for (int shift : {0, 8, 16}) {
        const uint32_t got = faded >> shift & 0xFF, own = full >> shift & 0xFF;
        EXPECT_GT(got * 10, own * 5) << std::hex << faded;
        EXPECT_LT(got * 10, own * 9) << std::hex << faded;
    }
}

} // namespace
