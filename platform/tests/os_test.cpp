// Operating-system services: the replaceable clock and exit, the calendar, the
// roots, device facts, the network kind, opening addresses, launch URLs, hex
// data, and the socket shims with their error classes.
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "app_device.h"
#include "app_os.h"
#include "fake_clock.h"

namespace {

// ---- clock, exit, calendar ----

TEST(ClockTest, TestClockAnswersAndAdvancesWhenSleptOn) {
    lumora_test::FakeClock testClock(1400000000123ull);
    EXPECT_EQ(appGetCurTime(), 1400000000123ull);
    appSleep(16);
    EXPECT_EQ(appGetCurTime(), 1400000000139ull);
}

TEST(ClockTest, SystemClockIsMillisecondsSinceTheEpoch) {
    struct timeval before, after;
    gettimeofday(&before, nullptr);
    uint64_t now = appGetCurTime();
    gettimeofday(&after, nullptr);
    EXPECT_GE(now, static_cast<uint64_t>(before.tv_sec) * 1000 + before.tv_usec / 1000);
    EXPECT_LE(now, static_cast<uint64_t>(after.tv_sec) * 1000 + after.tv_usec / 1000);
}

std::vector<int> g_exits;
void recordExit(int status) {
    g_exits.push_back(status);
}

TEST(ExitTest, ProcessExitGoesThroughTheReplacement) {
    g_exits.clear();
    appSetExitFunction(&recordExit);
    appProcessExit(3);
    appSetExitFunction(nullptr);
    EXPECT_EQ(g_exits, std::vector<int>({3}));
}

// Sets TZ for one test and restores the previous zone.
class TimeZoneTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tz = getenv("TZ");
        m_hadTz = tz != nullptr;
        if (tz)
            m_tz = tz;
    }
    void TearDown() override {
        if (m_hadTz) {
            setenv("TZ", m_tz.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    static void useZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }
    bool m_hadTz = false;
    std::string m_tz;
};

TEST_F(TimeZoneTest, EpochInUtcPlusEightIsThursdayEightOClock) {
    std::vector<const char*> zones = {"CST-8"};
    if (access("/usr/share/zoneinfo/Asia/Shanghai", R_OK) == 0)
        zones.push_back("Asia/Shanghai");
    for (const char* zone : zones) {
        SCOPED_TRACE(zone);
        useZone(zone);
        AppDate d = appGetCurDate(0);
        EXPECT_EQ(d.year, 1970);
        EXPECT_EQ(d.month, 1);
        EXPECT_EQ(d.day, 1);
        EXPECT_EQ(d.hour, 8);
        EXPECT_EQ(d.minute, 0);
        EXPECT_EQ(d.second, 0);
        EXPECT_EQ(d.weekday, 4);
        EXPECT_EQ(d.yearDay, 0);
        EXPECT_EQ(d.isDst, 0);
        EXPECT_EQ(d.reserved1, 0);
        EXPECT_EQ(d.reserved2, 0);
    }
}

TEST_F(TimeZoneTest, UsesSecondsAndOnlyTheirLow32Bits) {
    useZone("UTC0");
    AppDate d = appGetCurDate(1400000000ull); // 2014-05-13 16:53:20, a Tuesday
    EXPECT_EQ(d.year, 2014);
    EXPECT_EQ(d.month, 5);
    EXPECT_EQ(d.day, 13);
    EXPECT_EQ(d.hour, 16);
    EXPECT_EQ(d.minute, 53);
    EXPECT_EQ(d.second, 20);
    EXPECT_EQ(d.weekday, 2);
    EXPECT_EQ(d.yearDay, 132);

    AppDate high = appGetCurDate((7ull << 32) | 1400000000ull);
    EXPECT_EQ(memcmp(&high, &d, sizeof(d)), 0);
}

// ---- roots and device ----

class RootsTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/lumora-roots-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_tmp = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(m_tmp, ec);
    }
    static unsigned modeOf(const std::string& p) {
        struct stat st;
        return stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? (st.st_mode & 0777) : 0;
    }
    std::string m_tmp;
};

