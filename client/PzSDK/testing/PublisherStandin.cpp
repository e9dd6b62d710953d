// The publisher stand-in for the SDK's tests: one test authority (two EC keys
// and certificates made by the openssl command in a temporary folder) and one
// stand-in process a program, its control path spoken over a plain loopback
// socket so that the support never depends on the transport it tests.
#include "PublisherStandin.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <ftw.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include <nlohmann/json.hpp>

#include "SdkHttpTransport.h"
#include "SdkSettings.h"
#include "app_os.h"

// POSIX leaves this declaration to the program. Both spawns pass it on, so the children inherit
// PATH and the other variables.
extern char** environ;

namespace PublisherStandin_cpp {

const int kStartMs = 15000; // openssl and the interpreter's start, under sanitizers and load
// Bounds each single socket send or receive in exchange, not the exchange as a whole.
const int kControlMs = 10000;

// Takes n as a count of characters, not bytes: 20 gives 20 digits, which is 80 bits.
std::string randomHex(size_t n) {
    std::random_device device;
    static const char kDigits[] = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < n; ++i)
        out += kDigits[device() % 16];
    return out;
}

// Runs a program to its end with stdout and stderr discarded; its exit status,
// or -1 when it could not run.
int runQuietly(const std::vector<std::string>& args) {
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    // The spawn call wants writable char pointers. They point into this copy, which must not be
    // resized once argv is filled.
    std::vector<std::string> copy(args);
    for (std::string& a : copy)
        argv.push_back(&a[0]);
    argv.push_back(nullptr);
    pid_t pid = -1;
    // Searches PATH and returns an error number directly instead of setting errno. A program that
    // cannot be executed may also show up as exit status 127 instead; both results count as
    // failure for the callers, who compare with 0.
    const int rc = posix_spawnp(&pid, argv[0], &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return -1;
    // A child ended by a signal has no exit status and is reported as -1, like one that never ran.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Builds the openssl arguments for a new P-256 key. Self-signed, the out file is a finished
// certificate; otherwise it is a signing request that a later x509 command turns into one, with
// its own number of days. The key is left unencrypted so that no command stops to ask for a
// passphrase.
std::vector<std::string> newKeyAndRequest(const std::string& key, const std::string& out, const std::string& subject,
                                          bool selfSigned) {
    std::vector<std::string> args{"openssl", "req"};
    if (selfSigned)
        args.push_back("-x509");
    for (const char* a : {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-days", "2"})
        args.push_back(a);
    args.insert(args.end(), {"-keyout", key, "-out", out, "-subj", subject});
    return args;
}

// The first stdout line of the child, bounded; "" when none came.
std::string readLine(int fd, int maxMs) {
    std::string line;
    // One deadline covers the whole line. Each poll gets just the time that is left, so a child
    // that writes slowly cannot stretch the wait.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd p{fd, POLLIN, 0};
        if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0)
            return "";
        char ch;
        // Reading byte by byte takes nothing after the newline. If the child closes its output
        // first, the part already read is thrown away and the caller sees an empty line.
        if (read(fd, &ch, 1) != 1)
            return "";
        if (ch == '\n')
            return line;
        line += ch;
    }
}

// One HTTP/1.0 exchange with the control port; false when it failed.
bool exchange(int port, const std::string& method, const std::string& path, const std::string& body, int& status,
              std::string& reply) {
    // Speaks HTTP/1.0 so that the server's closing of the connection marks the end of the reply;
    // no length or chunk header has to be read. From the connect on, ok carries the first failure
    // past the remaining steps to the single close.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    // 10000 milliseconds become 10 whole seconds here, so a limit below 1000 would turn into 0,
    // which means no timeout at all.
    timeval tv{kControlMs / 1000, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool ok = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    const std::string request = method + " " + path + " HTTP/1.0\r\nHost: 127.0.0.1\r\nContent-Type: " +
                                "application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
                                body;
    // A send may take just part of the request, so the loop goes on from the first byte not yet
    // accepted.
    for (size_t sent = 0; ok && sent < request.size();) {
        // With MSG_NOSIGNAL a connection closed by the peer becomes an error result; otherwise
        // SIGPIPE would end the whole test program.
        const ssize_t n = send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        ok = n > 0;
        sent += ok ? static_cast<size_t>(n) : 0;
    }
    std::string all;
    char buf[4096];
    while (ok) {
        const ssize_t n = recv(fd, buf, sizeof buf, 0);
        // Zero is the orderly end of the reply and leaves ok true. A timeout or an error gives a
        // negative count and makes the exchange fail, even if part of a reply had come.
        if (n == 0)
            break;
        ok = n > 0;
        if (ok)
            all.append(buf, static_cast<size_t>(n));
    }
    close(fd);
    const size_t split = all.find("\r\n\r\n");
    if (!ok || all.compare(0, 5, "HTTP/") != 0 || split == std::string::npos)
        return false;
    // Reads the number after the first blank: "HTTP/1.0 200 OK" gives 200. Text that is not a
    // number gives 0, which control treats as a refusal.
    status = std::atoi(all.c_str() + all.find(' ') + 1);
    reply = all.substr(split + 4);
    return true;
}

// A result other than 0 stops the walk, so the first entry that cannot be removed leaves the rest
// in place.
int removeEntry(const char* path, const struct stat*, int, struct FTW*) {
    return std::remove(path);
}

// FTW_DEPTH visits a folder's contents before the folder, which can be removed just when empty,
// and FTW_PHYS keeps the walk from following symbolic links. An empty name, as when the temporary
// folder was never made, does nothing.
void removeTree(const std::string& dir) {
    if (!dir.empty())
        nftw(dir.c_str(), &removeEntry, 8, FTW_DEPTH | FTW_PHYS);
}

// Anything that is not a string, null included, becomes empty text, so the readers below can pass
// in absent fields without a check.
std::string textOf(const nlohmann::json& v) {
    return v.is_string() ? v.get<std::string>() : std::string();
}

} // namespace PublisherStandin_cpp

namespace pzsdk_testing {

using namespace PublisherStandin_cpp;

// Gives the first value when a name is repeated. An absent name and an empty value both give empty
// text; has() tells them apart.
std::string StandinRequest::param(const std::string& name) const {
    for (const auto& p : params)
        if (p.first == name)
            return p.second;
    return "";
}

bool StandinRequest::has(const std::string& name) const {
    for (const auto& p : params)
        if (p.first == name)
            return true;
    return false;
}

// Keeps the order and the repeats of the recorded pairs, which is what lets a test compare the
// whole sequence.
std::vector<std::string> StandinRequest::names() const {
    std::vector<std::string> out;
    for (const auto& p : params)
        out.push_back(p.first);
    return out;
}

// Built at the first use and destroyed as the program exits, so the tests share one process, one
// key pair and one set of ports.
PublisherStandin& PublisherStandin::shared() {
    static PublisherStandin instance;
    return instance;
}

PublisherStandin::PublisherStandin() {
    if (!start())
        ADD_FAILURE() << "the publisher stand-in did not start";
}

PublisherStandin::~PublisherStandin() {
    // Asks the process to end, then looks once a millisecond for up to 5000 rounds, about five
    // seconds, before killing it. The waitpid calls also collect the child, so no zombie stays
    // behind. The folder is removed after that, once the process that was given its files is gone.
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        int status = 0;
        bool ended = false;
        for (int i = 0; i < 5000 && !ended; ++i) {
            ended = waitpid(m_pid, &status, WNOHANG) == m_pid;
            if (!ended)
                usleep(1000);
        }
        if (!ended) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, &status, 0);
        }
    }
    removeTree(m_dir);
}

