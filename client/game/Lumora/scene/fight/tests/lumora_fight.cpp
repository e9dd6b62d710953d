// lumora-fight: plays one battle report in the real client through the fight
// runner, in a window when a display is there (the mouse works the control
// bar, skip, speed and story lines as a finger does on the phone) and headless
// otherwise. The report is a fixture (the won one or the long one) or a seeded
// random one. The window stays open on what follows the fight until it is
// closed; a headless run ends with the fight. What the player changes (the
// control bar, the speed level, a story line, the round, the end) is logged, so
// a test driving the window can follow it. Game time is the runner's test
// clock, one frame per tick; a window paces the ticks to real time.
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "CSprite.h"
#include "CXFightManager.h"
#include "CXFightScene.h"
#include "CommData.h"
#include "FightTesting.h"
#include "LMGameSystem.h"
#include "SystemManager.h"
#include "app_os.h"
#include "display.h"

namespace {

const char kUsage[] = "usage: lumora-fight [--display=egl|sdl2] [--report won|long | --seed N [--invalid]]\n"
                      "                    [--para TYPE,SKIP,FROM,BG] [--vip LEVEL] [--ticks N]\n"
                      "                    [--screenshot FILE --at TICK]\n";

struct Options {
    std::string display;
    std::string report = "won";
    bool named = false; // --report given
    long seed = -1;     // -1: the named report
    bool invalid = false;
    tessel::tag_FightPara para{tessel::FIGHT_TYPE_PVP, 0, tessel::BATTLE_FROM_PVP, -1};
    int vip = 0;
    int ticks = -1; // -1: the generator's limit for the report
    std::string screenshot;
    int at = -1;
};

bool parseInt(const std::string& text, long low, long high, long& out) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != 0 || v < low || v > high) {
        return false;
    }
    out = v;
    return true;
}

// Four comma-separated numbers, the fields of the fight parameters in order.
bool parsePara(const std::string& text, tessel::tag_FightPara& para) {
    int32_t* fields[4] = {&para.m_nFightType, &para.m_nSkipType, &para.m_eBattleFrom, &para.m_nBgIndex};
    size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        const size_t comma = text.find(',', start);
        if ((i < 3) != (comma != std::string::npos)) {
            return false;
        }
        long v = 0;
        if (!parseInt(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start), -1, 99, v)) {
            return false;
        }
        *fields[i] = static_cast<int32_t>(v);
        start = comma + 1;
    }
    return true;
}

// Takes "--name=value" or "--name value"; error names the faulty option.
bool parseOptions(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--invalid") {
            o.invalid = true;
            continue;
        }
        std::string value;
        const size_t eq = arg.find('=');
        if (eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        } else if (i + 1 < argc) {
            value = argv[++i];
        } else {
            error = arg + " needs a value";
            return false;
        }
        long n = 0;
        bool ok = true;
        if (arg == "--display") {
            o.display = value;
        } else if (arg == "--report") {
            o.report = value;
            o.named = true;
            ok = value == "won" || value == "long";
        } else if (arg == "--seed") {
            ok = parseInt(value, 0, UINT32_MAX, o.seed);
        } else if (arg == "--para") {
            ok = parsePara(value, o.para);
        } else if (arg == "--vip") {
            ok = parseInt(value, 0, 99, n);
            o.vip = static_cast<int>(n);
        } else if (arg == "--ticks") {
            ok = parseInt(value, 1, INT_MAX, n);
            o.ticks = static_cast<int>(n);
        } else if (arg == "--screenshot") {
            o.screenshot = value;
            ok = !value.empty();
        } else if (arg == "--at") {
            ok = parseInt(value, 1, INT_MAX, n);
            o.at = static_cast<int>(n);
        } else {
            error = "unknown option " + arg;
            return false;
        }
        if (!ok) {
            error = "bad value for " + arg + ": \"" + value + "\"";
            return false;
        }
    }
    if (o.screenshot.empty() != (o.at < 0)) {
        error = "--screenshot and --at go together";
        return false;
    }
    if (o.named && o.seed >= 0) {
        error = "--report and --seed exclude each other";
        return false;
    }
    if (o.invalid && o.seed < 0) {
        error = "--invalid needs --seed";
        return false;
    }
    return true;
}

int attackCount(const ORVL::TPKReport& report) {
    int attacks = 0;
    for (const ORVL::TOneRoundData& round : report.rounds) {
        for (const ORVL::TPkSingleData& turn : round.turns) {
            attacks += static_cast<int>(turn.attacks.size());
        }
    }
    return attacks;
}

// Logs what the player sees change: the control bar with its two buttons, the
// speed level, a story line, the round counter and the end of the fight.
class FightLog {
public:
    explicit FightLog(fighttest::FightRunner& runner) : m_runner(runner) {}

