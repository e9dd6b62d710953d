// Operating-system services on Linux: the replaceable clock and process exit,
// the calendar, the resource and data roots, device facts from uname, the
// network kind from the interface list, opening web addresses with xdg-open,
// launch-URL parsing, the socket shims and their error classes.
//
// Roots, first match wins (neither ever ends with "/"):
//   resource root: appSetResRoot (the shell's --res), $LUMORA_RES_ROOT, the
//                  "res" folder beside the executable when it exists, else
//                  <XDG data home>/lumora/res.
//   data root:     appSetAppDataRoot (the shell's --data), $LUMORA_DATA_ROOT,
//                  $XDG_DATA_HOME/lumora, else ~/.local/share/lumora; created
//                  with mode 0700 when missing.
// The roots are set or resolved once at start-up and only read afterwards.
#include "app_os.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <thread>

#include "G_CodeConverter.h"
#include "app_file.h"

extern char** environ;

// ---- logging ----

void appLog(const char* fmt, ...) {
    char small[512];
    va_list ap;
    va_start(ap, fmt);
    int n = vsnprintf(small, sizeof(small), fmt, ap);
    va_end(ap);
    if (n < 0)
        return;
    std::string line;
    if (static_cast<size_t>(n) < sizeof(small)) {
        line.assign(small, static_cast<size_t>(n));
    } else {
        line.resize(static_cast<size_t>(n) + 1);
        va_start(ap, fmt);
        vsnprintf(&line[0], line.size(), fmt, ap);
        va_end(ap);
        line.resize(static_cast<size_t>(n));
    }
    if (line.empty() || line.back() != '\n')
        line += '\n';
    // One write per line, so lines from several threads do not interleave.
    fwrite(line.data(), 1, line.size(), stderr);
}

// ---- time ----

namespace {

std::atomic<AppNowFn> g_nowFn{nullptr};
std::atomic<AppSleepFn> g_sleepFn{nullptr};
std::atomic<AppExitFn> g_exitFn{nullptr};

} // namespace

uint64_t appGetCurTime() {
    if (AppNowFn now = g_nowFn.load())
        return now();
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    return static_cast<uint64_t>(tv.tv_sec) * 1000u + static_cast<uint64_t>(tv.tv_usec) / 1000u;
}

AppDate appGetCurDate(unsigned long long seconds) {
    AppDate d;
    memset(&d, 0, sizeof(d));
    // The low 32 bits, taken as unsigned so that dates after 2038 stay in order.
    time_t t = static_cast<time_t>(static_cast<uint32_t>(seconds));
    struct tm tm;
    if (!localtime_r(&t, &tm))
        return d;
    d.second = tm.tm_sec;
    d.minute = tm.tm_min;
    d.hour = tm.tm_hour;
    d.day = tm.tm_mday;
    d.month = tm.tm_mon + 1;
    d.year = tm.tm_year + 1900;
    d.weekday = tm.tm_wday;
    d.yearDay = tm.tm_yday;
    d.isDst = tm.tm_isdst;
    return d;
}