bool PublisherStandin::start() {
    // A writable array, because mkdtemp replaces the six X characters in place.
    char tmpl[] = "/tmp/pzsdk-standin-XXXXXX";
    if (mkdtemp(tmpl) == nullptr)
        return false;
    // Stored at once, so that the destructor removes the folder even when a later step of the
    // start fails.
    m_dir = tmpl;
    const std::string caKey = m_dir + "/ca.key", serverKey = m_dir + "/server.key", csr = m_dir + "/server.csr",
                      cert = m_dir + "/server.pem", ext = m_dir + "/server.ext";
    m_caFile = m_dir + "/ca.pem";
    m_otherCaFile = m_dir + "/other-ca.pem";
    std::ofstream(ext) << "subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\n";
    // The same authority's certificate for a host that is not the one asked.
    const std::string misnamedKey = m_dir + "/misnamed.key", misnamedCsr = m_dir + "/misnamed.csr",
                      misnamedCert = m_dir + "/misnamed.pem", misnamedExt = m_dir + "/misnamed.ext";
    // Signed by the same authority but naming another host, so a client that trusts the authority
    // must still refuse it on the name alone.
    std::ofstream(misnamedExt) << "subjectAltName=DNS:publisher.other.invalid\nbasicConstraints=CA:FALSE\n";
    // The order matters: the authority comes first since it signs both server certificates, and
    // each request comes before its signing. The first command that fails stops the chain. The
    // second authority signs nothing here; its certificate gives tests a CA file that does not
    // match the servers.
    const bool made =
        runQuietly(newKeyAndRequest(caKey, m_caFile, "/CN=Lumora SDK Test Authority", true)) == 0 &&
        runQuietly(newKeyAndRequest(serverKey, csr, "/CN=127.0.0.1", false)) == 0 &&
        runQuietly({"openssl", "x509", "-req", "-in", csr, "-CA", m_caFile, "-CAkey", caKey, "-CAcreateserial", "-out",
                    cert, "-days", "2", "-extfile", ext}) == 0 &&
        runQuietly(newKeyAndRequest(misnamedKey, misnamedCsr, "/CN=publisher.other.invalid", false)) == 0 &&
        runQuietly({"openssl", "x509", "-req", "-in", misnamedCsr, "-CA", m_caFile, "-CAkey", caKey, "-CAcreateserial",
                    "-out", misnamedCert, "-days", "2", "-extfile", misnamedExt}) == 0 &&
        runQuietly(newKeyAndRequest(m_dir + "/other-ca.key", m_otherCaFile, "/CN=Another Authority", true)) == 0;
    if (!made)
        return false;

    // Made afresh for each program and handed to the process on its command line, so both sides
    // agree without any fixed value in the sources.
    m_appKey = randomHex(20);
    m_appSecret = randomHex(20);
    m_trackingSalt = randomHex(32);
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    // The child's standard output becomes the pipe's write end, over which it announces its ports.
    // Its standard error stays that of the test program, so its messages remain visible.
    posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
    posix_spawn_file_actions_addclose(&fa, fds[0]);
    // PUBLISHER_STANDIN_SCRIPT has to be defined by the build as the script's path. The -B option
    // keeps Python from writing bytecode files beside the sources.
    std::vector<std::string> args{
        "python3", "-B",         PUBLISHER_STANDIN_SCRIPT,     "--cert",          cert,          "--key",
        serverKey, "--consumer", m_appKey + ":" + m_appSecret, "--tracking-salt", m_trackingSalt};
    args.insert(args.end(), {"--misnamed-cert", misnamedCert, "--misnamed-key", misnamedKey});
    std::vector<char*> argv;
    // Pointers are taken after the last insert, since growing args would move its strings and
    // leave argv pointing at freed memory.
    for (std::string& a : args)
        argv.push_back(&a[0]);
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, "python3", &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    // The parent must drop its own write end. If it stayed open, a child that died early would not
    // bring an end of file, and readLine would wait its full fifteen seconds.
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return false;
    }
    // Recorded before the ports are read, so the destructor ends the process even if its
    // announcement turns out unusable.
    m_pid = pid;
    const std::string line = readLine(fds[0], kStartMs);
    close(fds[0]);
    // With exceptions off, text that is not JSON gives a discarded value, which is not an object.
    // The empty line of a timeout ends here in the same way.
    const nlohmann::json ports = nlohmann::json::parse(line, nullptr, false);
    if (!ports.is_object())
        return false;
    for (const char* s : {"account", "secure", "payment", "statistics", "tracking", "control", "misnamed"}) {
        if (!ports.contains(s) || !ports[s].is_number_integer())
            return false;
        m_ports[s] = ports[s].get<int>();
    }
    return true;
}

