// The SDK's HTTP transport on libcurl. One transfer thread owns a multi handle
// and runs every fetch; requests are queued from any thread, and each
// completion is posted to the main thread with appPostMainTask (the tick runs
// one posted task per frame), so handlers never run on the transfer thread.
// Certificates are always verified (peer and host) against the system's CA
// bundle or the "ca_file" setting; a failed check is an error of its own and
// never retried unverified. Redirects to http or https are followed up to a
// bound (without the "Authorization" and "Cookie" headers once they leave the
// first address's scheme, host and port); one to any other scheme ends the
// fetch with -1002 and the address.
// Every fetch ends within its time-out (the plain time-out of the settings when
// it has none of its own) and every body within kSdkHttpMaxBodyBytes. Stopping,
// and so the process's exit, never waits on a transfer or a name look-up.
// Log lines carry the method, host, path, status and time only: never a query,
// a body or a header.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// Error codes of a fetch that did not complete as asked.
constexpr int kSdkHttpNoConnection = -1009;     // host not found, connection refused or lost
constexpr int kSdkHttpTimedOut = -1001;         // the request's time-out ran out
constexpr int kSdkHttpBadStatus = -1011;        // a plain request answered outside 200 to 299
constexpr int kSdkHttpUnsupportedUrl = -1002;   // a scheme other than http or https
constexpr int kSdkHttpTooManyRedirects = -1007; // more than kSdkHttpMaxRedirects
constexpr int kSdkHttpBadCertificate = -1202;   // the server's certificate failed verification
constexpr int kSdkHttpOtherFailure = -1005;     // the connection lost unanswered, or any other failure
constexpr int kSdkHttpBodyTooLarge = -1103;     // the body ran past kSdkHttpMaxBodyBytes

// Whether the error says the service could not be reached (no connection, or
// no answer within the time-out), as the pages tell the player.
inline bool sdkHttpUnreachable(int error) {
    return error == kSdkHttpNoConnection || error == kSdkHttpTimedOut;
}

constexpr int kSdkHttpMaxRedirects = 10;
// The most a body may hold: far above every reply and page of the services.
constexpr size_t kSdkHttpMaxBodyBytes = 4u << 20;
// The time-out of every signed request, in milliseconds.
constexpr long kSdkSignedTimeoutMs = 10000;

struct SdkHttpRequest {
    std::string method = "GET";                               // "GET", "POST", "PUT", "DELETE", ...
    std::string url;                                          // absolute http or https address, query included
    std::vector<std::pair<std::string, std::string>> headers; // sent as given, in order
    std::string body;                                         // sent for any method but GET when not empty
    long timeoutMs = 0; // whole fetch; 0: the settings' plain time-out (SdkSettings::plainTimeoutMs)
    // A plain request (the plain HTTP client's): a status outside 200 to 299
    // ends it with kSdkHttpBadStatus, the status and body kept in the reply.
    // Otherwise every completed load is a success, whatever its status.
    bool plain = false;
    // False: a redirect ends the fetch as a completed load with its status and
    // Location, for a caller that follows redirects itself (the web view).
    bool followRedirects = true;
};

struct SdkHttpReply {
    int error = 0;          // 0, or one of the codes above
    int status = 0;         // the last response's status; 0 when none completed
    std::string body;       // the last response's body (also for kSdkHttpBadStatus)
    std::string url;        // the address answered last (after redirects)
    std::string failingUrl; // kSdkHttpUnsupportedUrl: the address that could not be opened
    std::string contentType;
    std::string location; // a redirect's Location, as sent (followRedirects false)
    // A short description of the error for log lines: no query, body or header.
    std::string description;

    bool ok() const { return error == 0; }
};

using SdkHttpCompletion = std::function<void(const SdkHttpReply&)>;

// Queues one fetch; any thread. The completion runs on the main thread, once,
// in a posted task; it is dropped unrun when the transport stops first.
void sdkHttpSend(SdkHttpRequest request, SdkHttpCompletion done);

// Fetches sent whose completion has not run yet (nor been dropped): what a test
// waits on before it reads what the replies did.
size_t sdkHttpUnanswered();

// Stops the transfer thread, abandoning fetches in flight (their completions
// are never posted). The next sdkHttpSend starts it again. Tests and exit.
void sdkHttpStop();
