#include "RandomWalk.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <typeinfo>

#include "CMap.h"
#include "CScene.h"
#include "CXFightScene.h"
#include "Component.h"
#include "LMGameSystem.h"
#include "List.h"
#include "ProtocolTransfer.h"
#include "SceneBase.h"
#include "SceneManager.h"
#include "StandinPlayExtremesScenario.h"
#include "StandinPlayScenario.h"
#include "StandinServer.h"
#include "StudioWindow.h"
#include "app_os.h"

// Present only under the sanitizers: the hook that runs before a report ends the process.
extern "C" void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));

namespace walktest {

using screentest::ScreenHarness;
using tessel::Component;

namespace {

// The walk under way, for the death callback and the exit hook.
RandomWalk* g_walk = nullptr;
// These point into the members of the walk in g_walk, so its destructor has to clear them before
// those members go.
const WalkConfig* g_config = nullptr;
const WalkReport* g_report = nullptr;

// Thrown by the process-exit hook out of the tick that ends the client.
struct ClientExited : std::runtime_error {
    ClientExited() : std::runtime_error("the client exited") {}
};
// Throwing keeps the exit function from returning into the client and unwinds to run, which
// records the step as failed.
void exitThrows(int) {
    throw ClientExited();
}

void printReport(const char* why) {
    // Nothing is printed before start has set the pointers or after the walk is destroyed.
    if (g_config == nullptr || g_report == nullptr)
        return;
    // The failure is written to a copy, through which the walk's own report stays as it was.
    WalkReport report = *g_report;
    report.passed = false;
    report.failure = why;
    std::fprintf(stderr, "%s", report.text(*g_config).c_str());
    std::fflush(stderr);
}

void onSanitizerReport() {
    printReport("a sanitizer report (above)");
}

void onTerminate() {
    printReport("an uncaught exception");
    std::abort();
}

// The multiplication wraps modulo 2 to the 64th, and it makes the order of the values count, not
// just the set of them.
uint64_t mix(uint64_t h, uint64_t v) {
    h ^= v;
    return h * 1099511628211ull;
}

uint64_t hashText(const char* s) {
    uint64_t h = 14695981039346656037ull;
    for (; *s != 0; ++s)
        h = mix(h, static_cast<unsigned char>(*s));
    return h;
}

// Hashes types, visibility, list lengths and child counts down the tree, but not texts or
// positions. A screen on which just a label's number changes therefore counts as unchanged. c must
// not be null; the recursion tests each child first.
void shapeOf(Component* c, uint64_t& h) {
    h = mix(h, hashText(typeid(*c).name()));
    h = mix(h, c->isVisible() ? 1 : 2);
    if (auto* window = dynamic_cast<tessel::StudioWindow*>(c)) {
        tessel::CScene* scene = window->getScene();
        tessel::CMap* map = scene != nullptr && window->m_nTouchLayoutIndex >= 0
                                ? scene->GetLayoutMap(window->m_nTouchLayoutIndex)
                                : nullptr;
        // The small numbers differ by kind of fact (1 and 2, 3 and 4, 5 and 6), so a hidden
        // control is not mixed in as the same value as a missing scene.
        h = mix(h, scene != nullptr ? 5 : 6);
        if (map != nullptr)
            for (tessel::CABase* placed : map->m_vPlaced)
                h = mix(h, placed != nullptr && placed->isVisible() ? 3 : 4);
    }
    if (auto* list = dynamic_cast<tessel::List*>(c))
        h = mix(h, list->m_vItems.size());
    // Packs both counts into one value: 3 children and 1 popup give 3 * 65536 + 1 = 196609, while
    // 1 child and 3 popups give 65539.
    h = mix(h, static_cast<uint64_t>(c->getComponentsCount()) << 16 | static_cast<uint64_t>(c->getPopComponentsCount()));
    for (int i = 0; i < c->getComponentsCount(); ++i)
        if (Component* child = c->getComponent(i))
            if (!ScreenHarness::isTransient(child))
                shapeOf(child, h);
    for (int i = 0; i < c->getPopComponentsCount(); ++i)
        if (Component* pop = c->getPopComponent(i))
            if (!ScreenHarness::isTransient(pop))
                shapeOf(pop, h);
}

} // namespace

// The replay line uses walked, counted from the walk's first step, not the steps of the last run.
// After run(100), a second run that stops at step 120 has 21 steps but replays with 121.
std::string WalkReport::text(const WalkConfig& config) const {
    std::string out = "random walk, seed " + std::to_string(config.seed) + " on \"" + config.scenario + "\", " +
                      std::to_string(walked) + " steps: " + (passed ? std::string("passed") : failure) + "\n";
    out += "replay: lumora-walk --scenario " + config.scenario + " --seed " + std::to_string(config.seed) +
           " --steps " + std::to_string(walked) + "\n";
    if (!passed) {
        out += "the last " + std::to_string(lastSteps.size()) + " steps:\n";
        for (const std::string& s : lastSteps)
            out += "  " + s + "\n";
    }
    return out;
}

RandomWalk::RandomWalk() = default;

RandomWalk::~RandomWalk() {
    // A newer walk may have taken over the globals, and then they are left alone. The terminate
    // handler and sanitizer callback stay installed, but print nothing once the pointers are null.
    if (g_walk == this) {
        g_walk = nullptr;
        g_config = nullptr;
        g_report = nullptr;
        appSetExitFunction(nullptr);
    }
}

// Returns false so that start can store the reason and leave in one statement.
bool RandomWalk::fail(const std::string& why) {
    m_sError = why;
    return false;
}

bool RandomWalk::start(const WalkConfig& config) {
    m_config = config;
    m_rng.seed(config.seed);
    ScreenHarness::Options options;
    options.standin = true;
    options.display = config.display;
    if (!m_harness.start(options))
        return fail(m_harness.error());
    std::vector<standin::ScenarioEntry> entries;
    if (config.scenario == "play")
        entries = standin::playScenario();
    else if (config.scenario == "play-extremes")
        entries = standin::playExtremesScenario();
    else
        return fail("no scenario named \"" + config.scenario + "\" (play or play-extremes)");
    standin::addEntries(m_harness.server()->scenario(), entries);
    m_harness.server()->scenario().setAnyListedZone(standin::playScenarioRules().anyListedZone);
    // Headless, no frame is read: nothing is rasterised or uploaded.
    m_harness.setPixels(m_harness.windowed());
    m_harness.setPicturePixels(m_harness.windowed());
    // The pointers are set before the hooks below, so a crash while entering the game already has
    // a report to print.
    g_walk = this;
    g_config = &m_config;
    g_report = &m_report;
    // The symbol is weak: without a sanitizer linked in its address is null, and calling it would
    // crash.
    if (__sanitizer_set_death_callback != nullptr)
        __sanitizer_set_death_callback(&onSanitizerReport);
    std::set_terminate(&onTerminate);
    appSetExitFunction(&exitThrows);
    if (!m_harness.enterGame("walk"))
        return fail(m_harness.error());
    return true;
}

// Pumping until the queue is neither busy nor holding requests keeps the next input from racing
// the replies to this tick's requests, which a replay by seed depends on.
void RandomWalk::frame() {
    m_harness.tick();
    tessel::ProtocolTransfer* queue = m_harness.root()->m_pProtocolTransfer;
    m_harness.pumpRequestsUntil([&] { return !queue->isBusy() && queue->queuedCount() == 0; });
}

// A tick between press and release lets the client handle them in separate frames, as with a real
// finger.
void RandomWalk::tapAt(int x, int y) {
    m_harness.touchDown(x, y);
    frame();
    m_harness.touchUp(x, y);
    frame();
}

void RandomWalk::drag(int x0, int y0, int x1, int y1) {
    m_harness.touchDown(x0, y0);
    frame();
    const int moves = 2;
    for (int i = 1; i <= moves; ++i) {
        // Multiplying before dividing keeps the halfway point: from x = 100 to 300 the moves go to
        // 200 and then 300, whereas i / moves alone would be 0 at first.
        m_harness.touchMove(x0 + (x1 - x0) * i / moves, y0 + (y1 - y0) * i / moves);
        frame();
    }
    m_harness.touchUp(x1, y1);
    frame();
}

void RandomWalk::back() {
    m_harness.pressKey(tessel::SceneBase::kKeyBack);
    frame();
    frame();
}

std::vector<RandomWalk::Target> RandomWalk::targets() const {
    return m_harness.tapTargets();
}

uint64_t RandomWalk::fingerprint() const {
    uint64_t h = 14695981039346656037ull;
    Component* root = m_harness.root();
    if (root == nullptr)
        return h;
    const auto& live = tessel::SceneManager::getInstance()->m_mapScene;
    // Mixing in the id under which the current scene is registered tells apart two ids whose
    // scenes have the same class and structure.
    for (const auto& entry : live)
        if (entry.second == m_harness.current())
            h = mix(h, static_cast<uint64_t>(entry.first));
    shapeOf(root, h);
    return h;
}

std::string RandomWalk::screenName() const {
    Component* screen = m_harness.current();
    std::string name = ScreenHarness::className(screen);
    Component* root = m_harness.root();
    // A popup on the root is named ahead of one on the screen, giving names of the form
    // Screen+Popup.
    Component* top = root != nullptr ? root->getPopComponent() : nullptr;
    if (top == nullptr && screen != nullptr)
        top = screen->getPopComponent();
    if (top != nullptr && !ScreenHarness::isTransient(top))
        name += "+" + ScreenHarness::className(top);
    return name;
}

void RandomWalk::note(int index, const std::string& what) {
    std::string line = "#" + std::to_string(index) + " [" + screenName() + "] " + what;
    if (m_config.trace) {
        std::printf("%s\n", line.c_str());
        // Flushed at once, so the line is out even if the step it announces ends the process.
        std::fflush(stdout);
    }
    m_journal.push_back(std::move(line));
    if (m_journal.size() > kJournalSteps)
        m_journal.pop_front();
    // Copied on each note, since the crash hooks read the report and not the journal.
    m_report.lastSteps.assign(m_journal.begin(), m_journal.end());
}

namespace {

// A control is identified by its rectangle alone, so two controls with the same rectangle count as
// one when probing.
std::string keyOf(const RandomWalk::Target& t) {
    return std::to_string(t.x) + "," + std::to_string(t.y) + "," + std::to_string(t.w) + "," + std::to_string(t.h);
}

std::string point(int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

} // namespace

// Random choice gives about 70 taps, 15 drags and 15 back keys in 100, and half of the taps aim at
// a known control if there is one. With probe set nothing is drawn: the back key comes first, then
// each control not yet tried.
RandomWalk::Input RandomWalk::choose(bool probe) {
    Input in;
    auto tapOn = [&](const Target& t, const char* why) {
        // Random taps on a control are remembered too, so a later probe of the same screen does
        // not repeat them.
        m_tried.insert(keyOf(t));
        in.kind = Input::Tap;
        // The middle of the control, rounded down: x = 10 and a width of 25 give 22.
        in.x0 = t.x + t.w / 2;
        in.y0 = t.y + t.h / 2;
        in.what = "tap " + point(in.x0, in.y0) + " on " + t.what + why;
    };
    if (probe) {
        if (!m_bTriedBack) {
            m_bTriedBack = true;
            in.kind = Input::Back;
            in.what = "back key (probing an unchanged screen)";
            return in;
        }
        for (const Target& t : targets()) {
            if (m_tried.count(keyOf(t)) == 0) {
                tapOn(t, " (probing an unchanged screen)");
                return in;
            }
        }
        // Back and the visible controls are used up, so the input goes back without a kind and
        // step reports a stuck screen.
        return in;
    }
    const uint32_t kind = draw(100);
    if (kind < 70) {
        if (draw(2) == 0) {
            const std::vector<Target> all = targets();
            if (!all.empty()) {
                tapOn(all[draw(static_cast<uint32_t>(all.size()))], "");
                return in;
            }
        }
        in.kind = Input::Tap;
        in.x0 = static_cast<int>(draw(ScreenHarness::kWidth));
        in.y0 = static_cast<int>(draw(ScreenHarness::kHeight));
        in.what = "tap " + point(in.x0, in.y0);
        return in;
    }
    if (kind < 85) {
        in.kind = Input::Drag;
        in.x0 = static_cast<int>(draw(ScreenHarness::kWidth));
        in.y0 = static_cast<int>(draw(ScreenHarness::kHeight));
        in.x1 = static_cast<int>(draw(ScreenHarness::kWidth));
        in.y1 = static_cast<int>(draw(ScreenHarness::kHeight));
        in.what = "drag " + point(in.x0, in.y0) + " to " + point(in.x1, in.y1);
        return in;
    }
    m_bTriedBack = true;
    in.kind = Input::Back;
    in.what = "back key";
    return in;
}

void RandomWalk::give(const Input& input) {
    switch (input.kind) {
    case Input::Tap:
        tapAt(input.x0, input.y0);
        break;
    case Input::Drag:
        drag(input.x0, input.y0, input.x1, input.y1);
        break;
    case Input::Back:
        back();
        break;
    case Input::None:
        break;
    }
}

bool RandomWalk::playFight() {
    // Looked up afresh each time, because a tick may replace the current scene and an older
    // pointer could then dangle.
    auto fight = [&] { return dynamic_cast<tessel::CXFightScene*>(m_harness.current()); };
    // A screen without a running fight passes straight through and is not added to the fight
    // count.
    if (fight() == nullptr || fight()->isFightOver())
        return true;
    // The bound counts passes; one that taps runs two frames, one that waits runs a single frame.
    for (int i = 0; i < kFightTicks; ++i) {
        tessel::CXFightScene* f = fight();
        if (f == nullptr || f->isFightOver()) {
            ++m_report.fights;
            return true;
        }
        // The story lines and dialogs of a fight wait for a tap.
        if (f->isFightDialogShowed())
            tapAt(400, 200);
        else
            frame();
    }
    return false;
}

bool RandomWalk::checkWaiting() {
    auto* scene = dynamic_cast<tessel::SceneBase*>(m_harness.current());
    // With no dialog up both marks are reset, so the next dialog starts with a fresh deadline.
    if (scene == nullptr || scene->m_pWaitingDialog == nullptr) {
        m_nWaitingDeadline = 0;
        m_nWaitingTaskStart = -1;
        return true;
    }
    const tessel::ProtocolTransfer* queue = m_harness.root()->m_pProtocolTransfer;
    const uint64_t now = m_harness.now();
    // Each request the dialog waits for may take its time-out once for every try.
    if (queue->isBusy() && queue->m_llTaskStartTime != m_nWaitingTaskStart) {
        m_nWaitingTaskStart = queue->m_llTaskStartTime;
        const int32_t cmd = queue->m_stCurTask.cmd;
        const bool longLimit = cmd == tessel::ProtocolTransfer::kCmdGetModuleConfig ||
                               cmd == tessel::ProtocolTransfer::kCmdCheckClientPatch;
        // The first try counts as well: a time-out of 10000 ms with 2 retries allows 30000 ms.
        const uint64_t limit = static_cast<uint64_t>(longLimit ? tessel::ProtocolTransfer::kLongTimeoutMs
                                                               : tessel::ProtocolTransfer::kTimeoutMs) *
                               static_cast<uint64_t>(queue->m_nMaxRetry + 1);
        // Taking the maximum means that a later request can extend the deadline but not shorten
        // it.
        m_nWaitingDeadline = std::max(m_nWaitingDeadline, static_cast<uint64_t>(m_nWaitingTaskStart) + limit);
    } else if (m_nWaitingDeadline == 0) {
        // A dialog up before any request was seen gets one allowance from now; later steps leave
        // it alone, since the deadline is no longer 0.
        m_nWaitingDeadline =
            now + static_cast<uint64_t>(tessel::ProtocolTransfer::kTimeoutMs) * static_cast<uint64_t>(queue->m_nMaxRetry + 1);
    }
    return now <= m_nWaitingDeadline;
}

bool RandomWalk::step(int index) {
    // If kStuckSteps were 30 and the screen last changed in step 11, m_nSameSince would be 12 and
    // probing would begin at step 42.
    const bool probe = index - m_nSameSince >= kStuckSteps;
    const uint64_t before = m_harness.now();
    const Input input = choose(probe);
    if (input.kind == Input::None) {
        m_report.failure = "step " + std::to_string(index) + ": " + screenName() + " stayed unchanged for " +
                           std::to_string(index - m_nSameSince) +
                           " steps though the back key and every visible control were tried";
        return false;
    }
    // Journaled first, so a report during the step names it.
    note(index, input.what);
    give(input);
    for (int i = 0; i < kSettleTicks; ++i)
        frame();
    if (!playFight()) {
        m_report.failure = "step " + std::to_string(index) + ": a fight did not end within " +
                           std::to_string(kFightTicks) + " ticks";
        return false;
    }
    // Counted after the input and any fight, so this is the screen the step led to, while the
    // journal names the one it began on.
    ++m_report.screens[screenName()];
    m_report.testMs += m_harness.now() - before;
    if (!checkWaiting()) {
        m_report.failure = "step " + std::to_string(index) + ": a waiting dialog on " + screenName() +
                           " outlasted its request's time-out and retries";
        return false;
    }
    const uint64_t print = fingerprint();
    if (print != m_nPrint) {
        m_nPrint = print;
        // The new screen is first faced by the next step. The tried marks belong to the old screen
        // and must go with it, or probing would skip controls here.
        m_nSameSince = index + 1;
        m_bTriedBack = false;
        m_tried.clear();
    }
    return true;
}

WalkReport RandomWalk::run(int steps) {
    // Assigned in place, so g_report stays valid; the journal carries over from earlier runs
    // because lastSteps would otherwise start empty.
    m_report = WalkReport();
    m_report.lastSteps.assign(m_journal.begin(), m_journal.end());
    if (m_nNextStep == 0) {
        // The very first run needs a starting hash to compare with; later runs go on with the one
        // they left off at.
        m_nPrint = fingerprint();
        m_nSameSince = 0;
    }
    const int first = m_nNextStep;
    for (int i = first; i < first + steps; ++i) {
        // Advanced before the step is taken, so a run after a failed one continues with the next
        // index.
        m_nNextStep = i + 1;
        m_report.steps = i + 1 - first;
        m_report.walked = i + 1;
        bool ok = false;
        try {
            ok = step(i);
        } catch (const ClientExited& e) {
            // This handler has to stand before the one for std::exception, from which ClientExited
            // derives.
            m_report.failure = "step " + std::to_string(i) + ": " + e.what();
        } catch (const std::exception& e) {
            m_report.failure = "step " + std::to_string(i) + ": an uncaught exception: " + e.what();
        }
        if (!ok) {
            m_report.passed = false;
            break;
        }
        // A closed harness ends the run early without marking it as failed.
        if (m_harness.closed())
            break;
    }
    return m_report;
}

} // namespace walktest
