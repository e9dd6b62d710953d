// Preloaded into the `lumora` process by startup_bench: on the first buffer
// swap, once it returns, writes the monotonic clock and the process's CPU time
// (nanoseconds, "swap MONO CPU\n") to the descriptor named by
// LUMORA_SWAP_PROBE_FD, then passes every swap on to EGL unchanged. With
// LUMORA_SWAP_PROBE_LOOKUP_MS set, every name look-up takes that long first, as
// behind a resolver that answers late, so the exit is timed with look-ups
// still running.
#include <EGL/egl.h>
#include <dlfcn.h>
#include <netdb.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

long long clockNs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

} // namespace

extern "C" EGLBoolean eglSwapBuffers(EGLDisplay display, EGLSurface surface) {
    typedef EGLBoolean (*SwapFn)(EGLDisplay, EGLSurface);
    static SwapFn real = reinterpret_cast<SwapFn>(dlsym(RTLD_NEXT, "eglSwapBuffers"));
    static bool reported = false;
    const EGLBoolean ok = real != nullptr ? real(display, surface) : EGL_FALSE;
    if (!reported) {
        reported = true;
        const char* fd = std::getenv("LUMORA_SWAP_PROBE_FD");
        if (fd != nullptr) {
            char line[96];
            const int n = std::snprintf(line, sizeof(line), "swap %lld %lld\n", clockNs(CLOCK_MONOTONIC),
                                        clockNs(CLOCK_PROCESS_CPUTIME_ID));
            if (n > 0 && write(std::atoi(fd), line, static_cast<size_t>(n)) < 0) {
                std::perror("startup_swap_probe");
            }
        }
    }
    return ok;
}

extern "C" int getaddrinfo(const char* node, const char* service, const struct addrinfo* hints, struct addrinfo** res) {
    typedef int (*LookupFn)(const char*, const char*, const struct addrinfo*, struct addrinfo**);
    static LookupFn real = reinterpret_cast<LookupFn>(dlsym(RTLD_NEXT, "getaddrinfo"));
    const char* ms = std::getenv("LUMORA_SWAP_PROBE_LOOKUP_MS");
    if (ms != nullptr && node != nullptr) {
        const long wait = std::atol(ms);
        timespec t{wait / 1000, (wait % 1000) * 1000000L};
        while (nanosleep(&t, &t) != 0) {
        }
    }
    return real != nullptr ? real(node, service, hints, res) : EAI_FAIL;
}
