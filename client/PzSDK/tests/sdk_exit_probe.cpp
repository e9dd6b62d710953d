// The exit of a process with SDK fetches that never end, for the transport
// test: one to a server that takes the request and never answers (its port in
// SDK_EXIT_PROBE_SILENT_PORT), one to a host whose name look-up never returns
// (this program's own getaddrinfo holds every look-up of kHangingHost). Prints
// "ready" once both are under way, then ends as a program does (main returns,
// the statics go) when a line arrives on stdin; the test times that end.
#include <dlfcn.h>
#include <netdb.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "SdkHttpTransport.h"

namespace sdk_exit_probe {

const char kHangingHost[] = "lookup.never.invalid";
std::atomic<bool> g_lookingUp{false};

} // namespace sdk_exit_probe

// Takes the place of the C library's for libcurl's resolver threads: the
// hanging host's look-up blocks for the life of the process, any other goes on.
extern "C" int getaddrinfo(const char* node, const char* service, const struct addrinfo* hints, struct addrinfo** res) {
    if (node != nullptr && std::strcmp(node, sdk_exit_probe::kHangingHost) == 0) {
        sdk_exit_probe::g_lookingUp = true;
        for (;;)
            pause();
    }
    using Real = int (*)(const char*, const char*, const struct addrinfo*, struct addrinfo**);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "getaddrinfo"));
    return real != nullptr ? real(node, service, hints, res) : EAI_FAIL;
}

int main() {
    using namespace sdk_exit_probe;
    const char* port = std::getenv("SDK_EXIT_PROBE_SILENT_PORT");
    if (port == nullptr) {
        std::fprintf(stderr, "sdk_exit_probe: SDK_EXIT_PROBE_SILENT_PORT is not set\n");
        return 2;
    }
    for (const std::string& url : {"http://127.0.0.1:" + std::string(port) + "/stat/report",
                                   std::string("https://") + kHangingHost + "/oauth/request_token"}) {
        SdkHttpRequest request;
        request.url = url;
        request.timeoutMs = 60000;
        sdkHttpSend(request, [](const SdkHttpReply&) {});
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!g_lookingUp && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!g_lookingUp) {
        std::fprintf(stderr, "sdk_exit_probe: the look-up never started\n");
        return 2;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    char line[16];
    if (std::fgets(line, sizeof line, stdin) == nullptr)
        return 2;
    return 0;
}