// An unknown service gives port 0, as does any service after a failed start, so the address built
// from it cannot reach a server.
int PublisherStandin::port(const std::string& service) const {
    auto it = m_ports.find(service);
    return it == m_ports.end() ? 0 : it->second;
}

// Uses the numeric address and not localhost, in agreement with the server certificate's IP entry.
// The final slash lets callers append a path directly.
std::string PublisherStandin::accountBaseUrl() const {
    return "https://127.0.0.1:" + std::to_string(port("account")) + "/";
}
std::string PublisherStandin::secureAccountBaseUrl() const {
    return "https://127.0.0.1:" + std::to_string(port("secure")) + "/";
}
std::string PublisherStandin::paymentBaseUrl() const {
    return "https://127.0.0.1:" + std::to_string(port("payment")) + "/";
}
// Statistics and tracking go over plain http, so the certificate file plays no part in them.
std::string PublisherStandin::statisticsUrl() const {
    return "http://127.0.0.1:" + std::to_string(port("statistics")) + "/";
}
std::string PublisherStandin::trackingUrl() const {
    return "http://127.0.0.1:" + std::to_string(port("tracking")) + "/";
}
// Leads to the port meant for the certificate that names another host, for tests of the host name
// check.
std::string PublisherStandin::misnamedAccountBaseUrl() const {
    return "https://127.0.0.1:" + std::to_string(port("misnamed")) + "/";
}
std::string PublisherStandin::sinaCallbackUrl() const {
    return accountBaseUrl() + "sina_sns_callback";
}

