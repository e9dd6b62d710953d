// One host-name lookup on a short-lived thread of its own. The record is
// shared by its user and the thread: each holds one reference and whoever
// drops the last deletes it. The thread writes only the address or the
// failure flag, each once.
#pragma once

#include <pthread.h>

#include <atomic>
#include <cstdint>
#include <string>

namespace tessel {

struct TDnsJob {
    std::atomic<int> refCount{2};
    pthread_t thread{};
    std::string host;
    std::atomic<uint32_t> address{0};  // host byte order; 0 until resolved
    std::atomic<bool> failed{false};

    // Starts the lookup; null when the thread could not start.
    static TDnsJob* start(const std::string& host);
    void release();

private:
    explicit TDnsJob(const std::string& h) : host(h) {}
    static void* resovleDns(void* arg);
};

}  // namespace tessel
