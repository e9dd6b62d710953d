// The `lumora` program, headless for a few frames: the game takes its own
// options (the gate) out before the shell parses the rest, so they no longer
// stop it as unknown, while an option nobody knows still does. The chosen gate
// shows in the one line the game logs about it. The program takes the SDK road:
// its bridge starts the publisher SDK, which in an empty resource folder finds
// no settings and goes on with empty values.
#include <gtest/gtest.h>

#include <poll.h>
#include <spawn.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct ProgramRun {
    int status = -1;    // exit status; -1 when it did not exit by itself
    std::string output; // stdout and stderr together
};

// Runs the program with args and the test's environment, minus the gates'
// variables, plus extraEnv; a hung child is killed after a generous bound.
ProgramRun runLumora(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        if (entry.rfind("LUMORA_GATE_", 0) != 0 && entry.rfind("LUMORA_PLATFORM_", 0) != 0 &&
            entry.rfind("APP_DISPLAY=", 0) != 0)
            env.push_back(entry);
    }
    env.push_back("APP_DISPLAY=egl");
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    std::vector<std::string> all{LUMORA_EXE};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv, envp;
    for (std::string& a : all)
        argv.push_back(&a[0]);
    argv.push_back(nullptr);
    for (std::string& e : env)
        envp.push_back(&e[0]);
    envp.push_back(nullptr);

    ProgramRun run;
    int fds[2];
    if (pipe(fds) != 0)
        return run;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
    posix_spawn_file_actions_adddup2(&fa, fds[1], 2);
    posix_spawn_file_actions_addclose(&fa, fds[0]);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, LUMORA_EXE, &fa, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        return run;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    char buf[4096];
    for (;;) {
        pollfd p{fds[0], POLLIN, 0};
        if (poll(&p, 1, 1000) > 0) {
            const ssize_t n = read(fds[0], buf, sizeof(buf));
            if (n <= 0)
                break; // the child closed its output: it has ended
            run.output.append(buf, static_cast<size_t>(n));
        } else if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            break;
        }
    }
    close(fds[0]);
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    return run;
}

class LumoraExeTest : public ::testing::Test {
protected:
    void SetUp() override {
        char dir[] = "/tmp/lumora_exe_testXXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        m_dir = dir;
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    // A few headless frames in an empty data and resource folder.
    std::vector<std::string> baseArgs() const { return {"--frames", "2", "--data", m_dir, "--res", m_dir}; }

    std::string m_dir;
};

} // namespace

TEST_F(LumoraExeTest, GateOptionsReachTheGameAndUnknownOptionsStillStopTheShell) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::vector<std::string> env;
        const char* gateLine;
    } cases[] = {
        {"both options",
         {"--gate-url=http://127.0.0.1/g/GateServer", "--gate-port=9124"},
         {},
         "game server gate http://127.0.0.1/g/GateServer, port 9124\n"},
        {"options as two words",
         {"--gate-url", "http://127.0.0.1/g/GateServer", "--gate-port", "9126"},
         {},
         "game server gate http://127.0.0.1/g/GateServer, port 9126\n"},
        {"the environment's URL with its own port",
         {},
         {"LUMORA_GATE_URL=http://127.0.0.1:9125/g/GateServer"},
         "game server gate http://127.0.0.1:9125/g/GateServer, port 9125\n"},
        {"the platform gate's options",
         {"--platform-url", "http://127.0.0.1/platform/GateServer", "--platform-port=9127"},
         {},
         "platform gate http://127.0.0.1/platform/GateServer, port 9127\n"},
        {"the platform gate's default",
         {},
         {},
         "platform gate http://gate.lumora.invalid/platform/GateServer, port 8080\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = baseArgs();
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ProgramRun run = runLumora(args, c.env);
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output.find("unknown option"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.gateLine), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("\nchannel:\n"), std::string::npos) << "the SDK did not start: " << run.output;
        const std::string missing = "no settings file in the resource root";
        const size_t first = run.output.find(missing);
        EXPECT_NE(first, std::string::npos) << run.output;
        EXPECT_EQ(run.output.find(missing, first + 1), std::string::npos) << run.output;
    }

    std::vector<std::string> typo = baseArgs();
    typo.push_back("--gate-prot=9124");
    const ProgramRun refused = runLumora(typo, {});
    EXPECT_EQ(refused.status, 2) << refused.output;
    EXPECT_NE(refused.output.find("lumora: unknown option --gate-prot"), std::string::npos) << refused.output;
}
