// The SDK's HTTP transport: one transfer thread, one libcurl multi handle.
// - Does: queue from any thread, run every fetch on the transfer thread, follow
//   http and https redirects itself (so another scheme's address is kept),
//   verify every certificate, bound every fetch's time and body, post each
//   completion to the main thread, and stop without joining a name look-up
//   (libcurl's quick exit: a look-up still running is left to end on its own).
// - Does not: retry, cache, keep cookies, decode bodies, or log a query, body
//   or header.
#include "SdkHttpTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "SdkSettings.h"
#include "app_os.h"
#include "app_render.h"
#include "app_thread.h"

namespace SdkHttpTransport_cpp {

using Clock = std::chrono::steady_clock;

struct Job {
    SdkHttpRequest request;
    SdkHttpCompletion done;
    std::string caFile;     // taken when queued, so the thread never reads the settings
    long timeoutMs = 0;     // the request's, or the settings' plain time-out
    CURLM* multi = nullptr; // of the transfer thread that runs it
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string url;    // the address of the current hop
    std::string method; // the method of the current hop (a 303 turns it into GET)
    std::string body;   // what the current hop sends
    std::string received;
    std::string location;
    std::string contentType;
    int redirects = 0;
    bool leftOrigin = false; // a redirect went to another scheme, host or port
    bool tooLarge = false;   // the body ran past the bound, so the hop was ended
    Clock::time_point started;

    ~Job() {
        if (easy != nullptr)
            curl_easy_cleanup(easy);
        if (headers != nullptr)
            curl_slist_free_all(headers);
    }
};

// Fetches sent whose reply is not posted yet, and posted replies not yet run.
std::atomic<size_t> g_unposted{0};
std::atomic<size_t> g_posted{0};

struct DoneTask : app_task {
    DoneTask(SdkHttpCompletion d, SdkHttpReply r) : done(std::move(d)), reply(std::move(r)) { ++g_posted; }
    ~DoneTask() override { --g_posted; }
    void run() override {
        if (done)
            done(reply);
    }
    SdkHttpCompletion done;
    SdkHttpReply reply;
};

// A body past the bound ends the hop: libcurl fails it when less is taken than
// given. The buffer grows by doubling, but never past the bound.
size_t onBody(char* data, size_t size, size_t count, void* user) {
    Job* job = static_cast<Job*>(user);
    std::string& body = job->received;
    const size_t n = size * count;
    if (n > kSdkHttpMaxBodyBytes - body.size()) {
        job->tooLarge = true;
        return 0;
    }
    if (body.size() + n > body.capacity()) {
        // A fresh buffer takes the size asked, where reserve would double past the bound.
        std::string grown;
        grown.reserve(std::min(kSdkHttpMaxBodyBytes, std::max(body.size() + n, 2 * body.capacity())));
        grown.append(body);
        body.swap(grown);
    }
    body.append(data, n);
    return n;
}

std::string trimmed(const std::string& text) {
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1])))
        --e;
    return text.substr(b, e - b);
}

bool headerIs(const std::string& line, const char* name, std::string& value) {
    const size_t n = std::char_traits<char>::length(name);
    if (line.size() <= n || line[n] != ':')
        return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(line[i])) != name[i])
            return false;
    value = trimmed(line.substr(n + 1));
    return true;
}

// Header lines of every response: a status line starts a new response, so only
// the last one's Location and Content-Type stay.
size_t onHeader(char* data, size_t size, size_t count, void* user) {
    Job* job = static_cast<Job*>(user);
    const std::string line(data, size * count);
    std::string value;
    if (line.compare(0, 5, "HTTP/") == 0) {
        job->location.clear();
        job->contentType.clear();
    } else if (headerIs(line, "location", value)) {
        job->location = value;
    } else if (headerIs(line, "content-type", value)) {
        job->contentType = value;
    }
    return size * count;
}