    void observe(int ticks) {
        if (m_over) {
            return;
        }
        tessel::CXFightScene* scene = m_runner.scene();
        // Replays and shows leave the battle scene as they end.
        if (scene == nullptr || scene->isFightOver()) {
            m_over = true;
            appLog("lumora-fight: fight over after %d ticks, %d of %d rounds played", ticks, m_played, m_rounds);
            return;
        }
        // The end step runs a tick after the state turns to the end, so these still tell
        // a skip (rounds left) from the last round's end.
        tessel::CXFightManager* manager = scene->getFightManager();
        m_rounds = static_cast<int>(manager->getPKReport().rounds.size());
        m_played = manager->getCurrRound() < m_rounds ? manager->getCurrRound() : m_rounds;
        tessel::CSprite* speed = scene->getSpeedButton();
        tessel::CSprite* skip = scene->getSkipButton();
        const bool bar = skip->isVisible();
        if (bar != m_bar) {
            m_bar = bar;
            if (bar) {
                appLog("lumora-fight: control bar shown: speed %d,%d %dx%d skip %d,%d %dx%d", speed->getX(),
                       speed->getY(), speed->getWidth(), speed->getHeight(), skip->getX(), skip->getY(),
                       skip->getWidth(), skip->getHeight());
            } else {
                appLog("lumora-fight: control bar hidden");
            }
        }
        if (scene->getSpeedLevel() != m_speed) {
            m_speed = scene->getSpeedLevel();
            appLog("lumora-fight: speed level %d, factor %.1f", m_speed,
                   tessel::SystemManager::getSystemInstance()->getCocosFPSSpeed());
        }
        if (scene->isFightDialogShowed() != m_story) {
            m_story = !m_story;
            appLog(m_story ? "lumora-fight: story line shown; a tap goes on" : "lumora-fight: story line hidden");
        }
        if (scene->getRoundNum() != m_round) {
            m_round = scene->getRoundNum();
            appLog("lumora-fight: round %d", m_round);
        }
    }

private:
    fighttest::FightRunner& m_runner;
    bool m_bar = false;
    bool m_over = false;
    bool m_story = false;
    int m_speed = -1;
    int m_round = 0;
    int m_rounds = 0; // of the report
    int m_played = 0; // rounds ended so far
};

} // namespace

int main(int argc, char** argv) {
    Options o;
    std::string error;
    if (!parseOptions(argc, argv, o, error)) {
        std::fprintf(stderr, "lumora-fight: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    std::string reason;
    fighttest::FightRunner::Options runnerOptions;
    runnerOptions.display = chooseDisplayName(o.display, &reason);
    if (runnerOptions.display == "sdl2" && !o.screenshot.empty()) {
        std::fprintf(stderr, "lumora-fight: --screenshot is for headless runs (--display=egl)\n%s", kUsage);
        return 2;
    }
    appLog("lumora-fight: display driver %s (%s)", runnerOptions.display.c_str(), reason.c_str());

    fighttest::FightRunner runner;
    if (!runner.start(runnerOptions)) {
        appLog("lumora-fight: the client did not start: %s", runner.error().c_str());
        return 1;
    }
    ORVL::TPKReport report;
    std::string name = o.report;
    if (o.seed >= 0) {
        fighttest::ReportGenerator generator(static_cast<uint32_t>(o.seed));
        int mended = 0;
        report = o.invalid ? generator.invalid(&mended) : generator.valid();
        name = (o.invalid ? "invalid seed " : "seed ") + std::to_string(o.seed);
        if (o.invalid) {
            name += " (" + std::to_string(mended) + " log lines of mended cases to come)";
        }
    } else {
        report = o.report == "long" ? fighttest::longFixtureReport() : fighttest::wonFixtureReport();
    }
    appLog("lumora-fight: report %s: %zu rounds, %d attacks, result %d", name.c_str(), report.rounds.size(),
           attackCount(report), report.result);
    runner.harness().root()->getCommData()->m_stProfile.vip.vipLvl = o.vip;
    runner.setReport(report);
    if (!runner.showFight(tessel::SCENE_WORLD_MAP, &o.para)) {
        appLog("lumora-fight: the battle scene did not come up");
        return 1;
    }

    FightLog log(runner);
    log.observe(0);
    bool shot = false;
    int shotTick = -1;
    if (!o.screenshot.empty()) {
        runner.harness().setPixels(true);
    }
    runner.setTickObserver([&](int ticks) {
        log.observe(ticks);
        // A tap on a story line takes two ticks, so the frame is the first at or after the one asked for.
        if (o.at >= 0 && shotTick < 0 && ticks >= o.at) {
            shotTick = ticks;
            shot = runner.harness().screenshot(o.screenshot);
        }
    });
    const bool windowed = runner.harness().windowed();
    // In a window the person may watch as long as they like; headless runs are bounded.
    const int limit = windowed ? INT_MAX : o.ticks > 0 ? o.ticks : fighttest::ReportGenerator::tickLimit(report);
    const int ticks = runner.runToEnd(limit);
    if (windowed) {
        if (ticks < 0) {
            appLog("lumora-fight: the window was closed during the fight");
        }
        // What follows the fight (the result panel or the caller) stays until the window closes.
        runner.tickUntil([&runner] { return runner.harness().closed(); }, INT_MAX);
        return 0;
    }
    if (ticks < 0) {
        appLog("lumora-fight: the fight did not end within %d ticks", limit);
        return 1;
    }
    if (!o.screenshot.empty()) {
        if (!shot) {
            if (shotTick < 0) {
                appLog("lumora-fight: no screenshot: the fight ended at tick %d, before tick %d", ticks, o.at);
            } else {
                appLog("lumora-fight: the screenshot of tick %d could not be written to %s", shotTick,
                       o.screenshot.c_str());
            }
            return 1;
        }
        std::printf("screenshot: %s (tick %d)\n", o.screenshot.c_str(), shotTick);
    }
    return 0;
}
