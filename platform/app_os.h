// Operating-system services: clock and calendar, sleeping, the resource and
// data roots, device facts, the network kind, opening web addresses, launch
// URLs, and the socket shims with their error classes. The clock, the process
// exit and the URL opener are replaceable, so tests never wait on real time,
// end the test process or launch a browser.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct ifaddrs;

// One platform log line on stderr, printf-style; a newline is added when missing.
// Bytes are written as given: convert GBK text to UTF-8 before logging it.
void appLog(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Time.
uint64_t appGetCurTime();  // milliseconds since the Unix epoch
struct AppDate {
    int second, minute, hour, day, month, year, weekday, yearDay, isDst, reserved1, reserved2;
};
AppDate appGetCurDate(unsigned long long seconds);  // local time; only the low 32 bits are used
void appSleep(int ms);

// Test clock: null functions restore the system clock.
typedef uint64_t (*AppNowFn)();
typedef void (*AppSleepFn)(int ms);
void appSetTimeSource(AppNowFn now, AppSleepFn sleep);

// Process exit used by appKill and by a zero logical size at GL set-up.
typedef void (*AppExitFn)(int status);
void appSetExitFunction(AppExitFn fn);  // null restores ::exit
void appProcessExit(int status);

// Folders and device. Neither root ends with "/".
const std::string& appGetResRoot();
const std::string& appGetAppDataRoot();
void appSetResRoot(const std::string& path);      // from --res or the environment
void appSetAppDataRoot(const std::string& path);  // from --data or the environment; created 0700
const std::string& appGetDeviceName();
const std::string& appGetSDKVersion();
int appGetApnType();  // 8: a non-loopback interface holds an IPv4 address; else 0
int appApnTypeFromInterfaces(const struct ifaddrs* list);  // the same rule over a getifaddrs list
void appSetKeepScreenOn(bool on);

// Opens an http or https address outside the application (GBK in).
void appOpenURL(const std::string& url);
typedef void (*AppUrlOpener)(const std::string& utf8Url);
void appSetUrlOpener(AppUrlOpener opener);  // null restores the xdg-open launcher

// How another application launched this one, parsed from a URL.
struct AppLaunchOptions {
    std::string openid;   // the scheme
    std::string command;  // the host
    std::map<std::string, std::string> parameters;
};

class AppUtility {
public:
    static int checkApplication(const std::string& scheme);  // 1: nothing can be opened here
    static int checkApplication(const std::string& scheme, int minVer, int maxVer);
    static void openApplication(const std::string& scheme);
    static void openApplication(const std::string& scheme, const std::string& command,
                                const std::map<std::string, std::string>& parameters);
    static bool launchQZone();
    static bool launchQHall();
    static bool canOpenQZone();
    static bool canOpenQHall();
    static bool isQZone(const std::string& text);
    static bool isQHall(const std::string& text);
    // False when the text is not a URL.
    static bool parseLaunchOptionsFromURL(const std::string& text, AppLaunchOptions& out);
    static std::vector<unsigned char> DataWithHexString(const std::string& text);  // at most 256 bytes
    // Open the QQ game hall's store page for iPad / for iPhone with appOpenURL.
    // The addresses are settings, read from LUMORA_IPAD_HALL_URL and
    // LUMORA_IPHONE_HALL_URL; when one is not set, one log line and nothing opens.
    static void visitIpadHall();
    static void visitIphoneHall();
};

// Socket shims used by the network layer.
int porting_socket_recvfrom(int sock, void* buf, int size, int flags, void* addr, void* addrlen);
int porting_socket_close(int fd);
int porting_socket_ioctl(int fd, unsigned long request, void* arg);
int porting_errno();

class CErrorUtil {
public:
    explicit CErrorUtil(int err) : m_nErr(err) {}
    bool WOULDBLOCK() const;
    bool AGAIN() const;
    bool INTR() const;
    bool INPROGRESS() const;
    bool NOBUFS() const;
    bool NETUNREACH() const;
    bool HOSTDOWN() const;
    bool HOSTUNREACH() const;

private:
    int m_nErr;
};