bool PublisherStandin::control(const std::string& method, const std::string& path, const std::string& body,
                               std::string* reply) {
    int status = 0;
    std::string text;
    // Needs a running process, a complete exchange and status 200; anything else is noted as a
    // test failure here, so callers can just pass the result on. The text is handed back even
    // then, empty if no reply came.
    const bool ok = running() && exchange(port("control"), method, path, body, status, text) && status == 200;
    if (!ok)
        ADD_FAILURE() << "the stand-in refused " << method << " " << path << ": " << status << " " << text;
    if (reply != nullptr)
        *reply = text;
    return ok;
}

bool PublisherStandin::reset() {
    return control("POST", "/reset", "", nullptr);
}

bool PublisherStandin::addUser(const StandinUser& user) {
    // Built as JSON instead of joined text, so quotes or backslashes in a name or answer arrive
    // unchanged.
    const nlohmann::json body = {{"name", user.name},
                                 {"password", user.password},
                                 {"phone", user.phone},
                                 {"question", user.question},
                                 {"answer", user.answer}};
    return control("POST", "/users", body.dump(), nullptr);
}

// The helpers below all end here. Each posts an object with a single key that names the behaviour
// to change.
bool PublisherStandin::setSwitch(const std::string& jsonObject) {
    return control("POST", "/switch", jsonObject, nullptr);
}

bool PublisherStandin::expireToken(const std::string& tokenKey) {
    // The double braces make an object: a list of pairs that start with a string is read by the
    // JSON library as key and value.
    return setSwitch(nlohmann::json{{"expire_token", tokenKey}}.dump());
}

bool PublisherStandin::refusePassword(bool on) {
    return setSwitch(nlohmann::json{{"refuse_password", on}}.dump());
}

bool PublisherStandin::dropAccessSecret(bool on) {
    return setSwitch(nlohmann::json{{"drop_access_secret", on}}.dump());
}

bool PublisherStandin::answerPath(const std::string& path, int status, const std::string& body) {
    // The body travels as a JSON string, so it may itself be JSON or broken text. It must be valid
    // UTF-8, because dump throws on other bytes.
    return setSwitch(nlohmann::json{{"answer", {{"path", path}, {"status", status}, {"body", body}}}}.dump());
}

bool PublisherStandin::answerNotJson(const std::string& path, int status) {
    return setSwitch(nlohmann::json{{"answer", {{"path", path}, {"status", status}, {"not_json", true}}}}.dump());
}

bool PublisherStandin::delayPath(const std::string& path, int ms) {
    return setSwitch(nlohmann::json{{"delay", {{"path", path}, {"ms", ms}}}}.dump());
}

bool PublisherStandin::closePath(const std::string& path) {
    return setSwitch(nlohmann::json{{"close", {{"path", path}}}}.dump());
}

bool PublisherStandin::redirectPath(const std::string& path, const std::string& location, int status) {
    return setSwitch(nlohmann::json{{"redirect", {{"path", path}, {"location", location}, {"status", status}}}}.dump());
}

bool PublisherStandin::offerNewerVersion(bool force, const std::string& url, const std::string& msg) {
    // The force flag is sent as the number 1 or 0, not as true or false.
    return setSwitch(
        nlohmann::json{{"newer_version", {{"is_force", force ? 1 : 0}, {"url", url}, {"msg", msg}}}}.dump());
}

