// RandomWalk: a seeded random walk of the real client, headless in one process
// on the test clock, through every screen it reaches from the home. The client
// logs in on a stand-in scenario ("play" or "play-extremes") and enters the
// home; then each step, chosen by a generator seeded with the walk's seed, is
// a tap (half the time on the middle of a visible control that takes taps:
// a clickable sprite of a studio screen, a list row or a leaf component on the
// touch's road, else anywhere), a drag, or the back key, followed by a few
// ticks. The stand-in answers every request between ticks, so the walk does
// not depend on the machine's speed; a fight plays its report to the end.
//
// A walk fails on an uncaught exception, on the client exiting, on a waiting
// dialog shown longer than its request's time-out and retries (on the test
// clock), and on a screen that nothing changes: after kStuckSteps steps
// without a change of the scene, the pop-ups or the component tree's shape,
// the walk presses the back key and taps every visible control not tried on
// that screen, and fails when none changes it. A sanitizer report ends the
// process; the walk's death callback prints the same report first: the seed,
// what failed and the last kJournalSteps steps. Main thread only; one walk per
// process (the harness starts one root).
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "ScreenHarness.h"

namespace tessel {
class Component;
}

namespace walktest {

struct WalkConfig {
    std::string scenario = "play"; // "play" or "play-extremes"
    uint32_t seed = 1;
    int steps = 2000;
    std::string display = "egl"; // "sdl2" shows the walk in a window
    bool trace = false;          // prints every step as it is taken
};

struct WalkReport {
    bool passed = true;
    std::string failure; // what failed, at which step; empty when passed
    int steps = 0;       // steps taken by this run
    int walked = 0;      // steps taken by the walk so far
    int fights = 0;      // fights played to their end
    uint64_t testMs = 0; // test-clock time the steps took
    // Steps spent on each screen (its class, and the top pop-up's after a "+").
    std::map<std::string, int> screens;
    std::vector<std::string> lastSteps; // the last kJournalSteps, oldest first
    // Seed, scenario, the failure and the last steps, for a person to replay.
    std::string text(const WalkConfig& config) const;
};

class RandomWalk {
public:
    static constexpr int kStuckSteps = 200;
    static constexpr size_t kJournalSteps = 50;
    // Ticks after each step's input, and the most a fight may take.
    static constexpr int kSettleTicks = 1;
    static constexpr int kFightTicks = 9000;

    RandomWalk();
    ~RandomWalk();

    // Starts the client on the scenario and enters the home; false with error() set.
    bool start(const WalkConfig& config);
    const std::string& error() const { return m_sError; }
    // Takes the configured number of steps, or fewer when one fails.
    WalkReport run() { return run(m_config.steps); }
    // Takes that many more steps (numbered on from the last run's), or fewer when
    // one fails; the report covers these steps, the journal all of them.
    WalkReport run(int steps);
    screentest::ScreenHarness& harness() { return m_harness; }

    // What a tap may aim at: a rectangle in screen pixels and what it is.
    using Target = screentest::ScreenHarness::Target;
    // The visible controls a touch reaches now, in tree order.
    std::vector<Target> targets() const;
    // The scene index, the pop-ups and the shape of the component tree, hashed.
    uint64_t fingerprint() const;
    // The screen on show and its top pop-up, by class.
    std::string screenName() const;

private:
    bool fail(const std::string& why);
    uint32_t draw(uint32_t n) { return static_cast<uint32_t>(m_rng() % n); }
    // One tick, then the stand-in's answers to whatever it queued.
    void frame();
    void tapAt(int x, int y);
    void drag(int x0, int y0, int x1, int y1);
    void back();
    // One step of the walk (or of the probe of a screen that stays unchanged);
    // false when the walk fails.
    bool step(int index);
    // An input the generator chose, described for the journal before it is given.
    struct Input {
        enum Kind { None, Tap, Drag, Back } kind = None;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        std::string what;
    };
    // The next input: the generator's, or while probing an unchanged screen the
    // back key and then each control not tried on it (None when all were).
    Input choose(bool probe);
    void give(const Input& input);
    bool playFight();
    bool checkWaiting();
    void note(int index, const std::string& what);

    WalkConfig m_config;
    screentest::ScreenHarness m_harness;
    int m_nNextStep = 0;
    std::string m_sError;
    std::mt19937 m_rng;
    WalkReport m_report;
    std::deque<std::string> m_journal;
    // The screen unchanged since: its fingerprint, the step it was first seen,
    // whether the back key was tried and which controls were tapped on it.
    uint64_t m_nPrint = 0;
    int m_nSameSince = 0;
    bool m_bTriedBack = false;
    std::set<std::string> m_tried;
    // The waiting dialog's deadline on the test clock (0: none shown) and the
    // start of the task it was last extended for.
    uint64_t m_nWaitingDeadline = 0;
    int64_t m_nWaitingTaskStart = -1;
};

} // namespace walktest