// The scheme of an absolute address in lower case; "" for a relative one.
std::string schemeOf(const std::string& url) {
    size_t i = 0;
    if (url.empty() || !std::isalpha(static_cast<unsigned char>(url[0])))
        return "";
    while (i < url.size() &&
           (std::isalnum(static_cast<unsigned char>(url[i])) || url[i] == '+' || url[i] == '-' || url[i] == '.'))
        ++i;
    if (i >= url.size() || url[i] != ':')
        return "";
    std::string scheme = url.substr(0, i);
    for (char& c : scheme)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme;
}

// A Location against the address that answered it; an absolute one as given.
std::string resolveLocation(const std::string& base, const std::string& location) {
    if (!schemeOf(location).empty())
        return location;
    std::string out;
    CURLU* u = curl_url();
    char* text = nullptr;
    if (curl_url_set(u, CURLUPART_URL, base.c_str(), 0) == CURLUE_OK &&
        curl_url_set(u, CURLUPART_URL, location.c_str(), 0) == CURLUE_OK &&
        curl_url_get(u, CURLUPART_URL, &text, 0) == CURLUE_OK)
        out = text;
    curl_free(text);
    curl_url_cleanup(u);
    return out;
}

// Host and path of an address for a log line: never its query or fragment.
void hostAndPath(const std::string& url, std::string& host, std::string& path) {
    host = "?";
    path = "/";
    CURLU* u = curl_url();
    char* part = nullptr;
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK) {
        if (curl_url_get(u, CURLUPART_HOST, &part, 0) == CURLUE_OK)
            host = part;
        curl_free(part);
        part = nullptr;
        if (curl_url_get(u, CURLUPART_PATH, &part, 0) == CURLUE_OK)
            path = part;
        curl_free(part);
    }
    curl_url_cleanup(u);
}

bool sameName(const std::string& a, const char* lower) {
    const size_t n = std::char_traits<char>::length(lower);
    if (a.size() != n)
        return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != lower[i])
            return false;
    return true;
}

// Scheme, host and port (the scheme's default when none is written).
std::string originOf(const std::string& url) {
    std::string out;
    CURLU* u = curl_url();
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        for (CURLUPart part : {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT}) {
            char* text = nullptr;
            if (curl_url_get(u, part, &text, CURLU_DEFAULT_PORT) == CURLUE_OK)
                out += std::string(text) + "|";
            curl_free(text);
        }
    }
    curl_url_cleanup(u);
    return out;
}

long elapsedMs(const Job& job) {
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - job.started).count());
}

int errorOf(CURLcode code) {
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
        return kSdkHttpNoConnection;
    case CURLE_OPERATION_TIMEDOUT:
        return kSdkHttpTimedOut;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return kSdkHttpUnsupportedUrl;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        return kSdkHttpBadCertificate;
    case CURLE_TOO_MANY_REDIRECTS:
        return kSdkHttpTooManyRedirects;
    default:
        return kSdkHttpOtherFailure;
    }
}

bool isRedirect(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// One transfer thread's multi handle and stop flag (the flag read under the
// transport's lock). A stop hands them to the stopping caller, so a send made
// meanwhile starts a thread of its own and never shares them.
struct Run {
    CURLM* multi = nullptr;
    bool stopping = false;
};

class Transport {
public:
    ~Transport() { stop(); }

    void send(SdkHttpRequest request, SdkHttpCompletion done) {
        std::unique_ptr<Job> job(new Job());
        job->request = std::move(request);
        job->done = std::move(done);
        const SdkSettings& settings = SdkSettings::current();
        job->caFile = settings.caFile;
        job->timeoutMs = job->request.timeoutMs > 0 ? job->request.timeoutMs : settings.plainTimeoutMs;
        ++g_unposted;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.push_back(std::move(job));
        if (!m_run) {
            m_run = std::make_shared<Run>();
            m_run->multi = curl_multi_init();
            m_thread = std::thread(&Transport::loop, this, m_run);
        } else {
            curl_multi_wakeup(m_run->multi);
        }
    }

    void stop() {
        std::thread thread;
        std::shared_ptr<Run> run;
        std::deque<std::unique_ptr<Job>> dropped;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_run)
                return;
            m_run->stopping = true;
            curl_multi_wakeup(m_run->multi);
            run = std::move(m_run);
            thread = std::move(m_thread);
            dropped.swap(m_queue);
        }
        thread.join();
        curl_multi_cleanup(run->multi);
        g_unposted = 0; // abandoned: never posted
    }

