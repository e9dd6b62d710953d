// The standin-server program: it prints its port first, loads a JSON scenario,
// answers on 127.0.0.1, and stops on SIGTERM; a bad scenario stops it at once.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "raw_client.h"

extern char** environ;

namespace {

// A scenario file in a fresh temporary folder, removed afterwards.
class ScenarioFile {
public:
    explicit ScenarioFile(const std::string& text) {
        char tmpl[] = "/tmp/standin-test-XXXXXX";
        m_dir = mkdtemp(tmpl);
        m_path = m_dir + "/scenario.json";
        std::ofstream(m_path) << text;
    }
    ~ScenarioFile() {
        std::remove(m_path.c_str());
        rmdir(m_dir.c_str());
    }
    const std::string& path() const { return m_path; }

private:
    std::string m_dir, m_path;
};

struct Child {
    pid_t pid = -1;
    int out = -1;  // the child's stdout
};

Child spawnServer(const std::vector<std::string>& args) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
    posix_spawn_file_actions_addclose(&fa, fds[0]);
    std::vector<std::string> all{STANDIN_SERVER_EXE};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    Child c;
    if (posix_spawn(&c.pid, STANDIN_SERVER_EXE, &fa, nullptr, argv.data(), environ) != 0) c.pid = -1;
    posix_spawn_file_actions_destroy(&fa);
    close(fds[1]);
    c.out = fds[0];
    return c;
}

// The first stdout line, or "" when none came within the deadline or the child ended.
std::string firstLine(int fd) {
    std::string line;
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, standin_test::kIoMs) <= 0) return "";
        char ch;
        if (read(fd, &ch, 1) != 1) return "";
        if (ch == '\n') return line;
        line += ch;
    }
}

// Waits for the child's exit status, bounded; kills it when it outstays the bound.
int reap(pid_t pid) {
    for (int i = 0; i < standin_test::kIoMs; ++i) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        usleep(1000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -2;
}

}  // namespace

TEST(StandinServerProgram, PrintsItsPortServesTheScenarioAndStopsOnSigterm) {
    ScenarioFile file(R"({"replies": [{"cmd": 7, "status": 801, "data": "AQiZ"}]})");
    Child c = spawnServer({"--port", "0", "--scenario", file.path()});
    ASSERT_GT(c.pid, 0);
    const std::string line = firstLine(c.out);
    const int port = std::atoi(line.c_str());
    EXPECT_GT(port, 0) << line;
    if (port > 0) {
        standin_test::RawClient client(port);
        ASSERT_TRUE(client.connected());
        ASSERT_TRUE(client.post(standin_test::requestBody(7, 3, "")));
        standin_test::RawClient::Response r = client.read();
        EXPECT_EQ(200, r.status);
        std::string bytes;
        ASSERT_TRUE(taf::TC_Base64::decode(r.body, bytes));
        tessel::OrvlProtocol::packs s;
        unsigned int len = static_cast<unsigned int>(bytes.size());
        s.Decode(bytes.data(), len);
        EXPECT_EQ(3u, s.requestId);
        EXPECT_EQ(801, s.signedStatus());
        EXPECT_EQ("AQiZ", s.stCallRpcFunSC.data);
    }
    kill(c.pid, SIGTERM);
    EXPECT_EQ(0, reap(c.pid));
    close(c.out);
}

TEST(StandinServerProgram, RefusesABadScenarioOrArguments) {
    ScenarioFile file(R"({"replies": [{"cmd": "seven"}]})");
    const std::vector<std::vector<std::string>> cases = {
        {"--scenario", file.path()},
        {"--scenario", "/nonexistent/scenario.json"},
        {"--port", "70000"},
        {"--bogus"},
    };
    for (const auto& args : cases) {
        Child c = spawnServer(args);
        ASSERT_GT(c.pid, 0);
        EXPECT_EQ("", firstLine(c.out)) << args[0];
        EXPECT_NE(0, reap(c.pid)) << args[0];
        close(c.out);
    }
}
