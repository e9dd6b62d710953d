// lumora-walk: replays one seeded random walk of the real client from the home
// (RandomWalk.h), headless, or in a window with --display=sdl2 to watch it.
// It prints the walk's report (on a failure the seed and the last 50 steps),
// the screens it spent its steps on and what the steps cost, and exits 1 when
// the walk failed.
#include <getopt.h>
#include <sys/resource.h>

#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "RandomWalk.h"

namespace {

const char kUsage[] = "usage: lumora-walk [--scenario play|play-extremes] [--seed N] [--steps M]\n"
                      "                   [--display=egl|sdl2] [--trace]\n";

bool parseNumber(const std::string& text, long long low, long long high, long long& out) {
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != 0 || v < low || v > high)
        return false;
    out = v;
    return true;
}

// "--name=value" or "--name value"; false, naming the option, on a bad one.
bool parseOptions(int argc, char** argv, walktest::WalkConfig& c, std::string& error) {
    static const option kOptions[] = {{"scenario", required_argument, nullptr, 'c'},
                                      {"seed", required_argument, nullptr, 's'},
                                      {"steps", required_argument, nullptr, 'n'},
                                      {"display", required_argument, nullptr, 'd'},
                                      {"trace", no_argument, nullptr, 't'},
                                      {nullptr, 0, nullptr, 0}};
    opterr = 0;
    int opt = 0;
    while ((opt = getopt_long(argc, argv, "", kOptions, nullptr)) != -1) {
        const std::string value = optarg != nullptr ? optarg : "";
        long long n = 0;
        if (opt == 'c' && (value == "play" || value == "play-extremes")) {
            c.scenario = value;
        } else if (opt == 's' && parseNumber(value, 0, UINT32_MAX, n)) {
            c.seed = static_cast<uint32_t>(n);
        } else if (opt == 'n' && parseNumber(value, 0, INT_MAX, n)) {
            c.steps = static_cast<int>(n);
        } else if (opt == 'd' && (value == "egl" || value == "sdl2")) {
            c.display = value;
        } else if (opt == 't') {
            c.trace = true;
        } else {
            // The option as given: "--seed=x", or "--seed" followed by its value.
            std::string given = argv[optind - 1];
            if (optarg != nullptr && given == optarg && optind >= 3)
                given = std::string(argv[optind - 2]) + " " + given;
            error = "bad option " + given;
            return false;
        }
    }
    if (optind < argc) {
        error = std::string("unexpected ") + argv[optind];
        return false;
    }
    return true;
}

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    walktest::WalkConfig config;
    std::string error;
    if (!parseOptions(argc, argv, config, error)) {
        std::fprintf(stderr, "lumora-walk: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    // Local time is UTC+8, as in the tests, so the walk replays theirs.
    setenv("TZ", "CST-8", 1);
    tzset();
    walktest::RandomWalk walk;
    if (!walk.start(config)) {
        std::fprintf(stderr, "lumora-walk: %s\n", walk.error().c_str());
        return 1;
    }
    const double cpu0 = cpuSeconds();
    const auto wall0 = std::chrono::steady_clock::now();
    const walktest::WalkReport report = walk.run();
    const double cpu = cpuSeconds() - cpu0;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    std::printf("%s", report.text(config).c_str());
    std::printf("%zu screens, %d fights, %.1f s on the test clock\n", report.screens.size(), report.fights,
                static_cast<double>(report.testMs) / 1000.0);
    for (const auto& [screen, steps] : report.screens)
        std::printf("  %6d  %s\n", steps, screen.c_str());
    std::printf("%d steps in %.1f s (%.0f steps a second), %.1f CPU-seconds\n", report.steps, wall,
                wall > 0 ? report.steps / wall : 0.0, cpu);
    return report.passed ? 0 : 1;
}
