// standin-server: the local game server for `make run` and manual testing.
//   standin-server [--port N] [--scenario FILE] [--help-port M]
// Port 0 (the default) picks a free port. The first line on stdout is the port
// listened on (127.0.0.1 only); one line per request goes to stderr. With
// --help-port, a second listener on 127.0.0.1:M answers the help pages the
// client's web views load (the client asks port 8080); a port in use is logged
// and the run goes on without them. Runs until SIGINT or SIGTERM.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "StandinServer.h"

namespace {

int usage() {
    fprintf(stderr, "usage: standin-server [--port N] [--scenario FILE] [--help-port M]\n");
    return 2;
}

bool parsePort(const char* text, int& port) {
    char* end = nullptr;
    errno = 0;
    long v = strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || v < 0 || v > 65535) return false;
    port = static_cast<int>(v);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int port = 0;
    int helpPort = -1;
    std::string scenarioPath;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--port" && i + 1 < argc) {
            if (!parsePort(argv[++i], port)) return usage();
        } else if (arg == "--help-port" && i + 1 < argc) {
            if (!parsePort(argv[++i], helpPort)) return usage();
        } else if (arg == "--scenario" && i + 1 < argc) {
            scenarioPath = argv[++i];
        } else {
            return usage();
        }
    }

    // Block the stop signals before the server thread starts, so that only the
    // sigwait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    standin::StandinServer server;
    std::string error;
    if (!scenarioPath.empty() && !server.scenario().loadFile(scenarioPath, error)) {
        fprintf(stderr, "standin-server: %s\n", error.c_str());
        return 1;
    }
    server.setObserver([](const standin::RecordedRequest& r) {
        if (r.frameOk)
            fprintf(stderr, "standin-server: conn %d cmd %u id %u -> HTTP %d fault %s%s%s%s%s\n", r.connection, r.cmd(),
                    r.frame.requestId, r.httpStatus, standin::faultName(r.fault),
                    r.recordType.empty() ? "" : " record ", r.recordType.c_str(),
                    r.sessionMismatch.empty() ? "" : " session mismatch: ", r.sessionMismatch.c_str());
        else
            fprintf(stderr, "standin-server: conn %d %s %s -> HTTP %d: %s\n", r.connection, r.method.c_str(),
                    r.path.c_str(), r.httpStatus, r.error.c_str());
    });
    if (!server.start(port, error)) {
        fprintf(stderr, "standin-server: %s\n", error.c_str());
        return 1;
    }
    printf("%d\n", server.port());
    fflush(stdout);
    standin::StandinServer helpPages;
    if (helpPort >= 0 && !helpPages.start(helpPort, error))
        fprintf(stderr, "standin-server: no help pages on port %d: %s\n", helpPort, error.c_str());

    int sig = 0;
    sigwait(&stopSignals, &sig);
    helpPages.stop();
    server.stop();
    return 0;
}