TEST_F(RootsTest, SettersDropTrailingSlashesAndCreateTheDataRootOwnerOnly) {
    appSetResRoot(m_tmp + "/res//");
    EXPECT_EQ(appGetResRoot(), m_tmp + "/res");

    appSetAppDataRoot(m_tmp + "/data/lumora/");
    EXPECT_EQ(appGetAppDataRoot(), m_tmp + "/data/lumora");
    EXPECT_EQ(modeOf(m_tmp + "/data/lumora"), 0700u);
}

// Default resolution happens once per process, so each case runs in a fresh
// child that re-executes this test binary.
struct RootCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> env; // "@" stands for the temporary folder
    const char* expectedData;
    const char* expectedRes;
};

std::string expand(const char* text, const std::string& tmp) {
    std::string s = text;
    size_t at = s.find('@');
    return at == std::string::npos ? s : s.replace(at, 1, tmp);
}

int checkRootsInChild(const RootCase& c, const std::string& tmp) {
    for (const char* var : {"LUMORA_DATA_ROOT", "LUMORA_RES_ROOT", "XDG_DATA_HOME", "HOME"})
        unsetenv(var);
    for (const auto& kv : c.env)
        setenv(kv.first, expand(kv.second, tmp).c_str(), 1);
    std::string data = appGetAppDataRoot();
    std::string res = appGetResRoot();
    struct stat st;
    bool created = stat(data.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & 0777) == 0700;
    if (data != expand(c.expectedData, tmp) || res != expand(c.expectedRes, tmp)) {
        fprintf(stderr, "data root %s, res root %s\n", data.c_str(), res.c_str());
        created = false;
    }
    int rc = created ? 0 : 1;
    std::error_code ec;
    std::filesystem::remove_all(tmp, ec); // the child's own folder: its TearDown never runs
    return rc;
}

TEST_F(RootsTest, DefaultsComeFromTheEnvironmentThenXdgThenHome) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const RootCase cases[] = {
        {"explicit variables",
         {{"LUMORA_DATA_ROOT", "@/env-data/"}, {"LUMORA_RES_ROOT", "@/env-res/"}, {"HOME", "@/home"}},
         "@/env-data",
         "@/env-res"},
        {"XDG data home", {{"XDG_DATA_HOME", "@/xdg"}, {"HOME", "@/home"}}, "@/xdg/lumora", "@/xdg/lumora/res"},
        {"relative XDG is ignored",
         {{"XDG_DATA_HOME", "relative"}, {"HOME", "@/home"}},
         "@/home/.local/share/lumora",
         "@/home/.local/share/lumora/res"},
    };
    for (const RootCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EXIT(exit(checkRootsInChild(c, m_tmp)), ::testing::ExitedWithCode(0), "");
    }
}

TEST(DeviceTest, NameAndVersionComeFromUname) {
    struct utsname u;
    ASSERT_EQ(uname(&u), 0);
    EXPECT_EQ(appGetDeviceName(), u.machine);
    EXPECT_EQ(appGetSDKVersion(), u.release);
    EXPECT_FALSE(appGetDeviceName().empty());
}

// ---- network kind ----

struct FakeInterface {
    const char* name;
    int family;
    unsigned flags;
};

int kindOf(const std::vector<FakeInterface>& fakes, bool withAddress = true) {
    std::vector<ifaddrs> list(fakes.size());
    std::vector<sockaddr_storage> addrs(fakes.size());
    for (size_t i = 0; i < fakes.size(); ++i) {
        memset(&list[i], 0, sizeof(ifaddrs));
        memset(&addrs[i], 0, sizeof(sockaddr_storage));
        addrs[i].ss_family = static_cast<sa_family_t>(fakes[i].family);
        list[i].ifa_name = const_cast<char*>(fakes[i].name);
        list[i].ifa_flags = fakes[i].flags;
        list[i].ifa_addr = withAddress ? reinterpret_cast<sockaddr*>(&addrs[i]) : nullptr;
        list[i].ifa_next = i + 1 < fakes.size() ? &list[i + 1] : nullptr;
    }
    return appApnTypeFromInterfaces(fakes.empty() ? nullptr : &list[0]);
}