bool PublisherStandin::deviceInfoReply(const std::string& mode) {
    return setSwitch(nlohmann::json{{"device_info", mode}}.dump());
}

bool PublisherStandin::refusePath(const std::string& path, const std::string& detail, int status, bool once) {
    return setSwitch(
        nlohmann::json{{"refuse", {{"path", path}, {"detail", detail}, {"status", status}, {"once", once}}}}.dump());
}

bool PublisherStandin::answerWithoutResult(const std::string& path) {
    return setSwitch(nlohmann::json{{"no_result", {{"path", path}}}}.dump());
}

// On failure the account comes back with empty fields, and the failure is already noted. On
// success just the name and password are filled.
StandinUser PublisherStandin::addDemoAccount() {
    StandinUser demo;
    std::string text;
    if (!control("POST", "/demo", "", &text))
        return demo;
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        ADD_FAILURE() << "the stand-in's demo account is not readable";
        return demo;
    }
    demo.name = textOf(doc.value("name", nlohmann::json()));
    demo.password = textOf(doc.value("password", nlohmann::json()));
    return demo;
}

// Fetches the whole record anew at each call. An empty result can mean no requests or a failed
// fetch, but the second also leaves a test failure.
std::vector<StandinRequest> PublisherStandin::requests() {
    std::vector<StandinRequest> out;
    std::string text;
    if (!control("GET", "/requests", "", &text))
        return out;
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object() || !doc.contains("requests") || !doc["requests"].is_array()) {
        ADD_FAILURE() << "the stand-in's record is not readable";
        return out;
    }
    for (const nlohmann::json& e : doc["requests"]) {
        StandinRequest r;
        // Passing a null default makes an absent field end as empty text. The entry itself has to
        // be an object, as value() throws on other types.
        r.service = textOf(e.value("service", nlohmann::json()));
        r.method = textOf(e.value("method", nlohmann::json()));
        r.path = textOf(e.value("path", nlohmann::json()));
        r.query = textOf(e.value("query", nlohmann::json()));
        // Parameters come as two-element arrays and not as an object, which keeps their order and
        // repeated names. Entries of another shape are skipped.
        for (const nlohmann::json& p : e.value("params", nlohmann::json::array()))
            if (p.is_array() && p.size() == 2)
                r.params.emplace_back(textOf(p[0]), textOf(p[1]));
        const nlohmann::json auth = e.value("authorization", nlohmann::json());
        // An empty object still counts as a header that was sent; null or an absent field does
        // not.
        r.hasAuthorization = auth.is_object();
        if (r.hasAuthorization)
            for (auto it = auth.begin(); it != auth.end(); ++it)
                r.authorization[it.key()] = textOf(it.value());
        r.signature = textOf(e.value("signature", nlohmann::json()));
        r.signatureV2 = textOf(e.value("signature_v2", nlohmann::json()));
        r.digest = textOf(e.value("digest", nlohmann::json()));
        r.userAgent = textOf(e.value("user_agent", nlohmann::json()));
        r.status = e.value("status", 0);
        out.push_back(std::move(r));
    }
    return out;
}

std::vector<StandinRequest> PublisherStandin::requestsTo(const std::string& path) {
    std::vector<StandinRequest> out;
    // Moving the entries out is fine because the list is a temporary of this call, kept alive
    // until the loop ends.
    for (StandinRequest& r : requests())
        if (r.path == path)
            out.push_back(std::move(r));
    return out;
}

// Gives an object in every case, empty after a failure, so the callers can look up keys without
// testing the type first.
nlohmann::json PublisherStandin::stateNow() {
    std::string text;
    if (!control("GET", "/state", "", &text))
        return nlohmann::json::object();
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        ADD_FAILURE() << "the stand-in's state is not readable";
        return nlohmann::json::object();
    }
    return doc;
}

std::string PublisherStandin::codeFor(const std::string& phone) {
    const nlohmann::json doc = stateNow();
    if (!doc.contains("codes") || !doc["codes"].is_object())
        return "";
    // A phone without a code, or a code that is not text, gives an empty string.
    return textOf(doc["codes"].value(phone, nlohmann::json()));
}

