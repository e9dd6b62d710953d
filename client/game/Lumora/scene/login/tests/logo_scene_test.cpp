// The logo scene on the bench: the splash table, the configuration requests by
// stage with their retries and back-offs, the progress bar's arithmetic, the
// version-URL reply, the way out to the login screen, and the loading panel's
// beauty and talk tips as the scene drives them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "CFightTip.h"
#include "EnergyBar.h"
#include "GameRandom.h"
#include "LoginScene.h"
#include "LogoSlipPanel.h"
#include "StringItem.h"
#include "StudioManifest.h"
#include "StudioWriter.h"
#include "logo_fixture.h"

using namespace tessel;

namespace logotest {
namespace {

const char kRetryText[] = "少侠，江湖世道不稳，我们再试一试";
const char kTip[] = "加载确实好烦呢，不过人家会陪着你的";
const int kFrameMs = 16;
// Bar base 2 of studio scene 304 in the demo project.
const int kBarX = 150, kBarY = 440, kBarWidth = 500;

std::string text(StringItem* item) {
    return item != nullptr && item->getString() != nullptr ? item->getString() : "";
}

// ---- the opening -------------------------------------------------------------

struct SplashCase {
    int platformId;
    int frame;    // -1: no splash
    int logoAtMs; // when the logo animation is put on screen
};

class LogoSplashTest : public LogoTest, public ::testing::WithParamInterface<SplashCase> {};

TEST_P(LogoSplashTest, ThePlatformIdPicksTheSplashFrameAndDelaysTheLogo) {
    const SplashCase c = GetParam();
    ASSERT_NE(showLogo(c.platformId), nullptr);
    frame();
    if (c.frame >= 0) {
        ASSERT_TRUE(isChild(scene->m_pSplashSprite));
        EXPECT_EQ(scene->m_pSplashSprite->GetSubIndex(), c.frame);
    } else {
        EXPECT_FALSE(isChild(scene->m_pSplashSprite));
    }
    int frames = 1;
    while (!isChild(scene->m_pLogoAction) && frames < 400) {
        frame();
        ++frames;
    }
    const int shownMs = frames * kFrameMs;
    EXPECT_GE(shownMs, c.logoAtMs) << "the logo came early";
    EXPECT_LE(shownMs, c.logoAtMs + 3 * kFrameMs) << "the logo came late";
    EXPECT_TRUE(isChild(scene->m_pBlackCover)) << "the cover hides the bar while the logo plays";
    EXPECT_LT(scene->getComponentIndexOf(scene->m_pBlackCover), scene->getComponentIndexOf(scene->m_pLogoAction));
    EXPECT_GT(scene->getComponentIndexOf(scene->m_pBlackCover), scene->getComponentIndexOf(scene->m_pProgressBar));
}

INSTANTIATE_TEST_SUITE_P(Platforms, LogoSplashTest,
                         ::testing::Values(SplashCase{7, 0, 2000}, SplashCase{8, 1, 2000}, SplashCase{10, 2, 2000},
                                           SplashCase{14, 3, 2000}, SplashCase{104, 0, 3000},
                                           SplashCase{0, -1, 0}, SplashCase{9, -1, 0}));

TEST_F(LogoTest, AProjectWithoutTheSplashObjectStartsTheLogoAtOnce) {
    // The demo project cut short before object 1025.
    std::string name;
    StudioProject cut = StudioManifest::load(STUDIO_WRITER_DEMO_MANIFEST, &name);
    cut.sprites.resize(LogoScene::kSplashObject);
    // Its images are the demo's: only its project file is written, beside the demo's
    // (writing every image again cost seconds).
    const std::string path = std::filesystem::path(demo.path()).replace_filename("cut.dtx").string();
    const std::vector<uint8_t> bytes = StudioWriter(cut).dtxBytes();
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    ASSERT_TRUE(out) << path;
    CProject shortProject(path, 0);
    shortProject.addUsedCount();
    SceneManager::getInstance()->m_mapResPrj[SceneManager::kMainProject] = &shortProject;
    ASSERT_NE(showLogo(7), nullptr);
    EXPECT_EQ(scene->m_pSplashSprite, nullptr);
    frame();
    EXPECT_TRUE(isChild(scene->m_pLogoAction) || scene->m_nProgressMode == 2) << "no splash to wait for";
    // The scene goes before the project it was built on.
    root->removeAll();
    SceneManager::getInstance()->clearScene(SCENE_LOGO);
    SystemManager::gc();
    SceneManager::getInstance()->m_mapResPrj[SceneManager::kMainProject] = project;
}

TEST_F(LogoTest, TheLogoPlaysItsLengthThenTheBeautyAndTheFirstRequestFollow) {
    ASSERT_NE(showLogo(), nullptr);
    const float length = scene->m_pLogoAction->GetActionTotalTimeOfSecond();
    EXPECT_NEAR(length, 1.0f, 0.02f) << "30 frames of action 0 of object 1080 in the demo project";
    EXPECT_TRUE(frameUntil([&] { return scene->m_nProgressMode == 2; }, 80));
    EXPECT_FALSE(isChild(scene->m_pLogoAction));
    EXPECT_FALSE(isChild(scene->m_pBlackCover));
    EXPECT_TRUE(isChild(scene->m_pBeautyPanel));
    EXPECT_TRUE(isChild(scene->m_pBeautyBackdrop));
    EXPECT_TRUE(scene->m_bFailureSeen);
    EXPECT_EQ(scene->m_pBeautyBackdrop->getX(), 160);
    ASSERT_NE(scene->m_pTalkTip, nullptr);
    EXPECT_EQ(scene->m_pTalkTip->getWidth(), 200);
    EXPECT_EQ(scene->m_pTalkTip->getHeight(), 95);
    EXPECT_EQ(text(scene->m_pTalkTip->getTextItem()), kTip);
    EXPECT_EQ(scene->m_pTalkTip->getTextItem()->getFontHeight(), 18);
    EXPECT_EQ(scene->m_pTalkTip->getTextItem()->getFrontColor(), 0xFFFFFFFFu);
    EXPECT_EQ(takeRequests().size(), 1u);
}

// ---- requests by stage ----------------------------------------------------------

TEST_F(LogoTest, ThreeRepliesBringTheConfigurationFromStageOneToFour) {
    ASSERT_NE(pastTheLogo(), nullptr);
    using Versions = std::map<int32_t, std::string>;
    EXPECT_EQ(takeConfigRequests(), (std::vector<Versions>{{{2, ""}, {32, ""}}}));
    const Versions served{{1, "v1"}, {2, "v2"}, {5, "v5"}, {16, "v16"}, {32, "v32"}};
    deliver(6, configReply(served));
    EXPECT_EQ(takeConfigRequests(), (std::vector<Versions>{{{1, ""}, {16, ""}}}));
    deliver(6, configReply(served));
    EXPECT_EQ(takeConfigRequests(),
              (std::vector<Versions>{{{1, "v1"}, {2, "v2"}, {5, ""}, {16, "v16"}, {32, "v32"}}}));
    EXPECT_FALSE(scene->m_bConfigDone);
    deliver(6, configReply(served));
    EXPECT_TRUE(scene->m_bConfigDone);
    EXPECT_EQ(harness->data().m_nModuleConfigStage, 4);
    frame(10);
    EXPECT_TRUE(takeRequests().empty()) << "nothing is asked once the stage is 4";
}

TEST_F(LogoTest, ThreeNetworkFailuresGiveTwoResendsThenTheRetryDialog) {
    ASSERT_NE(pastTheLogo(), nullptr);
    takeRequests();
    deliverFailure();
    EXPECT_EQ(takeRequests().size(), 1u);
    // A success between failures leaves their count as it was.
    deliver(6, configReply({{2, "a"}}));
    EXPECT_EQ(takeRequests().size(), 1u);
    deliverFailure();
    EXPECT_EQ(takeRequests().size(), 1u);
    EXPECT_EQ(scene->m_pOkDialog, nullptr);
    deliverFailure();
    EXPECT_TRUE(takeRequests().empty());
    ASSERT_NE(scene->m_pOkDialog, nullptr);
    EXPECT_EQ(scene->m_nOkDialogValue, LogoScene::kDlgRetry);
    // The second button reports 12009, which the scene ignores.
    ASSERT_TRUE(pressDialog(scene->m_pOkDialog, 2));
    EXPECT_TRUE(takeRequests().empty());

    deliverFailure();
    ASSERT_NE(scene->m_pOkDialog, nullptr);
    ASSERT_TRUE(pressDialog(scene->m_pOkDialog, 1)); // 11034: the count starts again
    EXPECT_EQ(takeRequests().size(), 1u);
    deliverFailure();
    deliverFailure();
    EXPECT_EQ(takeRequests().size(), 2u);
    EXPECT_EQ(scene->m_pOkDialog, nullptr);
}

// Replies that leave the stage where it was, or carry an error code, would be
// asked again at full speed: they wait 1 s, then 2 s, then the player decides.
TEST_F(LogoTest, StalledRepliesWaitOneThenTwoSecondsThenAsk) {
    ASSERT_NE(pastTheLogo(), nullptr);
    takeRequests();
    const ORVL::TGetVersionByModuleInfoParamOut noVersions = configReply({});
    const int stage = harness->data().m_nModuleConfigStage;
    struct Step {
        int16_t status;
        int waitMs; // 0: the dialog comes instead
    } steps[] = {{0, 1000}, {7, 2000}, {0, 0}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.waitMs);
        deliver(6, noVersions, s.status);
        EXPECT_EQ(harness->data().m_nModuleConfigStage, stage);
        EXPECT_TRUE(takeRequests().empty()) << "nothing at once";
        if (s.waitMs == 0) {
            break;
        }
        frame(s.waitMs / kFrameMs - 1);
        EXPECT_TRUE(takeRequests().empty()) << "nothing during the back-off";
        frame(3);
        EXPECT_EQ(takeRequests().size(), 1u);
    }
    ASSERT_NE(scene->m_pOkDialog, nullptr);
    EXPECT_EQ(labelIn(scene->m_pOkDialog), kRetryText);
    frame(300);
    EXPECT_TRUE(takeRequests().empty()) << "no timer runs under the dialog";
    ASSERT_TRUE(pressDialog(scene->m_pOkDialog, 1));
    EXPECT_EQ(takeRequests().size(), 1u);
    // The count started again: the next stall waits 1 s.
    deliver(6, noVersions);
    frame(1000 / kFrameMs + 2);
    EXPECT_EQ(takeRequests().size(), 1u);
}

TEST_F(LogoTest, AReplyThatAdvancesTheStageAsksAtOnceAndResetsTheStallCount) {
    ASSERT_NE(pastTheLogo(), nullptr);
    takeRequests();
    deliver(6, configReply({}));
    frame(1000 / kFrameMs + 2);
    EXPECT_EQ(takeRequests().size(), 1u);
    deliver(6, configReply({{2, "a"}}));
    EXPECT_EQ(takeRequests().size(), 1u) << "asked at once";
    deliver(6, configReply({}), 3);
    frame(1000 / kFrameMs + 2);
    EXPECT_EQ(takeRequests().size(), 1u) << "1 s again, not 2 s";
}

TEST_F(LogoTest, ARequestForAnotherReasonEndsAWaitingBackOff) {
    ASSERT_NE(pastTheLogo(), nullptr);
    takeRequests();
    deliver(6, configReply({}));
    frame(10);
    harness->arm(243);
    deliver(243, ORVL::TGetVersionUrlParamOut(), 5); // an error code asks again at once
    EXPECT_EQ(takeRequests().size(), 1u);
    frame(3000 / kFrameMs);
    EXPECT_TRUE(takeRequests().empty()) << "the back-off sends nothing more";
}

// ---- the version-URL reply ----------------------------------------------------------

TEST_F(LogoTest, AVersionUrlReplySetsBothGatesThenAsksAgain) {
    ASSERT_NE(pastTheLogo(), nullptr);
    takeRequests();
    ORVL::TGetVersionUrlParamOut gates;
    gates.gateUrl = "http://10.1.2.3/g/GateServer";
    gates.gatePort = 8081;
    gates.platformUrl = "http://10.1.2.4/platform/GateServer";
    gates.platformPort = 8082;
    harness->arm(243);
    deliver(243, gates);
    EXPECT_EQ(host.gateUrl, gates.gateUrl);
    EXPECT_EQ(host.gatePort, 8081);
    EXPECT_EQ(host.platformUrl, gates.platformUrl);
    EXPECT_EQ(host.platformPort, 8082);
    EXPECT_EQ(takeRequests().size(), 1u);

    // A port no socket takes leaves that gate as it was; the other is still taken.
    host.gateUrl.clear();
    gates.gatePort = 70000;
    gates.platformUrl = "http://10.9.9.9/platform/GateServer";
    harness->arm(243);
    deliver(243, gates);
    EXPECT_EQ(host.gateUrl, "");
    EXPECT_EQ(host.platformUrl, "http://10.9.9.9/platform/GateServer");
    EXPECT_EQ(takeRequests().size(), 1u);

    // An error code changes no gate and asks again.
    host.platformUrl.clear();
    gates.gatePort = 8081;
    harness->arm(243);
    deliver(243, gates, 5);
    EXPECT_EQ(host.gateUrl, "");
    EXPECT_EQ(host.platformUrl, "");
    EXPECT_EQ(takeRequests().size(), 1u);
}

// ---- the progress bar -----------------------------------------------------------

class LogoBarTest : public LogoTest {
protected:
    int bar() { return static_cast<int>(scene->m_pProgressBar->m_llCurVal); }
    std::string barText() { return text(scene->m_pProgressText); }
    void received(int recv, int total) {
        queue->m_nReceivedLen = recv;
        queue->m_nContentLength = total;
    }
    // A new request for stage, as a reply that reached it would bring.
    void newRequest(int stage) {
        harness->data().m_nModuleConfigStage = stage;
        scene->requestConfig();
    }
};

TEST_F(LogoBarTest, EachStageFillsItsThirdAtThirtyTwoPerFrame) {
    ASSERT_NE(pastTheLogo(), nullptr);
    ASSERT_EQ(harness->data().m_nModuleConfigStage, 1);
    received(500, 1000);
    frame(100);
    EXPECT_EQ(bar(), 1472) << "32 per frame up to below the target of 1500";
    EXPECT_EQ(barText(), "正在努力搬运配置数据:14%");
    ASSERT_NE(scene->m_pProgressTip, nullptr);
    EXPECT_TRUE(scene->m_pProgressTip->isVisible());
    EXPECT_EQ(scene->m_pProgressTip->getX(), kBarX + kBarWidth * 1472 / 10000);
    EXPECT_EQ(scene->m_pProgressTip->getY(), kBarY);

    newRequest(2);
    EXPECT_EQ(bar(), 0) << "every request starts the bar again";
    received(10, 1000);
    frame();
    EXPECT_EQ(bar(), 3000);
    EXPECT_EQ(barText(), "正在努力搬运配置数据:14%") << "the jump leaves the text";
    frame();
    EXPECT_EQ(bar(), 3000) << "3032 would pass the target 3030";
    EXPECT_EQ(barText(), "正在努力搬运配置数据:30%");

    newRequest(3);
    received(1000, 1000);
    frame();
    EXPECT_EQ(bar(), 6000);
    EXPECT_FALSE(scene->m_bBarFull);
    frame(200);
    EXPECT_EQ(bar(), 10000);
    EXPECT_TRUE(scene->m_bBarFull);
    EXPECT_EQ(barText(), "正在努力搬运配置数据:100%");
    EXPECT_TRUE(scene->m_pProgressTip->isVisible()) << "the stage is not 4 yet";
    EXPECT_EQ(scene->m_pProgressTip->getX(), kBarX + kBarWidth);
    scene->m_bConfigDone = true;
    frame();
    EXPECT_FALSE(scene->m_pProgressTip->isVisible());
}

TEST_F(LogoBarTest, NothingReceivedOrNothingExpectedLeavesTheBarStill) {
    ASSERT_NE(pastTheLogo(), nullptr);
    received(0, 1000);
    frame(20);
    EXPECT_EQ(bar(), 0);
    EXPECT_EQ(barText(), "正在努力搬运配置数据:0%");
    EXPECT_FALSE(scene->m_pProgressBar->m_bValTextVisible);

    newRequest(1);
    received(500, 0);
    frame(20);
    EXPECT_EQ(bar(), 0) << "without a content length there is nothing to share";
    EXPECT_EQ(scene->m_nRecvBytes, 0);

    newRequest(1);
    received(3000, 1000);
    frame();
    EXPECT_EQ(scene->m_nRecvBytes, 1000) << "cut to the content length";
    // Within one request the counters only grow.
    received(200, 1000);
    frame();
    EXPECT_EQ(scene->m_nRecvBytes, 1000);
}

TEST_F(LogoBarTest, OutsideConfigurationModeThePatchStageShows) {
    ASSERT_NE(pastTheLogo(), nullptr);
    scene->m_nProgressMode = 0;
    scene->m_nPatchCurrent = 2;
    scene->m_nPatchCount = 5;
    scene->m_nPatchPercent = 2500;
    const std::pair<int, std::string> stages[] = {
        {0, "正在检测游戏版本..."},      {1, "正在检测游戏版本..."},      {2, "正在下载更新文件(2/5)"},
        {3, "正在处理更新文件(2/5)"},    {4, "正在安装更新文件(2/5)"},    {5, "正在删除临时文件..."},
        {6, "更新完成..."},              {7, "更新完成..."}, // any other stage keeps the text
    };
    for (const auto& s : stages) {
        scene->m_nPatchStage = s.first;
        frame();
        EXPECT_EQ(barText(), s.second) << s.first;
    }
    EXPECT_EQ(bar(), 2500);
}

// ---- leaving ---------------------------------------------------------------------

TEST_F(LogoTest, TheLoginScreenComesOnlyWithTheBarFullAndTheStageAtFour) {
    ASSERT_NE(pastTheLogo(), nullptr);
    takeRequests();
    // All three replies at once, before the bar moved.
    const std::map<int32_t, std::string> served{{1, "v1"}, {2, "v2"}};
    for (int i = 0; i < 3; ++i) {
        deliver(6, configReply(served));
    }
    ASSERT_TRUE(scene->m_bConfigDone);
    EXPECT_FALSE(scene->m_bBarFull);
    // The transfer keeps the figures of the last reply.
    queue->m_nReceivedLen = 800;
    queue->m_nContentLength = 800;
    bool fullBeforeLeaving = false;
    ASSERT_TRUE(frameUntil([&] {
        if (SystemManager::getRoot() != scene) {
            return true; // the logo is dropped on the frame after it left: not read again
        }
        fullBeforeLeaving = scene->m_bBarFull;
        return false;
    }));
    EXPECT_TRUE(fullBeforeLeaving);
    // Without an SDK platform id 20001 is the own-account login, told it follows the logo.
    auto* login = dynamic_cast<LoginScene*>(SystemManager::getRoot());
    ASSERT_NE(login, nullptr);
    ASSERT_TRUE(SceneManager::getInstance()->isLive(SCENE_LOGIN));
    EXPECT_EQ(SceneManager::getInstance()->m_mapScene.at(SCENE_LOGIN), login);
    EXPECT_TRUE(login->m_bFromLogo);
    EXPECT_EQ(SceneManager::getInstance()->getHistory(), (std::vector<ESceneIndex>{SCENE_LOGIN}));
    frame();
    EXPECT_FALSE(SceneManager::getInstance()->isLive(SCENE_LOGO)) << "the logo is dropped once left";
}

// ---- the beauty and the tips -------------------------------------------------------

TEST_F(LogoTest, TheBeautyIsDrawnFromTheElevenWithTheClockAsSeed) {
    ASSERT_NE(pastTheLogo(), nullptr);
    const int32_t* first = LogoScene::m_beautyIDs;
    const int32_t* last = first + 11;
    EXPECT_NE(std::find(first, last, scene->m_pBeautyPanel->m_nBeautyId), last);
    EXPECT_EQ(scene->m_pBeautyPanel->m_nState, 1);
    for (uint64_t at : {kStartMs, kStartMs + 1, kStartMs + 777, uint64_t(1700000000123)}) {
        lumora_test::FakeClock::set(at);
        gameSeedRand(static_cast<uint32_t>(at));
        const int32_t expected = LogoScene::m_beautyIDs[gameRand() % 11];
        scene->createBeautyAction();
        EXPECT_EQ(scene->m_pBeautyPanel->m_nBeautyId, expected) << at;
    }
}

class LogoTipTest : public LogoTest {
protected:
    void SetUp() override {
        LogoTest::SetUp();
        // They live as long as the program; a test starts them from 0.
        LogoScene::s_fIdleTime = 0.0f;
        LogoScene::s_fPlayTime = 0.0f;
    }
    // Frames until the talk bubble is put on screen again; the milliseconds it took.
    int msUntilTheNextTalk(int maxMs = 20000) {
        int ms = 0;
        while (isChild(scene->m_pTalkTip) && ms < maxMs) {
            frame();
            ms += kFrameMs;
        }
        while (!isChild(scene->m_pTalkTip) && ms < maxMs) {
            frame();
            ms += kFrameMs;
        }
        return ms;
    }
};

TEST_F(LogoTipTest, AnIdleBeautyTalksEveryFourSeconds) {
    ASSERT_NE(pastTheLogo(), nullptr);
    // The first talk follows the one-second fade-in.
    EXPECT_TRUE(frameUntil([&] { return isChild(scene->m_pTalkTip); }, 1000 / kFrameMs + 3));
    for (int i = 0; i < 3; ++i) {
        scene->m_pTalkTip->setString("", 18, -1);
        const int ms = msUntilTheNextTalk();
        EXPECT_GE(ms, 4000) << i;
        EXPECT_LE(ms, 4300) << i;
        EXPECT_EQ(text(scene->m_pTalkTip->getTextItem()), kTip);
    }
}

TEST_F(LogoTipTest, ABeautyRubbedAwayTalksAfterFiveSeconds) {
    ASSERT_NE(pastTheLogo(), nullptr);
    EXPECT_TRUE(frameUntil([&] { return isChild(scene->m_pTalkTip); }, 1000 / kFrameMs + 3));
    scene->m_pBeautyPanel->m_fFrontAlpha = 50.0f; // the panel's timer is paused: it stays
    scene->m_pTalkTip->setString("", 18, -1);
    const int ms = msUntilTheNextTalk();
    EXPECT_GE(ms, 5000);
    EXPECT_LE(ms, 5300);
    EXPECT_EQ(text(scene->m_pTalkTip->getTextItem()), kTip);
}

} // namespace
} // namespace logotest