TEST(NetworkKindTest, OnlyANonLoopbackIpv4InterfaceCounts) {
    const unsigned up = IFF_UP | IFF_RUNNING;
    EXPECT_EQ(kindOf({}), 0);
    EXPECT_EQ(kindOf({{"lo", AF_INET, up | IFF_LOOPBACK}}), 0);
    EXPECT_EQ(kindOf({{"lo", AF_INET, up | IFF_LOOPBACK}, {"eth0", AF_INET6, up}}), 0);
    EXPECT_EQ(kindOf({{"lo", AF_INET, up | IFF_LOOPBACK}, {"eth0", AF_INET6, up}, {"wlan0", AF_INET, up}}), 8);
    EXPECT_EQ(kindOf({{"enp3s0", AF_INET, up}}), 8);
    EXPECT_EQ(kindOf({{"eth0", AF_INET, up}}, false), 0) << "an interface without an address";
}

// ---- opening addresses ----

std::vector<std::string> g_opened;
void recordOpen(const std::string& url) {
    g_opened.push_back(url);
}

class OpenUrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_opened.clear();
        appSetUrlOpener(&recordOpen);
    }
    void TearDown() override { appSetUrlOpener(nullptr); }
};

TEST_F(OpenUrlTest, PrefixesBareAddressesAndOpensOnlyWebSchemes) {
    const struct {
        std::string in;
        const char* opened; // null: refused
    } cases[] = {
        {"www.example.com/download?v=2", "http://www.example.com/download?v=2"},
        {"http://example.com/a", "http://example.com/a"},
        {"https://example.com/a", "https://example.com/a"},
        {"HTTPS://example.com", "HTTPS://example.com"},
        {"localhost:8080/x", "http://localhost:8080/x"},
        {"127.0.0.1/page", "http://127.0.0.1/page"},
        {"ftp://example.com/file", nullptr},
        {"file:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"javascript:", nullptr},
        {"mailto:someone@example.com", nullptr},
        {"", nullptr},
        {"http://", nullptr},
        {"https://example.com/\nsecond", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        g_opened.clear();
        appOpenURL(c.in);
        if (c.opened) {
            EXPECT_EQ(g_opened, std::vector<std::string>({c.opened}));
        } else {
            EXPECT_TRUE(g_opened.empty());
        }
    }
}

TEST_F(OpenUrlTest, ConvertsGbkToUtf8BeforeOpening) {
    appOpenURL("example.com/下载"); // a GBK literal at run time
    ASSERT_EQ(g_opened.size(), 1u);
    EXPECT_EQ(g_opened[0], reinterpret_cast<const char*>(u8"http://example.com/下载"));
}

TEST(OpenUrlLauncherTest, MissingXdgOpenLogsOneLineWithTheSchemeAndHostOnlyAndOpensNothing) {
    char pattern[] = "/tmp/lumora-path-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const char* oldPath = getenv("PATH");
    std::string saved = oldPath ? oldPath : "";
    setenv("PATH", pattern, 1); // an empty folder: no xdg-open to find

    struct Row {
        const char* url;
        const char* logged;
    };
    // A payment page's address carries its order: only where it goes is logged.
    const Row rows[] = {
        {"https://example.com/", "https://example.com not opened"},
        {"https://pay.example:8443/pay/page?order=ORDER42&sign=SIGN#FRAG", "https://pay.example:8443 not opened"},
        {"http://user:PASSWORD@host.example?ORDER42", "http://host.example not opened"},
    };
    appSetUrlOpener(nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.url);
        ::testing::internal::CaptureStderr();
        appOpenURL(row.url);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("xdg-open"), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find(row.logged), std::string::npos) << err;
        for (const char* secret : {"ORDER42", "SIGN", "FRAG", "PASSWORD", "user", "/pay/page"})
            EXPECT_EQ(err.find(secret), std::string::npos) << secret << " in " << err;
    }
    setenv("PATH", saved.c_str(), 1);
    rmdir(pattern);
}

// ---- AppUtility ----