std::string PublisherStandin::codeFor(const std::string& phone, const std::string& kind) {
    const nlohmann::json doc = stateNow();
    const nlohmann::json* codes = nullptr;
    // The checks run from the outside in because indexing a constant JSON object with an absent
    // key is undefined. The pointer refers into doc, which lives until the return.
    if (doc.contains("codes_by_kind") && doc["codes_by_kind"].contains(phone) &&
        doc["codes_by_kind"][phone].contains(kind))
        codes = &doc["codes_by_kind"][phone][kind];
    if (codes == nullptr || !codes->is_array() || codes->empty())
        return "";
    // Takes the last code of the list when the phone has several of one kind.
    return textOf(codes->back());
}

std::vector<StandinUser> PublisherStandin::users() {
    std::vector<StandinUser> out;
    const nlohmann::json doc = stateNow();
    for (const nlohmann::json& u : doc.value("users", nlohmann::json::array())) {
        if (!u.is_object())
            continue;
        StandinUser user;
        user.name = textOf(u.value("name", nlohmann::json()));
        user.password = textOf(u.value("password", nlohmann::json()));
        user.phone = textOf(u.value("phone", nlohmann::json()));
        user.question = textOf(u.value("question", nlohmann::json()));
        user.answer = textOf(u.value("answer", nlohmann::json()));
        out.push_back(std::move(user));
    }
    return out;
}

// Leaves out untouched when no user has the name, so a caller must look at the result before using
// it.
bool PublisherStandin::user(const std::string& name, StandinUser& out) {
    for (StandinUser& u : users())
        if (u.name == name) {
            out = std::move(u);
            return true;
        }
    return false;
}

size_t countOf(const std::string& text, const std::string& piece) {
    size_t n = 0;
    // Moves on by one character, so overlapping matches count: "aa" occurs twice in "aaa". An
    // empty piece gives 0 instead of matching at every position.
    for (size_t at = text.find(piece); !piece.empty() && at != std::string::npos; at = text.find(piece, at + 1))
        ++n;
    return n;
}

void pointSdkSettingsAt(const PublisherStandin& s) {
    const std::pair<const char*, std::string> settings[] = {
        {"PZSDK_ACCOUNT_BASE_URL", s.accountBaseUrl()},
        {"PZSDK_SECURE_ACCOUNT_BASE_URL", s.secureAccountBaseUrl()},
        {"PZSDK_PAYMENT_BASE_URL", s.paymentBaseUrl()},
        {"PZSDK_SINA_CALLBACK_URL", s.sinaCallbackUrl()},
        {"PZSDK_STATISTICS_URL", s.statisticsUrl()},
        {"PZSDK_TRACKING_URL", s.trackingUrl()},
        {"PZSDK_APP_KEY", s.appKey()},
        {"PZSDK_APP_SECRET", s.appSecret()},
        {"PZSDK_TRACKING_SALT", s.trackingSalt()},
        {"PZSDK_CA_FILE", s.caFile()},
    };
    // The final 1 overwrites values already in the environment, and they stay set for the rest of
    // the program. The reload has to follow the loop to pick them up.
    for (const auto& kv : settings)
        setenv(kv.first, kv.second.c_str(), 1);
    SdkSettings::reload();
}

void writeConfigList(const std::string& folder, const std::string& key, const std::string& secret) {
    std::ofstream(folder + "/Config.plist")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
           "<key>kAppChannel</key><string>appstore</string><key>kPzVersion</key><string>1.0</string>"
           "<key>kAppkey</key><string>"
        << key << "</string><key>kAppSecret</key><string>" << secret << "</string></dict></plist>";
}

::testing::AssertionResult copySdkBundleInto(const std::string& resRoot) {
    const char* package = std::getenv("PZSDK_TEST_PACKAGE");
    if (package == nullptr)
        return ::testing::AssertionFailure() << "PZSDK_TEST_PACKAGE is not set";
    std::error_code error;
    // The error code form reports a failed copy instead of throwing. No overwrite option is given,
    // so a bundle file already present in the target is an error.
    std::filesystem::copy(std::string(package) + "/PzSDKBundle.bundle", resRoot + "/PzSDKBundle.bundle",
                          std::filesystem::copy_options::recursive, error);
    if (error)
        return ::testing::AssertionFailure() << "the bundle: " << error.message();
    return ::testing::AssertionSuccess();
}

} // namespace pzsdk_testing
