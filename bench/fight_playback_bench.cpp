// A whole fight played in the real client, headless on EGL, the way a player sees
// it at the top speed (level 2 of "fightSpeed", factor 2.8): a large report (five
// fighters a side, each with a beauty and three passive skills, battlefield lists
// of seven beauties, over 200 attacks of every type 0 to 16) through the battle's
// real attack builders. Ticks run back to back under the test clock; each tick's
// engine work is timed apart for the root's handle (scheduler, playback, actions,
// tree, deferred deletion) and for the draw (the GL calls and the GL driver
// finishing the frame), against the frame budget of 1000 / 60 ms.
#include <benchmark/benchmark.h>

#include <GLES/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "CXFightScene.h"
#include "CommData.h"
#include "FightTesting.h"
#include "LMGameSystem.h"
#include "MessageFixtures.h"
#include "SystemManager.h"
#include "app_render.h"

using namespace tessel;

namespace {

const int kFighters = 5;
const int kTopSpeedLevel = 2;

int64_t steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Five rounds, fighter k of each side in round k; each round holds the attacks of
// every type's report (the skills and edge values its builders know), thirteen a turn.
ORVL::TPKReport largeReport() {
    const int32_t beauties[] = {1001, 1002, 1005};
    ORVL::fixtures::PkReportBuilder b;
    b.result(1).fightType(1);
    for (int i = 0; i < kFighters; ++i) {
        b.selfCard(1 + i, 1000000, 10, beauties[i % 3]).oppCard(2 + i, 1000000, 10, beauties[(i + 1) % 3]);
    }
    ORVL::TPKReport report = b.build();
    for (auto* side : {&report.selfProfiles, &report.oppProfiles}) {
        for (ORVL::TPkUserProfile& p : *side) {
            p.beautyName = "beauty" + std::to_string(p.beautyId);
            p.buffSkillIds = {fighttest::kAllTypesSkill, fighttest::kTypes2And8Skill, fighttest::kGeneralKindSkill};
        }
    }
    report.selfBattlefieldList = {1001, 1002, 1005, 1001, 1002, 1005, 1001};
    report.oppBattlefieldList = {1002, 1005, 1001, 1002, 1005, 1001, 1002};
    report.selfBattlefieldId = 2;
    report.oppBattlefieldId = 2;

    std::vector<ORVL::TAttackData> attacks;
    for (int32_t type = 0; type <= 16; ++type) {
        const ORVL::TPKReport one = fighttest::attackTypeReport(type);
        const auto& typeAttacks = one.rounds.front().turns.front().attacks;
        attacks.insert(attacks.end(), typeAttacks.begin(), typeAttacks.end());
    }
    for (int k = 1; k <= kFighters; ++k) {
        ORVL::TOneRoundData round;
        round.changeSide = 0;
        round.selfFighterId = k;
        round.oppFighterId = k;
        round.firstHand = k % 2;
        for (size_t i = 0; i < attacks.size(); i += 13) {
            ORVL::TPkSingleData turn;
            turn.attacks.assign(attacks.begin() + static_cast<long>(i),
                                attacks.begin() + static_cast<long>(std::min(i + 13, attacks.size())));
            round.turns.push_back(turn);
        }
        report.rounds.push_back(round);
    }
    return report;
}

int attackCount(const ORVL::TPKReport& report) {
    int n = 0;
    for (const ORVL::TOneRoundData& round : report.rounds) {
        for (const ORVL::TPkSingleData& turn : round.turns) {
            n += static_cast<int>(turn.attacks.size());
        }
    }
    return n;
}

// One client per process (the root is made once); started by the first run.
std::unique_ptr<fighttest::FightRunner>& runner() {
    static std::unique_ptr<fighttest::FightRunner> instance;
    return instance;
}

void BM_FightPlayback_LargeReportAtTopSpeed(benchmark::State& state) {
    if (runner() == nullptr) {
        runner() = std::make_unique<fighttest::FightRunner>();
        if (!runner()->start()) {
            state.SkipWithError(("the client did not start: " + runner()->error()).c_str());
            return;
        }
    }
    fighttest::FightRunner& fight = *runner();
    screentest::ScreenHarness& harness = fight.harness();
    harness.setPixels(true);
    const ORVL::TPKReport report = largeReport();
    const int limit = fighttest::ReportGenerator::tickLimit(report);

    int ticks = 0;
    int64_t handleSum = 0, handleMax = 0, drawSum = 0, drawMax = 0;
    float speed = 0.0f;
    int64_t tickMs = 0;
    for (auto _ : state) {
        harness.root()->getCommData()->m_mapLocalConfig[CXFightScene::kSpeedKey][0] = kTopSpeedLevel;
        fight.setReport(report);
        // A replay (type 6) returns to its caller without a result panel.
        const tag_FightPara para{FIGHT_TYPE_REPLAY, 0, 7, -1};
        if (!fight.showFight(SCENE_WORLD_MAP, &para)) {
            state.SkipWithError("the battle scene did not come up");
            return;
        }
        for (;;) {
            CXFightScene* scene = fight.scene();
            if (scene == nullptr || scene->isFightOver()) {
                break;
            }
            if (ticks == limit) {
                state.SkipWithError("the fight did not end within its tick limit");
                return;
            }
            harness.tick();
            if (speed == 0.0f) {
                // The battle's rate and speed, read once the scene runs.
                speed = SystemManager::getSystemInstance()->getCocosFPSSpeed();
                tickMs = appGetTimePerFrame();
            }
            int64_t handleNs = 0, drawNs = 0;
            appGetLastTickWork(&handleNs, &drawNs);
            const int64_t finishStart = steadyNs();
            glFinish();
            drawNs += steadyNs() - finishStart;
            ++ticks;
            handleSum += handleNs;
            handleMax = std::max(handleMax, handleNs);
            drawSum += drawNs;
            drawMax = std::max(drawMax, drawNs);
        }
        harness.tick(2);
    }
    const double runs = static_cast<double>(state.iterations());
    const double perTick = ticks > 0 ? 1e-6 / ticks : 0.0;
    state.counters["attacks"] = attackCount(report);
    state.counters["speed"] = speed;
    state.counters["ticks_per_fight"] = ticks / runs;
    state.counters["handle_mean_ms"] = static_cast<double>(handleSum) * perTick;
    state.counters["handle_max_ms"] = static_cast<double>(handleMax) * 1e-6;
    state.counters["draw_mean_ms"] = static_cast<double>(drawSum) * perTick;
    state.counters["draw_max_ms"] = static_cast<double>(drawMax) * 1e-6;
    // The budget a frame has at 60 frames per second, and the tick the scene's project rate gives.
    state.counters["frame_budget_ms"] = 1000 / 60;
    state.counters["tick_ms"] = static_cast<double>(tickMs);
}
// A fight lasts minutes of ticks; one is enough for stable means.
BENCHMARK(BM_FightPlayback_LargeReportAtTopSpeed)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    // Headless: the EGL pbuffer and no sound device, as in the tests.
    setenv("APP_DISPLAY", "egl", 1);
    setenv("APP_AUDIO", "null", 1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The client finishes as the shell finishes it, before the statics go.
    runner().reset();
    return 0;
}
