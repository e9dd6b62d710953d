// The seeded random walk of the real client from the home (RandomWalk.h):
// three seeds on "play" and three on "play-extremes", 2,000 steps each, each
// in a process of its own; a failure prints the seed and the last 50 steps,
// and `lumora-walk --scenario S --seed N --steps M` replays it. One more case
// checks that each rule of the walk fails it.
#include "RandomWalk.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string>
#include <tuple>

#include "CNewHomeScene.h"
#include "Component.h"
#include "LMGameSystem.h"
#include "ProtocolTransfer.h"
#include "SceneBase.h"
#include "SceneIndex.h"

#if defined(__SANITIZE_ADDRESS__)
#define WALK_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WALK_SANITIZED 1
#endif
#endif
#ifndef WALK_SANITIZED
#define WALK_SANITIZED 0
#endif

namespace walktest {
namespace {

using screentest::ScreenHarness;

void startIn(RandomWalk& walk, const WalkConfig& config) {
    // Local time is UTC+8, as for the home's own tests.
    setenv("TZ", "CST-8", 1);
    tzset();
    ASSERT_TRUE(walk.start(config)) << walk.error();
}

class RandomWalkTest : public ::testing::TestWithParam<std::tuple<const char*, uint32_t>> {};

TEST_P(RandomWalkTest, TwoThousandStepsFromTheHome) {
    WalkConfig config;
    config.scenario = std::get<0>(GetParam());
    config.seed = std::get<1>(GetParam());
    config.steps = 2000;
    RandomWalk walk;
    ASSERT_NO_FATAL_FAILURE(startIn(walk, config));
    if (config.scenario == "play")
        ASSERT_NE(walk.harness().currentScene(tessel::SCENE_HOME), nullptr) << walk.screenName();
    const WalkReport report = walk.run();
    std::printf("%s", report.text(config).c_str());
    std::printf("%zu screens, %d fights, %.1f s on the test clock\n", report.screens.size(), report.fights,
                static_cast<double>(report.testMs) / 1000.0);
    for (const auto& [screen, steps] : report.screens)
        std::printf("  %5d  %s\n", steps, screen.c_str());
    EXPECT_TRUE(report.passed) << report.text(config);
    EXPECT_EQ(report.steps, config.steps);
    // The walk goes beyond the home: many screens and pop-ups.
    EXPECT_GT(report.screens.size(), 10u);
}

std::string seedName(const ::testing::TestParamInfo<RandomWalkTest::ParamType>& info) {
    return "Seed" + std::to_string(std::get<1>(info.param));
}

// Seeds whose walks reach many screens, on "play" fights too.
INSTANTIATE_TEST_SUITE_P(Play, RandomWalkTest,
                         ::testing::Combine(::testing::Values("play"), ::testing::Values(8u, 9u, 10u)), seedName);
INSTANTIATE_TEST_SUITE_P(PlayExtremes, RandomWalkTest,
                         ::testing::Combine(::testing::Values("play-extremes"), ::testing::Values(1u, 2u, 3u)),
                         seedName);

// A screen that takes no input and never changes.
class InertScreen : public tessel::Component {
public:
    InertScreen() { setSize(ScreenHarness::kWidth, ScreenHarness::kHeight); }
};

// A component whose update throws.
class ThrowingPart : public tessel::Component {
public:
    void handle(float) override { throw std::runtime_error("thrown by a test part"); }
};

// A component whose update overflows an int, which the sanitizers report.
class OverflowingPart : public tessel::Component {
public:
    void handle(float) override {
        volatile int most = INT32_MAX;
        volatile int sum = most + 1;
        (void)sum;
    }
};

TEST(RandomWalkRules, AnExceptionAWaitingDialogPastItsTimeAndAnUnchangedScreenEachFailTheWalk) {
    WalkConfig config;
    config.seed = 7;
    RandomWalk walk;
    ASSERT_NO_FATAL_FAILURE(startIn(walk, config));
    ScreenHarness& screen = walk.harness();
    auto* home = screen.currentScene<tessel::CNewHomeScene>(tessel::SCENE_HOME);
    ASSERT_NE(home, nullptr);
    // The home's own queries answered first, so no reply of theirs hides the dialog shown below.
    ASSERT_TRUE(screen.pumpRequestsUntil([&] {
        tessel::ProtocolTransfer* queue = screen.root()->m_pProtocolTransfer;
        return !queue->isBusy() && queue->queuedCount() == 0;
    }));

    // An exception out of a tick, reported with the seed, the replay and the step.
    ThrowingPart thrower;
    home->append(&thrower);
    WalkReport report = walk.run(1);
    home->remove(&thrower);
    EXPECT_FALSE(report.passed);
    EXPECT_NE(report.failure.find("an uncaught exception: thrown by a test part"), std::string::npos) << report.failure;
    const std::string text = report.text(config);
    EXPECT_NE(text.find("seed 7"), std::string::npos) << text;
    EXPECT_NE(text.find("lumora-walk --scenario play --seed 7 --steps 1"), std::string::npos) << text;
    EXPECT_NE(text.find("#0 ["), std::string::npos) << text;

    // A waiting dialog that nothing hides (it takes every touch and key of its
    // screen): within the time-out and retries of a request it passes, past them it fails.
    auto* scene = dynamic_cast<tessel::SceneBase*>(screen.current());
    ASSERT_NE(scene, nullptr);
    scene->showWaitingDialog("");
    ASSERT_TRUE(walk.run(1).passed);
    screen.advance(3 * 20000 - 2000);
    EXPECT_TRUE(walk.run(1).passed) << "within the limit";
    screen.advance(4000);
    report = walk.run(1);
    EXPECT_FALSE(report.passed);
    EXPECT_NE(report.failure.find("a waiting dialog on "), std::string::npos) << report.failure;
    scene->hideWaitingDialog();

    // A screen nothing changes: past kStuckSteps, once the back key and its one
    // control were tried (by the generator, or else by the probe), the walk fails.
    screen.show(new InertScreen());
    report = walk.run(RandomWalk::kStuckSteps + 10);
    EXPECT_FALSE(report.passed);
    EXPECT_NE(report.failure.find("InertScreen stayed unchanged for 20"), std::string::npos) << report.failure;
    EXPECT_LE(report.steps, RandomWalk::kStuckSteps + 3);
    EXPECT_EQ(report.lastSteps.size(), RandomWalk::kJournalSteps);
}

// A sanitizer report ends the process; the walk prints its seed and steps first.
TEST(RandomWalkRules, ASanitizerReportPrintsTheSeedAndTheLastSteps) {
#if !WALK_SANITIZED
    GTEST_SKIP() << "a build without the sanitizers";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            WalkConfig config;
            config.seed = 9;
            RandomWalk walk;
            startIn(walk, config);
            OverflowingPart part;
            walk.harness().current()->append(&part);
            walk.run(1);
        },
        "random walk, seed 9 on \"play\", 1 steps: a sanitizer report.*the last 1 steps:.*#0 \\[");
}

} // namespace
} // namespace walktest