void appSleep(int ms) {
    if (AppSleepFn sleep = g_sleepFn.load()) {
        sleep(ms);
        return;
    }
    if (ms <= 0)
        return;
    struct timespec left;
    left.tv_sec = ms / 1000;
    left.tv_nsec = static_cast<long>(ms % 1000) * 1000000L;
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

void appSetTimeSource(AppNowFn now, AppSleepFn sleep) {
    g_nowFn.store(now);
    g_sleepFn.store(sleep);
}

void appSetExitFunction(AppExitFn fn) {
    g_exitFn.store(fn);
}

void appProcessExit(int status) {
    if (AppExitFn fn = g_exitFn.load()) {
        fn(status);
        return;
    }
    exit(status);
}

// ---- roots and device ----

namespace {

std::string g_resRoot;
std::string g_dataRoot;
bool g_resRootSet = false;
bool g_dataRootSet = false;
std::once_flag g_resOnce;
std::once_flag g_dataOnce;

std::string withoutTrailingSlashes(std::string path) {
    while (!path.empty() && path.back() == '/')
        path.pop_back();
    return path;
}

std::string envValue(const char* name) {
    const char* v = getenv(name);
    return v ? std::string(v) : std::string();
}

std::string homeFolder() {
    std::string home = envValue("HOME");
    if (!home.empty())
        return home;
    struct passwd pw;
    struct passwd* found = nullptr;
    char buf[4096];
    if (getpwuid_r(getuid(), &pw, buf, sizeof(buf), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return std::string();
}

// $XDG_DATA_HOME when absolute, else ~/.local/share.
std::string xdgDataHome() {
    std::string xdg = envValue("XDG_DATA_HOME");
    if (!xdg.empty() && xdg[0] == '/')
        return withoutTrailingSlashes(xdg);
    std::string home = homeFolder();
    if (home.empty())
        return std::string();
    return withoutTrailingSlashes(home) + "/.local/share";
}

std::string executableFolder() {
    char buf[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
    if (n <= 0)
        return std::string();
    std::string exe(buf, static_cast<size_t>(n));
    size_t slash = exe.rfind('/');
    return slash == std::string::npos ? std::string() : exe.substr(0, slash);
}

bool isFolder(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string defaultResRoot() {
    std::string env = envValue("LUMORA_RES_ROOT");
    if (!env.empty())
        return withoutTrailingSlashes(env);
    std::string exeDir = executableFolder();
    if (!exeDir.empty() && isFolder(exeDir + "/res"))
        return exeDir + "/res";
    return xdgDataHome() + "/lumora/res";
}

std::string defaultDataRoot() {
    std::string env = envValue("LUMORA_DATA_ROOT");
    if (!env.empty())
        return withoutTrailingSlashes(env);
    std::string base = xdgDataHome();
    if (base.empty()) {
        appLog("data root: no home folder; using ./lumora-data");
        return "lumora-data";
    }
    return base + "/lumora";
}

// The data root is private to the user: missing folders are made with mode 0700.
void ensureDataRoot(const std::string& path) {
    if (path.empty() || isFolder(path))
        return;
    if (!appCreateDirectory(path.c_str()))
        appLog("data root: cannot create %s: %s", path.c_str(), strerror(errno));
}

struct DeviceFacts {
    std::string name;
    std::string version;
};

const DeviceFacts& deviceFacts() {
    static const DeviceFacts facts = [] {
        DeviceFacts f;
        struct utsname u;
        if (uname(&u) == 0) {
            f.name = u.machine;
            f.version = u.release;
        }
        return f;
    }();
    return facts;
}

} // namespace

const std::string& appGetResRoot() {
    std::call_once(g_resOnce, [] {
        if (!g_resRootSet)
            g_resRoot = defaultResRoot();
    });
    return g_resRoot;
}

const std::string& appGetAppDataRoot() {
    std::call_once(g_dataOnce, [] {
        if (g_dataRootSet)
            return;
        g_dataRoot = defaultDataRoot();
        ensureDataRoot(g_dataRoot);
    });
    return g_dataRoot;
}

void appSetResRoot(const std::string& path) {
    g_resRoot = withoutTrailingSlashes(path);
    g_resRootSet = true;
}

void appSetAppDataRoot(const std::string& path) {
    g_dataRoot = withoutTrailingSlashes(path);
    g_dataRootSet = true;
    ensureDataRoot(g_dataRoot);
}

const std::string& appGetDeviceName() {
    return deviceFacts().name;
}

const std::string& appGetSDKVersion() {
    return deviceFacts().version;
}

int appApnTypeFromInterfaces(const struct ifaddrs* list) {
    for (const struct ifaddrs* i = list; i; i = i->ifa_next) {
        if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET)
            continue;
        if (i->ifa_flags & IFF_LOOPBACK)
            continue;
        return 8; // there are no carriers here: any other network counts as wired
    }
    return 0;
}

int appGetApnType() {
    struct ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return 0;
    int kind = appApnTypeFromInterfaces(list);
    freeifaddrs(list);
    return kind;
}

void appSetKeepScreenOn(bool on) {
    (void)on;
}

// ---- opening addresses ----

namespace {

bool isSchemeChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' || c == '-' ||
           c == '.';
}

// Index of the ":" that ends a leading scheme (a letter, then letters, digits,
// "+", "-" or "."), or npos when the text does not begin with one.
size_t schemeEnd(const std::string& s) {
    if (s.empty() || !((s[0] >= 'a' && s[0] <= 'z') || (s[0] >= 'A' && s[0] <= 'Z')))
        return std::string::npos;
    size_t i = 1;
    while (i < s.size() && isSchemeChar(s[i]))
        ++i;
    return (i < s.size() && s[i] == ':') ? i : std::string::npos;
}

// "host:8080/path": digits after the colon, up to the end of the authority.
bool isPortAt(const std::string& s, size_t pos) {
    size_t i = pos;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9')
        ++i;
    return i > pos && (i == s.size() || s[i] == '/' || s[i] == '?' || s[i] == '#');
}

std::string lowerAscii(std::string s) {
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return s;
}

std::string gbkToUtf8(const std::string& gbk) {
    GEngine::G_CodeConverter* conv = GEngine::G_CodeConverter::getInstance();
    int n = conv->gbk2utf8(gbk.c_str(), nullptr);
    if (n <= 0)
        return std::string();
    std::string out(static_cast<size_t>(n) + 1, '\0');
    conv->gbk2utf8(gbk.c_str(), &out[0]);
    out.resize(static_cast<size_t>(n));
    return out;
}

// The scheme and host of an http or https address, for a log line: its path
// and query may carry an order or a token.
std::string loggedUrlOrigin(const std::string& url) {
    const size_t start = url.find("://");
    if (start == std::string::npos)
        return std::string();
    const size_t end = url.find_first_of("/?#", start + 3);
    std::string origin = url.substr(0, end);
    const size_t at = origin.rfind('@');
    if (at != std::string::npos && at > start)
        origin.erase(start + 3, at - start - 2); // no user or password
    return origin;
}

// Started directly, never through a shell, so the address is one argument and
// nothing in it is interpreted. A waiter thread reaps the child.
void launchWithXdgOpen(const std::string& url) {
    char program[] = "xdg-open";
    std::string arg = url;
    char* argv[] = {program, &arg[0], nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program, nullptr, nullptr, argv, environ);
    if (rc != 0) {
        appLog("appOpenURL: cannot start xdg-open (%s); %s not opened", strerror(rc), loggedUrlOrigin(url).c_str());
        return;
    }
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

std::atomic<AppUrlOpener> g_urlOpener{nullptr};

} // namespace

void appSetUrlOpener(AppUrlOpener opener) {
    g_urlOpener.store(opener);
}

void appOpenURL(const std::string& url) {
    std::string text = gbkToUtf8(url);
    for (char c : text) {
        unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) {
            appLog("appOpenURL: control character in address; not opened");
            return;
        }
    }
    std::string address;
    size_t colon = schemeEnd(text);
    if (colon != std::string::npos && text.compare(colon, 3, "://") == 0) {
        address = text;
    } else if (colon != std::string::npos && !isPortAt(text, colon + 1)) {
        // "javascript:...", "mailto:...": a scheme without "//" that is no host and port.
        appLog("appOpenURL: only http and https addresses are opened; %s refused", text.c_str());
        return;
    } else {
        address = "http://" + text;
    }
    size_t end = schemeEnd(address);
    std::string scheme = lowerAscii(address.substr(0, end));
    if (scheme != "http" && scheme != "https") {
        appLog("appOpenURL: only http and https addresses are opened; %s refused", address.c_str());
        return;
    }
    if (address.size() <= end + 3) {
        appLog("appOpenURL: empty address; nothing opened");
        return;
    }
    if (AppUrlOpener opener = g_urlOpener.load()) {
        opener(address);
    } else {
        launchWithXdgOpen(address);
    }
}

// ---- AppUtility ----
// No other application can be reached by URL scheme on this platform: every
// probe answers 1 and the launchers open nothing.

int AppUtility::checkApplication(const std::string& scheme) {
    (void)scheme;
    return 1;
}

int AppUtility::checkApplication(const std::string& scheme, int minVer, int maxVer) {
    (void)scheme;
    (void)minVer;
    (void)maxVer;
    return 1;
}

void AppUtility::openApplication(const std::string& scheme) {
    appOpenURL(scheme + "://");
}

void AppUtility::openApplication(const std::string& scheme, const std::string& command,
                                 const std::map<std::string, std::string>& parameters) {
    if (command.empty()) {
        openApplication(scheme);
        return;
    }
    std::string address = scheme + "://" + command;
    const char* sep = "?";
    for (const auto& kv : parameters) {
        address += sep + kv.first + "=" + kv.second;
        sep = "&";
    }
    appOpenURL(address);
}

bool AppUtility::launchQZone() {
    return false;
}

bool AppUtility::launchQHall() {
    return false;
}

bool AppUtility::canOpenQZone() {
    return false;
}

bool AppUtility::canOpenQHall() {
    return false;
}

bool AppUtility::isQZone(const std::string& text) {
    return text == "qqproduct008" || text == "qqproduct1008";
}

bool AppUtility::isQHall(const std::string& text) {
    return text == "qqproduct009" || text == "qqproduct1009";
}

bool AppUtility::parseLaunchOptionsFromURL(const std::string& text, AppLaunchOptions& out) {
    size_t colon = schemeEnd(text);
    if (colon == std::string::npos)
        return false;
    // Characters that may not appear in a URL make the text no URL at all.
    for (char c : text) {
        unsigned char u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u >= 0x7f || strchr("\"<>\\^`{|}", c))
            return false;
    }
    AppLaunchOptions result;
    result.openid = text.substr(0, colon);
    std::string rest = text.substr(colon + 1);
    size_t hash = rest.find('#');
    if (hash != std::string::npos)
        rest.resize(hash);
    std::string query;
    size_t q = rest.find('?');
    if (q != std::string::npos) {
        query = rest.substr(q + 1);
        rest.resize(q);
    }
    if (rest.compare(0, 2, "//") == 0) {
        size_t slash = rest.find('/', 2);
        std::string authority = rest.substr(2, slash == std::string::npos ? std::string::npos : slash - 2);
        size_t at = authority.rfind('@');
        if (at != std::string::npos)
            authority.erase(0, at + 1);
        if (!authority.empty() && authority[0] == '[') {
            size_t close = authority.find(']');
            result.command = authority.substr(1, close == std::string::npos ? std::string::npos : close - 1);
        } else {
            result.command = authority.substr(0, authority.find(':'));
        }
    }
    size_t start = 0;
    while (!query.empty() && start <= query.size()) {
        size_t amp = query.find('&', start);
        std::string piece = query.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        size_t eq = piece.find('=');
        std::string key = piece.substr(0, eq);
        std::string value;
        if (eq != std::string::npos) {
            size_t next = piece.find('=', eq + 1);
            value = piece.substr(eq + 1, next == std::string::npos ? std::string::npos : next - eq - 1);
        }
        result.parameters[key] = value;
        if (amp == std::string::npos)
            break;
        start = amp + 1;
    }
    out = result;
    return true;
}

std::vector<unsigned char> AppUtility::DataWithHexString(const std::string& text) {
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return 0;
    };
    // At most 256 bytes: a longer text is read up to its 512th character.
    size_t n = std::min<size_t>(text.size(), 512);
    std::vector<unsigned char> bytes;
    bytes.reserve((n + 1) / 2);
    for (size_t i = 0; i < n; i += 2) {
        int hi = digit(text[i]);
        int lo = i + 1 < n ? digit(text[i + 1]) : 0;
        bytes.push_back(static_cast<unsigned char>(hi * 16 + lo));
    }
    return bytes;
}

namespace {

void visitStorePage(const char* setting) {
    const char* address = getenv(setting);
    if (address == nullptr || *address == '\0') {
        appLog("store page: %s is not set; nothing opened", setting);
        return;
    }
    appOpenURL(address);
}

} // namespace

void AppUtility::visitIpadHall() {
    visitStorePage("LUMORA_IPAD_HALL_URL");
}

void AppUtility::visitIphoneHall() {
    visitStorePage("LUMORA_IPHONE_HALL_URL");
}

// ---- socket shims ----

int porting_socket_recvfrom(int sock, void* buf, int size, int flags, void* addr, void* addrlen) {
    return static_cast<int>(recvfrom(sock, buf, size > 0 ? static_cast<size_t>(size) : 0, flags,
                                     static_cast<struct sockaddr*>(addr), static_cast<socklen_t*>(addrlen)));
}

int porting_socket_close(int fd) {
    return close(fd);
}

int porting_socket_ioctl(int fd, unsigned long request, void* arg) {
    return ioctl(fd, request, arg);
}

int porting_errno() {
    return errno;
}

bool CErrorUtil::WOULDBLOCK() const {
    return m_nErr == EWOULDBLOCK;
}
bool CErrorUtil::AGAIN() const {
    return m_nErr == EAGAIN;
}
bool CErrorUtil::INTR() const {
    return m_nErr == EINTR;
}
bool CErrorUtil::INPROGRESS() const {
    return m_nErr == EINPROGRESS;
}
bool CErrorUtil::NOBUFS() const {
    return m_nErr == ENOBUFS;
}
bool CErrorUtil::NETUNREACH() const {
    return m_nErr == ENETUNREACH;
}
bool CErrorUtil::HOSTDOWN() const {
    return m_nErr == EHOSTDOWN;
}
bool CErrorUtil::HOSTUNREACH() const {
    return m_nErr == EHOSTUNREACH;
}
