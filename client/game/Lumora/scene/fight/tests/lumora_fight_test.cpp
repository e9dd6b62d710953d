// lumora-fight as a program: headless it plays a report to its end and writes
// the chosen frame; in a real SDL2 window under Xvfb, mouse clicks sent as X
// input events (xdotool) dismiss a story line, show the control bar, raise the
// speed level and skip the fight, as taps do on the phone. The window case is
// skipped where Xvfb or xdotool is missing. The program ticks on its own; the
// test only follows its log, each line within a bounded wait.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ScreenHarness.h"
#include "x_window.h"

namespace {

using lumora_test::ChildProcess;

class LumoraFightTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/lumora-fight-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        m_dir = tmpl;
    }
    void TearDown() override {
        if (!m_dir.empty() && !HasFailure())
            ChildProcess({"rm", "-rf", m_dir}).finish();
    }
    std::string m_dir;
};

// "P of N rounds played" of the end line; false when the line has none.
bool roundsPlayed(const std::string& line, int& played, int& rounds) {
    const size_t at = line.rfind(", ");
    return at != std::string::npos && std::sscanf(line.c_str() + at, ", %d of %d rounds played", &played, &rounds) == 2;
}

TEST_F(LumoraFightTest, HeadlessItPlaysTheReportToItsEndAndWritesTheChosenFrame) {
    const std::string shot = m_dir + "/fight.png";
    ChildProcess fight({LUMORA_FIGHT_EXE, "--display=egl", "--report", "won", "--screenshot", shot, "--at", "60"});
    const std::string over = fight.waitFor("lumora-fight: fight over");
    int played = 0, rounds = 0;
    ASSERT_TRUE(roundsPlayed(over, played, rounds)) << fight.transcript();
    EXPECT_EQ(played, 2);
    EXPECT_EQ(rounds, 2);
    EXPECT_NE(fight.waitFor("screenshot: " + shot + " (tick 60)"), "") << fight.transcript();
    EXPECT_EQ(fight.finish(), 0) << fight.transcript();

    int width = 0, height = 0;
    const std::vector<uint8_t> rgba = screentest::ScreenHarness::readPng(shot, &width, &height);
    ASSERT_EQ(width, 800);
    ASSERT_EQ(height, 480);
    int lit = 0;
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        lit += rgba[i] + rgba[i + 1] + rgba[i + 2] > 0 ? 1 : 0;
    }
    EXPECT_GT(lit, width * height / 2) << "the battle scene covers the frame";
}

TEST_F(LumoraFightTest, BadOptionsPrintTheUsageAndEndWithStatusTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {"--report", "lost"},
        {"--invalid"},
        {"--para", "1,0,4"},
        {"--display=sdl2", "--screenshot", "x.png", "--at", "3"},
    };
    for (const std::vector<std::string>& args : cases) {
        std::vector<std::string> command = {LUMORA_FIGHT_EXE};
        command.insert(command.end(), args.begin(), args.end());
        ChildProcess fight(command);
        EXPECT_NE(fight.waitFor("usage: lumora-fight"), "") << args[0] << ": " << fight.transcript();
        EXPECT_EQ(fight.finish(), 2) << args[0];
    }
}

TEST_F(LumoraFightTest, InAWindowClicksDismissTheStoryShowTheBarRaiseTheSpeedAndSkip) {
    const std::string missing = lumora_test::missingXTool();
    if (!missing.empty())
        GTEST_SKIP() << missing << " is missing (scripts/install-deps.sh installs it)";
    // The long fixture holds its first round on a story line, so no click races
    // the opening; VIP level 2 may use every speed level; skip type 0 skips at once.
    lumora_test::XWindowSession x;
    ASSERT_TRUE(
        x.start({LUMORA_FIGHT_EXE, "--display=sdl2", "--report", "long", "--vip", "2", "--para", "1,0,4,-1"}, m_dir))
        << x.error();
    ChildProcess& fight = x.program();
    const std::string window = x.findWindow();
    ASSERT_FALSE(window.empty()) << fight.transcript();
    ASSERT_NE(fight.waitFor("lumora-fight: speed level 0, factor 1.6"), "") << fight.transcript();
    ASSERT_NE(fight.waitFor("lumora-fight: story line shown"), "") << fight.transcript();

    // Above the bar: the first click dismisses the story line, the second shows the bar.
    ASSERT_TRUE(x.click(window, 400, 200));
    ASSERT_NE(fight.waitFor("lumora-fight: story line hidden"), "") << fight.transcript();
    ASSERT_TRUE(x.click(window, 400, 200));
    const std::string bar = fight.waitFor("lumora-fight: control bar shown", "fight over");
    int speed[4] = {0}, skip[4] = {0};
    ASSERT_EQ(std::sscanf(bar.c_str() + bar.find("speed "), "speed %d,%d %dx%d skip %d,%d %dx%d", &speed[0], &speed[1],
                          &speed[2], &speed[3], &skip[0], &skip[1], &skip[2], &skip[3]),
              8)
        << fight.transcript();

    ASSERT_TRUE(x.click(window, speed[0] + speed[2] / 2, speed[1] + speed[3] / 2));
    EXPECT_NE(fight.waitFor("lumora-fight: speed level 1, factor 2.3", "fight over"), "") << fight.transcript();

    ASSERT_TRUE(x.click(window, skip[0] + skip[2] / 2, skip[1] + skip[3] / 2));
    const std::string over = fight.waitFor("lumora-fight: fight over");
    int played = 0, rounds = 0;
    ASSERT_TRUE(roundsPlayed(over, played, rounds)) << fight.transcript();
    EXPECT_LT(played, rounds) << "the skip, not the last round, ended the fight";

    // The window stays on what follows the fight until it is closed (SIGTERM closes it as its button would).
    ASSERT_EQ(kill(x.pid(), SIGTERM), 0);
    EXPECT_EQ(fight.finish(), 0) << fight.transcript();
}

} // namespace
