// Test support for programs run in a real SDL2 window: a child process whose
// output is read line by line, and a window session that starts a program on
// a private Xvfb server (xvfb-run) and sends it X input events with xdotool
// (through the XTEST extension). Tests skip when the X tools are missing
// (missingXTool). Every wait is bounded; none paces a test. Main thread only.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

namespace lumora_test {

// True when tool is an executable in a PATH folder.
bool onPath(const std::string& tool);

// A child process whose stdout and stderr come through one pipe, read by line.
class ChildProcess {
public:
    // args[0] is looked up on PATH; env entries ("NAME=value") are put before ours and win.
    explicit ChildProcess(std::vector<std::string> args, const std::vector<std::string>& env = {});
    // Kills and reaps a child still running.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return m_pid > 0; }
    // The next line; false at the end of the output or past the bound on one line.
    bool readLine(std::string& line);
    // Reads up to the first line containing text; that line, or "" when none came
    // (or, with stop set, when a line containing stop came first).
    std::string waitFor(const std::string& text, const std::string& stop = std::string());
    // Reads to the end and reaps the child: its exit code, or -1 for a signal.
    int finish();
    // Everything the child printed so far, for failure messages.
    const std::string& transcript() const { return m_transcript; }

private:
    pid_t m_pid = -1;
    int m_out = -1;
    std::string m_buffer;
    std::string m_transcript;
};

// The first of xvfb-run, Xvfb, xauth and xdotool missing from PATH, or "".
std::string missingXTool();

// A program in a window on its own X server, and xdotool on that server.
class XWindowSession {
public:
    // Starts args under xvfb-run (screen 1024x768x24) with env added; scratch is a
    // folder of the test's own. False with error() saying why.
    bool start(const std::vector<std::string>& args, const std::string& scratch, std::vector<std::string> env = {});
    const std::string& error() const { return m_error; }
    // The program's output; its pid (for signals).
    ChildProcess& program() { return *m_program; }
    pid_t pid() const { return m_pid; }

    // Runs xdotool on the session's server: its output followed by "ok", or "" when it failed.
    std::string xdotool(std::vector<std::string> args);
    // The id of the first visible window of that title (waiting until it shows), or "".
    std::string findWindow(const std::string& title = "Lumora");
    // A left click at (x, y) of the window.
    bool click(const std::string& window, int x, int y);

private:
    std::unique_ptr<ChildProcess> m_program;
    std::string m_error;
    std::string m_display;
    std::string m_xauthority;
    pid_t m_pid = 0;
};

} // namespace lumora_test