private:
    void loop(std::shared_ptr<Run> run) {
        CURLM* multi = run->multi;
        std::list<std::unique_ptr<Job>> running;
        for (;;) {
            std::deque<std::unique_ptr<Job>> fresh;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (run->stopping)
                    break;
                fresh.swap(m_queue);
            }
            for (std::unique_ptr<Job>& job : fresh) {
                job->multi = multi;
                if (begin(*job))
                    running.push_back(std::move(job));
            }
            int active = 0;
            curl_multi_perform(multi, &active);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
                if (msg->msg != CURLMSG_DONE)
                    continue;
                for (auto it = running.begin(); it != running.end(); ++it) {
                    if ((*it)->easy != msg->easy_handle)
                        continue;
                    curl_multi_remove_handle(multi, (*it)->easy);
                    if (!finished(**it, msg->data.result))
                        running.erase(it);
                    break;
                }
            }
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        for (std::unique_ptr<Job>& job : running)
            curl_multi_remove_handle(multi, job->easy);
    }

    // Sets up the first hop; a fetch that cannot start completes at once.
    bool begin(Job& job) {
        job.started = Clock::now();
        job.url = job.request.url;
        job.method = job.request.method.empty() ? "GET" : job.request.method;
        job.body = job.request.body;
        job.easy = curl_easy_init();
        if (job.easy == nullptr) {
            complete(job, kSdkHttpOtherFailure, "out of handles");
            return false;
        }
        return startHop(job);
    }

    bool startHop(Job& job) {
        CURL* e = job.easy;
        curl_easy_reset(e);
        job.received.clear();
        job.tooLarge = false;
        job.location.clear();
        job.contentType.clear();
        const std::string scheme = schemeOf(job.url);
        if (scheme != "http" && scheme != "https") {
            SdkHttpReply reply;
            reply.failingUrl = job.url;
            complete(job, kSdkHttpUnsupportedUrl, "unsupported URL", &reply);
            return false;
        }
        curl_easy_setopt(e, CURLOPT_URL, job.url.c_str());
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        // A handle dropped while its name is looked up does not wait for the look-up.
        curl_easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!job.caFile.empty()) {
            // Only the named authority counts, never the system's as well.
            curl_easy_setopt(e, CURLOPT_CAINFO, job.caFile.c_str());
            curl_easy_setopt(e, CURLOPT_CAPATH, nullptr);
        }
        const long left = job.timeoutMs - elapsedMs(job);
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, left > 1 ? left : 1L);
        setHeaders(job);
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, job.headers);
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &onBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &job);
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &onHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, &job);
        if (job.method == "GET") {
            curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        } else {
            if (job.method != "POST")
                curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, job.method.c_str());
            if (job.method == "POST" || !job.body.empty()) {
                curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, static_cast<long>(job.body.size()));
                curl_easy_setopt(e, CURLOPT_POSTFIELDS, job.body.data());
            }
        }
        curl_multi_add_handle(job.multi, e);
        return true;
    }

    // The caller's headers, but no credentials once a redirect left the origin
    // (they were signed for, and belong to, the first address).
    static void setHeaders(Job& job) {
        if (job.headers != nullptr)
            curl_slist_free_all(job.headers);
        job.headers = nullptr;
        for (const auto& h : job.request.headers) {
            if (job.leftOrigin && (sameName(h.first, "authorization") || sameName(h.first, "cookie")))
                continue;
            job.headers = curl_slist_append(job.headers, (h.first + ": " + h.second).c_str());
        }
        // No "Expect: 100-continue" pause before a larger body.
        job.headers = curl_slist_append(job.headers, "Expect:");
    }

    // A hop ended. True when the job goes on with another hop.
    bool finished(Job& job, CURLcode code) {
        std::string host, path;
        hostAndPath(job.url, host, path);
        if (code != CURLE_OK) {
            const int error = job.tooLarge ? kSdkHttpBodyTooLarge : errorOf(code);
            const char* description = job.tooLarge ? "body too large" : curl_easy_strerror(code);
            appLog("sdk http %s %s %s failed %d (%s) %ld ms", job.method.c_str(), host.c_str(), path.c_str(), error,
                   description, elapsedMs(job));
            SdkHttpReply reply;
            if (error == kSdkHttpUnsupportedUrl)
                reply.failingUrl = job.url;
            complete(job, error, description, &reply);
            return false;
        }
        long status = 0;
        curl_easy_getinfo(job.easy, CURLINFO_RESPONSE_CODE, &status);
        appLog("sdk http %s %s %s %ld %ld ms", job.method.c_str(), host.c_str(), path.c_str(), status, elapsedMs(job));
        if (isRedirect(status) && !job.location.empty() && job.request.followRedirects)
            return redirect(job, status);
        SdkHttpReply reply;
        reply.status = static_cast<int>(status);
        if (isRedirect(status))
            reply.location = job.location;
        reply.body = std::move(job.received);
        reply.contentType = job.contentType;
        const bool refused = job.request.plain && (status < 200 || status > 299);
        complete(job, refused ? kSdkHttpBadStatus : 0, refused ? "bad status" : "", &reply);
        return false;
    }

    bool redirect(Job& job, long status) {
        const std::string target = resolveLocation(job.url, job.location);
        const std::string scheme = schemeOf(target);
        SdkHttpReply reply;
        reply.status = static_cast<int>(status);
        if (scheme != "http" && scheme != "https") {
            reply.failingUrl = target;
            complete(job, kSdkHttpUnsupportedUrl, "unsupported URL", &reply);
            return false;
        }
        if (++job.redirects > kSdkHttpMaxRedirects) {
            complete(job, kSdkHttpTooManyRedirects, "too many redirects", &reply);
            return false;
        }
        // 303, and 301 or 302 after a POST, go on as a GET without the body.
        if (status == 303 || ((status == 301 || status == 302) && job.method == "POST")) {
            job.method = "GET";
            job.body.clear();
        }
        if (originOf(target) != originOf(job.url))
            job.leftOrigin = true;
        job.url = target;
        return startHop(job);
    }

    void complete(Job& job, int error, const char* description, SdkHttpReply* given = nullptr) {
        SdkHttpReply reply;
        if (given != nullptr)
            reply = std::move(*given);
        reply.error = error;
        reply.url = job.url;
        if (error != 0)
            reply.description = description;
        appPostMainTask(new DoneTask(std::move(job.done), std::move(reply)));
        --g_unposted;
    }

    std::mutex m_mutex;
    std::deque<std::unique_ptr<Job>> m_queue;
    std::thread m_thread;
    std::shared_ptr<Run> m_run; // the running thread's; null when none runs
};

Transport& transport() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    static Transport instance;
    return instance;
}

} // namespace SdkHttpTransport_cpp

void sdkHttpSend(SdkHttpRequest request, SdkHttpCompletion done) {
    SdkHttpTransport_cpp::transport().send(std::move(request), std::move(done));
}

size_t sdkHttpUnanswered() {
    return SdkHttpTransport_cpp::g_unposted + SdkHttpTransport_cpp::g_posted;
}

void sdkHttpStop() {
    SdkHttpTransport_cpp::transport().stop();
}
