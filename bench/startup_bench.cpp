// The client's start and exit as a player waits for them: the real `lumora` of
// this build run headless (EGL pbuffer, no sound) for one frame, a fresh process
// and a fresh data folder each iteration. The first frame: from the spawn to the
// return of the first buffer swap, which a preloaded probe (startup_swap_probe)
// reports; the exit: from there to the end of the process. The iteration time is
// that wall time (manual time); the counters give the CPU time of the same stretch
// and the worst run's wall time (the exit must stay short in every run, not only
// in most).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct StartupRun {
    bool ok = false;
    std::string error;
    double firstFrameSeconds = 0;
    double exitSeconds = 0;
    double firstFrameCpuSeconds = 0;
    double exitCpuSeconds = 0;
};

long long monotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

double seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

// One run of `lumora --frames 1`, its output discarded; lookupMs above 0 makes
// every name look-up of the process take that long (the probe's slow resolver).
StartupRun runClientOnce(long lookupMs) {
    StartupRun run;
    char dataTemplate[] = "/tmp/startup-bench-XXXXXX";
    if (mkdtemp(dataTemplate) == nullptr) {
        run.error = "no temporary data folder";
        return run;
    }
    const std::string dataDir = dataTemplate;
    int probe[2];
    if (pipe(probe) != 0) {
        run.error = "no pipe";
        std::filesystem::remove_all(dataDir);
        return run;
    }

    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        if (entry.rfind("APP_DISPLAY=", 0) != 0 && entry.rfind("APP_AUDIO=", 0) != 0 &&
            entry.rfind("LD_PRELOAD=", 0) != 0) {
            env.push_back(entry);
        }
    }
    env.push_back("APP_DISPLAY=egl");
    env.push_back("APP_AUDIO=null");
    env.push_back(std::string("LD_PRELOAD=") + LUMORA_SWAP_PROBE);
    env.push_back("LUMORA_SWAP_PROBE_FD=" + std::to_string(probe[1]));
    if (lookupMs > 0) {
        env.push_back("LUMORA_SWAP_PROBE_LOOKUP_MS=" + std::to_string(lookupMs));
    }
    std::vector<char*> envp;
    for (std::string& e : env) {
        envp.push_back(&e[0]);
    }
    envp.push_back(nullptr);
    std::string binary = std::string(LUMORA_BIN_DIR) + "/lumora";
    std::string frames = "--frames", one = "1", data = "--data";
    std::string dataArg = dataDir;
    char* argv[] = {&binary[0], &frames[0], &one[0], &data[0], &dataArg[0], nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, probe[0]);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const long long start = monotonicNs();
    const int spawned = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(probe[1]);
    if (spawned != 0) {
        close(probe[0]);
        std::filesystem::remove_all(dataDir);
        run.error = binary + " could not be started";
        return run;
    }

    std::string line;
    char buffer[128];
    for (ssize_t n; (n = read(probe[0], buffer, sizeof(buffer))) != 0;) {
        if (n > 0) {
            line.append(buffer, static_cast<size_t>(n));
        }
    }
    close(probe[0]);
    int status = 0;
    rusage usage{};
    const pid_t waited = wait4(pid, &status, 0, &usage);
    const long long end = monotonicNs();
    std::filesystem::remove_all(dataDir);

    long long swapNs = 0, swapCpuNs = 0;
    if (waited != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        run.error = "lumora --frames 1 failed";
    } else if (std::sscanf(line.c_str(), "swap %lld %lld", &swapNs, &swapCpuNs) != 2) {
        run.error = "lumora swapped no frame";
    } else {
        run.ok = true;
        run.firstFrameSeconds = static_cast<double>(swapNs - start) / 1e9;
        run.exitSeconds = static_cast<double>(end - swapNs) / 1e9;
        run.firstFrameCpuSeconds = static_cast<double>(swapCpuNs) / 1e9;
        run.exitCpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime) - run.firstFrameCpuSeconds;
    }
    return run;
}

// The stretch a benchmark times: the first frame, or the exit.
template <bool kExit> void startupStretch(benchmark::State& state, long lookupMs = 0) {
    double cpu = 0;
    double worst = 0;
    for (auto _ : state) {
        const StartupRun run = runClientOnce(lookupMs);
        if (!run.ok) {
            state.SkipWithError(run.error.c_str());
            break;
        }
        const double wall = kExit ? run.exitSeconds : run.firstFrameSeconds;
        state.SetIterationTime(wall);
        worst = std::max(worst, wall);
        cpu += kExit ? run.exitCpuSeconds : run.firstFrameCpuSeconds;
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpu * 1000.0, benchmark::Counter::kAvgIterations);
    state.counters["worst_ms"] = benchmark::Counter(worst * 1000.0);
}

void BM_Startup_FirstFrameSwapped(benchmark::State& state) {
    startupStretch<false>(state);
}
BENCHMARK(BM_Startup_FirstFrameSwapped)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Startup_Exit(benchmark::State& state) {
    startupStretch<true>(state);
}
// More runs than the first frame's: a slow exit may come in a few runs of many.
BENCHMARK(BM_Startup_Exit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The exit while the SDK's first requests still wait on names that take 5 s
// to resolve (the placeholder hosts behind a slow resolver): the exit must not
// wait for them.
void BM_Startup_ExitWhileLookUpsAnswerLate(benchmark::State& state) {
    startupStretch<true>(state, 5000);
}
BENCHMARK(BM_Startup_ExitWhileLookUpsAnswerLate)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