TEST_F(OpenUrlTest, NoOtherApplicationCanBeReached) {
    EXPECT_EQ(AppUtility::checkApplication("qqproduct1008"), 1);
    EXPECT_EQ(AppUtility::checkApplication("qqproduct1008.2", 1, 3), 1);
    EXPECT_FALSE(AppUtility::launchQZone());
    EXPECT_FALSE(AppUtility::launchQHall());
    EXPECT_FALSE(AppUtility::canOpenQZone());
    EXPECT_FALSE(AppUtility::canOpenQHall());
    AppUtility::openApplication("qqproduct1008");
    AppUtility::openApplication("myapp", "open", {{"a", "1"}});
    EXPECT_TRUE(g_opened.empty());

    EXPECT_TRUE(AppUtility::isQZone("qqproduct008"));
    EXPECT_TRUE(AppUtility::isQZone("qqproduct1008"));
    EXPECT_FALSE(AppUtility::isQZone("qqproduct009"));
    EXPECT_TRUE(AppUtility::isQHall("qqproduct009"));
    EXPECT_TRUE(AppUtility::isQHall("qqproduct1009"));
    EXPECT_FALSE(AppUtility::isQHall("qqproduct1008"));
}

TEST_F(OpenUrlTest, HallStorePagesAreTheirSettingsAndNothingWithoutThem) {
    setenv("LUMORA_IPAD_HALL_URL", "https://store.example/hall-ipad", 1);
    setenv("LUMORA_IPHONE_HALL_URL", "https://store.example/hall-iphone", 1);
    AppUtility::visitIpadHall();
    AppUtility::visitIphoneHall();
    EXPECT_EQ(g_opened,
              std::vector<std::string>({"https://store.example/hall-ipad", "https://store.example/hall-iphone"}));

    g_opened.clear();
    unsetenv("LUMORA_IPAD_HALL_URL");
    setenv("LUMORA_IPHONE_HALL_URL", "", 1);
    for (auto visit : {&AppUtility::visitIpadHall, &AppUtility::visitIphoneHall}) {
        ::testing::internal::CaptureStderr();
        visit();
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find("_HALL_URL is not set"), std::string::npos) << err;
    }
    EXPECT_TRUE(g_opened.empty());
    unsetenv("LUMORA_IPHONE_HALL_URL");
}

TEST_F(OpenUrlTest, OpenApplicationBuildsCommandAndQuery) {
    AppUtility::openApplication("https", "example.com", {{"b", "2"}, {"a", "1"}});
    AppUtility::openApplication("https", "", {{"a", "1"}});
    EXPECT_EQ(g_opened, std::vector<std::string>({"https://example.com?a=1&b=2"}))
        << "without a command only scheme:// is tried, which is empty and refused";
}

TEST(LaunchOptionsTest, ParsesSchemeHostAndQuery) {
    AppLaunchOptions o;
    ASSERT_TRUE(AppUtility::parseLaunchOptionsFromURL("myscheme://open?a=1&b", o));
    EXPECT_EQ(o.openid, "myscheme");
    EXPECT_EQ(o.command, "open");
    EXPECT_EQ(o.parameters, (std::map<std::string, std::string>{{"a", "1"}, {"b", ""}}));

    ASSERT_TRUE(AppUtility::parseLaunchOptionsFromURL("app://user@host:99/path?x=1=2&x=3#frag", o));
    EXPECT_EQ(o.openid, "app");
    EXPECT_EQ(o.command, "host");
    EXPECT_EQ(o.parameters, (std::map<std::string, std::string>{{"x", "3"}})) << "a later key replaces";

    ASSERT_TRUE(AppUtility::parseLaunchOptionsFromURL("app:nohost", o));
    EXPECT_EQ(o.openid, "app");
    EXPECT_EQ(o.command, "");
    EXPECT_TRUE(o.parameters.empty());
}

TEST(LaunchOptionsTest, TextThatIsNoUrlGivesNothing) {
    for (const char* text : {"", "no scheme here", "1abc://x", "://x", "app://a b", "plain"}) {
        SCOPED_TRACE(text);
        AppLaunchOptions o;
        o.openid = "kept";
        EXPECT_FALSE(AppUtility::parseLaunchOptionsFromURL(text, o));
        EXPECT_EQ(o.openid, "kept");
    }
}

