#include "x_window.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

extern char** environ;

namespace lumora_test {

namespace {

// Bound on waiting for one line of a child (an ASan program starts slowly on a
// loaded machine): only a guard against a hang, never a pacing.
const int kLineMs = 120000;

} // namespace

bool onPath(const std::string& tool) {
    const char* path = std::getenv("PATH");
    std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        const size_t end = dirs.find(':', start);
        const std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!dir.empty() && access((dir + "/" + tool).c_str(), X_OK) == 0)
            return true;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return false;
}

// ---- child process ----

ChildProcess::ChildProcess(std::vector<std::string> args, const std::vector<std::string>& env) {
    int fds[2];
    if (pipe(fds) != 0)
        return;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
    posix_spawn_file_actions_adddup2(&fa, fds[1], 2);
    posix_spawn_file_actions_addclose(&fa, fds[0]);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(&a[0]);
    argv.push_back(nullptr);
    std::vector<std::string> envStore(env);
    std::vector<char*> envp;
    for (std::string& e : envStore)
        envp.push_back(&e[0]);
    for (char** e = environ; *e != nullptr; ++e)
        envp.push_back(*e); // ours come first and win
    envp.push_back(nullptr);
    if (posix_spawnp(&m_pid, argv[0], &fa, nullptr, argv.data(), envp.data()) != 0)
        m_pid = -1;
    posix_spawn_file_actions_destroy(&fa);
    close(fds[1]);
    m_out = fds[0];
}

ChildProcess::~ChildProcess() {
    if (m_pid > 0) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
    if (m_out >= 0)
        close(m_out);
}

bool ChildProcess::readLine(std::string& line) {
    for (;;) {
        const size_t nl = m_buffer.find('\n');
        if (nl != std::string::npos) {
            line = m_buffer.substr(0, nl);
            m_buffer.erase(0, nl + 1);
            return true;
        }
        pollfd p{m_out, POLLIN, 0};
        if (poll(&p, 1, kLineMs) <= 0)
            return false;
        char chunk[4096];
        const ssize_t n = read(m_out, chunk, sizeof chunk);
        if (n <= 0)
            return false;
        m_buffer.append(chunk, static_cast<size_t>(n));
        m_transcript.append(chunk, static_cast<size_t>(n));
    }
}

std::string ChildProcess::waitFor(const std::string& text, const std::string& stop) {
    std::string line;
    while (readLine(line)) {
        if (line.find(text) != std::string::npos)
            return line;
        if (!stop.empty() && line.find(stop) != std::string::npos)
            return "";
    }
    return "";
}

int ChildProcess::finish() {
    std::string line;
    while (readLine(line)) {
    }
    int status = 0;
    const pid_t pid = m_pid;
    m_pid = -1;
    if (pid <= 0 || waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// ---- window session ----

std::string missingXTool() {
    for (const char* tool : {"xvfb-run", "Xvfb", "xauth", "xdotool"}) {
        if (!onPath(tool))
            return tool;
    }
    return "";
}

bool XWindowSession::start(const std::vector<std::string>& args, const std::string& scratch,
                           std::vector<std::string> env) {
    // The session bus is absent under a bare Xvfb; an address that leads nowhere
    // keeps libdbus (which SDL loads) from trying to launch one.
    env.push_back("DBUS_SESSION_BUS_ADDRESS=unix:path=" + scratch + "/no-session-bus");
    // The shell line names the server and the program's pid before it becomes the program.
    std::vector<std::string> command = {"xvfb-run",
                                        "-a",
                                        "-s",
                                        "-screen 0 1024x768x24 -nolisten tcp",
                                        "sh",
                                        "-c",
                                        "echo \"x11: $DISPLAY $XAUTHORITY $$\"; exec \"$@\"",
                                        "sh"};
    command.insert(command.end(), args.begin(), args.end());
    m_program.reset(new ChildProcess(command, env));
    if (!m_program->started()) {
        m_error = "xvfb-run did not start";
        return false;
    }
    const std::string x11 = m_program->waitFor("x11: ");
    char display[64] = {0}, xauthority[4096] = {0};
    int pid = 0;
    if (std::sscanf(x11.c_str(), "x11: %63s %4095s %d", display, xauthority, &pid) != 3) {
        m_error = "xvfb-run named no X server: " + m_program->transcript();
        return false;
    }
    m_display = display;
    m_xauthority = xauthority;
    m_pid = pid;
    return true;
}

std::string XWindowSession::xdotool(std::vector<std::string> args) {
    args.insert(args.begin(), {"timeout", "120", "xdotool"});
    ChildProcess tool(args, {"DISPLAY=" + m_display, "XAUTHORITY=" + m_xauthority});
    std::string out, line;
    while (tool.readLine(line))
        out += line + "\n";
    return tool.finish() == 0 ? out + "ok" : "";
}

std::string XWindowSession::findWindow(const std::string& title) {
    const std::string found = xdotool({"search", "--sync", "--onlyvisible", "--name", "^" + title + "$"});
    return found.empty() ? "" : found.substr(0, found.find('\n'));
}

bool XWindowSession::click(const std::string& window, int x, int y) {
    return !xdotool({"mousemove", "--window", window, std::to_string(x), std::to_string(y), "click", "1"}).empty();
}

} // namespace lumora_test
