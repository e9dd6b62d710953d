/*
 * Runs one blocking lookup on a detached thread and hands the result over through atomics in a
 * shared record. The starter and the thread must each call release once, and neither may touch the
 * record afterwards.
 */
#include "TDnsJob.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <cstring>

#include "CPCUtils.h"

namespace tessel {

TDnsJob* TDnsJob::start(const std::string& host) {
    TDnsJob* job = new TDnsJob(host);
    if (!CPCUtils::createNormalThread(&TDnsJob::resovleDns, job, job->thread)) {
        // No thread took the second reference, so release would leave the count at 1 and leak the
        // record.
        delete job;
        return nullptr;
    }
    return job;
}

void TDnsJob::release() {
    if (refCount.fetch_sub(1) == 1) delete this;
}

void* TDnsJob::resovleDns(void* arg) {
    pthread_detach(pthread_self());  // nobody joins it; the record outlives it as needed
    TDnsJob* job = static_cast<TDnsJob*>(arg);
    // getaddrinfo is thread safe; IPv4 only, as connections take a 32-bit address.
    addrinfo hints;
    memset(&hints, 0, sizeof(hints));
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* res = nullptr;
    uint32_t address = 0;
    if (getaddrinfo(job->host.c_str(), nullptr, &hints, &res) == 0 && res) {
        for (addrinfo* r = res; r; r = r->ai_next) {
            if (r->ai_family == AF_INET && r->ai_addr) {
                address = ntohl(reinterpret_cast<sockaddr_in*>(r->ai_addr)->sin_addr.s_addr);
                break;
            }
        }
    }
    if (res) freeaddrinfo(res);
    if (address != 0) {
        job->address = address;
    } else {
        job->failed = true;
    }
    // The record may be gone after this, so the exit below uses the thread's own id.
    job->release();
    pthread_t self = pthread_self();
    CPCUtils::exitNormalThread(self);
    return nullptr;
}

}  // namespace tessel