TEST(HexDataTest, PairsOfDigitsMakeBytes) {
    const struct {
        std::string text;
        std::vector<unsigned char> bytes;
    } cases[] = {
        {"0aFf", {0x0A, 0xFF}},
        {"abc", {0xAB, 0xC0}},
        {"zz9g", {0x00, 0x90}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AppUtility::DataWithHexString(c.text), c.bytes);
    }
}

TEST(HexDataTest, StopsAt256Bytes) {
    for (size_t len : {512u, 513u, 600u}) {
        std::vector<unsigned char> bytes = AppUtility::DataWithHexString(std::string(len, '7'));
        ASSERT_EQ(bytes.size(), 256u) << len;
        EXPECT_EQ(bytes.back(), 0x77) << "the 512th character is still paired with the 511th";
    }
    EXPECT_EQ(AppUtility::DataWithHexString(std::string(511, '1')).back(), 0x10);
}

// ---- location ----

struct LocationLog {
    std::vector<std::vector<double>> calls; // latitude, longitude, failed
};
void recordLocation(double latitude, double longitude, int failed, void* userdata) {
    static_cast<LocationLog*>(userdata)->calls.push_back({latitude, longitude, static_cast<double>(failed)});
}

TEST(LocationTest, UpdatesAndFailuresReachTheCallbackWithItsData) {
    NSLocation location;
    location.onLocation(1.0, 2.0); // no callback yet: nobody is told
    LocationLog log;
    location.callback = recordLocation;
    location.userdata = &log;
    location.onLocation(31.2304, 121.4737);
    location.onLocationFailed();
    EXPECT_EQ(log.calls, (std::vector<std::vector<double>>{{31.2304, 121.4737, 0}, {0, 0, 1}}));
}

// ---- socket shims ----

TEST(ErrorClassTest, PredicatesUseTheSystemErrorNames) {
    const struct {
        int err;
        bool (CErrorUtil::*pred)() const;
    } cases[] = {
        {EWOULDBLOCK, &CErrorUtil::WOULDBLOCK},
        {EAGAIN, &CErrorUtil::AGAIN},
        {EINTR, &CErrorUtil::INTR},
        {EINPROGRESS, &CErrorUtil::INPROGRESS},
        {ENOBUFS, &CErrorUtil::NOBUFS},
        {ENETUNREACH, &CErrorUtil::NETUNREACH},
        {EHOSTDOWN, &CErrorUtil::HOSTDOWN},
        {EHOSTUNREACH, &CErrorUtil::HOSTUNREACH},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(strerror(c.err));
        EXPECT_TRUE((CErrorUtil(c.err).*c.pred)());
        EXPECT_FALSE((CErrorUtil(0).*c.pred)());
        EXPECT_FALSE((CErrorUtil(EPIPE).*c.pred)());
    }
    EXPECT_FALSE(CErrorUtil(EINTR).AGAIN());
    EXPECT_FALSE(CErrorUtil(EHOSTDOWN).HOSTUNREACH());
}

TEST(SocketShimTest, PassSystemResultsThrough) {
    int fds[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    ASSERT_EQ(send(fds[0], "ping", 4, 0), 4);

    int pending = 0;
    EXPECT_EQ(porting_socket_ioctl(fds[1], FIONREAD, &pending), 0);
    EXPECT_EQ(pending, 4);
    char buf[8] = {};
    EXPECT_EQ(porting_socket_recvfrom(fds[1], buf, sizeof(buf), 0, nullptr, nullptr), 4);
    EXPECT_EQ(std::string(buf, 4), "ping");

    EXPECT_EQ(porting_socket_recvfrom(fds[1], buf, sizeof(buf), MSG_DONTWAIT, nullptr, nullptr), -1);
    EXPECT_TRUE(CErrorUtil(porting_errno()).WOULDBLOCK());

    EXPECT_EQ(porting_socket_close(fds[0]), 0);
    EXPECT_EQ(porting_socket_close(fds[1]), 0);
    EXPECT_EQ(porting_socket_close(fds[1]), -1);
    EXPECT_EQ(porting_errno(), EBADF);
}

} // namespace
